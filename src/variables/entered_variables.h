/// What the routines that enter variables in the accessed-variable tables share.
#pragma once

#include <array>
#include <cstdlib>

#include "variables/resolution.h"

namespace flowdeck {

/// The code of an element of a variable: its element, type and area, and a last digit that says how it was
/// entered. A negative element makes the code negative.
constexpr Word variable_code(Word element, Word type, Word area, Word suffix) {
  const Word code = (element < 0 ? -element : element) * 10000 + type * 100 + area * 10 + suffix;
  return element < 0 ? -code : code;
}

/// Frees the records of a resolution that is not entered.
inline void release_results(const ResolvedVariable& variable) {
  release_all(std::array{variable.units_label_record, variable.eo_name, variable.description,
                         variable.variable_name});
  if (variable.vector) variable.vector->release();
}

}  // namespace flowdeck
