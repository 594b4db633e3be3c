// What the example host sets up before any input, as an engine would.

#include "platform/directories.h"
#include "standin/flowsheet.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using HostStart = EngineTest;

TEST_F(HostStart, MakesTheDirectoriesThatKeepDeletedObjects) {
  ASSERT_NE(kept_streams(), kept_convergence_blocks());
  for (const Word directory : {kept_streams(), kept_convergence_blocks()}) {
    const std::string_view level = "TOP";
    Word entry = 0;
    HADIR_ADDOBJ(directory, level.data(), Name{"KEPT"}, 77, entry, level.size());
    EXPECT_EQ(standin::kept_objects(directory), std::vector<Word>{77});
  }
}

}  // namespace
}  // namespace flowdeck
