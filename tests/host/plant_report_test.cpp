// What the sample engine stores and prints of components, blocks, classes and deletions, through input text.

#include <string>
#include <vector>

#include "host_program.h"
#include "shared/hierarchy.h"
#include "shared/records/objects.h"
#include "support/consistency.h"

namespace flowdeck {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kComponents =
    "COMP-DATA\n"
    "  DATA WATER MW=18.015\n"
    "  DATA ETHANOL MW=46.069\n";

/// The rows of a stream's printout, from its heading on.
std::vector<std::string> rows_of(const std::vector<std::string>& streams, const std::string& stream) {
  // The heading must match as a whole row. The test for no rows yet lets that heading in, although
  // it starts with the same word that ends the loop at the next stream. A stream that is not
  // printed gives no rows.
  auto row = std::ranges::find(streams, "STREAM " + stream);
  std::vector<std::string> rows;
  while (row != streams.end() && (rows.empty() || !row->starts_with("STREAM "))) rows.push_back(*row++);
  return rows;
}

TEST_F(HostProgram, AComponentDeclaredTwiceIsRefusedAndAKeywordGivenTwiceKeepsItsLastValue) {
  const host::Outcome outcome =
      run("COMP-DATA\n"
          "  DATA WATER MW=18 MW=18.015\n"
          "  DATA WATER MW=46.069\n"
          "FLOWSHEET\n"
          "  BLOCK B1 IN=FEED OUT=P\n"
          "STREAM FEED\n"
          "  SUBSTREAM MIXED TEMP=25 <C> PRES=20 <PSIA>\n"
          "  MOLE-FLOW WATER 2\n");
  EXPECT_EQ(outcome, host::Outcome::error);
  EXPECT_THAT(messages_of("HOSTCOMP"),
              ElementsAre("COMPONENT \"WATER\" IS DECLARED ALREADY. SENTENCE IGNORED."));
  EXPECT_THAT(lines_of("HOSTCOMP"), ElementsAre(3));
  // One WATER, of the molecular weight given last; 20 psi absolute is 20 x 6894.757 Pa.
  EXPECT_THAT(
      rows_of(section("STREAMS"), "FEED"),
      ElementsAre("STREAM FEED", testing::_, "WATER       2             ", "TOTAL       2             ",
                  "TEMP        298.15        ", "PRES        137895        ", "MW          18.015        "));
}

TEST_F(HostProgram, AComponentEntryWithoutItsNumberIsRefusedAtItsLine) {
  const host::Outcome outcome = run(std::string{kComponents} +
                                    "FLOWSHEET\n"
                                    "  BLOCK B1 IN=FEED OUT=P\n"
                                    "STREAM FEED\n"
                                    "  SUBSTREAM MIXED TEMP=25 <C> PRES=1.5E5\n"
                                    "  MOLE-FLOW WATER / ETHANOL 40\n");
  EXPECT_EQ(outcome, host::Outcome::error);
  EXPECT_THAT(messages_of("READER"), ElementsAre("VALUE NEEDS A NUMBER, NOT \"/\". SENTENCE IGNORED."));
  EXPECT_THAT(lines_of("READER"), ElementsAre(8));
  // Refused, WATER is a component that the sentence does not name, whose flow is 0.
  EXPECT_THAT(rows_of(section("STREAMS"), "FEED"),
              testing::IsSupersetOf({"WATER       0             ", "ETHANOL     40            ",
                                     "TOTAL       40            "}));
}

constexpr const char* kHeater =
    "FLOWSHEET\n"
    "  BLOCK HEAT IN=FEED OUT=HOT\n"
    "BLOCK HEAT HEATER\n"
    "  CONDITIONS 85 <C> 1.4E5\n"
    "STREAM FEED\n"
    "  SUBSTREAM MIXED TEMP=25 <C> PRES=1.5E5\n"
    "  MOLE-FLOW WATER 60\n"
    "DESIGN-SPEC RATE\n"
    "  DEFINE PFLOW STREAM-VAR STREAM=HOT SUBSTREAM=MIXED VARIABLE=MOLE-FLOW\n"
    "  TARGET \"PFLOW\" 30\n"
    "  VARY BLOCK-VAR BLOCK=HEAT SENTENCE=CONDITIONS VARIABLE=TEMP\n"
    "  LIMITS 290 330\n";

TEST_F(HostProgram, ABlockKeepsItsModelAndItsValuesSoThatAVaryFindsThem) {
  EXPECT_EQ(run(std::string{kComponents} + kHeater, "BLOCK HEAT HEATER\n  CONDITIONS 90 <C> 1.4E5\n"),
            host::Outcome::sound)
      << message_text();
  // Silence from GETADD means that the names in the VARY were found.
  EXPECT_THAT(messages_of("GETADD"), IsEmpty());
  EXPECT_THAT(section("VARIABLES"),
              Contains("  DESIGN-SPEC RATE VARIES HEAT, REAL WORD 0, UNITS TYPE 22 IN K"));
  // The record is read after the run, which leaves the edited flowsheet in place. Word 0 is the
  // one that the spec varies, now 90 + 273.15 = 363.15, and word 1 is the pressure.
  const BLKREC heater{find_block(Name{"HEAT"})};
  // The edit gave it anew.
  EXPECT_DOUBLE_EQ(heater.real(0), 363.15);
  EXPECT_DOUBLE_EQ(heater.real(1), 1.4e5);
  EXPECT_THAT(section("FLOWSHEET"),
              testing::IsSupersetOf({"BLOCK HEAT MODEL HEATER", "  IN FEED", "  OUT HOT"}));
  EXPECT_TRUE(flowsheet_is_consistent());
}

// CONNECT is a sentence of the DELETE paragraph, yet it must not cost the block its model or its
// values. Only the outlets change, with VENT added, and word 0 stays at 85 + 273.15 = 358.15.
TEST_F(HostProgram, ABlockKeepsItsValuesWhenAnEditConnectsItAnew) {
  run(std::string{kComponents} + kHeater, "DELETE\n  CONNECT HEAT IN=FEED OUT=HOT VENT\n");
  EXPECT_THAT(section("FLOWSHEET"), testing::IsSupersetOf({"BLOCK HEAT MODEL HEATER", "  OUT HOT VENT"}));
  EXPECT_DOUBLE_EQ(BLKREC{find_block(Name{"HEAT"})}.real(0), 358.15);
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(HostProgram, AnEditThatGivesAFeedItsParagraphAnewLeavesItsBlockWhole) {
  run(std::string{kComponents} + kHeater,
      "STREAM FEED\n  SUBSTREAM MIXED TEMP=30 <C> PRES=1.5E5\n  MOLE-FLOW WATER 50\n");
  // The whole section is compared, not a part of it, so FEED must still be the inlet, and be
  // listed once, after its values were given anew.
  EXPECT_THAT(section("FLOWSHEET"), ElementsAre("BLOCK HEAT MODEL HEATER", "  IN FEED", "  OUT HOT"));
  EXPECT_DOUBLE_EQ(BLKREC{find_block(Name{"HEAT"})}.real(0), 358.15);
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(HostProgram, ASecondParagraphOfABlockInTheInputIsRefused) {
  run(std::string{kComponents} + kHeater + "BLOCK HEAT HEATER\n  CONDITIONS 90 <C> 1.4E5\n");
  EXPECT_THAT(messages_of("HOSTFLOW"),
              ElementsAre("BLOCK \"HEAT\" HAS ITS PARAGRAPH ALREADY. PARAGRAPH IGNORED."));
  EXPECT_THAT(lines_of("HOSTFLOW"), ElementsAre(16));
  // Still the 85 C of the first paragraph; the refused one would have made it 363.15.
  EXPECT_DOUBLE_EQ(BLKREC{find_block(Name{"HEAT"})}.real(0), 358.15);
}

constexpr const char* kLoop =
    "FLOWSHEET\n"
    "  BLOCK MIX IN=FEED RECYCLE OUT=MIXED\n"
    "  BLOCK SPLIT IN=MIXED OUT=PRODUCT RECYCLE\n"
    "BLOCK SPLIT SPLITTER\n"
    "  SHARE 1 0.7\n"
    "STREAM FEED\n"
    "  SUBSTREAM MIXED TEMP=25 <C> PRES=1.5E5\n"
    "  MOLE-FLOW WATER 60\n"
    "STREAM RECYCLE\n"
    "  SUBSTREAM MIXED TEMP=80 <C> PRES=1.2E5\n"
    "  MOLE-FLOW WATER 5\n"
    "DESIGN-SPEC RATE\n"
    "  DEFINE PFLOW STREAM-VAR STREAM=PRODUCT SUBSTREAM=MIXED VARIABLE=MOLE-FLOW\n"
    "  TARGET \"PFLOW\" 30\n"
    "  VARY STREAM-VAR STREAM=FEED VARIABLE=TEMP\n"
    "  LIMITS 290 330\n"
    "CONVERGENCE LOOP JOINT\n"
    "  TEAR RECYCLE 0.0001\n"
    "  SPEC RATE 0.01\n";

// The same spec with another target and another varied variable. One case overwrites four
// characters at position 12, right after "DESIGN-SPEC ", to rename it, so the text must go on
// starting with that heading and a name of four letters.
constexpr const char* kSpecAgain =
    "DESIGN-SPEC RATE\n"
    "  DEFINE PFLOW STREAM-VAR STREAM=PRODUCT SUBSTREAM=MIXED VARIABLE=MOLE-FLOW\n"
    "  TARGET \"PFLOW\" 20\n"
    "  VARY STREAM-VAR STREAM=FEED VARIABLE=PRES\n"
    "  LIMITS 1E5 2E5\n";

TEST_F(HostProgram, TheEditListsWhatItsDeleteSentencesRemovedThoughTheObjectsComeAndGo) {
  const struct {
    std::string edit;
    std::vector<std::string> deleted;
    std::vector<std::string> went_with_them;
  } cases[] = {
      // Deleted and entered again: it was deleted all the same.
      {std::string{"DELETE\n  DESIGN-SPEC RATE\n"} + kSpecAgain, {"  DESIGN-SPEC RATE"}, {}},
      // Entered by the edit and deleted by it.
      {std::string{kSpecAgain}.replace(12, 4, "FAST") + "DELETE\n  DESIGN-SPEC FAST\n",
       {"  DESIGN-SPEC FAST"},
       {}},
      // A block that holds the values of its paragraph.
      {"DELETE\n  BLOCK SPLIT\n", {"  BLOCK       SPLIT"}, {}},
      // A stream and a block of one name: only the block goes.
      {"DELETE\n  BLOCK FEED\n", {}, {}},
      // Two paragraphs, the second naming what went with the first, which is not found again.
      {"DELETE\n  BLOCK MIX\n  STREAM FEED\nDELETE\n  DESIGN-SPEC RATE\n",
       {"  BLOCK       MIX", "  STREAM      FEED"},
       {"  DESIGN-SPEC RATE"}},
  };
  // Each case runs the input afresh before its edit, so an object that one case deleted is there
  // again for the next.
  for (const auto& each : cases) {
    SCOPED_TRACE(each.edit);
    run(std::string{kComponents} + kLoop, each.edit);
    // An empty list means that the heading was printed with nothing under it. Without the heading,
    // section returns a row that says so, and the comparison fails.
    EXPECT_EQ(section("DELETED"), each.deleted);
    // What a sentence named goes under the first heading, what fell as a result under the second.
    // In the last case RATE falls with FEED, whose temperature it varies, and naming it afterwards
    // does not move it to the first list.
    EXPECT_EQ(section("WENT WITH THEM"), each.went_with_them);
    EXPECT_TRUE(flowsheet_is_consistent());
  }
  // FEED is a stream, not a block, and stays.
  run(std::string{kComponents} + kLoop, "DELETE\n  BLOCK FEED\n");
  // The input is run once more because the messages now at hand would be those of the last case in
  // the loop.
  EXPECT_THAT(messages_of("DLBKST"), ElementsAre(HasSubstr("\"FEED \" TO BE DELETED IS NOT FOUND.")));
  EXPECT_GT(find_stream(Name{"FEED"}), 0);
}

TEST_F(HostProgram, ADeleteParagraphOutsideAnEditIsRefused) {
  const host::Outcome outcome = run(std::string{kComponents} + kLoop + "DELETE\n  DESIGN-SPEC RATE\n");
  EXPECT_EQ(outcome, host::Outcome::error);
  EXPECT_THAT(
      messages_of("HOSTDEL"),
      ElementsAre("A DELETE PARAGRAPH TAKES EFFECT ONLY IN AN EDIT OF THE INPUT. PARAGRAPH IGNORED."));
  EXPECT_THAT(lines_of("HOSTDEL"), ElementsAre(23));
  EXPECT_GT(find_object(Name{"RATE"}, HDKIND::design_spec), 0);
}

TEST_F(HostProgram, AfterAnEditTheFlowsheetShowsItsBlocksAndWhatIsLeftOfItsConvergenceBlocks) {
  run(std::string{kComponents} + kLoop, "DELETE\n  BLOCK MIX\n  TEAR RECYCLE\n  DESIGN-SPEC RATE\n");
  // The convergence block outlives both its tear and its spec, and shows a marked row for each.
  // The last row may hold anything, but it must be there.
  EXPECT_THAT(section("FLOWSHEET"),
              ElementsAre("BLOCK SPLIT MODEL SPLITTER", "  IN MIXED", "  OUT PRODUCT RECYCLE",
                          "CONVERGENCE LOOP METHOD JOINT CLASS 3", "  TEARS (DELETED)", "  SPECS (DELETED)",
                          testing::_));
  EXPECT_TRUE(flowsheet_is_consistent());
}

// DUSTY comes before the flowsheet, so FEED is made with two substreams. LATE comes after it, when
// P has already been made, and can no longer change P.
TEST_F(HostProgram, AStreamClassOfTwoSubstreamsIsGivenToTheStreamsItNames) {
  const host::Outcome outcome = run(std::string{kComponents} +
                                    "SUBCLASS FINES\n"
                                    "  LAYOUT TYPE=SOLID\n"
                                    "STREAM-CLASS DUSTY\n"
                                    "  LAYOUT SUBSTREAMS=MIXED FINES STREAMS=FEED\n"
                                    "FLOWSHEET\n"
                                    "  BLOCK B1 IN=FEED OUT=P\n"
                                    "STREAM FEED\n"
                                    "  SUBSTREAM MIXED TEMP=25 <C> PRES=1.5E5\n"
                                    "  MOLE-FLOW WATER 1\n"
                                    "  SUBSTREAM FINES TEMP=30 <C> PRES=1.5E5\n"
                                    "  MOLE-FLOW ETHANOL 3\n"
                                    "STREAM-CLASS LATE\n"
                                    "  LAYOUT SUBSTREAMS=MIXED SOLID STREAMS=P\n");
  EXPECT_EQ(outcome, host::Outcome::error);
  EXPECT_THAT(
      messages_of("HOSTCLS"),
      ElementsAre("STREAM \"P\" IS MADE ALREADY, OF ANOTHER CLASS. A STREAM-CLASS PARAGRAPH MUST COME "
                  "BEFORE THE FLOWSHEET THAT MAKES ITS STREAMS. STREAM IGNORED."));
  EXPECT_THAT(lines_of("HOSTCLS"), ElementsAre(16));
  // A MOLE-FLOW sentence belongs to the substream named before it: WATER 1 stands under MIXED,
  // ETHANOL 3 under FINES, and what was not given is 0. The temperatures, 25 C and 30 C, are kept
  // apart in the same way.
  EXPECT_THAT(rows_of(section("STREAMS"), "FEED"),
              testing::IsSupersetOf(
                  {"            MIXED         FINES         ", "WATER       1             0             ",
                   "ETHANOL     0             3             ", "TEMP        298.15        303.15        "}));
  // The row is compared whole, so a second column for P would fail.
  EXPECT_THAT(rows_of(section("STREAMS"), "P"), Contains("            MIXED         "));
}

}  // namespace
}  // namespace flowdeck
