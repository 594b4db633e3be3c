// A conventional substream: its checks, its values on a mole basis, its phases and its flash input.
#include <numeric>

#include "flowdeck/streams.h"
#include "platform/models.h"
#include "streams/substream_spec.h"

namespace flowdeck {
namespace {

constexpr Word kVapor = 1;
constexpr Word kLiquid = 2;
constexpr Word kThreePhases = 3;

struct Conversion {
  Real total = 0;
  Real molecular_weight = 0;
};

class ConventionalSpec {
 public:
  explicit ConventionalSpec(SubstreamSpec& spec)
      : spec_(spec),
        reals_(spec.input.reals),
        integers_(spec.integers),
        weights_(molecular_weights()),
        volumes_(standard_volumes()) {}

  void specify() {
    option_ = FLHOPT(ComponentKind::conventional, integers_.option(), spec_.stream_name, spec_.substream);
    check_options();
    check_restrictions();
    check_state();
    const Conversion conversion = convert();
    write(conversion);
  }

 private:
  const Name& substream() const { return spec_.substream; }
  bool concentrations() const { return is_concentration(kind()); }
  Basis basis() const { return spec_.input.basis; }
  FlowKind kind() const { return spec_.values.empty() ? FlowKind::none : spec_.input.kind; }
  static bool mass_balance_only() { return settings().energy_balance() == 0; }

  void check_options() {
    if (reals_.tolerance() <= 0) {
      report_tolerance(substream(), reals_.tolerance());
      reals_.tolerance() = rmiss();
    }
    if (integers_.iterations() <= 0) {
      report_iterations(substream(), integers_.iterations());
      integers_.iterations() = imiss();
    }
    if (integers_.free_water() == 1 && integers_.phase_count() == kThreePhases) {
      report(SubstreamNote::free_water_ignored, substream());
      integers_.free_water() = imiss();
    }
    Real& vapor = reals_.vapor_fraction();
    Real& liquid = reals_.liquid_fraction();
    if (given(reals_.temperature()) && given(reals_.pressure()) && given(vapor)) {
      report(SubstreamNote::vapor_fraction_ignored, substream());
      vapor = rmiss();
    }
    if (is_set(vapor) && is_set(liquid)) {
      const Real sum = vapor + liquid;
      if (sum != 1.0 && sum > 0) {
        report(SubstreamNote::fractions_not_unity, substream());
        vapor /= sum;
        liquid /= sum;
      }
    }
  }

  void check_restrictions() {
    Word& phases = integers_.phase_count();
    Word& phase = integers_.phase();
    const Real vapor = reals_.vapor_fraction();
    if (!concentrations() && given(integers_.solvent())) report(SubstreamNote::solvent_ignored, substream());
    if (concentrations() && is_set(vapor) && vapor != 0 && vapor != 1.0 &&
        !(phases == 1 && phase == kLiquid)) {
      phases = 1;
      phase = kLiquid;
      report(SubstreamNote::liquid_assumed, substream());
    }
    if (option_ == PhaseOption::no_flash && phases != 1) {
      if (basis() == Basis::volume) report(SubstreamNote::no_flash_with_volume, substream());
      if (concentrations()) report(SubstreamNote::no_flash_with_concentrations, substream());
    }
    if (mass_balance_only() && phases != 1) {
      if (basis() == Basis::volume) report(SubstreamNote::volume_in_mass_balance, substream());
      if (concentrations()) report(SubstreamNote::concentrations_in_mass_balance, substream());
    }
    if (concentrations()) {
      if (basis() == Basis::none) report(SubstreamNote::total_for_concentrations, substream());
      if (!given(integers_.solvent())) report(SubstreamNote::solvent_for_concentrations, substream());
    }
  }

