/// Streams, their classes and attributes, components and property options.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

// ---- STREAM paragraphs ----

// ---- Stream classes and attributes ----

// ---- Particle size distributions ----

// ---- Property options ----

// ---- Component lists ----

}  // extern "C"
}  // namespace flowdeck
