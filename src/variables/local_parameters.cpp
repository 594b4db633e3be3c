// The shared pool of local-parameter slots: handed out from the lowest free one, grown by doubling.
#include "flowdeck/variables.h"
#include "variables/parameters.h"

namespace flowdeck {
namespace {

// Differs from the missing value that a slot in use starts with, so the two states can be told
// apart.
Real free_mark() { return -rmiss(); }

/// A free slot at or above the lowest one marked; none when the marks have been lost.
Word reuse_freed(const LocalParameterPool& pool) {
  const Word first = std::max<Word>(pool.lowest_freed(), 1);
  for (Word number = first; number <= pool.used_count(); ++number) {
    if (pool.slot(number) != free_mark()) continue;
    --pool.freed_count();
    // Only a lower bound: with 2 and 5 free, taking 2 leaves 3 here, and the next search goes on
    // to 5.
    pool.lowest_freed() = number + 1;
    return number;
  }
  // Clearing the count stops further searches until another slot is freed.
  pool.freed_count() = 0;
  pool.lowest_freed() = 0;
  return 0;
}

Word append_slot(LocalParameterPool& pool) {
  const Word number = ++pool.used_count();
  if (number > pool.capacity()) {
    const Word capacity = 2 * pool.capacity();
    pool.resize(LocalParameterPool::kIntegerWords, capacity);
    pool.capacity() = capacity;
  }
  return number;
}

}  // namespace

// Makes the pool at the first call; later calls return the same one.
void IU_LOCPARM_CREATE(Word& pool_id, Word& real_location) noexcept {
  Word& holder = glob2().local_parameters();
  if (holder == 0) {
    const auto pool =
        allocate<LocalParameterPool>(LocalParameterPool::kIntegerWords, LocalParameterPool::kFirstCapacity);
    pool.capacity() = LocalParameterPool::kFirstCapacity;
    holder = pool.id();
  }
  pool_id = holder;
  real_location = LocalParameterPool{holder}.real_location();
}

void IU_LOCPARM_INFO(Word& pool_id, Word& real_location) noexcept {
  pool_id = glob2().local_parameters();
  real_location = pool_id != 0 ? LocalParameterPool{pool_id}.real_location() : 0;
}

void IU_LOCPARM_ALLOC(Word& pool_id, Word& real_location, Word& slot) noexcept {
  if (glob2().local_parameters() == 0) {
    pool_id = real_location = slot = 0;
    return;
  }
  LocalParameterPool pool{glob2().local_parameters()};
  Word number = pool.freed_count() > 0 ? reuse_freed(pool) : 0;
  if (number == 0) number = append_slot(pool);
  // Overwrites the free mark, without which a later search could hand out this slot again.
  pool.slot(number) = rmiss();
  pool_id = pool.id();
  // Read after append_slot(), since growing the pool can change where its reals lie.
  real_location = pool.real_location();
  slot = number;
}

void IU_LOCPARM_FREE(const Word& slot) noexcept {
  const Word number = slot;
  if (glob2().local_parameters() == 0) return;
  const LocalParameterPool pool{glob2().local_parameters()};
  if (number < 1 || number > pool.used_count()) return;
  // The last slot is given up by shrinking the used count, without a mark.
  if (number == pool.used_count()) {
    --pool.used_count();
    return;
  }
  pool.slot(number) = free_mark();
  // With nothing freed, the old lowest slot is meaningless and is replaced; hence the count is
  // raised only afterwards.
  pool.lowest_freed() = pool.freed_count() == 0 ? number : std::min(pool.lowest_freed(), number);
  ++pool.freed_count();
}

}  // namespace flowdeck
