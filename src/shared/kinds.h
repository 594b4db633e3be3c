/// Codes that several subsystems share.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {

/// The kind under which the hierarchy's directory knows an object.
enum class HDKIND : Word {
  level = -1,
  block = 1,
  convergence_block = 2,
  cost_block = 3,
  sensitivity_block = 5,
  transfer_block = 7,
  calculator_block = 8,
  utility = 9,
  balance_block = 11,
  relief_block = 12,
  regression = 13,
  macro_block = 14,
  stream = 15,
  design_spec = 16,
  constraint = 17,
  optimization = 18,
  section = 19,
  sequence = 20,
  data_set = 21,
  second_data_set = 22,
  readback_object = 23,
  cost_section = 25,
  product = 26,
  raw_material = 27,
  byproduct = 28,
  waste = 29,
  measurement = 30,
  eo_batch_block = 31,
  batch_block = 32,
  task = 33,
  controller = 34,
  transition = 36,
  sensor = 37,
};

/// The kind that an object's own record bears.
enum class OBJKND : Word {
  calculation_loop = -2,
  block = 1,
  convergence_block = 2,
  cost_block = 3,
  economic_block = 4,
  sensitivity_block = 5,
  legacy_block = 6,
  transfer_block = 7,
  calculator_block = 8,
  utility = 9,
  case_study = 10,
  balance_block = 11,
  relief_block = 12,
  regression = 13,
  measurement = 14,
  eo_batch_block = 15,
  batch_block = 16,
  controller = 17,
  sensor = 18,
};

/// What accesses a variable.
enum class ACCKND : Word {
  tear = 0,
  spec = 1,  ///< A design spec, constraint, optimization or data fit.
  calculator_block = 2,
  case_study = 3,
  sensitivity_block = 4,
  transfer_block = 5,
  program = 8,
  measurement_or_controller = 9,
  other_vary = 10,
};

enum class ComponentKind : Word { conventional = 1, nonconventional = 2 };

/// What the header of a block or stream is marked with.
enum class Action : Word { reassigned = 1, edited = 5 };

/// Says how a stream came by its class. A lower code takes precedence.
enum class Assignment : Word {
  explicitly = 1,
  by_block_outlet,
  by_connection,
  by_block_inlet,
  previous_run = 10
};

/// What an error makes the translator ignore, which decides how some messages end.
enum class Ignoring : Word { paragraph = 3, item = 8, variable_definition = 9 };

}  // namespace flowdeck
