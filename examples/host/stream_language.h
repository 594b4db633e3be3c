/// The STREAM paragraph of the example host, and the paragraphs that give its streams something to hold.
#pragma once

#include "host/language.h"

namespace flowdeck::host {

/// STREAM, with its sentences in the numbers that the library expects.
void add_stream_paragraph(Language& language);

}  // namespace flowdeck::host
