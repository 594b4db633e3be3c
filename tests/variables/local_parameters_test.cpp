/*
 * Checks the pool that hands out numbered slots for local parameters, each a real that starts as
 * missing. The fixture creates a pool, take() allocates from it and give_back() frees, while the
 * tests compare the pool's four words: capacity, slots used, slots freed and lowest freed slot.
 * Freed slots are reused before new ones, and a full pool doubles.
 */
#include "flowdeck/variables.h"
#include "support/engine_test.h"
#include "variables/parameters.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;

class LocalParameters : public EngineTest {
 protected:
  LocalParameters() {
    Word location = 0;
    IU_LOCPARM_CREATE(pool_id, location);
  }

  Word take() {
    Word id = 0;
    Word location = 0;
    Word slot = 0;
    IU_LOCPARM_ALLOC(id, location, slot);
    EXPECT_EQ(id, pool_id);
    // Slots count from 1, so slot 1 is the real at the location itself. This holds for a reused
    // slot too: its freed mark must be gone.
    EXPECT_EQ(real_at(location + slot - 1), rmiss());
    return slot;
  }

  std::vector<Word> take(Word count) {
    std::vector<Word> slots;
    for (Word k = 0; k < count; ++k) slots.push_back(take());
    return slots;
  }

  static void give_back(std::initializer_list<Word> slots) {
    for (const Word slot : slots) IU_LOCPARM_FREE(slot);
  }

  LocalParameterPool pool() const { return LocalParameterPool{pool_id}; }

  Word pool_id = 0;
};

TEST_F(LocalParameters, ANewPoolHasTenSlotsAndDoublesWhenFull) {
  EXPECT_THAT(pool().words(), ElementsAre(10, 0, 0, 0));
  EXPECT_EQ(glob2().local_parameters(), pool_id);
  Word again = 0;
  Word location = 0;
  IU_LOCPARM_CREATE(again, location);
  EXPECT_EQ(again, pool_id);

  EXPECT_EQ(take(), 1);
  EXPECT_EQ(pool().used_count(), 1);
  take(9);
  EXPECT_EQ(pool().capacity(), 10);
  // The eleventh slot finds all ten used and doubles the pool to 20; the twenty-first doubles it
  // to 40. The id stays the same throughout.
  EXPECT_EQ(take(), 11);
  EXPECT_EQ(std::ssize(pool().reals()), 20);
  take(9);
  EXPECT_EQ(take(), 21);
  EXPECT_EQ(pool().capacity(), 40);
  EXPECT_EQ(std::ssize(pool().reals()), 40);
  EXPECT_EQ(glob2().local_parameters(), pool_id);
}

TEST_F(LocalParameters, FreedSlotsAreHandedOutAgainLowestFirst) {
  const struct {
    std::initializer_list<Word> freed;
    std::vector<Word> taken;
  } cases[] = {
      {{3}, {3, 6}},
      {{3, 2}, {2, 3, 6}},
      {{3, 5, 4}, {3, 4}},
      {{5}, {5, 6}},
  };
  for (const auto& each : cases) {
    // Creating returns the current pool if there is one, so its id is cleared to start each case
    // afresh.
    glob2().local_parameters() = 0;
    Word location = 0;
    IU_LOCPARM_CREATE(pool_id, location);
    take(5);
    give_back(each.freed);
    EXPECT_EQ(take(std::ssize(each.taken)), each.taken);
  }
}

TEST_F(LocalParameters, FreeingMarksTheSlotAndKeepsTheLowest) {
  take(5);
  give_back({3});
  // The used count stays 5 after a free: it marks the highest slot handed out, and the freed count
  // is kept beside it.
  EXPECT_THAT(pool().words(), ElementsAre(10, 5, 1, 3));
  EXPECT_EQ(pool().slot(3), -rmiss());
  give_back({2, 4});
  EXPECT_THAT(pool().words(), ElementsAre(10, 5, 3, 2));
  take();
  EXPECT_THAT(pool().words(), ElementsAre(10, 5, 2, 3));

  // Slots below 1 or above the five used are ignored, even slot 6, which lies within the capacity.
  give_back({0, -1, 6, 99});
  EXPECT_THAT(pool().words(), ElementsAre(10, 5, 2, 3));
}

TEST_F(LocalParameters, ACountOfFreedSlotsThatNoMarkBacksIsCleared) {
  take(3);
  // The words claim two freed slots from slot 2 on, but no slot bears the mark -rmiss(). The
  // search finds none, so slot 4 is new and both words return to 0.
  pool().freed_count() = 2;
  pool().lowest_freed() = 2;
  EXPECT_EQ(take(), 4);
  EXPECT_THAT(pool().words(), ElementsAre(10, 4, 0, 0));
}

TEST_F(LocalParameters, WithoutAPoolNothingIsHandedOut) {
  glob2().local_parameters() = 0;
  Word id = 7;
  Word location = 7;
  Word slot = 7;
  IU_LOCPARM_INFO(id, location);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(location, 0);
  IU_LOCPARM_ALLOC(id, location, slot);
  EXPECT_EQ(slot, 0);
  IU_LOCPARM_FREE(1);

  glob2().local_parameters() = pool_id;
  IU_LOCPARM_INFO(id, location);
  EXPECT_EQ(id, pool_id);
  EXPECT_EQ(location, pool().real_location());
}

}  // namespace
}  // namespace flowdeck
