/// Reading the keyword input: start-up, the scanner, keyword tables, sentences, symbols and readback.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

// ---- Start-up and after-input set-up ----

// ---- The scanner ----

// ---- Keyword tables ----

// ---- Storing, packing and releasing sentences ----

// ---- Reading sentences into value records ----

// ---- Finding objects by name ----

// ---- Symbols ----

// ---- Directories, lists and chains ----

// ---- Variable tables and data files ----

// ---- Readback ----

}  // extern "C"
}  // namespace flowdeck
