/*
 * Tests the link between blocks and the utilities they use. A reference is held on both sides, in
 * the block's list and in the utility's usage record, and the utility's totals must shrink when a
 * block's references go. The fixture sets those totals by hand.
 */
#include "editing/records.h"
#include "flowdeck/editing.h"
#include "flowsheet_fixture.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;

constexpr Word kPump = 5;
constexpr Word kSteam = 1;

/// A steam utility of the top level that keeps totals, and two blocks that use it.
class UtilityReferenceTest : public FlowsheetTest {
 protected:
  UtilityReferenceTest() {
    utility.resize(40, 30);
    utility.names_offset() = 30;
    utility.name() = Name{"STEAM"};
    utility.word(13) = 20;
    utility.type() = kSteam;
    utility.model_number() = 13;
    standin::add_object("STEAM", HDKIND::utility, utility.id());
    utility.rate_price() = 2.0;
    utility.rate() = 10.0;
    utility.duty() = 30.0;
    utility.emission() = 5.0;
  }

  /// The block's use: a duty of 10, a rate of 4 and an emission of 1.
  void use(Word block) {
    IU_ADDUTLREF(block, kPump, utility.id(), 1, 2, Name{"USE"}, 3);
    // The new reference is the last row; the usage record is looked up after the call, because
    // adding a reference may make it.
    UTLUSE{utility.usage_record()}.usages().back() = {10.0, 4.0, {}, 1.0};
  }

  UtilityTotals utility{allocate(40, 30).id()};
  BLKREC first{plain_record(60)};
  BLKREC second{plain_record(60)};
};

TEST_F(UtilityReferenceTest, EachReferenceIsRecordedTwice) {
  use(first.id());
  use(first.id());
  EXPECT_THAT(Record{first.utility_list()}.words(), ElementsAre(utility.id(), utility.id()));
  const UTLUSE usage{utility.usage_record()};
  ASSERT_EQ(usage.count(), 2);
  const UtilityUse& last = usage.uses()[1];
  EXPECT_EQ(std::tuple(last.block, last.model_type, last.first_value, last.second_value, last.third_value),
            std::tuple(first.id(), kPump, 1, 2, 3));
  EXPECT_EQ(last.name, Name{"USE"});
  // The utility is steam, so the engine reports an error, yet the checks above show that it
  // records the reference all the same.
  EXPECT_THAT(messages(), testing::Contains(IsMessage("ADDUTLRE", 1, Severity::error,
                                                      "ONLY REFERENCE UTILITIES WITH TYPE ELECTRICITY")));
}

TEST_F(UtilityReferenceTest, RemovingABlocksReferencesTakesItsUsageOutOfTheTotals) {
  use(first.id());
  use(second.id());
  use(first.id());
  IU_REMBLKREF(first.id());
  EXPECT_EQ(UTLUSE{utility.usage_record()}.count(), 1);
  EXPECT_EQ(UTLUSE{utility.usage_record()}.uses()[0].block, second.id());
  // Two uses of the first block go: rate 10 - 2 * 4 = 2, duty 30 - 2 * 10 = 10, emission 5 - 2 * 1
  // = 3. The cost is the remaining rate of 2 at a price of 2.
  EXPECT_EQ(utility.rate(), 2.0);
  EXPECT_EQ(utility.duty(), 10.0);
  EXPECT_EQ(utility.cost(), 4.0);
  EXPECT_EQ(utility.emission(), 3.0);

  // With the last reference the totals become missing; plain subtraction would give a rate of 2 -
  // 4 = -2.
  const Word usage = utility.usage_record();
  IU_REMBLKREF(second.id());
  EXPECT_FALSE(is_live(usage));
  EXPECT_EQ(utility.usage_record(), 0);
  EXPECT_FALSE(given(utility.rate()));
  EXPECT_FALSE(given(utility.cost()));
}

TEST_F(UtilityReferenceTest, UtilitiesAreNumberedInTheirOrder) {
  const Word later = plain_record(40);
  FlowsheetObject{later}.names_offset() = 30;
  FlowsheetObject{later}.name() = Name{"WATER"};
  standin::add_object("WATER", HDKIND::utility, later);
  Word found = 0;
  // Numbers count from 1, so 0 is free to mean that no utility has the name.
  EXPECT_EQ(IU_FIUTSEQ(Name{"WATER"}, found), 2);
  EXPECT_EQ(found, later);
  EXPECT_EQ(IU_FIUTSEQ(Name{"AIR"}, found), 0);
  EXPECT_EQ(found, 0);
}

}  // namespace
}  // namespace flowdeck
