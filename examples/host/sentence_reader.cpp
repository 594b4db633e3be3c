/*
 * Turns the items of one sentence into words, row by row of its keyword table, and stores them as
 * a sentence record. `read` takes values by position first and by keyword after that, and both
 * ways end in `read_value`, which picks a reader by the storage of the row's type. The words
 * gather in one RowValues per row, while records made on the way are listed in `records_` until
 * `store` hands them over. `store` is for a sentence that `read` has accepted: after a failure a
 * row may have a count without its words.
 */
#include "host/sentence_reader.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "flowdeck/flowdeck.h"
#include "host/items.h"
#include "host/reader_messages.h"
#include "input/sentences/sentence_values.h"

namespace flowdeck::host {
namespace {

/// The library reads a keyword or a unit from a text record without asking for its length.
constexpr Word kShortestTextRecord = 4;

bool at_unit() { return current_item().type() == ItemType::units; }
bool at_sentence_end() { return at_end_of_line() || at('/'); }
bool at_further_value() { return !at_sentence_end() && !at_keyword(); }

bool at_number() {
  const ItemType type = current_item().type();
  return type == ItemType::integer || type == ItemType::real || type == ItemType::real_with_exponent;
}

// Units type 0 stands for a plain number, which takes no unit at all. A text too long for a label
// is turned down before it is packed.
bool is_unit_of(Word units_type, const std::string& unit) {
  if (units_type == 0 || !fits<UnitLabel>(unit)) return false;
  Word found_type = 0;
  Word number = 0;
  Real factor = 0;
  Real offset = 0;
  DMS_FIND_UOM(0, units_type, UnitLabel{unit}, found_type, number, factor, offset);
  return found_type > 0;
}

}  // namespace

// `values_` takes its size from `rows_`, so `rows_` must stay declared before it.
SentenceReader::SentenceReader(const SKWRow& definition, Word table)
    : definition_(definition), table_(table), rows_(shapes_of(table)), values_(rows_.size()) {}

bool SentenceReader::read() {
  // Values without a keyword fill the rows in table order. The first keyword ends this for good,
  // because the loop below accepts nothing but keywords.
  for (const RowShape& row : rows_) {
    if (at_further_value() && !read_row(row)) return false;
  }
  while (at_keyword()) {
    if (!read_by_keyword()) return false;
  }
  if (!at_sentence_end()) report_surplus_item();
  return at_sentence_end() && has_each_value();
}

bool SentenceReader::has_each_value() const {
  // A number left out of an entry of a sentence by components would be taken for that of a component that is
  // not named.
  constexpr Word kByComponents = 3;
  // Only mode 3 needs the check; elsewhere a row without a value is simply not stored.
  if (definition_.mode() != kByComponents) return true;
  const auto missing = std::ranges::find_if(
      rows_, [this](const RowShape& row) { return row.is_real() && values_[row.number - 1].count == 0; });
  return missing == rows_.end() || reject(*missing, "A NUMBER");
}

bool SentenceReader::read_by_keyword() {
  const std::string keyword = current_text();
  // A text too long to be a keyword cannot be in the table, so it counts as unknown, like one that
  // is not found.
  const Word number = fits<Keyword>(keyword) ? find_keyword_row(table_, Keyword{keyword}) : 0;
  if (number == 0) {
    report_unknown_keyword();
    return false;
  }
  // Packing would keep only the first value; a sentence of mode 0 keeps them all, and the last one counts.
  const RowShape& row = rows_[number - 1];
  // A value entered by position counts as well: in a sentence of mode 1 whose first row is KEY, `3
  // KEY=4` is refused. A list may be continued under its keyword.
  if (values_of(row).count > 0 && !row.is_list && definition_.mode() != 0) {
    report_repeated_keyword(table_[number].keyword());
    return false;
  }
  advance();
  // The equals sign may be left out.
  take('=');
  return read_row(row);
}

bool SentenceReader::read_row(const RowShape& row) {
  // A lone asterisk skips the row: its count stays 0 and `store` passes over it. In a list the
  // asterisk goes to `read_value` instead, which keeps its place, so `1 * 3` gives three values
  // with the second one empty.
  if (!row.is_list && take('*')) return true;
  do {
    if (!read_value(row)) return false;
  } while (row.is_list && at_further_value());
  return true;
}

bool SentenceReader::read_value(const RowShape& row) {
  RowValues& values = values_of(row);
  // The count is of entries, not of words: a pair or a name of two words adds 1.
  ++values.count;
  if (!take('*')) {
    // The two parts of a pair follow each other as separate items, and their words lie side by
    // side in the same row.
    if (!read_part(row, row.first_type) || (row.paired && !read_part(row, row.second_type))) return false;
    return row.is_real() || !at_unit() || refuse_unit(row);
  }
  if (row.is_real()) {
    // An empty entry is as wide as a full one, so that the entries after it stay aligned.
    values.words.insert(values.words.end(), row.width(), std::bit_cast<Word>(rmiss()));
  } else {
    append_empty(row.first(), values.words);
    append_empty(row.second(), values.words);
  }
  return true;
}

bool SentenceReader::read_part(const RowShape& row, Word data_type) {
  if (!at_value() || at_keyword()) return reject(row, "A VALUE");
  switch (const Storage storage = storage_of(data_type)) {
    case Storage::none: return reject(row, "A DATA TYPE THAT CAN BE STORED");
    case Storage::integer: return read_integer(row);
    case Storage::real: return read_real(row);
    case Storage::short_text:
    case Storage::name: return read_name(row, width_of(storage));
    case Storage::owned_record: return read_text(row);
    default: return read_symbol(row, data_type);
  }
}

bool SentenceReader::read_integer(const RowShape& row) {
  if (current_item().type() != ItemType::integer) return reject(row, "AN INTEGER");
  values_of(row).words.push_back(current_item().integer());
  advance();
  return true;
}

bool SentenceReader::read_real(const RowShape& row) {
  Real value = current_item().real();
  if (!at_number()) return reject(row, "A NUMBER");
  // The marker of a missing value is itself a large number, so an entry that reaches it would pass
  // for one left out. The absolute value catches large negative entries too.
  if (!is_set(std::abs(value))) return reject(row, "A SMALLER NUMBER");
  advance();

  // An entered unit must belong to the keyword's units type and decides the conversion. Without
  // one, IU_UPPCVI gets the value if the keyword has a units type; with type 0 the number stays as
  // entered.
  const TKWRow keyword = table_[row.number];
  if (at_unit()) {
    const std::string unit = current_text();
    if (!is_unit_of(keyword.units_type(), unit)) {
      report_unknown_unit(keyword.keyword(), keyword.units_type());
      return false;
    }
    value = IU_UU2SI(value, keyword.units_type(), unit.data(), unit.size());
    advance();
  } else if (keyword.units_type() != 0) {
    IU_UPPCVI(keyword.units_type(), value, no_id());
  }
  values_of(row).words.push_back(std::bit_cast<Word>(value));
  return true;
}

bool SentenceReader::read_name(const RowShape& row, Word word_count) {
  const std::string text = current_text();
  if (words_for(std::ssize(text)) > word_count) {
    return reject(row,
                  joined("A NAME OF UP TO ", std::to_string(word_count * kCharactersPerWord), " CHARACTERS"));
  }
  std::vector<Word>& words = values_of(row).words;
  // The span is taken after the resize, which may move the words. With four characters to a word,
  // a name of two words holds 8 characters, and one of 9 has been refused above.
  words.resize(words.size() + word_count);
  pack(text, std::span{words}.last(word_count));
  advance();
  return true;
}

bool SentenceReader::read_text(const RowShape& row) {
  const std::string text = current_text();
  const Record record = allocate(std::max(words_for(std::ssize(text)), kShortestTextRecord));
  pack(text, record.words());
  // Until `store` clears the list, the destructor frees this record.
  records_.push_back(record.id());
  values_of(row).words.push_back(record.id());
  advance();
  return true;
}

bool SentenceReader::read_symbol(const RowShape& row, Word data_type) {
  using Symbol = Packed<16>;
  const std::string text = current_text();
  if (!fits<Symbol>(text)) return reject(row, "A NAME OF UP TO 64 CHARACTERS");

  // The second type of a row that is not a pair qualifies the symbol; in a pair it is the type of
  // the second part, so no qualifier is passed.
  Word qualifier = row.paired ? 0 : row.second_type;
  Word id = 0;
  IU_RDSYM(data_type, qualifier, Symbol{text}.words.data(), id);
  // An ID of 0 counts as undefined only for types stored as references.
  if (!given(id) || (id == 0 && storage_of(data_type) == Storage::reference)) {
    met_undefined_symbol_ = true;
    return false;
  }
  // Only a subobject is freed with the reader; the IDs of other symbols are just values here.
  if (DataType{data_type} == DataType::subobject) records_.push_back(id);
  values_of(row).words.push_back(id);
  advance();
  return true;
}

/// Only reals are converted from the units they are entered in.
bool SentenceReader::refuse_unit(const RowShape& row) const {
  report_unknown_unit(table_[row.number].keyword(), 0);
  return false;
}

bool SentenceReader::reject(const RowShape& row, std::string_view expected) const {
  report_wrong_value(table_[row.number].keyword(), expected);
  return false;
}

Sentence SentenceReader::store(const LeadingIds& ids) {
  const auto sentence = allocate<Sentence>(Sentence::size_for(std::ssize(rows_)));
  sentence.number() = definition_.number();
  SentenceValues stored{sentence, ids};
  for (const RowShape& row : rows_) {
    const auto& [count, words] = values_of(row);
    if (count == 0) continue;
    if (row.is_real()) {
      // The words hold the bits of reals, so they are viewed as reals and not converted.
      stored.set(row.number, count, std::span{&as<Real>(words.front()), words.size()});
    } else {
      stored.set(row.number, count, words);
    }
  }
  stored.finish();
  // The sentence owns the records from here on, and the destructor must not free them.
  records_.clear();
  return sentence;
}

}  // namespace flowdeck::host
