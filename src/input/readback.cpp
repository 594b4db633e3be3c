// The readback writer: items of the input language, gathered into lines.

#include <algorithm>
#include <array>
#include <string>

#include "flowdeck/input.h"
#include "input/readback_reals.h"
#include "shared/messages.h"

namespace flowdeck {
namespace {

constexpr Word kReadbackUnit = 46;
constexpr Word kColumns = 80;
constexpr Word kFirstColumn = 2;

enum class Quoting {
  as_needed,
  by_decoration,    ///< Inner quotes are doubled.
  for_blanks_only,  ///< Likewise.
};

struct Decoration {
  std::string_view prefix;
  std::string_view suffix;
  Word allowance = 0;  ///< The columns that must be free besides the value's own.
  Quoting quoting = Quoting::as_needed;
  bool blank_follows = true;
};

/// By readback type.
constexpr std::array<Decoration, 17> kDecorations{{
    {"", "", 0},
    {"(", "", 1},
    {"", ")", 1},
    {"(", ")", 2},
    {" ", ",", 1},
    {"\"", "\"", 2, Quoting::by_decoration},
    {"'", "'", 2},
    {"", "", 8, Quoting::as_needed, false},
    {"<", ">", 2},
    {"\"", "", 1},
    {"", "\"", 1},
    {"/", "", 1},
    {"", "/", 1},
    {">>", "", 2},
    {">>>", "", 3},
    {">>>>", "", 4},
    {"", "", 0, Quoting::for_blanks_only},
}};

const Decoration& decoration_of(Word type) {
  return kDecorations[type >= 0 && type < std::ssize(kDecorations) ? type : 0];
}

/// The line being filled. It lives in two exported areas, where the engine sees it too.
class Line : Words {
 public:
  Line() : Words(IU_MMDRPB) {
    if (std::exchange(is_set_up(), 1) != 1) clear();
  }

  void flush() const {
    if (!is_blank()) write_line(kReadbackUnit, {characters().data(), characters().size()});
    advance();
  }

  /// Starts a new line unless so many columns are free.
  void make_room(Word columns) const {
    if (next_column() + columns <= kColumns || next_column() == kFirstColumn) return;
    if (is_blank()) {
      clear();  // Blank items have used up its columns.
    } else {
      flush();
    }
  }

  void append(const std::string& item, bool blank_follows) const {
    const bool separated = blank_follows && next_column() + std::ssize(item) != kColumns;
    const Word length = std::ssize(item) + (separated ? 1 : 0);
    if (length >= kColumns) {
      write_line(kReadbackUnit, ' ' + item);
      advance();
      return;
    }
    // Only the item and its blank are stored: what a caller put further on stays.
    const std::span<char> rest = characters().subspan(std::clamp<Word>(next_column() - 1, 0, kColumns));
    const std::string stored = separated ? item + ' ' : item;
    std::ranges::copy_n(stored.begin(), std::min(std::ssize(stored), std::ssize(rest)), rest.begin());
    next_column() += length;
  }

 private:
  Word& next_column() const { return word(0); }
  Word& is_set_up() const { return word(1); }
  static std::span<char> characters() { return Words{IU_MMDRPA}.fields<char>(0, kColumns); }
  static bool is_blank() { return std::ranges::count(characters(), ' ') == kColumns; }

  void clear() const {
    std::ranges::fill(characters(), ' ');
    next_column() = kFirstColumn;
  }

  void advance() const {
    clear();
    ++readback_settings().lines_written();
  }
};

/// `text` still has its trailing blanks: its full length tells a name from a keyword or a phrase.
bool needs_quotes(std::string_view text, Quoting quoting) {
  constexpr std::size_t kNameLength = 8;
  constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789- :%";
  if (quoting == Quoting::by_decoration) return false;
  if (text.size() <= kNameLength && text.find_first_not_of(' ', text.find(' ')) != std::string_view::npos) {
    return true;
  }
  if (quoting == Quoting::for_blanks_only || text.size() == 1) return false;

  bool in_own_quotes = false;
  for (const char character : text) {
    if (character == '"') {
      in_own_quotes = !in_own_quotes;
    } else if (!in_own_quotes && !contains(kPlain, character)) {
      return true;
    }
  }
  return false;
}

std::string text_value(const Word* packed, Word length, Quoting quoting) {
  const std::string text = unpack(span_of(packed, words_for(length))).substr(0, length);
  std::string value;
  for (const char character : text.substr(0, text.find_last_not_of(' ') + 1)) {
    value.append(character == '"' && quoting != Quoting::as_needed ? 2 : 1, character);
  }
  return needs_quotes(text, quoting) ? in_quotes(value) : value;
}

struct Value {
  std::string text;
  Word width = 0;  ///< A real claims its full width, however short its text.
};

Value value_of(Word length, const Word* value, const Real& real, Quoting quoting) {
  if (length > 0) return {text_value(value, length, quoting)};
  if (length == 0) return {given(*value) ? std::to_string(*value) : "*"};
  const Word width = real_width(real, RealForm{length});
  return {real_text(real, RealForm{length}, width), width};
}

}  // namespace

void IU_MMDOUT(const Word& type, const Word& length, const Word* value, const Real& real) noexcept {
  const Word plain_type = type % id_base();
  const Line current;
  if (!given(plain_type)) {
    current.flush();
    return;
  }
  const Decoration& decoration = decoration_of(plain_type);
  const Value item = value_of(length, value, real, decoration.quoting);
  current.make_room(std::max(item.width, std::ssize(item.text)) + decoration.allowance);
  current.append(joined(decoration.prefix, item.text, decoration.suffix), decoration.blank_follows);
}

}  // namespace flowdeck
