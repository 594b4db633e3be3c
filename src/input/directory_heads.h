/// The heads of the problem directory, and their saved copy in the global record.
#pragma once

#include <array>

#include "shared/records/globals.h"

namespace flowdeck {

inline constexpr Word kHeadCount = 38;

inline std::span<Word> directory_heads() { return problem().words(0, kHeadCount); }

struct SavedHeads : GLOB2 {
  /// The last head has no copy.
  static constexpr Word kCount = kHeadCount - 1;
  /// The heads that a partial save covers.
  static constexpr std::array<Word, 5> kPartialSave{31, 32, 33, 34, 36};

  SavedHeads() : GLOB2(kId) {}
  Word& copy_of(Word head) const { return word(kPlaces[head]); }

 private:
  static constexpr std::array<Word, kCount> kPlaces{74, 75, 76, 77, 78,  79,  80,  81,  82,  83,  84, 2,  4,
                                                    5,  6,  7,  8,  9,   11,  12,  13,  14,  15,  87, 88, 86,
                                                    89, 92, 95, 99, 106, 107, 108, 133, 170, 196, 197};
};

}  // namespace flowdeck
