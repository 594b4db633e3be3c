/*
 * Builds tables in the word store from C++ definitions and answers the engine's calls that read,
 * copy, grow, search and free them. A definition goes through record_for, which finds or makes the
 * record of a code, then lay_out, which writes the header, then fill_cell for the cells given.
 * DMS_TREAD and DMS_TCOPY turn a code or an ID into a record with table_id, and the other calls
 * read the same layout back through CellTable. The codes and label counts live in `defined`;
 * start_tables empties it and so belongs before the first definition.
 */
#include "standin/tables.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "shared/records/sentences.h"
#include "shared/text.h"
#include "standin/calls.h"
#include "standin/fresh.h"
#include "standin/messages.h"
#include "standin/store.h"

namespace flowdeck {
namespace {

using standin::fail;

struct {
  // An ID of 0 means that the code has no record yet; record_for relies on this.
  std::unordered_map<Word, Word> id_by_code;
  std::unordered_map<Word, Word> count_by_label;
} defined;

// A header of 2 * columns + 3 words, then the cells column by column, so that all rows of one
// column lie together. Widths {3, 1} with 2 rows give a header of 7 words, column 1 at words 7 to
// 12, column 2 at 13 and 14, and a size of 15. Rows and columns count from 1, but a start counts
// from 0 at the table's first word.
struct CellTable : Table<> {
  using Table::Table;

  static Word size_for(std::span<const Word> widths, Word rows) {
    return header_size(std::ssize(widths)) + rows * std::reduce(widths.begin(), widths.end());
  }

  /// Writes the header and makes every cell empty.
  void lay_out(std::span<const Word> widths, Word rows) const {
    // The record must already have the size that size_for gives. Both counts are written first
    // because header_size, the loop and cells() read them back.
    column_count() = std::ssize(widths);
    count() = rows;
    Word next = header_size(column_count());
    for (const Word column : one_to(column_count())) {
      width(column) = widths[column - 1];
      start(column) = next;
      // cells() works from the start and width just stored, so this has to follow them. Cells of
      // one word become 0, since they hold numbers or codes; wider ones become blank text.
      std::ranges::fill(cells(column), width(column) > 1 ? kBlankWord : 0);
      next += rows * width(column);
    }
  }

  std::span<Word> cells(Word column) const { return words(start(column), count() * width(column)); }
  std::span<Word> cell(Word row, Word column) const {
    return words(start(column) + (row - 1) * width(column), width(column));
  }

  void require_column(const char* call, Word column) const {
    if (column < 1 || column > column_count()) fail(call, "the table has no column", column);
  }

