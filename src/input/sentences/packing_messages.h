/// What the packing routines say about faulty data types in a keyword table.
#pragma once

#include "input/sentences/row_shape.h"
#include "shared/messages.h"

namespace flowdeck {

enum class TypeFault : Word { first_type = 1, second_type, pair };

void report_while_folding(const Reporter& reporter, TypeFault fault, const RowShape& row);
void report_packing_bypassed(TypeFault fault, const RowShape& row);

}  // namespace flowdeck
