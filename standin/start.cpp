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
}

}  // namespace flowdeck
