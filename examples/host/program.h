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
#include <vector>

#include "host/delete_paragraph.h"
#include "host/language.h"
#include "shared/records/sentences.h"

namespace flowdeck::host {

/// What the translators made, for the report at the end of the input, and what an edit named.
struct Plant {
  /// The class of the streams that the flowsheet makes; 0 until the first is made.
  Word stream_class = 0;
  /// Set by the one COMP-DATA paragraph that the input may have.
  bool components_declared = false;
  /// By name, in the order of the input: a later definition may replace a block, or fail and take it away.
  std::vector<Name> convergence_blocks;
  /// A line for each variable that a VARY named, as its translator describes it.
  std::vector<std::string> variables;
  /// What the DELETE paragraphs of the edit removed.
  Removed removed;
};

/// What the program does with the paragraphs of one keyword. A paragraph that has no translator is read and
/// checked, and then released.
struct Translator {
  const char* keyword;
  /// Defines the paragraph; none for one of the host's sample paragraphs.
  void (*define)(Language& language) = nullptr;
  /// May release the paragraph; the program releases what is left.
  void (*translate)(const Paragraph& paragraph, Plant& plant) = nullptr;
  /// Whether it takes the paragraph after mode 1 packing rather than as entered.
  bool packed = false;
  /// Whether the object that the heading names is one to read the paragraph for; reports it when not.
  bool (*admits)(const Name& object) = nullptr;
};

/// The input text, and the text of an edit run of it.
struct Inputs {
  std::string input;
  std::optional<std::string> edit;
};

enum class Outcome : int { sound = 0, error = 1, unreadable = 2 };

/// Defines in the running engine the paragraphs that run_inputs reads: the host's sample paragraphs and
/// those of its translators.
void define_language(Language& language);

/// Starts the engine, runs the inputs through the library and prints what came of them to `out`, which is the
/// standard output, where the engine's messages go too. The outcome is an error when a message of severity
/// error or worse was written.
Outcome run_inputs(const Inputs& inputs, std::ostream& out);

}  // namespace flowdeck::host
