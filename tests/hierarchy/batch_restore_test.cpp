/*
 * Puts back values that a batch changed, either by calling IU_RESET_BATCH or by deleting a sensor
 * the batch depends on. The fixture makes one batch block, and its add_ methods hang three
 * differently laid out records on words 44, 46 and 49 of the block's data, each giving a
 * variable's slot, the value set and the value before. A value goes back only if the variable
 * still holds what was set and a prior value was kept. The first restore sets a flag on the batch
 * that stops later ones, so a test that resets twice relies on what the first call did.
 */
#include "editing/flowsheet_fixture.h"
#include "flowdeck/editing.h"
#include "flowdeck/hierarchy.h"
#include "shared/records/batch.h"
#include "standin/flowsheet/variable_code.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;

/// A batch level whose tasks, timed assignments and controllers have changed six variables of one block.
class BatchRestoreTest : public FlowsheetTest {
 protected:
  static constexpr Word kDependency = 1;
  static constexpr Real kUnchanged = 100.0;

  // Runs after the members below are initialised in their declared order, so the level and the
  // records already have IDs here. Words 9 and 50 make the sensor the object whose deletion resets
  // the batch.
  BatchRestoreTest() {
    batch.data_offset() = 20;
    standin::add_object("BATCH", HDKIND::batch_block, batch.id(), level);
    batch.kind() = node_kinds().batch_block();
    HIERDT{level}.batch_block() = batch.id();
    batch.data().word(9) = 1;
    batch.data().word(50) = sensor;
    standin::add_object("SENSOR", HDKIND::sensor, sensor, level);
    FlowsheetObject{sensor}.kind() = node_kinds().sensor();
  }

  /// A variable whose value is the block's real `number`.
  Word variable(Word number, Real value) {
    // The value lives in the owner's reals, and the slot only leads to it: one offset entry holds
    // the real's number and one code entry describes the access. The returned slot is what the
    // change records refer to.
    owner.real(number) = value;
    const Word slot = add_slot(owner.id(), 0, ACCKND::other_vary);
    const AccessVector offsets{VectorKind::offsets, 1};
    offsets.at(offsets.new_position()) = number;
    const AccessVector codes{VectorKind::codes, 1};
    codes.at(codes.new_position()) =
        standin::VariableCode{1, 20, standin::VariableCode::kRealArea, 0}.encoded();
    FlowsheetTest::slot(slot).offsets_position() = offsets.new_position();
    FlowsheetTest::slot(slot).codes_position() = codes.new_position();
    FlowsheetTest::slot(slot).element_count() = 1;
    return slot;
  }

  Real value(Word number) const { return owner.real(number); }

  /// Variable j of the task was `set` from `before`; a prior value of RMISS was never kept.
  struct Change {
    Word slot;
    Real set;
    Real before;
  };

  // Makes one active task with all the changes; a second call would replace the task list in word
  // 44. Word 6 gives the word where the slots start. With three changes the store has marks in
  // words 3 to 5, set values in reals 0 to 2 and prior values in reals 3 to 5.
  void add_task(const std::vector<Change>& changes) {
    const Word count = std::ssize(changes);
    const TSKREC task = allocate<TSKREC>(12 + count);
    task.word(5) = count;
    task.word(6) = 12;
    task.element_count() = count;
    const Record store = allocate(2 * count, 4 * count);
    task.value_store() = store.id();
    for (Word j = 0; j < count; ++j) {
      task.word(12 + j) = changes[j].slot;
      store.word(count + j) = 1;
      store.real(j) = changes[j].set;
      store.real(count + j) = changes[j].before;
    }
    batch.data().word(44) = store_words({task.id()});
  }

  // Words 2 and 3 give the size of an entry, three words and six reals, after a head of four
  // words. Entry 1 thus has its slot in word 7, its set value in real 10 and its prior value in
  // real 11.
  void add_assignments(const std::vector<Change>& changes) {
    const Word count = std::ssize(changes);
    const Record table = allocate(4 + 3 * count, 6 * count);
    table.word(0) = count;
    table.word(2) = 3;
    table.word(3) = 6;
    for (Word j = 0; j < count; ++j) {
      table.word(4 + 3 * j) = changes[j].slot;
      table.real(6 * j + 4) = changes[j].set;
      table.real(6 * j + 5) = changes[j].before;
    }
    batch.data().word(46) = table.id();
  }

  // An entry takes one word and two reals, with the prior value before the set value, unlike the
  // other two layouts. Entry 2 has its slot in word 5 and its values in reals 4 and 5.
  void add_outputs(const std::vector<Change>& changes) {
    const Word count = std::ssize(changes);
    const Record table = allocate(3 + count, 2 * count);
    table.word(0) = count;
    table.word(1) = 1;
    table.word(2) = 2;
    for (Word j = 0; j < count; ++j) {
      table.word(3 + j) = changes[j].slot;
      table.real(2 * j) = changes[j].before;
      table.real(2 * j + 1) = changes[j].set;
    }
    batch.data().word(49) = table.id();
  }

