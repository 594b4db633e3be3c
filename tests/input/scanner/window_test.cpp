/*
 * Checks the window, the few slots of items that lie between scanner and parser. IU_GETITM fills
 * the free slots, first with items pushed back and then from the input, and IU_RDLEXP takes what
 * the window holds along with the lines that follow as free text. Slots are freed with consume(),
 * and a further IU_GETITM is needed before the gaps close.
 */
#include "scanner_fixture.h"

namespace flowdeck {
namespace {

class Window : public ScannerTest {
 protected:
  static Lines slots() {
    Lines texts;
    for (const Word slot : one_to(kLastSlot)) texts.push_back(trimmed(unpack(LITEM(slot).text())));
    return texts;
  }

  /// The free text after the paragraph word that begins the input.
  static Lines free_text(std::string_view input) {
    restart();
    feed(input);
    // Restarting leaves the slots as they are, so they are emptied here, or items of the previous
    // input would come first.
    for (const Word slot : one_to(kLastSlot)) LITEM(slot).consume();
    IU_GETITM(1);
    LITEM(1).consume();
    IU_GETITM(1);

    // Not 0, so that an empty text must set it to end the chain.
    Word first = -1;
    IU_RDLEXP(first);
    Lines lines;
    for (const Link link : Chain<Link>{first}) lines.push_back(trimmed(unpack(link.words().subspan(1))));
    release_chain(first);
    return lines;
  }
};

TEST_F(Window, ClosesGapsAndTakesPushedBackItemsFirst) {
  feed("A B D E G");
  IU_GETITM(1);
  // Copies A and B from the first two slots. Then slots 1, 2 and 4 are freed, so D moves to the
  // front, the copies follow it, and G is the first item read from the input.
  const Record pushed = store(std::span{LITEM(1).address(), 2 * Item::kSize});
  window().push_back_record() = pushed.id();
  window().push_back_count() = 2;
  for (const Word slot : {1, 2, 4}) LITEM(slot).consume();
  IU_GETITM(1);
  EXPECT_THAT(slots(), ElementsAre("D", "A", "B", "G"));
  EXPECT_EQ(window().push_back_count(), 0);
}

TEST_F(Window, ALongTextMovesToARecord) {
  const std::string fits(64, 'A');
  feed(" " + fits + "B " + fits + " X");
  IU_GETITM(1);
  // 65 characters take 17 words, and the last is filled up with three blanks.
  EXPECT_EQ(unpack(Record{LITEM(1).text_record()}.words()), fits + "B   ");
  EXPECT_EQ(trimmed(unpack(LITEM(1).slot_text().subspan(1))), "");
  EXPECT_EQ(unpack(LITEM(2).slot_text()), fits);
  EXPECT_EQ(unpack(LITEM(3).slot_text()), padded("X", 64));
}

TEST_F(Window, IsTracedAndClearsTheLineMarkAtALineEnd) {
  feed("AB\nD", 2);
  diagnostics().window() = scanner().line_mark() = 1;
  IU_GETITM(1);
  ASSERT_EQ(output().size(), 5U);
  // 20204241 is the word "AB" followed by two blanks, with the first character in the lowest byte.
  EXPECT_EQ(trimmed(output()[1]), "     6     1     2  20204241     AB");
  EXPECT_EQ(scanner().line_mark(), 1);
  // With AB gone the line end reaches slot 1, and that clears the mark. While it waited in a later
  // slot the mark stayed.
  LITEM(1).consume();
  IU_GETITM(1);
  EXPECT_EQ(scanner().line_mark(), 0);
}

TEST_F(Window, FreeTextRunsToTheNextParagraph) {
  expect_no_records_left();
  EXPECT_THAT(free_text("TEXT\n A B D E\n\n; note\nNEXT"), ElementsAre(" A B D E", "", "; note"));
  EXPECT_EQ(scanned(), "6:NEXT |");
  EXPECT_THAT(free_text("TEXT\n ABCD E\n x=1\n;PFS\nNEXT"), ElementsAre("    ABCD    E", " x=1"));
  EXPECT_EQ(scanned(), "| 6:NEXT |");
  // Words on the line of TEXT itself are not part of the free text, even when they fill the
  // window.
  EXPECT_THAT(free_text("TEXT A B D " + std::string(70, 'E') + " G\n H"), ElementsAre(" H"));
  EXPECT_EQ(scanned(), "");
  EXPECT_THAT(free_text("TEXT\nNEXT"), IsEmpty());
  EXPECT_EQ(slots()[1], "NEXT");
}

TEST_F(Window, FreeTextIsToldInTheRunsCharacterSet) {
  settings().character_set() = 6;  // TEXT / A B D E / / ; note / NEXT
  EXPECT_THAT(
      free_text(
          "\xD4\xC5\xD8\xD4\n\xA0\xC1\xA0\xC2\xA0\xC4\xA0\xC5\n\n\xBB\xA0\xEE\xEF\xF4\xE5\n\xCE\xC5\xD8\xD4"),
      ElementsAre("\xA0\xC1\xA0\xC2\xA0\xC4\xA0\xC5", "", "\xBB\xA0\xEE\xEF\xF4\xE5"));
  EXPECT_EQ(scanned(), "6:\xCE\xC5\xD8\xD4 |");
}

TEST_F(Window, FreeTextKeepsAllThatTheWindowHeld) {
  expect_no_records_left();
  const std::string first(250, 'A');
  const std::string second(250, 'B');
  EXPECT_THAT(free_text("TEXT\n " + first + " &\n " + second + "\nNEXT"),
              ElementsAre("    " + first + "  " + second));
}

}  // namespace
}  // namespace flowdeck
