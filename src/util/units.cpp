/// Conversion between the user's units and SI.
#include "flowdeck/util.h"
#include "shared/records/globals.h"
#include "shared/records/keyword_tables.h"
#include "shared/text.h"
#include "util/unit_messages.h"
#include "util/units_table.h"

namespace flowdeck {
namespace {

/// The offset that marks a pressure unit as relative to the run's ambient pressure.
constexpr Real kGaugeOffset = -99999;

constexpr std::size_t kLabelLength = 16;

struct Prefix {
  std::string_view text;
  Word type;
};
constexpr Prefix kPrefixes[] = {{"DELTA-", kDifferenceType}, {"HEAD-", kHeadType}};

/// A unit as a caller names it.
struct UnitName {
  // Padding comes before the upper-casing, so the label has its full width for the lookup and
  // users may write units in either case.
  UnitName(Word quantity_type, std::string_view text)
      : type(quantity_type), label(padded(text, kLabelLength)) {
    IU_STRUPR(label.data(), label.size());
  }

  /// A prefix chooses the type, unless the caller asked for one that no prefix stands for.
  UnitName without_prefix() const {
    // Type 0, the difference type and the head type let a prefix decide: "DELTA-C" with type 0
    // becomes "C" of type 31. With another type, such as pressure, the label is looked up whole.
    // The constructor pads the shortened label again.
    if (type != 0 && type != kDifferenceType && type != kHeadType) return *this;
    for (const Prefix& prefix : kPrefixes) {
      if (label.starts_with(prefix.text)) return {prefix.type, label.substr(prefix.text.size())};
    }
    return *this;
  }

  Unit find() const { return find_unit(kEnginesUnitsTable, type == 0 ? kAnyType : type, UnitLabel{label}); }

  Word type;
  std::string label;
};

Unit with_gauge_reference(Unit unit) {
  // The marker is no real offset and has to be replaced by the reference pressure before the unit
  // converts anything. Other units pass through untouched.
  if (unit.type != kPressureType || unit.offset != kGaugeOffset) return unit;
  const Word reference = glob3().gauge_reference();
  if (names_record(reference)) unit.offset = GaugeReference{reference}.pressure();
  return unit;
}

}  // namespace

// Prefixes are not taken off here. An unknown unit yields the missing marker, whereas `IU_UU2SI`
// hands the value back unconverted.
Real IU_SI2UU(const Real& value, const Word& type, const char* unit, std::size_t unit_length) noexcept {
  const UnitName name{type, {unit, unit_length}};
  if (const Unit found = name.find()) return with_gauge_reference(found).from_si(value);
  report_unit_not_allowed(name.label, name.type);
  return rmiss();
}

Real IU_UU2SI(const Real& value, const Word& type, const char* unit, std::size_t unit_length) noexcept {
  // A missing value must stay recognisable, and scaling the marker would turn it into an ordinary
  // number.
  if (!given(value)) return value;
  const UnitName name = UnitName{type, {unit, unit_length}}.without_prefix();
  if (const Unit found = name.find()) return with_gauge_reference(found).to_si(value);
  // Reports the type the caller asked for, which may differ from the one a prefix chose.
  report_unknown_unit("uu2si", name.label, type);
  return value;
}

Real IU_UUSIC(const Real& value, const Word& type, const char* unit, const Word& with_offset,
              const Word& to_user, std::size_t unit_length) noexcept {
  const UnitName name{type, {unit, unit_length}};
  Unit found = name.find();
  if (!found) {
    report_unknown_unit("uusic", name.label, type);
    return value;
  }
  // Differences must not shift by the offset: with factor 1 and offset 273.15, 10 becomes 283.15
  // in SI, but stays 10 once the offset is dropped.
  if (with_offset == 0) found.offset = 0;
  return to_user != 0 ? found.from_si(value) : found.to_si(value);
}

void IU_UPPCVI(const Word& code, Real& value, const Name& units_set) noexcept {
  // The flag is taken off only when user units are in force, so 1020 becomes 20; otherwise the
  // code goes on as it came.
  const Word effective = glob2().user_units() != 0 && code >= kCodeFlag ? type_of_code(code) : code;
  if (given(units_set)) {
    DMS_UCONV2(effective, value, units_set);
  } else {
    DMS_UCONV1(effective, value);
  }
}

void IU_UCONDT(const Word& row, Real& value) noexcept {
  if (!given(value)) return;
  const Word factors = glob2().global_units_set();
  if (names_record(factors)) {
    // Scales by a factor alone, with no offset, and changes the caller's value in place. Without a
    // table the value stays and a message is issued.
    value *= Table<UnitsSetRow>{factors}[row].factor();
  } else {
    report_missing_factor_table(factors);
  }
}

// Resolves, for each quantity type, the label chosen by the units set in force into its unit
// number. The caller receives the id of a newly allocated record, which is not released here.
void IU_UNTCOL(Word& record) noexcept {
  const Table<UnitsSetRow> units_set{glob2().units_set_in_force()};
  const Table<> units{tables().units()};
  const Record numbers = allocate(units.count());
  for (const Word type : one_to(units.count())) {
    UnitLabel label;
    DMS_GET_UOMLAB(units.location(), type, units_set[type].label_index(), label);
    // Types count from 1 and the record's words from 0, so type 20 lands in word 19. A label that
    // is not found leaves whatever number the lookup returns.
    numbers.word(type - 1) = find_unit(units.location(), type, label).number;
  }
  record = numbers.id();
}

}  // namespace flowdeck
