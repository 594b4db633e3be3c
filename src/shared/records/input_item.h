/// The items that the scanner delivers, and the window in which the parser sees them.
#pragma once

#include "platform/engine_areas.h"
#include "shared/record.h"
#include "shared/text.h"

namespace flowdeck {

enum class ItemType : Word {
  error = -2,
  empty = -1,
  blanks = 0,
  word = 1,
  long_word = 2,  ///< Also quoted text in keyword input.
  integer = 3,
  real = 4,
  real_with_exponent = 5,
  paragraph_word = 6,  ///< A word in column 1, or the end of the input.
  whole_line = 7,
  skipped = 8,
  delimiter = 9,
  foreign = 10,  ///< Put in the window by the engine only.
  units = 11,
  fortran_text = 12,
  malformed_number = 13,
};

struct Item : Words {
  static constexpr Word kSize = 26;
  static constexpr Word kTextWords = 16;

  using Words::Words;
  ItemType& type() const { return field<ItemType>(0); }
  Word& line_number() const { return word(1); }
  Word& length() const { return word(2); }
  Word& capacity() const { return word(3); }
  Word& integer() const { return word(5); }
  Real& real() const { return field<Real>(6); }
  Word& level() const { return word(8); }
  std::span<Word> slot_text() const { return words(10, kTextWords); }

  /// A longer text lies in a record, which whoever consumes the item frees.
  bool has_text_record() const { return length() > kTextWords * kCharactersPerWord; }
  Word& text_record() const { return slot_text().front(); }
  std::span<Word> text() const {
    return has_text_record() ? Record{text_record()}.words() : slot_text().first(words_for(length()));
  }

  bool is_empty() const { return slot_text().front() == kBlankWord; }
  void consume() const { slot_text().front() = kBlankWord; }
};

/// The window has the slots 0 to 4; slot 1 holds the item that the parser is looking at.
inline constexpr Word kLastSlot = 4;
inline Item LITEM(Word slot) { return Item{&DMS_SYN[894 + Item::kSize * slot]}; }

// The codes that stand for the end of a line and of the input, as an item's first character.
inline Word& end_of_line_code() { return DMS_LEX[534]; }
inline Word& end_of_input_code() { return DMS_LEX[535]; }

}  // namespace flowdeck
