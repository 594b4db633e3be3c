#include "input_test.h"

#include <stdexcept>

namespace flowdeck {

InputTest::~InputTest() {
  for (Word& paragraph : paragraphs_) {
    if (is_live(paragraph)) IU_FCFI(paragraph);
  }
}

Paragraph InputTest::read(std::string_view text) { return keep(host::Reader{text}.next()); }

Paragraph InputTest::read_as_entered(std::string_view text) {
  return keep(host::Reader{text}.next_as_entered());
}

std::vector<Paragraph> InputTest::read_all(std::string_view text) {
  std::vector<Paragraph> paragraphs;
  host::Reader reader{text};
  while (const std::optional<Paragraph> paragraph = reader.next()) paragraphs.push_back(keep(paragraph));
  return paragraphs;
}

Paragraph InputTest::read(const host::Sentences& sentences, std::string_view lines) {
  return read(test_paragraph(sentences, lines));
}

Paragraph InputTest::read_as_entered(const host::Sentences& sentences, std::string_view lines) {
  return read_as_entered(test_paragraph(sentences, lines));
}

std::string InputTest::test_paragraph(const host::Sentences& sentences, std::string_view lines) {
  language.add_paragraph({.keyword = "TEST", .sentences = sentences});
  std::string text = "TEST\n ";
  for (const char character : lines) text += character == '\n' ? "\n " : std::string{character};
  return text;
}

Paragraph InputTest::keep(const std::optional<Paragraph>& paragraph) {
  if (!paragraph) throw std::runtime_error("The text holds no sound paragraph.\n" + message_text());
  paragraphs_.push_back(paragraph->id());
  return *paragraph;
}

}  // namespace flowdeck
