/// The types of accessed variable, and the keywords that describe a variable of each.
#pragma once

#include <optional>
#include <string_view>

#include "shared/records/keyword_tables.h"

namespace flowdeck {

/// Read on first use and kept; none when the system definition has no such table.
std::optional<Table<VariableTypeRow>> variable_type_table();

/// The row of a keyword, cut to 12 characters, among those of a variable type; 0 when there is none.
Word KWPOS(Word variable_type, std::string_view keyword);

}  // namespace flowdeck
