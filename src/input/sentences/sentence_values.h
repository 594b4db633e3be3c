/// The two value records of a sentence as entered.
#pragma once

#include <vector>

#include "shared/records/sentences.h"

namespace flowdeck {

inline LeadingIds no_leading_ids() { return {no_id(), no_id()}; }

/// A new real record that holds the values. It has at least one word.
inline RealRecord store_reals(std::span<const Real> values) {
  const RealRecord record = allocate_reals(std::max<Word>(std::ssize(values), 1));
  std::ranges::copy(values, &record.real(0));
  return record;
}

/// Frees the value records, but not the records that their values name.
inline void release_value_records(const Sentence& sentence) {
  release_and_clear(sentence.integers_id());
  release_and_clear(sentence.reals_id());
}

/// Gathers a sentence's values row by row, so that each value record is allocated once, at its final size.
class SentenceValues {
 public:
  SentenceValues(const Sentence& sentence, const LeadingIds& ids) : sentence_(sentence) {
    for (const Name& id : ids) integers_.insert(integers_.end(), id.words.begin(), id.words.end());
  }

  /// Gives a row `count` values, which take up all of `words`.
  void set(Word row, Word count, std::span<const Word> words) {
    sentence_.count(row) = count;
    sentence_.position(row) = std::ssize(integers_);
    integers_.insert(integers_.end(), words.begin(), words.end());
  }

  void set(Word row, Word count, std::span<const Real> words) {
    sentence_.count(row) = count;
    sentence_.position(row) = -std::ssize(reals_);
    reals_.insert(reals_.end(), words.begin(), words.end());
  }

  /// Replaces the sentence's value records.
  void finish() const {
    release_value_records(sentence_);
    sentence_.integers_id() = store(integers_).id();
    sentence_.reals_id() = store_reals(reals_).id();
  }

 private:
  Sentence sentence_;
  std::vector<Word> integers_;
  std::vector<Real> reals_;
};

}  // namespace flowdeck
