#include <numeric>

#include "platform/engine_areas.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;

TEST(TableReaders, TheRecordOfSubTablesCoversTheWholeTotal) {
  standin_start();
  standin::define_record(101, {1, 2});
  // A small label stands for itself. The last row has no sub-table, but its size counts.
  const std::vector<standin::Row> rows{{{1, "A"}, {2, 101}, {3, 4}, {5, 1}},
                                       {{1, "B"}, {2, 0}, {3, 3}, {5, 1}}};
  const Word table = Record{standin::define_table(100, {2, 1, 1, 1, 1, 1}, rows)}.location();
  Word record = 0;
  Word location = 0;
  Word total = 0;
  IU_SIZRDR(table, record, location, nullptr, 0, 0, total);
  EXPECT_EQ(total, 7);
  EXPECT_EQ(location, Record{record}.location());
  EXPECT_THAT(Record{record}.words(), ElementsAre(1, 2, 1, 2, 0, 0, 0));
  release(record);
}

TEST(TableReaders, WalkingTheDataFilesTouchesNothing) {
  standin_start();
  IU_ITSIZE();
  std::iota(DMS_IDATAF, DMS_IDATAF + 48, 1);
  const std::vector<Word> before(DMS_IDATAF, DMS_IDATAF + 48);
  standin::log_calls();
  const std::size_t calls = standin::calls().size();
  IU_CLDFMS();
  EXPECT_EQ(std::vector<Word>(DMS_IDATAF, DMS_IDATAF + 48), before);
  EXPECT_EQ(standin::calls().size(), calls);
  standin::log_calls(false);
}

}  // namespace
}  // namespace flowdeck
