// The stand-in's conversions between packed texts, character strings and numbers.

#include "platform/conversion.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;

using Conversion = EngineTest;

TEST_F(Conversion, ReadsIntegersAndRealsFromColumns) {
  struct Case {
    std::string text;
    Word integer;
    Real real;
  };
  // Both conversions answer a text they cannot read with the negated missing value.
  const Word no_integer = -imiss();
  const Real no_real = -rmiss();
  // An integer allows no point or exponent, and 4000000000 is refused as too large for 32 bits
  // although a Word could hold it. A real takes D as well as E for the exponent. One too small
  // becomes 0, and one too large counts as unreadable.
  const Case cases[] = {
      {"  42  ", 42, 42},
      {"-7", -7, -7},
      {"+7", 7, 7},
      {"1.5D3", no_integer, 1500},
      {".5", no_integer, 0.5},
      {"-2.E-1", no_integer, -0.2},
      {"1E-999", no_integer, 0},
      {"1E999", no_integer, no_real},
      {"4000000000", no_integer, 4e9},
      {"1 2", no_integer, no_real},
      {"E5", no_integer, no_real},
      {"", no_integer, no_real},
  };
  for (const Case& each : cases) {
    // The X in column 1 is not part of the number. Reading starts at column 2, counted from 1, so
    // a start that is off by one would take in the X and fail.
    const std::vector<Word> text = pack("X" + each.text);
    const Word length = -std::ssize(each.text);
    Word integer = 0;
    Real real = 0;
    DMS_INCNVT(text.data(), 2, length, integer);
    ZREP_RLCNVT(text.data(), 2, length, real);
    EXPECT_EQ(integer, each.integer) << each.text;
    EXPECT_EQ(real, each.real) << each.text;
  }
  EXPECT_TRUE(messages().empty()) << "a negative length asks for silence";

  const std::vector<Word> text = pack("ABC");
  Word integer = 0;
  // The same kind of failure with a positive length gives the same result, but it is reported.
  DMS_INCNVT(text.data(), 1, 3, integer);
  EXPECT_EQ(integer, no_integer);
  EXPECT_THAT(messages(), ElementsAre(IsMessage("INCNVT", 1, Severity::error, "\"ABC\" CANNOT BE READ")));
}

TEST_F(Conversion, ReadsTheDigitsOfTheRunsCharacterSet) {
  // With character set 0 the bytes are EBCDIC, where the digits are F0 to F9 and not 30 to 39 as
  // in ASCII.
  settings().character_set() = 0;
  const std::vector<Word> text = pack("\x60\xF1\xF2\x4B\xF5");  // -12.5
  Real real = 0;
  ZREP_RLCNVT(text.data(), 1, -5, real);
  EXPECT_EQ(real, -12.5);
}

TEST_F(Conversion, FindsTheFirstFieldOfColumns) {
  const std::vector<Word> text = pack("  AB CD");
  Word start = 0;
  Word length = 0;
  DMS_DEFLD(text.data(), 1, 7, start, length);
  EXPECT_THAT((std::array{start, length}), ElementsAre(3, 2));
  // The search begins at the blank in column 5, yet the start found is 6: it counts from the
  // beginning of the text and not from where the search began.
  ZREP_DEFLD1(text.data(), 5, 7, start, length);
  EXPECT_THAT((std::array{start, length}), ElementsAre(6, 2));
  DMS_DEFLD(text.data(), 1, 2, start, length);
  EXPECT_EQ(length, 0);
}

TEST_F(Conversion, WritesNumbersIntoTexts) {
  Word word = 0;
  DMS_NUM2CH(1234, word);
  EXPECT_EQ(word, text_word("1234"));
  // A word has room for four characters, so a number of five digits is shown as stars rather than
  // cut.
  DMS_NUM2CH(12345, word);
  EXPECT_EQ(word, text_word("****"));

  std::vector<Word> text(3, 0);
  DMS_INTCHR(text.data(), 3, 5, -42);
  // The number stands at the right of columns 3 to 7. Column 8 becomes blank and the two columns
  // before the field stay zero. The explicit length 8 is needed because the string would otherwise
  // end at its first zero byte.
  EXPECT_EQ(unpack(text).substr(0, 8), std::string("\0\0  -42 ", 8));
}

TEST_F(Conversion, MovesCharactersBetweenStringsAndWords) {
  std::vector<Word> words(2, 0);
  RTO_STR2I4("ABCDEF", words.data(), 6, 6);
  EXPECT_THAT(words, ElementsAre(text_word("ABCD"), text_word("EF")));
  std::string text(8, '.');
  // Only five characters are asked for, so the F stays behind and the dots after the fifth
  // character are left alone.
  RTO_I42STR(text.data(), words.data(), 5, text.size());
  EXPECT_EQ(text, "ABCDE...");

  Real reals[2] = {};
  RTO_STR2R8("ABCDEFGHIJ", reals, 10, 10);
  std::string back(10, ' ');
  RTO_R82STR(back.data(), reals, 10, back.size());
  EXPECT_EQ(back, "ABCDEFGHIJ");
}

TEST_F(Conversion, KeepsATextRecordWithoutItsTrailingBlankWords) {
  expect_no_records_left();
  const std::string_view text = "  TEXT OF NINE  ";
  Word record = 0;
  DMS_CS2NBS(text.data(), record, text.size());
  Word location = 0;
  Word count = 0;
  DMS_NB2INT(record, location, count);
  EXPECT_EQ(trimmed(unpack(std::span(&word_at(location), count))), "  TEXT OF NINE");
  // Up to its last letter the text has 14 characters, which take four words. The fourth, "NE  ",
  // keeps its two blanks because it is not blank as a whole.
  EXPECT_EQ(count, 4);
  release(record);
}

}  // namespace
}  // namespace flowdeck
