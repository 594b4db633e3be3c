/// Text, numbers and units of measure.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

// ---- Text and numbers ----

// ---- Units of measure ----

}  // extern "C"
}  // namespace flowdeck
