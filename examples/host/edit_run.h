/// An edit run: the flowsheet of a first input, then a second input that edits it.
///
///     BLOCK H1 HEATER                 ; the first input: blocks, and the streams between them
///     FLOW S1 TO=H1
///     FLOW S2 FROM=H1
///
///     DELETE                          ; the second input
///       BLOCK H1
///       STREAM S1
///
/// Blocks get a record without the data of their models, and streams one without class data. The
/// engine's other paragraphs of an edit are not read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/language.h"

namespace flowdeck::host {

class EditRun {
 public:
  /// Starts the engine and defines the paragraphs of the host, DELETE and FLOW among them.
  EditRun();

  /// Builds the flowsheet of the first input in the top level.
  void read_flowsheet(std::string_view text);
  /// Carries out the DELETE paragraphs of the second input, with removals echoed as readback text. Returns
  /// how many CONNECT sentences were left for the engine to apply, as their blocks' connections differ.
  /// The blocks that they name move to `section` when it is not 0.
  Word read_edit(std::string_view text, Word section = 0);

  /// The readback lines written so far; the line being built is written out first.
  static std::vector<std::string> readback();

  /// The block or stream of that name in the top level; 0 when there is none.
  static Word block(std::string_view name);
  static Word stream(std::string_view name);
  /// The section of the top level, which chains its blocks and streams.
  Word section() const { return section_; }

 private:
  Language language_;
  Word delete_paragraph_ = 0;
  Word flow_paragraph_ = 0;
  Word block_paragraph_ = 0;
  Word section_ = 0;
};

}  // namespace flowdeck::host
