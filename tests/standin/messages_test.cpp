// The stand-in's message service: where the lines of a message go.

#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using MessageService = EngineTest;

TEST_F(MessageService, ASinkGetsEachMessageHeadingFirstInPlaceOfTheOutputUnit) {
  std::vector<std::string> sunk;
  standin::print_messages(true);
  // The sink holds a reference to the local list, so it must be taken away again before the list
  // goes out of scope.
  standin::print_messages_to([&sunk](const std::string& text) { sunk.push_back(text); });
  // The headings name this line number, which is why it is set to a known value.
  parser().item_line() = 4;
  constexpr Reporter kReporter{"SINKTEST"};
  kReporter.report(2, Severity::severe, line("FIRST LINE."), line("SECOND LINE."));
  kReporter.report(3, Severity::warning, line("ANOTHER."));
  EXPECT_THAT(sunk,
              ElementsAre(" SEVERE ERROR (SINKTEST.2) AT INPUT LINE 4", "      FIRST LINE.",
                          "      SECOND LINE.", " WARNING (SINKTEST.3) AT INPUT LINE 4", "      ANOTHER."));
  EXPECT_THAT(output(), IsEmpty());

  // An empty function takes the sink away, and messages go to the output unit again.
  standin::print_messages_to({});
  kReporter.report(3, Severity::warning, line("TO THE UNIT."));
  // The five lines are three of the first message and two of the second; the last message added
  // none.
  EXPECT_EQ(sunk.size(), 5U);
  EXPECT_THAT(output(), ElementsAre(" WARNING (SINKTEST.3) AT INPUT LINE 4", "      TO THE UNIT."));
}

}  // namespace
}  // namespace flowdeck
