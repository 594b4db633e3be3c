/// Reals as the input language writes them.
#pragma once

#include <string>

#include "flowdeck/types.h"

namespace flowdeck {

enum class RealForm : Word { normal = -1, longer = -2 };

/// The columns that a real's text is expected to take at most.
Word real_width(Real value, RealForm form);

/// A fixed-point text is cut to `width`. One with an exponent is whole, and never over 16 characters.
std::string real_text(Real value, RealForm form, Word width);

}  // namespace flowdeck
