// A text left open at the end of the input, read as a user's file is.

#include <algorithm>
#include <sstream>

#include "host/program.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::Contains;

using HostUnclosedQuote = EngineTest;

TEST_F(HostUnclosedQuote, IsReportedAndFailsTheRun) {
  const std::tuple<std::string, Word, std::string> cases[] = {
      {"  TARGET \"PFLO", 9, "END OF FILE REACHED WITHOUT CLOSING DOUBLE QUOTE."},
      {"  TARGET 'PFLO\n", 10, "END OF FILE REACHED WITHOUT CLOSING SINGLE QUOTE."},
      {"  TARGET \"PF\n LO", 9, "END OF FILE REACHED WITHOUT CLOSING DOUBLE QUOTE."},
  };
  for (const auto& [last_line, number, text] : cases) {
    std::ostringstream printed;  // The messages go to the standard output, as the engine's do.
    const host::Outcome outcome = host::run_inputs({.input = "DESIGN-SPEC RATE\n" + last_line}, printed);
    EXPECT_EQ(outcome, host::Outcome::error) << last_line;
    EXPECT_THAT(messages(), Contains(IsMessage("NXTITM", number, Severity::fatal, text))) << last_line;
    // The line where the text was opened, which is the one to mend.
    const auto reported = std::ranges::find(messages(), "NXTITM", &standin::RecordedMessage::routine);
    ASSERT_NE(reported, messages().end()) << last_line;
    EXPECT_EQ(reported->input_line, 2) << last_line;
  }
}

}  // namespace
}  // namespace flowdeck
