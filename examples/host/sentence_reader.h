/// Reads the values of one sentence, up to a slash or the end of the line.
#pragma once

#include <vector>

#include "input/sentences/row_shape.h"
#include "shared/records/sentences.h"
#include "shared/scopes.h"

namespace flowdeck::host {

class SentenceReader : Scope {
 public:
  SentenceReader(const SKWRow& definition, Word table);
  /// Frees the records made for values that were not stored.
  ~SentenceReader() { release_all(records_); }

  /// False after a message, with the offending item current.
  bool read();
  /// Whether `read` failed on a symbol that is not defined, which spoils the whole paragraph.
  bool met_undefined_symbol() const { return met_undefined_symbol_; }
  /// A new sentence record, which takes over the records that the values name.
  Sentence store(const LeadingIds& ids);

 private:
  /// Reals are kept by their bits, since a pair may mix them with integers.
  struct RowValues {
    Word count = 0;
    std::vector<Word> words;
  };

  bool has_each_value() const;
  bool read_by_keyword();
  bool read_row(const RowShape& row);
  bool read_value(const RowShape& row);
  bool read_part(const RowShape& row, Word data_type);
  bool read_integer(const RowShape& row);
  bool read_real(const RowShape& row);
  bool read_name(const RowShape& row, Word word_count);
  bool read_text(const RowShape& row);
  bool read_symbol(const RowShape& row, Word data_type);
  bool refuse_unit(const RowShape& row) const;
  bool reject(const RowShape& row, std::string_view expected) const;
  RowValues& values_of(const RowShape& row) { return values_[row.number - 1]; }

  SKWRow definition_;
  TKWTable table_;
  RowShapes rows_;
  std::vector<RowValues> values_;
  std::vector<Word> records_;
  bool met_undefined_symbol_ = false;
};

}  // namespace flowdeck::host
