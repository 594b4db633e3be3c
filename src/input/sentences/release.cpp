// Releasing stored paragraphs and sentences with all that they own.

#include "flowdeck/input.h"
#include "input/sentences/repeats.h"
#include "input/sentences/row_shape.h"
#include "input/sentences/sentence_values.h"

namespace flowdeck {
namespace {

void release_vector(const Sentence& sentence, const RowShape& row) {
  const Word vector = sentence.vector_id(row.number);
  if (vector == 0) return;
  if (row.is_list) {
    for (const ValueList& list : sentence.vector<ValueList>(row.number)) {
      if (row.owns_records() && list.record != 0)
        release_owned(list.values().data(), list.count, row.width());
      release(list.record);
    }
  } else if (row.owns_records()) {
    release_owned(Record{vector}.address(), sentence.entry_count(), row.width());
  }
  release(vector);
}

void release_sentence(const Sentence& sentence, Word table) {
  for (const RowShape& row : shapes_of(table)) {
    if (sentence.is_packed()) {
      release_vector(sentence, row);
    } else if (row.owns_records() && sentence.has(row.number)) {
      release_entered(row, &sentence.value(row.number), sentence.count(row.number));
    }
  }
  release_value_records(sentence);
  release(sentence.id());
}

/// Several sentences may name the same table.
void release_each_once(std::span<Word> tables) {
  for (const Word table : tables) {
    if (table == 0) continue;
    std::ranges::replace(tables, table, 0);
    DMS_TFREE(table);
  }
}

}  // namespace

void IU_FRESNT(const Word& sentence, const Word& table) noexcept {
  release_sentence(Sentence{sentence}, table);
}

void IU_FCFI(Word& paragraph_id) noexcept {
  const Word id = std::exchange(paragraph_id, 0);
  if (!names_record(id)) return;
  const Paragraph paragraph{id};
  // A count that runs past the list leaves the sentences beyond it without a table: their values' records
  // cannot be told, but the sentences still go.
  Word place = 0;
  for (const Sentence sentence : paragraph.sentences()) {
    release_sentence(sentence, table_at(paragraph, ++place));
  }
  release_each_once(words_of(paragraph.table_list()));
  release(paragraph.table_list());
  release(id);
}

}  // namespace flowdeck
