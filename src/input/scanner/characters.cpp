/*
 * Gives each character code its class for the scanner, by the run's character set, and changes
 * some classes for a time. set_up_characters must come first: it fills the class table and notes
 * the codes of the signs and the blank, which the other functions rely on. IU_TOPUNC then switches
 * by mode: above 0 enters in-line Fortran, 0 returns to keyword input, and two negative modes
 * concern the underscore alone. What must be put back lies partly in the scanner's state and
 * partly in `borrowed`, which holds one level of saving only.
 */
#include "input/scanner/characters.h"

#include <array>
#include <optional>
#include <string_view>

#include "flowdeck/input.h"
#include "input/scanner/state.h"
#include "shared/areas.h"

namespace flowdeck {
namespace {

using enum CharacterClass;

enum class CharacterSet { ascii, ebcdic, high_bit_ascii };

struct Members {
  CharacterClass character_class;
  std::string_view ascii;
  std::string_view ebcdic;
};

// A code in no row keeps the class `other`, as lower-case letters and the underscore do after
// set-up. C, D, E and F have classes of their own, so a test for `letter` alone misses them.
constexpr Members kMembers[] = {
    {bracket, "<>[]{}", "\x4A\x4C\x5A\x6E\xAD\xBD\xC0\xD0"},  // EBCDIC has two places for square brackets.
    {letter_c, "C", "\xC3"},
    {letter_d, "D", "\xC4"},
    {letter_e, "E", "\xC5"},
    {letter_f, "F", "\xC6"},
    {digit, "0123456789", "\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9"},
    {ampersand, "&", "\x50"},
    {blank, " ", "\x40"},
    {colon, ":", "\x7A"},
    {comma, ",", "\x6B"},
    {point, ".", "\x4B"},
    {dollar, "$", "\x5B"},
    {minus, "-", "\x60"},
    {apostrophe, "'", "\x7D"},
    {quotation_mark, "\"", "\x7F"},
    {semicolon, ";", "\x5E"},
    {slash, "/", "\x61"},
    {letter, "#ABGHI", "\x7B\xC1\xC2\xC7\xC8\xC9"},
    {letter, "JKLMNOPQR", "\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9"},
    {letter, "STUVWXYZ", "\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9"},
    {plus, "+", "\x4E"},
    {special, "()*=?", "\x4D\x5C\x5D\x6F\x7E"},
};

constexpr Word kHighBit = 128;
constexpr Word kUnderscore = 95;

/// What must be given back after in-line Fortran, and after a paragraph with underscores in its words.
struct Borrowed {
  // Ten places are enough for the classes as set up: ASCII has 6 brackets and EBCDIC 8.
  std::array<Word, 10> brackets{};
  std::size_t bracket_count = 0;
  std::optional<Word> colon;
  /// One place: each save overwrites it, so after two saves in a row the class given back is the one that
  /// the first save set.
  std::optional<CharacterClass> underscore;
} borrowed;

CharacterSet character_set() {
  constexpr Word kHighBitSetting = 6;
  const Word setting = settings().character_set();
  // A setting of 0 or less means EBCDIC, 6 means ASCII with the high bit, and any other, such as
  // 1, plain ASCII.
  if (setting < 1) return CharacterSet::ebcdic;
  return setting == kHighBitSetting ? CharacterSet::high_bit_ascii : CharacterSet::ascii;
}

// Gives the lowest code of the class. For the digits that is the code of "0": 48 in ASCII, 240 in
// EBCDIC.
std::optional<Word> first_code_of(CharacterClass wanted) {
  for (Word code = 0; code < ScannerState::kCodes; ++code) {
    if (scanner().class_of(code) == wanted) return code;
  }
  return std::nullopt;
}

void assign_classes(CharacterSet set) {
  const ScannerState state = scanner();
  for (Word code = 0; code < ScannerState::kCodes; ++code) state.class_of(code) = other;

  const Word offset = set == CharacterSet::high_bit_ascii ? kHighBit : 0;
  for (const Members& members : kMembers) {
    for (const char member : set == CharacterSet::ebcdic ? members.ebcdic : members.ascii) {
      // The cast keeps codes above 127 from turning negative where char is signed. With the high
      // bit set, "A" goes from 65 to 193.
      state.class_of(static_cast<unsigned char>(member) + offset) = members.character_class;
    }
  }

  // These marker codes must not be those of a listed character, or that character would lose its
  // class. In EBCDIC, 239 lies between "Z" at 233 and "0" at 240; in plain ASCII all three are
  // above 127.
  state.line_start() = set == CharacterSet::high_bit_ascii ? 252 : 239;
  end_of_line_code() = 254;
  end_of_input_code() = 255;
  state.class_of(state.line_start()) = line_start;
  state.class_of(end_of_line_code()) = line_end;
  state.class_of(end_of_input_code()) = input_end;
}

void lend_underscore(CharacterClass as) {
  borrowed.underscore = scanner().class_of(kUnderscore);
  scanner().class_of(kUnderscore) = as;
}

void give_back_underscore() {
  // The saved class is kept, so a second call writes it again. Without a save since set-up nothing
  // happens.
  if (borrowed.underscore) scanner().class_of(kUnderscore) = *borrowed.underscore;
}

void suspend_keyword_input() {
  const ScannerState state = scanner();
  // The place in the keyword input is saved because in-line Fortran uses the same fields for its
  // own characters. A second call before the return would overwrite it with values from the
  // Fortran text.
  state.saved_current() = state.current();
  state.saved_class() = state.current_class();
  state.saved_characters_left() = state.characters_left();
  state.saved_position() = state.position();
  state.saved_drops_current() = state.drops_current();
  parser().sentence_keyword().words.front() = kBlankWord;

  borrowed.bracket_count = 0;
  for (Word code = 0; code < ScannerState::kCodes; ++code) {
    if (state.class_of(code) != bracket || borrowed.bracket_count == borrowed.brackets.size()) continue;
    // The codes are listed because the class cannot tell them apart later: parentheses, among
    // others, are `special` from the start.
    borrowed.brackets[borrowed.bracket_count++] = code;
    state.class_of(code) = special;
  }
  // The colon is found by its class, since its code depends on the set: 58 in ASCII, 122 in
  // EBCDIC.
  borrowed.colon = first_code_of(colon);
  if (borrowed.colon) state.class_of(*borrowed.colon) = special;
  lend_underscore(dollar);
}

void resume_keyword_input() {
  const ScannerState state = scanner();
  state.fortran_mode() = FortranMode::off;
  state.current() = state.saved_current();
  state.current_class() = state.saved_class();
  state.characters_left() = state.saved_characters_left();
  state.position() = state.saved_position();
  state.drops_current() = state.saved_drops_current();

  for (const Word code : std::span{borrowed.brackets}.first(borrowed.bracket_count)) {
    state.class_of(code) = bracket;
  }
  if (borrowed.colon) state.class_of(*borrowed.colon) = colon;
  give_back_underscore();
}

/// The blank tells which set the classes were given for.
CharacterSet set_in_use() {
  constexpr Word kAsciiBlank = ' ';
  // The blank is 32 in ASCII and 160 with the high bit. Any other value, such as EBCDIC's 64, is
  // taken for EBCDIC.
  if (scanner().blank() == kAsciiBlank + kHighBit) return CharacterSet::high_bit_ascii;
  return scanner().blank() == kAsciiBlank ? CharacterSet::ascii : CharacterSet::ebcdic;
}

}  // namespace

char ascii_of(Word code) {
  constexpr Word kAsciiCodes = 128;
  switch (set_in_use()) {
    case CharacterSet::ascii: return code >= 0 && code < kAsciiCodes ? static_cast<char>(code) : 0;
    case CharacterSet::high_bit_ascii:
      return code >= kHighBit && code < kHighBit + kAsciiCodes ? static_cast<char>(code - kHighBit) : 0;
    case CharacterSet::ebcdic: break;
  }
  for (const Members& members : kMembers) {
    if (members.ebcdic.size() != members.ascii.size()) continue;  // EBCDIC's brackets have no single twin.
    const std::size_t at = members.ebcdic.find(static_cast<char>(code));
    if (at != std::string_view::npos) return members.ascii[at];
  }
  return 0;
}

Word ascii_word(Word word) {
  if (set_in_use() == CharacterSet::ascii) return word;
  for (const Word position : one_to(kCharactersPerWord)) {
    // Texts are filled with ASCII blanks in any set.
    const Word code = code_at(&word, position);
    // A code that stands for no ASCII character becomes a zero byte.
    if (code != ' ') put_code(&word, position, ascii_of(code));
  }
  return word;
}

void set_up_characters() {
  // The classes must be in place before the codes below are searched for by class.
  assign_classes(character_set());

  const ScannerState state = scanner();
  const auto code = [](CharacterClass of) { return first_code_of(of).value_or(0); };
  state.zero() = code(digit);
  state.plus() = code(plus);
  state.minus() = code(minus);
  state.letter_e() = code(letter_e);
  state.letter_d() = code(letter_d);
  state.point() = code(point);
  state.blank() = code(blank);
  state.comma() = code(comma);
  state.blank_word() = kBlankWord;
  state.fortran_mode() = FortranMode::off;
  // Earlier saves belong to the class table that was just replaced, and giving them back would
  // spoil the new one.
  borrowed = {};
}

void make_signs_delimiters() {
  const ScannerState state = scanner();
  for (const Word code : {state.minus(), state.plus(), state.comma()}) state.class_of(code) = special;
}

// Writes the fixed classes rather than saved ones, so it may be called when the signs were never
// changed.
void restore_signs() {
  const ScannerState state = scanner();
  state.class_of(state.minus()) = minus;
  state.class_of(state.plus()) = plus;
  state.class_of(state.comma()) = comma;
}

void IU_TOPUNC(const Word& mode) noexcept {
  const ScannerState state = scanner();
  if (mode > 0) {
    const FortranMode entered{mode};
    make_signs_delimiters();
    // The old mode must be tested before the new one is stored, or the keyword input would not be
    // saved. A change from one Fortran mode to another keeps the first save.
    if (!state.in_fortran()) suspend_keyword_input();
    state.fortran_mode() = entered;
  } else if (mode == 0) {
    restore_signs();
    // Outside Fortran there is nothing saved to return to, so only the signs are reset.
    if (state.in_fortran()) resume_keyword_input();
  } else if (mode == kUnderscoreIsLetter) {
    lend_underscore(letter);
  } else if (mode == kUnderscoreAsBefore) {
    give_back_underscore();
  }
}

// Lowers the codes 97 to 122 by 32, so that 113, "q", becomes 81, "Q"; other codes come back
// unchanged.
Word IU_ICHUPP(const Word& code) noexcept { return code >= 'a' && code <= 'z' ? code - ('a' - 'A') : code; }

}  // namespace flowdeck
