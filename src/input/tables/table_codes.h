/// Table codes that depend on an object, and the answers that go back in the object's place.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {

/// A negative table code: -n applies rule n to the first object, and -(100 + n) to the second.
class ObjectCode {
 public:
  explicit ObjectCode(Word code) : code_(code) {}
  bool uses_second() const { return code_ <= -kSecondObject; }
  Word rule() const { return -(uses_second() ? code_ + kSecondObject : code_); }

 private:
  static constexpr Word kSecondObject = 100;
  Word code_;
};

/// Replaces a name by the table row that it was found in.
template <std::size_t N>
void replace_by_row(Packed<N>& name, Word row) {
  name.words[0] = row;
  name.words[1] = 0;
}

}  // namespace flowdeck
