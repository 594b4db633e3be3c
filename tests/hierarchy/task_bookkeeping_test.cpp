#include <vector>

#include "flowdeck/hierarchy.h"
#include "hierarchy/batch_fixture.h"
#include "shared/records/objects.h"

namespace flowdeck {
namespace {

using testing::Each;
using testing::ElementsAre;

using TaskBookkeepingTest = BatchLevelTest;

TEST_F(TaskBookkeepingTest, ChangedTasksGetFreshStoresAndTheActiveOnesANewList) {
  const Word owner = block("B1", level);
  const TSKREC changed =
      task("T1", {variable(owner, "V1", 1), variable(owner, "V2", 2), variable(owner, "V4", 4)});
  changed.changed() = 1;
  const TSKREC idle = task("T2", {}, false);
  const TSKREC ignored = task("T3", {});
  standin::set_ignored(ignored.id());
  const Word inner = standin::add_level("INNER", level);
  const TSKREC below = task("T4", {}, true, inner);
  Word list = store(std::vector<Word>{idle.id()}).id();
  const Word old_list = list;

  IU_CKTSKCHG(level, list);

  EXPECT_FALSE(is_live(old_list));
  EXPECT_THAT(Record{list}.words(), ElementsAre(changed.id(), below.id()));
  EXPECT_EQ(changed.changed(), 0);
  EXPECT_EQ(changed.element_count(), 7);
  const Record store{changed.value_store()};
  Word integers = 0;
  Word reals = 0;
  DMS_LENTHM(store.id(), integers, reals);
  EXPECT_EQ(integers, 14);
  EXPECT_EQ(reals, 28);
  EXPECT_THAT(store.reals().first(14), Each(rmiss()));
  EXPECT_EQ(idle.value_store(), 0);

  changed.actions().word(2) = 0;
  below.actions().word(2) = 0;
  IU_CKTSKCHG(level, list);
  EXPECT_EQ(list, 0);
}

TEST_F(TaskBookkeepingTest, TheActiveTasksDifferWhenTheListHoldsOneTooMany) {
  const TSKREC first = task("T1", {});
  const TSKREC second = task("T2", {});
  task("T3", {}, false);
  Word differs = -1;
  batch.sequential_tasks() = store(std::vector<Word>{second.id(), first.id()}).id();
  IU_CHKTASK(batch.id(), differs);
  EXPECT_EQ(differs, 0);

  batch.sequential_tasks() = store(std::vector<Word>{second.id(), first.id(), batch.id()}).id();
  IU_CHKTASK(batch.id(), differs);
  EXPECT_EQ(differs, 1);

  batch.sequential_tasks() = store(std::vector<Word>{second.id()}).id();
  IU_CHKTASK(batch.id(), differs);
  EXPECT_EQ(differs, 1);
}

/// Variable groups whose members belong to objects of the batch level and of the top.
class GroupPairsTest : public BatchLevelTest {
 protected:
  Word member(Word object, Word elements = 1) {
    const Word made = variable(object, "M", elements);
    slot(made).type() = -12;
    return made;
  }

  static Word group(const std::vector<Word>& members) {
    const auto made = allocate<VARGRP>(6 + std::ssize(members));
    made.word(5) = std::ssize(members);
    std::ranges::copy(members, made.address(6));
    glob3().variable_groups().append(made);
    return made.id();
  }

