/// Between character strings and texts packed four characters to a word.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "flowdeck/types.h"

namespace flowdeck {

/// The words that hold so many characters.
constexpr Word words_for(Word characters) {
  return (characters + kCharactersPerWord - 1) / kCharactersPerWord;
}

/// Character `position` of a packed text, counted from 1.
inline char& character_at(Word* text, Word position) {
  return reinterpret_cast<char*>(text +
                                 (position - 1) / kCharactersPerWord)[(position - 1) % kCharactersPerWord];
}

/// All characters of the words, trailing blanks included.
std::string unpack(std::span<const Word> words);

template <std::size_t N>
std::string unpack(const Packed<N>& text) {
  return unpack(std::span<const Word>{text.words});
}

/// Fills `words` with the text, cut or padded with blanks.
void pack(std::string_view text, std::span<Word> words);
std::vector<Word> pack(std::string_view text);

/// The first N words of a longer or shorter text, padded with blank words.
template <std::size_t N>
Packed<N> leading(std::span<const Word> words) {
  Packed<N> text;
  std::copy_n(words.begin(), std::min(N, words.size()), text.words.begin());
  return text;
}

/// Without trailing blanks and NULs.
std::string trimmed(std::string_view text);

template <std::size_t N>
std::string trimmed(const Packed<N>& text) {
  return trimmed(unpack(text));
}

/// Cut or padded with blanks to `width`, as a character assignment does.
std::string padded(std::string_view text, std::size_t width);

/// Assigns to a caller's character argument.
void assign(std::span<char> target, std::string_view text);

/// The words of a text record, as the engine delimits them.
std::span<Word> stored_text(Word text_record);

}  // namespace flowdeck
