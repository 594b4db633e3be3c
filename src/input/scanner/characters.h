/// The classes of the character codes, and their changes for in-line Fortran.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {

// The modes of IU_TOPUNC that concern only the underscore.
inline constexpr Word kUnderscoreIsLetter = -1;
inline constexpr Word kUnderscoreAsBefore = -2;

void set_up_characters();

// The system's fixed texts are ASCII; the input is in the run's character set.

/// The ASCII character for a code of the run's character set; 0 for a code that stands for none.
char ascii_of(Word code);
/// A text word in ASCII.
Word ascii_word(Word word);

/// Plus, minus and comma become delimiters, as in-line Fortran has them outside an exponent.
void make_signs_delimiters();
void restore_signs();

}  // namespace flowdeck
