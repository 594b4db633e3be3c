// The engine's own scanners take the characters one at a time, as the item scanner does.

#include "input/scanner/state.h"
#include "scanner_fixture.h"

namespace flowdeck {
namespace {

TEST_F(ScannerTest, EachRequestStoresTheCurrentCharacterAndMakesTheNextOneCurrent) {
  restart();
  feed("AB");
  std::array<Word, 2> text{};
  text.fill(scanner().blank_word());
  scanner().item_length() = 0;
  scanner().item_capacity() = 8;
  scanner().item_position() = 0;

  // The first request reads the line; its start-of-line sentinel is current and is not kept.
  scanner().drops_current() = 1;
  IU_RCHLEX(text.data());
  EXPECT_EQ(scanner().current(), scanner().line_start());
  scanner().drops_current() = 1;
  IU_RCHLEX(text.data());
  EXPECT_EQ(scanner().current_class(), CharacterClass::letter);
  IU_RCHLEX(text.data());
  IU_RCHLEX(text.data());
  // The line's last word is filled out with blanks.
  EXPECT_EQ(scanner().current_class(), CharacterClass::blank);
  EXPECT_EQ(scanner().item_length(), 2);
  EXPECT_EQ(trimmed(unpack(text)), "AB");
}

}  // namespace
}  // namespace flowdeck
