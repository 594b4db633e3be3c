// Families whose branches are not here yet. Each rejects the variable, so that nothing is entered with an
// address that means nothing.

#include "variables/resolution.h"

namespace flowdeck {
namespace {

Outcome not_resolvable(const Resolution& resolution) {
  return reject(2, Severity::table_fault,
                line("VARIABLE TYPE IS OUT OF RANGE. = ", integer(resolution.variable.type, 12)));
}

}  // namespace

Outcome resolve_reaction_variable(Resolution& resolution) { return not_resolvable(resolution); }
Outcome resolve_property_parameter(Resolution& resolution) { return not_resolvable(resolution); }
Outcome resolve_user_parameter(Resolution& resolution) { return not_resolvable(resolution); }
void user_parameter_units(Resolution&) {}

}  // namespace flowdeck
