/// Input text as a user writes it, run through the whole sample engine, and what it printed.
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host/program.h"
#include "support/engine_test.h"

namespace flowdeck {

class HostProgram : public EngineTest {
 protected:
  /// What the program printed between a heading and the next one, a line each.
  std::vector<std::string> section(const std::string& title) const {
    const std::size_t heading = printed_.find("=== " + title + "\n");
    if (heading == std::string::npos) return {"no heading " + title};
    std::istringstream lines{printed_.substr(heading + title.size() + 5)};
    std::vector<std::string> found;
    for (std::string line; std::getline(lines, line) && !line.starts_with("=== ");) {
      if (!line.empty()) found.push_back(line);
    }
    return found;
  }

  host::Outcome run(const std::string& input, std::optional<std::string> edit = std::nullopt) {
    std::ostringstream printed;
    const host::Outcome outcome = host::run_inputs({.input = input, .edit = std::move(edit)}, printed);
    printed_ = std::move(printed).str();
    return outcome;
  }

  /// The running text of the messages of one routine.
  static std::vector<std::string> messages_of(const std::string& routine) {
    std::vector<std::string> found;
    for (const standin::RecordedMessage& message : messages()) {
      if (message.routine == routine) found.push_back(message.text());
    }
    return found;
  }

  /// The input lines of the messages of one routine.
  static std::vector<Word> lines_of(const std::string& routine) {
    std::vector<Word> found;
    for (const standin::RecordedMessage& message : messages()) {
      if (message.routine == routine) found.push_back(message.input_line);
    }
    return found;
  }

  std::string printed_;
};

}  // namespace flowdeck
