#pragma once

#include <string_view>

#include "flowdeck/types.h"

namespace flowdeck {

void report_unit_not_allowed(std::string_view label, Word type);
/// Goes past the message levels, to the run's output and to the default one.
void report_unknown_unit(std::string_view routine, std::string_view label, Word type);
void report_missing_factor_table(Word table);

}  // namespace flowdeck
