// Design specs and convergence blocks as a user writes them, through the whole sample engine.

#include <sstream>
#include <string>
#include <vector>

#include "host/convergence_language.h"
#include "host_program.h"
#include "shared/hierarchy.h"
#include "shared/records/objects.h"
#include "shared/variable_access.h"
#include "support/consistency.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A message as its origin, its input line and its running text.
struct Said {
  std::string routine;
  Word number;
  Word line;
  std::string text;
  bool operator==(const Said&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Said& said) {
    return out << said.routine << "." << said.number << " at " << said.line << ": " << said.text;
  }
};

class HostConvergence : public HostProgram {
 protected:
  /// What the messages of these routines said, in order.
  static std::vector<Said> said_by(const std::vector<std::string>& routines) {
    std::vector<Said> found;
    for (const standin::RecordedMessage& message : messages()) {
      if (std::ranges::find(routines, message.routine) != routines.end())
        found.push_back({message.routine, message.number, message.input_line, message.text()});
    }
    return found;
  }

  static std::vector<std::string> block(const char* name) {
    const Word id = find_object(Name{name}, HDKIND::convergence_block);
    return id != 0 ? host::describe_convergence_block(id) : std::vector<std::string>{};
  }

  static Word spec(const char* name) { return find_object(Name{name}, HDKIND::design_spec); }
};

TEST_F(HostConvergence, ASpecThatLacksAVariableIsRefusedAtItsHeadingAndTheBlockKeepsTheRest) {
  const std::string kNoDefine =
      "DESIGN-SPEC \"RATE\" SAMPLES NO VARIABLE: A DEFINE SENTENCE MUST NAME ONE. PARAGRAPH IGNORED.";
  const std::string kNoVary =
      "DESIGN-SPEC \"RATE\" VARIES NO VARIABLE: A VARY SENTENCE MUST NAME ONE. PARAGRAPH IGNORED.";
  const struct {
    std::string body;
    std::vector<Said> said;
  } cases[] = {
      {std::string{"  TARGET \"PFLOW\" 30\n"} + kRateVary, {{"HOSTSPEC", 2, 12, kNoDefine}}},
      {std::string{"  DEFINE PFLOW STREAM-VAR STREAM=PRODUCT VARIABLE=FLOW\n"} + kRateVary,
       {{"GETADD", 4, 13, "\"FLOW \" IS AN INVALID VARIABLE NAME. VARIABLE DEFINITION IGNORED."},
        {"HOSTSPEC", 2, 12, kNoDefine}}},
      // The parser refuses a DEFINE without its name, so the spec has none.
      {std::string{"  DEFINE STREAM-VAR STREAM=PRODUCT VARIABLE=MOLE-FLOW\n"} + kRateVary,
       {{"READER", 5, 13, "DEFINE NEEDS AN ID OF UP TO 8 CHARACTERS, NOT \"STREAM-VAR\". SENTENCE IGNORED."},
        {"HOSTSPEC", 2, 12, kNoDefine}}},
      {kRateDefine, {{"HOSTSPEC", 3, 12, kNoVary}}},
      {std::string{kRateDefine} + "  VARY STREAM-VAR STREAM=FEED VARIABLE=WARMTH\n",
       {{"GETADD", 4, 14, "\"WARMTH \" IS AN INVALID VARIABLE NAME. VARIABLE DEFINITION IGNORED."},
        {"HOSTSPEC", 3, 12, kNoVary}}},
      {"  TARGET \"PFLOW\" 30\n", {{"HOSTSPEC", 2, 12, kNoDefine}, {"HOSTSPEC", 3, 12, kNoVary}}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.body);
    const std::string spec_text = "DESIGN-SPEC RATE\n" + each.body;
    const Word loop_line = 12 + std::ranges::count(spec_text, '\n');
    EXPECT_EQ(run(kRecyclePlant + spec_text + kRateLoop), host::Outcome::error);
    std::vector<Said> expected = each.said;
    expected.push_back(
        {"ADESPC", 1, loop_line + 2, "DESIGN SPEC RATE NOT PREVIOUSLY DEFINED IT WILL BE IGNORED"});
    EXPECT_EQ(said_by({"READER", "HOSTSPEC", "GETADD", "ADESPC", "ABINTL"}), expected);
    EXPECT_EQ(spec("RATE"), 0);
    EXPECT_THAT(block("LOOP"), ElementsAre("CONVERGENCE LOOP METHOD JOINT CLASS 3", "  TEARS RECYCLE",
                                           "  SPECS (NONE)", HasSubstr("VARIABLES 5 TOLERANCES 0.000100 ")));
    EXPECT_THAT(printed_, Not(HasSubstr("DESIGN-SPEC RATE")));
    EXPECT_TRUE(flowsheet_is_consistent());
  }
}

