/*
 * Brings the parts of the flowsheet side to their starting state, one after another.
 */
#include "standin/flowsheet.h"
#include "standin/flowsheet/parts.h"

namespace flowdeck::standin {

void start_flowsheet() {
  start_hierarchy();
  start_directories();
  start_kept_objects();
  start_variable_access();
  start_components();
  start_stream_structure();
  start_models();
  start_sections();
}

}  // namespace flowdeck::standin
