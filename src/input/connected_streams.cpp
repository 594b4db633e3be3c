// The stream that a connect block names, which may lie one level down.

#include <algorithm>
#include <string>

#include "flowdeck/input.h"
#include "shared/hierarchy.h"
#include "shared/messages.h"

namespace flowdeck {
namespace {

constexpr std::size_t kPathLength = 89;
constexpr std::size_t kNameLength = 8;
// Kept apart from 0, which is the level returned for a name without a dot.
constexpr Word kUnknownLevel = -1;

constexpr Reporter kReporter{"CNNSTR"};

void report_too_many_levels() {
  kReporter.report(1, Severity::severe, line("MORE THAN ONE HIERARCHY LEVEL FOUND IN THE STREAM"),
                   line("FULLY QUALIFIED NAME ONLY ONE LEVEL IS ALLOWED FOR CONNECT BLOCKS"));
}

std::string invalid_stream(const std::string& path) {
  return line("STREAM ", in_quotes(path), " IS INVALID.");
}

void report_unknown_stream(const std::string& path) {
  kReporter.report(2, Severity::severe, invalid_stream(path),
                   line("THE STREAM DOES NOT APPEAR IN THE HIERARCHY."));
}

void report_unknown_level(const std::string& path) {
  kReporter.report(3, Severity::severe, invalid_stream(path),
                   line("THE HIERARCHY SPECIFIED DOES NOT EXIST."));
}

// The name goes over as a pointer with its length as the last argument, so its padding is part of
// what is passed.
Word stream_below(Word level, const std::string& name) {
  Word work = 0;
  return KVHIER_FINDITEM_F(level, name.data(), code_of(HDKIND::stream), work, name.size());
}

Word level_in(Word container, const std::string& name) {
  Word work = 0;
  return KVHIER_FINDIMMITEM_F(container, name.data(), code_of(HDKIND::level), work, name.size());
}

struct Resolved {
  std::vector<Word> name;
  // Stays 0 when the stream is not found.
  Word stream = 0;
  Word level = 0;
};

// Splits the name at its first dot: B1.S1 is stream S1 in level B1 of the container. The flag
// silences reports about the stream, but an unknown level is reported regardless.
Resolved resolve(Word container, std::span<const Word> text, bool reports_stream) {
  const std::string field = padded(unpack(text), kPathLength);
  const std::size_t dot = field.find('.');
  // Without a dot the text is returned as it came and looked up from the container itself. A
  // failed lookup is not reported here; the caller sees stream 0.
  if (dot == std::string::npos) return {{text.begin(), text.end()}, stream_below(container, field)};

  const std::string path = trimmed(field);
  const std::string stream_name = padded(field.substr(dot + 1), kNameLength);
  Resolved resolved{pack(trimmed(stream_name))};
  resolved.level = level_in(container, padded(field.substr(0, dot), kNameLength));
  if (resolved.level == 0) {
    report_unknown_level(path);
    resolved.level = kUnknownLevel;
    return resolved;
  }

  resolved.stream = stream_below(resolved.level, stream_name);
  if (resolved.stream != 0 || !reports_stream) return resolved;
  // A second dot ends up in the stream name: B1.B2.S1 looks for B2.S1 in level B1. It is examined
  // after the lookup has failed, to choose the fitting message.
  if (contains(stream_name, '.')) {
    report_too_many_levels();
  } else {
    report_unknown_stream(path);
  }
  return resolved;
}

}  // namespace

void IU_CNNSTR(const Word& container, const Word& text_record, Word& word_count, Word* name, Word& stream,
               Word& level, const Word& report) noexcept {
  const Resolved resolved = resolve(container, stored_text(text_record), report != 0);
  // Callers read a short name as a two-word ID.
  as<Name>(*name) = Name{};
  // The caller's array must hold at least two words, and more if the name is longer. Clearing the
  // first two beforehand keeps a one-word name from being followed by an old second word.
  std::ranges::copy(resolved.name, name);
  word_count = std::ssize(resolved.name);
  stream = resolved.stream;
  level = resolved.level;
}

}  // namespace flowdeck
