// Finding the word of a value entered in a paragraph, from the sentence, keyword, IDs and element named.
// The paragraph's values lie as the sentence reader laid them out; the object's layout vector L holds,
// at a keyword's position P, where its values begin, and just before it the words of the sentence's IDs.

#include "variables/sentence_variables.h"

#include <array>
#include <cstdlib>

#include "flowdeck/input.h"
#include "input/tables/table_growth.h"
#include "platform/conversion.h"
#include "shared/records/keyword_tables.h"
#include "shared/scopes.h"
#include "shared/text.h"
#include "variables/name_records.h"
#include "variables/sentence_messages.h"

namespace flowdeck {
namespace {

constexpr Word kBlockVariable = 14;
constexpr Word kCostBlock = 18;
constexpr Word kStreamPrice = 65;
constexpr Word kSteamSystem = 46;
constexpr Word kWholeBlockVector = 47;
constexpr Word kLastMode = 9;

/// How the IDs of a sentence mode are kept: a list of those entered, or an array over a size.
enum class Level { none, listed, counted };

struct ModeShape {
  Word id_count;
  std::array<Level, 3> levels;
};

constexpr std::array<ModeShape, kLastMode + 1> kModes{{
    {0, {}},
    {1, {Level::counted}},
    {1, {Level::listed}},
    {1, {Level::counted}},
    {2, {Level::listed, Level::counted}},
    {2, {Level::counted, Level::listed}},
    {2, {Level::counted, Level::counted}},
    {3, {Level::listed, Level::counted, Level::counted}},
    {3, {Level::counted, Level::listed, Level::counted}},
    {3, {Level::counted, Level::counted, Level::counted}},
}};

/// The layout vector, counted from 1.
struct Layout {
  Word* first;
  Word& operator()(Word position) const { return first[position - 1]; }
};

/// All that is known of the variable while its position is worked out.
struct Target {
  const Resolution& resolution;
  SentenceAddress& address;
  Layout L;
  Keyword sentence;
  Keyword keyword;
  Word mode = 0;
  Word t = 0;  ///< The keyword's row.
  Word T = 0;  ///< The rows of the sentence's keyword table.
  Word P = 0;  ///< The keyword's position in the layout.
  Word E = 0;  ///< Not 0: the keyword holds elements; 1: a list of them for each slot.
  Word element = 1;
  Word element_flag = 0;  ///< -1: the whole vector of elements, when no element is named.
  Word element_total = 0;
  std::array<Name, 3> ids{Name{}, Name{}, Name{}};
  std::array<bool, 3> id_given{};
  SentenceResult result;

