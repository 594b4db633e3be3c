/// Accessed variables: from the sentence that names a value to the word that holds it.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

// ---- Resolving a variable ----

// ---- Entering variables ----

// ---- Owners of variables ----

// ---- Property parameters ----

// ---- User and local parameters ----

}  // extern "C"
}  // namespace flowdeck
