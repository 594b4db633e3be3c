#include "standin/messages.h"

#include <algorithm>
#include <sstream>
#include <unordered_map>

#include "platform/message_service.h"
#include "shared/messages.h"
#include "shared/records/sentences.h"
#include "standin/calls.h"
#include "standin/fresh.h"
#include "standin/io_units.h"

namespace flowdeck {

char DMS_ERROUT[10][80];
char DMS_MAXWRT[20][80];

namespace {

using standin::note_call;
using standin::RecordedMessage;

struct {
  std::vector<RecordedMessage> recorded;
  bool printing = true;
  std::function<void(const std::string&)> sink;
  RecordedMessage asked;  ///< The one last asked about, without lines.
  bool wanted = false;
  bool begun = false;  ///< Further lines then continue it.
  Word answer = 1;     ///< For a wanted message.
  /// Of each sentence as the parser stored it.
  std::unordered_map<Word, Word> entered_lines;
  /// Of each sentence of the paragraph being translated.
  std::unordered_map<Word, Word> sentence_lines;
  Word line_in_hand = 0;
} service;

template <std::size_t Capacity, std::size_t Columns>
Lines lines_of(const char (&buffer)[Capacity][Columns], Word count) {
  Lines lines;
  for (const auto& text : span_of(buffer, std::min<Word>(count, Capacity))) {
    lines.push_back(trimmed({text, Columns}));
  }
  return lines;
}

std::string heading(const RecordedMessage& message) {
  constexpr std::string_view kSeverities[] = {"TABLE FAULT", "FATAL ERROR", "SEVERE ERROR", "ERROR",
                                              "WARNING",     "NOTE",        "REMARK"};
  const Word severity =
      std::clamp(message.severity, code_of(Severity::table_fault), code_of(Severity::remark));
  return joined(" ", kSeverities[severity - code_of(Severity::table_fault)], " (", message.routine, ".",
                std::to_string(message.number), ")",
                message.input_line > 0 ? " AT INPUT LINE " + std::to_string(message.input_line) : "");
}

void write(const std::string& text) {
  if (!service.printing) return;
  if (service.sink) {
    service.sink(text);
  } else {
    trace(text);
  }
}

void print(const Lines& lines) {
  if (!service.wanted) return;
  if (!service.begun || service.recorded.empty()) {
    service.begun = true;
    service.recorded.push_back(service.asked);
    write(heading(service.asked));
  }
  for (const std::string& text : lines) {
    service.recorded.back().lines.push_back(text);
    write(text);
  }
}

void replace_all(std::string& text, std::string_view placeholder, std::string_view replacement) {
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + replacement.size())) {
    text.replace(at, placeholder.size(), replacement);
  }
}

}  // namespace

namespace standin {

void start_messages() {
  service = {};
  for (auto& text : DMS_ERROUT) assign(text, "");
  for (auto& text : DMS_MAXWRT) assign(text, "");
}

std::string RecordedMessage::text() const {
  std::string running;
  for (const std::string& text_line : lines) {
    std::istringstream words{text_line};
    for (std::string word; words >> word;) running += (running.empty() ? "" : " ") + word;
  }
  return running;
}

std::ostream& operator<<(std::ostream& stream, const RecordedMessage& message) {
  stream << heading(message) << '\n';
  for (const std::string& text : message.lines) stream << text << '\n';
  return stream;
}

std::vector<RecordedMessage>& recorded_messages() { return service.recorded; }

void print_messages(bool on) { service.printing = on; }

void print_messages_to(std::function<void(const std::string& line)> sink) { service.sink = std::move(sink); }

void answer_wanted_messages_with(Word answer) { service.answer = answer; }

void begin_translation(Word paragraph) {
  end_translation();
  for (const Sentence sentence : Paragraph{paragraph}.sentences()) {
    const auto entered = service.entered_lines.find(sentence.id());
    const Word line = entered != service.entered_lines.end() ? entered->second
                      : sentence.is_packed()                 ? sentence.creator_word()
                                                             : 0;
    if (line > 0) service.sentence_lines.emplace(sentence.id(), line);
  }
}

void note_sentence_line(Word sentence, Word line) { service.entered_lines[sentence] = line; }

void end_translation() {
  service.sentence_lines.clear();
  service.line_in_hand = 0;
}

void take_in_hand(Word record) {
  if (service.sentence_lines.empty()) return;
  if (const auto found = service.sentence_lines.find(record); found != service.sentence_lines.end()) {
    service.line_in_hand = found->second;
  }
}

void put_down() { service.line_in_hand = 0; }

}  // namespace standin

Word DMS_IRRCHK(const Name& routine, const Word& severity, const Word& number, const Word& level, const Word&,
                const Word&, const Word&, const Word&) {
  const Word line = service.line_in_hand > 0 ? service.line_in_hand : parser().item_line();
  service.asked = {trimmed(routine), severity, number, {}, line};
  service.wanted = severity <= level;
  service.begun = false;
  return service.wanted ? service.answer : 0;
}

Word DMS_EXPWBUF(const Word& lines, const char* name, std::size_t name_length) {
  Lines expanded = lines_of(DMS_ERROUT, lines);
  for (std::string& text : expanded) replace_all(text, "%#1", trimmed({name, name_length}));
  expanded = folded(expanded);

  // What no longer fits the buffer goes out ahead of it.
  const auto fitting = expanded.end() - std::min(std::ssize(expanded), std::ssize(DMS_ERROUT));
  if (fitting != expanded.begin()) print({expanded.begin(), fitting});
  Word count = 0;
  for (auto text = fitting; text != expanded.end(); ++text) assign(DMS_ERROUT[count++], *text);
  return count;
}

void DMS_ERRPRT(const Word& lines) { print(lines_of(DMS_ERROUT, lines)); }

void DMS_WRTTRM(const Word& lines) {
  for (const std::string& text : lines_of(DMS_MAXWRT, lines)) write_line(standin::kTerminalUnit, text);
}

void DMS_ERROR(const Word& first, const Word& second) { note_call(__func__, {first, second}); }

void DMS_ADDMES(Word* line, Word& length, const Word&, const char* text, const char* tail,
                std::size_t text_length, std::size_t tail_length) {
  for (const char character : std::string{text, text_length} + std::string{tail, tail_length}) {
    if (length < std::ssize(DMS_ERROUT[0])) character_at(line, ++length) = character;
  }
}

// A buffer is a record, so that one which is never given back shows among the live records.
void DMS_MBUFI(const Word& object, const Word& kind, Word& buffer) {
  note_call(__func__, {object, kind});
  buffer = allocate(0).id();
}

void DMS_MBUFD(const Word& buffer) {
  note_call(__func__, {buffer});
  if (is_record_id(buffer)) release(buffer);
}

void DMS_MSTAA(const Word& object, const Word& kind) { note_call(__func__, {object, kind}); }
void DMS_MSTAD(const Word& object) { note_call(__func__, {object}); }
void DMS_PSOBJF(const Word& object) { note_call(__func__, {object}); }

void DMS_STAT02(const Word& status, Word& value) {
  note_call(__func__, {status});
  value = status;
}

void DMS_SSOBJA(const Word& code, const Word& object, const Word& value) {
  note_call(__func__, {code, object, value});
}

void DMS_SSOBJD(const Word& code, const Word& object) { note_call(__func__, {code, object}); }

void DMS_SSOBJS(const Word& code, const Word& object, const Word& value, const Word& count, const Real&) {
  note_call(__func__, {code, object, value, count});
}

}  // namespace flowdeck
