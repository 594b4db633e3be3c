/// The scanner's automaton. The engine sees its tables, so states and actions have fixed numbers.
#pragma once

#include "input/scanner/state.h"

namespace flowdeck {

enum class ScanState : Word {
  start = 1,
  blanks = 2,
  column_1 = 3,
  after_input = 4,
  after_slash = 5,
  after_delimiter = 6,
  after_ampersand = 8,
  after_semicolon = 9,

  // Words, by the characters read so far
  word_1 = 15,
  word_2 = 31,
  word_3 = 41,
  word_4 = 47,
  word_5 = 49,
  word_6 = 55,
  word_7 = 50,
  word_tail = 16,

  // What begins in column 1
  c_in_column_1 = 17,
  f_in_column_1 = 18,
  paragraph_word = 19,
  paragraph_hyphen = 33,
  whole_line = 32,

  // Numbers. Unsigned digits and their exponent may still turn out to be a word.
  leading_minus = 7,
  leading_plus = 12,
  leading_point = 10,
  digits = 11,
  digits_exponent_letter = 25,
  digits_exponent_sign = 36,
  digits_exponent = 35,
  signed_digits = 20,
  fraction = 24,
  exponent_letter = 34,
  exponent_sign = 44,
  exponent = 43,
  malformed_point = 53,
  malformed = 54,

  // Between apostrophes
  literal = 14,
  literal_line_end = 30,
  literal_next_line = 40,
  literal_closed = 29,

  // Between quotation marks: at the opening, in the text, and in a gap of blanks
  opening = 13,
  opening_line_end = 28,
  opening_next_line = 39,
  quoted = 27,
  quoted_line_end = 38,
  quoted_next_line = 46,
  gap = 37,
  gap_line_end = 45,
  gap_next_line = 48,
  quoted_closed = 26,

  units = 51,
  units_closed = 52,
};

/// An action that ends the item leaves the current character for the next one.
enum class ScanAction : Word {
  store = 0,
  drop = 1,
  clear = 2,
  bad_start = 3,
  end_blanks = 4,
  bad_column_1 = 5,
  end_slash_or_minus = 6,
  end_input = 7,
  end_delimiter = 8,
  join_lines = 9,
  skip_comment = 10,
  bad_after_plus = 11,
  end_integer = 12,
  unclosed_quoted = 13,
  end_word = 14,
  end_long_word = 15,
  end_paragraph_word = 16,
  blank_first = 17,
  end_real = 18,
  unclosed_at_line_end = 19,
  take_line = 20,
  abandon_word = 21,
  bad_after_exponent_sign = 22,
  end_exponent = 23,
  abandon_quoted = 24,
  continue_text = 25,
  abandon_text = 26,
  unclosed_units = 28,
  end_units = 29,
  unclosed_literal = 30,
  bad_after_point = 31,
  allow_sign = 32,
  end_at_exponent_letter = 33,
  forbid_sign = 34,
  bad_after_exponent_letter = 35,
  end_error = 36,
  bad_after_integer = 37,
  bad_after_real = 38,
  bad_after_exponent = 39,
  punctuation_after_integer = 40,
  punctuation_after_real = 41,
  punctuation_after_exponent = 42,
  end_malformed_at_point = 43,
  end_malformed = 44,
};

/// What one class of character does in one state.
class Transition {
 public:
  static constexpr Word kClasses = 25;
  static constexpr Word kStates = 55;

  Transition(ScanState state, CharacterClass seen)
      : cell_(&IU_ICRY[kClasses * (code_of(state) - 1) + code_of(seen) - 1]) {}

  ScanAction action() const { return ScanAction{cell_[0]}; }
  ScanState next() const { return ScanState{cell_[kClasses * kStates] + 1}; }
  void set(ScanAction action, ScanState next) const {
    cell_[0] = code_of(action);
    cell_[kClasses * kStates] = code_of(next) - 1;
  }

 private:
  Word* cell_;
};

void set_up_grammar();

}  // namespace flowdeck
