/// The characters of keyword input: the lines of the input file, each between two sentinels.
#pragma once

#include "input/scanner/state.h"

namespace flowdeck {

/// Reads the next line. At the end of the file that is a line of end-of-input sentinels.
void RDLINE();

/// The line number also says how far the input is: before its first line, or after its end.
inline constexpr Word kBeforeInput = 0;
inline constexpr Word kAfterInput = 1'000'000;

/// Whether the line number is that of a line that was read, and so has neither of those meanings.
bool line_number_is_genuine();
inline bool input_is(Word stage) { return scanner().line_number() == stage && !line_number_is_genuine(); }
void close_input();
void forget_lines();

/// The character at a position of the current line.
inline Word line_code(Word position) {
  return code_at(&scanner().before_line(), kCharactersPerWord + position);
}

/// The text words of a line from which nothing has been taken yet.
inline std::span<Word> fresh_line_text() {
  constexpr Word kSentinels = 2;
  return span_of(scanner().line().data(), (scanner().characters_left() - kSentinels) / kCharactersPerWord);
}

inline void next_keyword_character() {
  const ScannerState state = scanner();
  if (state.characters_left() <= 0) RDLINE();
  --state.characters_left();
  state.drops_current() = 0;
  state.make_current(line_code(state.position()++));
}

}  // namespace flowdeck
