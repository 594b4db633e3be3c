/*
 * Exercises the checks run on a batch level and the choice of a level's debug setting, with
 * lambdas standing in for the export library's routines. Each lambda records what it is asked and
 * answers from data the test controls, so a test can compare both the questions and the resulting
 * messages. The fixtures put the level in mode 1 with the batch process, and tests then change one
 * of these at a time to see a check fall silent, refuse or return 0. Messages pile up across calls
 * within a test until they are taken.
 */
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "flowdeck/hierarchy.h"
#include "hierarchy/batch_fixture.h"
#include "hierarchy/check_context.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A batch level in equation-oriented mode, whose batch export library knows the equivalents of some
/// variables.
class BatchChecksTest : public BatchLevelTest {
 protected:
  // The routine answers by writing a name into the caller's buffer. For a slot outside
  // `equivalents` it leaves the buffer untouched, which the check must read as no equivalent.
  // Every call is logged in `asked`, so tests can also prove which variables were looked up, how
  // often and in what order.
  BatchChecksTest() {
    standin::level_modes(level).mode = 1;
    standin::provide_routine("HESKOVAR", "KVTOBATCHEONAME2_F", [this](standin::Slots slots) {
      const Word slot = slots.at(0);
      asked.push_back(slot);
      EXPECT_EQ(slots.by_value(4), 256U);
      if (equivalents.contains(slot)) std::memcpy(&slots.at<char>(1), "EO.NAME", 7);
    });
  }

  Word owner = block("B1", level);
  std::set<Word> equivalents;
  std::vector<Word> asked;
};

// The result starts at -1, a value the check never gives here, so an answer of 0 is known to have
// been written.
TEST_F(BatchChecksTest, AVariableHasAnEquivalentWhenTheLibraryNamesOneInABatchLevel) {
  const Word known = variable(owner, "V1");
  const Word unknown = variable(owner, "V2");
  equivalents.insert(known);
  Word result = -1;
  IU_CHKEONAM(known, kBatchProcess, result);
  EXPECT_EQ(result, 1);
  IU_CHKEONAM(unknown, kBatchProcess, result);
  EXPECT_EQ(result, 0);
  EXPECT_THAT(messages(), IsEmpty());

  // Even a variable with an equivalent gets 0 when the process is not batch, and this time a
  // message explains why.
  IU_CHKEONAM(known, 0, result);
  EXPECT_EQ(result, 0);
  EXPECT_THAT(messages(),
              ElementsAre(IsMessage("CHKEONAM", 4, Severity::severe, "NOT IMPLEMENTED FOR THIS PROCMODE")));
}

using BatchExportLibraryTest = EngineTest;

// This fixture does not run the BatchChecksTest constructor, so its HESKOVAR routine is not
// provided. The answer must be a quiet 0.
TEST_F(BatchExportLibraryTest, WithoutTheLibraryNoVariableHasAnEquivalent) {
  Word result = -1;
  IU_CHKEONAM(1, kBatchProcess, result);
  EXPECT_EQ(result, 0);
}

TEST_F(BatchChecksTest, EachTaskVariableThatAnActionNamesIsTestedOnce) {
  const Word first = variable(owner, "V1");
  const Word second = variable(owner, "V2");
  const Word unnamed = variable(owner, "V3");
  equivalents.insert(second);
  const TSKREC unit_procedure = task("T1", {first, second, unnamed});
  const Words actions = unit_procedure.actions();
  // The areas are given by 1-based positions and the words written below are 0-based: position 41
  // is word 40, where two names start (words 40 and 42), and position 45 is word 44, where one
  // starts. V1 stands in both areas yet must be looked up once, and V3 is in neither, so it must
  // not be looked up.
  actions.word(10) = 1;  // One row in each area.
  actions.word(19) = 41;
  actions.word(23) = 2;
  actions.word(34) = 45;
  actions.word(38) = 1;
  actions.field<Name>(40) = Name{"V1"};
  actions.field<Name>(42) = Name{"V2"};
  actions.field<Name>(44) = Name{"V1"};
  task("T2", {first}, false);

  IU_CKCNTRTSK(level);

  EXPECT_THAT(asked, ElementsAre(first, second));
  ASSERT_THAT(messages(), ElementsAre(IsMessage("CKCNTRTS", 1, Severity::severe)));
  EXPECT_THAT(messages()[0].lines,
              ElementsAre("      THERE IS NO EQUIVALENT EO VARIABLE FOR SM DEFINE \"V1      \"",
                          "      IN UNIT PROCEDURE \"T1      \""));

  // Outside mode 1 the check adds nothing, so the count stays at the one message from the first
  // call.
  standin::level_modes(level).mode = 0;
  IU_CKCNTRTSK(level);
  EXPECT_EQ(messages().size(), 1U);
}

