/// Input text as a user writes it, run through the whole sample engine, and what it printed.
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host/program.h"
#include "support/engine_test.h"

namespace flowdeck {

/// Water through a mixer and a splitter with a recycle, and its feed: lines 1 to 11.
inline constexpr const char* kRecyclePlant =
    "COMP-DATA\n"
    "  DATA WATER MW=18.015 VLSTD=0.018068\n"
    "FLOWSHEET\n"
    "  BLOCK MIX IN=FEED RECYCLE OUT=MIXED\n"
    "  BLOCK SPLIT IN=MIXED OUT=PRODUCT RECYCLE\n"
    "STREAM FEED\n"
    "  SUBSTREAM MIXED TEMP=25 <C> PRES=1.5E5\n"
    "  MOLE-FLOW WATER 60\n"
    "STREAM RECYCLE\n"
    "  SUBSTREAM MIXED TEMP=80 <C> PRES=1.2E5\n"
    "  MOLE-FLOW WATER 5\n";

/// The sentences of the spec RATE that sample the product's flow and vary the feed's temperature.
inline constexpr const char* kRateDefine =
    "  DEFINE PFLOW STREAM-VAR STREAM=PRODUCT SUBSTREAM=MIXED VARIABLE=MOLE-FLOW\n";
inline constexpr const char* kRateVary = "  VARY STREAM-VAR STREAM=FEED VARIABLE=TEMP\n";

/// The spec RATE, five lines, and the loop that converges it with the recycle, three.
inline const std::string kRateSpec = std::string{"DESIGN-SPEC RATE\n"} + kRateDefine +
                                     "  TARGET \"PFLOW\" 30\n" + kRateVary + "  LIMITS 290 330\n";
inline constexpr const char* kRateLoop = "CONVERGENCE LOOP JOINT\n  TEAR RECYCLE 0.0001\n  SPEC RATE 0.01\n";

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
