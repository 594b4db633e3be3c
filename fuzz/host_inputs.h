/// How the host's fuzz target reads its bytes: an input, then, after a NUL byte, the text of an edit run.
#pragma once

#include <string_view>

#include "host/program.h"

namespace flowdeck::host {

inline constexpr char kEditSeparator = '\0';

/// Without a separator there is no edit run; with one, the edit may be empty.
inline Inputs inputs_from_bytes(std::string_view bytes) {
  const std::size_t separator = bytes.find(kEditSeparator);
  if (separator == std::string_view::npos) return {.input = std::string{bytes}};
  return {.input = std::string{bytes.substr(0, separator)}, .edit = std::string{bytes.substr(separator + 1)}};
}

}  // namespace flowdeck::host
