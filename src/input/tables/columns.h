/// Where the engine says that a table's columns begin.
#pragma once

#include <vector>

#include "shared/records/keyword_tables.h"

namespace flowdeck {

class Columns {
 public:
  static Columns of(const Table<>& table) {
    Columns columns{table};
    DMS_DECODE(table.id(), columns.starts_.data(), columns.work_.data());
    return columns;
  }

  /// Adds empty rows at the end of the table, whose views are stale afterwards.
  static Columns after_adding(Word rows, const Table<>& table) {
    Columns columns{table};
    DMS_ADTOTB(table.id(), rows, columns.starts_.data(), columns.work_.data());
    return columns;
  }

  Word* first_cell(Word column) const { return &word_at(starts_[column - 1]); }

 private:
  explicit Columns(const Table<>& table) : starts_(table.column_count()), work_(starts_.size()) {}

  std::vector<Word> starts_;
  std::vector<Word> work_;
};

}  // namespace flowdeck