  static Word store_words(std::initializer_list<Word> words) { return store(std::vector<Word>(words)).id(); }

  Word level = standin::add_level("BATCH");
  Record owner = allocate(1, 20);
  Word sensor = make({.size = 20, .reals = 2});
  BATBLK batch{make({.size = 200, .reals = 40})};
};

TEST_F(BatchRestoreTest, PutsBackOnlyTheValuesThatNobodyHasChangedSince) {
  // Each kind of change: one still as the batch left it, one changed since, and one without a prior value.
  add_task({{variable(1, 2.0), 2.0, 1.0}, {variable(2, 7.0), 2.0, 1.0}, {variable(3, 2.0), 2.0, rmiss()}});
  add_assignments(
      {{variable(4, 5.0), 5.0, 4.0}, {variable(5, 6.0), 5.0, 4.0}, {variable(6, 5.0), 5.0, rmiss()}});
  // The negative of RMISS counts as a missing prior value as well, so variable 9 stays at 9.0.
  add_outputs(
      {{variable(7, 9.0), 9.0, 8.0}, {variable(8, 3.0), 9.0, 8.0}, {variable(9, 9.0), 9.0, -rmiss()}});

  IU_DELSNSR(sensor);

  EXPECT_EQ(value(1), 1.0);
  EXPECT_EQ(value(2), 7.0);
  EXPECT_EQ(value(3), 2.0);
  EXPECT_EQ(value(4), 4.0);
  EXPECT_EQ(value(5), 6.0);
  EXPECT_EQ(value(6), 5.0);
  EXPECT_EQ(value(7), 8.0);
  EXPECT_EQ(value(8), 3.0);
  EXPECT_EQ(value(9), 9.0);
  EXPECT_EQ(batch.restored(), 1);
}

TEST_F(BatchRestoreTest, RestoresOnceAndOnlyForWhatTheBatchDependsOn) {
  add_task({{variable(1, 2.0), 2.0, 1.0}});
  const Word other = make({.size = 20, .reals = 2});
  standin::add_object("OTHER", HDKIND::sensor, other, level);
  FlowsheetObject{other}.kind() = node_kinds().sensor();
  // This sensor is not the one in word 50, so its deletion must leave both the value and the flag
  // alone.
  IU_DELSNSR(other);
  EXPECT_EQ(value(1), 2.0);
  EXPECT_EQ(batch.restored(), 0);

  IU_DELSNSR(sensor);
  EXPECT_EQ(value(1), 1.0);
  // Makes the variable match the recorded set value again, so a second restore would show as 1.0
  // if the flag did not prevent it.
  owner.real(1) = 2.0;
  IU_RESET_BATCH(0, -99, level, 0);
  EXPECT_EQ(value(1), 2.0);
}

TEST_F(BatchRestoreTest, ADeletedTaskRestoresOnlyWhenItIsActive) {
  add_task({{variable(1, 2.0), 2.0, 1.0}});
  const Word active = Record{batch.data().word(44)}.word(0);
  // With call type -1 the last argument is the deleted object, which must be on the list in word
  // 44; type -99 resets without naming an object.
  IU_RESET_BATCH(0, -1, level, plain_record());
  EXPECT_EQ(value(1), 2.0);
  IU_RESET_BATCH(0, -1, level, active);
  EXPECT_EQ(value(1), 1.0);
}

TEST_F(BatchRestoreTest, AnEquationOrientedBatchBlockCountsOnlyInABatchProcess) {
  batch.kind() = node_kinds().eo_batch_block();
  add_task({{variable(1, 2.0), 2.0, 1.0}});
  // This kind keeps its active tasks in another word.
  batch.data().word(41) = std::exchange(batch.data().word(44), 0);
  IU_RESET_BATCH(0, -99, level, 0);
  EXPECT_EQ(value(1), 2.0);
  // The reset before this one must not have set the restored flag, or the next call would do
  // nothing even in a batch process.
  standin::level_modes(level).process = 1;
  IU_RESET_BATCH(0, -99, level, 0);
  EXPECT_EQ(value(1), 1.0);
}

TEST_F(BatchRestoreTest, HandsTheBlockToTheConversionLibraryByName) {
  std::vector<Word> handed;
  standin::provide_routine("WENTOSK", "ECV_PUTSMX2", [&](standin::Slots slots) {
    handed = {slots.at(0), slots.at(1), slots.at(2), slots.at(7), slots.at(8), slots.at(9)};
  });
  // Distinct numbers show which word arrives where: words 10, 11 and 52 come out as the first
  // three arguments.
  batch.data().word(10) = 1;
  batch.data().word(11) = 2;
  batch.data().word(52) = 77;
  batch.data().word(47) = allocate_reals(4).id();
  IU_RESET_BATCH(0, -99, level, 0);
  EXPECT_THAT(handed, ElementsAre(1, 2, 77, 1, 0, 1));
}

}  // namespace
}  // namespace flowdeck
