#include "standin/measures.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <string_view>

#include "shared/messages.h"
#include "shared/records/globals.h"
#include "standin/fresh.h"
#include "standin/tables.h"

namespace flowdeck {
namespace {

using namespace standin::units_type;

/// SI value = offset + factor × value
struct Unit {
  UnitLabel label;
  Real factor = 0;
  Real offset = 0;
};

struct Quantity {
  Word type;
  std::string_view name;
  std::array<Unit, 8> listed;

  std::span<const Unit> units() const {
    return {listed.begin(), std::ranges::find(listed, 0.0, &Unit::factor)};
  }
};

/// The offset of a unit that is measured from a reference pressure.
constexpr Real kGauge = -99999;

constexpr Real kPound = 0.45359237;
constexpr Real kFoot = 0.3048;
constexpr Real kCubicFoot = kFoot * kFoot * kFoot;
constexpr Real kHour = 3600;
constexpr Real kGravity = 9.80665;
constexpr Real kPsi = kPound * kGravity * 144 / (kFoot * kFoot);
constexpr Real kBtuPerPound = 2326;
constexpr Real kKilocalorie = 4186.8;
constexpr Real kRankine = 5.0 / 9;

// clang-format off
constexpr Quantity kQuantities[] = {
    {kArea, "AREA", {{{"SQM", 1}, {"SQFT", kFoot * kFoot}, {"SQCM", 1e-4}}}},
    {kMassFlow, "MASS-FLOW",
     {{{"KG/SEC", 1}, {"LB/HR", kPound / kHour}, {"KG/HR", 1 / kHour}, {"TONNE/HR", 1000 / kHour}}}},
    {kMoleFlow, "MOLE-FLOW",
     {{{"KMOL/SEC", 1}, {"LBMOL/HR", kPound / kHour}, {"KMOL/HR", 1 / kHour}, {"MOL/SEC", 1e-3}}}},
    {kVolumeFlow, "VOLUME-FLOW",
     {{{"CUM/SEC", 1}, {"CUFT/HR", kCubicFoot / kHour}, {"CUM/HR", 1 / kHour}, {"L/MIN", 1e-3 / 60}}}},
    {kEnthalpyFlow, "HEAT-FLOW",
     {{{"WATT", 1}, {"BTU/HR", kBtuPerPound * kPound / kHour}, {"KW", 1e3}, {"MW", 1e6}}}},
    {kMoleHeatCapacity, "MOLE-CP", {{{"J/KMOL-K", 1}, {"BTU/LBMOL-R", kKilocalorie}, {"KJ/KMOL-K", 1e3}}}},
    {kLength, "LENGTH", {{{"METER", 1}, {"FT", kFoot}, {"CM", 1e-2}, {"MM", 1e-3}, {"MU", 1e-6}}}},
    {kPressure, "PRESSURE",
     {{{"N/SQM", 1}, {"PSI", kPsi}, {"BAR", 1e5}, {"ATM", standin::kAtmosphere}, {"KPA", 1e3},
       {"PSIG", kPsi, kGauge}, {"BARG", 1e5, kGauge}, {"PSIA", kPsi}}}},
    {kTemperature, "TEMPERATURE",
     {{{"K", 1}, {"F", kRankine, 459.67 * kRankine}, {"C", 1, 273.15}, {"R", kRankine}}}},
    {kTime, "TIME", {{{"SEC", 1}, {"HR", kHour}, {"MIN", 60}}}},
    {kTemperatureDifference, "TEMP-CHANGE", {{{"K", 1}, {"F", kRankine}, {"C", 1}, {"R", kRankine}}}},
    {kHead, "HEAD", {{{"J/KG", 1}, {"FT", kFoot * kGravity}, {"METER", kGravity}}}},
    {kMoleDensity, "MOLE-DENSITY", {{{"KMOL/CUM", 1}, {"LBMOL/CUFT", kPound / kCubicFoot}, {"MOL/CC", 1e3}}}},
    {kMassDensity, "MASS-DENSITY", {{{"KG/CUM", 1}, {"LB/CUFT", kPound / kCubicFoot}, {"GM/CC", 1e3}}}},
    {kMoleEnthalpy, "MOLE-ENERGY",
     {{{"J/KMOL", 1}, {"BTU/LBMOL", kBtuPerPound}, {"KCAL/MOL", kKilocalorie * 1e3}, {"KJ/KMOL", 1e3}}}},
    {kMassEnthalpy, "MASS-ENERGY",
     {{{"J/KG", 1}, {"BTU/LB", kBtuPerPound}, {"KCAL/KG", kKilocalorie}, {"KJ/KG", 1e3}}}},
    {kMoleVolume, "MOLE-VOLUME", {{{"CUM/KMOL", 1}, {"CUFT/LBMOL", kCubicFoot / kPound}, {"CC/MOL", 1e-3}}}},
    {kDimensionless, "RATIO", {{{"UNITLESS", 1}, {"PERCENT", 1e-2}}}},
    {kMassHeatCapacity, "MASS-CP", {{{"J/KG-K", 1}, {"BTU/LB-R", kKilocalorie}, {"KJ/KG-K", 1e3}}}},
};
// clang-format on
constexpr Quantity kUnlisted{0, "", {{{"SI", 1}}}};

/// Set k uses unit k of each type.
constexpr std::array<Name, 3> kSetNames{"SI", "ENG", "MET"};
/// The code of the units table; the sets follow it. No table of a language has a negative code.
constexpr Word kUnitsCode = -1000;

using UnitsSet = Table<UnitsSetRow>;

bool is_type(Word type) { return type >= 1 && type <= kCount; }

const Quantity& quantity_of(Word type) {
  const Quantity* found = std::ranges::find(kQuantities, type, &Quantity::type);
  return found != std::end(kQuantities) ? *found : kUnlisted;
}

std::span<const Unit> units_of(Word type) {
  return is_type(type) ? quantity_of(type).units() : std::span<const Unit>{};
}

const Unit* find_unit(Word type, const UnitLabel& label) {
  const std::span<const Unit> units = units_of(type);
  const auto found = std::ranges::find(units, label, &Unit::label);
  return found != units.end() ? &*found : nullptr;
}

Real completed(Real offset) {
  if (offset != kGauge) return offset;
  const Word reference = glob3().gauge_reference();
  return names_record(reference) ? RealRecord{reference}.real(0) : standin::kAtmosphere;
}

void define_units_set(Word set_number) {
  const UnitsSet set{
      standin::define_table(kUnitsCode - set_number, {1, 1, 1}, std::vector<standin::Row>(kCount))};
  for (const UnitsSetRow row : set) {
    const std::span<const Unit> units = units_of(row.number());
    const Word unit = std::ssize(units) >= std::ssize(kSetNames) ? set_number : 1;
    row.factor() = units[unit - 1].factor;
    row.offset() = units[unit - 1].offset;
    row.label_index() = 3 * unit - 2;
  }
}

void convert_to_si(Word code, Real& value, Word set) {
  constexpr Word kCodesPerVariant = 1000;
  const Word type = code % kCodesPerVariant;
  if (!is_type(type) || !is_set(value)) return;
  const UnitsSetRow unit = UnitsSet{set}[type];
  value = completed(unit.offset()) + unit.factor() * value;
}

}  // namespace

namespace standin {

void start_measures() {
  std::vector<Row> names(kCount);
  for (const Quantity& quantity : kQuantities) names[quantity.type - 1] = {{1, quantity.name}};
  tables().units() = glob2().unit_labels() = define_table(kUnitsCode, {3}, names);
  for (const Word set_number : one_to(std::ssize(kSetNames))) define_units_set(set_number);
  use_units_set(kSetNames.front());
  // Gauge pressures are measured from the atmosphere.
  const GaugeReference reference{allocate_reals(1).id()};
  reference.pressure() = kAtmosphere;
  glob3().gauge_reference() = reference.id();
}

Word units_set(const Name& name) {
  const Word set_number = position_in(kSetNames, name);
  return set_number != 0 ? read_table(kUnitsCode - set_number).id() : 0;
}

void use_units_set(const Name& name) {
  const Word set = units_set(name);
  if (set == 0) return;
  glob2().units_set_in_force() = glob2().global_units_set() = glob2().second_units_set() = set;
}

}  // namespace standin

void DMS_FIND_UOM(const Word&, const Word& type, const UnitLabel& label, Word& found_type, Word& unit,
                  Real& factor, Real& offset) {
  const Word last = type < 0 ? kCount : type;
  for (Word candidate = type < 0 ? 1 : type; candidate <= last; ++candidate) {
    const Unit* found = find_unit(candidate, label);
    if (found == nullptr) continue;
    found_type = candidate;
    unit = found - units_of(candidate).data() + 1;
    factor = found->factor;
    offset = found->offset;
    return;
  }
  found_type = unit = 0;
}

void DMS_GET_UOMLAB(const Word&, const Word& type, const Word& label_index, UnitLabel& label) {
  const std::span<const Unit> units = units_of(type);
  const Word unit = label_index < 1 ? 0 : (label_index - 1) / 3 + 1;
  label = unit >= 1 && unit <= std::ssize(units) ? units[unit - 1].label : UnitLabel{};
}

void DMS_GETUROWNAME(const Word& type, Keyword& name) { name = Keyword{quantity_of(type).name}; }

void DMS_UCONV1(const Word& code, Real& value) { convert_to_si(code, value, glob2().units_set_in_force()); }

void DMS_UCONV2(const Word& code, Real& value, const Name& units_set) {
  if (const Word set = standin::units_set(units_set); set != 0) {
    convert_to_si(code, value, set);
  } else {
    Reporter{"UCONV2"}.report(1, Severity::error,
                              line("UNITS SET ", in_quotes(trimmed(units_set)), " IS NOT DEFINED."),
                              line("THE VALUE IS TAKEN TO BE IN SI UNITS."));
  }
}

void DMS_MISS_RAB(const Word& type, const Word&, const UnitLabel& label, Real& factor, Real& offset, Word&,
                  const Word&) {
  const Unit* unit = find_unit(type > 0 ? type : kPressure, label);
  if (unit != nullptr) factor = unit->factor;
  offset = completed(unit != nullptr ? unit->offset : kGauge);
}

Word PT_LOOKUP_F(const char* quantity, std::size_t length) {
  std::string name = trimmed({quantity, length});
  for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  // A quantity that the engine knows but gives no units type.
  if (name == "DIMENSIONLESS") return 0;
  const Quantity* found = std::ranges::find(kQuantities, name, &Quantity::name);
  return found != std::end(kQuantities) ? found->type : -1;
}

}  // namespace flowdeck
