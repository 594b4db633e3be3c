/*
 * Deletes batch tasks and controllers and looks up variable groups by name. The deletion tests
 * give block variables the value kSet, store kBefore as the prior value in the record that the
 * batch reaches, call IU_DELTSK or IU_DELCNT, and then check the values, the batch's restored
 * flag, and which records and variables are gone. Whether values go back depends on the link from
 * the batch to the deleted object, so each test sets up or leaves out that link before the call.
 */
#include <vector>

#include "flowdeck/hierarchy.h"
#include "hierarchy/batch_fixture.h"

namespace flowdeck {
namespace {

/// A batch level whose task and controller have changed a block's values, which deleting them puts back.
class BatchObjectsTest : public BatchLevelTest {
 protected:
  static constexpr Real kBefore = 1.0;
  static constexpr Real kSet = 2.0;

  Real value(Word number) const { return Record{owner}.real(number); }

  Word owner = block("B1", level);
};

TEST_F(BatchObjectsTest, DeletingAnActiveTaskRestoresWhatItSetAndTakesItApart) {
  const Word changed = variable(owner, "V1", 1, 1, kSet);
  const Word other = variable(owner, "V2", 1, 2, kSet);
  const TSKREC unit_procedure = task("T1", {changed, other});
  unit_procedure.element_count() = 2;
  // For two variables, reals 0 and 1 hold what was set, reals 2 and 3 the prior values, and words
  // 2 and 3 tell which variables were changed. V2 has a prior value too but no mark in word 3, so
  // it must keep kSet.
  const Record saved = allocate(4, 8);
  saved.word(2) = 1;  // Only the first variable was changed by the task.
  saved.real(0) = kSet;
  saved.real(2) = kBefore;
  saved.real(3) = kBefore;
  unit_procedure.value_store() = saved.id();
  unit_procedure.word(4) = plain_record();
  // Being on this list makes the task active; without it the deletion would restore nothing.
  batch.sequential_tasks() = store(std::vector<Word>{unit_procedure.id()}).id();

  {
    const InLevel at{level};
    IU_DELTSK(unit_procedure.id());
  }

  EXPECT_EQ(value(1), kBefore);
  EXPECT_EQ(value(2), kSet);
  EXPECT_EQ(batch.restored(), 1);
  EXPECT_FALSE(is_live(unit_procedure.id()));
  EXPECT_FALSE(is_live(saved.id()));
  EXPECT_TRUE(is_free(changed));
  EXPECT_TRUE(is_free(other));
  EXPECT_TRUE(registered(HDKIND::task).empty());
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(BatchObjectsTest, DeletingAControllerTheBatchDependsOnRestoresItsOutputsFirst) {
  const Word output = variable(owner, "OUT", 1, 1, kSet);
  const Word input = variable(owner, "IN", 1, 2, kSet);
  const CTLREC driver = controller("C1", {input}, {output});
  driver.kind() = node_kinds().controller();
  // Words 9 and 50 together make C1 the object the batch depends on, so deleting it triggers the
  // restore.
  batch.data().word(9) = 1;
  batch.data().word(50) = driver.id();
  const OUTTAB outputs = output_table({output});
  // Output tables hold the prior value first and the set value second, the reverse of a task's
  // store.
  outputs.real(0) = kBefore;
  outputs.real(1) = kSet;
  batch.data().word(49) = outputs.id();

  IU_DELCNT(driver.id());

  EXPECT_EQ(value(1), kBefore);
  EXPECT_EQ(batch.restored(), 1);
  EXPECT_FALSE(is_live(driver.id()));
  EXPECT_TRUE(is_free(output));
  EXPECT_TRUE(is_free(input));
  EXPECT_EQ(edit_marks().input_changed(), 1);
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(BatchObjectsTest, DeletingATaskThatIsNotActiveRestoresNothing) {
  const Word changed = variable(owner, "V1", 1, 1, kSet);
  const TSKREC idle = task("T1", {changed}, false);
  idle.element_count() = 1;
  // The store is as complete as an active task's, so only the missing entry among the batch's
  // tasks can keep V1 at kSet.
  const Record saved = allocate(2, 4);
  saved.word(1) = 1;
  saved.real(0) = kSet;
  saved.real(1) = kBefore;
  idle.value_store() = saved.id();

  {
    const InLevel at{level};
    IU_DELTSK(idle.id());
  }

  EXPECT_EQ(value(1), kSet);
  EXPECT_EQ(batch.restored(), 0);
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(BatchObjectsTest, VariableGroupsAreFoundByNameWhileTheyAreCounted) {
  std::vector<Word> groups;
  for (const Name name : {Name{"G1"}, Name{"G2"}}) {
    const auto group = allocate<VARGRP>(6);
    group.name() = name;
    glob3().variable_groups().append(group);
    groups.push_back(group.id());
  }
  const auto found = [](const Name& name) {
    // Starts at -1 so that an expected 0 proves the routine wrote its answer.
    Word group = -1;
    IU_FIVGRP(name, group);
    return group;
  };

  EXPECT_EQ(found("G2"), groups[1]);
  EXPECT_EQ(found("G3"), 0);
  EXPECT_EQ(found(no_id()), 0);
  Word reserved = 0;
  DMS_RSVID(Name{"ALL"}, reserved);
  ASSERT_LT(reserved, 0);
  // A reserved name gives its negative ID although no group has that name.
  EXPECT_EQ(found("ALL"), reserved);
  // The records stay in place; a zero count alone hides them from the search.
  glob3().variable_groups().count = 0;
  EXPECT_EQ(found("G1"), 0);
}

}  // namespace
}  // namespace flowdeck