// Each call to variable() makes a new slot, so C1, C2 and C3 hold different slots for element 3 of
// the same block. The match therefore cannot rest on slot numbers. Three controllers on one output
// give three pairs, reported in order.
TEST_F(BatchChecksTest, EveryPairOfControllersOnOneOutputIsReported) {
  const Word shared = variable(owner, "OUT", 1, 3);
  controller("C1", {}, {shared});
  controller("C2", {}, {variable(owner, "OUT", 1, 3)});
  controller("C3", {}, {variable(owner, "OUT", 1, 3), variable(owner, "OTHER", 1, 4)});
  // Using one output twice within a single controller is no conflict.
  controller("C4", {}, {variable(owner, "OWN", 1, 5), variable(owner, "OWN", 1, 5)});
  const CTLREC ignored = controller("C5", {}, {variable(owner, "OUT", 1, 3)});
  standin::set_ignored(ignored.id());

  IU_CKCNTRCNTRL(level, 0);

  ASSERT_EQ(messages().size(), 3U);
  EXPECT_THAT(messages()[0].lines,
              ElementsAre("      THESE TWO CONTROLLERS MANIPULATE THE SAME OUTPUT VARIABLE:",
                          "      \"C1      \" AND \"C2      \""));
  EXPECT_THAT(messages()[1], IsMessage("CHKCNTRL", 2, Severity::error, "\"C1 \" AND \"C3 \""));
  EXPECT_THAT(messages()[2], IsMessage("CHKCNTRL", 2, Severity::error, "\"C2 \" AND \"C3 \""));
  EXPECT_THAT(asked, IsEmpty());
}

TEST_F(BatchChecksTest, ControllerVariablesWithoutEquivalentsAreReportedInMode1Only) {
  const Word output = variable(owner, "OUT");
  const Word input = variable(owner, "IN");
  const Word known = variable(owner, "KNOWN");
  equivalents.insert(known);
  controller("C1", {input, known}, {output});

  // With 2 or 3 as the second argument, the missing equivalents go unreported.
  IU_CKCNTRCNTRL(level, 2);
  IU_CKCNTRCNTRL(level, 3);
  EXPECT_THAT(messages(), IsEmpty());

  IU_CKCNTRCNTRL(level, 1);
  // Outputs are looked up before inputs, and KNOWN is looked up but not reported.
  EXPECT_THAT(asked, ElementsAre(output, input, known));
  EXPECT_THAT(messages(),
              ElementsAre(IsMessage("CHKCNTRL", 1, Severity::severe, "\"OUT \" IN CONTROLLER \"C1 \""),
                          IsMessage("CHKCNTRL", 1, Severity::severe, "\"IN \" IN CONTROLLER \"C1 \"")));

  take_messages();
  standin::level_modes(level).process = 0;
  IU_CKCNTRCNTRL(level, 0);
  EXPECT_THAT(messages(), ElementsAre(IsMessage("CHKCNTRL", 4, Severity::severe, "NOT IMPLEMENTED")));
}

// C1 to C99 take elements 11 to 109, which fit the block's 120 reals and never meet element 3.
// Only the 1st and the 101st output coincide, so the pair is found only if comparison reaches past
// a hundred outputs.
TEST_F(BatchChecksTest, OutputsBeyondTheHundredthAreComparedToo) {
  controller("C0", {}, {variable(owner, "OUT", 1, 3)});
  for (int k = 1; k < 100; ++k) controller("C" + std::to_string(k), {}, {variable(owner, "OUT", 1, 10 + k)});
  controller("C100", {}, {variable(owner, "OUT", 1, 3)});
  IU_CKCNTRCNTRL(level, 0);
  EXPECT_THAT(messages(), ElementsAre(IsMessage("CHKCNTRL", 2, Severity::error, "\"C0 \" AND \"C100 \"")));
}

