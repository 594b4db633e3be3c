#include "shared/messages.h"

#include <type_traits>
#include <utility>

#include "platform/message_service.h"
#include "platform/runtime.h"
#include "shared/markers.h"

namespace flowdeck {
namespace {

constexpr std::size_t kColumns = std::extent_v<decltype(DMS_ERROUT), 1>;

/// Breaks at the last blank that fits, or in the middle of a word that fills half a line.
void fold(std::string text, Lines& lines) {
  while (text.size() > kColumns) {
    std::size_t end = text.rfind(' ', kColumns);
    if (end == std::string::npos || end < kColumns / 2) end = kColumns;
    lines.push_back(text.substr(0, end));
    text = line(text.substr(text.find_first_not_of(' ', end)));
  }
  lines.push_back(text);
}

/// Fills the buffer and calls `print` with the line count, as often as the lines need. Each line is cut
/// to the buffer's width.
template <std::size_t Capacity, class Print>
void pass_through(char (&buffer)[Capacity][kColumns], const Lines& all, Print print) {
  for (std::size_t first = 0; first < all.size(); first += Capacity) {
    const std::size_t count = std::min(Capacity, all.size() - first);
    for (std::size_t k = 0; k < count; ++k) assign(buffer[k], all[first + k]);
    print(static_cast<Word>(count));
  }
}

const Word& level_word(Level level) {
  switch (level) {
    case Level::system: return settings().system_level();
    case Level::properties: return settings().property_level();
    default: return settings().input_level();
  }
}

}  // namespace

Lines folded(const Lines& lines) {
  Lines all;
  for (const std::string& text : lines) fold(trimmed(text), all);
  return all;
}

void Message::print() const {
  pass_through(DMS_ERROUT, folded(lines_), [this](Word count) {
    DMS_ERRPRT(long_name_.empty() ? count : DMS_EXPWBUF(count, long_name_.data(), long_name_.size()));
  });
}

void Message::print_declined() const {
  const Word count = std::min(std::ssize(lines_), std::ssize(DMS_ERROUT));
  for (const std::size_t place : kept_) {
    if (std::cmp_less(place, count)) assign(DMS_ERROUT[place], lines_[place]);
  }
  if (has_closing_) assign(DMS_ERROUT[count - 1], lines_.back());
  DMS_ERRPRT(count);
}

bool Reporter::wants(Word number, Severity severity) const {
  const Word& level = callers_level_ != nullptr ? *callers_level_ : level_word(level_);
  const Word answer = DMS_IRRCHK(routine_, code_of(severity), number, level, imiss(), 0, 0, 2);
  return takes_any_answer_ ? answer != 0 : answer == 1;
}

bool Reporter::deliver(Word number, Severity severity, const Message& message) const {
  const bool wanted = wants(number, severity);
  if (wanted) {
    message.print();
  } else if (always_prints_) {
    message.print_declined();
  }
  return wanted;
}

void write_line(Word unit, std::string_view text) { RTS_WRITE_LINE(unit, text.data(), text.size()); }

void show_on_terminal(const Lines& lines) { pass_through(DMS_MAXWRT, folded(lines), DMS_WRTTRM); }

void show_cut_on_terminal(const Lines& lines) { pass_through(DMS_MAXWRT, lines, DMS_WRTTRM); }

}  // namespace flowdeck
