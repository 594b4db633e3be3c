#include "shared/records/input_item.h"
#include "standin/calls.h"
#include "standin/flowsheet.h"
#include "standin/fresh.h"
#include "standin/standin.h"

namespace flowdeck {

void standin_start() {
  standin::log_calls(false);
  standin::start_io_units();
  standin::start_messages();
  standin::start_routines();
  standin::start_areas();
  standin::start_store();
  standin::start_tables();
  standin::start_measures();
  standin::start_flowsheet();
  for (Word slot = 0; slot <= kLastSlot; ++slot) LITEM(slot).consume();
}

}  // namespace flowdeck
