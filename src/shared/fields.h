/// Fields of formatted output, as a Fortran compiler writes them: asterisks when a number does not fit.
#pragma once

#include <string>
#include <string_view>

#include "flowdeck/types.h"

namespace flowdeck {

/// Iw
std::string integer(Word value, int width);
/// Fw.d
std::string fixed(Real value, int width, int decimals);

/// The digits that stand before the point of an E field.
enum class Scale { zero_point, one_digit };
/// Ew.d, or 1PEw.d
std::string scientific(Real value, int width, int decimals, Scale scale);

/// Aw: a longer text is cut, a shorter one stands at the right.
std::string characters(std::string_view text, int width);
/// nX
inline std::string blanks(int count) { return std::string(count, ' '); }

}  // namespace flowdeck
