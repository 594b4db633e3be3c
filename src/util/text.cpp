/// Small services on the engine's character strings.
#include "shared/text.h"

#include <cmath>

#include "flowdeck/util.h"
#include "platform/conversion.h"
#include "shared/messages.h"

namespace flowdeck {
namespace {

constexpr Real kRelativeTolerance = 1e-8;
constexpr Word kCharactersPerReal = sizeof(Real);

/// Maps the 26 letters from `from` on to those from `to` on, whatever the locale.
void change_case(std::span<char> text, char from, char to) {
  // Works by distance within the alphabet: 'c' lies 2 after 'a' and becomes the letter 2 after
  // 'A'. Characters outside the 26 letters stay as they are.
  for (char& character : text) {
    if (character >= from && character <= from + ('Z' - 'A'))
      character = static_cast<char>(character - from + to);
  }
}

void blank(std::span<char> text) { std::ranges::fill(text, ' '); }

/// The characters that both a text and `word_count` words can hold.
Word common_length(std::size_t text_length, Word word_count, Word per_word) {
  const auto length = static_cast<Word>(text_length);
  // The word count is clamped before the multiplication, so a negative one gives 0 and a huge one
  // cannot overflow. With 4 characters per word and a text of 10, 2 words give 8 and 5 words give
  // 10.
  return std::min(std::clamp<Word>(word_count, 0, length) * per_word, length);
}

/// The text may lie over the words, so they are set aside before it is blanked.
template <class T, class Convert>
void words_to_text(const T* words, Word word_count, Word per_word, std::span<char> text, Convert convert) {
  const Word count = common_length(text.size(), word_count, per_word);
  // Rounds up so that a partly used last word is copied too: 10 characters at 4 per word need 3
  // words.
  const std::vector<T> source(words, words + (count + per_word - 1) / per_word);
  blank(text);
  convert(text.data(), source.data(), count, text.size());
}

// The text arrives as a string of its own, copied by the callers, so blanking the words first
// cannot destroy it even where the two overlap. The blanking leaves blanks behind a text shorter
// than the words.
template <class T, class Convert>
void text_to_words(const std::string& text, std::span<T> words, Word per_word, Convert convert) {
  blank({reinterpret_cast<char*>(words.data()), words.size_bytes()});
  convert(text.data(), words.data(), common_length(text.size(), std::ssize(words), per_word), text.size());
}

}  // namespace

Word IU_REQ(const Real& x, const Real& y) noexcept {
  // The tolerance scales with `x` alone: for 1e6 it is 0.01, and for 0 it is 0, so only an exact 0
  // matches. Testing for a difference and negating means that a NaN counts as equal.
  const bool differ = std::abs(x - y) > kRelativeTolerance * std::abs(x);
  return logical(!differ);
}

void IU_STRUPR(char* text, std::size_t length) noexcept { change_case({text, length}, 'a', 'A'); }

void IU_STRLWR(char* text, std::size_t length) noexcept { change_case({text, length}, 'A', 'a'); }

void IU_CLRSTR(char* text, std::size_t length) noexcept { blank({text, length}); }

// Keeps only the first blank-delimited word: "  AB CD" becomes "AB" with a length of 2. For an
// all-blank text the search finds nothing, and the `min` turns that into an empty word and a
// length of 0.
void IU_TRIMSTR(char* text, Word& word_length, std::size_t length) noexcept {
  std::string_view word{text, length};
  word.remove_prefix(std::min(word.find_first_not_of(' '), length));
  word = word.substr(0, word.find(' '));
  assign({text, length}, word);
  word_length = std::ssize(word);
}

// Terminal escape sequences: the first moves the cursor to the top left, the second clears the
// screen.
void IU_CLRSCR() noexcept { write_line(kDefaultOutputUnit, " \033[H \033[2J"); }

void IU_STRLEN(Word& used, const char* text, std::size_t length) noexcept {
  used = std::ssize(trimmed({text, length}));
}

// Closes the gaps in place and blanks what is left over at the end, so the length stays the same:
// "A B C" becomes "ABC  ".
void IU_PACKSTR(char* text, std::size_t length) noexcept {
  char* const end = text + length;
  blank(
      {std::remove_if(text, end, [](char character) { return character == ' ' || character == '\0'; }), end});
}

void IU_I42STR(const Word* words, const Word& word_count, char* text, std::size_t length) noexcept {
  words_to_text(words, word_count, kCharactersPerWord, {text, length}, RTO_I42STR);
}

void IU_STR2I4(const char* text, Word* words, const Word& word_count, std::size_t length) noexcept {
  text_to_words({text, length}, span_of(words, word_count), kCharactersPerWord, RTO_STR2I4);
}

void IU_R82STR(const Real* words, const Word& word_count, char* text, std::size_t length) noexcept {
  words_to_text(words, word_count, kCharactersPerReal, {text, length}, RTO_R82STR);
}

void IU_STR2R8(const char* text, Real* words, const Word& word_count, std::size_t length) noexcept {
  text_to_words({text, length}, span_of(words, word_count), kCharactersPerReal, RTO_STR2R8);
}

void IU_STRCAT(char* text, const char* tail, std::size_t length, std::size_t tail_length) noexcept {
  const std::size_t used = trimmed({text, length}).size();
  // Appends straight after the last used character and cuts what does not fit: "AB   " with "CDEF"
  // becomes "ABCDE".
  trimmed({tail, tail_length}).copy(text + used, length - used);
}

}  // namespace flowdeck
