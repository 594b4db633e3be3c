// flowdeck-host: translates an input through the library, then an edit run of it, and prints the result.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "host/program.h"

namespace {

using flowdeck::host::Inputs;
using flowdeck::host::Outcome;

constexpr std::string_view kUsage =
    "usage: flowdeck-host INPUT [EDIT]\n"
    "\n"
    "Translates the keyword input INPUT, runs the end-of-input checks and the after-input set-up, and\n"
    "prints the streams, convergence blocks and varied variables that came of it. Given EDIT, then reads it\n"
    "as an edit run of INPUT and prints what its DELETE sentences removed, what the flowsheet then holds,\n"
    "and the readback text.\n"
    "\n"
    "Messages are printed as they come, each with its input line.\n"
    "Exit status: 0 for a sound input, 1 when a message of severity error or worse was printed,\n"
    "2 for a file that cannot be read or a wrong command line.\n";

// The whole file, byte for byte. An empty file yields an empty string rather than nullopt: with
// nothing to copy, the failure is marked on `text`, and only the state of `file` is looked at.
std::optional<std::string> contents_of(const std::string& path) {
  std::error_code error;
  // Some platforms open a directory as if it were a file. With `error` passed, a missing path does
  // not throw here; it gives false and is caught by the open below.
  if (std::filesystem::is_directory(path, error)) return std::nullopt;
  std::ifstream file{path, std::ios::binary};
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) return std::nullopt;
  return std::move(text).str();
}

int unreadable(const std::string& path) {
  std::cerr << "flowdeck-host: cannot read " << path << '\n';
  return static_cast<int>(Outcome::unreadable);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  // Help counts only as the sole argument: `--help x` has two, so it ends here, with the usage on
  // the error stream and status 2.
  if (arguments.empty() || arguments.size() > 2 || arguments[0].starts_with('-')) {
    std::cerr << kUsage;
    return static_cast<int>(Outcome::unreadable);
  }

  Inputs inputs;
  // Both files are read before the run starts, so an unreadable EDIT ends with status 2 before any
  // of INPUT is translated.
  const std::optional<std::string> input = contents_of(arguments[0]);
  if (!input) return unreadable(arguments[0]);
  inputs.input = *input;
  if (arguments.size() == 2) {
    inputs.edit = contents_of(arguments[1]);
    if (!inputs.edit) return unreadable(arguments[1]);
  }
  return static_cast<int>(flowdeck::host::run_inputs(inputs, std::cout));
}
