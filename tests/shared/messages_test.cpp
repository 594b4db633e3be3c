// The reporter's side of the message protocol: asking, filling the buffer, the long name and printing.

#include "platform/message_service.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;

using Messages = EngineTest;

// Both ends are included and each word is followed by a blank, so words_from(1, 3) gives "W1 W2 W3
// ". Comparisons with stored text therefore trim the last blank first.
std::string words_from(int first, int last) {
  std::string text;
  for (int number = first; number <= last; ++number) text += "W" + std::to_string(number) + " ";
  return text;
}

TEST_F(Messages, CarryTheirRoutineNumberSeverityAndLines) {
  constexpr Reporter kReporter{"ROUTINE"};
  // The text made by line() arrives with an indent of six blanks, while a plain string is taken as
  // it stands.
  EXPECT_TRUE(kReporter.report(12, Severity::warning, line("FIRST ", marked("X")), std::string("SECOND")));
  ASSERT_EQ(messages().size(), 1U);
  EXPECT_THAT(messages().front(), IsMessage("ROUTINE", 12, Severity::warning));
  EXPECT_THAT(messages().front().lines, ElementsAre("      FIRST \"X\"", "SECOND"));
}

TEST_F(Messages, ReachTheEngineWithItsSeverityCodes) {
  const std::vector<std::pair<Severity, Word>> codes{
      {Severity::table_fault, -1}, {Severity::fatal, 0}, {Severity::severe, 1}, {Severity::error, 2},
      {Severity::warning, 3},      {Severity::note, 4},  {Severity::remark, 5}};
  // The level must be 5 here, because a message passes only if its code is not above the level,
  // and the last code in the list is 5.
  settings().input_level() = 5;
  for (const auto& [severity, code] : codes) {
    Reporter{"ROUTINE"}.report(1, severity, line("A"));
    ASSERT_EQ(messages().size(), 1U);
    // Taking the messages also empties the list, so the next round again finds exactly one.
    EXPECT_EQ(take_messages().front().severity, code);
  }
}

TEST_F(Messages, AreGovernedByTheirLevelWord) {
  settings().input_level() = 1;
  settings().system_level() = 3;
  // A smaller code is more severe. Level 1 stops an error, code 2, while the system level of 3
  // lets a warning, code 3, through.
  EXPECT_FALSE(Reporter{"INPUT"}.report(1, Severity::error, line("A")));
  EXPECT_TRUE(Reporter("SYSTEM", Level::system).report(2, Severity::warning, line("B")));
  const Word callers_level = 2;
  // The reporter is given the address of the caller's own level word. With 2 there, an error
  // passes and a warning does not, and neither of the two level settings above has a say.
  EXPECT_TRUE(Reporter("CALLER", &callers_level).report(3, Severity::error, line("C")));
  EXPECT_FALSE(Reporter("CALLER", &callers_level).report(4, Severity::warning, line("D")));
  EXPECT_EQ(message_numbers(), (std::vector<Word>{2, 3}));
}

TEST_F(Messages, FoldLongLinesAtABlankAndKeepTheIndent) {
  const std::string word(50, 'L');
  // The indent of 6 and the 71 columns of short words leave no room in 80 columns for 50 letters
  // more. The 90 letters X have no blank to fold at, so they are cut at column 80: 74 after the
  // indent, and the other 16 on an indented line.
  Reporter{"TEST"}.report(1, Severity::error, line(words_from(1, 20), word), line(std::string(90, 'X')));
  ASSERT_EQ(messages().size(), 1U);
  // "W1 " to "W9 " take 27 columns, "W10 " to "W20 " 44: the long word goes to a line of its own.
  EXPECT_THAT(messages().front().lines,
              ElementsAre(trimmed(line(words_from(1, 20))), line(word),
                          std::string(6, ' ') + std::string(74, 'X'), line(std::string(16, 'X'))));
}

TEST_F(Messages, LoseNoTextToTheBuffer) {
  const std::string sentence = words_from(1, 300);
  Reporter{"TEST"}.report(1, Severity::error, line(sentence));
  ASSERT_EQ(messages().size(), 1U);
  // The sentence has 1392 characters. At 74 to a line it needs at least 19 lines, and it must have
  // more than the array has entries for the test to mean anything.
  EXPECT_GT(messages().front().lines.size(), std::size(DMS_ERROUT));
  EXPECT_EQ(messages().front().text(), trimmed(sentence));
}

TEST_F(Messages, TakeTheLongNameInPlaceOfItsMark) {
  // Both widths exceed a line of 80 columns, so the name itself has to be broken. Its last letter
  // differs from the others, which shows whether the end was lost.
  for (const std::size_t width : {std::size_t{89}, std::size_t{128}}) {
    const std::string name = std::string(width - 1, 'N') + "E";
    EXPECT_TRUE(
        Reporter{"TEST"}.report(1, Severity::error, line("BLOCK %#1 IS GONE."), LongName{name, width}));
    const standin::RecordedMessage message = take_messages().front();
    std::string text = message.text();
    // Folding may put blanks inside the name, so all blanks go before the comparison, including
    // those of the sentence.
    std::erase(text, ' ');
    EXPECT_EQ(text, "BLOCK" + name + "ISGONE.");
    for (const std::string& each : message.lines) EXPECT_LE(each.size(), 80U);
  }
}

TEST_F(Messages, WhenDeclinedAreNotPrintedButMayStillHaveTheirClosingLine) {
  settings().input_level() = 1;
  // Known text in the first two buffer lines shows which of them a declined report writes to.
  assign(DMS_ERROUT[0], "BEFORE");
  assign(DMS_ERROUT[1], "BEFORE");
  EXPECT_FALSE(Reporter{"TEST"}.report(1, Severity::note, line("A"), Closing{line("CLOSED")}));
  EXPECT_EQ(trimmed(std::string_view{DMS_ERROUT[1], 80}), "BEFORE");

  // The closing line takes its own place; the lines before it are not written.
  EXPECT_FALSE(
      Reporter{"TEST"}.always_printing().report(2, Severity::note, line("A"), Closing{line("CLOSED")}));
  EXPECT_EQ(trimmed(std::string_view{DMS_ERROUT[0], 80}), "BEFORE");
  // The closing line follows one line of text, so it lands in the second entry although the first
  // was never written.
  EXPECT_EQ(trimmed(std::string_view{DMS_ERROUT[1], 80}), line("CLOSED"));
  EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace flowdeck