// A block without a batch form does not end the walk: B2 is refused and S1 is still tested. A
// refused stream does end it, so S3 is never asked about.
TEST_F(BatchChecksTest, StreamsAreTestedUntilTheFirstWithoutABatchForm) {
  const Word second_block = block("B2", level);
  const Word s1 = standin::add_object("S1", HDKIND::stream, allocate(8).id(), level);
  const Word s2 = standin::add_object("S2", HDKIND::stream, allocate(8).id(), level);
  standin::add_object("S3", HDKIND::stream, allocate(8).id(), level);
  std::vector<std::vector<Word>> tested;
  std::vector<bool> handed;
  standin::provide_routine("HESKOVAR", "BATCHBLKIMPLEXSTS_F", [&](standin::Slots slots) {
    const Word object = slots.at(0);
    tested.push_back({object, check_context().message_class(), check_context().object_class()});
    handed.push_back(is_true(slots.at(1)));
    slots.at(1) = logical(object != second_block && object != s2);
    EXPECT_EQ(slots[2], slots[9]);
  });
  // Differs from the 11 seen during the tests, so that finding 7 afterwards proves the message
  // class was restored. The object class is not put back and keeps the 16 of the last stream.
  check_context().message_class() = 7;

  IU_CKCNTREOFRM(level);

  EXPECT_THAT(tested, ElementsAre(ElementsAre(owner, 11, 1), ElementsAre(second_block, 11, 1),
                                  ElementsAre(s1, 11, 16), ElementsAre(s2, 11, 16)));
  // One result word, false at first, goes from each test to the next as the last answer left it.
  EXPECT_THAT(handed, ElementsAre(false, true, false, true));
  EXPECT_EQ(check_context().message_class(), 7);
  EXPECT_EQ(check_context().object_class(), 16);
  EXPECT_THAT(messages(), IsEmpty());
}

class DebugLevelTest : public BatchLevelTest {
 protected:
  DebugLevelTest() {
    settings().equation_oriented() = 1;
    standin::level_modes(level).mode = 1;
    standin::level_modes(inner).mode = 1;
    standin::level_modes(inner).process = kBatchProcess;
  }
  // The environment belongs to the whole process, so a value left set would reach later tests.
  ~DebugLevelTest() override { unsetenv("KVMIXEDMODEDEBUGGING"); }

  static Word debug_of(Word container) {
    Word debug = -1;
    IU_EO_DEBUG(container, debug);
    return debug;
  }

  /// Batch parameters whose position 33 holds the level.
  static void set_debug(Word container, Word value) {
    const Record parameters = allocate(40, 1);
    parameters.word(1) = 2;
    // The parameters begin at word 2, so position 33 is word 2 + 32 = 34, within the 40 allocated.
    parameters.word(2 + 32) = value;
    HIERDT{container}.batch_parameters() = parameters.id();
  }

  Word inner = standin::add_level("INNER", level);
};

// A missing value on the inner level passes the question up to its parent, whose 3 yields 1, or 2
// in interactive mode.
TEST_F(DebugLevelTest, ABatchLevelTakesTheFirstLevelSetOnTheWayUp) {
  set_debug(inner, imiss());
  set_debug(level, 3);
  EXPECT_EQ(debug_of(inner), 1);
  interactive_mode() = 1;
  EXPECT_EQ(debug_of(inner), 2);

  // Zero counts as set, so the walk stops here and does not reach the parent's 3.
  set_debug(inner, 0);
  EXPECT_EQ(debug_of(inner), 0);
  set_debug(inner, imiss());
  // The parent still holds 3, but once it is no batch level its value is not taken.
  standin::level_modes(level).process = 0;
  EXPECT_EQ(debug_of(inner), 0);
}

// A leading Y in either case, or a 1, turns debugging on; a blank before the Y does not. The first
// expectation needs the variable to be unset when the test starts.
TEST_F(DebugLevelTest, OtherLevelsFollowTheEnvironment) {
  standin::level_modes(level).process = 0;
  EXPECT_EQ(debug_of(level), 0);
  for (const auto& [text, expected] :
       {std::pair{"Yes", 1}, {"y", 1}, {"1", 1}, {"No", 0}, {" Y", 0}, {"", 0}}) {
    setenv("KVMIXEDMODEDEBUGGING", text, 1);
    EXPECT_EQ(debug_of(level), expected) << text;
  }
  // With the variable on, each 0 below must come from the one setting just changed, which is why
  // the mode returns to 1 before the next.
  setenv("KVMIXEDMODEDEBUGGING", "Y", 1);
  standin::level_modes(level).mode = 0;
  EXPECT_EQ(debug_of(level), 0);
  standin::level_modes(level).mode = 1;
  settings().equation_oriented() = 0;
  EXPECT_EQ(debug_of(level), 0);
}

}  // namespace
}  // namespace flowdeck
