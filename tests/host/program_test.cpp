// Input text as a user writes it, a plant and an edit of it, through the whole sample engine.

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "host_program.h"
#include "shared/hierarchy.h"
#include "shared/records/objects.h"
#include "shared/records/streams.h"
#include "shared/text.h"
#include "standin/messages.h"
#include "support/consistency.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const std::string kPlant = kRecyclePlant + kRateSpec + kRateLoop;

// Each case reads the plant, applies one DELETE paragraph and compares two printed lists: what the
// edit named, in the order of its sentences, and what had to go because of it. Deleting MIX and
// FEED takes the spec RATE along; deleting MIX and then RATE lists RATE as deleted and leaves the
// second list empty.
TEST_F(HostProgram, EachKindOfDeleteGoesThroughItsDeleterAndListsWhatWentWithIt) {
  const struct {
    const char* edit;
    // Lines as printed: two blanks, the kind padded to 12 columns, then the name, so TEAR is
    // followed by 8 blanks and DESIGN-SPEC by 1.
    std::vector<std::string> deleted;
    std::vector<std::string> went_with_them;
  } cases[] = {
      {"DESIGN-SPEC RATE", {"  DESIGN-SPEC RATE"}, {}},
      // A tear that only the block entered goes with it.
      {"CONVERGENCE LOOP", {"  CONVERGENCE LOOP"}, {"  TEAR        RECYCLE"}},
      {"TEAR RECYCLE", {"  TEAR        RECYCLE"}, {}},
      {"BLOCK MIX\n  STREAM FEED", {"  BLOCK       MIX", "  STREAM      FEED"}, {"  DESIGN-SPEC RATE"}},
      // The spec goes first, so that nothing is left for the block to take with it.
      {"BLOCK MIX\n  DESIGN-SPEC RATE", {"  BLOCK       MIX", "  DESIGN-SPEC RATE"}, {}},
      // Named, and gone with the block named above it: deleted, and not missing.
      {"CONVERGENCE LOOP\n  TEAR RECYCLE", {"  CONVERGENCE LOOP", "  TEAR        RECYCLE"}, {}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.edit);
    run(kPlant, std::string{"DELETE\n  "} + each.edit + "\n");
    EXPECT_EQ(section("DELETED"), each.deleted);
    EXPECT_EQ(section("WENT WITH THEM"), each.went_with_them);
    // A tear that went with its convergence block must not be reported as not found when its own
    // sentence comes.
    EXPECT_THAT(messages_of("HOSTDEL"), IsEmpty());
    EXPECT_TRUE(flowsheet_is_consistent());
  }
}

// The first sentence removes the spec, so the second finds nothing under that name and is
// reported, while the list of deletions shows RATE once.
TEST_F(HostProgram, ANameGivenTwiceIsMissingTheSecondTime) {
  run(kPlant, "DELETE\n  DESIGN-SPEC RATE\n  DESIGN-SPEC RATE\n");
  EXPECT_THAT(messages_of("HOSTDEL"), ElementsAre("DESIGN-SPEC: \"RATE\" TO BE DELETED IS NOT FOUND."));
  EXPECT_THAT(section("DELETED"), ElementsAre("  DESIGN-SPEC RATE"));
}

/// The inlets and the outlets of a block, by name, and whether each of its streams names it back.
std::pair<std::vector<std::string>, std::vector<std::string>> connections(const char* name) {
  const BLKREC block{find_block(Name{name})};
  std::pair<std::vector<std::string>, std::vector<std::string>> found;
  // A "?" follows the name when the stream's own record does not point back to the block, so a
  // one-sided link makes the comparison with plain names fail and shows which stream is wrong.
  for (const Word inlet : block.inlets())
    found.first.push_back(trimmed(STRREC{inlet}.name()) +
                          (STRREC{inlet}.destination() == block.id() ? "" : "?"));
  for (const Word outlet : block.outlets())
    found.second.push_back(trimmed(STRREC{outlet}.name()) +
                           (STRREC{outlet}.source() == block.id() ? "" : "?"));
  return found;
}

