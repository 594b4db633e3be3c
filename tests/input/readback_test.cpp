/*
 * Items are handed one at a time to IU_MMDOUT, which gathers them on a pending line that lives on
 * between calls, so the order of calls in a test decides where the lines break. Calling written()
 * ends the pending line, takes the captured lines and leaves the capture empty, so each comparison
 * sees what was written since the last one. Single reals go through IU_MMDFMT into a packed text
 * instead. The last test closes the circle by feeding thousands of such texts to the scanner and
 * comparing the values it reads with the ones written.
 */
#include <cmath>

#include "shared/records/input_item.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;

// Passed where a text passes its length and an integer passes 0. Being negative, these two forms
// cannot be mistaken for either.
constexpr Word kNormal = -1, kLonger = -2;

class Readback : public EngineTest {
 protected:
  // The item must not be empty: its length would be 0, which is what number() passes to have the
  // word written as an integer.
  static void text(const std::string& item, Word type = 0) {
    IU_MMDOUT(type, std::ssize(item), pack(item).data(), 0);
  }
  static void number(Word value, Word type = 0) { IU_MMDOUT(type, 0, &value, 0); }
  static void real(Real value, Word form = kNormal) { IU_MMDOUT(0, form, &dummy_argument(), value); }

  /// Writes the line out, and takes all lines written, without their trailing blanks.
  static Lines written() {
    // The missing value as the type is what ends the pending line; the 0 beside it does not show
    // up in the output.
    number(0, imiss());
    // The exchange leaves an empty list behind, so the next call does not return these lines
    // again.
    Lines lines = std::exchange(output(46), {});
    for (std::string& each : lines) each = trimmed(each);
    return lines;
  }

  static std::string formatted(Real value, Word form) {
    Packed<4> result;
    IU_MMDFMT(value, form, result);
    return trimmed(result);
  }
};

// The value equals the type, so each number in the expected line names the type that wrote it:
// type 3 stands in parentheses of its own, while 1 opens a pair that 2 closes.
TEST_F(Readback, EachTypeDecoratesItsItem) {
  for (Word type = 0; type <= 16; ++type) number(type, type);
  EXPECT_THAT(written(),
              ElementsAre(" 0 (1 2) (3)  4, \"5\" '6' 7<8> \"9 10\" /11 12/ >>13 >>>14 >>>>15 16"));
}

// Blanks inside, lower case and a name such as H1.B1 bring quotes, but a text that already has its
// quotes gets no second pair. Length matters too: AB CD is quoted when passed with eight
// characters and left bare with twelve. A quote inside a text is doubled, so A"B of type 5 becomes
// "A""B".
TEST_F(Readback, TextIsQuotedWhereTheLanguageNeedsIt) {
  struct Case {
    std::string item, expected;
    Word type = 0;
  };
  for (const Case& each : std::vector<Case>{{"B-1:%   ", "B-1:%"},
                                            {"AB CD   ", R"("AB CD")"},
                                            {"AB CD       ", "AB CD"},
                                            {"H1.B1", R"("H1.B1")"},
                                            {"abc ", R"(("abc"))", 3},
                                            {R"("abc")", R"("abc")"},
                                            {"?", "?"},
                                            {R"(A"B)", R"("A""B")", 5},
                                            {"a b", R"("a b")", 5},
                                            {R"(a"b)", R"(a""b)", 16},
                                            {"a b", R"("a b")", 16}}) {
    text(each.item, each.type);
    // The blank in front is the line's first column, which stays empty before the first item.
    EXPECT_THAT(written(), ElementsAre(" " + each.expected));
  }
}

