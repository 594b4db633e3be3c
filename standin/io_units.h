/// Numbered units in memory. `standin_open_unit` connects one to a file instead.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "flowdeck/types.h"

namespace flowdeck::standin {

// The unit numbers at the start. A unit that is not connected reads as empty and writes to standard output.
inline constexpr Word kInputUnit = 5;
inline constexpr Word kOutputUnit = 7;
inline constexpr Word kTerminalUnit = 8;  ///< Receives the lines of DMS_WRTTRM.

/// Makes `bytes` all that the unit has left to read.
void feed_unit(Word unit, std::string bytes);

/// Plain text with the line number, from 1, and the hierarchy level in front of each line.
std::string numbered_lines(std::string_view text, Word level = 0);

/// Keeps the lines written to the unit from now on.
void capture_unit(Word unit);
/// Likewise for every unit that is not connected.
void capture_all_units();
/// The lines as they were written. The caller may clear the list.
std::vector<std::string>& captured_lines(Word unit);

}  // namespace flowdeck::standin
