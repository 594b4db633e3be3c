// User parameters (type 45), numbered global reals, and local parameters (type 63), which take a fresh slot
// of the local-parameter pool. Both take their units and an initial value from the description.

#include "flowdeck/util.h"
#include "flowdeck/variables.h"
#include "shared/records/keyword_tables.h"
#include "shared/text.h"
#include "util/units_table.h"
#include "variables/parameters.h"
#include "variables/resolution.h"

namespace flowdeck {
namespace {

// Resolves a user or local parameter to a place in storage, then gives that place its units and
// initial value. resolve_user_parameter has to run first: it sets the object and the zero-based
// offset that user_parameter_units later reads from the same Resolution. A user parameter's place
// lies in the shared record of values, which grows on demand, while a local parameter gets a slot
// from the pool. Both then follow one path, in which the type decides how the stored value is
// reached.
constexpr Word kUserParameter = 45;

// Rows of the description.
constexpr Word kLabelRow = 2;
constexpr Word kInitialValueRow = 4;
constexpr Word kQuantityRow = 5;
constexpr Word kUnitRow = 6;

constexpr std::size_t kTextWidth = 30;
constexpr Word kLabelWords = 8;

Outcome reject_number(Word number) {
  return reject(
      51, Severity::severe,
      line("USER PARAMETER NUMBER ", marked(integer(number, 12)), " IS NOT VALID: NUMBERS BEGIN AT 1."));
}

Outcome reject_no_storage(const char* what) { return reject(52, Severity::severe, line(what)); }

/// The record of the current values, grown to hold parameter `number`; new words are missing.
Outcome take_user_parameter(Resolution& resolution) {
  ResolvedVariable& variable = resolution.variable;
  const Word number = variable.object;
  if (number < 1) return reject_number(number);
  const Word id = glob2().user_parameters();
  if (!names_record(id)) return reject_no_storage("NO RECORD OF USER PARAMETER VALUES HAS BEEN MADE.");
  RealRecord values = user_parameter_values();
  // Only growth happens here; existing values stay. With 3 values and parameter 5, the old size 3
  // is where filling starts, so offsets 3 and 4 become missing and do not pass for values set
  // earlier.
  if (const Word size = values.size(); size < number) {
    values.resize(number);
    std::ranges::fill(values.reals().subspan(size), rmiss());
  }
  // Until here the object held the parameter's number. From now on it is the record's ID, and the
  // number can be had only as offset + 1.
  variable.object = id;
  variable.offset = number - 1;
  return Outcome::resolved;
}

Outcome take_local_parameter(Resolution& resolution) {
  if (glob2().local_parameters() == 0) return reject_no_storage("NO POOL OF LOCAL PARAMETERS HAS BEEN MADE.");
  ResolvedVariable& variable = resolution.variable;
  Word location = 0;
  Word slot = 0;
  IU_LOCPARM_ALLOC(variable.object, location, slot);
  // Slots count from 1 and offsets from 0, so slot 1 becomes offset 0; user_parameter_units adds
  // the 1 back.
  variable.offset = slot - 1;
  return Outcome::resolved;
}

// A text ID of 0 gives blanks of the full width, so callers can pass data() and size() on without
// a check.
std::string text_of(const VariableDescription& description, Word row) {
  const Word text = description.text(row);
  return padded(text != 0 ? unpack(stored_text(text)) : "", kTextWidth);
}

void report_overwritten(Word number, Real value) {
  kResolverMessages.report(
      36, Severity::warning,
      line("PARAMETER ", integer(number, 6), " WAS INITIALIZED BEFORE AND NEW INITIAL VALUE: "),
      line(fixed(value, 14, 6), " WILL OVERWRITE THE PREVIOUS ONE."));
}

/// The units named by the description: a unit, or failing that a physical quantity.
std::string take_units(Resolution& resolution) {
  const VariableDescription& description = resolution.description;
  ResolvedVariable& variable = resolution.variable;
  Word quantity_type = kAnyType;
  if (description.has(kQuantityRow)) {
    const std::string quantity = text_of(description, kQuantityRow);
    quantity_type = PT_LOOKUP_F(quantity.data(), quantity.size());
    // An unknown quantity does not stop the search for the unit; it only leaves the unit's type
    // open.
    if (quantity_type == 0) quantity_type = kAnyType;
  }
  if (!description.has(kUnitRow)) {
    // The quantity alone supplies type, factor and offset from the global units set. The blank
    // text returned below makes user_parameter_units store the initial value as given, without
    // conversion.
    if (quantity_type != kAnyType) {
      variable.units_type = quantity_type;
      const UnitsSetRow row = Table<UnitsSetRow>{glob2().global_units_set()}[quantity_type];
      variable.factor = row.factor();
      variable.units_offset = row.offset();
    }
    return padded("", kTextWidth);
  }

  std::string unit = text_of(description, kUnitRow);
  resolution.units_label = leading<4>(stored_text(description.text(kUnitRow)));
  Unit found = find_unit(Record{glob2().unit_labels()}.location(), quantity_type, resolution.units_label);
  // The index is stored even when the search fails, whereas type, factor and offset then keep
  // their former values.
  variable.unit_index = found.number;
  if (found) {
    // True for the marker offset: -99999 + 99999 is 0. An ordinary offset such as 273.15 gives
    // 100272.15 and skips the call, which must come before factor and offset are copied.
    if (found.offset + 99999.0 < 1.0e-10) {
      Word work = 0;
      DMS_MISS_RAB(found.type, found.number, resolution.units_label, found.factor, found.offset, work, 2);
    }
    variable.units_type = found.type;
    variable.factor = found.factor;
    variable.units_offset = found.offset;
  }
  return unit;
}

}  // namespace

Outcome resolve_user_parameter(Resolution& resolution) {
  ResolvedVariable& variable = resolution.variable;
  const Outcome taken =
      variable.type == kUserParameter ? take_user_parameter(resolution) : take_local_parameter(resolution);
  if (taken == Outcome::rejected) return taken;
  variable.area = AreaType::reals;

  const VariableDescription& description = resolution.description;
  if (description.has(kLabelRow)) {
    const Record label = allocate(kLabelWords);
    // Blanks go in first, so that words the name does not fill stay blank.
    std::ranges::fill(label.words(), kBlankWord);
    std::ranges::copy(name_words(description, kLabelRow, kLabelWords), label.address());
    variable.units_label_record = label.id();
  }
  return Outcome::resolved;
}

void user_parameter_units(Resolution& resolution) {
  // Units are taken before the early return, since a parameter without an initial value needs them
  // too.
  const std::string unit = take_units(resolution);
  const VariableDescription& description = resolution.description;
  if (!description.holds_real(kInitialValueRow)) return;

  ResolvedVariable& variable = resolution.variable;
  Real value = description.real_value(kInitialValueRow);
  if (!trimmed(unit).empty()) value = IU_UU2SI(value, variable.units_type, unit.data(), unit.size());
  const Word number = variable.offset + 1;
  // A local parameter's slot is no user parameter, and so has no place in the list of initial values.
  if (is_set(value) && variable.type == kUserParameter) record_initial_value(number, value);
  Real& current = variable.type == kUserParameter
                      ? RealRecord{variable.object}.real(variable.offset)
                      : LocalParameterPool{variable.object}.slot(variable.offset + 1);
  // The comparison follows the conversion, so both values are in the same units. A missing current
  // value, as in a newly grown record, gives no warning, nor does an equal one.
  if (is_set(current) && current != value) report_overwritten(number, value);
  current = value;
}

}  // namespace flowdeck
