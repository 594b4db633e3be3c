/// Settings inherited through the hierarchy, equation-oriented checks and batch operation.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

// ---- Report options ----

// ---- Solver parameters ----

// ---- Name checks ----

// ---- Spec groups ----

// ---- Restoring batch state ----

// ---- Deleting batch objects ----

// ---- Tasks and variable groups ----

// ---- Equation-oriented checks of batch levels ----

}  // extern "C"
}  // namespace flowdeck