  void check_state() {
    Real& vapor = reals_.vapor_fraction();
    if (integers_.phase_count() == 1) {
      if (is_set(vapor)) {
        report(SubstreamNote::single_phase_vapor_fraction, substream());
        vapor = rmiss();
      }
      if (!is_set(reals_.temperature()) || !is_set(reals_.pressure())) {
        report(SubstreamNote::single_phase_state, substream());
      }
    } else if (!mass_balance_only()) {
      const int known = int{given(reals_.temperature())} + int{given(reals_.pressure())} + int{given(vapor)};
      if (known < 2) report(SubstreamNote::too_little_state, substream());
    }
  }

  std::span<Real> values() const { return spec_.values; }

  void check_volumes(Word number) const {
    for (const Word i : one_to(std::ssize(values()))) {
      if (!is_set(volumes_[i - 1]) && values()[i - 1] >= tiny()) {
        report_missing_volume(number, component_name(ComponentKind::conventional, i));
      }
    }
  }

  /// Divides each value by a constant of its component.
  void divide_by(const std::vector<Real>& constants) const {
    for (const Word i : one_to(std::ssize(values())))
      values()[i - 1] = ratio(values()[i - 1], constants[i - 1]);
  }

  Real sum() const { return std::accumulate(values().begin(), values().end(), Real{0}); }
  MeanWeight mean() const { return AMWAVG(values(), weights_); }

  /// Mole flows that add up to the given total.
  Conversion common_step() const {
    MeanWeight found = mean();
    Conversion result{found.total, found.molecular_weight};
    if (basis() == Basis::mole) {
      result.total = reals_.mole_flow();
      spec_.normalise(result.total, SubstreamNote::mole_flows_normalised);
      result.molecular_weight = mean().molecular_weight;
    } else if (basis() == Basis::mass) {
      const Real weight = found.molecular_weight;
      result.total = is_set(weight) ? ratio(reals_.mass_flow(), weight) : 0;
      spec_.normalise(result.total, SubstreamNote::mole_flows_to_mass);
    } else if (basis() == Basis::volume) {
      result.total = reals_.volume_flow();
      spec_.note_total_code(4);
    }
    return result;
  }

  /// From mole fractions, by the basis of the total.
  Conversion from_mole_fractions() {
    spec_.fractions.assign(values().begin(), values().end());
    if (basis() == Basis::volume) return common_step();
    if (basis() == Basis::mole) {
      for (Real& value : values()) value *= reals_.mole_flow();
      const MeanWeight found = mean();
      return {found.total, found.molecular_weight};
    }
    const Real weight = std::inner_product(values().begin(), values().end(), weights_.begin(), Real{0});
    if (weight > 0) {
      for (Real& value : values()) value = reals_.mass_flow() * value / weight;
    }
    return {sum(), weight};
  }

  Conversion mole_fractions() {
    spec_.normalise(1.0, SubstreamNote::mole_fractions_normalised);
    return from_mole_fractions();
  }

  Conversion without_values() {
    const Word n = spec_.count;
    const auto share = static_cast<Real>(n);
    if (basis() == Basis::mole || basis() == Basis::mass) {
      spec_.make_values(basis() == Basis::mole ? ratio(reals_.mole_flow(), share) : 0);
      if (basis() == Basis::mass) {
        for (const Word i : one_to(n))
          values()[i - 1] = ratio(ratio(reals_.mass_flow(), share), weights_[i - 1]);
      }
      const bool reports = basis() == Basis::mole ? n > 1 : n >= 2 && reals_.mass_flow() > 0;
      if (reports) {
        report(basis() == Basis::mole ? SubstreamNote::equal_values_for_moles
                                      : SubstreamNote::equal_values_for_mass,
               substream());
      }
      const MeanWeight found = mean();
      return {found.total, found.molecular_weight};
    }
    spec_.make_values(0);
    return {0, ratio(std::accumulate(weights_.begin(), weights_.end(), Real{0}), share)};
  }

