/// The example host as a program: it translates an input, then edits what came of it, and shows both.
///
///     flowdeck-host plant.inp plant_edit.inp
///
/// Messages go to standard output as the library writes them, each with its input line, between the
/// program's own headings.
#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace flowdeck::host {

/// The input text, and the text of an edit run of it.
struct Inputs {
  std::string input;
  std::optional<std::string> edit;
};

enum class Outcome : int { sound = 0, error = 1, unreadable = 2 };

/// Starts the engine, runs the inputs through the library by the road of Translators, and prints what came of
/// them to `out`, which is the standard output, where the engine's messages go too. The outcome is an error
/// when a message of severity error or worse was written.
Outcome run_inputs(const Inputs& inputs, std::ostream& out);

}  // namespace flowdeck::host
