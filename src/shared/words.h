/// The base of every view: a run of words that holds integers, reals and texts alike.
#pragma once

#include <algorithm>
#include <span>
#include <type_traits>

#include "flowdeck/types.h"
#include "platform/store.h"

namespace flowdeck {

/// The words from `first` on, seen as a real, a packed text or an enum.
template <class T>
T& as(Word& first) {
  return reinterpret_cast<T&>(first);
}

template <class T>
const T& as(const Word& first) {
  return reinterpret_cast<const T&>(first);
}

/// The code of an enumerator, to hand to the engine or to store.
template <class Enum>
constexpr Word code_of(Enum value) {
  static_assert(std::is_enum_v<Enum>);
  return static_cast<Word>(value);
}

/// A span over a count that came from the store or a caller: one below 1 gives an empty span.
template <class T>
std::span<T> span_of(T* first, Word count) {
  return {first, static_cast<std::size_t>(std::max<Word>(count, 0))};
}

/// The number, from 1, of the first element that equals `value`; 0 when there is none.
template <class Range, class T>
Word position_in(const Range& range, const T& value) {
  const auto found = std::find(std::begin(range), std::end(range), value);
  return found == std::end(range) ? 0 : found - std::begin(range) + 1;
}

template <class Range, class T>
bool contains(const Range& range, const T& value) {
  return position_in(range, value) != 0;
}

inline Word& word_at(Word location) { return DMS_PLEX[location]; }
inline Real& real_at(Word location) { return as<Real>(DMS_PLEX[location]); }

/// A view of numbered words. It owns nothing, so a const view still writes. `First` is the number of the
/// first word.
template <Word First>
class NumberedWords {
 public:
  explicit NumberedWords(Word* first) : first_(first) {}

  Word& word(Word number) const { return first_[number - First]; }
  std::span<Word> words(Word first, Word count) const { return span_of(address(first), count); }

  /// A real, a packed text or an enum that begins at a word.
  template <class T>
  T& field(Word number) const {
    return as<T>(word(number));
  }

  template <class T>
  std::span<T> fields(Word first, Word count) const {
    return span_of(reinterpret_cast<T*>(address(first)), count);
  }

  Word* address(Word number = First) const { return first_ + (number - First); }

 protected:
  void move_to(Word* first) { first_ = first; }

 private:
  Word* first_;
};

/// Records and shared areas count their words from 0.
using Words = NumberedWords<0>;

}  // namespace flowdeck
