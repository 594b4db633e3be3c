// The stand-in's word store: records are made, grown, freed and used again, and a stale ID is caught.

#include "platform/store.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::Each;

// Returns the ID and hands back the location separately. The location holds only until the record
// grows or is freed, whereas the ID stays the same when it grows.
Word allocate_integers(Word size, Word& location) {
  Word id = 0;
  DMS_ALLOCI(size, id, location);
  return id;
}

using Store = EngineTest;
using StoreDeathTest = EngineTest;

TEST_F(Store, GivesRecordsOfZerosUnderDistinctIds) {
  // A fresh engine has a few records of its own.
  const Word at_start = standin_live_records();
  Word first_location = 0;
  Word second_location = 0;
  const Word first = allocate_integers(3, first_location);
  // A record without words still has an ID of its own and counts as live.
  const Word second = allocate_integers(0, second_location);
  EXPECT_NE(first, second);
  for (const Word id : {first, second}) {
    EXPECT_GT(id, DMS_DMS[16]) << "an ID is known from a small number";
    EXPECT_LT(id, 1'000'000'000'000) << "an ID has at most 12 digits";
  }
  EXPECT_THAT(std::span(DMS_PLEX + first_location, 3), Each(0));
  EXPECT_EQ(DMS_LOCATI(first), first_location);
  EXPECT_EQ(DMS_LENTHI(second), 0);
  EXPECT_EQ(standin_live_records(), at_start + 2);
}

TEST_F(Store, KeepsTheWordsOfARecordThatGrows) {
  Word location = 0;
  const Word id = allocate_integers(2, location);
  DMS_PLEX[location] = 11;
  DMS_PLEX[location + 1] = 12;
  // Shrinking to one word drops the 12. After growing to 300 words that place must read 0, not the
  // old value. The location is given anew by each call, since the record may have moved.
  DMS_RALOCI(id, 1, location);
  DMS_RALOCI(id, 300, location);
  EXPECT_EQ(DMS_LOCATI(id), location);
  EXPECT_EQ(DMS_PLEX[location], 11);
  EXPECT_THAT(std::span(DMS_PLEX + location + 1, 299), Each(0)) << "a word cut off comes back as 0";

  // An integer record may become a mixed one, whose real part is new.
  Word integers = 0;
  Word reals = 0;
  Word work = 0;
  // The record becomes 4 integers and 2 reals under the same ID, and its first word is carried
  // over.
  DMS_RALOCM(id, 4, 2, integers, reals, work);
  EXPECT_EQ(DMS_PLEX[integers], 11);
  EXPECT_THAT(std::span(DMS_PLEX + reals, 2), Each(0));
  Word integer_count = 0;
  Word real_count = 0;
  DMS_LENTHM(id, integer_count, real_count);
  EXPECT_EQ(integer_count, 4);
  EXPECT_EQ(real_count, 2);
}

TEST_F(Store, FreesByIdOrSlotAndNeverGivesAnIdTwice) {
  const Word at_start = standin_live_records();
  Word location = 0;
  const Word by_id = allocate_integers(1, location);
  const Word by_slot = allocate_integers(1, location);
  DMS_ATFREE(by_id);
  // The remainder of an ID divided by this word is the record's slot, and a record can be freed by
  // either number.
  DMS_ATFREE(by_slot % DMS_DMS[16]);
  EXPECT_EQ(DMS_ISBDNO(by_id), 0);
  EXPECT_EQ(DMS_ISBDNO(by_slot), 0);
  EXPECT_EQ(standin_live_records(), at_start);

  const Word again = allocate_integers(1, location);
  // A slot may be used again, but always under a new ID. This is what lets a stale ID be told from
  // the record that has its slot now.
  EXPECT_NE(again, by_id);
  EXPECT_NE(again, by_slot);
  Word in_use = 0;
  Word unused = 0;
  DMS_ATLOOK(again % DMS_DMS[16], unused, in_use, unused, unused, unused, unused, unused);
  EXPECT_EQ(in_use, 1);
  DMS_ATFREE(0);  // No record: nothing to do.
  // The missing value counts as no record, just as 0 does.
  DMS_ATFREE(imiss());
  EXPECT_EQ(standin_live_records(), at_start + 1);
}

TEST_F(Store, UsesFreedWordsAgain) {
  // Far more words than the store holds, and a fresh record of zeros each time.
  constexpr Word kSize = 1 << 16;
  // The rounds ask for 2100 times 65536, about 137 million words, so they succeed only if freed
  // words are given out again.
  constexpr int kRounds = 2100;
  for (int round = 0; round < kRounds; ++round) {
    Word location = 0;
    const Word id = allocate_integers(kSize, location);
    ASSERT_EQ(DMS_PLEX[location + kSize - 1], 0) << round;
    // Leaves a mark in the last word, so that the check in a later round fails if the same words
    // come back without being cleared.
    DMS_PLEX[location + kSize - 1] = 1;
    DMS_ATFREE(id);
  }
}

TEST_F(StoreDeathTest, EndsTheRunAtADeadIdOrAFullStore) {
  Word location = 0;
  const Word id = allocate_integers(1, location);
  DMS_ATFREE(id);
  const std::string named = "DMS_LOCATI: no record has the ID " + std::to_string(id);
  // Each of these calls ends the process, so it runs in a child process and the test itself goes
  // on.
  EXPECT_DEATH(DMS_LOCATI(id), named);
  EXPECT_DEATH(DMS_ATFREE(id), "DMS_ATFREE: no record has the ID");
  // Two to the power of 40 words is a valid size but more than the store can give, unlike the
  // negative size below, which is refused as such.
  EXPECT_DEATH(allocate_integers(Word{1} << 40, location), "DMS_ALLOCI: the store has no room");
  EXPECT_DEATH(allocate_integers(-1, location), "DMS_ALLOCI: a record cannot have the size -1");
}

#ifdef FLOWDECK_SANITIZE
TEST_F(StoreDeathTest, PoisonsTheWordsBetweenAndAfterRecords) {
  Word location = 0;
  const Word id = allocate_integers(3, location);
  // The volatile access keeps the compiler from dropping a read whose value is not used.
  const auto read = [](Word word) { return static_cast<volatile Word&>(DMS_PLEX[word]) + 0; };
  // The word right after the record's three is in the gap and belongs to no record. After the free
  // below, the record's own first word is caught in the same way.
  EXPECT_DEATH(read(location + 3), "use-after-poison");
  DMS_ATFREE(id);
  EXPECT_DEATH(read(location), "use-after-poison");
}
#endif

}  // namespace
}  // namespace flowdeck
