/// What an engine does before it reads any input.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck::host {

/// Starts the stand-in afresh, clears and sets up the library's areas, and fills the words of them that
/// are the engine's.
void start_engine();

}  // namespace flowdeck::host
