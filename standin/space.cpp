#include "standin/space.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/store.h"

#ifdef FLOWDECK_SANITIZE
#include <sanitizer/asan_interface.h>
#endif

namespace flowdeck {
namespace {

#ifdef FLOWDECK_SANITIZE
constexpr bool kChecked = true;
constexpr Word kStoreSize = Word{1} << 22;  // The leak check reads the whole store at exit.
void poison(Word location, Word size) { ASAN_POISON_MEMORY_REGION(DMS_PLEX + location, size * sizeof(Word)); }
void expose(Word location, Word size) {
  ASAN_UNPOISON_MEMORY_REGION(DMS_PLEX + location, size * sizeof(Word));
}
#else
constexpr bool kChecked = false;
constexpr Word kStoreSize = Word{1} << 27;
void poison(Word, Word) {}
void expose(Word, Word) {}
#endif

constexpr Word kFirstLocation = 2 * standin::Run::kNowhere;
/// The least number of poisoned words after a run.
constexpr Word kGap = kChecked ? 4 : 0;
/// Released runs stay poisoned until this much of the store is used, so that a stale view is caught.
constexpr Word kQuarantine = kChecked ? kStoreSize / 8 : 0;

struct SizeClass {
  explicit SizeClass(Word size) {
    const auto last = static_cast<std::uint64_t>(std::max<Word>(size + kGap, 5) - 1);
    const Word shift = static_cast<Word>(std::bit_width(last)) - 3;
    const auto leading_bits = static_cast<Word>(last >> shift);  // 4 to 7
    number = 4 * shift + leading_bits - 4;
    capacity = (leading_bits + 1) << shift;
  }

  Word number;
  Word capacity;
};

}  // namespace

Word DMS_PLEX[kStoreSize];

namespace standin {

void Space::clear() {
  poison(0, end_ == 0 ? kStoreSize : end_);
  for (std::vector<Word>& locations : released_) locations.clear();
  end_ = kFirstLocation;
}

std::optional<Run> Space::take(Word size) {
  if (size > kStoreSize) return std::nullopt;
  const SizeClass size_class{size};
  std::vector<Word>& released = released_[size_class.number];
  Run run{end_, size};
  if (!released.empty() && end_ + size_class.capacity > kQuarantine) {
    run.location = released.back();
    released.pop_back();
  } else if (end_ + size_class.capacity <= kStoreSize) {
    end_ += size_class.capacity;
  } else {
    return std::nullopt;
  }
  expose(run.location, size);
  std::fill_n(DMS_PLEX + run.location, size, 0);
  return run;
}

void Space::release(const Run& run) {
  if (run.location == Run::kNowhere) return;
  poison(run.location, run.size);
  released_[SizeClass{run.size}.number].push_back(run.location);
}

std::optional<Run> Space::resize(const Run& run, Word size) {
  // A checked build moves every run, so that a view kept across a re-size is caught.
  if (!kChecked && size <= kStoreSize && run.location != Run::kNowhere &&
      SizeClass{size}.number == SizeClass{run.size}.number) {
    std::fill_n(DMS_PLEX + run.location + run.size, size - run.size, 0);
    return Run{run.location, size};
  }
  const std::optional<Run> moved = take(size);
  if (moved) {
    std::copy_n(DMS_PLEX + run.location, std::min(size, run.size), DMS_PLEX + moved->location);
    release(run);
  }
  return moved;
}

}  // namespace standin
}  // namespace flowdeck
