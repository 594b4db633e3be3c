// Solver parameters that a level takes from the nearest level, itself or an enclosing one, that sets them.
#include <array>
#include <optional>
#include <span>

#include "flowdeck/hierarchy.h"
#include "hierarchy/level_parameters.h"
#include "shared/areas.h"
#include "shared/hierarchy.h"

namespace flowdeck {
namespace {

/// One result slot: an integer slot when `slot` is positive, real slot `-slot` otherwise. `position` is
/// where a level's parameter record holds its value.
struct Parameter {
  // The sign picks the result array, and the number counts from 1 within it.
  Word slot;
  Word position;
  // Used when no level supplies the slot. An integer slot receives it cast to Word, so a fraction
  // would be dropped.
  Real fallback;
};

// clang-format off
constexpr std::array<Parameter, 10> kEquationOriented{{
    {1, 0, 3}, {2, 4, 2}, {3, 5, 1}, {4, 6, 2}, {5, 1, 2}, {6, 2, 2}, {7, 3, 4},
    {-1, 2, 0.001}, {-2, 0, -5.0}, {-3, 1, 0.9},
}};

// Integer and real positions are read through separate accessors, so one position can serve two
// rows: {4, 2, 0} reads integer 2 and {-6, 2, 36.0} reads real 2.
constexpr std::array<Parameter, 31> kBatchConvergence{{
    {1, 7, 10}, {2, 8, 2}, {3, 9, 2}, {4, 2, 0}, {5, 0, 0}, {6, 1, 500}, {7, 10, 6}, {8, 11, 5},
    {9, 12, 2}, {10, 13, 1}, {11, 14, 1}, {12, 15, 50}, {13, 16, 1}, {14, 17, 0},
    {-1, 3, 0.0001}, {-2, 4, -5.0}, {-3, 5, 0.9}, {-4, 6, 1.0}, {-5, 1, 360000.0}, {-6, 2, 36.0},
    {-7, 7, 36.0}, {-8, 8, 1.1E35}, {-9, 9, 1.1E35}, {-10, 10, 0.1}, {-11, 11, 10.0}, {-12, 12, 0.01},
    {-13, 13, 0.1},
    {15, 3, 2}, {16, 4, 99999999}, {17, 5, 0}, {18, 6, 1},
}};

// Row order has no effect while no slot is repeated, as here. With a repeated slot, the first row
// to supply a value would win.
constexpr std::array<Parameter, 31> kBatchEquationOriented{{
    {2, 20, 0}, {3, 21, 0}, {-1, 1, 360000.0}, {-2, 2, 36.0}, {-3, 17, 3.6}, {-4, 18, 3.6},
    {-5, 19, 180.0}, {4, 22, 4}, {1, 2, 0}, {5, 23, 3}, {6, 24, 0}, {7, 25, 0}, {8, 26, 0}, {9, 27, 150},
    {10, 28, 5}, {11, 29, 0}, {12, 30, 1}, {13, 31, 1}, {14, 32, 100},
    {-6, 20, 0.5}, {-7, 21, 0.0005}, {-8, 22, 0.0005}, {-9, 23, 1E-05}, {-10, 24, 1E-05}, {-11, 25, 0.1},
    {-12, 26, 1E-05}, {-13, 27, 1E-05},
    {15, 33, 0}, {16, 3, 2}, {17, 4, 99999999}, {18, 6, 1},
}};
// clang-format on

/// The caller's result vectors; a slot is unset while it holds the missing value.
class Results {
 public:
  // Wipes what the caller left in the mapped slots, so that is_unset can later tell which ones
  // have been filled. The arrays must reach the highest slot in the map: 18 integers and 13 reals
  // for the two batch tables.
  Results(Word* integers, Real* reals, std::span<const Parameter> map) : integers_(integers), reals_(reals) {
    for (const Parameter& parameter : map) clear(parameter.slot);
  }

  Word& integer(Word slot) const { return integers_[slot - 1]; }
  // Takes the slot number without its sign: a row with slot -3 ends up in real(3), which is
  // reals_[2].
  Real& real(Word slot) const { return reals_[slot - 1]; }
  bool is_unset(Word slot) const { return slot > 0 ? integer(slot) == imiss() : real(-slot) == rmiss(); }

  void take(Word slot, Real value) const {
    if (!is_unset(slot)) return;
    if (slot > 0) {
      integer(slot) = static_cast<Word>(value);
    } else {
      real(-slot) = value;
    }
  }

