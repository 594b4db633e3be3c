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

}  // namespace
}  // namespace flowdeck
