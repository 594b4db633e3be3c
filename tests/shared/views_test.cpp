// In the sanitize build a view refuses words beyond its record, even where the store has no gap to catch
// the read: the word it reaches here is the first word of the next live record.

#include "shared/record.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

class CheckedViews : public EngineTest {
 protected:
  void SetUp() override {
#ifndef FLOWDECK_CHECKED_VIEWS
    GTEST_SKIP() << "views are checked in the sanitize build only";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
  }

  /// How far a view of `record` must reach to land on the first word of `next`.
  static Word distance(const Record& record, const Record& next) {
    return next.location() - record.location();
  }
};

TEST_F(CheckedViews, RefuseAWordOfTheNextRecord) {
  const Record record = allocate(3);
  const Record next = allocate(3);
  ASSERT_GT(distance(record, next), 3);
  EXPECT_EQ(record.word(2), 0);
  EXPECT_DEATH(record.word(distance(record, next)),
               "a view reached words [0-9]+ to [0-9]+ of a record of 3 words");
  EXPECT_DEATH(record.words(1, distance(record, next)), "of a record of 3 words");
  EXPECT_DEATH(record.field<Name>(2), "words 2 to 3 of a record of 3 words");
  EXPECT_DEATH(record.word(-1), "words -1 to -1");
}

TEST_F(CheckedViews, FollowTheRecordWhenItGrows) {
  Record record = allocate(2);
  record.resize(5);
  record.word(4) = 7;
  EXPECT_EQ(Record{record.id()}.word(4), 7);
  EXPECT_DEATH(record.word(5), "of a record of 5 words");
}

TEST_F(CheckedViews, KeepWhatIsLeftOfTheRecordInAnArea) {
  const Record record = allocate(6);
  record.word(0) = 4;
  const Words area = record.area(0);
  area.word(1) = 9;
  EXPECT_EQ(record.word(5), 9);
  EXPECT_DEATH(area.word(2), "words 2 to 2 of a record of 2 words");
}

TEST_F(CheckedViews, RefuseARealBeyondAReals) {
  const RealRecord record = allocate_reals(2);
  record.real(1) = 2.5;
  EXPECT_DEATH(record.real(2), "words 2 to 2 of a record of 2 words");
  EXPECT_DEATH(record.reals(1, 2), "of a record of 2 words");
}

}  // namespace
}  // namespace flowdeck
