/// Property option sets.
#pragma once

#include <array>

#include "shared/markers.h"
#include "shared/record.h"
#include "shared/records/properties.h"

namespace flowdeck {

/// Six words that name a property method and its companions. The others are the engine's.
struct OptionSet : std::array<Word, 6> {
  static OptionSet missing() {
    OptionSet set;
    set.fill(imiss());
    return set;
  }
  Word& option_set() { return (*this)[0]; }
  Word& chemistry() { return (*this)[2]; }        ///< 0 for none.
  Word& true_components() { return (*this)[3]; }  ///< 0 for NO.
};

inline OptionSet words_as_set(std::span<const Word> words) {
  OptionSet set{};
  std::copy_n(words.begin(), std::min(words.size(), set.size()), set.begin());
  return set;
}

/// The set in force for a block (mode 1) or a level (mode 2, 0 for the current one), inherited from the
/// levels that hold it; the global default for any other mode, or when none of them has one.
OptionSet FNDPOP(Word mode, Word object);

}  // namespace flowdeck
