/// The types of the library's boundary.
///
/// Every routine is `extern "C"` and takes each argument by address; a C++ reference is that address. The
/// length of a character argument follows all other arguments, by value. C and Fortran callers pass 8-byte
/// integers and reals, and an array of words where a packed text is declared; C callers include
/// flowdeck/flowdeck_c.h, which declares the same routines with C types.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace flowdeck {

using Word = std::int64_t;
using Real = double;

/// A text word holds four characters, followed by four blanks.
inline constexpr Word kCharactersPerWord = 4;

/// The first four characters of `text` as a text word.
constexpr Word text_word(std::string_view text) {
  std::uint64_t word = 0;
  for (std::size_t byte = 0; byte < sizeof(Word); ++byte) {
    const char character = byte < kCharactersPerWord && byte < text.size() ? text[byte] : ' ';
    word |= std::uint64_t{static_cast<unsigned char>(character)} << (8 * byte);
  }
  return static_cast<Word>(word);
}

inline constexpr Word kBlankWord = text_word("");

/// A text of N text words, padded with blanks.
template <std::size_t N>
struct Packed {
  std::array<Word, N> words{};

  constexpr Packed() { words.fill(kBlankWord); }

  /// Cuts a text that is too long.
  constexpr explicit Packed(std::string_view text) : Packed() {
    for (std::size_t k = 0; k < N && k * kCharactersPerWord < text.size(); ++k) {
      words[k] = text_word(text.substr(k * kCharactersPerWord));
    }
  }

  template <std::size_t Size>
  constexpr Packed(const char (&literal)[Size]) : Packed(std::string_view{literal, Size - 1}) {
    static_assert(Size - 1 <= N * kCharactersPerWord, "the text does not fit");
  }

  constexpr bool operator==(const Packed&) const = default;
};

using Name = Packed<2>;       ///< The ID of an object, a component or a substream: 8 characters.
using Keyword = Packed<3>;    ///< A keyword of the input language: 12 characters.
using UnitLabel = Packed<4>;  ///< A unit of measure: 16 characters.

}  // namespace flowdeck
