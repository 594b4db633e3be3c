#include "flowdeck/editing.h"
#include "host/edit_run.h"
#include "host/reader.h"
#include "object_makers.h"
#include "shared/records/sentences.h"

namespace flowdeck {
namespace {

/// The engine finds the DELETE-STREAM sentences that wait for the blocks' deletion in words 1 and 2 of the
/// shared area, and other code may use those words in between.
class PendingDeletions : public FlowsheetTest {
 protected:
  PendingDeletions() { run.read_flowsheet("FLOW S1\nFLOW S2\nFLOW S3\n"); }

  host::EditRun run;
};

TEST_F(PendingDeletions, WaitInTheSharedWordsUntilTheStreamsGo) {
  settings().edit_mode() = 1;
  host::Reader reader{"DELETE\n  STREAM S1\n  STREAM S3\n"};
  const std::optional<Paragraph> paragraph = reader.next_as_entered();
  ASSERT_TRUE(paragraph);
  IU_DLBKST(1, paragraph->id(), 0);
  const Word first = IU_WSEM[1];
  const Word last = IU_WSEM[2];
  ASSERT_NE(first, last);
  EXPECT_EQ(Sentence{first}.next(), last);
  EXPECT_EQ(Sentence{last}.next(), 0);
  EXPECT_EQ(Sentence{last}.value<Name>(1), Name{"S3"});

  IU_DLBKST(3, paragraph->id(), 0);
  IU_WSEM[1] = IU_WSEM[2] = 7;
  IU_DLBKST(9, paragraph->id(), 0);
  EXPECT_EQ(std::pair(IU_WSEM[1], IU_WSEM[2]), std::pair(first, last));

  IU_DLBKST(2, paragraph->id(), 0);
  EXPECT_EQ(host::EditRun::stream("S1"), 0);
  EXPECT_EQ(host::EditRun::stream("S3"), 0);
  EXPECT_NE(host::EditRun::stream("S2"), 0);
  EXPECT_EQ(std::pair(IU_WSEM[1], IU_WSEM[2]), std::pair(first, last));
  Word id = paragraph->id();
  IU_FCFI(id);
}

}  // namespace
}  // namespace flowdeck
