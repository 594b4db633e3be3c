// The resolver of accessed variables: a head that reads the type and the object, a dispatch to the family
// of the type, and a tail that adds the name, the description and the bounds.

#include <array>
#include <optional>

#include "flowdeck/variables.h"
#include "input/tables/variable_types.h"
#include "shared/hierarchy.h"
#include "shared/text.h"
#include "variables/name_records.h"
#include "variables/resolution.h"

namespace flowdeck {
namespace {

constexpr Word kCustomReaction = 64;
constexpr Word kReaction = 50;
constexpr Word kNoBranch = 16;

/// Their family finds the object itself.
constexpr std::array<Word, 6> kTypesWithoutObjectRow{19, 21, 22, 23, 27, 63};
/// Their row 1 holds no record: a parameter's number, a reaction that is negated when it is none, or the
/// first word of a property parameter's name.
constexpr std::array<Word, 14> kTypesWithoutObjectRecord{16, 45, 49, 50, 51, 52, 53,
                                                         54, 55, 56, 58, 59, 61, 62};
/// Their object is a block, or a block-like object of a level, which is resolved inside that level.
constexpr std::array<Word, 14> kTypesInObjectsLevel{14, 17, 18, 20, 24, 25, 26, 44, 46, 47, 48, 57, 66, 67};

struct Branch {
  Family resolve = nullptr;
  /// A tail step that only this type takes.
  void (*units_in_tail)(Resolution&) = nullptr;
};

struct TypeRange {
  Word first;
  Word last;
  Branch branch;
};

constexpr std::array<TypeRange, 23> kFamilies{{
    {1, 2, {resolve_stream_vector}},
    {33, 33, {resolve_stream_vector}},
    {3, 5, {resolve_stream_value}},
    {10, 11, {resolve_stream_value}},
    {29, 32, {resolve_stream_value}},
    {6, 9, {resolve_stream_attribute}},
    {12, 13, {resolve_attribute_object}},
    {14, 14, {resolve_block_variable}},
    {47, 47, {resolve_block_variable}},
    {15, 15, {resolve_legacy_block_variable}},
    {17, 28, {resolve_object_variable}},
    {34, 44, {resolve_object_variable}},
    {46, 46, {resolve_object_variable}},
    {48, 48, {resolve_object_variable}},
    {57, 57, {resolve_object_variable}},
    {60, 60, {resolve_object_variable, paragraph_object_units}},
    {65, 67, {resolve_object_variable}},
    {49, 50, {resolve_reaction_variable}},
    {51, 56, {resolve_property_parameter}},
    {58, 59, {resolve_property_parameter}},
    {61, 62, {resolve_property_parameter}},
    {45, 45, {resolve_user_parameter, user_parameter_units}},
    {63, 63, {resolve_user_parameter, user_parameter_units}},
}};

/// By variable type. Type 16 has no branch and goes straight to the tail.
constexpr std::array<Branch, kLastVariableType + 1> kBranches = [] {
  std::array<Branch, kLastVariableType + 1> branches{};
  for (const TypeRange& range : kFamilies) {
    for (Word type = range.first; type <= range.last; ++type) branches[type] = range.branch;
  }
  return branches;
}();

/// Enters the level of the variable's object for the time of the resolution, when that is another level.
class ObjectsLevel {
 public:
  ObjectsLevel(Word type, Word object) {
    if (object == 0 || !contains(kTypesInObjectsLevel, type)) return;
    const Word container = container_of(object);
    if (container != current_level()) entered_.emplace(container);
  }