  // The first value wins. If the level itself holds the missing value, copying it leaves the slot
  // unset, and an outer level can still fill it.
  void take(const Parameter& parameter, const LevelValues& values) const {
    if (!is_unset(parameter.slot)) return;
    if (parameter.slot > 0) {
      integer(parameter.slot) = values.integer(parameter.position);
    } else {
      real(-parameter.slot) = values.real(parameter.position);
    }
  }

 private:
  void clear(Word slot) const {
    if (slot > 0) {
      integer(slot) = imiss();
    } else {
      real(-slot) = rmiss();
    }
  }

  Word* integers_;
  Real* reals_;
};

enum class Climb { through_all_levels, while_batch };

/// Fills the unset slots from the level and then from each enclosing level in turn.
template <class ValuesOf>
Results inherit(Word level, Climb climb, std::span<const Parameter> map, ValuesOf values_of, Word* integers,
                Real* reals) {
  const Results results{integers, reals, map};
  for (const Word at : levels_up_from(level)) {
    // Ends the climb at the first level that is not batch; batch levels further out are not
    // consulted.
    if (climb == Climb::while_batch && !is_batch(at)) break;
    const std::optional<LevelValues> values = values_of(at);
    // A level without values is passed over, and the climb goes on outward.
    if (!values) continue;
    for (const Parameter& parameter : map) results.take(parameter, *values);
  }
  // The result holds the caller's pointers, so later writes through it land in the caller's
  // arrays.
  return results;
}

void take_fallbacks(const Results& results, std::span<const Parameter> map) {
  for (const Parameter& parameter : map) results.take(parameter.slot, parameter.fallback);
}

}  // namespace

void IU_ECV_PARMS(const Word& level, Word* integers, Real* reals) noexcept {
  constexpr Word kConvergenceLevel = 7;
  const Results results =
      inherit(level, Climb::through_all_levels, kEquationOriented, equation_oriented_values, integers, reals);
  // Has to come before the fallbacks: the row {7, 3, 4} would otherwise fill the slot with 4, and
  // the global setting would never be used.
  if (results.is_unset(kConvergenceLevel))
    results.integer(kConvergenceLevel) = settings().convergence_level();
  take_fallbacks(results, kEquationOriented);
}

void IU_BCV_PARMS(const Word& level, Word* integers, Real* reals) noexcept {
  constexpr Word kConvergenceLevel = 7;
  constexpr Word kBatchOption = 5;
  constexpr Word kEquationOrientedUse = 4;
  constexpr Word kLastTime = -7;
  constexpr std::array<Word, 2> kFollowingTimes{-8, -9};
  const Results results =
      inherit(level, Climb::while_batch, kBatchConvergence, batch_values, integers, reals);
  if (results.is_unset(kConvergenceLevel)) {
    // The batch solver knows no level 4: it takes its own highest, 6.
    const Word wanted = settings().convergence_level();
    // Applies to the global setting alone; a 4 that a level supplied has already filled the slot
    // and stays 4.
    results.integer(kConvergenceLevel) = wanted == 4 ? 6 : wanted;
  }
  // Also ahead of the fallbacks, whose row for this slot would put 0 there.
  if (results.is_unset(kBatchOption)) results.integer(kBatchOption) = settings().default_batch_option();
  take_fallbacks(results, kBatchConvergence);
  // Follows the fallbacks so that real 7 already has its value. If no level sets it, that is 36.0,
  // which reals 8 and 9 then receive when is_set rejects what they hold.
  for (const Word slot : kFollowingTimes) {
    if (!is_set(results.real(-slot))) results.real(-slot) = results.real(-kLastTime);
  }
  // Overwrites without asking is_unset, so a global setting of 0 beats a value that a level
  // supplied.
  if (settings().equation_oriented() == 0) results.integer(kEquationOrientedUse) = 0;
}

void IU_BEO_PARMS(const Word& level, Word* integers, Real* reals) noexcept {
  constexpr Word kEquationOrientedUse = 1;
  const Results results =
      inherit(level, Climb::while_batch, kBatchEquationOriented, batch_values, integers, reals);
  take_fallbacks(results, kBatchEquationOriented);
  if (settings().equation_oriented() == 0) results.integer(kEquationOrientedUse) = 0;
}

}  // namespace flowdeck
