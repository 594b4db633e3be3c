/// The characters of in-line Fortran: statements from stored lines, each closed by an end of line.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {

enum class TextStart { ready, ended, label_clash };

/// Makes the first character of a text current; does nothing to a text that is under way.
TextStart begin_fortran_text();

/// Stores the current character in `text` and moves on, or sets a compile error and stays.
void advance_in_fortran(Word* text);

}  // namespace flowdeck
