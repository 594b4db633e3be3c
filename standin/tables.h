/// Defining the tables that an engine would load from its system definition file.
///
/// A table is known by a code above 3 (2 is the system definition, which is empty at the start). Each call
/// returns the table's ID. Defining a code again replaces its table.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "flowdeck/types.h"
#include "shared/records/keyword_tables.h"

namespace flowdeck::standin {

/// One cell of a row, as in `{1, "TEMP"}`, `{8, 22}` or `{16, 298.15}`. A text fills the cell's width.
struct Cell {
  template <class T>
  Cell(Word column_number, const T& content) : column(column_number) {
    if constexpr (std::is_floating_point_v<T>) {
      value = Real{content};
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      value = static_cast<Word>(content);
    } else {
      value = std::string{content};
    }
  }

  Word column;
  std::variant<Word, Real, std::string> value;
};

/// Cells that a row leaves out are 0, or blank in a column wider than one word.
using Row = std::vector<Cell>;

/// A table with columns of the given widths in words.
Word define_table(Word code, const std::vector<Word>& widths, const std::vector<Row>& rows);
/// A record that DMS_TREAD hands out word for word.
Word define_record(Word code, const std::vector<Word>& words);

/// The label of a row that takes any number of values, of any size.
inline constexpr Word kNoLimit = 10'000'000;

/// A row of a sentence's table of tertiary keywords; see TKWRow.
struct KeywordDefinition {
  std::string keyword;
  DataType type = DataType::real;
  Word second_type = 0;
  Word pairs_flag = 0;
  Word list_flag = 0;
  Word units_type = 0;
  Word label = kNoLimit;
  Word label_argument = 0;
  DefaultRule default_rule = DefaultRule::leave_missing;
  Word integer_default = 0;
  Real real_default = 0;
  std::string name_default;
  Word position = 0;
  Word access_rule = 0;
  Word result_flag = 0;
  Row other_cells;
};
Word define_keywords(Word code, const std::vector<KeywordDefinition>& keywords);

/// A row of a paragraph's table of sentences; see SKWRow.
struct SentenceDefinition {
  std::string keyword;
  Word mode = 0;
  Word keyword_table = 0;  ///< A code.
  Word restriction = 0;
  Word result_flag = 0;
  Row other_cells;
};
Word define_sentences(Word code, const std::vector<SentenceDefinition>& sentences);

struct ParagraphDefinition {
  std::string keyword;
  Word number = 0;
  Word sentence_table = 0;  ///< A code; a negative one selects by the paragraph's model.
  Row other_cells;
};
/// Also makes it the table of `tables().paragraphs()`.
Word define_paragraphs(Word code, const std::vector<ParagraphDefinition>& paragraphs);

/// Widths for `define_table`: the given leading columns, then columns of one word up to `columns`.
std::vector<Word> column_widths(std::vector<Word> leading, Word columns);

/// What IVAB_IVALAB makes of a label: its kind is the label divided by kNoLimit.
///   0  the label itself            1  no limit
///   2  the number of conventional (argument 1), nonconventional (2) or all components (otherwise)
///   3  the value, among those read so far, whose position from 1 is the argument
///   4  0: the size follows from the values entered
///   5  the argument
/// This fixes the count of one label instead.
void define_label(Word label, Word count);

}  // namespace flowdeck::standin
