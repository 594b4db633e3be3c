/// Variables that a model knows by name.
#pragma once

#include <optional>

#include "shared/records/objects.h"
#include "variables/resolution.h"

namespace flowdeck {

/// Who answers for the name: a custom-model environment, a CAPE-OPEN unit, or neither.
enum class Names { custom_model, cape_open, other };

/// Names the variable by the text of the description's row 3, with its name, equation-oriented name and
/// designation records, and finds its units.
Outcome resolve_named_variable(Resolution& resolution, const FlowsheetObject& object, Names names);

/// Asks the hybrid model for the variable that the VARIABLE keyword names; nothing when it names none.
std::optional<Outcome> find_hybrid_variable(Resolution& resolution, const FlowsheetObject& block);

/// A variable of a sensor's INPUT or RESULTS list.
Outcome resolve_sensor_variable(Resolution& resolution);

}  // namespace flowdeck
