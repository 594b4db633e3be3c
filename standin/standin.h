/// Our own small layer in place of the engine's other libraries.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

/// A fresh engine: markers, settings, an empty store, the global records and the top level.
void standin_start();
/// Connects a unit to a file; `mode` is as for fopen.
bool standin_open_unit(Word unit, const char* path, const char* mode);
Word standin_live_records();

}  // extern "C"
}  // namespace flowdeck
