/// Property option sets, and the records that they name.
#pragma once

#include <array>

#include "shared/markers.h"
#include "shared/record.h"

namespace flowdeck {

/// Six words that name a property method and its companions. The others are the engine's.
struct OptionSet : std::array<Word, 6> {
  static OptionSet missing() {
    OptionSet set;
    set.fill(imiss());
    return set;
  }
  Word& option_set() { return (*this)[0]; }
  Word& chemistry() { return (*this)[2]; }  ///< 0 for none.
  Word& true_components() { return (*this)[3]; }  ///< 0 for NO.
};

inline OptionSet words_as_set(std::span<const Word> words) {
  OptionSet set{};
  std::copy_n(words.begin(), std::min(words.size(), set.size()), set.begin());
  return set;
}

/// Says on which reference state for ionic species a property method or a chemistry's constants stand.
enum class ReferenceState : Word { unknown = 0, unsymmetric = 1, symmetric = 2 };

/// The record of a property option set.
struct OptionSetRecord : Record {
  using Record::Record;
  Name& name() const { return field<Name>(0); }
  ReferenceState basis() const {
    return names_record(word(7)) ? ReferenceState{Record{word(7)}.word(2)} : ReferenceState::unknown;
  }
};

struct Chemistry : Record {
  using Record::Record;
  Name& name() const { return field<Name>(3); }
};

/// The set in force for a block (mode 1) or a level (mode 2, 0 for the current one), inherited from the
/// levels that hold it; the global default for any other mode, or when none of them has one.
OptionSet FNDPOP(Word mode, Word object);

}  // namespace flowdeck