// CONNECT replaces the whole set of inlets and outlets, in the order of the sentence: the first
// case turns PRODUCT, RECYCLE into RECYCLE, PRODUCT. A refusal is all or nothing, so the refused
// cases expect the plant's own streams even where part of the sentence was acceptable.
TEST_F(HostProgram, ACONNECTSentenceGivesTheBlockItsNewStreamsOrIsRefusedWithItsOld) {
  using Ends = std::vector<std::string>;
  const struct {
    const char* sentence;
    Ends inlets;
    Ends outlets;
    std::vector<std::string> messages;
  } cases[] = {
      {"CONNECT SPLIT IN=MIXED OUT=RECYCLE PRODUCT", {"MIXED"}, {"RECYCLE", "PRODUCT"}, {}},
      // A new stream is made, as in the flowsheet.
      {"CONNECT SPLIT IN=MIXED OUT=PRODUCT RECYCLE PURGE", {"MIXED"}, {"PRODUCT", "RECYCLE", "PURGE"}, {}},
      // The mixer is the source of MIXED; the splitter keeps what it had.
      {"CONNECT SPLIT IN=MIXED OUT=PRODUCT MIXED",
       {"MIXED"},
       {"PRODUCT", "RECYCLE"},
       {"STREAM \"MIXED\" HAS A SOURCE ALREADY: BLOCK \"MIX\". SENTENCE IGNORED."}},
      {"CONNECT SPLIT IN=RECYCLE OUT=PRODUCT",
       {"MIXED"},
       {"PRODUCT", "RECYCLE"},
       {"STREAM \"RECYCLE\" HAS A DESTINATION ALREADY: BLOCK \"MIX\". SENTENCE IGNORED."}},
      {"CONNECT SPLIT IN=MIXED OUT=PRODUCT PRODUCT",
       {"MIXED"},
       {"PRODUCT", "RECYCLE"},
       {"STREAM \"PRODUCT\" IS NAMED TWICE AS AN OUTLET OF THE BLOCK. SENTENCE IGNORED."}},
      {"CONNECT HEAT IN=MIXED OUT=HOT",
       {"MIXED"},
       {"PRODUCT", "RECYCLE"},
       {"BLOCK \"HEAT\" IS NOT IN THE FLOWSHEET. SENTENCE IGNORED."}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.sentence);
    run(kPlant, std::string{"DELETE\n  "} + each.sentence + "\n");
    // SPLIT is examined in the HEAT case too, where a sentence about another block must leave it
    // untouched.
    EXPECT_EQ(connections("SPLIT"), std::pair(each.inlets, each.outlets));
    EXPECT_EQ(messages_of("HOSTFLOW"), each.messages);
    for (const standin::RecordedMessage& message : messages()) {
      if (message.routine == "HOSTFLOW") {
        EXPECT_EQ(message.input_line, 2);
      }
    }
    EXPECT_TRUE(flowsheet_is_consistent());
  }
}

