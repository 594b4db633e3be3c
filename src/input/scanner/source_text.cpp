// Looks at Fortran source outside the stream of items.

#include <string>
#include <string_view>

#include "flowdeck/input.h"
#include "input/scanner/fortran_text.h"

namespace flowdeck {
namespace {

constexpr auto kNotFound = std::string_view::npos;

// An include counts wherever it stands in the line, COMMON only as its first word. The padding
// also gives front() a character to read when the line is empty.
bool shares_storage(const StoredLine& line) {
  constexpr std::size_t kColumns = 80;
  std::string text = padded(unpack(line.text()), kColumns);
  for (char& character : text) character = static_cast<char>(IU_ICHUPP(character));
  if (text.front() == 'C' || text.front() == '*') return false;

  // A trailing comment is blanked, so that the line keeps its 80 columns.
  if (const std::size_t comment = text.find('!'); comment != kNotFound) {
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(comment), text.end(), ' ');
  }
  if (text.find("#INCLUDE") != kNotFound) return true;
  // In a blank line the search finds nothing and the whole text is erased, so neither prefix
  // matches.
  text.erase(0, text.find_first_not_of(' '));
  return text.starts_with("COMMON/") || text.starts_with("COMMON ");
}

/// Positions count from 1.
struct Token {
  // 0 when the rest of the line holds no token.
  Word first;
  Word last;
  Word open_quote = 0;
};

Word position_of(std::size_t index) { return static_cast<Word>(index) + 1; }

// Without a closing quote the token runs to the end of the line and passes the quote on, so that a
// later call can continue the text.
Token quoted_token(std::string_view line, std::size_t first, std::size_t search_from, Word quote) {
  const std::size_t closing = line.find(static_cast<char>(quote), search_from);
  if (closing == kNotFound) return {position_of(first), position_of(line.size()), quote};
  return {position_of(first), position_of(closing)};
}

// The last position of the token before, counted from 1, is also the index of the next character.
// From 0, the line A = 'B C' yields 1 to 1, 3 to 3 and 5 to 9, then first 0 with last 10.
Token next_token(std::string_view line, Word previous, Word open_quote) {
  if (previous >= std::ssize(line)) return {0, previous + 1, open_quote};
  const std::size_t from = std::max<Word>(previous, 0);
  // Leading blanks belong to the open text and are not skipped: with an apostrophe open, B' C
  // yields 1 to 2.
  if (open_quote != 0) return quoted_token(line, from, from, open_quote);

  const std::size_t first = line.find_first_not_of(' ', from);
  if (first == kNotFound) return {0, std::ssize(line)};
  if (line[first] == '\'' || line[first] == '"') return quoted_token(line, first, first + 1, line[first]);

  const std::size_t delimiter = std::min(line.find_first_of(" (),*'\"=", first), line.size());
  // A delimiter found at the start is a token by itself; otherwise the token ends just before it.
  return {position_of(first), position_of(delimiter == first ? first : delimiter - 1)};
}

}  // namespace

Word IU_HASCMNT(const Word& first_line) noexcept {
  for (const StoredLine line : Chain<StoredLine>{first_line}) {
    if (line.tag() == StoredLine::kUnlabelledTag && shares_storage(line)) return 1;
  }
  return 0;
}

void IU_ANXTOK(const char* line, Word& start, Word& position, Word& quote, std::size_t length) noexcept {
  const Token token = next_token({line, length}, position, quote);
  start = token.first;
  position = token.last;
  quote = token.open_quote;
}

}  // namespace flowdeck