TEST_F(HostConvergence, ASecondSentenceOfAKindIsReportedAtItsLineAndTheFirstCounts) {
  EXPECT_EQ(run(std::string{kRecyclePlant} + "DESIGN-SPEC RATE\n" + kRateDefine + kRateVary +
                "  VARY STREAM-VAR STREAM=FEED VARIABLE=PRES\n  LIMITS 290 330\n  LIMITS 1 2\n"),
            host::Outcome::error);
  EXPECT_EQ(
      said_by({"HOSTSPEC"}),
      (std::vector<Said>{
          {"HOSTSPEC", 4, 15, "DESIGN-SPEC \"RATE\" HAS A VARY SENTENCE ALREADY. SENTENCE IGNORED."},
          {"HOSTSPEC", 4, 17, "DESIGN-SPEC \"RATE\" HAS A LIMITS SENTENCE ALREADY. SENTENCE IGNORED."}}));
  const SPCTAB entry = SpecTable{}[SpecObject{spec("RATE")}.slot()];
  EXPECT_EQ(VariableTable{}[entry.varied_slot()].units_type(), standin::units_type::kTemperature);
  const SpecDetail detail = SpecTable{}.details()[SpecObject{spec("RATE")}.slot()];
  EXPECT_EQ(RealRecord{-detail.lower_limit()}.real(0), 290.0);
}

TEST_F(HostConvergence, LimitsTakeNoUnitsAndSaySo) {
  run(std::string{kRecyclePlant} + "DESIGN-SPEC RATE\n" + kRateDefine + kRateVary + "  LIMITS 290 <K> 330\n");
  EXPECT_EQ(said_by({"READER"}),
            (std::vector<Said>{{"READER", 11, 15, "LOWER TAKES NO UNITS, NOT \"K\". SENTENCE IGNORED."}}));
  // The spec is made without them.
  EXPECT_EQ(SpecTable{}.details()[SpecObject{spec("RATE")}.slot()].lower_limit(), 0);
}

// Deleting what a spec samples takes the spec as deleting what it varies does.
TEST_F(HostConvergence, DeletingTheStreamThatASpecSamplesOrVariesRemovesTheSpec) {
  for (const char* deleted : {"BLOCK SPLIT\n  STREAM PRODUCT\n", "BLOCK MIX\n  STREAM FEED\n"}) {
    SCOPED_TRACE(deleted);
    run(kRecyclePlant + kRateSpec + kRateLoop, std::string{"DELETE\n  "} + deleted);
    EXPECT_THAT(
        said_by({"CHKACC"}),
        ElementsAre(Said{"CHKACC", 2, 3,
                         "DESIGN SPECIFICATION RATE WAS REMOVED FROM THE SIMULATION BECAUSE ONE OF ITS "
                         "ACCESSED VARIABLES HAS BEEN REMOVED. IF ITS VARIABLE REFERENCES HAVE BEEN "
                         "UPDATED, IT WILL BE RESTORED BEFORE THE SIMULATION RUNS."}));
    EXPECT_EQ(spec("RATE"), 0);
    EXPECT_THAT(printed_, HasSubstr("=== WENT WITH THEM\n  DESIGN-SPEC RATE\n"));
    EXPECT_TRUE(flowsheet_is_consistent());
  }
}