  Word here = block("B1", level);
  Word elsewhere = block("B2", top_level());
};

TEST_F(GroupPairsTest, TheBlockKeepsTheMembersOfItsLevelAndFindsThemAgain) {
  const Word two = member(here, 2);
  const Word one = member(here);
  const Word first = group({two, member(elsewhere), one});
  const Word unmarked = variable(here, "U");
  const Word second = group({one, unmarked});
  Word list = 0;
  Word total = 0;
  Word difference = 0;

  IU_CHKVGL(batch.id(), 1, list, total, difference);
  EXPECT_EQ(difference, 3);
  EXPECT_EQ(total, 4);
  EXPECT_EQ(batch.group_pairs(), 0);
  EXPECT_EQ(list, 0);

  IU_CHKVGL(batch.id(), 2, list, total, difference);
  ASSERT_EQ(list, batch.group_pairs());
  EXPECT_THAT(Record{list}.words(), ElementsAre(3, 4, two, one, one, first, first, second, 1, 1, 0, 0));

  const Word kept = list;
  IU_CHKVGL(batch.id(), 2, list, total, difference);
  EXPECT_EQ(difference, 0);
  EXPECT_EQ(list, kept);

  // The same pairs in another order.
  Record{list}.word(2) = one;
  Record{list}.word(4) = two;
  IU_CHKVGL(batch.id(), 2, list, total, difference);
  EXPECT_EQ(difference, 1);
  EXPECT_FALSE(is_live(kept));
  EXPECT_EQ(Record{list}.word(2), two);
}

TEST_F(GroupPairsTest, WithoutMembersTheBlockGetsAnEmptyList) {
  const Word old_list = allocate(2, 0).id();
  batch.group_pairs() = old_list;
  group({member(elsewhere)});
  Word list = 0;
  Word total = -1;
  Word difference = -1;
  IU_CHKVGL(batch.id(), 2, list, total, difference);
  EXPECT_EQ(difference, 0);
  EXPECT_FALSE(is_live(old_list));
  EXPECT_THAT(Record{list}.words(), ElementsAre(0, 0));
  EXPECT_EQ(total, 0);
}

TEST_F(GroupPairsTest, SensorVariablesCountForTheBlockOnly) {
  const Word sensor = make({.size = 20, .reals = 2});
  FlowsheetObject{sensor}.kind() = node_kinds().sensor();
  standin::add_object("SENSOR", HDKIND::sensor, sensor, level);
  const Word measured = member(sensor);
  flowsheet_options().variable_details()[measured].object_kind() = 2;
  group({measured});
  Word list = 0;
  Word total = 0;
  Word difference = 0;
  IU_CHKVGL(batch.id(), 1, list, total, difference);
  EXPECT_EQ(difference, 1);
  IU_GETCNTRVG(level, list, total);
  EXPECT_EQ(total, 0);
  EXPECT_EQ(Record{list}.word(0), 0);
}

// A group may list a variable that the table no longer counts, though its row still holds the mark, or a
// number that was never a row; the table is not read for either.
TEST_F(GroupPairsTest, AMemberOutsideTheTableIsPassedOver) {
  constexpr Word kFarBeyond = Word{1} << 40;
  const Word inside = member(here);
  const Word beyond = member(here);
  const Word made = group({beyond, 0, kFarBeyond, -kFarBeyond, inside});
  --Record{flowsheet_options().variables_id()}.word(1);
  Word list = 0;
  Word total = 0;
  IU_GETCNTRVG(level, list, total);
  EXPECT_EQ(total, 1);
  EXPECT_THAT(Record{list}.words(0, 4), ElementsAre(inside, made, 0, 0));
}

TEST_F(GroupPairsTest, TheCollectedListGrowsByDoubling) {
  std::vector<Word> members;
  for (int k = 0; k < 11; ++k) members.push_back(member(here, k % 2 + 1));
  const Word made = group(members);
  Word list = 0;
  Word total = 0;
  IU_GETCNTRVG(level, list, total);
  EXPECT_EQ(total, 16);
  const Record pairs{list};
  ASSERT_EQ(pairs.size(), 40);
  for (int k = 0; k < 11; ++k) EXPECT_THAT(pairs.words(2 * k, 2), ElementsAre(members[k], made));
  EXPECT_THAT(pairs.words(22, 18), Each(0));
}

TEST_F(TaskBookkeepingTest, WithoutActiveUnitProceduresTheBatchRunsToItsEnd) {
  standin::hooks().to_output_units = [](Word type, Real value, UnitLabel& unit) {
    EXPECT_EQ(type, 24);
    unit = UnitLabel{"HR"};
    return value / 3600.0;
  };
  const Word level_word = 4;
  IU_BACFGWARN("CALLER", level_word, 1, 45000.0);
  EXPECT_THAT(messages(), testing::IsEmpty());

  IU_BACFGWARN("CALLER", level_word, 0, 45000.0);
  ASSERT_THAT(messages(), ElementsAre(IsMessage("CALLER", 1, Severity::warning)));
  EXPECT_THAT(messages()[0].lines,
              ElementsAre("      No active unit procedure is detected. The simulation will run to",
                          "      the maximum integration time of \"    12.5000\" \"HR              \""));

  const Word quiet = 2;
  IU_BACFGWARN("CALLER", quiet, 0, 45000.0);
  EXPECT_EQ(messages().size(), 1U);

  // Any answer of the engine but 0 lets the warning through.
  standin::answer_wanted_messages_with(2);
  IU_BACFGWARN("CALLER", level_word, 0, 45000.0);
  EXPECT_EQ(messages().size(), 2U);
}

}  // namespace
}  // namespace flowdeck
