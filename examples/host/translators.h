/// The sample engine's road from input text to the flowsheet: each paragraph that the reader stores goes to
/// its translator, with the checks that the engine makes before it.
///
///     host::start_simulation_run();
///     const host::Translators translators;  // defines the sample engine's paragraphs
///     host::Plant plant;
///     translators.translate(input, plant);
///     host::finish_input();
///     host::begin_edit_run();               // then, for an edit of that flowsheet
///     translators.translate(edit, plant);
///
/// `flowdeck-host` takes this road, and a program that takes it gets the same messages at the same lines.
#pragma once

#include <map>
#include <string>
#include <string_view>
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
  /// The streams that a STREAM paragraph of the input gave values to.
  std::vector<Name> streams_given;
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

/// Defines in the running engine the paragraphs that Translators reads: the host's sample paragraphs and
/// those of its translators.
void define_language(Language& language);

/// The translators of the paragraphs, by paragraph number. Made once the engine has started, since it
/// defines the paragraphs in the engine's tables.
class Translators {
 public:
  Translators();

  /// Reads every paragraph of the text and hands each to its translator.
  void translate(std::string_view text, Plant& plant) const;

 private:
  bool admits(Word paragraph_number, const Name& object) const;
  const Translator* of(Word paragraph_number) const;

  Language language_;
  std::map<Word, const Translator*> by_number_;
};

}  // namespace flowdeck::host
