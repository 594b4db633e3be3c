/*
 * Fills the scanner's transition table: for each state and class of character, the action to take
 * and the state that follows. set_up_grammar writes a default for every state number and then runs
 * the define_ functions, each for one family of states. They write through In, whose constructor
 * sets a state's whole row and whose on() calls then replace parts of it, so the order of rules
 * within a state matters. ItemScan reads the cells as it meets each character.
 */
#include "input/scanner/grammar.h"

#include <cstdint>

#include "shared/ranges.h"

namespace flowdeck {
namespace {

using enum CharacterClass;
using enum ScanAction;
using enum ScanState;

struct Classes {
  constexpr Classes(CharacterClass only) : bits(std::uint32_t{1} << code_of(only)) {}
  constexpr explicit Classes(std::uint32_t mask) : bits(mask) {}
  std::uint32_t bits;
};

constexpr Classes operator|(Classes left, Classes right) { return Classes{left.bits | right.bits}; }
constexpr Classes operator|(CharacterClass left, CharacterClass right) { return Classes{left} | right; }

constexpr Classes kAll{~std::uint32_t{0}};
constexpr Classes kExponentLetters = letter_d | letter_e;
constexpr Classes kLetters = letter_c | kExponentLetters | letter_f | letter | dollar;
constexpr Classes kAlphanumeric = kLetters | digit;
constexpr Classes kSigns = plus | minus;
constexpr Classes kQuotes = apostrophe | quotation_mark;
/// What a word may hold beside letters and digits.
constexpr Classes kJoiners = colon | comma | kSigns;
// What cannot follow a number; in in-line Fortran the punctuation can.
constexpr Classes kNeverAfterNumber = kLetters | colon | other;
constexpr Classes kPunctuation = comma | kSigns | kQuotes;

/// Writes the transitions of one state. A later rule holds over an earlier one.
class In {
 public:
  // Every class gets `otherwise` first, and a forbidden character ends the item as an error unless
  // a later on() replaces that. A state given as `otherwise` means: store the character and go
  // there.
  In(ScanState state, ScanAction otherwise) : state_(state) { on(kAll, otherwise).on(forbidden, end_error); }
  In(ScanState state, ScanState otherwise) : state_(state) { on(kAll, otherwise).on(forbidden, end_error); }

  In& on(Classes classes, ScanState next) { return on(classes, ScanAction::store, next); }
  // Writes to the table at once, so a copy of an In works on the same row. For an action that ends
  // the item, `next` is not read.
  In& on(Classes classes, ScanAction action, ScanState next = start) {
    for (const Word number : one_to(Transition::kClasses)) {
      // Each state has 25 cells: class 3 in state 2 has its action at index 25 * 1 + 3 - 1 = 27
      // and its next state, less one, at 27 + 25 * 55 = 1402.
      if ((classes.bits >> number & 1) != 0) Transition{state_, CharacterClass{number}}.set(action, next);
    }
    return *this;
  }

