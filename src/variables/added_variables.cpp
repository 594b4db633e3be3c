// Variables that other libraries add by program: a synthetic description is resolved like an input
// sentence, and the variable entered in the accessed-variable tables.

#include <array>
#include <string_view>

#include "flowdeck/input.h"
#include "flowdeck/variables.h"
#include "platform/directories.h"
#include "platform/variable_access.h"
#include "shared/hierarchy.h"
#include "shared/variable_access.h"
#include "variables/entered_variables.h"
#include "variables/resolution.h"

namespace flowdeck {
namespace {

/// The variable types that an added variable can have: its object's type.
enum class ObjectType : Word { none = 0, stream = 3, information = 9, block = 14 };

// The highest word written is 13, the second word of a block's third ID, which starts at 6 + 2 + 2
// * 2 = 12.
constexpr Word kValueWords = 40;
constexpr Word kTextWords = 8;
/// A description may need its rows up to 7, whatever its type's keyword table holds.
constexpr Word kRowsUsed = 8;
// The last digit of the code of a variable entered as one element; the elements of a whole vector
// get 0 there.
constexpr Word kSingleSuffix = 1;
constexpr Word kEquationOrientedEntry = -4;
constexpr Word kProgramEntry = -3;

// Only the start of the text counts, so "INFORMATION" and a blank-padded "BLOCK   " both match,
// while the shorter "BLOC" matches nothing and gives none.
ObjectType object_type_named(std::string_view kind) {
  for (const auto& [text, type] : {std::pair{std::string_view{"STREAM"}, ObjectType::stream},
                                   {"BLOCK", ObjectType::block},
                                   {"INFO", ObjectType::information}}) {
    if (kind.substr(0, text.size()) == text) return type;
  }
  return ObjectType::none;
}

/// An eight-word text record: the keyword, then a blank word.
Word keyword_text(const Keyword& keyword) {
  const Record text = allocate(kTextWords);
  std::ranges::fill(text.words(), kBlankWord);
  text.field<Keyword>(0) = keyword;
  return text.id();
}

/// The rows of a synthetic description.
constexpr Word kTypeRow = 0;
constexpr Word kObjectRow = 1;
constexpr Word kSentenceRow = 2;
constexpr Word kVariableRow = 3;
constexpr Word kElementRow = 4;
// The three IDs of a block take rows 5, 6 and 7, which is why kRowsUsed is 8.
constexpr Word kFirstIdRow = 5;

/// The values of a synthetic description. A block names its sentence by a one-word text record where
/// streams and information name themselves in two words, so the words from the variable on lie one earlier.
struct SyntheticValues : Record {
  static constexpr Word kObjectTypeWord = 0;
  static constexpr Word kObjectWord = 4;
  static constexpr Word kSentenceWord = 5;

  using Record::Record;
  Word& object_type() const { return word(kObjectTypeWord); }
  Word& object() const { return word(kObjectWord); }
  Word& sentence() const { return word(kSentenceWord); }
  // Shares word 5 with sentence(): a block has a record ID there, a stream or information a name
  // that runs on into word 6.
  Name& object_name() const { return field<Name>(kSentenceWord); }
  static Word variable_position(bool is_block) { return is_block ? 6 : 7; }
};

/// The synthetic description and its records, which it frees.
class SyntheticDescription {
 public:
  // Takes over the description and the records it refers to; an ID of 0 means that none was made.
  explicit SyntheticDescription(Word id) : id_(id) {}
  SyntheticDescription(const SyntheticDescription&) = delete;
  SyntheticDescription& operator=(const SyntheticDescription&) = delete;
  ~SyntheticDescription() {
    if (id_ == 0) return;
    const Sentence description{id_};
    const SyntheticValues values{description.integers_id()};
    // Only a block has a record ID in this row. For the other types the word is the start of a
    // name, and releasing it would take name text for an ID.
    if (values.object_type() == code_of(ObjectType::block)) release(description.value(kSentenceRow));
    release(description.value(kVariableRow));
    // The value record goes after the text records, whose IDs are read out of it, and the
    // description last, since it leads to both.
    release(values.id());
    release(id_);
  }

