/// The messages of stream and attribute variables. Each rejects the variable.
#pragma once

#include "variables/resolution.h"

namespace flowdeck {

Outcome report_unknown_substream(const Name& substream, const Name& stream);
Outcome report_invalid_name(const Name& name);
Outcome report_mole_flow_not_allowed();
Outcome report_mole_fraction_not_allowed();
Outcome report_unknown_component(const Name& component, const Name& substream);
Outcome report_unknown_attribute(const Name& attribute, bool of_substream);
Outcome report_unknown_attribute_type(const Name& type);
Outcome report_unattributed_component(const Name& component);
Outcome report_invalid_component_attribute(const Name& attribute);
Outcome report_no_descriptive_table(const Name& type);
Outcome report_attribute_object_type(const Name& type);

/// Resolves on when an element or index from the input lies from 1 to `maximum`, else rejects.
Outcome check_element(Word element, Word maximum);

}  // namespace flowdeck
