#include "flowdeck/editing.h"
#include "host/design_specs.h"
#include "random_edits.h"
#include "shared/hierarchy.h"
#include "support/consistency.h"

namespace flowdeck {
namespace {

using KeptStreams = RandomEditsTest;

// A kept stream that another of its name replaces is freed; what varies it must not name it afterwards.
TEST_F(KeptStreams, AKeptStreamReplacedByAnotherTakesTheSpecThatVariesItAlong) {
  Word first = 0;
  IU_CREDAN(Name{"S1"}, first);
  const Paragraph paragraph = read_as_entered(
      "DESIGN-SPEC DS1\n  DEFINE P STREAM-VAR STREAM=S1 VARIABLE=PRES\n  VARY STREAM-VAR STREAM=S1 "
      "VARIABLE=TEMP");
  ASSERT_NE(host::translate_design_spec(paragraph).entry, 0) << message_text();
  IU_DLSTRM(1, first);
  EXPECT_NE(find_object(Name{"DS1"}, HDKIND::design_spec), 0) << "Keeping a stream deletes nothing.";

  Word second = 0;
  IU_CREDAN(Name{"S1"}, second);
  IU_DLSTRM(1, second);
  EXPECT_FALSE(is_live(first));
  EXPECT_EQ(find_object(Name{"DS1"}, HDKIND::design_spec), 0);
  EXPECT_TRUE(flowsheet_is_consistent());
}

}  // namespace
}  // namespace flowdeck