// Kinds are looked up apart: B3 exists as a block but not as a spec or convergence block, and S1
// is a stream but not a tear. A lookup by name alone could delete them, so the links between B3
// and its streams are checked afterwards from the streams' side.
TEST_F(HostProgram, ADeleteOfAnotherKindLeavesABlockOfTheSameNameAlone) {
  run("FLOWSHEET\n  BLOCK B3 IN=S2 S1 OUT=S0\n", "DELETE\n  DESIGN-SPEC B3\n  CONVERGENCE B3\n  TEAR S1\n");
  EXPECT_THAT(section("DELETED"), IsEmpty());
  EXPECT_THAT(section("WENT WITH THEM"), IsEmpty());
  EXPECT_THAT(messages_of("HOSTDEL"), ElementsAre("DESIGN-SPEC: \"B3\" TO BE DELETED IS NOT FOUND.",
                                                  "CONVERGENCE: \"B3\" TO BE DELETED IS NOT FOUND.",
                                                  "TEAR: \"S1\" TO BE DELETED IS NOT FOUND."));
  const BLKREC block{find_block(Name{"B3"})};
  ASSERT_EQ(block.inlet_count(), 2);
  EXPECT_EQ(STRREC{block.inlets()[0]}.destination(), block.id());
  EXPECT_EQ(STRREC{block.outlets()[0]}.source(), block.id());
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(HostProgram, AKindThatTheEngineCannotDeleteIsRefusedAndTheRestIsCarriedOut) {
  run(kPlant, "DELETE\n  OBJECT RATE\n  SPARE-9 RATE\n  CONSTRAINT\n  DESIGN-SPEC RATE\n");
  EXPECT_THAT(messages_of("HOSTDEL"),
              ElementsAre("OBJECT CANNOT BE DELETED BY THIS ENGINE. SENTENCE IGNORED.",
                          "SPARE-9 CANNOT BE DELETED BY THIS ENGINE. SENTENCE IGNORED.",
                          "CONSTRAINT ID IS MISSING IN DELETE SENTENCE. CONSTRAINT WILL NOT BE DELETED."));
  // Each at the line of its sentence in the edit.
  std::vector<Word> lines;
  for (const standin::RecordedMessage& message : messages()) {
    if (message.routine == "HOSTDEL") lines.push_back(message.input_line);
  }
  EXPECT_THAT(lines, ElementsAre(2, 3, 4));
  EXPECT_THAT(section("DELETED"), ElementsAre("  DESIGN-SPEC RATE"));
}

// 0 PSIG is one atmosphere, 101325 Pa, and 25 C is 298.15 K. In the second stream the unit of PRES
// does not fit its quantity, and the whole SUBSTREAM sentence is dropped, so the valid TEMP stays
// blank as well.
TEST_F(HostProgram, AGaugePressureIsMeasuredFromTheAtmosphereAndAnUnknownUnitNamesItsQuantity) {
  run("FLOWSHEET\n  BLOCK B1 IN=FEED OUT=P\n"
      "STREAM FEED\n  SUBSTREAM MIXED TEMP=25 <C> PRES=0 <PSIG>\n"
      "STREAM P\n  SUBSTREAM MIXED TEMP=25 <C> PRES=3 <C>\n");
  // The wildcards stand for rows not under test: the substream heading, the molecular weight and,
  // for P, the total.
  EXPECT_THAT(
      section("STREAMS"),
      ElementsAre("STREAM FEED", testing::_, "TOTAL       0             ", "TEMP        298.15        ",
                  "PRES        101325        ", testing::_, "STREAM P", testing::_, testing::_,
                  "TEMP                      ", "PRES                      ", testing::_));
  EXPECT_THAT(messages_of("READER"),
              ElementsAre("\"C\" IS NOT A UNIT OF PRESSURE (PRES). SENTENCE IGNORED."));
  EXPECT_EQ(messages().front().input_line, 6);
}

// The duplicate must leave no trace: one spec lies below the top level, and the variables are
// still exactly two, one sampled and one varied.
TEST_F(HostProgram, ASecondDesignSpecOfTheSameNameIsRefused) {
  run(kPlant +
      "DESIGN-SPEC RATE\n"
      "  TARGET \"PFLOW\" 20\n"
      "  VARY STREAM-VAR STREAM=FEED VARIABLE=PRES\n");
  EXPECT_THAT(messages_of("HOSTRUN"),
              ElementsAre("DESIGN-SPEC \"RATE\" IS DEFINED ALREADY. PARAGRAPH IGNORED."));
  EXPECT_EQ(messages().back().input_line, 20);
  Word specs = 0;
  // The objects are walked and counted, because a lookup by name would not tell one RATE from two.
  for ([[maybe_unused]] const Word spec : objects_below(top_level(), HDKIND::design_spec)) ++specs;
  EXPECT_EQ(specs, 1);
  EXPECT_THAT(section("VARIABLES"), ElementsAre(HasSubstr("SAMPLES PRODUCT"),
                                                HasSubstr("VARIES FEED, REAL WORD 2, UNITS TYPE 22")));
}

// A heading that names something outside the flowsheet gives one message at its own line, 3 and 5
// here. The paragraph must not bring the stream into being either, so FEDD is absent from the
// printed text and find_stream gives 0 for it.
TEST_F(HostProgram, AParagraphAboutAStreamOrBlockThatTheFlowsheetLacksSaysSo) {
  run("FLOWSHEET\n  BLOCK B1 IN=FEED OUT=P\n"
      "STREAM FEDD\n  SUBSTREAM MIXED TEMP=25 <C> PRES=1E5\n"
      "BLOCK B2 HEATER\n  CONDITIONS 85 <C> 1.4E5\n");
  constexpr const char* kEnding =
      " A BLOCK SENTENCE OF A FLOWSHEET PARAGRAPH ABOVE MUST NAME IT. PARAGRAPH IGNORED.";
  // Nothing else is said of them: their sentences are not read.
  EXPECT_THAT(messages_of("HOSTRUN"),
              ElementsAre(std::string{"STREAM \"FEDD\" IS NOT IN THE FLOWSHEET."} + kEnding,
                          std::string{"BLOCK \"B2\" IS NOT IN THE FLOWSHEET."} + kEnding));
  EXPECT_EQ(messages_of("GTKWT1"), std::vector<std::string>{});
  EXPECT_EQ(messages()[0].input_line, 3);
  EXPECT_EQ(messages()[1].input_line, 5);
  EXPECT_THAT(printed_, Not(HasSubstr("STREAM FEDD")));
  EXPECT_EQ(find_stream(Name{"FEDD"}), 0);
}

// The first sentence stands and each of the other four breaks one rule: a block is connected once,
// a stream enters a block once, and a stream has at most one destination and one source. B4 is
// refused because stream B1 already leaves block B1, not because the names are alike.
TEST_F(HostProgram, AFlowsheetSentenceThatWouldGiveABlockOrAStreamTwoOfAnythingIsRefused) {
  run("FLOWSHEET\n"
      "  BLOCK B1 IN=S1 OUT=B1\n"
      "  BLOCK B1 IN=S4 OUT=S5\n"     // the block again
      "  BLOCK B2 IN=S2 S2 OUT=S3\n"  // one stream into it twice
      "  BLOCK B3 IN=S1 OUT=S6\n"     // a second destination
      "  BLOCK B4 IN=B1 OUT=B1\n");   // a second source; the names of a block and a stream may be the same
  EXPECT_THAT(messages_of("HOSTFLOW"),
              ElementsAre("BLOCK \"B1\" IS CONNECTED ALREADY. SENTENCE IGNORED.",
                          "STREAM \"S2\" IS NAMED TWICE AS AN INLET OF THE BLOCK. SENTENCE IGNORED.",
                          "STREAM \"S1\" HAS A DESTINATION ALREADY: BLOCK \"B1\". SENTENCE IGNORED.",
                          "STREAM \"B1\" HAS A SOURCE ALREADY: BLOCK \"B1\". SENTENCE IGNORED."));
  // Each at the line of its sentence.
  EXPECT_THAT(lines_of("HOSTFLOW"), ElementsAre(3, 4, 5, 6));
  // A refused sentence must not leave behind streams that were acceptable in themselves, such as
  // S3 of B2. S1 and B1 are not listed, since the first sentence made them.
  for (const char* refused : {"S4", "S5", "S2", "S3", "S6"})
    EXPECT_EQ(find_stream(Name{refused}), 0) << refused;
  EXPECT_EQ(find_block(Name{"B2"}), 0);
  EXPECT_TRUE(flowsheet_is_consistent());
}

constexpr const char* kComponents =
    "COMP-DATA\n"
    "  DATA WATER MW=18.015 VLSTD=0.018068\n"
    "  DATA ETHANOL MW=46.069 VLSTD=0.058679\n"
    "FLOWSHEET\n"
    "  BLOCK HEAT IN=FEED OUT=HOT\n";

TEST_F(HostProgram, TheFlowsOfASubstreamThatIsRefusedGoWithIt) {
  const struct {
    const char* substream;
    const char* said;
    Word last_line;
    std::size_t message_count;
  } cases[] = {
      // The lookup of its table says what it says, and nobody again.
      {"SUBSTREAM CISOLID TEMP=25 <C> PRES=1.5E5", "WOULD REFERENCE THIS SUBSTREAM, IGNORED.", 9, 1},
      // Refused by the parser rather than by the lookup of its table, the flows under it are told apart.
      {"SUBSTREAM MIXED TEMP=30 <C> PRES=2 <FOO>",
       "SENTENCE MOLE-FLOW BELONGS TO THE SUBSTREAM SENTENCE ABOVE IT, WHICH WAS IGNORED. SENTENCE IGNORED.",
       10, 2},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.substream);
    constexpr const char* kFirstSubstream =
        "STREAM FEED\n"
        "  SUBSTREAM MIXED TEMP=25 <C> PRES=1.5E5\n"
        "  MOLE-FLOW WATER 1 / ETHANOL 1\n";
    run(std::string{kComponents} + kFirstSubstream + "  " + each.substream + "\n  MOLE-FLOW WATER 2\n");
    EXPECT_THAT(message_text(), HasSubstr(each.said));
    EXPECT_EQ(messages().back().input_line, each.last_line);
    EXPECT_EQ(messages().size(), each.message_count);
    const std::vector<std::string> streams = section("STREAMS");
    ASSERT_GE(streams.size(), 5U);
    // WATER 1 and TOTAL 2 are the flows of the first substream. The refused water flow of 2 would
    // show here if it had been added to them or put in their place.
    EXPECT_THAT(std::vector(streams.begin(), streams.begin() + 5),
                ElementsAre("STREAM FEED", "            MIXED         ", "WATER       1             ",
                            "ETHANOL     1             ", "TOTAL       2             "));
  }
}

