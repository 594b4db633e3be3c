// VARY sentences: the variable that a design spec, case study, sensitivity block, optimization, data fit or
// controller manipulates, checked by the rules of its context and entered in the accessed-variable tables.

#include <array>
#include <optional>
#include <set>
#include <utility>

#include "flowdeck/input.h"
#include "flowdeck/variables.h"
#include "platform/conversion.h"
#include "platform/directories.h"
#include "platform/models.h"
#include "platform/variable_access.h"
#include "shared/hierarchy.h"
#include "shared/records/keyword_tables.h"
#include "shared/records/objects.h"
#include "shared/records/streams.h"
#include "shared/scopes.h"
#include "shared/variable_access.h"
#include "variables/entered_variables.h"
#include "variables/name_records.h"
#include "variables/resolution.h"
#include "variables/vary_messages.h"

namespace flowdeck {
namespace {

constexpr Word kBlockVariable = 14;
constexpr Word kUnitsCoded = 28;
constexpr Word kReaction = 50;
constexpr std::array<Word, 4> kNeverVaried{28, 29, 30, 32};
constexpr Word kResultVariable = 2;
constexpr Word kVaryCodeSuffix = 3;
/// Their object is a record that the resolution made to name the parameter.
constexpr std::array<Word, 10> kPropertyParameters{51, 52, 53, 54, 55, 56, 58, 59, 61, 62};

/// A row of the accessing object's VARY table: its integer part, then its real part.
struct VaryRow : Entry {
  using Entry::Entry;
  Word& entry() const { return word(4); }
  Word& bounds_position() const { return word(6); }
};
struct VaryConstants : Entry {
  using Entry::Entry;
  /// Value 1 or 2 of the VARY as a constant: minus the ID of a real record, or the ID of a text.
  Word& constant(Word value) const { return word(7 + value); }
};

/// The words of IU_WSEM that the VARY checks share with their callers and with the variable-access library.
struct VaryWords : Words {
  using Words::Words;
  /// The row of the accessing object's VARY table; also the entry's sub-number.
  Word& row() const { return word(1); }
  Word& global_location() const { return word(3); }
  /// The record whose word 28 counts the manipulated elements.
  Word& counter_location() const { return word(4); }
  Word& vary_integers() const { return word(9); }
  Word& vary_integer_width() const { return word(10); }
  Word& vary_reals() const { return word(12); }
  Word& vary_real_width() const { return word(13); }
  Word& variables() const { return word(15); }
  Word& variable_width() const { return word(16); }
  Word& variable_count() const { return word(17); }
  Word& details() const { return word(18); }
  Word& detail_count() const { return word(19); }
  Word& detail_width() const { return word(26); }
  Word& base(VectorKind kind) const { return word(kBases[code_of(kind)]); }
  Word& vector_record(VectorKind kind) const { return word(kRecords[code_of(kind)]); }
  Word& units_type() const { return word(30); }
  Word& new_entry() const { return word(31); }
  Word& variables_record() const { return word(40); }
  Word& details_record() const { return word(41); }
  Word& sentence() const { return word(52); }

  Entries<ACCTAB> variable_entries(Word count) const {
    return {&word_at(variables()), variable_width(), count};
  }
  Entries<ACCTB2> detail_entries(Word count) const { return {&word_at(details()), detail_width(), count}; }
  /// Row R of the accessing object's VARY table.
  VaryRow vary_integer_row() const {
    return Entries<VaryRow>{&word_at(vary_integers()), vary_integer_width(), row()}[row()];
  }
  VaryConstants vary_real_row() const {
    return Entries<VaryConstants>{&word_at(vary_reals()), vary_real_width(), row()}[row()];
  }

  /// Adds the new entry to both tables.
  void add_entry() const {
    Word scratch = 0;
    VAU_AUUCNV(variables(), variable_width(), variable_count(), details(), detail_width(), detail_count(),
               code_of(TablePart::variables), code_of(AccessMode::add), new_entry(), scratch,
               global_location(), counter_location(), variables_record(), details_record(),
               settings().output_unit(), settings().access_option());
  }

