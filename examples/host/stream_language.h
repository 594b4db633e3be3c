/// The STREAM paragraph of the example host, and the paragraphs that give its streams something to hold.
#pragma once

#include "host/language.h"

namespace flowdeck::host {

/// STREAM, with its sentences in the numbers that the library expects. The component-value sentences name
/// components of one kind.
void add_stream_paragraph(Language& language, ComponentKind components = ComponentKind::conventional);

}  // namespace flowdeck::host
