/*
 * Gives entered paragraphs and paragraphs made from table rows one record shape, so that a
 * translator reads both through class_sentence and listed_names. class_paragraph builds the second
 * kind from three records linked by their IDs, and release_class_paragraph frees those three
 * again, while entered paragraphs go to IU_FCFI.
 */
#include "streams/class_paragraphs.h"

#include "flowdeck/input.h"
#include "shared/records/keyword_tables.h"

namespace flowdeck {
namespace {

constexpr Word kTableSentenceSize = 10;

}  // namespace

std::optional<Sentence> class_sentence(const Paragraph& paragraph) {
  if (!names_record(paragraph.first_sentence())) return std::nullopt;
  return Sentence{paragraph.first_sentence()};
}

std::span<Name> listed_names(const Sentence& sentence, Word row) {
  if (!sentence.has(row) || !names_record(sentence.integers_id())) return {};
  const Record values = sentence.integers();
  // A negative position counts as 0, and the row's count is cut to whole names: 7 words read from
  // position 2 leave room for (7 - 2) / 2 = 2.
  const Word first = std::max<Word>(sentence.position(row), 0);
  const Word room = std::max<Word>(values.size() - first, 0) / 2;
  return values.fields<Name>(first, std::min(sentence.count(row), room));
}

Word class_paragraph(const Name& name, Word paragraph_size, const std::vector<Word>& values,
                     const std::array<Word, 4>& layout) {
  const Record value_record = store(values);
  const auto sentence = allocate<Sentence>(kTableSentenceSize);
  sentence.integers_id() = value_record.id();
  sentence.number() = 1;
  sentence.count(1) = layout[0];
  sentence.position(1) = layout[1];
  sentence.count(2) = layout[2];
  sentence.position(2) = layout[3];
  const auto paragraph = allocate<Paragraph>(paragraph_size);
  paragraph.sentence_count() = 1;
  paragraph.first_sentence() = sentence.id();
  paragraph.object() = name;
  return paragraph.id();
}

void release_class_paragraph(Word& paragraph, ClassSource source) {
  if (source == ClassSource::input) return IU_FCFI(paragraph);
  if (const auto sentence = class_sentence(Paragraph{paragraph})) {
    // The inner records go first, because their IDs stand in the sentence and the paragraph.
    release(sentence->integers_id());
    release(sentence->id());
  }
  release_and_clear(paragraph);
}

std::vector<Word> built_in_list(Word list) {
  if (!names_record(list)) return {};
  const Record copy = read_table(list);
  std::vector<Word> words(copy.words().begin(), copy.words().end());
  DMS_TFREE(copy.id());
  return words;
}

}  // namespace flowdeck
