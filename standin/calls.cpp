/*
 * Keeps one program-wide list of calls, which note_call extends only while logging is on and the
 * query functions read.
 */
#include "standin/calls.h"

namespace flowdeck::standin {
namespace {

struct {
  bool on = false;
  std::vector<Call> calls;
} call_log;

}  // namespace

void note_call(std::string_view name, std::initializer_list<Word> words) {
  if (call_log.on) call_log.calls.push_back({std::string{name}, words});
}

// Replaces flag and list together, so switching off also drops the calls; read them first.
void log_calls(bool on) { call_log = {on, {}}; }

// Refers to the live list, which later logging changes.
const std::vector<Call>& calls() { return call_log.calls; }

std::vector<std::string> call_names() {
  std::vector<std::string> names;
  for (const Call& call : calls()) names.push_back(call.name);
  return names;
}

std::vector<CallWords> calls_of(std::string_view name) {
  std::vector<CallWords> found;
  for (const Call& call : calls()) {
    if (call.name == name) found.push_back(call.words);
  }
  return found;
}

}  // namespace flowdeck::standin
