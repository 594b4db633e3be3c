#include "input/scanner/line_reader.h"

#include <optional>

#include "platform/runtime.h"
#include "shared/areas.h"

namespace flowdeck {
namespace {

struct LastLine {
  std::optional<Word> number;
} last_line;

/// Keeps the text from ending its own line, or the input.
void replace_sentinels(std::span<Word> text) {
  constexpr Word kHighBits = 0x8080'8080;  // Every sentinel has its high bit set.
  constexpr Word kTilde = 126;
  for (Word& word : text) {
    if ((word & kHighBits) == 0) continue;
    for (const Word position : one_to(kCharactersPerWord)) {
      const Word code = code_at(&word, position);
      if (code == scanner().line_start() || code == end_of_line_code() || code == end_of_input_code()) {
        put_code(&word, position, kTilde);
      }
    }
  }
}

}  // namespace

void RDLINE() {
  const ScannerState state = scanner();
  const std::span<Word> line = state.line();
  if (RTS_READ_LINE(input_unit(), state.line_number(), state.level(), line.data()) != 0) {
    last_line.number = state.line_number();
    // Text that ends in column 9 keeps 3 words, and characters_left becomes 14: 12 characters and
    // two sentinels. A blank line keeps none and gets 2.
    Word used = ScannerState::kLineWords;
    while (used > 0 && line[used - 1] == kBlankWord) --used;
    replace_sentinels(line.first(used));
    line[used] = end_of_line_code();
    state.characters_left() = 1 + used * kCharactersPerWord + 1;
  } else {
    line.front() = end_of_input_code();
    put_code(line.data(), 2, end_of_input_code());
    state.characters_left() = 3;
  }
  state.before_line() = 0;
  // line_code(0) reads the last byte of this word, so column 1 follows the sentinel directly.
  put_code(&state.before_line(), kCharactersPerWord, state.line_start());
  state.position() = 0;
}

bool line_number_is_genuine() { return last_line.number == scanner().line_number(); }

void close_input() {
  forget_lines();
  scanner().line_number() = kAfterInput;
}

void forget_lines() { last_line = {}; }

}  // namespace flowdeck
