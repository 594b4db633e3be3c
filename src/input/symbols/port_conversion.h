/// The conversions that concern the streams of an object. Each works in place, and returns false after
/// reporting the first value that does not fit.
#pragma once

#include <span>

#include "shared/records/keyword_tables.h"

namespace flowdeck {

/// Replaces each value that was given by what `convert` makes of it, until that is empty.
template <class Convert>
bool convert_each(std::span<Word> values, Convert convert) {
  for (Word& value : values) {
    if (!given(value)) continue;
    const std::optional<Word> converted = convert(value);
    if (!converted) return false;
    value = *converted;
  }
  return true;
}

/// From streams to their positions in the list of `context` that the qualifier selects.
bool convert_streams(std::span<Word> streams, Word qualifier, Word context);

/// From names of substreams or attributes to their positions in the stream at inlet `port`, or at outlet
/// `-port`. The names take two words each and the results one.
bool convert_port_names(std::span<Word> words, DataType type, Word port, Word block);

}  // namespace flowdeck
