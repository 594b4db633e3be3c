// Variables in a stream's vector of values.

#include "variables/resolution.h"

namespace flowdeck {

Outcome resolve_stream_vector(Resolution&) { return reject_missing(); }
Outcome resolve_stream_value(Resolution&) { return reject_missing(); }
Outcome resolve_stream_attribute(Resolution&) { return reject_missing(); }
Outcome resolve_attribute_object(Resolution&) { return reject_missing(); }

}  // namespace flowdeck
