// Packed sentences. Each leaves in the index a word for every row of its table, and then a count.
#include "input/sentences/id_levels.h"
#include "platform/conversion.h"

namespace flowdeck {
namespace {

/// What the results hold for each slot of a row that takes a list.
struct StoredList {
  Word length;
  Word position;
};

/// Copies the values of one keyword into its slots.
template <class T>
class KeywordReader {
 public:
  KeywordReader(const Reading& reading, const Slots& slots, const TKWRow& row)
      : reading_(reading), slots_(slots), row_(row) {
    if constexpr (std::is_same_v<T, Word>) limit_ = reading.upper_limit(row, row.number());
  }

  bool read() { return row_.list_flag() != 0 ? read_lists() : read_values(); }

 private:
  bool read_values() {
    Source<T> source{.earlier = earlier_vector<T>()};
    if (reading_.sentence) {
      if constexpr (std::is_same_v<T, Real>) {
        source.entered = reading_.sentence->real_vector(row_.number());
      } else {
        source.entered = reading_.sentence->vector<T>(row_.number());
      }
      if (!check(source.entered)) return false;
    }
    const Pointer vector = reserve_vector<T>(slots_.count());
    if (!reading_.fill(vector_at<T>(vector, slots_.count()), source, slots_.positions, row_)) return false;
    index_words().append(vector);
    return true;
  }

  bool read_lists() {
    const Pointer pairs = reserve_vector<StoredList>(slots_.count());
    index_words().append(pairs);
    Word pair = pairs.offset;
    for (const Word position : slots_.positions) {
      const Source<T> list = list_at(position);
      // Earlier values were converted when they were read, and would not bear it twice.
      if (!list.entered.empty() && !check(list.entered)) return false;
      if (!reading_.store_list(list, row_, integer_vectors(), pair)) return false;
      pair += kWordsOf<StoredList>;
    }
    return true;
  }

  Source<T> list_at(Word position) const {
    if (position == 0) return {};
    if (position <= slots_.earlier_count) {
      const StoredList list = earlier_vector<StoredList>()[position - 1];
      return {.earlier = reading_.earlier.values<T>(list.position, list.length)};
    }
    const ValueList list =
        reading_.sentence->vector<ValueList>(row_.number())[position - slots_.earlier_count - 1];
    if constexpr (std::is_same_v<T, Real>) {
      return {.entered = list.reals()};
    } else {
      return {.entered = list.values<T>()};
    }
  }

  template <class Value>
  std::span<const Value> earlier_vector() const {
    if (slots_.earlier_count == 0) return {};
    return reading_.earlier.values<Value>(reading_.earlier.word_of(row_), slots_.earlier_count);
  }

  bool check([[maybe_unused]] std::span<T> values) {
    if constexpr (std::is_same_v<T, Word>) return CHKID(values, row_, reading_.context, row_.label(), limit_);
    return true;
  }

  const Reading& reading_;
  const Slots& slots_;
  TKWRow row_;
  Word limit_ = 0;
};

bool GSNTKW(const Reading& reading, IdLayout layout, const Slots& slots) {
  for (Word number = layout.first_keyword_row(); number <= reading.table.count(); ++number) {
    const TKWRow row = reading.table[number];
    if (!with_value_type(row, [&]<class T>(T) { return KeywordReader<T>{reading, slots, row}.read(); })) {
      return false;
    }
  }
  index_words().append(slots.count_word);
  return true;
}

/// The places of the IDs, from 0, in the engine's order.
std::vector<Word> sorted_order(std::span<const Word> ids) {
  std::vector<Word> sorted{ids.front()};
  std::vector<Word> order{0};
  for (Word placed = 1; placed < std::ssize(ids); ++placed) {
    Word found = 0;
    Word position = 0;
    DMS_GMSRCH(sorted.data(), placed, ids[placed], found, position, 1, 1, 0);
    const Word before = std::clamp<Word>(position - 1, 0, placed);
    sorted.insert(sorted.begin() + before, ids[placed]);
    order.insert(order.begin() + before, placed);
  }
  return order;
}

/// The words are as many equal blocks as `order` has places.
void rearrange(std::span<Word> words, std::span<const Word> order) {
  const std::vector<Word> before(words.begin(), words.end());
  const Word width = std::ssize(words) / std::ssize(order);
  auto target = words.begin();
  for (const Word place : order) target = std::copy_n(before.begin() + place * width, width, target);
}

Word words_per_slot(const TKWRow& row) {
  if (row.list_flag() != 0) return kWordsOf<StoredList>;
  return with_value_type(row, []<class T>(T) { return kWordsOf<T>; });
}

/// Sorts the listed IDs of the first row, and every keyword's values with them. `block` is the offset of
/// the sentence's words in the index.
void GSNEXP(const TKWTable& table, IdLayout layout, const Slots& slots, Word block) {
  const std::span<Word> ids = vector_at<Word>(index_words().pointer_at(block), slots.count_word);
  if (ids.size() < 2 || is_record_id(ids.front())) return;
  const std::vector<Word> order = sorted_order(ids);
  if (std::ranges::is_sorted(order)) return;

  for (Word number = layout.first_keyword_row(); number <= table.count(); ++number) {
    const Pointer vector = index_words().pointer_at(block + number - 1);
    const Word length = slots.count() * words_per_slot(table[number]);
    rearrange(vector_at<Word>(vector, length), order);
    if (table[number].list_flag() != 0) {
      rearrange(integer_vectors().flags.contents().words(vector.offset, length), order);
    }
  }
  rearrange(ids, order);
}

}  // namespace

bool read_indexed_sentence(Reading reading, IdLayout layout, bool sort_ids) {
  if (layout.arrays_only() && reading.forces_merge(reading.table[1])) reading.merging = true;
  if (!reading.earlier.exist()) reading.merging = false;

  const Word block = index_words().values.used();
  const std::optional<Slots> slots = assign_slots(reading, layout);
  if (!slots) return false;
  if (slots->blank) {
    index_words().reserve(reading.table.count() - layout.id_rows + 1);
    return true;
  }
  if (!GSNTKW(reading, layout, *slots)) return false;
  if (sort_ids && layout.list_row == 1) GSNEXP(reading.table, layout, *slots, block);
  return true;
}

}  // namespace flowdeck
