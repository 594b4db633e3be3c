#include <cmath>
#include <vector>

#include "flowdeck/hierarchy.h"
#include "hierarchy/batch_fixture.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;

/// Timed assignments and controller outputs that work on the reals of one block.
class TimedAssignmentsTest : public BatchLevelTest {
 protected:
  static constexpr Word kStep = 0;
  static constexpr Word kLinear = 1;
  static constexpr Word kCosine = 2;
  static constexpr Real kWaiting = -1.0;

  struct Assignment {
    Word type;
    Real start_time;
    Real start_value;
    Real target;
    Real duration;
  };

  /// One assignment a row, each on its own variable that holds `start_value`. A row that has started was
  /// last set to that value; one still waiting knows nothing of it yet.
  Word assignments(const std::vector<Assignment>& rows) {
    constexpr Word kIntegerWidth = 3;
    constexpr Word kRealWidth = 6;
    const Word count = std::ssize(rows);
    const Record table = allocate(4 + kIntegerWidth * count, kRealWidth * count);
    table.word(0) = count;
    table.word(2) = kIntegerWidth;
    table.word(3) = kRealWidth;
    for (Word k = 0; k < count; ++k) {
      const Assignment& row = rows[k];
      table.word(4 + kIntegerWidth * k) = variable(owner, "V", 1, k + 1, row.start_value);
      table.word(4 + kIntegerWidth * k + 2) = row.type;
      const Real known = row.start_time < 0 ? 0.0 : row.start_value;
      const std::array<Real, 6> reals{row.start_time, known, row.target, row.duration, known, rmiss()};
      std::ranges::copy(reals, &table.real(kRealWidth * k));
    }
    return table.id();
  }

  Real value(Word number) const { return Record{owner}.real(number); }
  std::vector<Real> values(Word count) const {
    std::vector<Real> all;
    for (Word number = 1; number <= count; ++number) all.push_back(value(number));
    return all;
  }

  Word owner = block("B1", level);
};

TEST_F(TimedAssignmentsTest, RampsMoveTowardsTheirTargetsAndWriteOnlyWhatChanged) {
  const Word table = assignments({
      {kLinear, 0.0, 0.0, 10.0, 4.0},
      {kCosine, 0.0, 0.0, 10.0, 4.0},
      {kLinear, 0.0, 3.0, 7.0, 0.0},       // no duration: at the target at once
      {kLinear, kWaiting, 6.0, 9.0, 4.0},  // starts now, from what its variable holds
      {kStep, 0.0, 1.0, 5.0, 0.0},         // steps are not ramps
  });
  Word writes = -1;

  IU_TMP_ASSIGN(2, table, 1.0, writes);

  EXPECT_EQ(writes, 3);
  EXPECT_THAT(values(5), ElementsAre(2.5, 5.0 * (1 - std::cos(3.14159265359 / 4)), 7.0, 6.0, 1.0));
  const ASGTAB rows{table};
  EXPECT_EQ(rows[4].start_time(), 1.0);
  EXPECT_EQ(rows[4].prior_value(), 6.0);
  EXPECT_EQ(rows[1].last_value(), 2.5);

  IU_TMP_ASSIGN(2, table, 1.0, writes);
  EXPECT_EQ(writes, 0);
}

TEST_F(TimedAssignmentsTest, StepsApplyAtTheirStartTimeExactly) {
  const Word table = assignments({
      {kStep, 5.0, 1.0, 4.0, 0.0},
      {kStep, 5.01, 1.0, 4.0, 0.0},
      {kLinear, 0.0, 1.0, 4.0, 1.0},
  });
  Word writes = -1;
  IU_TMP_ASSIGN(1, table, 5.0, writes);
  EXPECT_EQ(writes, 1);
  EXPECT_THAT(values(3), ElementsAre(4.0, 1.0, 1.0));

  // Without a table, or without rows, the count is left alone.
  IU_TMP_ASSIGN(1, 0, 5.0, writes);
  ASGTAB{table}.count() = 0;
  IU_TMP_ASSIGN(1, table, 5.0, writes);
  EXPECT_EQ(writes, 1);
}

