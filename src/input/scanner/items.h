/// Cuts the stream of characters into items.
#pragma once

#include <span>

#include "shared/records/input_item.h"

namespace flowdeck {

/// Where an item is delivered.
struct ItemFields {
  ItemType& type;
  std::span<Word> text;
  Word& length;
  Word& integer;
  Real& real;
  Word& line_number;
  Word& level;
  /// False for a caller without room for text: `text` is then a spare word for the writes that every item
  /// makes, and nothing is stored in it.
  bool stores_text = true;
};

/// The text must be blank beforehand; the caller knows best how much of it is.
void scan_item(const ItemFields& item);
void deliver_end_of_input(const ItemFields& item);
void forget_paragraph();

/// Every byte of a blank word is a blank, so this is as fast as clearing memory.
inline void blank_out(std::span<Word> text) {
  std::fill_n(reinterpret_cast<char*>(text.data()), text.size_bytes(), ' ');
}

/// Blanks what the item has stored, and starts it afresh.
void LEXCLR(std::span<Word> text);

}  // namespace flowdeck