/// A message as (routine, number, input line).
using Reported = std::tuple<std::string, Word, Word>;

// Tuples let one matcher compare routine, number and line together, so the right message at the
// wrong line fails.
std::vector<Reported> reported() {
  std::vector<Reported> all;
  for (const standin::RecordedMessage& message : standin::recorded_messages())
    all.emplace_back(message.routine, message.number, message.input_line);
  return all;
}

TEST_F(HostProgram, WhatATranslatorSaysOfASentenceIsReportedAtItsLine) {
  run(std::string{kComponents} +
      "STREAM FEED\n"
      "  SUBSTREAM MIXED TEMP=25 <C> PRES=1.5E5\n"
      "  MOLE-FRAC WATER 1\n"
      "STREAM HOT\n"
      "  SUBSTREAM MIXED TEMP=25 <C>\n"
      "  MOLE-FLOW WATER 1\n"
      "DESIGN-SPEC RATE\n"
      "  DEFINE PFLOW STREAM-VAR STREAM=HOT SUBSTREAM=MIXED VARIABLE=MOLE-FLOW\n"
      "  TARGET \"PFLOW\" 30\n"
      "  VARY STREAM-VAR STREAM=FEED SUBSTREAM=NCPSD VARIABLE=TEMP\n"
      "  LIMITS 290 330\n"
      "CONVERGENCE LOOP JOINT\n"
      "  SPEC RATE 0.01\n"
      "  TEAR FEED 0.0001\n");
  // No flow for the fractions; a substream that lacks its pressure, whose check runs when the walk has
  // reached the next sentence; no such substream; and a feed as a tear.
  EXPECT_THAT(reported(), testing::IsSupersetOf({Reported{"SDSMPR", 10, 8}, Reported{"STSTRM", 14, 10},
                                                 Reported{"GETADD", 3, 15}, Reported{"ANBLK", 1, 19}}));
}

}  // namespace
}  // namespace flowdeck
