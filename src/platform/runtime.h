/// Formatted input and output on numbered units, which the engine opens and closes.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

/// Reads a line in the layout (I10,I5,64A4). Returns 0, having written nothing, at the end of the file.
Word RTS_READ_LINE(const Word& unit, Word& record_number, Word& level, Word* text);
void RTS_WRITE_LINE(const Word& unit, const char* text, std::size_t length);

}  // extern "C"
}  // namespace flowdeck