  Conversion concentrations_given() {
    if (kind() == FlowKind::mass_concentrations) divide_by(weights_);
    const Word n = spec_.substream_count;
    const Word p = spec_.input.position;
    const Word code = total_code(basis());
    const Real totals[] = {1.0, reals_.mole_flow(), reals_.mass_flow(), reals_.standard_volume_flow(),
                           reals_.volume_flow()};
    const Conversion result{totals[code], rmiss()};
    if (names_record(spec_.stream.specification_record())) {
      const SubstreamSpecifications specs{spec_.stream.specification_record()};
      specs.volume_or_concentrations(n) = 1;
      specs.total_code(p) = code;
      specs.solvent(p) = integers_.solvent();
      if (spec_.is_first()) specs.concentration_reference() = reals_.concentration_reference();
    }
    return result;
  }

  Conversion convert() {
    switch (kind()) {
      case FlowKind::none: return without_values();
      case FlowKind::mole_flows: return common_step();
      case FlowKind::mass_flows:
        if (basis() == Basis::mass) spec_.normalise(reals_.mass_flow(), SubstreamNote::mass_flows_normalised);
        divide_by(weights_);
        return common_step();
      case FlowKind::mole_fractions: return mole_fractions();
      case FlowKind::mass_fractions: {
        spec_.normalise(1.0, SubstreamNote::mass_fractions_normalised);
        Real moles = 0;
        for (const Word i : one_to(std::ssize(values()))) moles += ratio(values()[i - 1], weights_[i - 1]);
        if (moles > 0) {
          for (const Word i : one_to(std::ssize(values()))) {
            values()[i - 1] = ratio(values()[i - 1], weights_[i - 1]) / moles;
          }
        }
        return from_mole_fractions();
      }
      case FlowKind::volume_flows:
        if (basis() == Basis::standard_volume) {
          spec_.normalise(reals_.standard_volume_flow(), SubstreamNote::volume_flows_normalised);
        }
        check_volumes(35);
        divide_by(volumes_);
        return common_step();
      case FlowKind::volume_fractions:
        spec_.normalise(1.0, SubstreamNote::volume_fractions_normalised);
        if (basis() == Basis::standard_volume) {
          check_volumes(36);
          divide_by(volumes_);
          for (Real& value : values()) value *= reals_.standard_volume_flow();
          return common_step();
        }
        check_volumes(37);
        divide_by(volumes_);
        if (const Real moles = sum(); moles > 0) {
          for (Real& value : values()) value /= moles;
        }
        return mole_fractions();
      default: return concentrations_given();
    }
  }

  Word phase_code() const {
    switch (option_) {
      case PhaseOption::one_phase: return 1;
      case PhaseOption::two_phase: return 2;
      case PhaseOption::three_phase: return 3;
      case PhaseOption::gas_phase: return 4;
      default: return integers_.phase_count();
    }
  }

  Word free_water_setting() const {
    return given(integers_.free_water()) ? integers_.free_water() : settings().free_water();
  }

  /// Hands a feed's composition and state to the flash.
  void give_flash_input() const {
    const Word phases = integers_.phase_count();
    const Word free_water = phases == kThreePhases ? 0 : free_water_setting();
    Word record = 0;
    ZSTR_PEQST1(1, phases, integers_.phase(), free_water, record, 1, spec_.stream.id());
    if (!names_record(record)) return;
    const RealRecord input{record};
    const Word n = spec_.count;
    if (input.size() < n + 5) return;
    input.real(n + 1) = reals_.temperature();
    input.real(n + 2) = reals_.pressure();
    input.real(n + 4) = reals_.vapor_fraction();
    std::ranges::copy(spec_.fractions.begin(), spec_.fractions.end(), input.reals().begin());
    const Real sum = std::accumulate(spec_.fractions.begin(), spec_.fractions.end(), Real{0});
    input.real(n) = sum > tiny() ? 1.0 : 0.0;
  }

