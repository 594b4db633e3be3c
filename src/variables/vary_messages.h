/// The messages of the VARY checks.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {

/// What accesses the variable, as the messages name it.
enum class VaryContext : Word {
  design_spec = 1,
  design_spec_values = 2,
  case_study = 3,
  sensitivity_block = 4,
  optimization = 5,
  optimization_values = 6,
  data_fit = 7,
  data_fit_values = 8,
  controller = 9,
  other = 10,
};

void report_vector(Word element_count, Word sentence);
void report_product_stream();
void report_intermediate_stream();
/// Not in context 10, which has no text of its own.
void report_fraction_type(VaryContext context);
void report_unset_block_value(VaryContext context, Word sentence);
void report_integer_variable(VaryContext context, Word sentence);
void report_result_variable(Word sentence);

}  // namespace flowdeck
