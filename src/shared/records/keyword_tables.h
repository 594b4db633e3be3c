/// The tables that define the input language. Rows and columns count from 1.
#pragma once

#include "platform/tables.h"
#include "shared/areas.h"
#include "shared/record.h"

namespace flowdeck {

class TableRow {
 public:
  TableRow(Word table_location, Word row) : table_(table_location), row_(row) {}

  Word number() const { return row_; }
  template <class T = Word>
  T& cell(Word column) const {
    return as<T>(word_at(DMS_IKWTXY(table_, row_, column)));
  }

 private:
  Word table_;
  Word row_;
};

/// A table whose cells lie column by column.
template <class Row = TableRow>
struct Table : Record, Numbered<Table<Row>> {
  using Record::Record;
  Word& column_count() const { return word(1); }
  Word& count() const { return word(2); }
  Word& width(Word column) const { return word(2 * column + 1); }
  Word& start(Word column) const { return word(2 * column + 2); }
  Row operator[](Word row) const { return Row{location(), row}; }

  /// The first row whose cell in `column` begins with `key`; 0 when there is none.
  template <std::size_t N>
  Word find(const Packed<N>& key, Word column = 1) const {
    return DMS_LOCROW(location(), key.words.data(), column, N);
  }
};

/// Reads a table, or any other record of the system definition, by its code. The engine may keep it.
template <class View = Record>
View read_table(Word code) {
  Word id = 0;
  Word location = 0;
  Word work = 0;
  DMS_TREAD(code, id, location, work, work);
  return View{At{location}, id};
}

/// A private copy, which the caller frees.
template <class View = Record>
View copy_table(Word code) {
  Word id = 0;
  Word location = 0;
  Word work = 0;
  DMS_TCOPY(code, id, location, work, work);
  return View{At{location}, id};
}

/// A table that is read for the time of a scope.
template <class View = Record>
class Borrowed : public View {
 public:
  explicit Borrowed(Word code) : View(read_table<View>(code)) {}
  Borrowed(const Borrowed&) = delete;
  Borrowed& operator=(const Borrowed&) = delete;
  ~Borrowed() { DMS_TFREE(this->id()); }
};

struct PKWRow : TableRow {
  static constexpr Word kNumberColumn = 4;
  using TableRow::TableRow;
  Keyword& keyword() const { return cell<Keyword>(1); }
  Word& paragraph_number() const { return cell(kNumberColumn); }
  Word& sentence_table() const { return cell(7); }
};
using PKWTable = Table<PKWRow>;

struct SKWRow : TableRow {
  using TableRow::TableRow;
  Keyword& keyword() const { return cell<Keyword>(1); }
  Word& mode() const { return cell(6); }
  Word& keyword_table() const { return cell(7); }
  /// Not 0: listed IDs stay in the order entered. 1: no variable can address the sentence.
  Word& restriction() const { return cell(8); }
  Word& result_flag() const { return cell(10); }
};
using SKWTable = Table<SKWRow>;

/// The sentences of the paragraph being read.
inline SKWTable current_sentences() { return SKWTable{tables().sentences()}; }

/// What becomes of a value that was not entered.
enum class DefaultRule : Word { required = 1, use_default, repeat_previous, count_up, leave_missing };

/// The data types that code tells apart by name. There are 75.
enum class DataType : Word {
  none = 0,
  integer = 1,
  real = 2,
  name = 3,
  text_record = 4,
  conventional_component = 5,
  stream = 6,
  block = 7,
  short_text = 10,
  quoted_name = 11,
  design_spec = 15,
  component = 20,
  port_substream = 21,
  substream = 30,
  product = 32,
  port_attribute = 33,
  conventional_substream = 36,
  nonconventional_substream = 37,
  subobject = 65,
};

struct TKWRow : TableRow {
  using TableRow::TableRow;
  Keyword& keyword() const { return cell<Keyword>(1); }
  // A cost model's table marks with "ZZZZ" the row whose value is a units type, and the rows it sets.
  bool gives_units_code() const { return cell(3) == text_word("ZZZZ"); }
  bool takes_coded_units() const { return cell(2) == text_word("ZZZZ"); }
  DataType& data_type() const { return cell<DataType>(4); }
  /// The type of a pair's second value; otherwise it qualifies the first type.
  Word& second_type() const { return cell(5); }
  Word& pairs_flag() const { return cell(6); }
  Word& list_flag() const { return cell(7); }
  Word& units_type() const { return cell(8); }
  // The label says how many values the row may take, or how large they may be.
  Word& label() const { return cell(9); }
  Word& label_argument() const { return cell(10); }
  DefaultRule& default_rule() const { return cell<DefaultRule>(14); }
  Word& integer_default() const { return cell(15); }
  Real& real_default() const { return cell<Real>(16); }
  Name& name_default() const { return cell<Name>(17); }
  /// Of the row's word in the paragraph's integer values, from 1; negated in its real values.
  Word& position() const { return cell(18); }
  /// 1: read-only. 2: merged in an edit run.
  Word& access_rule() const { return cell(19); }
  Word& result_flag() const { return cell(21); }
};
using TKWTable = Table<TKWRow>;

// The row of a keyword; 0 when there is none.
inline Word find_sentence_row(const Keyword& keyword) { return DMS_LOCSKW(keyword, 0); }
inline Word find_keyword_row(const Record& table, const Keyword& keyword) {
  return DMS_LOCTKW(keyword, table.id(), 0);
}

struct BlockModelRow : TableRow {
  using TableRow::TableRow;
  Keyword& keyword() const { return cell<Keyword>(1); }
  Name& short_name() const { return cell<Name>(2); }
  Word& sentence_table() const { return cell(5); }
  Word& spec_types() const { return cell(24); }
  Word& manipulated_types() const { return cell(25); }
};

struct MethodRow : TableRow {
  using TableRow::TableRow;
  Keyword& keyword() const { return cell<Keyword>(1); }
  Name& model_name() const { return cell<Name>(2); }
  Name& routine_name() const { return cell<Name>(3); }
  Word& code() const { return cell(4); }
  Word family() const { return code() / 100; }
  Word method_class() const { return code() % 100; }
  Word& sentence_table() const { return cell(5); }
  Word& model_entry() const { return cell(21); }
};

struct AttributeTypeRow : TableRow {
  using TableRow::TableRow;
  Name& name() const { return cell<Name>(1); }
  Word& sentence_table() const { return cell(2); }
  Word& keyword_table() const { return cell(3); }
  Word& dimension_table() const { return cell(4); }
};

/// The row's number is the variable type.
struct VariableTypeRow : TableRow {
  using TableRow::TableRow;
  Keyword& keyword() const { return cell<Keyword>(1); }
  Word& keyword_table() const { return cell(4); }
};

/// The unit that a units set uses for the type with the row's number.
struct UnitsSetRow : TableRow {
  using TableRow::TableRow;
  Real& factor() const { return cell<Real>(1); }
  Real& offset() const { return cell<Real>(2); }
  Word& label_index() const { return cell(3); }
};

/// The root of the system definition: the codes of its other tables.
struct SystemDefinition : Record {
  /// The code under which DMS_TREAD knows it.
  static constexpr Word kCode = 2;
  /// Pairs of keyword tables, with one table for each kind of substream.
  enum class Pair : Word { first = 59, second = 61, third = 63, fourth = 145 };