 private:
  ScanState state_;
};

void define_starts() {
  const auto anywhere = [](In state) {
    return state.on(input_end, after_input)
        .on(blank, ScanState::blanks)
        .on(bracket, drop, units)
        .on(ampersand, clear, after_ampersand)
        .on(semicolon, clear, after_semicolon);
  };
  anywhere(In(start, word_1))
      .on(line_start, drop, column_1)
      .on(line_end | special, after_delimiter)
      .on(slash, after_slash)
      .on(dollar, word_tail)
      .on(digit, digits)
      .on(point, leading_point)
      .on(minus, leading_minus)
      .on(plus, leading_plus)
      .on(apostrophe, drop, literal)
      .on(quotation_mark, drop, opening)
      .on(colon | comma | other, bad_start);
  // The rules for C and F must follow the one for kLetters, which contains both.
  anywhere(In(column_1, bad_column_1))
      .on(kLetters, paragraph_word)
      .on(letter_c, c_in_column_1)
      .on(letter_f, f_in_column_1);
}

void define_separators() {
  In(ScanState::blanks, end_blanks).on(blank, ScanState::blanks);
  In(after_slash, end_slash_or_minus).on(blank, drop, after_slash).on(line_end, drop, after_delimiter);
  In{after_delimiter, end_delimiter};
  In{after_ampersand, join_lines};
  In{after_semicolon, skip_comment};
  In{after_input, end_input};
}

void define_words() {
  constexpr ScanState kByLength[] = {word_1, word_2, word_3, word_4, word_5, word_6, word_7, word_tail};
  for (std::size_t k = 0; k < std::size(kByLength); ++k) {
    // Letters and digits move up one state at a time and a joiner jumps to the last, so AB-1
    // passes word_1, word_2, word_tail, word_tail. The min makes word_tail lead to itself.
    const ScanState longer = kByLength[std::min(k + 1, std::size(kByLength) - 1)];
    In(kByLength[k], end_word).on(kAlphanumeric, longer).on(kJoiners, word_tail).on(point, malformed_point);
  }

  const auto from_column_1 = [](ScanState state) {
    return In(state, end_paragraph_word).on(kAlphanumeric, paragraph_word).on(minus, paragraph_hyphen);
  };
  from_column_1(paragraph_word);
  from_column_1(c_in_column_1).on(blank, whole_line);
  // blank_first overwrites the stored F with a blank, and take_line keeps that first column, so
  // the statement's other columns stay where they were.
  from_column_1(f_in_column_1).on(blank, blank_first, whole_line);
  In(paragraph_hyphen, abandon_word).on(kAlphanumeric, paragraph_word);
  In{whole_line, take_line};
}

void define_unsigned_numbers() {
  // 12E5 becomes a real with an exponent, but 12E5A a word and 12E alone a long word. The rule for
  // kExponentLetters has to follow the one for kLetters, which contains them.
  In(digits, end_integer)
      .on(kLetters | kJoiners, word_tail)
      .on(kExponentLetters, allow_sign, digits_exponent_letter)
      .on(digit, digits)
      .on(point, fraction);
  In(digits_exponent_letter, end_at_exponent_letter)
      .on(kLetters | kJoiners, forbid_sign, word_tail)
      .on(kSigns, forbid_sign, digits_exponent_sign)
      .on(digit, forbid_sign, digits_exponent);
  In(digits_exponent_sign, end_long_word).on(kLetters | kJoiners, word_tail).on(digit, digits_exponent);
  In(digits_exponent, end_exponent).on(kLetters | kJoiners, word_tail).on(digit, digits_exponent);
}

void define_other_numbers() {
  In(leading_minus, end_slash_or_minus).on(digit, signed_digits).on(point, leading_point);
  In(leading_plus, bad_after_plus).on(digit, signed_digits).on(point, leading_point);
  In(leading_point, bad_after_point).on(digit, fraction);
  // After a sign the digits can no longer turn into a word, so -12A is reported where 12A would
  // pass. -12E+3 goes on through exponent_letter, exponent_sign and exponent.
  In(signed_digits, end_integer)
      .on(kNeverAfterNumber, bad_after_integer)
      .on(kPunctuation, punctuation_after_integer)
      .on(kExponentLetters, allow_sign, exponent_letter)
      .on(digit, signed_digits)
      .on(point, fraction);
  // Outside in-line Fortran 1.2.3 does not stop at the second point: bad_after_real hands it to
  // the malformed states, which gather the rest into the same item.
  In(fraction, end_real)
      .on(kNeverAfterNumber | point, bad_after_real)
      .on(kPunctuation, punctuation_after_real)
      .on(kExponentLetters, allow_sign, exponent_letter)
      .on(digit, fraction);
  In(exponent_letter, bad_after_exponent_letter)
      .on(kSigns, forbid_sign, exponent_sign)
      .on(digit, forbid_sign, exponent);
  In(exponent_sign, bad_after_exponent_sign).on(digit, exponent);
  In(exponent, end_exponent)
      .on(kNeverAfterNumber | point, bad_after_exponent)
      .on(kPunctuation, punctuation_after_exponent)
      .on(digit, exponent);

  In(malformed_point, end_malformed_at_point).on(kAlphanumeric | kJoiners, malformed).on(forbidden, start);
  In(malformed, end_malformed)
      .on(kAlphanumeric | kJoiners, malformed)
      .on(point, malformed_point)
      .on(forbidden, start);
}

/// A text in `state` goes on in the next line when that begins with a blank.
In continued(In rules, ScanState state, ScanState at_line_end, ScanState in_next_line, ScanAction otherwise) {
  // The line end and the line start are stored on the way; continue_text takes them out again once
  // a blank shows that the text goes on.
  In(at_line_end, unclosed_at_line_end).on(line_start, in_next_line);
  In(in_next_line, otherwise).on(blank, continue_text, state);
  return rules.on(line_end, at_line_end);
}

void define_texts() {
  continued(In(literal, literal), literal, literal_line_end, literal_next_line, abandon_text)
      .on(line_start | input_end, unclosed_literal)
      .on(apostrophe, drop, literal_closed);
  // 'DON''T' gives DON'T: an apostrophe is dropped on the way here, and a second one straight
  // after it is stored and reopens the text.
  In(literal_closed, end_long_word).on(apostrophe, literal);

  const auto in_quotes = [](ScanState state, ScanState at_line_end, ScanState in_next_line,
                            ScanAction otherwise) {
    return continued(In(state, quoted), state, at_line_end, in_next_line, otherwise)
        .on(line_start | input_end, unclosed_quoted)
        .on(quotation_mark, drop, quoted_closed);
  };
  in_quotes(opening, opening_line_end, opening_next_line, abandon_quoted).on(blank, drop, opening);
  // The first blank is stored on entering gap and further ones are dropped there, so three blanks
  // between two words become one.
  in_quotes(quoted, quoted_line_end, quoted_next_line, abandon_quoted).on(blank, gap);
  in_quotes(gap, gap_line_end, gap_next_line, abandon_text).on(blank, drop, gap);
  In(quoted_closed, end_long_word).on(quotation_mark, quoted);

  In(units, units)
      .on(line_start | line_end | input_end, unclosed_units)
      .on(blank | kQuotes, drop, units)
      .on(bracket, drop, units_closed);
  In{units_closed, end_units};
}

}  // namespace

// The defaults have to come first, or they would wipe out the rules. The define_ functions could
// run in any order, as no two of them touch the same state.
void set_up_grammar() {
  // This stays for the few state numbers that nothing leads to.
  for (const Word number : one_to(Transition::kStates)) In{ScanState{number}, start};
  define_starts();
  define_separators();
  define_words();
  define_unsigned_numbers();
  define_other_numbers();
  define_texts();
}

}  // namespace flowdeck