  const VariableDescription& description() const { return resolution.description; }
  Word type() const { return resolution.variable.type; }
  Word row(Word after_sentence) const { return address.sentence_row + after_sentence; }
};

/// What the description gives for ID i, from 1; the no-ID value when it gives nothing.
Name id_value(const Target& target, Word i) {
  const VariableDescription& description = target.description();
  const Word row = target.row(2 + i);
  if (!description.has(row)) return no_id();
  if (target.type() == kStreamPrice) return leading<2>(stored_text(description.first(row)));
  return description.name(row);
}

/// Converts an ID into what the paragraph stores for it; none after a message.
std::optional<Word> converted_id(Target& target, const TKWTable& table, Word i) {
  const TKWRow descriptor = table[i];
  Name text = target.ids[i - 1];
  Word value = 0;
  Word status = 0;
  const Word semantic_code = code_of(descriptor.data_type());
  Word data_type = descriptor.second_type();
  IU_SCNVRT(text.words.data(), 2, semantic_code, data_type, value, target.address.object, status,
            target.resolution.variable.type);
  if (status != 0) return std::nullopt;
  return value;
}

/// Where the listed value stands among the entered ones, from 1; 0 when it is none of them.
Word place_in_list(const Target& target, Word i, Word value, Word count) {
  const Word first = target.L(target.P - target.t + i);
  for (Word place = 1; place <= count; ++place) {
    if (target.L(first + place - 1) == value) return place;
  }
  return 0;
}

/// The word of element e in the list of slot `slot` of a keyword with elements; false after a message.
bool element_offset(Target& target, Word list_holder) {
  const Word n = target.L(list_holder);
  target.element_total = n;
  if (target.element_flag == 0 && target.element > n)
    return report_element_above(target.element, n, target.keyword);
  if (target.element_flag == -1 && n == 0) return report_no_elements(target.keyword);
  target.result.offset = target.L(list_holder + 1) - 2 + target.element;
  return true;
}

bool place_slot(Target& target, Word slot) {
  if (target.E == 1) return element_offset(target, target.L(target.P) + 2 * slot - 2);
  target.result.offset = target.L(target.P) - 2 + slot;
  return true;
}

bool resolve_single_values(Target& target) {
  if (target.E == 1) return element_offset(target, target.P);
  target.result.offset = std::abs(target.P) - 1;
  return true;
}

/// A sentence with one ID: given as an index number, listed, or counted by position.
bool resolve_one_id(Target& target, const TKWTable& table) {
  const Word count_word = target.P + target.T - target.t + 1;
  Word j = 1;
  if (target.id_given[0]) {
    if (target.mode == 1) {
      const Word index = DMS_INTEGT(target.ids[0].words.data(), 2, 1, 0);
      const Word maximum = target.L(count_word);
      if (index > maximum || index < 1) return report_index_out_of_range(index, maximum, target.keyword);
      target.result.offset = target.L(target.P) - 2 + index;
      return true;
    }
    const std::optional<Word> value = converted_id(target, table, 1);
    if (!value) return false;
    j = *value;
  }
  if (target.mode == 3) {
    const Word maximum = target.L(target.P - target.t + 1);
    if (!target.id_given[0]) target.result.element_count = maximum;
    if (j > maximum || j < 1) return report_invalid_id(target.ids[0], 1, table[1].keyword());
  } else if (target.mode == 2) {
    const Word count = target.L(count_word);
    if (!target.id_given[0]) target.result.element_count = count;
    if (count == 0) return report_no_sentence(target.sentence);
    if (target.id_given[0]) {
      j = place_in_list(target, 1, j, count);
      if (j == 0) return report_invalid_id(target.ids[0], 1, table[1].keyword());
    }
  }
  return place_slot(target, j);
}

/// The place of ID i, from 1, and the size of its level; none after a message.
struct IdPlace {
  Word place = 1;
  Word size = 1;
};

std::optional<IdPlace> place_of_id(Target& target, const TKWTable& table, Word i) {
  const bool listed = kModes[target.mode].levels[i - 1] == Level::listed;
  const bool is_given = target.id_given[i - 1];
  const auto invalid = [&] {
    report_invalid_id(target.ids[i - 1], i, table[i].keyword());
    return std::nullopt;
  };
  IdPlace id;
  if (is_given) {
    const std::optional<Word> value = converted_id(target, table, i);
    if (!value) return std::nullopt;
    id.place = *value;
  }
  if (listed) {
    id.size = target.L(target.P + target.T - target.t + 1);
    if (id.size == 0 && target.mode > 6) {
      report_no_sentence(target.sentence);
      return std::nullopt;
    }
    if (id.size == 0) return invalid();
    if (is_given) id.place = place_in_list(target, i, id.place, id.size);
  } else {
    id.size = target.L(target.P - target.t + i);
  }
  if (id.place < 1 || id.place > id.size) return invalid();
  return id;
}

/// Sentences with two or three IDs. The slot follows the order in which the sentence reader lays them out:
/// the listed level outermost, then the counted ones from the last ID row to the first.
bool resolve_several_ids(Target& target, const TKWTable& table) {
  std::array<Word, 3> j{1, 1, 1};
  std::array<Word, 3> size{1, 1, 1};
  for (Word i = 1; i <= kModes[target.mode].id_count; ++i) {
    const std::optional<IdPlace> id = place_of_id(target, table, i);
    if (!id) return false;
    j[i - 1] = id->place;
    size[i - 1] = id->size;
    if (!target.id_given[i - 1]) target.result.element_count *= id->size;
  }
  Word slot = 0;
  switch (target.mode) {
    case 4: slot = (j[0] - 1) * size[1] + j[1]; break;
    case 7: slot = ((j[0] - 1) * size[2] + j[2] - 1) * size[1] + j[1]; break;
    case 8: slot = ((j[1] - 1) * size[2] + j[2] - 1) * size[0] + j[0]; break;
    case 9: slot = ((j[2] - 1) * size[1] + j[1] - 1) * size[0] + j[0]; break;
    default: slot = (j[1] - 1) * size[0] + j[0];
  }
  return place_slot(target, slot);
}

/// The place of a steam-system unit's stream among the units that the block lists.
bool resolve_steam_unit(Target& target, const TKWTable& table) {
  constexpr Word kUnitRow = 4;
  constexpr Word kStreamRow = 5;
  const VariableDescription& description = target.description();
  const Word first_word = target.sentence.words[0];
  if (first_word != text_word("OUTL") && first_word != text_word("INLE")) {
    return report_not_steam_sentence(target.sentence);
  }
  const Name unit = description.name(kUnitRow);
  const Word position = description.has(kStreamRow) ? description.position(kStreamRow) : 0;
  const Word stream = position >= 1 && position < imiss() ? description.first(kStreamRow) : 1;
  const Word count = target.L(table[1].position());
  const Word first = target.L(table[2].position());
  const auto unit_at = [&](Word entry) { return as<Name>(target.L(first + 2 * entry - 2)); };
  for (Word entry = 1; entry <= count; ++entry) {
    if (unit_at(entry) != unit) continue;
    if (stream < 1 || entry + stream - 1 > count || unit_at(entry + stream - 1) != unit) {
      return report_too_few_streams(unit, stream, target.sentence);
    }
    target.result.offset = entry + target.L(target.P) - 3 + stream;
    return true;
  }
  return report_unknown_steam_unit(unit);
}

/// A cost block's list of named streams: eight words an entry, after a count.
struct CostStreamList : Record {
  using Record::Record;
  static constexpr Word kEntryWords = 8;
  /// The word of the list's count.
  Word& first() const { return word(11); }
  Word& count() const { return word(first()); }
  Word& stream(Word entry) const { return word(first() + kEntryWords * entry - 7); }
};

bool place_in_stream_list(Target& target, const TKWTable& table) {
  const CostStreamList object{target.address.object};
  const Word first = object.first();
  const Word count = object.count();
  const std::optional<Word> stream = target.id_given[0] ? converted_id(target, table, 1) : std::nullopt;
  if (target.id_given[0] && !stream) return false;
  for (Word entry = 1; stream && entry <= count; ++entry) {
    if (object.stream(entry) == *stream) {
      if (target.result.area == code_of(AreaType::integers)) target.result.area = -1;
      target.result.offset = first + 8 * entry + target.t - 8;
      return true;
    }
  }
  return report_invalid_id(target.ids[0], 1, table[1].keyword());
}

/// The order in which a cost block's sentences lie in its values.
Word cost_sentence_at(Word visit) {
  constexpr Word kFirstGroup = 6;
  constexpr Word kLastOfSecondGroup = 23;
  if (visit <= kFirstGroup) return 24 + visit;
  if (visit <= kFirstGroup + kLastOfSecondGroup - 4) return visit - kFirstGroup + 4;
  return visit - kFirstGroup - (kLastOfSecondGroup - 4) + 30;
}

/// The running count of a cost block's positions.
struct CostCount {
  Word P = 0;
  Word integers = 0;
  Word marked = 0;  ///< The integer position that a row marks, from 1.
};

/// Adds the rows of a sentence of single values, up to the target keyword in the target's sentence.
void count_single_values(const Target& target, const TKWTable& table, bool is_target, CostCount& count) {
  const Word area = target.result.area;
  const bool counts_all = area == 1 || target.mode != 0 || target.E == 1;
  for (Word r = 1; r <= (is_target ? target.t : table.count()); ++r) {
    const TKWRow keyword = table[r];
    const Word type = code_of(keyword.data_type());
    const Word kind = keyword.list_flag() != 0 ? 11 : (type > 49 ? 1 : type);
    const Word width = kind == 11 && !(is_target && r == target.t) ? 2 : 1;
    if (keyword.gives_units_code()) count.marked = count.integers + 1;
    if (kind == 1) count.integers += width;
    if (kind != 2 && counts_all) count.P += width;
    if (kind == 2 && area == 2 && target.mode == 0 && target.E != 1) count.P -= width;
  }
}

void count_sentence(const Target& target, const SKWRow& sentence, bool is_target, CostCount& count) {
  if (sentence.keyword_table() == 0) return;
  const Borrowed<TKWTable> table{sentence.keyword_table()};
  if (sentence.mode() == 0) {
    count_single_values(target, table, is_target, count);
    return;
  }
  const Word area = target.result.area;
  if (area == 1 || target.E == 1 || (target.mode != 0 && area == 2)) {
    count.P += is_target ? target.t : table.count() + 1;
  }
}

/// Counts a cost block's keyword position through the tables of all sentences before it, since the cost
/// models' tables give none. The two tables become one, the common sentences first.
void count_cost_position(Target& target, Word row, bool secondary) {
  SentenceAddress& address = target.address;
  const Word primary_count = SKWTable{address.primary_table}.count();
  Word joined_id = address.primary_table;
  if (address.secondary_table != 0) {
    TBLGRO(std::exchange(address.primary_table, 0), address.secondary_table);
    joined_id = address.secondary_table;
  }
  const SKWTable joined{joined_id};
  const Word target_row = secondary ? row + primary_count : row;
  CostCount count;
  for (Word visit = 1; visit <= joined.count() - 5; ++visit) {
    const Word s = cost_sentence_at(visit);
    if (s <= joined.count()) count_sentence(target, joined[s], s == target_row, count);
    if (s == target_row) break;
  }
  target.P = count.P;
  if (target.mode != 0 || count.marked == 0) return;
  const Borrowed<TKWTable> table{joined[target_row].keyword_table()};
  if (table[target.t].takes_coded_units()) target.result.units_type = target.L(count.marked);
}

/// The 26-word record that names the variable for reports.
Word designation(const Target& target) {
  const LabelRecord record = allocate<LabelRecord>(LabelRecord::kSize);
  std::ranges::fill(record.text_before_separator(), kBlankWord);
  std::ranges::fill(record.label_area(), kBlankWord);
  record.id_count() = kModes[target.mode].id_count;
  record.sentence() = target.sentence;
  record.keyword() = target.keyword;
  if (target.E != 0 && target.element != 0) DMS_NUM2CH(target.element, record.element());
  for (Word i = 0; i < kModes[target.mode].id_count; ++i) {
    if (target.id_given[i]) record.entered_id(i) = target.ids[i];
  }
  if (target.type() == kBlockVariable) {
    const Word row = target.row(6);
    const std::span<Name> values = target.description().values<Name>(row);
    for (Word value = 0; value < std::min<Word>(std::ssize(values), LabelRecord::kMaxLabels); ++value) {
      record.label(value) = values[value];
    }
  }
  return record.id();
}

/// The area of a keyword's values, by its data type; none for a keyword that holds no number.
std::optional<Word> area_of(const TKWTable& table, const TKWRow& row) {
  const Word type = code_of(row.data_type());
  if (type == code_of(DataType::stream)) {
    if (table[1].second_type() == 1) return 1;
    return std::nullopt;
  }
  if (type == code_of(DataType::component) || type > 49) return 1;
  if (type == 1 || type == 2) return type;
  return std::nullopt;
}

/// Finds the sentence, and its table; false after a message.
bool find_sentence(Target& target, Word& table_id, Word& row) {
  const VariableDescription& description = target.description();
  const SentenceAddress& address = target.address;
  const Word sentence_row = target.row(0);
  row = 0;
  if (const Word text = description.text(sentence_row); text != 0) {
    target.sentence = leading<3>(stored_text(text));
    {
      const Restored<Word> current{tables().sentences(), address.primary_table};
      row = find_sentence_row(target.sentence);
    }
    if (row == 0 && address.secondary_table != 0) {
      const Restored<Word> current{tables().sentences(), address.secondary_table};
      row = -find_sentence_row(target.sentence);
    }
    if (row == 0) return report_invalid_sentence(target.sentence);
  } else {
    row = address.default_sentence;
  }
  table_id = row > 0 ? address.primary_table : address.secondary_table;
  if (table_id == 0) return report_invalid_sentence(target.sentence);
  row = std::abs(row);
  const SKWTable sentences{table_id};
  if (!sentences.has(row)) return report_invalid_sentence(target.sentence);
  target.sentence = sentences[row].keyword();
  return true;
}

/// The keyword that VARIABLE names, and what its row says of its values; false after a message.
bool read_keyword(Target& target, const TKWTable& table, const SKWRow& sentence, bool secondary) {
  const Word keyword_text = target.description().text(target.row(1));
  if (keyword_text == 0) return report_no_keyword(target.sentence);
  target.keyword = leading<3>(stored_text(keyword_text));
  target.t = find_keyword_row(table, target.keyword);
  if (target.t == 0) return report_unknown_keyword(target.keyword, target.sentence);
  const TKWRow keyword = table[target.t];
  if (keyword.access_rule() == 1 && target.resolution.read_access == 0)
    return report_read_only(target.keyword);
  const std::optional<Word> area = area_of(table, keyword);
  if (!area) return report_not_numeric(target.keyword);

  SentenceResult& result = target.result;
  result.area = *area;
  target.T = table.count();
  target.E = keyword.list_flag();
  target.P = keyword.position();
  if (secondary && target.P > 0) target.P += target.address.integer_shift;
  if (secondary && target.P < 0) target.P -= target.address.real_shift;
  result.units_type = keyword.units_type();
  result.result_flag = keyword.result_flag() != 0 ? keyword.result_flag() : sentence.result_flag();
  return true;
}

/// The element of a keyword that holds several; false after a message.
bool read_element(Target& target) {
  if (target.E == 0) return true;
  const VariableDescription& description = target.description();
  const Word element_row = target.row(2);
  const bool named = description.holds_integers(element_row) && given(description.first(element_row));
  const bool whole_vector = target.type() == kWholeBlockVector;
  target.element = named ? description.first(element_row) : 1;
  target.element_flag = whole_vector && (!named || target.element == 0) ? -1 : 0;
  if (whole_vector && target.element == 0) target.element = 1;
  if (target.element < 1) return report_element_below(target.element, target.keyword);
  return true;
}

bool resolve(Target& target) {
  Word table_id = 0;
  Word row = 0;
  if (!find_sentence(target, table_id, row)) return false;
  const bool secondary = table_id != target.address.primary_table;
  const SKWRow sentence = SKWTable{table_id}[row];
  target.mode = sentence.mode();
  if (sentence.restriction() == 1 || target.mode < 0 || target.mode > kLastMode) {
    return report_invalid_sentence(target.sentence);
  }
  if (target.mode == 1 && !(target.type() == kBlockVariable && target.description().has(target.row(3)))) {
    return report_mode_one_sentence(target.sentence);
  }
  const Borrowed<TKWTable> table{sentence.keyword_table()};
  if (!read_keyword(target, table, sentence, secondary)) return false;
  // A steam-system unit of a sentence with one ID is named by a unit and a stream number, not by IDs.
  const bool steam_unit = target.mode <= 3 && target.type() == kSteamSystem;
  for (Word i = 1; i <= 3 && !steam_unit; ++i) {
    target.ids[i - 1] = id_value(target, i);
    target.id_given[i - 1] = given(target.ids[i - 1]);
  }
  if (target.type() == kCostBlock) {
    constexpr Word kStreamList = 3;
    if (!secondary && row == kStreamList) return place_in_stream_list(target, table);
    count_cost_position(target, row, secondary);
  }
  if (!read_element(target)) return false;

  if (target.mode == 0) return resolve_single_values(target);
  if (steam_unit) return resolve_steam_unit(target, table);
  if (target.mode <= 3) return resolve_one_id(target, table);
  return resolve_several_ids(target, table);
}

}  // namespace

SentenceResult GENVAR(const Resolution& resolution, SentenceAddress& address) {
  Target target{.resolution = resolution, .address = address, .L = {address.layout}};
  if (!resolve(target)) {
    target.result.error = 1;
    return target.result;
  }
  const bool whole = target.element_flag != 0 &&
                     std::ranges::none_of(std::span{target.id_given}.first(kModes[target.mode].id_count),
                                          [](bool is_given) { return !is_given; });
  if (whole) {
    target.element = 0;
    target.result.element_count = target.element_total;
  }
  target.result.designation = designation(target);
  return target.result;
}

Outcome address_by_sentence(Resolution& resolution, const SentenceCall& call) {
  const Record object{call.object};
  SentenceAddress address{.sentence_row = call.sentence_row,
                          .primary_table = copy_table(call.table).id(),
                          .secondary_table = call.second_table != 0 ? copy_table(call.second_table).id() : 0,
                          .integer_shift = call.integer_shift,
                          .real_shift = call.real_shift,
                          .default_sentence = call.default_sentence,
                          .layout = object.address(call.data_start),
                          .object = call.object};
  const SentenceResult result = GENVAR(resolution, address);
  release(address.primary_table);
  release(address.secondary_table);
  if (result.error != 0) return Outcome::rejected;

  // Integer offsets count from the data; those of a cost block's stream list (-1) from the record.
  ResolvedVariable& variable = resolution.variable;
  variable.object = call.object;
  variable.area = AreaType{std::abs(result.area)};
  variable.offset = result.offset + (result.area == code_of(AreaType::integers) ? call.data_start : 0);
  variable.units_type = result.units_type;
  variable.element_count = result.element_count;
  variable.result_flag = result.result_flag;
  variable.units_label_record = result.designation;
  find_units(resolution);
  return Outcome::resolved;
}

}  // namespace flowdeck