 private:
  std::optional<InLevel> entered_;
};

/// Both words of an ID, or a record's ID in the first word; 0 when the row gives no object, or the no-ID
/// value.
Word object_of(const VariableDescription& description) {
  constexpr Word kRow = VariableDescription::kObjectRow;
  return description.holds_integers(kRow) && !given(description.name(kRow)) ? 0 : description.first(kRow);
}

Outcome reject_type(Word type) {
  return reject(2, Severity::table_fault, line("VARIABLE TYPE IS OUT OF RANGE. = ", integer(type, 12)));
}

void add_name_and_description(Resolution& resolution) {
  const VariableDescription& description = resolution.description;
  ResolvedVariable& variable = resolution.variable;
  if (const Word row = KWPOS(variable.type, "EO-NAME");
      row != 0 && description.text(row) != 0 && variable.eo_name == 0) {
    variable.eo_name = equation_oriented_name(stored_text(description.text(row)));
  }
  if (const Word row = KWPOS(variable.type, "DESCRIPTION"); row != 0 && description.text(row) != 0) {
    variable.description = store(Record{description.text(row)}.words()).id();
  }
}

void add_bounds(Resolution& resolution) {
  const VariableDescription& description = resolution.description;
  if (!description.has_reals()) return;
  ResolvedVariable& variable = resolution.variable;
  for (auto [keyword, bound] : {std::pair{"LOWER-VAL", &variable.lower}, {"UPPER-VAL", &variable.upper}}) {
    if (const Word row = KWPOS(variable.type, keyword); row != 0 && description.holds_real(row)) {
      *bound = description.real_value(row);
    }
  }
}

void run_tail(Resolution& resolution, const Branch& branch) {
  if (resolution.variable.vector) return;
  add_name_and_description(resolution);
  if (branch.units_in_tail != nullptr) branch.units_in_tail(resolution);
  add_bounds(resolution);
}

/// A rejected variable keeps none of the records made for it.
void discard_records(ResolvedVariable& variable) {
  if (variable.vector) variable.vector->release();
  variable.vector.reset();
  for (Word* record :
       {&variable.units_label_record, &variable.eo_name, &variable.description, &variable.variable_name}) {
    release_and_clear(*record);
  }
}

/// The head reads the type and the object; the family resolves; the tail completes.
void resolve(Resolution& resolution, Word mode) {
  const VariableDescription& description = resolution.description;
  ResolvedVariable& variable = resolution.variable;
  if (mode == 1 || mode == 2) {
    variable.type = description.integers().word(mode == 1 ? 0 : 2);
    variable.object = 0;
  }
  if (variable.type == kCustomReaction) {
    variable.type = kReaction;
    resolution.custom_reaction = true;
  }
  if (variable.type < 1 || variable.type > kLastVariableType) {
    reject_type(variable.type);
    variable.error = 1;
    return;
  }
  // A caller that gives the object may give none; only the types that find their own can do without. A
  // missing marker is no object either, nor a negative number where a record is to be located.
  const bool finds_own_object = contains(kTypesWithoutObjectRow, variable.type);
  if (mode != 0 && !finds_own_object) variable.object = object_of(description);
  const bool no_record = variable.object < 0 && !contains(kTypesWithoutObjectRecord, variable.type);
  const bool no_object = variable.object == 0 || !given(variable.object) || no_record;
  if (no_object && !finds_own_object && (mode != 0 || variable.type != kNoBranch)) {
    reject_missing();
    variable.error = 1;
    return;
  }

  const Branch& branch = kBranches[variable.type];
  {
    const ObjectsLevel level{variable.type, variable.object};
    if (branch.resolve != nullptr && branch.resolve(resolution) == Outcome::rejected) {
      discard_records(variable);
      variable.error = 1;
      return;
    }
  }
  run_tail(resolution, branch);
}

/// The slot of a record, as the boundary hands it out in a real.
Real slot_of(Word id) { return static_cast<Real>(id % id_base()); }

}  // namespace

Word equation_oriented_name(std::span<const Word> text) { return make_name_record(text, 0, 1); }

Outcome reject_missing(const char* keyword) {
  const std::string first = line("INSUFFICIENT INFORMATION GIVEN TO LOCATE VARIABLE.");
  if (keyword == nullptr) return reject(1, Severity::severe, first);
  // The keyword's line goes into the buffer even when the message is declined, as the closing line does.
  return reject(1, Severity::severe, first,
                Kept{line("VALUE FOR ", marked(Keyword{keyword}), " IS REQUIRED.")});
}

void resolve_variable(Word description, Word mode, Word read_access, ResolvedVariable& variable) {
  Resolution resolution{.description = VariableDescription{description},
                        .read_access = read_access,
                        .variable = {.type = variable.type, .object = variable.object}};
  resolution.variable.lower = -rmiss();
  resolution.variable.upper = rmiss();
  resolve(resolution, mode);
  variable = resolution.variable;
}

void IU_GETADD(const Word& description, const Word& mode, const Word& read_access, Word& type, Word& area,
               Word& object, Word& offset, Word& element, Real& factor, Real& units_offset, Word& units_type,
               Word& element_count, Word& error, Name& first_name, Name& second_name,
               Word& units_label_record, Word& result_flag, Word& eo_name, Word& description_record,
               Word& unit_index, Word& variable_name, Real& lower, Real& upper) noexcept {
  ResolvedVariable variable{.type = type, .object = object};
  resolve_variable(description, mode, read_access, variable);

  type = variable.type;
  area = code_of(variable.area);
  object = variable.object;
  offset = variable.offset;
  element = variable.element;
  factor = variable.factor;
  units_offset = variable.units_offset;
  if (const std::optional<WholeVector>& vector = variable.vector) {
    type = vector->types;
    area = vector->areas;
    element = vector->elements;
    factor = slot_of(vector->factors);
    units_offset = slot_of(vector->offsets);
  }
  units_type = variable.units_type;
  element_count = variable.element_count;
  error = variable.error;
  first_name = variable.first_name;
  second_name = variable.second_name;
  units_label_record = variable.units_label_record;
  result_flag = variable.result_flag;
  eo_name = variable.eo_name;
  description_record = variable.description;
  unit_index = variable.unit_index;
  variable_name = variable.variable_name;
  lower = variable.lower;
  upper = variable.upper;
}

}  // namespace flowdeck