  Word first_substream_step(Word code) const {
    const Word free_water = free_water_setting();
    if (free_water == 1 || free_water == 2) code += 10 * free_water;
    const Word flags = spec_.stream.flag_record();
    if (names_record(flags)) {
      SubstreamFlags{flags}.iterations(spec_.substream_count) = integers_.iterations();
      SubstreamFlags{flags}.tolerance() = reals_.tolerance();
    }
    if (!mass_balance_only() && spec_.stream.source() == 0) give_flash_input();
    Word& phases = spec_.stream.phase_record();
    if (phases == 0) phases = allocate(PhaseRecord::kSize).id();
    const PhaseRecord record{phases};
    record.phase_count() = integers_.phase_count();
    record.phase() = integers_.phase();
    record.free_water() = integers_.free_water();
    return code;
  }

  /// Returns the phase code.
  Word ask_for_calculation(const SubstreamValues& vector) {
    const Word p = spec_.input.position;
    if (names_record(spec_.stream.option_record())) {
      SubstreamOptions{spec_.stream.option_record()}.option(p) =
          integers_.kept_option(ComponentKind::conventional);
    }
    const Word code = spec_.is_first() ? first_substream_step(phase_code()) : phase_code();
    vector.enthalpy() = -rmiss();
    ++spec_.stream.calculations_due();
    if (option_ == PhaseOption::flash && integers_.phase_count() == 1) {
      reals_.vapor_fraction() = integers_.phase() == kVapor ? 1.0 : 0.0;
      reals_.liquid_fraction() = integers_.phase() == kLiquid ? 1.0 : 0.0;
    }
    spec_.count_at_destination();
    return code;
  }

  void write(const Conversion& conversion) {
    if (spec_.fractions.empty()) spec_.fractions.assign(std::max<Word>(spec_.count, 0), 0.0);
    const SubstreamValues vector = spec_.vector();
    const Real weight = conversion.molecular_weight;
    for (const Word i : one_to(std::ssize(vector.components()))) {
      const bool has_value = conversion.total != 0 && i <= std::ssize(values());
      vector.components()[i - 1] = has_value ? storable(values()[i - 1]) : 0;
    }
    vector.total_flow() = storable(conversion.total);
    vector.temperature() = reals_.temperature();
    vector.pressure() = reals_.pressure();
    vector.enthalpy() = given(reals_.mass_enthalpy())   ? reals_.mass_enthalpy()
                        : given(reals_.mole_enthalpy()) ? storable(ratio(reals_.mole_enthalpy(), weight))
                                                        : rmiss();

    const Word code = option_ != PhaseOption::no_flash ? ask_for_calculation(vector) : phase_code();
    if (names_record(spec_.stream.flag_record())) {
      const SubstreamFlags flags{spec_.stream.flag_record()};
      if (given(integers_.kept_flag())) flags.kept_flag(spec_.input.position) = integers_.kept_flag();
      flags.phase_code(spec_.input.position) = code;
    }

    vector.vapor_fraction() = reals_.vapor_fraction();
    vector.liquid_fraction() = reals_.liquid_fraction();
    vector.entropy() = by_mean(reals_.mass_entropy(), reals_.mole_entropy(), weight);
    vector.density() = by_mean(reals_.mass_density(), reals_.mole_density(), weight);
    vector.molecular_weight() = storable(weight);

    IU_CHGBAL(vector.components().empty() ? vector.total_flow() : vector.components().front(),
              spec_.stream_name, code_of(spec_.input.kind), code_of(basis()), spec_.stream.source(),
              settings().input_level());
  }

  /// A value given per mass, else one given per mole times the mean molecular weight.
  static Real by_mean(Real per_mass, Real per_mole, Real weight) {
    if (given(per_mass)) return per_mass;
    return given(per_mole) ? storable(per_mole * weight) : rmiss();
  }

  SubstreamSpec& spec_;
  ConventionalReals reals_;
  SubstreamIntegers integers_;
  std::vector<Real> weights_;
  std::vector<Real> volumes_;
  PhaseOption option_ = PhaseOption::flash;
};

}  // namespace

void specify_conventional(SubstreamSpec& spec) { ConventionalSpec{spec}.specify(); }

}  // namespace flowdeck