TEST_F(HostConvergence, ASentenceThatTheMethodDoesNotTakeIsReportedAsIgnored) {
  const struct {
    const char* paragraph;
    Said said;
    std::vector<std::string> block;
  } cases[] = {
      {"CONVERGENCE LOOP RELAX\n  TEAR RECYCLE 0.002\n  SPEC RATE 0.01\n",
       {"HOSTCVG", 1, 19, "THE \"RELAX\" METHOD TAKES NO SPEC SENTENCE. SENTENCE IGNORED."},
       {"  TEARS RECYCLE", "  SPECS (NONE)"}},
      {"CONVERGENCE LOOP DAMPED\n  SPEC RATE 0.01\n  TEAR RECYCLE\n",
       {"HOSTCVG", 1, 18, "THE \"DAMPED\" METHOD TAKES NO SPEC SENTENCE. SENTENCE IGNORED."},
       {"  TEARS RECYCLE", "  SPECS (NONE)"}},
      {"CONVERGENCE LOOP SCALED\n  TEAR RECYCLE\n  SPEC RATE 0.01\n",
       {"HOSTCVG", 1, 19, "THE \"SCALED\" METHOD TAKES NO SPEC SENTENCE. SENTENCE IGNORED."},
       {"  TEARS RECYCLE", "  SPECS (NONE)"}},
      {"CONVERGENCE LOOP SECANT\n  TEAR RECYCLE\n  SPEC RATE 0.01\n",
       {"HOSTCVG", 1, 18, "THE \"SECANT\" METHOD TAKES NO TEAR SENTENCE. SENTENCE IGNORED."},
       {"  TEARS (NONE)", "  SPECS RATE"}},
      {"CONVERGENCE LOOP BISECT\n  SPEC RATE 0.01\n  TEAR RECYCLE\n",
       {"HOSTCVG", 1, 19, "THE \"BISECT\" METHOD TAKES NO TEAR SENTENCE. SENTENCE IGNORED."},
       {"  TEARS (NONE)", "  SPECS RATE"}},
      {"CONVERGENCE LOOP JOINT\n  TEAR RECYCLE\n  OPTIMIZE COST\n",
       {"HOSTCVG", 1, 19, "THE \"JOINT\" METHOD TAKES NO OPTIMIZE SENTENCE. SENTENCE IGNORED."},
       {"  TEARS RECYCLE", "  SPECS (NONE)"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.paragraph);
    EXPECT_EQ(run(kRecyclePlant + kRateSpec + each.paragraph), host::Outcome::error);
    EXPECT_THAT(said_by({"HOSTCVG"}), ElementsAre(each.said));
    const std::vector<std::string> made = block("LOOP");
    ASSERT_EQ(made.size(), 4U);
    EXPECT_THAT(std::vector(made.begin() + 1, made.begin() + 3), testing::ContainerEq(each.block));
  }
}

// The library would drop the whole block without a word.
TEST_F(HostConvergence, ATearWithoutItsStreamIsRefusedWithItsParagraphUnlessTheMethodTakesNoTear) {
  EXPECT_EQ(run(kRecyclePlant + kRateSpec + "CONVERGENCE LOOP JOINT\n  TEAR RECYCLE / * 0.01\n  SPEC RATE\n"),
            host::Outcome::error);
  EXPECT_THAT(said_by({"HOSTCVG", "ANBLK"}),
              ElementsAre(Said{"HOSTCVG", 2, 18, "TEAR NAMES NO STREAM. PARAGRAPH IGNORED."}));
  EXPECT_THAT(block("LOOP"), IsEmpty());
  EXPECT_EQ(SpecTable{}[SpecObject{spec("RATE")}.slot()].convergence_block(), 0);

  run(kRecyclePlant + kRateSpec + "CONVERGENCE LOOP SECANT\n  TEAR\n  SPEC RATE\n");
  EXPECT_THAT(
      said_by({"HOSTCVG", "ANBLK"}),
      ElementsAre(Said{"HOSTCVG", 1, 18, "THE \"SECANT\" METHOD TAKES NO TEAR SENTENCE. SENTENCE IGNORED."}));
  EXPECT_THAT(block("LOOP"), testing::Contains("  SPECS RATE"));
}

TEST_F(HostConvergence, TolerancesArePrintedAsEntered) {
  run(kRecyclePlant + kRateSpec + "CONVERGENCE LOOP JOINT\n  TEAR RECYCLE 0.002\n  SPEC RATE 0.01\n");
  EXPECT_THAT(printed_, HasSubstr("  VARIABLES 6 TOLERANCES 0.002000 0.002000 0.002000 0.002000 0.002000\n"));
}

TEST_F(HostConvergence, AParagraphThatNamesNoMethodOrModelSaysSo) {
  EXPECT_EQ(run(std::string{kRecyclePlant} +
                "CONVERGENCE LOOP\n  TEAR RECYCLE\nBLOCK MIX\n  CONDITIONS PRES=1E5\n"),
            host::Outcome::error);
  EXPECT_EQ(messages().size(), 2U) << printed_;
  EXPECT_EQ(said_by({"HOSTRUN", "READER"}),
            (std::vector<Said>{
                {"HOSTRUN", 5, 12, "CONVERGENCE \"LOOP\" NAMES NO METHOD. PARAGRAPH IGNORED."},
                {"READER", 2, 14, "BLOCK NEEDS A MODEL, NOT THE END OF THE LINE. PARAGRAPH IGNORED."}}));
  EXPECT_THAT(printed_, Not(HasSubstr("MISSING")));
  EXPECT_THAT(block("LOOP"), IsEmpty());
}

// A spec that cannot be found leaves no gap in the numbers of those after it, and one named twice keeps its
// first number: the block has room for each spec once.
TEST_F(HostConvergence, ASpecAfterAMisspeltOneIsNumberedFromOne) {
  EXPECT_EQ(
      run(kRecyclePlant + kRateSpec +
          "CONVERGENCE LOOP JOINT\n  TEAR RECYCLE\n  SPEC RATS 0.01\n  SPEC RATE 0.01\n  SPEC RATE 0.02\n"),
      host::Outcome::error);
  EXPECT_THAT(
      said_by({"ADESPC", "ABINTL", "ANBLK"}),
      ElementsAre(Said{"ADESPC", 1, 19, "DESIGN SPEC RATS NOT PREVIOUSLY DEFINED IT WILL BE IGNORED"}));
  EXPECT_THAT(block("LOOP"), testing::Contains("  SPECS RATE"));
  EXPECT_EQ(SpecTable{}[SpecObject{spec("RATE")}.slot()].number_in_block(), 1);
}

}  // namespace
}  // namespace flowdeck
