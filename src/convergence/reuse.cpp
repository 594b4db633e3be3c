#include "convergence/members.h"
#include "convergence/plots.h"
#include "convergence/work_area.h"
#include "editing/deletion/steps.h"
#include "flowdeck/editing.h"
#include "shared/hierarchy.h"
#include "shared/text.h"

namespace flowdeck {
namespace {

constexpr std::size_t kLevelNameWidth = 128;

/// A kept block lists the torn streams themselves, a new one their slots.
bool same_tears(const Counts& fresh, const Counts& kept) {
  const auto variables = flowsheet_options().variables();
  return std::ranges::equal(fresh.tears(), kept.tears(), [&](Word tear, Word kept_tear) {
    return (tear > 0 ? variables[tear].object() : tear) == kept_tear;
  });
}

bool is_identical(const BlockRecord& block, const BlockRecord& kept) {
  const Counts fresh = block.counts();
  const Counts old = kept.counts();
  const WorkArea area{fresh};
  const WorkArea kept_area{old};
  const auto same_count = [&](Word number) { return fresh.word(number) == old.word(number); };
  // Each block's values are compared where its own counts put them, so a kept block that iterated on another
  // number of class-2 variables (count word 8) never passes.
  const auto same_reals = [&](Extent ours, Extent theirs) {
    return std::ranges::equal(reals_of(block, ours), reals_of(kept, theirs));
  };
  return block.reals().size() == kept.reals().size() &&
         std::ranges::all_of(Counts::kShapeWords, same_count) && same_tears(fresh, old) &&
         std::ranges::equal(fresh.manipulated(), old.manipulated()) &&
         std::ranges::equal(fresh.specs(), old.specs()) &&
         !(fresh.optimization() > 0 && ConvergedOptimization{fresh.optimization()}.changed()) &&
         same_reals(area.tolerances(), kept_area.tolerances()) &&
         same_reals(area.tear_values(), kept_area.tear_values());
}

Word find_identical(const BlockRecord& block) {
  const std::string here = level_name(0, kLevelNameWidth);
  Word walk = 0;
  HADIR_BEGNEXT(kept_convergence_blocks(), walk);
  const OnExit end_walk{[&walk] { HADIR_ENDNEXT(kept_convergence_blocks(), walk); }};
  std::string level(kLevelNameWidth, ' ');
  Word kept = 0;
  Name name;
  while (HADIR_NEXTOBJ(kept_convergence_blocks(), level.data(), kept, name, walk, level.size()) != 0) {
    if (level == here && is_generated(name) && is_identical(block, BlockRecord{kept})) return kept;
  }
  return 0;
}

void take_state(const BlockRecord& block, const BlockRecord& kept) {
  for (const Word option : BlockRecord::kStateOptions)
    block.options().word(option) = kept.options().word(option);
  for (const Word number : Counts::kStateWords) block.counts().word(number) = kept.counts().word(number);
  const WorkArea area{block.counts()};
  const WorkArea kept_area{kept.counts()};
  const auto state = area.words(area.iteration_state());
  std::copy_n(kept_area.words(kept_area.iteration_state()).begin(),
              std::min<Word>(std::ssize(state), kept_area.iteration_state().size), state.begin());
  std::ranges::copy(kept.reals(), block.reals().begin());
  block.name() = kept.name();
  // The records are about to change IDs, and each ID keeps its own buffer.
  std::swap(block.message_buffer(), kept.message_buffer());
}

}  // namespace

Word reuse_kept_block(const BlockRecord& block) {
  const Word kept = kept_convergence_blocks() != 0 && is_generated(block.name()) ? find_identical(block) : 0;
  if (kept == 0) return block.id();

  take_state(block, BlockRecord{kept});
  DMS_BDSWAP(block.id(), kept);
  hand_over(block.id(), kept);
  Word work = 0;
  HADIR_REMOVENB(kept_convergence_blocks(), kept, work);
  // The kept block's plots and description would have no owner once its old record goes.
  release_plots_and_description(BlockRecord{block.id()});
  IU_ZAPCVG(block.id());
  return kept;
}

}  // namespace flowdeck
