/// What the STREAM paragraph hands from sentence to sentence, and the routines that share it.
#pragma once

#include <cmath>
#include <vector>

#include "shared/records/components.h"
#include "shared/records/sentences.h"
#include "shared/records/streams.h"

namespace flowdeck {

/// How a component-value sentence gives its values.
enum class FlowKind : Word {
  none,
  mole_flows,
  mass_flows,
  mole_fractions,
  mass_fractions,
  volume_flows,  ///< Of standard liquid volume, as the two after it.
  volume_fractions,
  mole_concentrations,
  mass_concentrations,
};

constexpr bool is_mole_based(FlowKind kind) {
  return kind == FlowKind::mole_flows || kind == FlowKind::mole_fractions ||
         kind == FlowKind::mole_concentrations;
}
constexpr bool is_volume_based(FlowKind kind) {
  return kind == FlowKind::volume_flows || kind == FlowKind::volume_fractions;
}
constexpr bool is_mass_based(FlowKind kind) { return !is_mole_based(kind) && !is_volume_based(kind); }
constexpr bool is_concentration(FlowKind kind) {
  return kind == FlowKind::mole_concentrations || kind == FlowKind::mass_concentrations;
}

/// What the total flow of a substream is given as.
enum class Basis : Word { mole = 1, mass, none, standard_volume, volume };

/// The integers of a SUBSTREAM sentence.
struct SubstreamIntegers : Record {
  using Record::Record;
  Name& option() const { return field<Name>(0); }  ///< Flash, or enthalpy for a nonconventional substream.
  Word& kept_flag() const { return word(2); }
  Word& phase_count() const { return word(3); }
  Word& phase() const { return word(4); }
  Word& free_water() const { return word(5); }
  Word& nonconventional_solvent() const { return word(5); }
  Word& iterations() const { return word(6); }
  Word& solvent() const { return word(7); }
  /// Goes to the substream's entry in the stream's record of substream options.
  Name& kept_option(ComponentKind kind) const {
    return field<Name>(kind == ComponentKind::nonconventional ? 6 : 8);
  }
};

/// A name for each substream of a stream, that its SUBSTREAM sentence gives; three words each.
struct SubstreamOptions : Record {
  using Record::Record;
  static constexpr Word size_for(Word substreams) { return 3 * substreams; }
  Name& option(Word substream) const { return field<Name>(3 * substream - 3); }
};

/// The reals of a SUBSTREAM sentence of a conventional substream.
struct ConventionalReals : RealRecord {
  using RealRecord::RealRecord;
  Real& temperature() const { return real(0); }
  Real& pressure() const { return real(1); }
  Real& mole_flow() const { return real(2); }
  Real& mass_flow() const { return real(3); }
  Real& vapor_fraction() const { return real(4); }
  Real& liquid_fraction() const { return real(5); }
  Real& mole_enthalpy() const { return real(6); }
  Real& mass_enthalpy() const { return real(7); }
  Real& mole_entropy() const { return real(8); }
  Real& mass_entropy() const { return real(9); }
  Real& mole_density() const { return real(10); }
  Real& mass_density() const { return real(11); }
  Real& standard_volume_flow() const { return real(12); }
  Real& tolerance() const { return real(13); }
  Real& volume_flow() const { return real(14); }
  Real& concentration_reference() const { return real(15); }
  Real& volume_reference() const { return real(16); }
};

/// The reals of a SUBSTREAM sentence of a nonconventional substream.
struct NonconventionalReals : RealRecord {
  using RealRecord::RealRecord;
  Real& temperature() const { return real(0); }
  Real& pressure() const { return real(1); }
  Real& mass_flow() const { return real(2); }
  Real& vapor_fraction() const { return real(3); }
  Real& liquid_fraction() const { return real(4); }
  Real& enthalpy() const { return real(5); }
  Real& entropy() const { return real(6); }
  Real& density() const { return real(7); }
  Real& volume_flow() const { return real(8); }
};

/// The substream flag record of a stream: a pair of words per substream, and then the first substream's
/// iteration limit and tolerance.
struct SubstreamFlags : Record {
  using Record::Record;
  Word& kept_flag(Word substream) const { return word(2 * substream - 2); }
  Word& phase_code(Word substream) const { return word(2 * substream - 1); }
  Word& iterations(Word substream_count) const { return word(2 * substream_count); }
  Real& tolerance() const { return real(0); }
};

/// How each substream of a stream was specified.
struct SubstreamSpecifications : Record {
  using Record::Record;
  Word& total_code(Word substream) const { return word(3 * substream - 3); }
  Word& flow_kind(Word substream) const { return word(3 * substream - 2); }
  Word& solvent(Word substream) const { return word(3 * substream - 1); }
  Word& volume_or_concentrations(Word substream_count) const { return word(3 * substream_count); }
  Word& from_standard_volume(Word substream_count) const { return word(3 * substream_count + 2); }
  Real& concentration_reference() const { return real(0); }
  Real& volume_reference() const { return real(1); }
};

/// The phases of a stream's first conventional substream.
struct PhaseRecord : Record {
  static constexpr Word kSize = 3;
  using Record::Record;
  Word& phase_count() const { return word(0); }
  Word& phase() const { return word(1); }
  Word& free_water() const { return word(2); }
};

/// One substream as a STREAM paragraph has given it, ready for the substream specification.
struct SubstreamInput {
  Word integers = 0;  ///< Of the SUBSTREAM sentence; the two records are handed on.
  Word reals = 0;
  Word flow_integers = 0;  ///< Of its component-value sentence; 0 when it has none.
  Word flow_reals = 0;
  FlowKind kind = FlowKind::none;
  ComponentKind type = ComponentKind::conventional;
  Basis basis = Basis::none;
  Word sentence = 0;   ///< The SUBSTREAM sentence, which the checks of the substream speak of.
  Word position = 0;   ///< In the stream's class.
  Word completed = 0;  ///< Of the paragraph, this one included.

