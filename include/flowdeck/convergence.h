/// Convergence blocks, their tears and their records.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

// ---- CONVERGENCE paragraphs ----

// ---- Tears ----

// ---- Block records ----

}  // extern "C"
}  // namespace flowdeck