 private:
  Word id_;
};

/// The location of the two-word ID of the object, by the kind that the variable-access library gives.
void copy_object_name(Word kind, Word object, const ACCTB2& detail) {
  // Stays 0 for any other kind, and the name in the detail row is then left as it is.
  Word location = 0;
  if (kind == 1) DMS_STRMID(object, location);
  if (kind == 2) DMS_BLKID(object, location);
  if (kind == 3) location = Record{object}.location() + 2;
  if (location != 0) detail.name() = as<Name>(word_at(location));
}

struct AddedVariable {
  ObjectType object_type;
  Word object;
  bool equation_oriented;
};

/// Stores the code of each element and returns the last. A whole vector gives its first element's type to
/// the variable and is freed.
Word store_codes(const AccessVector& codes, ResolvedVariable& variable) {
  const auto& vector = variable.vector;
  if (!vector) {
    // Element 2 of type 51 in area 3 gives 2 * 10000 + 51 * 100 + 3 * 10 + 1 = 25131.
    const Word code = variable_code(variable.element, variable.type, code_of(variable.area), kSingleSuffix);
    codes.at(codes.new_position()) = code;
    return code;
  }
  Word code = 0;
  for (Word element = 0; element < variable.element_count; ++element) {
    code = variable_code(vector->element_entries()[element], vector->type_entries()[element],
                         vector->area_entries()[element], 0);
    codes.at(codes.new_position() + element) = code;
  }
  // The type has to be read before the vector is released. The reset then keeps release_results()
  // from freeing the same vector again.
  variable.type = vector->type_entries()[0];
  vector->release();
  variable.vector.reset();
  return code;
}

/// Enters the resolved variable; returns its row.
Word enter(const AddedVariable& added, ResolvedVariable& variable) {
  const VariableTable table{AccessMode::add};
  const Word row = table.new_row();
  const Word count = variable.element_count;
  const AccessVector offsets{VectorKind::offsets, 1};
  const AccessVector codes{VectorKind::codes, count};
  const ACCTAB entry = table[row];
  entry.type() = added.equation_oriented ? kEquationOrientedEntry : kProgramEntry;
  entry.codes_position() = codes.new_position();
  entry.object() = variable.object;
  entry.element_count() = entry.variable_count() = count;
  // The position of the offsets is stored negated, unlike that of the codes. There is one offset
  // for the whole entry, however many elements it has.
  entry.offsets_position() = -offsets.new_position();
  entry.accessor() = 0;
  entry.units_type() = variable.units_type;
  entry.accessor_kind() = ACCKND::program;
  // A limit whose size reaches the missing value counts as open, whatever its sign. If either
  // limit is given, both are stored, the open one as it stands; if neither is, the entry gets the
  // missing position.
  const Real open = rmiss() - 0.00001;
  if (std::abs(variable.lower) < open || std::abs(variable.upper) < open) {
    const AccessVector bounds{VectorKind::reals, 2};
    as<Real>(bounds.at(bounds.new_position())) = variable.lower;
    as<Real>(bounds.at(bounds.new_position() + 1)) = variable.upper;
    entry.bounds_position() = bounds.new_position();
  } else {
    entry.bounds_position() = imiss();
  }
  offsets.at(offsets.new_position()) = variable.offset;
  // Must come before the uses of variable.type below, because a whole vector gets its type only
  // here. For a vector, the code returned is that of its last element, and the IDs are looked up
  // by it.
  const Word code = store_codes(codes, variable);
  if (variable.type >= 51 && variable.type <= 55) entry.parameter_use() = variable.second_name.words[0];

  Packed<4> ids;
  Word kind = 0;
  Word scratch = 0;
  // The values left in scratch are not used; kind decides how the object's name is found.
  VAU_VARIDS(code, variable.units_type, ids, scratch, kind, scratch, 0);
  const ACCTB2 detail = VariableTable{}.details()[row];
  detail.object_kind() = kind;
  detail.variable_type() = variable.type;
  copy_object_name(kind, added.object, detail);
  detail.ids() = ids;
  detail.label_record() = variable.units_label_record;
  detail.eo_name_record() = variable.eo_name;
  detail.level() = current_level();
  detail.result_flag() = variable.result_flag;
  detail.description_record() = variable.description;
  detail.first_name() = variable.first_name;
  detail.second_name() = variable.second_name;
  // The detail row now holds the IDs of the label, equation-oriented name and description records,
  // so those must live on. The variable name is stored nowhere and is freed here.
  release(variable.variable_name);
  return row;
}

}  // namespace

// Builds the description as if its sentence had been read. For any other type the output is left
// untouched, so a caller should set it to 0 first. The caller owns the result with its value and
// text records; SyntheticDescription frees them all.
void IU_VAFAK(const Word& object_type, const Word& object, const Name& stream, const Name& information,
              const Keyword& sentence, const Keyword& variable, const Word& element, const Name& first_id,
              const Name& second_id, const Name& third_id, Word& description) noexcept {
  const ObjectType type{object_type};
  if (type != ObjectType::stream && type != ObjectType::information && type != ObjectType::block) return;
  Word keyword_count = 0;
  Word units_row = 0;
  IU_VTTKW(object_type, keyword_count, units_row);
  // The type's keyword table may have fewer rows than are filled below, so there is room for at
  // least eight.
  const auto made = allocate<Sentence>(Sentence::size_for(std::max(keyword_count, kRowsUsed)));
  const auto values = allocate<SyntheticValues>(kValueWords);
  made.integers_id() = values.id();
  const auto set = [&](Word row, Word position) {
    // The count is 1 even for a two-word ID: VariableDescription::name() reads two words whatever
    // the count.
    made.count(row) = 1;
    made.position(row) = position;
  };

  set(kTypeRow, SyntheticValues::kObjectTypeWord);
  values.object_type() = object_type;
  set(kObjectRow, SyntheticValues::kObjectWord);
  values.object() = object;
  set(kSentenceRow, SyntheticValues::kSentenceWord);
  const bool is_block = type == ObjectType::block;
  if (is_block) {
    values.sentence() = keyword_text(sentence);
  } else {
    values.object_name() = type == ObjectType::stream ? stream : information;
  }
  // A block has its variable in word 6, its element in 7 and its IDs from 8, 10 and 12.
  // Information has its variable in 7 and element in 8, and a stream only the variable in 7.
  const Word c = SyntheticValues::variable_position(is_block);
  set(kVariableRow, c);
  values.word(c) = keyword_text(variable);
  // A stream's element argument is ignored: its row is never set. The IDs are likewise used for
  // blocks alone.
  if (type != ObjectType::stream) {
    set(kElementRow, c + 1);
    values.word(c + 1) = element;
  }
  if (is_block) {
    const std::array<Name, 3> ids{first_id, second_id, third_id};
    for (const Word k : {0, 1, 2}) {
      set(kFirstIdRow + k, c + 2 + 2 * k);
      values.field<Name>(c + 2 + 2 * k) = ids[k];
    }
  }
  description = made.id();
}

// Describes the variable, resolves it and enters it. The row is left untouched when the kind is
// unknown or the object is 0, and is 0 when the resolution fails.
void IU_ADDVAR(const char* eo_text, const char* kind_text, const Word& object, const Name& stream,
               const Name& information, const Keyword& sentence, const Keyword& variable_keyword,
               const Word& element, const Name& first_id, const Name& second_id, const Name& third_id,
               Word& row, std::size_t eo_length, std::size_t kind_length) noexcept {
  const AddedVariable added{.object_type = object_type_named({kind_text, kind_length}),
                            .object = object,
                            .equation_oriented = std::string_view{eo_text, eo_length}.substr(0, 4) == "EQUA"};
  if (added.object_type == ObjectType::none || added.object == 0) return;
  Word id = 0;
  IU_VAFAK(code_of(added.object_type), added.object, stream, information, sentence, variable_keyword, element,
           first_id, second_id, third_id, id);
  // Frees the description on both ways out, and not before enter() is done with the resolved
  // variable.
  const SyntheticDescription description{id};

  ResolvedVariable variable{.object = added.object};
  resolve_variable(id, 1, added.equation_oriented ? 1 : 0, variable);
  if (variable.error != 0) {
    // Nothing has been entered yet, so no table refers to these records.
    release_results(variable);
    row = 0;
    return;
  }
  row = enter(added, variable);
}

}  // namespace flowdeck
