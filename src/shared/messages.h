/// Messages to the user, and lines written straight to an output unit.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "flowdeck/types.h"
#include "shared/areas.h"
#include "shared/fields.h"
#include "shared/text.h"

namespace flowdeck {

enum class Severity : Word {
  table_fault = -1,  ///< The system definition tables are wrong.
  fatal = 0,
  severe = 1,  ///< A paragraph, block or sentence is ignored.
  error = 2,   ///< An item is ignored, or the simulation cannot run.
  warning = 3,
  note = 4,
  remark = 5,
};

/// Which of the engine's message levels governs a message.
enum class Level { input, system, properties };

namespace detail {
inline void append(std::string& text, std::string_view piece) { text += piece; }
inline void append(std::string& text, std::span<const Word> packed) { text += unpack(packed); }
template <std::size_t N>
void append(std::string& text, const Packed<N>& packed) {
  text += unpack(packed);
}
}  // namespace detail

/// Joins strings, fields and packed texts. A packed text keeps its trailing blanks.
template <class... Pieces>
std::string joined(const Pieces&... pieces) {
  std::string text;
  (detail::append(text, pieces), ...);
  return text;
}

/// A message line with the usual indent.
template <class... Pieces>
std::string line(const Pieces&... pieces) {
  return joined(blanks(6), pieces...);
}

/// Between double quotes.
template <class Piece>
std::string in_quotes(const Piece& piece) {
  return joined("\"", piece, "\"");
}

/// Between two copies of the engine's own quote character.
template <class Piece>
std::string marked(const Piece& piece) {
  const std::string mark(1, message_context().quote());
  return joined(mark, piece, mark);
}

/// The name that the engine puts in place of "%#1".
struct LongName {
  std::string text;
  std::size_t width = 89;
};

/// A last line that is written even when the engine declines the message.
struct Closing {
  std::string text;
};

/// A line that is written in its place even when the engine declines the message.
struct Kept {
  std::string text;
};

using Lines = std::vector<std::string>;

/// The same text in lines that fit the engine's buffers.
Lines folded(const Lines& lines);

/// Made of lines, lists of lines, kept lines, a LongName and a Closing.
class Message {
 public:
  template <class... Parts>
  explicit Message(Parts... parts) {
    (add(std::move(parts)), ...);
  }

  /// Fills the engine's buffer and has it printed. Lines too long for the buffer are folded.
  void print() const;
  /// Makes the print call for a message that the engine has declined.
  void print_declined() const;

 private:
  void add(std::string text) { lines_.push_back(std::move(text)); }
  void add(const Lines& more) { lines_.insert(lines_.end(), more.begin(), more.end()); }
  void add(const LongName& name) { long_name_ = padded(name.text, name.width); }
  void add(Closing closing) {
    add(std::move(closing.text));
    has_closing_ = true;
  }
  void add(Kept kept) {
    kept_.push_back(lines_.size());
    add(std::move(kept.text));
  }

  Lines lines_;
  std::string long_name_;
  bool has_closing_ = false;
  std::vector<std::size_t> kept_;  ///< The places of the kept lines.
};

/// Reports under one routine's name.
class Reporter {
 public:
  constexpr explicit Reporter(Name routine, Level level = Level::input) : routine_(routine), level_(level) {}
  /// For a routine whose caller supplies the level.
  constexpr Reporter(Name routine, const Word* level) : routine_(routine), callers_level_(level) {}

  /// The same reporter, but making the print call for declined messages too.
  constexpr Reporter always_printing() const {
    Reporter reporter = *this;
    reporter.always_prints_ = true;
    return reporter;
  }

  /// The same reporter, but writing the message whatever the engine answers, unless it declines with 0.
  constexpr Reporter taking_any_answer() const {
    Reporter reporter = *this;
    reporter.takes_any_answer_ = true;
    return reporter;
  }

  /// Returns whether the engine wanted the message.
  template <class... Parts>
  bool report(Word number, Severity severity, Parts... parts) const {
    return deliver(number, severity, Message{std::move(parts)...});
  }

  /// Only asks, for a message whose text takes further engine calls; `Message::print` then finishes it.
  bool wants(Word number, Severity severity) const;

 private:
  bool deliver(Word number, Severity severity, const Message& message) const;

  Name routine_;
  Level level_ = Level::input;
  const Word* callers_level_ = nullptr;
  bool always_prints_ = false;
  bool takes_any_answer_ = false;
};

inline constexpr Word kDefaultOutputUnit = 6;

void write_line(Word unit, std::string_view text);

/// Writes one line to the run's output unit.
template <class... Pieces>
void trace(const Pieces&... pieces) {
  write_line(settings().output_unit(), joined(pieces...));
}

/// Shows lines through the terminal buffer. Lines too long for it are folded.
void show_on_terminal(const Lines& lines);
/// Shows a copy of lines that go in full elsewhere: one terminal line each, cut to the buffer's width.
void show_cut_on_terminal(const Lines& lines);

}  // namespace flowdeck
