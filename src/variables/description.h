/// The sentence that names an accessed variable: its type keyword, its object and the keywords that qualify
/// them. Row r is row r of the variable type's keyword table.
#pragma once

#include <cstdlib>
#include <span>

#include "shared/markers.h"
#include "shared/records/sentences.h"

namespace flowdeck {

struct VariableDescription : Sentence {
  static constexpr Word kTypeRow = 0;
  static constexpr Word kObjectRow = 1;

  using Sentence::Sentence;

  /// The first value of a row that was given; 0 for a row that was not.
  Word first(Word row) const { return has(row) ? value(row) : 0; }
  /// A two-word value that was given and is not the no-ID value.
  bool has_name(Word row) const { return has(row) && given(value<Name>(row)); }
  Name name(Word row) const { return has(row) ? value<Name>(row) : no_id(); }
  /// The ID of a text record that a row holds; 0 when it holds none.
  Word text(Word row) const { return first(row); }

  /// Bounds and other reals of the description lie in its real value record, which may be absent.
  bool has_reals() const { return reals_id() != 0 && std::abs(reals_id()) != imiss(); }
  Real real_value(Word row) const { return RealRecord{std::abs(reals_id())}.real(std::abs(position(row))); }
};

}  // namespace flowdeck
