/// The messages of the substream specification.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {

/// Messages that name only the substream.
enum class SubstreamNote {
  // Nonconventional substreams raise this one and the next for a given phase count other than 1,
  // or a given phase other than the solid one. Both are only notices there: the values stay as
  // entered.
  only_one_phase,
  only_solid_phase,
  no_mole_flows,
  no_mole_fractions,
  no_mole_concentrations,
  no_mass_concentrations,
  no_volume_flows,
  no_volume_fractions,
  equal_values,
  equal_values_for_mass,
  equal_values_for_moles,
  mass_flows_normalised,
  // The conventional and nonconventional wordings are separate notes, because `normalise` reports
  // whichever note its caller hands it and does not look at the component kind.
  nonconventional_mass_flows_normalised,
  mass_fractions_normalised,
  nonconventional_mass_fractions_normalised,
  mass_flows_to_volume,
  no_nonconventional_components,
  solvent_ignored,
  nonconventional_solvent_ignored,
  free_water_ignored,
  vapor_fraction_ignored,
  fractions_not_unity,
  liquid_assumed,
  no_flash_with_volume,
  no_flash_with_concentrations,
  volume_in_mass_balance,
  concentrations_in_mass_balance,
  total_for_concentrations,
  solvent_for_concentrations,
  single_phase_vapor_fraction,
  single_phase_state,
  too_little_state,
  mole_flows_to_mass,
  mole_flows_normalised,
  mole_fractions_normalised,
  volume_flows_normalised,
  volume_fractions_normalised,
};

// Takes nothing but the substream's name, so a message that also needs a number, a component or a
// keyword has its own function below.
void report(SubstreamNote note, const Name& substream);
/// `which` is VFRAC or LFRAC.
void report_fraction_ignored(const Name& substream, const char* which);
void report_tolerance(const Name& substream, Real tolerance);
void report_iterations(const Name& substream, Word iterations);
/// For standard-volume flows (35), fractions with a total (36) and without (37).
void report_missing_volume(Word number, const Name& component);

}  // namespace flowdeck
