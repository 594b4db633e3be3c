/// The words of the store, handed out in runs. Every call takes constant time, apart from filling words.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "flowdeck/types.h"

namespace flowdeck::standin {

struct Run {
  /// A run of no words that was never handed out still has a location.
  static constexpr Word kNowhere = 32;

  Word location = kNowhere;
  Word size = 0;
};

/// Runs come in size classes, four to each doubling, and a released one waits for the next of its class.
/// Under AddressSanitizer every word outside a run is poisoned.
class Space {
 public:
  void clear();
  /// A run of words that are 0; none when the store is full.
  std::optional<Run> take(Word size);
  void release(const Run& run);
  /// The run with the same words, cut or extended by 0. It may have moved.
  std::optional<Run> resize(const Run& run, Word size);

 private:
  std::array<std::vector<Word>, 128> released_;
  Word end_ = 0;  ///< Of the words used so far.
};

}  // namespace flowdeck::standin
