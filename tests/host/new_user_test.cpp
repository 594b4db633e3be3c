// Inputs written as a new user writes them, through the whole sample engine: what it printed must be true.

#include <string>
#include <vector>

#include "host_program.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kLoop =
    "COMP-DATA\n"
    "  DATA H2 MW=2.016\n"
    "  DATA N2 MW=28.014\n"
    "FLOWSHEET\n"
    "  BLOCK MIX IN=FRESH LOOP OUT=M1\n"
    "  BLOCK SEP IN=M1 OUT=GAS LIQ\n"
    "  BLOCK PURGE IN=GAS OUT=PG LOOP\n"
    "STREAM FRESH\n"
    "  SUBSTREAM MIXED TEMP=30 <C> PRES=150 <BAR>\n"
    "  MOLE-FLOW H2 300 <KMOL/HR> / N2 100 <KMOL/HR>\n"
    "STREAM LOOP\n"
    "  SUBSTREAM MIXED TEMP=-10 <C> PRES=2175 <PSIA>\n"
    "  MOLE-FLOW H2 1000 <KMOL/HR> / N2 330 <KMOL/HR>\n"
    "CONVERGENCE LOOPCV RELAX\n"
    "  TEAR LOOP 1E-4\n";

TEST_F(HostProgram, ABlockWhoseTearStreamWasDeletedIsShownWithTheTearGone) {
  const host::Outcome outcome = run(kLoop, "DELETE\n  BLOCK MIX PURGE\n  STREAM LOOP\n");
  EXPECT_THAT(messages_of("CHKACC"), ElementsAre("TEAR STREAM LOOP IS DELETED"));
  EXPECT_THAT(section("WENT WITH THEM"), ElementsAre("  TEAR        LOOP"));
  const std::vector<std::string> flowsheet = section("FLOWSHEET");
  // The rows are counted from the end, where the convergence block is printed after the blocks
  // that are left. The size is asserted first, because the unsigned subtraction would wrap on a
  // shorter section.
  ASSERT_GE(flowsheet.size(), 3U);
  EXPECT_EQ(flowsheet[flowsheet.size() - 3], "  TEARS (DELETED)");
  // The message of CHKACC is a notice only: the edit still counts as sound.
  EXPECT_EQ(outcome, host::Outcome::sound);
}

// Six decimals serve where they hold the number, so 0.25 gives 0.250000. They would turn 1E-8 into
// zeros and cut 0.00012345 to 0.000123, so such values need another form.
TEST_F(HostProgram, TolerancesArePrintedWithEveryDigitEntered) {
  const struct {
    const char* tolerance;
    const char* printed;
  } cases[] = {
      {"1E-4", "0.000100"},  {"0.25", "0.250000"},         {"1E-8", "1E-08"},
      {"1.5E-7", "1.5E-07"}, {"0.00012345", "0.00012345"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.tolerance);
    std::string input = kLoop;
    // The replaced text is the four characters of the tolerance, which occur just once in the
    // input.
    input.replace(input.find("1E-4"), 4, each.tolerance);
    run(input);
    const std::vector<std::string> blocks = section("CONVERGENCE BLOCKS");
    ASSERT_EQ(blocks.size(), 4U);
    // The blanks on both sides make the match take the whole number, so a value with digits cut
    // off or added fails.
    EXPECT_THAT(blocks[3], HasSubstr(std::string{" TOLERANCES "} + each.printed + " "));
  }
}

TEST_F(HostProgram, ASecondStreamParagraphIsRefusedAndTheFirstKeepsItsValues) {
  std::string input = kLoop;
  input += "STREAM FRESH\n  SUBSTREAM MIXED TEMP=310\n";
  const host::Outcome outcome = run(input);
  EXPECT_THAT(messages_of("HOSTRUN"),
              ElementsAre("STREAM \"FRESH\" HAS ITS PARAGRAPH ALREADY. PARAGRAPH IGNORED."));
  EXPECT_THAT(lines_of("HOSTRUN"), ElementsAre(16));
  EXPECT_THAT(messages_of("STSTRM"), IsEmpty());
  // 30 C and 150 bar, and (300 + 100) kmol/h in kmol/s, as the first paragraph gave them.
  const std::vector<std::string> streams = section("STREAMS");
  // FRESH comes first, in eight rows: its heading, the substreams, H2, N2, the total, TEMP, PRES
  // and MW. The total is 400 / 3600 = 0.111111.
  ASSERT_GE(streams.size(), 8U);
  EXPECT_THAT(streams[4], HasSubstr("0.111111"));
  EXPECT_THAT(streams[5], HasSubstr("303.15"));
  EXPECT_THAT(streams[6], HasSubstr("1.5e+07"));
  EXPECT_EQ(outcome, host::Outcome::error);
}

// The rule against a second paragraph holds within the input. The edit is a text of its own and
// may name the stream again.
TEST_F(HostProgram, AnEditMayGiveAStreamItsValuesAnew) {
  const host::Outcome outcome =
      run(kLoop, "STREAM FRESH\n  SUBSTREAM MIXED TEMP=310 PRES=1E7\n  MOLE-FLOW H2 1\n");
  EXPECT_THAT(messages_of("HOSTRUN"), IsEmpty());
  EXPECT_EQ(outcome, host::Outcome::sound);
}

