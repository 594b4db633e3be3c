/// What an engine does around its input: before it reads any, once it has read all, and before an edit.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck::host {

/// Where an edit run's readback text goes, a line of 80 columns each.
inline constexpr Word kReadbackUnit = 46;

/// Starts the stand-in afresh, clears and sets up the library's areas, and fills the words of them that
/// are the engine's.
void start_engine();
/// Likewise, for a simulation run: the end of its input checks the feeds of the flowsheet.
void start_simulation_run();

/// What an engine does once the whole input is read: the checks that need every stream, then the set-up.
void finish_input();

/// Sets the engine up for a second input that edits the flowsheet of the first. The removals are echoed as
/// readback text, which the stand-in keeps for kReadbackUnit.
void begin_edit_run();

}  // namespace flowdeck::host
