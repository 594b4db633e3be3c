/// What follows from an item's text once its end is found.
#pragma once

#include "input/scanner/items.h"

namespace flowdeck {

/// Whether the digits gathered so far are too many for an integer.
bool exceeds_integer(std::span<const Word> text);
void convert_integer(const ItemFields& item);
void convert_real(const ItemFields& item);
void check_statement_length(std::span<const Word> line);

/// In some paragraphs the underscore is a letter, and texts lose their leading blank words.
void follow_paragraph_word(Word first_word);
void trim_text_for_paragraph(const ItemFields& item);

}  // namespace flowdeck
