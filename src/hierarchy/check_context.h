/// The words of the engine's message context that the equation-oriented checks set for what follows.
#pragma once

#include "shared/areas.h"

namespace flowdeck {

/// The values that go into these words are the engine's.
struct CheckContext : MessageContext {
  using MessageContext::MessageContext;
  Word& message_class() const { return word(11); }
  Word& object_class() const { return word(12); }
};
inline CheckContext check_context() { return CheckContext{DMS_ERRTWO}; }

}  // namespace flowdeck
