/// The sentence that names an accessed variable: its type keyword, its object and the keywords that qualify
/// them. Row r is row r of the variable type's keyword table.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <span>

#include "shared/markers.h"
#include "shared/records/sentences.h"
#include "shared/text.h"

namespace flowdeck {

struct VariableDescription : Sentence {
  static constexpr Word kTypeRow = 0;
  static constexpr Word kObjectRow = 1;

  using Sentence::Sentence;

  /// A row beyond those of the type's keyword table is never given.
  bool has(Word row) const { return row >= 0 && 2 * row + 5 < size() && Sentence::has(row); }
  /// Whether a given row has its values in the integer record. A row of reals, whose position is negated,
  /// has none there, and neither has a position past the record.
  bool holds_integers(Word row) const {
    return has(row) && position(row) >= 0 && position(row) < integers().size();
  }
  /// As many of the row's values as its count says and the integer record holds.
  template <class T = Word>
  std::span<T> values(Word row) const {
    if (!holds_integers(row)) return {};
    constexpr Word kWordBytes = sizeof(Word);
    const Word room = (integers().size() - position(row)) * kWordBytes / Word{sizeof(T)};
    return integers().fields<T>(position(row), std::min(count(row), room));
  }

  /// The first value of a row that was given; 0 for a row that was not.
  Word first(Word row) const { return holds_integers(row) ? value(row) : 0; }
  /// A two-word value that was given and is not the no-ID value.
  bool has_name(Word row) const { return has(row) && given(name(row)); }
  Name name(Word row) const {
    if (!holds_integers(row)) return no_id();
    const Record integers = this->integers();
    const Word first = position(row);
    return leading<2>(integers.words(first, std::min<Word>(2, integers.size() - first)));
  }
  /// The ID of a text record that a row holds; 0 when it holds none, or a value that names no record.
  Word text(Word row) const {
    const Word value = first(row);
    return names_record(value) ? value : 0;
  }

  /// Bounds and other reals of the description lie in its real value record, which may be absent.
  bool has_reals() const { return reals_id() != 0 && std::abs(reals_id()) != imiss(); }
  /// Whether a given row has its value in the real record, whose word it names by the position's size.
  bool holds_real(Word row) const {
    return has(row) && has_reals() && std::abs(position(row)) < RealRecord{std::abs(reals_id())}.size();
  }
  Real real_value(Word row) const { return RealRecord{std::abs(reals_id())}.real(std::abs(position(row))); }
};

}  // namespace flowdeck
