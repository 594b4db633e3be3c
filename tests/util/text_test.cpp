#include <cmath>

#include "support/engine_test.h"

namespace flowdeck {
namespace {

using namespace std::string_literals;
using TextHelpers = EngineTest;

std::string after(void (*change)(char*, std::size_t), std::string text) {
  change(text.data(), text.size());
  return text;
}

TEST_F(TextHelpers, RealsAreEqualWithinAToleranceRelativeToTheFirst) {
  EXPECT_EQ(IU_REQ(0, 0), -1);
  EXPECT_EQ(IU_REQ(0, 1e-300), 0);
  EXPECT_EQ(IU_REQ(-1, -1 - 1e-9), -1);
  EXPECT_EQ(IU_REQ(1, 1 + 2e-8), 0);
  EXPECT_EQ(IU_REQ(1, std::nan("")), -1);
}

TEST_F(TextHelpers, TextsAreChangedInPlace) {
  EXPECT_EQ(after(IU_STRUPR, "`az{ @AZ[ \xe9"), "`AZ{ @AZ[ \xe9");
  EXPECT_EQ(after(IU_STRLWR, "`az{ @AZ[ \xc9"), "`az{ @az[ \xc9");
  EXPECT_EQ(after(IU_CLRSTR, "ABC"), "   ");
  EXPECT_EQ(after(IU_PACKSTR, " A\0B  C"s), "ABC    ");
}

TEST_F(TextHelpers, TrimmingKeepsTheFirstWord) {
  for (auto [text, kept, length] :
       {std::tuple{"  AB CD  "s, "AB       ", 2}, {" ABC", "ABC ", 3}, {"  ", "  ", 0}}) {
    Word found = -1;
    IU_TRIMSTR(text.data(), found, text.size());
    EXPECT_EQ(text, kept);
    EXPECT_EQ(found, length);
  }
}

TEST_F(TextHelpers, LengthAndConcatenationIgnoreTrailingBlanksAndNuls) {
  Word length = -1;
  IU_STRLEN(length, "A B \0 \0", 7);
  EXPECT_EQ(length, 3);
  IU_STRLEN(length, " \0", 2);
  EXPECT_EQ(length, 0);

  for (auto [text, tail, result] :
       {std::tuple{"AB  "s, "CDE"s, "ABCD"s}, {"A \0\0\0"s, " B ", "A B\0\0"s}, {"AB", "C", "AB"}}) {
    IU_STRCAT(text.data(), tail.data(), text.size(), tail.size());
    EXPECT_EQ(text, result);
  }
}

TEST_F(TextHelpers, WordsOfFourCharactersAreCutOrPadded) {
  std::array<Word, 4> words{1, 2, 3, 4};
  IU_STR2I4("ABCDEFGH", words.data(), 3, 6);
  EXPECT_THAT(words, testing::ElementsAre(text_word("ABCD"), text_word("EF"), kBlankWord, 4));

  std::string text = "........";
  IU_I42STR(words.data(), 3, text.data(), 5);
  EXPECT_EQ(text, "ABCDE...");
  IU_I42STR(words.data(), 1, text.data(), 7);
  EXPECT_EQ(text, "ABCD   .");
}

TEST_F(TextHelpers, RealWordsHoldEightCharacters) {
  std::array<Real, 2> words{};
  IU_STR2R8("ABCDEFGHIJ", words.data(), 2, 10);
  EXPECT_EQ(std::string_view(reinterpret_cast<char*>(words.data()), 16), "ABCDEFGHIJ      ");

  std::string text(10, '.');
  IU_R82STR(words.data(), 1, text.data(), text.size());
  EXPECT_EQ(text, "ABCDEFGH  ");
}

TEST_F(TextHelpers, TheScreenIsClearedOnTheDefaultUnit) {
  IU_CLRSCR();
  EXPECT_EQ(output(kDefaultOutputUnit), Lines{" \x1b[H \x1b[2J"});
}

}  // namespace
}  // namespace flowdeck
