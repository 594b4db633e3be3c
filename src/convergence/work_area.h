/// Where the arrays of a block's work areas lie.
#pragma once

#include "convergence/records.h"

namespace flowdeck {

/// How making and filling a record ended.
enum BuildStatus : Word { kDone = 1, kVariablesFull = 2, kSpecsFull = 3, kBadEntryType = 3 };

/// The methods that tear link each variable to its attributes.
constexpr bool has_links(Word method_class) {
  return method_class == kTears || method_class == kTearsAndSpecs || method_class == kOptimizationAndTears;
}

/// So many words from a position.
struct Extent {
  Word first;
  Word size;
  Word end() const { return first + size; }
};

/// Integer positions count from the count area, real ones from the start of the real part.
class WorkArea {
 public:
  explicit WorkArea(const Counts& counts) : c_(counts) {}

  Extent LCNVR() const { return {c_.entries_offset(), c_.entry_count() + c_.admitted_sections()}; }
  Extent tear_variables() const {
    return {std::max(tied_variables().first - c_.torn_element_count(), c_.entries_offset()),
            c_.torn_element_count()};
  }
  Extent tied_variables() const { return {c_.specs_offset() - varied(), varied()}; }
  Extent LSPEC() const { return {c_.specs_offset(), c_.spec_count() + c_.optimization_spec_count()}; }
  Extent list_entries() const { return {LSPEC().end(), c_.optimization_vary_count()}; }
  /// Those of class 1, then those of class 2, which end with the tear variables.
  Extent codes() const { return {list_entries().end(), torn()}; }
  Extent spec_codes() const { return {codes().end(), varied()}; }

  Extent sequence() const {
    return {codes().first + 2 * c_.variable_count() - c_.optimization_vary_count() +
                c_.constraint_elements() + c_.integer_state(),
            unknowns()};
  }
  Extent owners() const { return {sequence().end(), c_.class2_count()}; }
  Extent units() const { return {owners().end(), c_.tear_count() * unknowns()}; }
  /// The solver reads it here and the links at their own place, which may come sooner: between them lie
  /// specs + tears + list entries + class 1 + 2 × class 2 - variables words, and further kinds overwrite the
  /// first links.
  Extent kinds() const { return {units().end(), torn()}; }

  Extent links() const {
    return {codes().first + functions() + c_.tear_count() + unknowns() + torn() + c_.variable_count() +
                2 * c_.class2_count() + units().size + c_.integer_state(),
            3 * c_.variable_count()};
  }
  Word slot_count() const { return links().end(); }
  static constexpr Word kSlotSize = 7;
  Extent slot(Word number) const { return {slot_count() + 1 + kSlotSize * (number - 1), kSlotSize}; }
  Extent sections() const { return {c_.trailer_position(), c_.section_count()}; }

  Extent iteration_state() const {
    return {codes().first + c_.variable_count(), torn() + c_.optimization_spec_count() + c_.integer_state()};
  }

  /// The five blocks of values. Each has a part for the specs and then one for the torn variables.
  enum Block : Word { kTolerances = 1, kLowerBounds, kUpperBounds, kScales, kSpecScales };
  Extent spec_values(Block block) const {
    Extent part{c_.leading_reals() + 2 * c_.variable_count() + torn(), functions()};
    for (Word k = kLowerBounds; k <= block; ++k)
      part = {part.end() + torn(), k == kLowerBounds ? functions() : varied()};
    return part;
  }
  Extent torn_values(Block block) const { return {spec_values(block).end(), torn()}; }
  Extent substream_values() const {
    return {spec_values(kSpecScales).end() + c_.real_state() + 3, c_.substream_count()};
  }

  // What a kept block must share with a new one.
  Extent tolerances() const { return {torn_values(kTolerances).first, torn() + functions()}; }
  Extent tear_values() const {
    return {c_.real_state() + c_.leading_reals() + 5 * c_.variable_count() + 2 * tolerances().size + 3,
            c_.tear_count()};
  }

  Word integers_needed(Word slots) const {
    return std::max({LCNVR().end(), spec_codes().end(), kinds().end(), iteration_state().end(),
                     sections().end(), has_links(c_.method_class()) ? slot(slots).end() : 0});
  }
  Word reals_needed() const { return std::max(substream_values().end(), tear_values().end()); }

  std::span<Word> words(Extent extent) const { return c_.words(extent.first, extent.size); }

 private:
  Word torn() const { return c_.class1_count() + c_.class2_count(); }
  Word varied() const { return c_.spec_count() + c_.optimization_vary_count(); }
  Word functions() const { return c_.spec_count() + c_.constraint_elements(); }
  Word unknowns() const { return c_.manipulated_count() + c_.class2_count(); }

  Counts c_;
};

inline std::span<Real> reals_of(const Record& block, Extent extent) {
  return block.reals().subspan(extent.first, extent.size);
}

/// Sets element `number`, from 1, if the array has it.
template <class T>
void put(std::span<T> array, Word number, std::type_identity_t<T> value) {
  if (number >= 1 && number <= std::ssize(array)) array[number - 1] = value;
}

/// The types of accessed-variable entries that are no tear streams.
enum EntryType : Word {
  kVaried = -1,
  kSampled = -2,
  kSource = -3,
  kTarget = -4,
  kCalculated = -5,
  kControlled = -6,
  kOptimized = -7,
  kSampledByOptimization = -8,
  kSection = -11
};

/// Such an entry belongs to a block without being one of its variables.
inline bool is_only_sampled(const ACCTAB& entry, OBJKND kind) {
  return entry.type() == kSampled || entry.type() == kSampledByOptimization ||
         (entry.type() == kCalculated && kind == OBJKND::convergence_block);
}

}  // namespace flowdeck
