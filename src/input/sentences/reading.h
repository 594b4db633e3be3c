/// One sentence on its way into the work records.
#pragma once

#include <optional>
#include <vector>

#include "input/sentences/keyword_values.h"
#include "input/sentences/work_records.h"
#include "shared/records/sentences.h"

namespace flowdeck {

/// The results of an earlier pass over the same paragraph. Positions count from 1.
struct EarlierResults {
  Word integer_location = 0;
  Word real_location = 0;

  /// Whether there is a result for values of this type.
  template <class T = Word>
  bool exist() const {
    return location<T>() != 0;
  }
  template <class T = Word>
  std::span<const T> values(Word position, Word count) const {
    return Words{&word_at(location<T>())}.fields<const T>(position - 1, count);
  }
  /// The row's own word, or one of those after it.
  Word word_of(const TKWRow& row, Word further = 0) const {
    return word_at(integer_location + std::abs(row.position()) - 1 + further);
  }

 private:
  template <class T>
  Word location() const {
    return std::is_same_v<T, Real> ? real_location : integer_location;
  }
};

struct Reading {
  /// None when the sentence was not entered.
  std::optional<Sentence> sentence;
  TKWTable table;
  /// The object being read, as labels and symbols need it.
  Word context;
  EarlierResults earlier;
  bool merging;
  /// The text records that have passed from the sentence to the work records.
  std::vector<Word>& adopted;

  /// What the row's label stands for, given the values read so far.
  Word label_count(const TKWRow& row, Word level) const;
  Word upper_limit(const TKWRow& row, Word level) const {
    return row.label() == kUnlimitedLabel ? no_limit() : label_count(row, level);
  }

  /// Whether the row merges because this is an edit run; if so the engine is told.
  bool forces_merge(const TKWRow& row) const;

  /// Only a missing integer ends the sentence.
  template <class T>
  bool fill(std::span<T> slots, const Source<T>& source, Positions positions, const TKWRow& row) const {
    if constexpr (std::is_same_v<T, Word>) return PITKW(slots, source, positions, row, adopted);
    if constexpr (std::is_same_v<T, Real>) PRTKW(slots, source, positions, row);
    if constexpr (std::is_same_v<T, Name>) PCTKW(slots, source, positions, row);
    return true;
  }

  /// Stores a whole list among the vectors, and its length and position in two words of `owner`.
  template <class T>
  bool store_list(const Source<T>& list, const TKWRow& row, const FlaggedRecord& owner, Word pair) const {
    const Word length = std::ssize(list.earlier) + std::ssize(list.entered);
    if (length == 0) return true;
    const Pointer values = reserve_vector<T>(length);
    owner[pair] = length;
    owner.point(pair + 1, values);
    return fill(vector_at<T>(values, length), list, first_positions(length), row);
  }
};

/// Mode 0: no IDs, and one value or list for each keyword. False when the sentence failed.
bool read_plain_sentence(const Reading& reading);

}  // namespace flowdeck