TEST_F(TimedAssignmentsTest, ControllerOutputsAreRestoredOnlyAfterASaveAndWhileUnchanged) {
  const Word output = variable(owner, "OUT", 1, 1, 3.0);
  const Word other = variable(owner, "OTHER", 1, 2, 3.0);
  // A row whose variable lies beyond the accessed-variable table is never read or written.
  const Word beyond = VariableTable{}.entries().count() + 1;
  const OUTTAB table = output_table({output, other, beyond});

  IU_CONT_OUTV(0, table.id());
  EXPECT_EQ(table[1].prior_value(), -rmiss());
  EXPECT_EQ(table[2].last_value(), -rmiss());
  IU_CONT_OUTV(3, table.id());
  EXPECT_THAT(values(2), ElementsAre(3.0, 3.0));

  IU_CONT_OUTV(1, table.id());
  Record{owner}.real(1) = Record{owner}.real(2) = 8.0;
  IU_CONT_OUTV(2, table.id());
  EXPECT_EQ(table[1].prior_value(), 3.0);
  EXPECT_EQ(table[1].last_value(), 8.0);
  EXPECT_EQ(table[3].prior_value(), -rmiss());
  EXPECT_EQ(table[3].last_value(), -rmiss());

  // Somebody else changes the second output after the controller did.
  Record{owner}.real(2) = 9.0;
  IU_CONT_OUTV(3, table.id());
  EXPECT_THAT(values(2), ElementsAre(3.0, 9.0));
}

TEST_F(TimedAssignmentsTest, TaskRestoresAreTracedAndSkipVariablesOfSeveralElements) {
  constexpr Real kSet = 2.0;
  constexpr Real kBefore = 1.0;
  const Word vector = variable(owner, "VECTOR", 3, 1);
  const TSKREC unit_procedure = task("T1", {vector, variable(owner, "SINGLE", 1, 4, kSet)});
  unit_procedure.name() = Name{"T1"};
  unit_procedure.element_count() = 4;
  const Record saved = allocate(8, 16);
  saved.word(4) = saved.word(5) = 1;
  // What the task set in the vector, and what it held before, where a single element would be.
  saved.real(4) = 7.0;
  saved.real(1) = 5.0;
  saved.real(5) = 9.0;
  saved.real(3) = kSet;
  saved.real(7) = kBefore;
  unit_procedure.value_store() = saved.id();
  const Word tasks[] = {unit_procedure.id()};

  IU_TASK_RESET(1, tasks, 2);
  EXPECT_EQ(value(1), 0.0);
  EXPECT_EQ(value(4), kBefore);
  EXPECT_TRUE(output().empty());

  Record{owner}.real(4) = kSet;
  IU_TASK_RESET(1, tasks, 3);
  EXPECT_EQ(value(4), kBefore);
  EXPECT_THAT(output(), ElementsAre("      Task T1       restore SINGLE   to  1.000000E+00"));
}

TEST_F(TimedAssignmentsTest, TaskRestoresSkipDeadTasksAndStopWhereTheStoreEnds) {
  constexpr Real kSet = 2.0;
  constexpr Real kBefore = 1.0;
  const Word first = variable(owner, "FIRST", 1, 1, kSet);
  // The second variable came after the store was made, so the store has no place for it.
  const Word second = variable(owner, "SECOND", 1, 2, kBefore);
  const TSKREC unit_procedure = task("T1", {first, second});
  unit_procedure.element_count() = 1;
  const Record saved = allocate(2, 4);
  saved.word(1) = 1;
  saved.real(0) = kSet;
  saved.real(1) = kBefore;
  saved.real(2) = 5.0;
  unit_procedure.value_store() = saved.id();
  const Word deleted = allocate(20).id();
  release(deleted);
  const Word tasks[] = {deleted, unit_procedure.id()};

  IU_TASK_RESET(2, tasks, 2);

  EXPECT_EQ(value(1), kBefore);
  EXPECT_EQ(value(2), kBefore);
}

}  // namespace
}  // namespace flowdeck
