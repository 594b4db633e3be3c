// Input text as a user writes it, through the whole sample engine.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "host/program.h"
#include "standin/messages.h"

namespace flowdeck::host {
namespace {

/// What the program printed between two of its headings.
std::string section(const std::string& printed, const std::string& heading) {
  const std::string begins = "=== " + heading + "\n";
  const std::size_t start = printed.find(begins);
  if (start == std::string::npos) return "";
  const std::size_t from = start + begins.size();
  return printed.substr(from, printed.find("\n===", from) - from);
}

std::string run(const std::string& input) {
  std::ostringstream printed;
  run_inputs({.input = input}, printed);
  return std::move(printed).str();
}

constexpr const char* kComponents =
    "COMP-DATA\n"
    "  DATA WATER MW=18.015 VLSTD=0.018068\n"
    "  DATA ETHANOL MW=46.069 VLSTD=0.058679\n"
    "FLOWSHEET\n"
    "  BLOCK HEAT IN=FEED OUT=HOT\n";

TEST(HostProgram, TheFlowsOfASubstreamThatIsRefusedGoWithIt) {
  const std::string printed = run(std::string{kComponents} +
                                  "STREAM FEED\n"
                                  "  SUBSTREAM MIXED TEMP=25 <C> PRES=1.5E5\n"
                                  "  MOLE-FLOW WATER 1 / ETHANOL 1\n"
                                  "  SUBSTREAM CISOLID TEMP=25 <C> PRES=1.5E5\n"
                                  "  MOLE-FLOW WATER 2\n");
  ASSERT_FALSE(standin::recorded_messages().empty());
  EXPECT_THAT(standin::recorded_messages().front().text(),
              testing::HasSubstr("WOULD REFERENCE THIS SUBSTREAM, IGNORED."));
  EXPECT_THAT(section(printed, "STREAMS"), testing::StartsWith("STREAM FEED\n"
                                                               "            MIXED         \n"
                                                               "WATER       1             \n"
                                                               "ETHANOL     1             \n"
                                                               "TOTAL       2             \n"));
}

/// A message as (routine, number, input line).
using Reported = std::tuple<std::string, Word, Word>;

std::vector<Reported> reported() {
  std::vector<Reported> all;
  for (const standin::RecordedMessage& message : standin::recorded_messages())
    all.emplace_back(message.routine, message.number, message.input_line);
  return all;
}

TEST(HostProgram, WhatATranslatorSaysOfASentenceIsReportedAtItsLine) {
  run(std::string{kComponents} +
      "STREAM FEED\n"
      "  SUBSTREAM MIXED TEMP=25 <C> PRES=1.5E5\n"
      "  MOLE-FRAC WATER 1\n"
      "DESIGN-SPEC RATE\n"
      "  DEFINE PFLOW STREAM-VAR STREAM=HOT SUBSTREAM=MIXED VARIABLE=MOLE-FLOW\n"
      "  TARGET \"PFLOW\" 30\n"
      "  VARY STREAM-VAR STREAM=FEED SUBSTREAM=NCPSD VARIABLE=TEMP\n"
      "  LIMITS 290 330\n"
      "CONVERGENCE LOOP JOINT\n"
      "  SPEC RATE 0.01\n"
      "  TEAR FEED 0.0001\n");
  // No flow for the fractions, no such substream, and a feed as a tear.
  EXPECT_THAT(reported(), testing::IsSupersetOf({Reported{"SDSMPR", 10, 8}, Reported{"GETADD", 3, 12},
                                                 Reported{"ANBLK", 1, 16}}));
}

}  // namespace
}  // namespace flowdeck::host