  /// Appends elements to a vector; returns their position.
  Word append(VectorKind kind, Word count) const {
    Word length = 0;
    Word position = 0;
    Word scratch = 0;
    VAU_AUUVEC(base(kind), length, code_of(kind), code_of(AccessMode::add), count, position, scratch,
               global_location(), counter_location(), vector_record(kind));
    return position;
  }

  Word& at(VectorKind kind, Word position) const { return word_at(base(kind) + position); }
  Real& real_at(VectorKind kind, Word position) const { return as<Real>(at(kind, position)); }

 private:
  static constexpr std::array<Word, 7> kBases{0, 0, 20, 22, 23, 0, 25};
  static constexpr std::array<Word, 7> kRecords{0, 0, 45, 46, 47, 0, 49};
};
VaryWords vary_words() { return VaryWords{IU_WSEM}; }

/// The rules of one context that enters a variable.
struct ContextRule {
  VaryContext context;
  Word mode;
  ACCKND accessor;
  Word entry_type;
  Word accessing_group;
  Word accessing_kind;
};

constexpr auto kEnteringContexts = std::to_array<ContextRule>({
    {VaryContext::design_spec, 1, ACCKND::spec, -1, 1, 1},
    {VaryContext::case_study, 1, ACCKND::case_study, -1, 1, 3},
    {VaryContext::sensitivity_block, 1, ACCKND::sensitivity_block, -1, 1, 4},
    {VaryContext::optimization, 1, ACCKND::spec, -7, 1, 6},
    {VaryContext::data_fit, 1, ACCKND::spec, -7, 1, 7},
    {VaryContext::controller, 1, ACCKND::measurement_or_controller, -6, 6, 15},
    {VaryContext::other, 2, ACCKND::other_vary, -6, 7, 18},
});

/// Design specs, optimizations and data fits keep a VARY table of their own and converge what they vary.
bool converges(VaryContext context) {
  return context == VaryContext::design_spec || context == VaryContext::optimization ||
         context == VaryContext::data_fit;
}

bool is_completion(VaryContext context) {
  return context == VaryContext::design_spec_values || context == VaryContext::optimization_values ||
         context == VaryContext::data_fit_values;
}

Word sentence_number(VaryContext context) {
  const bool counts_objective = context == VaryContext::case_study || context == VaryContext::optimization ||
                                context == VaryContext::data_fit;
  return vary_words().sentence() + (counts_objective ? 1 : 0);
}

/// A whole vector of one element stands for that element.
void take_single_element(ResolvedVariable& variable) {
  const WholeVector& vector = *variable.vector;
  if (variable.element_count == 1) {
    variable.element = vector.element_entries()[0];
    variable.type = vector.type_entries()[0];
    variable.area = AreaType{vector.area_entries()[0]};
    variable.factor = vector.factor_entries()[0];
    variable.units_offset = vector.offset_entries()[0];
  }
  vector.release();
  variable.vector.reset();
}

bool is_custom_block(Word block) { return DMS_ISQMDMODEL_F(block) == 1 || DMS_ISCAPEOPEN_F(block) == 1; }

/// Whether a block's input at the variable's place was left unset; false where the place lies outside it.
bool block_value_unset(const ResolvedVariable& variable) {
  if (!names_record(variable.object) || variable.offset < 0) return false;
  const Record block{variable.object};
  if (variable.area == AreaType::reals) {
    const auto reals = block.reals();
    return variable.offset < std::ssize(reals) && reals[variable.offset] == rmiss();
  }
  return variable.offset < block.size() && block.word(variable.offset) == imiss();
}

/// Warns about a stream whose values the flowsheet overwrites before they matter.
void check_stream(Word stream) {
  if (!names_record(stream)) return;
  const STRREC record{stream};
  if (record.source() == 0) return;
  if (record.destination() == 0) return report_product_stream();
  // Upstream through the blocks that pass the stream on, as far as a feed. A loop ends the walk.
  std::set<Word> visited;
  for (Word block = record.source(); block != 0 && visited.insert(block).second;) {
    if (DMS_ISCNNB(block) == 0) return report_intermediate_stream();
    const BLKREC upstream{block};
    const Word inlet = upstream.inlet_count() > 0 ? upstream.inlets().front() : 0;
    block = IU_ISBDNO(inlet) == 1 ? STRREC{inlet}.source() : 0;
  }
}

/// A block's list of the VARY entries on it, after their count.
struct VaryList : Record {
  using Record::Record;
  Word& count() const { return word(0); }
  Word& entry(Word number) const { return word(number); }
};

void append_to_block_list(Word block, Word entry) {
  constexpr Word kRoom = 10;
  const BLKREC record{block};
  if (record.vary_list() == 0) record.vary_list() = allocate(kRoom).id();
  VaryList list{record.vary_list()};
  const Word count = list.count();
  if (list.size() < count + 2) list.resize(count + kRoom);
  list.entry(count + 1) = entry;
  list.count() = count + 1;
}

UnitLabel unit_label(const ResolvedVariable& variable) {
  if (variable.type == kUnitsCoded && variable.units_label_record > 0) {
    return Record{variable.units_label_record}.field<UnitLabel>(0);
  }
  vary_words().global_location() = glob2().location();
  const Word unit = variable.unit_index;
  const Table<UnitsSetRow> units_set{glob2().global_units_set()};
  UnitLabel label;
  if (unit == 0 && !units_set.has(variable.units_type)) return label;
  const Word label_index = unit != 0 ? 3 * unit - 2 : units_set[variable.units_type].label_index();
  DMS_GET_UOMLAB(Record{glob2().unit_labels()}.location(), variable.units_type, label_index, label);
  return label;
}

/// Applies the context's rules; false when the sentence is rejected, after its message.
bool passes_checks(const ContextRule& rule, const ResolvedVariable& variable, Word sentence) {
  if (variable.element_count != 1) {
    report_vector(variable.element_count, sentence);
    return false;
  }
  if (variable.type == kBlockVariable && !is_custom_block(variable.object) && block_value_unset(variable)) {
    report_unset_block_value(rule.context, sentence);
  }
  if (contains(kNeverVaried, variable.type)) {
    report_fraction_type(rule.context);
    return false;
  }
  if (variable.area == AreaType::integers && converges(rule.context))
    report_integer_variable(rule.context, sentence);
  if (variable.result_flag == kResultVariable) report_result_variable(sentence);
  return true;
}

/// Where the new entry's vectors are.
struct Positions {
  Word codes = 0;
  Word offsets = 0;
  Word conversions = 0;
  Word bounds = 0;
};

void write_entry(const ContextRule& rule, Word row, const Positions& at, const ResolvedVariable& variable) {
  const VaryWords w = vary_words();
  const ACCTAB entry = w.variable_entries(row)[row];
  entry.object() = variable.object;
  entry.element_count() = entry.variable_count() = variable.element_count;
  entry.offsets_position() = -at.offsets;
  entry.type() = rule.entry_type;
  entry.codes_position() = at.codes;
  entry.conversion_position() = at.conversions;
  entry.units_type() = variable.units_type;
  entry.sub_number() = w.row();
  entry.accessor_kind() = rule.accessor;
  if (variable.type >= 51 && variable.type <= 56) entry.parameter_use() = variable.second_name.words[0];
  entry.bounds_position() = imiss();
}

/// How the variable is named and shown; a stream variable's stream is checked on the way.
void write_detail(const ContextRule& rule, Word sentence_id, Word row, Word code,
                  const ResolvedVariable& variable) {
  Packed<4> ids;
  Word object_kind = 0;
  Word scratch = 0;
  VAU_VARIDS(code, variable.units_type, ids, scratch, object_kind, scratch, 0);
  const ACCTB2 detail = vary_words().detail_entries(row)[row];
  detail.object_kind() = object_kind;
  detail.variable_type() = variable.type;
  detail.eo_name_record() = variable.eo_name;
  detail.level() = current_level();
  detail.result_flag() = variable.result_flag;
  detail.description_record() = variable.description;
  detail.variable_name_record() = variable.variable_name;
  if (variable.type == 45 || variable.type == 63) detail.parameter_number() = variable.offset + 1;
  if (rule.context == VaryContext::controller || rule.context == VaryContext::other) detail.direction() = 2;
  if (rule.context == VaryContext::other) {
    detail.name() = Sentence{sentence_id}.integers().field<LeadingIds>(0).front();
  }
  detail.unit() = variable.units_type != 0 ? unit_label(variable) : UnitLabel{};
  if (variable.type == kBlockVariable && variable.object != 0) append_to_block_list(variable.object, row);

  constexpr Word kStreamObject = 1;
  if (object_kind == kStreamObject) check_stream(variable.object);
  std::copy_n(ids.words.begin(), object_kind == kStreamObject ? 4 : 3, detail.ids().words.begin());
  detail.label_record() = variable.units_label_record;
  detail.first_name() = variable.first_name;
  detail.second_name() = variable.second_name;
}

void enter(const ContextRule& rule, Word sentence_id, const ResolvedVariable& variable) {
  const VaryWords w = vary_words();
  Positions at;
  at.codes = w.append(VectorKind::codes, 1);
  at.offsets = w.append(VectorKind::offsets, 1);
  at.conversions = w.append(VectorKind::conversions, 2);
  at.bounds = w.append(VectorKind::reals, 2);
  w.add_entry();
  const Word row = w.new_entry();
  if (converges(rule.context)) {
    const VaryRow vary_row = w.vary_integer_row();
    vary_row.entry() = row;
    vary_row.bounds_position() = at.bounds;
  }

  const Word code = variable_code(variable.element, variable.type, code_of(variable.area), kVaryCodeSuffix);
  w.at(VectorKind::codes, at.codes) = code;
  w.at(VectorKind::offsets, at.offsets) = variable.offset;
  write_entry(rule, row, at, variable);
  write_detail(rule, sentence_id, row, code, variable);
  w.real_at(VectorKind::conversions, at.conversions) = variable.factor;
  w.real_at(VectorKind::conversions, at.conversions + 1) = variable.units_offset;
  w.real_at(VectorKind::reals, at.bounds) = -rmiss();
  w.real_at(VectorKind::reals, at.bounds + 1) = rmiss();
  if (converges(rule.context)) FSOPT{At{w.counter_location()}}.manipulated_count() += variable.element_count;
}

/// Resolves, checks and enters one VARY; false when it is rejected.
bool enter_vary(const ContextRule& rule, Word sentence_id) {
  const Restored<Ignoring> ignoring{message_context().ignoring(), Ignoring::variable_definition};
  message_context().accessing_group() = rule.accessing_group;
  message_context().accessing_kind() = rule.accessing_kind;
  const Word sentence = sentence_number(rule.context);

  ResolvedVariable variable;
  resolve_variable(sentence_id, rule.mode, 0, variable);
  vary_words().units_type() = variable.units_type;
  if (variable.error != 0) {
    release_results(variable);
    return false;
  }
  if (variable.vector) take_single_element(variable);
  if (!passes_checks(rule, variable, sentence)) {
    release_results(variable);
    if (contains(kPropertyParameters, variable.type)) release(variable.object);
    return false;
  }
  enter(rule, sentence_id, variable);
  return true;
}

/// The record of a constant given as a number.
struct ConstantRecord : RealRecord {
  using RealRecord::RealRecord;
  Real& value() const { return real(0); }
};

/// Turns a text into a constant: minus the ID of a new real record holding its number, in SI units when
/// the variable has a units type; the text's own ID when it holds no number. The text is handed on either
/// way.
Word AVRCNV(Word& text, Word units_type, Real factor, Real offset) {
  const Word record = std::exchange(text, 0);
  if (!names_record(record)) return record;
  const Record characters{record};
  const Word count = characters.size() * settings().characters_per_word();
  Word start = 0;
  Word length = 0;
  ZREP_DEFLD1(characters.address(), 1, count, start, length);
  Real number = 0;
  ZREP_RLCNVT(characters.address(), start, -length, number);
  if (number == -rmiss()) return record;
  if (units_type != 0) number = number * factor + offset;
  const ConstantRecord constant{allocate_reals(1).id()};
  constant.value() = number;
  release(record);
  return -constant.id();
}

/// The sentence's first two values become constants in SI units, in the VARY table's real row.
void complete_vary(Word sentence_id) {
  const VaryWords w = vary_words();
  const Word row = w.vary_integer_row().entry();
  Real factor = rmiss();
  Real offset = 0;
  Word units_type = 0;
  if (row > 0 && row < imiss()) {
    const VariableTable variables;
    if (variables.entries().has(row)) {
      const ACCTAB entry = variables[row];
      const AccessVector conversions{VectorKind::conversions};
      factor = as<Real>(conversions.at(entry.conversion_position()));
      offset = as<Real>(conversions.at(entry.conversion_position() + 1));
      units_type = entry.units_type();
    }
  }
  const Sentence sentence{sentence_id};
  const VaryConstants values = w.vary_real_row();
  for (const Word value : {1, 2}) {
    if (sentence.count(value) <= 0) continue;
    Word& text = sentence.integers().word(Sentence::kFirstValue + value - 1);
    values.constant(value) = AVRCNV(text, units_type, factor, offset);
  }
}

}  // namespace

void IU_AVARY(const Word& sentence, Word& result, const Word& context) noexcept {
  const Word sentence_id = sentence;
  const VaryContext kind{context};
  result = -1;
  if (is_completion(kind)) {
    const Restored<Ignoring> ignoring{message_context().ignoring()};
    return complete_vary(sentence_id);
  }
  const auto rule =
      first_of(kEnteringContexts, [&](const ContextRule& each) { return each.context == kind; });
  if (rule && !enter_vary(*rule, sentence_id)) result = 2;
}

Word IU_SMVARY(const Word& first, const Word& second, Word& variables, const Word& variable_width,
               const Word&, Word& details, const Word& detail_width, const Word&, Word& codes,
               Word& offsets) noexcept {
  const Word i = first;
  const Word j = second;
  if (i <= 0 || j <= 0) return 0;
  const Entries<ACCTAB> entries{&variables, variable_width, std::max(i, j)};
  const Entries<ACCTB2> names{&details, detail_width, std::max(i, j)};
  const ACCTAB a = entries[i];
  const ACCTAB b = entries[j];
  if (a.object() <= 0 || a.object() != b.object() || a.element_count() != 1 || b.element_count() != 1 ||
      a.units_type() != b.units_type())
    return 0;
  const Word* code_of_element = &codes - 1;
  const Word* offset_of_element = &offsets - 1;
  const DecodedVariable first_code{code_of_element[a.codes_position()]};
  const DecodedVariable second_code{code_of_element[b.codes_position()]};
  if (first_code.area != second_code.area || first_code.type != second_code.type ||
      first_code.element != second_code.element ||
      offset_of_element[std::abs(a.offsets_position())] != offset_of_element[std::abs(b.offsets_position())])
    return 0;

  // Variables of custom models are told apart by their names.
  Word a_custom = 0;
  Word a_cape = 0;
  Word b_custom = 0;
  Word b_cape = 0;
  if (first_code.type == kBlockVariable) {
    a_custom = DMS_ISQMDMODEL_F(a.object());
    a_cape = DMS_ISCAPEOPEN_F(a.object());
    b_custom = DMS_ISQMDMODEL_F(b.object());
    b_cape = DMS_ISCAPEOPEN_F(b.object());
  } else if (first_code.type == kReaction) {
    if (names[i].variable_name_record() > 0) a_custom = DMS_ISQMDRXN(a.object());
    if (names[j].variable_name_record() > 0) b_custom = DMS_ISQMDRXN(b.object());
  }
  if (a_custom != b_custom || a_cape != b_cape) return 0;
  if (a_custom == 0 && a_cape == 0) return 1;
  const Word a_name = names[i].variable_name_record();
  const Word b_name = names[j].variable_name_record();
  if (!names_record(a_name) || !names_record(b_name)) return 0;
  const NameRecord a_words{a_name};
  const NameRecord b_words{b_name};
  if (a_words.size() != b_words.size()) return 0;
  return std::ranges::equal(a_words.text(), b_words.text()) ? 1 : 0;
}

}  // namespace flowdeck
