#include "standin/io_units.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "platform/runtime.h"
#include "shared/messages.h"
#include "standin/fresh.h"
#include "standin/standin.h"

namespace flowdeck {
namespace {

// The layout of an input line: (I10,I5,64A4).
constexpr int kNumberColumns = 10;
constexpr int kLevelColumns = 5;
constexpr std::size_t kTextStart = kNumberColumns + kLevelColumns;
constexpr std::size_t kTextWords = 64;
constexpr std::size_t kTextColumns = kTextWords * kCharactersPerWord;

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

struct Unit {
  std::unique_ptr<std::FILE, CloseFile> file;
  std::string buffer;
  std::size_t consumed = 0;
  bool capturing = false;
  Lines captured;

  /// Without its line end; valid until the next call.
  std::optional<std::string_view> next_line() {
    std::size_t end = buffer.find('\n', consumed);
    while (end == std::string::npos && refill()) end = buffer.find('\n');
    if (consumed >= buffer.size()) return std::nullopt;
    std::string_view text = std::string_view{buffer}.substr(consumed, end - consumed);
    consumed += text.size() + 1;
    if (text.ends_with('\r')) text.remove_suffix(1);
    return text;
  }

  /// Returns whether the file had more.
  bool refill() {
    constexpr std::size_t kChunk = 1 << 16;
    if (!file) return false;
    buffer.erase(0, std::exchange(consumed, 0));
    const std::size_t kept = buffer.size();
    const std::size_t wanted = std::max(kChunk, kept);
    buffer.resize(kept + wanted);
    buffer.resize(kept + std::fread(buffer.data() + kept, 1, wanted, file.get()));
    return buffer.size() > kept;
  }
};

struct {
  std::map<Word, Unit> by_number;
  bool capturing_all = false;
} units;

constexpr Reporter kReporter{"READLINE"};

bool is_blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

std::optional<Word> integer_in(std::string_view field) {
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  field.remove_prefix(first);
  if (field.starts_with('+') && field.size() > 1 && field[1] != '-')
    field.remove_prefix(1);  // As READ takes it.
  Word value = 0;
  const auto [end, error] = std::from_chars(field.begin(), field.end(), value);
  if (error != std::errc{} || !is_blank({end, field.end()})) return std::nullopt;
  return value;
}

/// As `pack`, but four characters at a time: every line of the input passes through here.
void pack_line(std::string_view text, Word* words) {
  const std::size_t whole_words = std::min(text.size() / kCharactersPerWord, kTextWords);
  std::fill_n(words, kTextWords, kBlankWord);
  for (std::size_t k = 0; k < whole_words; ++k) {
    std::memcpy(words + k, text.data() + k * kCharactersPerWord, kCharactersPerWord);
  }
  if (whole_words < kTextWords) words[whole_words] = text_word(text.substr(whole_words * kCharactersPerWord));
}

void report_unnumbered(std::string_view text) {
  kReporter.report(1, Severity::error, line("THIS LINE DOES NOT BEGIN WITH A LINE NUMBER AND A LEVEL:"),
                   line(text.substr(0, 70)), line("LINE IGNORED."));
}

void report_cut(Word record_number) {
  kReporter.report(2, Severity::warning,
                   line("LINE ", std::to_string(record_number), " HAS MORE THAN ",
                        std::to_string(kTextColumns), " CHARACTERS. THE REST IS IGNORED."));
}

}  // namespace

namespace standin {

void start_io_units() { units = {}; }

void feed_unit(Word unit, std::string bytes) { units.by_number[unit] = {.buffer = std::move(bytes)}; }

std::string numbered_lines(std::string_view text, Word level) {
  const std::string level_field = integer(level, kLevelColumns);
  std::string numbered;
  for (Word number = 1; !text.empty(); ++number) {
    const std::string_view first_line = text.substr(0, text.find('\n'));
    numbered.append(integer(number, kNumberColumns)).append(level_field).append(first_line) += '\n';
    text.remove_prefix(std::min(first_line.size() + 1, text.size()));
  }
  return numbered;
}

void capture_unit(Word unit) { units.by_number[unit] = {.capturing = true}; }

void capture_all_units() { units.capturing_all = true; }

std::vector<std::string>& captured_lines(Word unit) { return units.by_number[unit].captured; }

}  // namespace standin

bool standin_open_unit(Word unit, const char* path, const char* mode) {
  // The file that the unit had is closed first, for it may be the same one.
  Unit& connected = units.by_number[unit] = {};
  connected.file.reset(std::fopen(path, mode));
  return connected.file != nullptr;
}

Word RTS_READ_LINE(const Word& unit, Word& record_number, Word& level, Word* text) {
  Unit& source = units.by_number[unit];
  while (const std::optional<std::string_view> read = source.next_line()) {
    const std::string_view whole = *read;
    const std::optional<Word> number = integer_in(whole.substr(0, kNumberColumns));
    const std::optional<Word> line_level = whole.size() > kNumberColumns
                                               ? integer_in(whole.substr(kNumberColumns, kLevelColumns))
                                               : std::nullopt;
    if (!number || !line_level) {
      if (!is_blank(whole)) report_unnumbered(whole);
      continue;
    }
    const std::string_view content = whole.substr(std::min(kTextStart, whole.size()));
    if (content.size() > kTextColumns && !is_blank(content.substr(kTextColumns))) report_cut(*number);
    record_number = *number;
    level = *line_level;
    pack_line(content, text);
    return 1;
  }
  return 0;
}

void RTS_WRITE_LINE(const Word& unit, const char* text, std::size_t length) {
  Unit& target = units.by_number[unit];
  if (!target.file && (target.capturing || units.capturing_all)) {
    target.captured.emplace_back(text, length);
    return;
  }
  std::FILE* file = target.file ? target.file.get() : stdout;
  if (length > 0) std::fwrite(text, 1, length, file);
  std::fputc('\n', file);
}

}  // namespace flowdeck
