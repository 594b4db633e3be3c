/// Echoing the removal of an object as readback text.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {

/// The sentences of the DELETE paragraph that can be echoed, by their rows in its table.
enum class DeleteRow : Word {
  sequence = 1,
  block = 2,
  stream = 3,
  design_spec = 4,
  calculator_block = 5,
  sensitivity_block = 6,
  case_study = 7,
  convergence_block = 8,
  stream_by_name = 16,  ///< Without its material or attribute.
  transfer_block = 18,
  report_scale = 19,
  any_name = 20,  ///< Echoed without a search.
  readback_object = 21,
  optimization = 22,
  constraint = 23,
  measurement = 36,
};

/// Appends the items that name an object of the current level to the readback line, and leaves it to the
/// caller to write the line out. Appends nothing when there is no such object.
void MMDOBJ(DeleteRow row, Name name);

}  // namespace flowdeck
