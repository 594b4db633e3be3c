// Input text as a user writes it, through the whole sample engine.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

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

}  // namespace
}  // namespace flowdeck::host
