/// The plot records of a convergence block.
#pragma once

#include <vector>

#include "convergence/members.h"
#include "shared/scopes.h"

namespace flowdeck {

/// Frees a plot list with its plots and their flags.
void release_plots(Word list);
/// Frees what a block record names and its deleter leaves: the plots and the description.
void release_plots_and_description(const BlockRecord& block);

/// The plots of a block that is being built. They are freed unless they are handed on.
class Plots : Scope {
 public:
  explicit Plots(const Members& members) : members_(members) {}
  ~Plots() { release_plots(list_); }

  void add_entered(const PlotValues& values);
  /// Methods 1 to 9 end with a plot of their own.
  void add_default(Word method, std::span<const Word> parameters);
  /// The plot list, or the missing marker.
  [[nodiscard]] Word hand_on() { return std::exchange(list_, imiss()); }

 private:
  PLTREC add_plot();

  const Members& members_;
  Word list_ = imiss();
  Word count_ = 0;
};

}  // namespace flowdeck
