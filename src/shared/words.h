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

#ifdef FLOWDECK_SANITIZE
/// The sanitize build checks every word a view reaches against the words its record holds.
#define FLOWDECK_CHECKED_VIEWS 1
#endif

/// Stops the run for a word that lies outside its view. Never returns.
[[noreturn]] void report_word_outside(Word offset, Word words, Word limit);

/// A view of numbered words. It owns nothing, so a const view still writes. `First` is the number of the
/// first word. In the checked build a view that knows its length refuses any word beyond it.
template <Word First>
class NumberedWords {
 public:
  /// The length of a view whose record is not known: the store alone guards it.
  static constexpr Word kUnknownLength = -1;

  explicit NumberedWords(Word* first, [[maybe_unused]] Word length = kUnknownLength) : first_(first) {
#ifdef FLOWDECK_CHECKED_VIEWS
    length_ = length;
#endif
  }

  Word& word(Word number) const {
    check(number, 1);
    return first_[number - First];
  }
  std::span<Word> words(Word first, Word count) const {
    check(first, count);
    return span_of(address(first), count);
  }

  /// A real, a packed text or an enum that begins at a word.
  template <class T>
  T& field(Word number) const {
    check(number, words_spanned<T>(1));
    return as<T>(first_[number - First]);
  }

  template <class T>
  std::span<T> fields(Word first, Word count) const {
    check(first, words_spanned<T>(count));
    return span_of(reinterpret_cast<T*>(address(first)), count);
  }

  Word* address(Word number = First) const { return first_ + (number - First); }

  /// The words from `number` on, as a view of its own that keeps what is left of the length.
  NumberedWords<0> from(Word number) const {
#ifdef FLOWDECK_CHECKED_VIEWS
    return NumberedWords<0>{address(number), length_ < 0 ? kUnknownLength : length_ - (number - First)};
#else
    return NumberedWords<0>{address(number)};
#endif
  }

 protected:
  void move_to(Word* first, [[maybe_unused]] Word length = kUnknownLength) {
    first_ = first;
#ifdef FLOWDECK_CHECKED_VIEWS
    length_ = length;
#endif
  }

 private:
  template <class T>
  static constexpr Word words_spanned(Word count) {
    return (count * static_cast<Word>(sizeof(T)) + static_cast<Word>(sizeof(Word)) - 1) /
           static_cast<Word>(sizeof(Word));
  }

  void check([[maybe_unused]] Word number, [[maybe_unused]] Word count) const {
#ifdef FLOWDECK_CHECKED_VIEWS
    const Word offset = number - First;
    if (length_ >= 0 && count > 0 && (offset < 0 || offset + count > length_))
      report_word_outside(offset, count, length_);
#endif
  }

  Word* first_;
#ifdef FLOWDECK_CHECKED_VIEWS
  Word length_;
#endif
};

/// Records and shared areas count their words from 0.
using Words = NumberedWords<0>;

}  // namespace flowdeck
