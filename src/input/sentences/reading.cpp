/*
 * Works out the number a row's label stands for from the values stored so far, and decides whether
 * an edit run makes the row merge.
 */
#include "input/sentences/reading.h"

namespace flowdeck {

Word Reading::label_count(const TKWRow& row, Word level) const {
  const WorkRecord read_so_far = index_words().values;
  Keyword& current = parser().tertiary_keyword();
  // The keyword is placed in the parser's state for the length of the call and blanked afterwards.
  current = row.keyword();
  const Word count = IVAB_IVALAB(row.label(), row.label_argument(), read_so_far.contents().address(),
                                 read_so_far.used(), context, level);
  current.words.front() = kBlankWord;
  return count;
}

bool Reading::forces_merge(const TKWRow& row) const {
  constexpr Word kMergedInEditRun = 2;
  if (!settings().edit_run() || !earlier.exist() || row.access_rule() != kMergedInEditRun) return false;
  edit_marks().merge_forced() = 1;
  return true;
}

}  // namespace flowdeck
