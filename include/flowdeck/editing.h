/// Editing the flowsheet: deleting objects with all that refers to them, and tracking what changed.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

// ---- Deleting blocks and streams ----

// ---- Deleting convergence, calculator and transfer blocks ----

// ---- Deleting other objects ----

// ---- Creating and moving streams ----

// ---- Change marks ----

// ---- Affected nodes ----

// ---- Utility references ----

// ---- User tears and unit selections ----

// ---- The calculation sequence ----

// ---- Checksums, comparisons and copies ----

}  // extern "C"
}  // namespace flowdeck
