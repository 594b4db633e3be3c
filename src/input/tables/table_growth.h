/// Joining two keyword tables.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {

/// Puts the rows of the table `extra` in front of those of `table`, a private copy, and releases `extra`.
/// `table` keeps its ID but may move.
void TBLGRO(Word extra, Word table);

}  // namespace flowdeck