 private:
  static Word header_size(Word columns) { return 2 * columns + 3; }
};

// Gives the ID for either a code or the ID of an existing record. Codes are looked up first, so a
// defined code wins over a record ID of the same number.
Word table_id(const char* call, Word code_or_id) {
  if (const auto found = defined.id_by_code.find(code_or_id); found != defined.id_by_code.end()) {
    return found->second;
  }
  if (!is_record_id(code_or_id) || DMS_ISBDNO(code_or_id) != 1)
    fail(call, "no table has the code", code_or_id);
  return code_or_id;
}

/// The record of a code, all 0. Its ID stays when the code is defined again.
Record record_for(Word code, Word size) {
  Word& id = defined.id_by_code[code];
  // Only a new code gets a record. A later definition reuses it, so IDs that were already handed
  // out lead to the new content.
  if (id == 0) {
    id = allocate(0).id();
    standin::keep_record(id);
  }
  Record record{id};
  record.resize(size);
  // Clears what an earlier definition of the code left behind.
  std::ranges::fill(record.words(), 0);
  return record;
}

// The type held in the variant decides how the cell is written. Text is packed into the full width
// of the cell; a real starts at its first word, so the column must be as wide as a Real; anything
// else is a single word.
void fill_cell(const CellTable& table, Word row, const standin::Cell& cell) {
  table.require_column("define_table", cell.column);
  const std::span<Word> words = table.cell(row, cell.column);
  if (const auto* text = std::get_if<std::string>(&cell.value)) {
    pack(*text, words);
  } else if (const auto* real = std::get_if<Real>(&cell.value)) {
    as<Real>(words.front()) = *real;
  } else {
    words.front() = std::get<Word>(cell.value);
  }
}

/// A table with a row for each definition, whose named cells `describe` fills in.
template <class View, class Definition, class Describe>
Word define_rows(Word code, const std::vector<Word>& widths, const std::vector<Definition>& definitions,
                 Describe describe) {
  // Rows without cells: the table gets its full size and its empty cells here, and the loop below
  // only overwrites.
  const CellTable table{standin::define_table(code, widths, std::vector<standin::Row>(definitions.size()))};
  for (const Word number : one_to(table.count())) {
    const Definition& definition = definitions[number - 1];
    const View row{table.location(), number};
    row.keyword() = Keyword{definition.keyword};
    describe(row, definition);
    // These come last, so a cell listed here replaces what `describe` or the keyword wrote in the
    // same column.
    for (const standin::Cell& cell : definition.other_cells) fill_cell(table, number, cell);
  }
  return table.id();
}

void describe_keyword(const TKWRow& row, const standin::KeywordDefinition& definition) {
  row.data_type() = definition.type;
  row.second_type() = definition.second_type;
  row.pairs_flag() = definition.pairs_flag;
  row.list_flag() = definition.list_flag;
  row.units_type() = definition.units_type;
  row.label() = definition.label;
  row.label_argument() = definition.label_argument;
  row.default_rule() = definition.default_rule;
  row.integer_default() = definition.integer_default;
  row.real_default() = definition.real_default;
  row.name_default() = Name{definition.name_default};
  row.position() = definition.position;
  row.access_rule() = definition.access_rule;
  row.result_flag() = definition.result_flag;
}

// With 5 conventional and 2 nonconventional components the answers are 5, 2 and, for any other
// kind, 7.
Word component_count(Word kind) {
  const Word conventional = DMS_NCOMP[0];
  const Word nonconventional = DMS_NCOMP[1];
  if (kind == code_of(ComponentKind::conventional)) return conventional;
  return kind == code_of(ComponentKind::nonconventional) ? nonconventional : conventional + nonconventional;
}

}  // namespace

namespace standin {

void start_tables() {
  constexpr Word kSystemDefinitionSize = 256;
  // Must come before record_for, which would otherwise find the ID of an earlier run and resize
  // that record instead of making a new one.
  defined = {};
  tables().system_definition() = record_for(SystemDefinition::kCode, kSystemDefinitionSize).id();
}

// Cells are written in the order given, so the last one wins when a row names a column twice. A
// column outside the table ends the run.
Word define_table(Word code, const std::vector<Word>& widths, const std::vector<Row>& rows) {
  const CellTable table{record_for(code, CellTable::size_for(widths, std::ssize(rows))).id()};
  table.lay_out(widths, std::ssize(rows));
  for (const Word row : one_to(table.count())) {
    for (const Cell& cell : rows[row - 1]) fill_cell(table, row, cell);
  }
  return table.id();
}

// The words are stored bare, without the header that CellTable expects, so the calls that look up
// rows and columns do not apply to such a record.
Word define_record(Word code, const std::vector<Word>& words) {
  const Record record = record_for(code, std::ssize(words));
  std::ranges::copy(words, record.address());
  return record.id();
}

std::vector<Word> column_widths(std::vector<Word> leading, Word columns) {
  // Cuts as well as fills: {3} with 12 columns gives a 3 and eleven 1s, but leading widths beyond
  // `columns` are dropped.
  leading.resize(columns, 1);
  return leading;
}

Word define_keywords(Word code, const std::vector<KeywordDefinition>& keywords) {
  const std::vector<Word> widths = column_widths({3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}, 24);
  return define_rows<TKWRow>(code, widths, keywords, describe_keyword);
}

Word define_sentences(Word code, const std::vector<SentenceDefinition>& sentences) {
  return define_rows<SKWRow>(code, column_widths({3}, 12), sentences,
                             [](const SKWRow& row, const SentenceDefinition& definition) {
                               row.mode() = definition.mode;
                               // Stored as the code it is and not looked up, so the keyword table
                               // may be defined before or after this one.
                               row.keyword_table() = definition.keyword_table;
                               row.restriction() = definition.restriction;
                               row.result_flag() = definition.result_flag;
                             });
}

Word define_paragraphs(Word code, const std::vector<ParagraphDefinition>& paragraphs) {
  tables().paragraphs() = define_rows<PKWRow>(code, column_widths({3}, 12), paragraphs,
                                              [](const PKWRow& row, const ParagraphDefinition& definition) {
                                                row.paragraph_number() = definition.number;
                                                row.sentence_table() = definition.sentence_table;
                                              });
  return tables().paragraphs();
}

void define_label(Word label, Word count) { defined.count_by_label[label] = count; }

}  // namespace standin

// Callers release a table in several ways or not at all, so they get the one that is kept.
void DMS_TREAD(const Word& code, Word& id, Word& location, Word&, Word&) {
  const Record table{table_id(__func__, code)};
  // Matters for a record that came in by its ID; one defined by code was already kept by
  // record_for.
  standin::keep_record(table.id());
  standin::note_call("DMS_TREAD", {code, table.id()});
  id = table.id();
  location = table.location();
}

void DMS_TCOPY(const Word& code, Word& id, Word& location, Word&, Word&) {
  // The copy is a new record that is not kept, so the caller has to free it. Changes to it do not
  // reach the table.
  const Record copy = store(Record{table_id(__func__, code)}.words());
  id = copy.id();
  location = copy.location();
}

void DMS_TFREE(const Word& id) {
  standin::note_call("DMS_TFREE", {id});
  DMS_ATFREE(id);
}

Word DMS_IKWTXY(const Word& table_location, const Word& row, const Word& column) {
  const CellTable table{At{table_location}};
  table.require_column(__func__, column);
  // Row 1 of an empty table still says where the column begins.
  if (row != 1 && !table.has(row)) fail(__func__, "the table has no row", row);
  // An index into DMS_PLEX, counted from 0, of the first word of the cell.
  return table.cell(row, column).data() - DMS_PLEX;
}

// The kind of a column is its width here.
void DMS_DECODE(const Word& table, Word* starts, Word* kinds) {
  const CellTable decoded{table};
  for (const Word column : one_to(decoded.column_count())) {
    // The header's start is relative to the table, the result is not: a start of 7 in a table at
    // location 100 gives 107. It holds only while the table stays where it is.
    starts[column - 1] = decoded.location() + decoded.start(column);
    kinds[column - 1] = decoded.width(column);
  }
}

// Adds empty rows at the end; a negative number adds none. Growing moves the later columns: with
// widths {3, 1}, going from 2 rows to 3 moves column 2 from word 13 to word 16. So the cells are
// saved in a copy, the table is laid out anew, and each column is copied back.
void DMS_ADTOTB(const Word& table, const Word& rows, Word* starts, Word* widths) {
  CellTable grown{table};
  const Owned<CellTable> before{CellTable{store(grown.words()).id()}};
  const Word row_count = before.count() + std::max<Word>(rows, 0);
  // Fills `widths`, which the new layout is computed from; the starts are those of the copy and
  // are replaced at the end.
  DMS_DECODE(before.id(), starts, widths);
  const std::span<const Word> column_widths = span_of(widths, before.column_count());

  grown.resize(CellTable::size_for(column_widths, row_count));
  grown.lay_out(column_widths, row_count);
  for (const Word column : one_to(grown.column_count())) {
    std::ranges::copy(before.cells(column), grown.cells(column).begin());
  }
  DMS_DECODE(grown.id(), starts, widths);
}

Word DMS_LOCROW(const Word& table_location, const Word* key, const Word& column, const Word& width) {
  const CellTable table{At{table_location}};
  table.require_column(__func__, column);
  const std::span<const Word> wanted = span_of(key, std::min(width, table.width(column)));
  // Key words beyond the column's width can match only if they are blank. A key of 4 words fits a
  // column of 3 if its last word is blank; a key of 2 words is compared with the first 2 words of
  // each cell. The first matching row is returned, or 0.
  const bool too_long = std::any_of(key + wanted.size(), key + std::max<Word>(width, 0),
                                    [](Word word) { return word != kBlankWord; });
  if (too_long) return 0;
  for (const Word row : one_to(table.count())) {
    if (std::equal(wanted.begin(), wanted.end(), table.cell(row, column).begin())) return row;
  }
  return 0;
}

Word DMS_LOCSKW(const Keyword& keyword, const Word&) { return DMS_LOCTKW(keyword, tables().sentences(), 0); }

Word DMS_LOCTKW(const Keyword& keyword, const Word& table, const Word&) {
  return names_record(table) ? CellTable{table}.find(keyword) : 0;
}

void DMS_FINSEN(const Word& paragraph_location, const Word& row, Word& sentence, Word& location,
                Word& place) {
  Word passed = 0;
  for (const Sentence candidate : Paragraph{At{paragraph_location}}.sentences()) {
    // Counts every sentence, also those of another number. With numbers 2, 5, 5 and a search for
    // 5, the place is 2.
    ++passed;
    if (candidate.number() != row) continue;
    place = passed;
    location = candidate.location();
    sentence = candidate.id();
    standin::take_in_hand(sentence);
    return;
  }
  sentence = location = place = 0;
  standin::put_down();
}

Word IVAB_IVALAB(const Word& label, const Word& label_argument, const Word* values, const Word& value_count,
                 const Word&, const Word&) {
  // The order gives the enumerators their values, which must equal the label divided by kNoLimit.
  enum class LabelKind : Word { constant, unlimited, components, earlier_value, from_values, argument };
  if (const auto found = defined.count_by_label.find(label); found != defined.count_by_label.end()) {
    return found->second;
  }
  // The division drops the remainder: 12 gives kind 0 and is returned as it is, 30'000'000 gives
  // kind 3.
  switch (static_cast<LabelKind>(label / standin::kNoLimit)) {
    case LabelKind::constant: return label;
    case LabelKind::unlimited: return standin::kNoLimit;
    case LabelKind::components: return component_count(label_argument);
    case LabelKind::earlier_value: {
      const bool known = label_argument >= 1 && label_argument <= value_count;
      // A value not read yet, or read as missing, gives 0, the same answer as a size that follows
      // from the values.
      return known && given(values[label_argument - 1]) ? values[label_argument - 1] : 0;
    }
    case LabelKind::argument: return label_argument;
    // Takes in from_values and every kind that has no enumerator.
    default: return 0;
  }
}

}  // namespace flowdeck
