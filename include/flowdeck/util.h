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

// A type is a row of the units table; the three converters take 0 for any type. They ignore the case of
// `unit` and read at most 16 characters of it. A units code is a type, or a type plus 1000.

/// Converts from SI to `unit`. Gauge units count from the run's reference pressure. An unknown unit gets a
/// message and gives RMISS.
Real IU_SI2UU(const Real& value, const Word& type, const char* unit, std::size_t unit_length) noexcept;

/// Converts from `unit` to SI; RMISS stays RMISS. With type 0, 31 or 33, the prefix DELTA- chooses type 31
/// and HEAD- type 33. An unknown unit is reported as an error and gives `value` back.
Real IU_UU2SI(const Real& value, const Word& type, const char* unit, std::size_t unit_length) noexcept;

/// Converts to `unit` when `to_user` is not 0, otherwise to SI; the unit's offset counts when `with_offset`
/// is not 0. It knows neither prefixes nor the reference pressure. An unknown unit is treated as by IU_UU2SI.
Real IU_UUSIC(const Real& value, const Word& type, const char* unit, const Word& with_offset,
              const Word& to_user, std::size_t unit_length) noexcept;

/// Converts `value` to SI in place, from the named units set or, for the no-ID value, from the one in force.
/// When the global record has a units record, a code of 1000 or more counts as its type.
void IU_UPPCVI(const Word& code, Real& value, const Name& units_set) noexcept;

/// Checks the label in `label_record` against the type of `code`, then against the types that may stand in
/// for it, which depend on `kind` and on the `quantity` it is for. `found` is -1 when the label is empty or
/// known, otherwise 0. `code` becomes the code under which it is known, `label` the label, and `unit` its
/// number (IMISS without a lookup). `attempt` is 1 for the type itself, 2 or 3 for an alternative, and 4
/// when all alternatives failed.
void IU_CKLABL(const Word& label_record, const Word& kind, Word& code, Word& attempt, UnitLabel& label,
               Word& found, Word& unit, const Name& quantity) noexcept;

/// Multiplies `value`, unless it is RMISS, by the factor in `row` of the current factor table. Without a
/// table it reports so and leaves `value` alone.
void IU_UCONDT(const Word& row, Real& value) noexcept;

/// Makes an integer record, which the caller owns and frees, with a word for each type of the units table:
/// word i - 1 holds the number of the unit that the units set in force uses for type i.
void IU_UNTCOL(Word& record) noexcept;

}  // extern "C"
}  // namespace flowdeck