  bool is_pending() const { return reals != 0; }
};

/// A constant of each conventional component; missing where the engine has no such table.
std::vector<Real> component_constants(Word real_record);
inline std::vector<Real> molecular_weights() { return component_constants(tables().molecular_weights()); }
inline std::vector<Real> standard_volumes() { return component_constants(tables().standard_volumes()); }

/// A property parameter's value for each conventional component, from the property-parameter directory;
/// `absent` for each when the run has no such parameter, or no values for it.
std::vector<Real> parameter_values(const Name& name, Real absent);

/// 0 where the divisor is 0, so that no value of the input divides by it.
inline Real ratio(Real dividend, Real divisor) { return divisor != 0 ? dividend / divisor : 0; }

/// Completes a substream: writes its part of the stream vector and frees the records of `input`.
/// `conditions` keeps the first substream's temperature and pressure for the later ones.
void STSTRM(const SubstreamInput& input, const STRREC& stream, const RealRecord& conditions);

/// Scales the values so that they add up to `target`. Returns how far off they were: 10 for a target of 0,
/// and minus RMISS, after a message, when they add up to 0.
Real NORM(std::span<Real> values, Real target, const Name& stream, const Name& substream);

/// The flash option, or for a nonconventional substream the enthalpy option, that a name stands for.
enum class PhaseOption : Word {
  enthalpy = 1,
  no_enthalpy,
  no_flash,
  one_phase,
  two_phase,
  flash,
  three_phase,
  gas_phase
};
PhaseOption FLHOPT(ComponentKind type, const Name& option, const Name& stream, const Name& substream);

/// The mean molecular weight of conventional component values, and their sum. The mean is missing when the
/// sum is 0.
struct MeanWeight {
  Real molecular_weight;
  Real total;
};
MeanWeight AMWAVG(std::span<const Real> values, std::span<const Real> molecular_weights);

/// Where the entry of `type` stands in the component attribute list at location `list`; 0 when it has none.
Word FINCID(Word list, const Name& type);

// These take the sentence that `sentence` names and leave it and `counter` at the next one.
void COATTR(const STRREC& stream, Word& sentence, Word& counter);
enum class AttributeKind : Word { of_substream = 1, of_stream };
void PSATTR(AttributeKind kind, Word& counter, Word substream, const STRREC& stream, Word& sentence,
            Word table);

}  // namespace flowdeck
