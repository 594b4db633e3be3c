#include "editing/deletion/records.h"
#include "flowdeck/editing.h"
#include "object_makers.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;

constexpr Word kLeave = 0;
constexpr Word kMark = 1;
constexpr Word kDeleteBlock = 2;
constexpr Word kDesignSpec = 1;

/// A design spec converged by a convergence block that also tears a stream.
class CascadeTest : public FlowsheetTest {
 protected:
  CascadeTest() {
    spec_slot = SpecObject{make_design_spec(*this)}.slot();
    flowsheet_options().specs()[spec_slot].convergence_block() = block;
  }

  Word block = make_convergence_block(*this);
  Word spec_slot = 0;
};

TEST_F(CascadeTest, ASpecLeavesMarksOrDeletesItsConvergenceBlock) {
  IU_DELDSP(spec_slot, kLeave, kDesignSpec);
  EXPECT_EQ(FDBREC{block}.counts().lost_member(), 0);
  const Word second = SpecObject{make_design_spec(*this)}.slot();
  flowsheet_options().specs()[second].convergence_block() = block;
  IU_DELDSP(second, kMark, kDesignSpec);
  EXPECT_EQ(FDBREC{block}.counts().lost_member(), 1);
  EXPECT_TRUE(is_live(block));
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(CascadeTest, ADeletedConvergenceBlockIsTracedAtInputLevelFour) {
  settings().input_level() = 4;
  output().clear();
  IU_DELDSP(spec_slot, kDeleteBlock, kDesignSpec);
  EXPECT_FALSE(is_live(block));
  EXPECT_EQ(*convergence_blocks(), 0);
  EXPECT_THAT(output(), testing::Contains(" CONVERGENCE BLOCK OBJECT   FOR DESIGN SPEC GOAL     IS DELETED"));
  EXPECT_TRUE(flowsheet_is_consistent());
}

// As a spec that samples no variable: it names the block, but none of the block's lists names it.
TEST_F(CascadeTest, ASpecThatTheBlockDoesNotListLosesItsBlockWithIt) {
  ASSERT_EQ(FDBREC{block}.counts().spec_count(), 0);
  IU_DELCVG(block, 0);
  EXPECT_EQ(flowsheet_options().specs()[spec_slot].convergence_block(), 0);
  // Else marking it would write into the freed record.
  IU_DELDSP(spec_slot, kMark, kDesignSpec);
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(CascadeTest, ATearOfBothOriginsSurvivesItsBlockWithoutIt) {
  const Tear tear = flowsheet_options().tears()[1];
  tear.origin() = 3;
  const Word slot = tear.slot();
  IU_DELTRS(0, tear.key());
  EXPECT_EQ(tear.origin(), 1);
  EXPECT_NE(tear.key(), 0);
  EXPECT_EQ(FlowsheetTest::slot(slot).accessor(), 0);
  EXPECT_EQ(flowsheet_options().tear_stream_count(), 0);
  EXPECT_EQ(FDBREC{block}.counts().lost_member(), 1);

  IU_DELTRS(2, tear.key());
  EXPECT_EQ(tear.key(), 0);
  EXPECT_TRUE(is_free(slot));
}

TEST_F(CascadeTest, ATearThatAnotherBlockOwnsLosesOnlyItsTableEntry) {
  const Tear tear = flowsheet_options().tears()[1];
  const Word slot = tear.slot();
  const Word owner = plain_record(60);
  Record{owner}.word(9) = 20;
  FlowsheetTest::slot(slot).accessor() = owner;
  IU_DELCVG(block, 0);
  EXPECT_EQ(tear.key(), 0);
  EXPECT_EQ(flowsheet_options().tear_stream_count(), 0);
  EXPECT_FALSE(is_free(slot));
  EXPECT_EQ(FlowsheetTest::slot(slot).accessor(), owner);
  EXPECT_EQ(FDBREC{owner}.counts().lost_member(), 1);
}

// Key 0 would match a deleted entry, whose slot 0 is no entry at all.
TEST_F(CascadeTest, KeyZeroIsNoTear) {
  const Tear tear = flowsheet_options().tears()[1];
  IU_DELTRS(2, tear.key());
  ASSERT_EQ(tear.key(), 0);
  IU_DELTRS(2, 0);
  EXPECT_EQ(flowsheet_options().tear_stream_count(), 0);
  EXPECT_EQ(flowsheet_options().tear_variable_count(), 0);
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(CascadeTest, AKeyThatIsNoTearIsTracedUnlessItIsAFreedSlotOrAVariable) {
  settings().input_level() = 4;
  const STRREC stream{plain_record(8)};
  stream.name() = Name{"FREE"};
  stream.class_marker() = kNoData;
  standin::add_object("FREE", HDKIND::stream, stream.id());
  const Word slots = flowsheet_options().variables().count();
  ASSERT_LT(slots, 999);
  output().clear();
  for (const Word key : {stream.id(), Word{999}, ACCTAB::kReleased, slots}) IU_DELTRS(2, key);
  EXPECT_THAT(output(),
              ElementsAre(" STREAM FREE     IS NOT A TEAR STREAM.IT WILL NOT BE DELETED.",
                          " STREAM #       999 IS NOT A STREAM OR FORTRAN TEAR.IT WILL NOT BE DELETED."));
  EXPECT_EQ(flowsheet_options().tear_stream_count(), 1);
}

TEST_F(CascadeTest, AnOptimizationTakesItsOwnFirstConstraintWithItsConvergenceBlock) {
  const Word own = make_optimization(*this);
  const SPCTAB own_limit = flowsheet_options().specs()[Optimization{own}.vary_specs()[0]];
  const Word own_slot = Optimization{own}.varied_slots()[0];
  own_limit.convergence_block() = block;
  FDBREC{block}.counts().optimization() = own;
  IU_DELOPT(own, kMark);
  EXPECT_EQ(FDBREC{block}.counts().optimization(), 0);
  EXPECT_EQ(FDBREC{block}.counts().lost_member(), 1);
  EXPECT_TRUE(is_live(block));
  EXPECT_TRUE(is_free(own_slot));
  EXPECT_EQ(own_limit.convergence_block(), 0);

  // A first constraint that has passed to another optimization stays, unless the cascade is off.
  const Word other = plain_record();
  for (const Word cascade : {kMark, kLeave}) {
    const Word optimization = make_optimization(*this);
    const Word slot = Optimization{optimization}.varied_slots()[0];
    const SPCTAB limit = flowsheet_options().specs()[Optimization{optimization}.vary_specs()[0]];
    limit.optimization() = other;
    IU_DELOPT(optimization, cascade);
    EXPECT_EQ(is_free(slot), cascade == kLeave) << cascade;
    EXPECT_EQ(limit.optimization() == other, cascade == kMark) << cascade;
  }
}

class OptimizationTest : public FlowsheetTest {};

// The lookup of a constraint by name would write the constraint's number into the optimization's own list.
TEST_F(OptimizationTest, LeavingTheListsOfItsConstraintsKeepsItsOwnListOfSpecs) {
  const Word id = make_optimization(*this);
  const std::vector<Word> specs(Optimization{id}.specs().begin(), Optimization{id}.specs().end());
  const Word other = plain_record();
  const SpecObject constraint{plain_record(20)};
  standin::add_object("LIMIT", HDKIND::constraint, constraint.id());
  constraint.slot() = 99;
  constraint.optimization_count() = 2;
  constraint.optimization_list() = store(std::array{other, id}).id();
  IU_RMOPT(id);
  EXPECT_THAT(Record{constraint.optimization_list()}.words(), ElementsAre(other, 0));
  EXPECT_EQ(constraint.optimization_count(), 1);
  EXPECT_THAT(Optimization{id}.specs(), testing::ElementsAreArray(specs));
}

}  // namespace
}  // namespace flowdeck
