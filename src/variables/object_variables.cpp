// Variables in the records of blocks and other flowsheet objects.

#include "variables/resolution.h"

namespace flowdeck {

Outcome resolve_block_variable(Resolution&) { return reject_missing(); }
Outcome resolve_legacy_block_variable(Resolution&) { return reject_missing(); }
Outcome resolve_object_variable(Resolution&) { return reject_missing(); }
void paragraph_object_units(Resolution&) {}

}  // namespace flowdeck
