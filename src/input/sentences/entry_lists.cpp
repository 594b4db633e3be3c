// A paragraph built from a caller's arrays, as if the user had typed it.

#include "flowdeck/input.h"
#include "input/sentences/row_shape.h"
#include "input/sentences/sentence_values.h"

namespace flowdeck {
namespace {

/// Any other kind is indexed too, and its element is its ID.
enum class EntryKind : Word { sequential = 0, id_from_list = 2, two_ids = 5 };

/// Describes one sentence. Its words count from 1.
class ListEntry {
 public:
  explicit ListEntry(const Word* first) : first_(first) {}
  Word sentence_number() const { return word(1); }
  /// The index of a value row's descriptor among the integers.
  Word descriptor(Word value_row) const { return base() + word(2) + value_row - 1; }
  Word value_rows() const { return word(3); }
  Word base() const { return word(4); }
  Word element() const { return word(5); }
  bool is_skipped() const { return element() < 0; }
  EntryKind kind() const { return EntryKind{word(6)}; }
  Word period() const { return std::max<Word>(word(7), 1); }

 private:
  Word word(Word number) const { return first_[number - 1]; }
  const Word* first_;
};

/// The caller's arrays. Indices count from 1.
struct Arrays {
  const Word* integers;
  const Real* reals;
  std::array<const Word*, 2> stream_translations;  ///< By the row's second type.

  Word integer(Word index) const { return integers[index - 1]; }

  Word translated(Word value, const RowShape& row) const {
    const bool translates = DataType{row.first_type} == DataType::stream && row.second_type >= 1 &&
                            row.second_type <= std::ssize(stream_translations);
    return translates && value > 0 && given(value) ? stream_translations[row.second_type - 1][value - 1]
                                                   : value;
  }
};

/// Where a row's values begin in the integer or the real array.
struct Run {
  Word count;
  Word first;
};

/// Copies the values of one entry into its sentence.
class EntryReader {
 public:
  EntryReader(const Arrays& arrays, ListEntry entry, const Sentence& sentence)
      : arrays_(arrays), entry_(entry), values_(sentence, no_leading_ids()) {}

  void read(std::span<const RowShape> id_rows, std::span<const RowShape> value_rows) {
    if (!id_rows.empty()) read_ids(id_rows);
    Word value_row = 0;
    for (const RowShape& row : value_rows) {
      const Run run = entry_.kind() == EntryKind::sequential ? next_run(row) : indexed_run(row, ++value_row);
      if (run.count <= 0) continue;
      row.is_real() ? copy_reals(row, run) : copy_integers(row, run);
    }
    values_.finish();
  }

 private:
  void read_ids(std::span<const RowShape> rows) {
    const Word index = entry_.element() - 1;
    switch (entry_.kind()) {
      case EntryKind::id_from_list: return set_id(rows[0], listed_id(index));
      case EntryKind::two_ids:
        set_id(rows[0], index % entry_.period() + 1);
        if (rows.size() > 1) set_id(rows[1], listed_id(index / entry_.period()));
        return;
      default: return set_id(rows[0], entry_.element());
    }
  }

  Word listed_id(Word index) const { return arrays_.integer(arrays_.integer(entry_.base()) + index); }

  // Packing reads a whole value, however wide the row is, so the ID is followed by the rest of an empty
  // value rather than by the next row's.
  void set_id(const RowShape& row, Word id) {
    std::vector<Word> words;
    append_empty(row.first(), words);
    append_empty(row.second(), words);
    if (words.empty()) words.push_back(0);
    words.front() = arrays_.translated(id, row);
    values_.set(row.number, 1, words);
  }

  Run next_run(const RowShape& row) {
    Word& next = row.is_real() ? next_real_ : next_integer_;
    if (!row.is_list) return {1, std::exchange(next, next + width_of(row.first()))};
    const Word count = arrays_.integer(next++);
    return {count, count != 0 ? arrays_.integer(next++) : 0};
  }

  Run indexed_run(const RowShape& row, Word value_row) const {
    const Word start = arrays_.integer(entry_.descriptor(value_row));
    const Word index = entry_.element() - 1;
    if (!row.is_list) return {1, start + index * width_of(row.first())};
    return {arrays_.integer(start + 2 * index), arrays_.integer(start + 2 * index + 1)};
  }

  // The arrays hold no second halves of pairs, so those stay empty.
  void copy_reals(const RowShape& row, Run run) {
    std::vector<Real> words;
    for (const Real value : span_of(arrays_.reals + run.first - 1, run.count)) {
      words.push_back(value);
      words.insert(words.end(), width_of(row.second()), rmiss());
    }
    values_.set(row.number, run.count, words);
  }

  void copy_integers(const RowShape& row, Run run) {
    std::vector<Word> words;
    const Word width = width_of(row.first());
    for (Word k = 0; k < run.count; ++k) {
      for (const Word word : span_of(arrays_.integers + run.first - 1 + k * width, width)) {
        words.push_back(row.is_list ? word : arrays_.translated(word, row));
      }
      append_empty(row.second(), words);
    }
    values_.set(row.number, run.count, words);
  }

  const Arrays& arrays_;
  ListEntry entry_;
  SentenceValues values_;
  Word next_integer_ = entry_.base();
  Word next_real_ = entry_.element();
};

/// An entry gives two IDs at most. A third is either counted among its value rows or left empty.
Word id_row_count(Word mode, Word rows_besides_values) {
  if (mode <= 1) return 0;
  if (mode <= 3) return 1;
  return mode <= 6 ? 2 : std::clamp<Word>(rows_besides_values, 2, 3);
}

Sentence build_sentence(const Arrays& arrays, ListEntry entry, Word mode, Word table) {
  const RowShapes shapes = shapes_of(table);
  const Word row_count = std::ssize(shapes);
  const Word ids = std::min(id_row_count(mode, row_count - entry.value_rows()), row_count);
  const Word values = std::clamp<Word>(entry.value_rows(), 0, row_count - ids);

  // Sized by the table, since that is how many rows packing and release read.
  const auto sentence = allocate<Sentence>(Sentence::size_for(row_count));
  sentence.number() = entry.sentence_number();
  const std::span rows{shapes};
  EntryReader{arrays, entry, sentence}.read(rows.first(ids), rows.subspan(ids, values));
  return sentence;
}

}  // namespace

void IU_PARFAK(const Word& entry_count, const Word* integers, const Real* reals, const Word* entries,
               const Word& entry_width, const Word& number, const Packed<4>& identity,
               const Word& creator_word, Word& paragraph_id, const Word&, const Word* first_translation,
               const Word&, const Word* second_translation) noexcept {
  const Arrays arrays{integers, reals, {first_translation, second_translation}};
  const auto paragraph = allocate<Paragraph>(Paragraph::kSize);
  paragraph.number() = number;
  paragraph.creator_word() = creator_word;
  paragraph.identity() = identity;
  paragraph.table_list() = allocate(0).id();

  Word to_pack = 0;
  for (Word k = 0; k < entry_count; ++k) {
    const ListEntry entry{entries + k * entry_width};
    if (entry.is_skipped()) continue;
    const SKWRow definition = current_sentences()[entry.sentence_number()];
    if (definition.mode() > 0) ++to_pack;
    const Word table = read_table(definition.keyword_table()).id();
    paragraph.add(build_sentence(arrays, entry, definition.mode(), table), table);
  }
  parser().sentences_to_pack() = to_pack;
  paragraph_id = paragraph.id();
  IU_PAKSEN(paragraph.id());
}

}  // namespace flowdeck
