#include "input/tables/table_growth.h"

#include <algorithm>

#include "input/tables/columns.h"

namespace flowdeck {

void TBLGRO(Word extra, Word table) {
  const Table<> front{extra};
  const Columns from = Columns::of(front);
  const Columns to = Columns::after_adding(front.count(), Table<>{table});
  const Table<> grown{table};

  for (const Word column : one_to(grown.column_count())) {
    const Word width = grown.width(column);
    const std::span<Word> cells = span_of(to.first_cell(column), grown.count() * width);
    // The new, empty rows come round to the front, and stay empty in a column that `extra` lacks.
    std::rotate(cells.begin(), cells.end() - front.count() * width, cells.end());
    if (column > front.column_count()) continue;

    const Word front_width = front.width(column);
    for (Word row = 0; row < front.count(); ++row) {
      std::copy_n(from.first_cell(column) + row * front_width, std::min(width, front_width),
                  cells.begin() + row * width);
    }
  }
  DMS_TFREE(extra);
}

}  // namespace flowdeck
