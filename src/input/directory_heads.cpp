/*
 * Moves the heads of the problem directory between the live directory, their saved copy and a
 * caller's array, with the mode choosing the direction.
 */
#include "input/directory_heads.h"

#include <algorithm>

#include "flowdeck/input.h"

namespace flowdeck {
namespace {

enum class HeadCopy : Word { none, restore, save, partial_save, clear, to_caller, from_caller };

void restore_heads() {
  const SavedHeads saved;
  for (Word head = 0; head < SavedHeads::kCount; ++head) directory_heads()[head] = saved.copy_of(head);
}

void save_heads() {
  const SavedHeads saved;
  for (Word head = 0; head < SavedHeads::kCount; ++head) saved.copy_of(head) = directory_heads()[head];
}

// Refreshes five of the saved heads and leaves the other saved places as they were.
void save_some_heads() {
  const SavedHeads saved;
  for (const Word head : SavedHeads::kPartialSave) saved.copy_of(head) = directory_heads()[head];
}

}  // namespace

void IU_SPRDIR(const Word& mode, Word* heads, Word& count) noexcept {
  // Modes run from 0 to 6 in the order of HeadCopy; another value matches no case and moves
  // nothing.
  switch (HeadCopy{mode}) {
    case HeadCopy::none: break;
    case HeadCopy::restore: restore_heads(); break;
    case HeadCopy::save: save_heads(); break;
    case HeadCopy::partial_save: save_some_heads(); break;
    case HeadCopy::clear: std::ranges::fill(directory_heads(), 0); break;
    case HeadCopy::to_caller: std::ranges::copy(directory_heads(), heads); break;
    // The caller's array must hold all 38 heads, including the last one, which save and restore
    // leave out.
    case HeadCopy::from_caller: std::copy_n(heads, kHeadCount, directory_heads().begin()); break;
  }
  count = kHeadCount;
}

}  // namespace flowdeck
