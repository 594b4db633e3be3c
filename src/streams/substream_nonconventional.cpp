// A nonconventional substream: mass basis, one solid phase, and an enthalpy option.
#include <numeric>

#include "platform/message_service.h"
#include "shared/messages.h"
#include "streams/substream_spec.h"

namespace flowdeck {
namespace {

// Phases are numbered; further down this file treats 1 as all vapor and 2 as all liquid.
constexpr Word kSolid = 3;

// Reports input that does not fit a solid and corrects none of it: the phase count, for instance,
// still goes into the flag record later. A value that was not given raises no message.
void check_state(const SubstreamSpec& spec, const NonconventionalReals& reals) {
  const SubstreamIntegers& integers = spec.integers;
  if (given(integers.phase_count()) && integers.phase_count() != 1) {
    report(SubstreamNote::only_one_phase, spec.substream);
  }
  if (given(integers.phase()) && integers.phase() != kSolid) {
    report(SubstreamNote::only_solid_phase, spec.substream);
  }
  if (is_set(reals.vapor_fraction())) report_fraction_ignored(spec.substream, "VFRAC");
  if (is_set(reals.liquid_fraction())) report_fraction_ignored(spec.substream, "LFRAC");
  if (given(integers.nonconventional_solvent())) {
    report(SubstreamNote::nonconventional_solvent_ignored, spec.substream);
  }
}

/// Their values stand as given.
constexpr std::pair<FlowKind, SubstreamNote> kNotApplicable[] = {
    {FlowKind::mole_flows, SubstreamNote::no_mole_flows},
    {FlowKind::mole_fractions, SubstreamNote::no_mole_fractions},
    {FlowKind::volume_flows, SubstreamNote::no_volume_flows},
    {FlowKind::volume_fractions, SubstreamNote::no_volume_fractions},
    {FlowKind::mole_concentrations, SubstreamNote::no_mole_concentrations},
    {FlowKind::mass_concentrations, SubstreamNote::no_mass_concentrations},
};

/// Without component values each component takes an equal share.
void assume_equal_values(SubstreamSpec& spec, Real total) {
  // With no components there is nothing to share, and the division by `count` below must not be
  // reached. The values then stay empty.
  if (spec.count <= 0) return report(SubstreamNote::no_nonconventional_components, spec.substream);
  const auto count = static_cast<Real>(spec.count);
  const Basis basis = spec.input.basis;
  // On a mass basis the shares are flows, on a volume basis fractions: a total of 100 over 4
  // components gives 25 each by mass, but 0.25 each by volume. On other bases each value is 0.
  spec.make_values(basis == Basis::mass ? total / count : basis == Basis::volume ? 1.0 / count : 0);
  // One component takes the whole total and a zero total has nothing to divide, so in neither case
  // was anything assumed that the user should hear about.
  if (spec.count > 1 && total != 0) report(SubstreamNote::equal_values, spec.substream);
}

/// Returns the total mass flow.
Real convert(SubstreamSpec& spec, Real total) {
  const Basis basis = spec.input.basis;
  // A kind named without any values counts as none, which sends it to the equal shares and not to
  // a sum or normalisation over an empty list.
  const FlowKind kind = spec.values.empty() ? FlowKind::none : spec.input.kind;
  for (const auto& [not_applicable, note] : kNotApplicable) {
    if (kind == not_applicable) report(note, spec.substream);
  }
  switch (kind) {
    case FlowKind::mass_flows:
      // Without a total the flows define it. The `Real{0}` start matters, since an integer start
      // would cut off the decimals at each addition.
      if (basis == Basis::none) return std::accumulate(spec.values.begin(), spec.values.end(), Real{0});
      if (basis == Basis::mass) spec.normalise(total, SubstreamNote::nonconventional_mass_flows_normalised);
      if (basis == Basis::volume) {
        // Calls `NORM` directly and not through `normalise`, because the flows become fractions of
        // 1 here. The user is told so however small the deviation was.
        NORM(spec.values, 1.0, spec.stream_name, spec.substream);
        report(SubstreamNote::mass_flows_to_volume, spec.substream);
      }
      return total;
    case FlowKind::mass_fractions:
      spec.normalise(1.0, SubstreamNote::nonconventional_mass_fractions_normalised);
      if (basis == Basis::mass) {
        // Fractions become flows only on a mass basis: 0.25 and 0.75 with a total of 80 become 20
        // and 60. On other bases the vector receives the fractions themselves.
        for (Real& value : spec.values) value *= total;
      }
      return total;
    case FlowKind::none: assume_equal_values(spec, total); return total;
    // The kinds listed in `kNotApplicable` end here: already reported, with their values and the
    // total passed through.
    default: return total;
  }
}

/// The notice that the property tables of the substream are not available.
void TBLNAV() {
  const std::string notice = line("THIS TABLE IS NOT AVAILABLE");
  if (terminal_unit() > 0) show_on_terminal({notice});
  trace(notice);
}

}  // namespace

void specify_nonconventional(SubstreamSpec& spec) {
  const NonconventionalReals reals{spec.input.reals};
  const SubstreamIntegers& integers = spec.integers;
  check_state(spec, reals);

  const Basis basis = spec.input.basis;
  // The total is taken only for the two bases read here. Otherwise it starts as 0, and `convert`
  // replaces it by the sum when mass flows came without a total.
  const Real given_total = basis == Basis::mass     ? reals.mass_flow()
                           : basis == Basis::volume ? reals.volume_flow()
                                                    : 0;
  const Real total = convert(spec, given_total);

  const SubstreamValues vector = spec.vector();
  // Must follow `convert`, which may rescale the values or point `spec.values` at newly made ones.
  std::ranges::transform(spec.values, vector.components().begin(), storable);
  vector.total_flow() = storable(total);
  vector.temperature() = reals.temperature();
  vector.pressure() = reals.pressure();
  vector.enthalpy() = reals.enthalpy();
  vector.vapor_fraction() = reals.vapor_fraction();
  vector.liquid_fraction() = reals.liquid_fraction();
  vector.entropy() = reals.entropy();
  vector.density() = reals.density();
  vector.molecular_weight() = 1.0;

  const Word p = spec.input.position;
  if (names_record(spec.stream.flag_record())) {
    const SubstreamFlags flags{spec.stream.flag_record()};
    // The kept flag is overwritten only by a given value, while the phase code takes the count
    // even when it is missing.
    if (given(integers.kept_flag())) flags.kept_flag(p) = integers.kept_flag();
    flags.phase_code(p) = integers.phase_count();
  }

  const PhaseOption option = FLHOPT(spec.input.type, integers.option(), spec.stream_name, spec.substream);
  // With these two options the enthalpy stored above stands. With the others it is overwritten by
  // the negated missing marker, so this block has to come after the vector is filled, and one more
  // calculation is counted as due.
  if (option != PhaseOption::no_enthalpy && option != PhaseOption::no_flash) {
    vector.enthalpy() = -rmiss();
    ++spec.stream.calculations_due();
    if (option != PhaseOption::one_phase && integers.phase_count() == 1) {
      // A single phase fixes both fractions: phase 1 gives 1 and 0, phase 2 gives 0 and 1, and the
      // solid phase 3 gives 0 and 0. These replace the fractions copied from the input above.
      vector.vapor_fraction() = integers.phase() == 1 ? 1.0 : 0.0;
      vector.liquid_fraction() = integers.phase() == 2 ? 1.0 : 0.0;
    }
    spec.count_at_destination();
  }
  // Stands outside the enthalpy block, so the option is kept whether or not a calculation is due.
  if (names_record(spec.stream.option_record())) {
    SubstreamOptions{spec.stream.option_record()}.option(p) =
        integers.kept_option(ComponentKind::nonconventional);
  }
  if (names_record(glob2().data_sets()) && DataSets{glob2().data_sets()}.without_tables() > 0) {
    TBLNAV();
  }
}

}  // namespace flowdeck
