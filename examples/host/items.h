/// The scanner's items, as the reader takes them from the lookahead window.
#pragma once

#include <string>
#include <string_view>

#include "shared/records/input_item.h"

namespace flowdeck::host {

/// Starts the scanner on a plain text, whose lines are numbered from 1.
void begin_input(std::string_view text, Word level);

inline Item current_item() { return LITEM(1); }
/// The characters of the current item.
std::string current_text();

/// Whether a Name, a Keyword or another packed text has room for all of `text`.
template <class Text>
bool fits(std::string_view text) {
  return words_for(std::ssize(text)) <= std::ssize(Text{}.words);
}

/// Moves on to the next item. Messages name the line of the current one.
void advance();
/// Frees what the items that were looked ahead at own.
void end_input();

bool at_end_of_input();
/// At a paragraph's keyword or at the end of the input.
inline bool at_paragraph_end() { return current_item().type() == ItemType::paragraph_word; }
bool at_end_of_line();
bool at(char delimiter);
/// At a word, a number or a quoted text.
bool at_value();
/// At a word that an equals sign follows.
bool at_keyword();

/// Moves past the delimiter if it is the current item.
bool take(char delimiter);

}  // namespace flowdeck::host
