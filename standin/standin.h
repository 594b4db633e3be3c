/// Our own small layer in place of the engine's other libraries: a working store, hierarchy, directories,
/// keyword and units tables, stream structure, variable tables, message service and numbered units, under
/// the engine's names. Valid C as well as C++.
#pragma once

#ifdef __cplusplus
#include <cstdint>
namespace flowdeck {
extern "C" {
#else
#include <stdbool.h>
#include <stdint.h>
#endif

/// A fresh engine: markers, settings, an empty store, the global records, the top level, the engine's
/// tables, and numbered units with nothing connected. It can be called again to start over.
void standin_start(void);
/// Connects a unit to a file, closing the one it had; `mode` is as for fopen. False when the file cannot be
/// opened. Read, the file gives lines in the numbered layout that the library's line reader takes.
bool standin_open_unit(int64_t unit, const char* path, const char* mode);
/// The number of records in the store that are not freed, leaving out those that the stand-in made for
/// itself (its global records and tables).
int64_t standin_live_records(void);

#ifdef __cplusplus
}  // extern "C"
}  // namespace flowdeck
#endif
