/// A log of the calls that the stand-in answers without doing the engine's work. It is off at the start.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "flowdeck/types.h"

namespace flowdeck::standin {

using CallWords = std::vector<Word>;

struct Call {
  std::string name;
  CallWords words;

  bool operator==(const Call&) const = default;
};

/// Adds a call, with its input words, to the log if that is on.
void note_call(std::string_view name, std::initializer_list<Word> words = {});

/// Empties the log and switches it on or off.
void log_calls(bool on = true);

const std::vector<Call>& calls();
std::vector<std::string> call_names();
/// The words of each logged call of one routine.
std::vector<CallWords> calls_of(std::string_view name);

}  // namespace flowdeck::standin
