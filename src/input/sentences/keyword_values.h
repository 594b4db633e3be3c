/// The values of one tertiary keyword: converting, defaulting, capping and copying them.
#pragma once

#include <span>
#include <vector>

#include "shared/records/keyword_tables.h"

namespace flowdeck {

// The labels that mean something here. All others are left to the engine.
inline constexpr Word kLabelStep = 10'000'000;
inline constexpr Word kUnlimitedLabel = 1 * kLabelStep;
inline constexpr Word kLargestValueLabel = 4 * kLabelStep;
inline bool limits_list_length(Word label) { return label / kLabelStep == 5; }

inline Word no_limit() { return -imiss(); }

/// Calls `action` with a Real, a Name or a Word, whichever the results hold for the row.
template <class Action>
auto with_value_type(const TKWRow& row, Action action) {
  switch (row.data_type()) {
    case DataType::real: return action(Real{});
    case DataType::name:
    case DataType::quoted_name: return action(Name{});
    default: return action(Word{});
  }
}

/// The values that slots are filled from. Positions count from 1, through the earlier values and on into
/// the entered ones; position 0 stands for a value that was not entered.
template <class T>
struct Source {
  std::span<const T> earlier;
  std::span<T> entered;
};

using Positions = std::span<const Word>;

/// 1, 2, ... `count`.
std::vector<Word> first_positions(Word count);

// These fill each slot from its position, or by the row's default rule, and return false when a required
// value is missing. Having no slots at all counts as one missing value.
bool PRTKW(std::span<Real> slots, const Source<Real>& source, Positions positions, const TKWRow& row);
bool PCTKW(std::span<Name> slots, const Source<Name>& source, Positions positions, const TKWRow& row);
/// An entered record ID moves to its slot. Text records, which change owner so, are noted in `adopted`.
bool PITKW(std::span<Word> slots, const Source<Word>& source, Positions positions, const TKWRow& row,
           std::vector<Word>& adopted);

/// Turns symbols into numbers and fills in the missing values. False after a message. Where the
/// symbols are names, `values` is the front half of their words, which the numbers take.
bool convert_and_fill(std::span<Word> values, const TKWRow& row, Word context);

/// Caps the values. False after a message.
bool ULINT(std::span<Word> values, Word limit, const Keyword& keyword);

/// Reports a row whose data type cannot serve as a sentence ID.
void check_id_type(const TKWRow& row);

/// Converts, fills in and caps the values; with `kLargestValueLabel` the largest becomes the limit. False
/// after a message.
bool CHKID(std::span<Word> values, const TKWRow& row, Word context, Word label, Word& limit);

}  // namespace flowdeck