TEST_F(HostProgram, AComponentWithoutAMolecularWeightIsRefusedAtItsLine) {
  std::string input = kLoop;
  // The 19 characters are the whole sentence for N2, replaced without a line break, so that all
  // line numbers stay as they were.
  input.replace(input.find("  DATA N2 MW=28.014"), 19, "  DATA N2 VLSTD=0.0347");
  run(input);
  EXPECT_THAT(messages_of("HOSTCOMP"),
              ElementsAre("COMPONENT \"N2\" NEEDS A MOLECULAR WEIGHT (MW). SENTENCE IGNORED."));
  EXPECT_THAT(lines_of("HOSTCOMP"), ElementsAre(3));
  // The streams that name it are refused, rather than given a mean weight of a missing one.
  EXPECT_THAT(lines_of("RDSYM"), ElementsAre(10, 13));
}

TEST_F(HostProgram, ADeleteSentenceThatNamesNothingSaysSo) {
  for (const char* kind : {"BLOCK", "STREAM", "CONVERGENCE"}) {
    SCOPED_TRACE(kind);
    // The sound TEAR sentence comes first, to show that the faulty one after it does not undo or
    // block it.
    const host::Outcome outcome = run(kLoop, std::string{"DELETE\n  TEAR LOOP\n  "} + kind + "\n");
    EXPECT_THAT(messages_of("HOSTDEL"),
                ElementsAre(std::string{kind} + " ID IS MISSING IN DELETE SENTENCE. " + kind +
                            " WILL NOT BE DELETED."));
    // Lines are counted from the start of the edit, not of the input: DELETE is 1, TEAR is 2 and
    // the sentence without an ID is 3.
    EXPECT_THAT(lines_of("HOSTDEL"), ElementsAre(3));
    EXPECT_THAT(section("DELETED"), ElementsAre("  TEAR        LOOP"));
    EXPECT_EQ(outcome, host::Outcome::error);
  }
}

TEST_F(HostProgram, ASentenceEndingBeforeTheIdThatChoosesItsKeywordsSaysSo) {
  // The placeholder of a missing ID must not reach the user as if it had been written.
  std::string input = kLoop;
  input.insert(input.find("  SUBSTREAM MIXED TEMP=30"), "  SUBSTREAM\n");
  input +=
      "DESIGN-SPEC PF\n"
      "  DEFINE F STREAM-VAR STREAM=PG SUBSTREAM=MIXED VARIABLE=MOLE-FLOW\n"
      "  TARGET \"F\" 0.001\n"
      "  VARY\n";
  run(input);
  EXPECT_THAT(
      messages_of("READER"),
      ElementsAre("SUBSTREAM NEEDS AN ID OF UP TO 8 CHARACTERS, NOT THE END OF THE LINE. SENTENCE IGNORED.",
                  "VARY NEEDS AN ID OF UP TO 8 CHARACTERS, NOT THE END OF THE LINE. SENTENCE IGNORED."));
  EXPECT_THAT(lines_of("READER"), ElementsAre(9, 20));
  EXPECT_THAT(printed_, testing::Not(HasSubstr("MISSING")));
}

TEST_F(HostProgram, ABlockVariableOfABlockWithoutAModelIsRefusedAtTheVary) {
  std::string input = kLoop;
  input +=
      "BLOCK PURGE SPLITTER\n"
      "  SHARE 1 0.02\n"
      "DESIGN-SPEC PF\n"
      "  DEFINE F STREAM-VAR STREAM=PG SUBSTREAM=MIXED VARIABLE=MOLE-FLOW\n"
      "  TARGET \"F\" 0.001\n"
      "  VARY BLOCK-VAR BLOCK=SEP SENTENCE=CONDITIONS VARIABLE=TEMP\n"
      "DESIGN-SPEC PG\n"
      "  DEFINE F STREAM-VAR STREAM=PG SUBSTREAM=MIXED VARIABLE=MOLE-FLOW\n"
      "  TARGET \"F\" 0.001\n"
      "  VARY BLOCK-VAR BLOCK=PURGE SENTENCE=SHARE VARIABLE=FRACTION\n";
  run(input);
  EXPECT_THAT(
      messages_of("HOSTSPEC"),
      ElementsAre(
          "BLOCK \"SEP\" HAS NO MODEL: A BLOCK PARAGRAPH MUST GIVE ONE. SENTENCE IGNORED.",
          "DESIGN-SPEC \"PF\" VARIES NO VARIABLE: A VARY SENTENCE MUST NAME ONE. PARAGRAPH IGNORED."));
  EXPECT_THAT(lines_of("HOSTSPEC"), ElementsAre(21, 18));
  // The missing model is reported before GETADD has any variable name to complain of.
  EXPECT_THAT(messages_of("GETADD"), IsEmpty());
  // PF leaves no row here, while PG is whole. PG is also the name of the stream it samples, and
  // the two do not clash.
  EXPECT_THAT(section("VARIABLES"), ElementsAre(HasSubstr("DESIGN-SPEC PG SAMPLES PG"),
                                                HasSubstr("DESIGN-SPEC PG VARIES PURGE, REAL WORD 0")));
}

}  // namespace
}  // namespace flowdeck
