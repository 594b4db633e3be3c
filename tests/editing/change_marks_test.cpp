#include "flowdeck/editing.h"
#include "flowsheet_fixture.h"
#include "shared/hierarchy.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChangeMarkTest : public FlowsheetTest {
 protected:
  /// A block of `level` with a feed and an inlet that comes from another block.
  ChangeMarkTest() {
    standin::add_object("B1", HDKIND::block, block.id(), level);
    block.kind() = node_kinds().block();
    block.inlet_count() = 2;
    block.inlets_offset() = 56;
    block.word(56) = feed.id();
    block.word(57) = recycled.id();
    recycled.source() = plain_record(60);
    settings().edit_mode() = 1;
    standin::clear_header_marks();
  }

  Word level = standin::add_level("INNER");
  BLKREC block{plain_record(60)};
  STRREC feed{plain_record(8)};
  STRREC recycled{plain_record(8)};
};

TEST_F(ChangeMarkTest, AnEditedBlockMarksItsFeedsAndItsLevel) {
  IU_BLKMARK(block.id(), 5);
  EXPECT_THAT(standin::header_marks(block.id()), ElementsAre(5));
  EXPECT_THAT(standin::header_marks(feed.id()), ElementsAre(5));
  EXPECT_THAT(standin::header_marks(recycled.id()), IsEmpty());
  EXPECT_EQ(IU_GET_HIERCHG(level, -1), 1);
}

TEST_F(ChangeMarkTest, SomeMarksDoNotSpread) {
  for (const Word action : {2, 6}) IU_BLKMARK(block.id(), action);
  settings().edit_mode() = 0;
  IU_BLKMARK(block.id(), 5);
  EXPECT_THAT(standin::header_marks(block.id()), ElementsAre(2, 6, 5));
  EXPECT_THAT(standin::header_marks(feed.id()), IsEmpty());
  EXPECT_EQ(IU_GET_HIERCHG(level, -1), 0);
}

TEST_F(ChangeMarkTest, AMovedBlockMarksItsFeedsButNotItsLevel) {
  IU_BLKMARK(block.id(), 1);
  EXPECT_THAT(standin::header_marks(feed.id()), ElementsAre(5));
  EXPECT_EQ(IU_GET_HIERCHG(level, -1), 0);
}

TEST_F(ChangeMarkTest, ChangeWordsAreSetReadAndCleared) {
  IU_SET_HIERCHG(level, 256);
  IU_SET_HIERCHG(level, 5);
  EXPECT_EQ(IU_GET_HIERCHG(level, -1), 261);
  EXPECT_EQ(IU_GET_HIERCHG(level, 4), 4);
  EXPECT_EQ(IU_GET_HIERCHG(0, -1), 0);
  IU_SET_HIERCHG(top_level(), 8);
  EXPECT_EQ(IU_GET_REC_HIERCHG(top_level(), -1), 269);
  EXPECT_EQ(IU_GET_REC_HIERCHG(top_level(), 2), 0);
  IU_CLR_ALL_HIERCHG();
  EXPECT_EQ(IU_GET_REC_HIERCHG(top_level(), -1), 0);
}

}  // namespace
}  // namespace flowdeck
