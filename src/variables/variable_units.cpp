// The user's unit of an accessed variable: the one its description names when that fits the variable,
// otherwise the one of the global units set.

#include "input/tables/variable_types.h"
#include "shared/records/globals.h"
#include "shared/records/keyword_tables.h"
#include "shared/text.h"
#include "util/units_table.h"
#include "variables/resolution.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"GETAB"};
constexpr Word kUnitsCoded = 28;
/// An offset at or below this marks a gauge unit, whose offset the engine supplies.
constexpr Real kGaugeOffset = -99999;

struct FoundUnit {
  Word type = 0;
  Word index = 0;
  Real factor = 1.0;
  Real offset = 0.0;
  UnitLabel label;
};

void report_unknown_unit(const UnitLabel& label) {
  kReporter.report(1, Severity::warning,
                   line("UNIT ", in_quotes(label), " IS NOT DEFINED OR CONSISTENT WITH VARYABLE TYPE."),
                   line("CORRESPONDING UNIT IN THE GLOBAL UNIT SET WILL BE USED."));
}

Word label_table() { return Record{glob2().unit_labels()}.location(); }

/// The unit of a units set for a type. A type that the set has no row for has no units.
void take_from_set(Word set, Word type, FoundUnit& unit) {
  const Table<UnitsSetRow> units_set{set};
  if (!units_set.has(type)) return;
  const UnitsSetRow row = units_set[type];
  unit.factor = row.factor();
  unit.offset = row.offset();
  unit.index = (row.label_index() + 2) / 3;
  DMS_GET_UOMLAB(label_table(), type, row.label_index(), unit.label);
}

void complete_gauge_unit(FoundUnit& unit) {
  Word work = 0;
  DMS_MISS_RAB(unit.type, unit.index, unit.label, unit.factor, unit.offset, work, 2);
}

/// The label that the description's UOM keyword names; blank when it names none.
UnitLabel named_label(const Resolution& resolution) {
  const Word row = KWPOS(resolution.variable.type, "UOM");
  const Word text = row != 0 ? resolution.description.text(row) : 0;
  return text != 0 ? leading<4>(stored_text(text)) : UnitLabel{};
}

/// The object of a units-coded variable.
/// A units-coded variable takes its units type, and perhaps its unit, from the object it belongs to.
void units_of_coded_object(const Resolution& resolution, FoundUnit& unit) {
  const Word object = resolution.description.first(VariableDescription::kObjectRow);
  if (object == 0) return;
  const UnitsCodedObject owner{object};
  const Word code = owner.units_code();
  unit.type = type_of_code(code);
  unit.label = UnitLabel{};
  if (code < kCodeFlag) {
    // A name of two words may have a record of two words.
    const Word name_record = owner.unit_name_record();
    const std::span<Word> name = names_record(name_record) ? Record{name_record}.words() : std::span<Word>{};
    if (!name.empty() && given(leading<2>(name))) unit.label = leading<4>(name);
  } else {
    std::ranges::copy(user_unit_name(code / kCodeFlag).words, unit.label.words.begin());
  }
  if (unit.label == UnitLabel{}) {
    take_from_set(glob2().second_units_set(), unit.type, unit);
  } else {
    const Unit found = find_unit(label_table(), unit.type, unit.label);
    unit.index = found.number;
    unit.factor = found.factor;
    unit.offset = found.offset;
  }
}

}  // namespace

Name user_unit_name(Word number) {
  // Entries of seven words, after a first word, end with the unit's name.
  const std::span<Word> units = words_of(glob2().user_units());
  if (number < 1 || 7 * number >= std::ssize(units)) return Name{};
  return leading<2>(units.subspan(7 * number - 1, 2));
}

void find_units(Resolution& resolution) {
  ResolvedVariable& variable = resolution.variable;
  FoundUnit unit{.type = variable.units_type, .label = named_label(resolution)};
  Word& units_type = variable.units_type;

  bool named = false;
  if (unit.label != UnitLabel{}) {
    const Unit found = find_unit(label_table(), units_type == 0 ? kAnyType : units_type, unit.label);
    if (!found || (units_type > 0 && found.type != units_type)) {
      unit.index = 0;
      report_unknown_unit(unit.label);
    } else {
      unit.type = units_type = found.type;
      unit.index = found.number;
      unit.factor = found.factor;
      unit.offset = found.offset;
      if (unit.offset <= kGaugeOffset) complete_gauge_unit(unit);
      named = true;
    }
  }
  // Without a units type, or with a negative one, there are no units; a label that was named and not found
  // stays as it was.
  if (!named && units_type != 0) {
    if (variable.type == kUnitsCoded) {
      units_of_coded_object(resolution, unit);
    } else if (units_type > 0) {
      unit.label = UnitLabel{};
      take_from_set(glob2().global_units_set(), units_type, unit);
    }
  }
  if (units_type > 0 && unit.offset + 99999 < 1e-10) complete_gauge_unit(unit);

  variable.factor = unit.factor;
  variable.units_offset = unit.offset;
  variable.unit_index = unit.index;
  resolution.units_label = unit.label;
}

}  // namespace flowdeck
