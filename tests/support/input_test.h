/// The fixture for tests that begin with input text. See host/reader.h for the syntax.
///
///     const Paragraph paragraph = read({{"FLOW", 2, {{"STAGE", DataType::integer}, {"RATE"}}}},
///                                      "FLOW 3 1.5 / 1 RATE=2");
#pragma once

#include <string_view>
#include <vector>

#include "engine_test.h"
#include "host/language.h"
#include "host/reader.h"

namespace flowdeck {

/// The paragraphs that it reads are released at the end of the test, unless the test has done so.
class InputTest : public EngineTest {
 protected:
  ~InputTest() override;

  /// The first sound paragraph of the text, after mode 1 packing. Its sentence table is the current one.
  Paragraph read(std::string_view text);
  /// Likewise, but ready for IU_PAKSEN rather than packed.
  Paragraph read_as_entered(std::string_view text);
  /// Every sound paragraph of the text, packed.
  std::vector<Paragraph> read_all(std::string_view text);

  /// Defines the paragraph TEST with these sentences, and reads `lines` as its body; they need no indent.
  Paragraph read(const host::Sentences& sentences, std::string_view lines);
  Paragraph read_as_entered(const host::Sentences& sentences, std::string_view lines);

  /// Empty at the start; `host::add_sample_paragraphs` gives it the host's tables.
  host::Language language;

 private:
  std::string test_paragraph(const host::Sentences& sentences, std::string_view lines);
  Paragraph keep(const std::optional<Paragraph>& paragraph);

  std::vector<Word> paragraphs_;
};

}  // namespace flowdeck
