/// Turns values that only make sense relative to an object into positions in that object's lists.
#pragma once

#include <span>

#include "flowdeck/areas.h"
#include "shared/records/keyword_tables.h"

namespace flowdeck {

/// Where the names of the current paragraph's subobjects come from while its sentences are read.
struct Subobjects : Words {
  using Words::Words;
  Word& paragraph() const { return word(0); }  ///< Set by the caller of IU_GENSEN.
  Word& sentence() const { return word(1); }   ///< Its SUBOBJECTS sentence, or 0.
};
inline Subobjects subobjects() { return Subobjects{IU_SUBOBJ}; }

/// Whether SMCNVT takes each value of this type as a two-word name.
constexpr bool converts_names(DataType type) {
  return type == DataType::port_substream || type == DataType::port_attribute ||
         type == DataType::conventional_substream || type == DataType::nonconventional_substream;
}

/// Converts `count` values of a keyword in place. They begin at the front of `values` and take two words
/// each when `converts_names(type)`, else one; the results take the first `count` words. Values beyond the
/// end of the span are left out, and types that need no conversion stay as they are.
///
/// `qualifier` is the keyword's second type, and `context` the object that the sentence describes. Returns
/// the status: 0, or 1 after reporting a value that does not fit, which ends the conversion.
[[nodiscard]] Word SMCNVT(std::span<Word> values, Word count, DataType type, Word qualifier, Word context,
                          const Keyword& keyword);

}  // namespace flowdeck
