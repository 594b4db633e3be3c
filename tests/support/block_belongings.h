/// What a convergence block names that its deleters leave to the block's owner.
#pragma once

#include <set>

#include "convergence/records.h"

namespace flowdeck {

/// The block's description, its plot list, the plots and their flag records.
inline std::set<Word> plots_and_description_of(const BlockRecord& block) {
  std::set<Word> records;
  if (block.description() != 0) records.insert(block.description());
  const Word plots = block.counts().plot_list();
  if (!given(plots) || plots == 0) return records;
  records.insert(plots);
  for (const Word plot : words_of(plots)) {
    if (plot == 0) continue;
    records.insert(plot);
    for (const Word flags :
         {PLTREC{plot}.spec_flags(), PLTREC{plot}.stream_flags(), PLTREC{plot}.variable_flags()}) {
      if (flags != 0) records.insert(flags);
    }
  }
  return records;
}

}  // namespace flowdeck
