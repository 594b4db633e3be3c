#include "host/edit_run.h"

#include "object_makers.h"
#include "shared/records/objects.h"
#include "shared/records/streams.h"
#include "support/consistency.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EditRunTest : public FlowsheetTest {
 protected:
  EditRunTest() {
    run.read_flowsheet(
        "BLOCK H1 HEATER\n"
        "BLOCK H2 HEATER\n"
        "FLOW S1 TO=H1\n"
        "FLOW S2 FROM=H1 TO=H2\n"
        "FLOW S3 FROM=H2\n");
  }

  host::EditRun run;
};

TEST_F(EditRunTest, TheFirstInputMakesAWholeFlowsheet) {
  const BLKREC h1{host::EditRun::block("H1")};
  EXPECT_THAT(h1.inlets(), ElementsAre(host::EditRun::stream("S1")));
  EXPECT_THAT(h1.outlets(), ElementsAre(host::EditRun::stream("S2")));
  EXPECT_EQ(STRREC{host::EditRun::stream("S2")}.destination(), host::EditRun::block("H2"));
  EXPECT_EQ(problem().block_count(), 2);
  EXPECT_EQ(problem().stream_count(), 3);
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(EditRunTest, ADeleteParagraphRemovesBlocksAndThenStreams) {
  take_messages();
  run.read_edit(
      "DELETE\n"
      "  BLOCK H2\n"
      "  STREAM S3 S1\n");
  EXPECT_EQ(host::EditRun::block("H2"), 0);
  EXPECT_EQ(host::EditRun::stream("S3"), 0);
  EXPECT_NE(host::EditRun::stream("S1"), 0);
  EXPECT_EQ(STRREC{host::EditRun::stream("S2")}.destination(), 0);
  EXPECT_THAT(messages(), ElementsAre(IsMessage("DLBKST", 5, Severity::severe,
                                                "STREAM: \"S1 \", TO BE DELETED, IS STILL ATTACHED "
                                                "TO BLOCK: \"H1 \".")));
  EXPECT_EQ(edit_marks().input_changed(), 1);
  EXPECT_THAT(host::EditRun::readback(), IsEmpty());
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(EditRunTest, ShowsTheRemovalsAsReadbackText) {
  const Word sensitivity = make_sensitivity_block(*this);
  slot(made_slots.front()).object() = host::EditRun::block("H1");
  slot(made_slots.front()).accessor_kind() = ACCKND::sensitivity_block;
  run.read_edit(
      "DELETE\n"
      "  BLOCK H1\n");
  EXPECT_FALSE(is_live(sensitivity));
  EXPECT_THAT(host::EditRun::readback(), ElementsAre(testing::StartsWith(" ? %D SENSITIVITY OBJECT ?")));
}

}  // namespace
}  // namespace flowdeck
