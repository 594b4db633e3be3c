#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "random_edits.h"
#include "shared/records/globals.h"
#include "support/consistency.h"

namespace flowdeck {
namespace {

using testing::IsEmpty;

TEST_F(RandomEditsTest, ThousandsOfEditsKeepTheFlowsheetWholeAndDeletingAllLeavesOnlyWhatIsPrescribed) {
  const std::vector<Word> before = standin::live_record_ids();
  const auto started = std::chrono::steady_clock::now();
  const Word edits = edit_count();
  const auto where = [&](Word step) {
    return "seed " + std::to_string(seed()) + ", step " + std::to_string(step) + ": " + last_edit +
           " (FLOWDECK_SEED=" + std::to_string(seed()) + " repeats the run)";
  };
  // Which edit made each record, to tell where a record that is left over came from. It costs a walk over
  // the store at every step, so it is asked for.
  const bool traced = std::getenv("FLOWDECK_TRACE_RECORDS") != nullptr;
  std::map<Word, std::string> made_by;
  for (Word step = 1; step <= edits; ++step) {
    try {
      if (traced) {
        for (const Word id : records_left_by([&] { edit(); })) made_by[id] = where(step);
      } else {
        edit();
      }
    } catch (const std::exception& error) {
      FAIL() << where(step) << "\n" << error.what();
    }
    ASSERT_TRUE(flowsheet_is_consistent()) << where(step);
  }
  delete_everything();
  ASSERT_TRUE(flowsheet_is_consistent()) << "seed " << seed() << ", after deleting everything";

  // What may stay: the plots and descriptions that the convergence-block deleters leave to their callers,
  // the stream classes that stream creation loaded for the whole run, and the list of the user's tears,
  // which the flowsheet options keep once a deleter has asked for it.
  const std::set<Word> known(before.begin(), before.end());
  const std::set<Word> plots = plots_and_descriptions();
  const std::set<Word> classes = loaded_classes();
  const Word user_tears = flowsheet_options().user_tears();
  std::vector<Word> unexplained;
  Word prescribed = 0;
  for (const Word id : standin::live_record_ids()) {
    if (known.contains(id)) continue;
    if (plots.contains(id) || classes.contains(id) || id == user_tears) {
      ++prescribed;
    } else {
      unexplained.push_back(id);
    }
  }
  std::string origins;
  for (const Word id : unexplained) {
    origins += "\n  " + std::to_string(id) + " (" +
               (made_by.contains(id) ? made_by[id]
                : traced             ? "at the end"
                                     : "FLOWDECK_TRACE_RECORDS=1 tells") +
               ")";
  }
  EXPECT_THAT(unexplained, IsEmpty()) << "seed " << seed() << ", made by:" << origins;
  for (const Word id : before) EXPECT_TRUE(is_live(id)) << "seed " << seed() << ": record " << id << " went";

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::string summary;
  for (const auto& [name, counted] : tally)
    summary += "\n  " + name + ": " + std::to_string(counted.done) + " of " + std::to_string(counted.tried);
  std::printf("seed %llu, %lld edits in %.1f s, %lld prescribed leftovers%s\n",
              static_cast<unsigned long long>(seed()), static_cast<long long>(edits), seconds,
              static_cast<long long>(prescribed), summary.c_str());
  // Every kind of edit must have taken effect at least once, or the run proves little.
  for (const auto& [name, counted] : tally) EXPECT_GT(counted.done, 0) << name << ", seed " << seed();
}

}  // namespace
}  // namespace flowdeck
