// The classes of all 256 codes and the character words, in each of the three character sets.

#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAreArray;

// One class with the codes that belong to it in each character set. From class 4 on, a high-bit
// code is the ASCII code plus 128, as 48 to 57 become 176 to 185; classes 1 to 3 do not follow
// that rule.
struct Members {
  Word character_class;
  std::vector<Word> ascii;
  std::vector<Word> ebcdic;
  std::vector<Word> high_bit;
};

// Both ends belong to the run, and a first code above the last gives an empty one.
std::vector<Word> run(Word first, Word last) {
  std::vector<Word> codes;
  for (Word code = first; code <= last; ++code) codes.push_back(code);
  return codes;
}

// The left side is taken by value, so sums can be chained in the table without changing an
// operand. EBCDIC needs this, as its letters lie in three separate stretches.
std::vector<Word> operator+(std::vector<Word> left, const std::vector<Word>& right) {
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

/// Every code not listed has class 24.
const Members kClasses[] = {
    {1, {239}, {239}, {252}},
    {2, {254}, {254}, {254}},
    {3, {255}, {255}, {255}},
    {4, {60, 62, 91, 93, 123, 125}, {74, 76, 90, 110, 173, 189, 192, 208}, {188, 190, 219, 221, 251, 253}},
    {5, {67}, {195}, {195}},
    {6, {68}, {196}, {196}},
    {7, {69}, {197}, {197}},
    {8, {70}, {198}, {198}},
    {9, run(48, 57), run(240, 249), run(176, 185)},
    {10, {38}, {80}, {166}},
    {11, {32}, {64}, {160}},
    {12, {58}, {122}, {186}},
    {13, {44}, {107}, {172}},
    {14, {46}, {75}, {174}},
    {15, {36}, {91}, {164}},
    {16, {45}, {96}, {173}},
    {17, {39}, {125}, {167}},
    {18, {34}, {127}, {162}},
    {19, {59}, {94}, {187}},
    {20, {47}, {97}, {175}},
    {21, std::vector<Word>{35, 65, 66} + run(71, 90),
     std::vector<Word>{123, 193, 194} + run(199, 201) + run(209, 217) + run(226, 233),
     std::vector<Word>{163, 193, 194} + run(199, 218)},
    {22, {43}, {78}, {171}},
    {23, {40, 41, 42, 61, 63}, {77, 92, 93, 111, 126}, {168, 169, 170, 189, 191}},
};

/// Words 521 to 526, 531, 533 to 535, 537 and 538.
struct Constants {
  // The value for settings().character_set() under which the words below are expected.
  Word setting;
  std::vector<Word> words;
};

// The words stand in the order in which the test collects them from DMS_LEX, so the two lists must
// be changed together.
const Constants kConstants[] = {
    {1, {48, 43, 45, 69, 68, 46, 32, 239, 254, 255, 0, 44}},
    {0, {240, 78, 96, 197, 196, 75, 64, 239, 254, 255, 0, 107}},
    {6, {176, 171, 173, 197, 196, 174, 160, 252, 254, 255, 0, 172}},
};

std::vector<Word> expected_classes(Word setting) {
  // Starting from class 24 covers the codes that no row lists, the ASCII lower-case letters among
  // them.
  std::vector<Word> classes(256, 24);
  for (const Members& members : kClasses) {
    // Any setting below 1 means EBCDIC and 6 the high-bit set; the others, 7 included, fall back
    // to ASCII.
    const std::vector<Word>& codes = setting < 1    ? members.ebcdic
                                     : setting == 6 ? members.high_bit
                                                    : members.ascii;
    for (const Word code : codes) classes[static_cast<std::size_t>(code)] = members.character_class;
  }
  return classes;
}

using CharacterSets = EngineTest;

TEST_F(CharacterSets, GiveEachCodeItsClass) {
  for (const Word setting : {-3, 0, 1, 2, 6, 7}) {
    // No class is 99, so an entry that IU_ITSIZE fails to write shows up as a mismatch.
    std::fill_n(DMS_LEX, 256, 99);
    settings().character_set() = setting;
    IU_ITSIZE();
    EXPECT_THAT(std::vector(DMS_LEX, DMS_LEX + 256), ElementsAreArray(expected_classes(setting))) << setting;
  }
}

TEST_F(CharacterSets, KeepTheirCodesBesideTheClasses) {
  for (const auto& [setting, words] : kConstants) {
    settings().character_set() = setting;
    // Word 537 is expected to be 0 in each set. Giving it another value first proves that
    // IU_ITSIZE resets it.
    DMS_LEX[537] = 3;
    IU_ITSIZE();
    const std::vector<Word> held{DMS_LEX[521], DMS_LEX[522], DMS_LEX[523], DMS_LEX[524],
                                 DMS_LEX[525], DMS_LEX[526], DMS_LEX[531], DMS_LEX[533],
                                 DMS_LEX[534], DMS_LEX[535], DMS_LEX[537], DMS_LEX[538]};
    EXPECT_EQ(held, words) << setting;
    // Checked apart from the list because this word is the same in each of the sets.
    EXPECT_EQ(DMS_LEX[532], kBlankWord);
  }
  // Read after the loop, with the last setting, 6, still in force.
  const Word punctuation[] = {text_word("/"), kBlankWord,     text_word("("),
                              text_word(")"), text_word("="), text_word("*")};
  EXPECT_THAT(std::vector(DMS_SYN + 1056, DMS_SYN + 1062), ElementsAreArray(punctuation));
}

// The backquote and the brace are the codes just before a and just after z, so they catch a range
// that is one too wide. A letter with its high bit set stays as it is.
TEST_F(CharacterSets, UpperCaseOnlyTheAsciiLetters) {
  for (const auto& [code, upper] : {std::pair<Word, Word>{'a', 'A'},
                                    {'z', 'Z'},
                                    {'A', 'A'},
                                    {'`', '`'},
                                    {'{', '{'},
                                    {'a' + 128, 'a' + 128},
                                    {0, 0}}) {
    EXPECT_EQ(IU_ICHUPP(code), upper) << code;
  }
}

}  // namespace
}  // namespace flowdeck