TEST_F(Readback, NumbersAndMissingValues) {
  for (const Word value : {Word{-1000}, Word{999'999'999'999'999'999}, imiss()}) number(value);
  // The digits that do not fit are rounded away, not cut.
  for (const Real value : {0.0, -rmiss(), 0.00001234567891, -1.5e-100}) real(value);
  // All seven items share one line, and both missing values, integer and real, appear as an
  // asterisk. The digits 1234567891 are rounded to 1234568.
  EXPECT_THAT(written(), ElementsAre(" -1000 999999999999999999 * 0.0 * .00001234568 -1.50000E-100"));
}

// A line holds 79 columns including its leading blank: 1 + 70 + 1 + 7 = 79 lets SEVENCH stay,
// while EIGHTCHR would make 80 and moves on. The third line reaches column 69, so the real, though
// just three characters long, no longer has its twelve columns there.
TEST_F(Readback, AnItemThatDoesNotFitStartsALine) {
  const std::string filler(70, 'X');
  text(filler);
  text("SEVENCH");
  text(filler);
  text("EIGHTCHR");
  text(filler.substr(11));
  real(2);  // Claims twelve columns.
  EXPECT_THAT(written(),
              ElementsAre(" " + filler + " SEVENCH", " " + filler, " EIGHTCHR " + filler.substr(11), " 2.0"));
  // Ending a line that holds no items adds no line to the output.
  EXPECT_THAT(written(), ElementsAre());
  EXPECT_EQ(readback_settings().lines_written(), 5);
}

TEST_F(Readback, AnItemLeavesWhatACallerPutFurtherOnTheLine) {
  text("A");
  // Offset 39 is column 40 of the pending line. The expected text has " A B" in four columns and
  // 35 blanks before the Z, so writing B must not clear the rest of the line.
  reinterpret_cast<char*>(IU_MMDRPA)[39] = 'Z';
  text("B");
  EXPECT_THAT(written(), ElementsAre(" A B" + std::string(35, ' ') + "Z"));
}

// The 400 characters exceed a line's width, yet come out whole on a line of their own, quoted for
// their lower case. The 75 blank items add no visible line and do not shift the text after them.
TEST_F(Readback, NoItemIsCutOff) {
  const std::string long_text(400, 'x');
  text("A");
  text(long_text);
  for (int k = 0; k < 75; ++k) text(" ");
  text("AFTERBLANKS");
  EXPECT_THAT(written(), ElementsAre(" A", " " + in_quotes(long_text), " AFTERBLANKS"));
}

// The normal form keeps to twelve columns, with one more for a three-digit exponent. A minus sign
// costs a digit, so 1e10 has six decimals and -1e10 five, and -1e6 needs an exponent where 1e6
// does not. Rounding can carry through all digits: 1 - 1e-13 becomes 1.0 in the normal form, while
// the longer one still has room for .99999999999990.
TEST_F(Readback, RealsTakeTheirShortForm) {
  struct Case {
    Real value;
    std::string normal, longer;
  };
  for (const Case& each : std::vector<Case>{{2, "2.0", "2.0"},
                                            {-100, "-100.0", "-100.0"},
                                            {0.5, ".50", ".50"},
                                            {-0.00125, "-.001250", "-.001250"},
                                            {2.0 / 3, ".66666666667", ".66666666666667"},
                                            {-200.0 / 3, "-66.66666667", "-66.66666666667"},
                                            {-3.14159265358979e-5, "-3.14159E-05", "-.00003141592654"},
                                            {1 - 1e-13, "1.0", ".99999999999990"},
                                            {1e6, "1000000.0", "1000000.0"},
                                            {-1e6, "-1.00000E+06", "-1000000.0"},
                                            {1e-5, ".000010", ".000010"},
                                            {-1e-5, "-1.00000E-05", "-.000010"},
                                            {1e10, "1.000000E+10", "1.00E+10"},
                                            {-1e10, "-1.00000E+10", "-1.0E+10"},
                                            {1.2345678e-20, "1.234568E-20", "1.23456780E-20"},
                                            {-2e-300 / 3, "-6.66667E-301", "-6.66666667E-301"},
                                            {rmiss(), "*", "*"},
                                            // Half a unit is added to the exact value, which lies below
                                            // the half that its shortest digits show.
                                            {167980.227495, "167980.22749", "167980.2274950"},
                                            {0.123456789125, ".12345678912", ".1234567891250"},
                                            {12345665.0, "1.234567E+07", "12345665.0"}}) {
    EXPECT_EQ(formatted(each.value, kNormal), each.normal);
    EXPECT_EQ(formatted(each.value, kLonger), each.longer);
  }
}

TEST_F(Readback, ARealIsWrittenOverTheFillerOfItsLaterWords) {
  // The first four characters of the result are padded with blanks and the later ones keep the
  // filler. So 2.0 is followed by one blank and then dots, while the last digit of 100.0 replaces
  // the first dot of the second word.
  readback_settings().filler() = text_word("....");
  for (const auto& [value, expected] : {std::pair{100.0, "100.0..........."},
                                        {-2.0, "-2.0............"},
                                        {2.0, "2.0 ............"},
                                        {0.0, "0.0 ............"}}) {
    Packed<4> result;
    IU_MMDFMT(value, kNormal, result);
    EXPECT_EQ(unpack(result), expected) << value;
  }
}

/// Half a unit in the last place that a text of a real writes.
Real half_unit_of(const std::string& text) {
  // The text must contain a decimal point, as the decimals are counted from it; the asterisk of a
  // missing value does not qualify. For 1.234567E+07 there are six decimals and the exponent is 7,
  // so the result is 0.5 * 10^(7 - 6) = 5, just the distance to 12345665.
  const std::size_t mark = text.find('E');
  const std::string mantissa = text.substr(0, mark);
  const int exponent = mark == std::string::npos ? 0 : std::stoi(text.substr(mark + 1));
  const int decimals = static_cast<int>(mantissa.size() - mantissa.find('.') - 1);
  return 0.5 * std::pow(10.0, exponent - decimals);
}

TEST_F(Readback, TheScannerReadsEveryRealBackToTheDigitsWritten) {
  struct Written {
    Real value;
    std::string text;
  };
  std::vector<Written> reals;
  std::string input;
  // The lowest powers reach into the subnormal doubles, which carry fewer digits than the others.
  for (int power = -320; power < 35; ++power) {
    for (const Real mantissa :
         {1.0, -1.0, 1.0000049, -3.14159265358979, 7.0 / 3, 9.9999, -9.99994, 9.99999}) {
      for (const Word form : {kNormal, kLonger}) {
        const Real value = mantissa * std::pow(10.0, power);
        // The text is stored along with the value and appended to the input in the same order, so
        // the reading loop can walk both side by side.
        reals.push_back({value, formatted(value, form)});
        input += " " + reals.back().text + " &\n";
      }
    }
  }
  // The double next to the missing value, on the side of zero, must still be written as a number
  // and not as an asterisk.
  reals.push_back({std::nextafter(rmiss(), 0.0), formatted(std::nextafter(rmiss(), 0.0), kNormal)});
  input += " " + reals.back().text + "\n";

  feed(input);
  for (const Written& each : reals) {
    // Each line ends with a delimiter.
    for (IU_GETITM(1); LITEM(1).type() == ItemType::delimiter; IU_GETITM(1)) LITEM(1).consume();
    ASSERT_THAT(LITEM(1).type(), testing::AnyOf(ItemType::real, ItemType::real_with_exponent)) << each.text;
    // The text is within half a unit of its last digit, and the scanner reads it as the nearest double does,
    // give or take the rounding of its own arithmetic.
    const Real exact = std::strtod(each.text.c_str(), nullptr);
    // The factor leaves room for the rounding in half_unit_of itself, since a value such as
    // 12345665 lies exactly on the limit.
    ASSERT_LE(std::abs(exact - each.value), half_unit_of(each.text) * (1 + 1e-12)) << each.text;
    // The fixed 1e-322 is needed near the bottom of the range, where neighbouring doubles are
    // about 5e-324 apart and the relative allowance vanishes.
    ASSERT_NEAR(LITEM(1).real(), exact, std::abs(exact) * 1e-15 + 1e-322) << each.text;
    // The slot must be given up before the next IU_GETITM(1), or the same item would be compared
    // with the next value.
    LITEM(1).consume();
  }
  // None of the texts may have made the scanner complain on the way.
  EXPECT_EQ(message_text(), "");
}

}  // namespace
}  // namespace flowdeck
