/// Records of the property library that a host or test declares: option sets and chemistries, found by name
/// through PPUTL_FIOPST and PPUTL_FICHEM. `standin_start` forgets them.
#pragma once

#include <string_view>

#include "flowdeck/types.h"

namespace flowdeck::standin {

/// The record of a property option set whose method stands on a reference state for ionic species: 1
/// unsymmetric, 2 symmetric, 0 unknown (no basis record).
Word add_option_set(std::string_view name, Word reference_state = 0);

/// The record of a chemistry.
Word add_chemistry(std::string_view name);

}  // namespace flowdeck::standin
