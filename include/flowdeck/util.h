/// Text, numbers and units of measure.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

// ---- Text and numbers ----

/// -1 (true) unless `y` differs from `x` by more than 1e-8 of `x`; then 0.
Word IU_REQ(const Real& x, const Real& y) noexcept;

/// Turns the letters a to z into upper case, in place.
void IU_STRUPR(char* text, std::size_t length) noexcept;
/// Turns the letters A to Z into lower case, in place.
void IU_STRLWR(char* text, std::size_t length) noexcept;
/// Fills the text with blanks.
void IU_CLRSTR(char* text, std::size_t length) noexcept;
/// Keeps only the first blank-delimited word, moved to the start, and gives its length; 0 for a blank text.
void IU_TRIMSTR(char* text, Word& word_length, std::size_t length) noexcept;
/// Gives the length of the text without its trailing blanks and NULs.
void IU_STRLEN(Word& used, const char* text, std::size_t length) noexcept;
/// Removes every blank and NUL, and fills the end with blanks.
void IU_PACKSTR(char* text, std::size_t length) noexcept;
/// Appends `tail` to `text`, both without their trailing blanks and NULs. What does not fit is dropped.
void IU_STRCAT(char* text, const char* tail, std::size_t length, std::size_t tail_length) noexcept;

/// Unpacks words of 4 characters into the text, which is cut or padded with blanks.
void IU_I42STR(const Word* words, const Word& word_count, char* text, std::size_t length) noexcept;
/// Packs the text into words of 4 characters; it is cut or padded with blanks.
void IU_STR2I4(const char* text, Word* words, const Word& word_count, std::size_t length) noexcept;
/// As IU_I42STR, with 8 characters to a word.
void IU_R82STR(const Real* words, const Word& word_count, char* text, std::size_t length) noexcept;
/// As IU_STR2I4, with 8 characters to a word.
void IU_STR2R8(const char* text, Real* words, const Word& word_count, std::size_t length) noexcept;

/// Writes the sequence that clears a terminal to the default output unit.
void IU_CLRSCR() noexcept;

// ---- Units of measure ----

}  // extern "C"
}  // namespace flowdeck