  using Record::Record;
  Word& substream_attribute_type_count() const { return word(26); }
  Word& substream_attribute_types() const { return word(27); }
  Word& stream_attribute_type_count() const { return word(29); }
  Word& stream_attribute_types() const { return word(30); }
  Word& substream_keywords(ComponentKind kind) const { return word(30 + code_of(kind)); }
  Word& keywords_in(Pair pair, ComponentKind kind) const { return word(code_of(pair) + code_of(kind) - 1); }
  Word& component_attribute_types() const { return word(49); }
  Word& property_models() const { return word(53); }
  Word& variable_types() const { return word(73); }
  Word& convergence_methods() const { return word(79); }
  Word& common_cost_sentences() const { return word(82); }
  Word& common_utility_sentences() const { return word(88); }
  Word& distillation_curve_types() const { return word(111); }
  Word& pseudocomponent_properties() const { return word(117); }
  Word& symbol_families() const { return word(121); }
  Word& property_names() const { return word(123); }
  Word& property_substream_types() const { return word(126); }
  Word& further_property_names() const { return word(129); }
  Word& reaction_models() const { return word(152); }
  Word& controller_model_count() const { return word(169); }
  Word& controller_models() const { return word(170); }
};
inline SystemDefinition system_definition() { return SystemDefinition{tables().system_definition()}; }

}  // namespace flowdeck
