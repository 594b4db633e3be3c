/// Objects of every kind, made with all that they can own. Each slot that they take is in `made_slots`.
#pragma once

#include "flowsheet_fixture.h"

namespace flowdeck {

// The counts that the engine keeps of some kinds.
Word* products();
Word* byproducts();
Word* wastes();
Word* raw_materials();
Word* cost_sections();
Word* utilities();
Word* first_data_sets();
Word* second_data_sets();
Word* regressions();
Word* sensitivity_blocks();
Word* calculator_blocks();
Word* transfer_blocks();
Word* cost_blocks();
Word* convergence_blocks();
Word* sequences();

Word make_utility(FlowsheetTest& test);
Word make_data_set(FlowsheetTest& test, Word sub_kind);
Word make_regression(FlowsheetTest& test);
Word make_sensitivity_block(FlowsheetTest& test);
Word make_calculator_block(FlowsheetTest& test);
Word make_transfer_block(FlowsheetTest& test);
Word make_measurement(FlowsheetTest& test);
Word make_batch_block(FlowsheetTest& test);
Word make_task(FlowsheetTest& test);
Word make_level_object(FlowsheetTest&);
Word make_sequence(FlowsheetTest& test);
Word make_case_study(FlowsheetTest& test);
Word make_variable_group(FlowsheetTest& test);
Word make_cost_block(FlowsheetTest& test);
Word make_design_spec(FlowsheetTest& test);
Word make_optimization(FlowsheetTest& test);
Word make_constraint(FlowsheetTest& test);
Word make_convergence_block(FlowsheetTest& test);
Word make_macro_block(FlowsheetTest& test);

}  // namespace flowdeck
