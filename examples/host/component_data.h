/// Components with their constants, as the example host reads them.
///
///     COMP-DATA
///       DATA WATER MW=18.015 VLSTD=0.018068
///       DATA NA+ MW=22.99 CHARGE=1
#pragma once

#include "host/language.h"
#include "shared/records/sentences.h"

namespace flowdeck::host {

void add_component_data_paragraph(Language& language);

/// Declares the conventional components of the paragraph, in its order, with their constants.
void declare_components(const Paragraph& paragraph);

}  // namespace flowdeck::host
