/*
 * Detects repeated sentences and keeps a paragraph's chain and its list of tables in step when one
 * is taken out. Both run in the same order, so one place, counted from 1, serves for either.
 */
#include "input/sentences/repeats.h"

#include <algorithm>

#include "input/sentences/sentence_values.h"

namespace flowdeck {

LeadingIds entered_ids(const Sentence& sentence) {
  return sentence.integers_id() != 0 ? sentence.leading_ids() : no_leading_ids();
}

bool repeats(const Sentence& later, const Sentence& earlier) {
  return later.number() == earlier.number() && entered_ids(later) == entered_ids(earlier);
}

Word table_at(const Paragraph& paragraph, Word place) {
  const std::span<const Word> tables = words_of(paragraph.table_list());
  return place >= 1 && place <= std::ssize(tables) ? tables[place - 1] : 0;
}

void take_out(const Paragraph& paragraph, Word& link, Word place) {
  link = Sentence{link}.next();
  const std::span<Word> tables = words_of(paragraph.table_list());
  // Later tables move down but the list keeps its length until close sizes it: taking place 2 from
  // A, B, C leaves A, C and a spare word.
  if (place >= 1 && place <= std::ssize(tables)) std::shift_left(tables.begin() + place - 1, tables.end(), 1);
}

void close(const Paragraph& paragraph, Word count, Word last_sentence) {
  paragraph.sentence_count() = count;
  paragraph.last_sentence() = last_sentence;
  Record{paragraph.table_list()}.resize(std::max<Word>(count, 0));
}

}  // namespace flowdeck
