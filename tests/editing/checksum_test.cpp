#include "flowdeck/editing.h"
#include "support/input_test.h"

namespace flowdeck {
namespace {

constexpr Word kBlocks = 1;
constexpr Word kModulus = 100'000'000;
// The groups of a block's sentences: row 5, rows 6 to 9 and 12, and the others.
constexpr Word kOthers = 0;
constexpr Word kFifth = 2;

class ChecksumTest : public InputTest {
 protected:
  /// Rows 1 to 6 of the paragraph; the 5th and 6th hold a real, a count and a name.
  static host::Sentences rows() {
    host::Sentences sentences;
    for (const char* keyword : {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX"}) {
      sentences.push_back({keyword,
                           0,
                           {{.keyword = "X"},
                            {.keyword = "N", .type = DataType::integer},
                            {.keyword = "ID", .type = DataType::name}}});
    }
    return sentences;
  }

  Word sum(std::string_view lines, Word group = kFifth, Word family = kBlocks) {
    const Paragraph paragraph = read(rows(), lines);
    return IU_BLKSUM(group, paragraph.id(), family);
  }
};

TEST_F(ChecksumTest, EqualInputGivesEqualChecksums) {
  EXPECT_EQ(sum("FIVE X=300.0 N=2 ID=A1"), sum("FIVE X=300.0 N=2 ID=A1"));
  EXPECT_NE(sum("FIVE X=300.0 N=2 ID=A1"), 0);
}

TEST_F(ChecksumTest, AnyChangedValueChangesTheChecksum) {
  const Word before = sum("FIVE X=300.0 N=2 ID=A1");
  // 300.0 and 350.0 differ only beyond their first byte.
  for (const char* edited : {"FIVE X=350.0 N=2 ID=A1", "FIVE X=300.0 N=3 ID=A1", "FIVE X=300.0 N=2 ID=A2"}) {
    EXPECT_NE(sum(edited), before) << edited;
  }
}

TEST_F(ChecksumTest, IsTheSignCopyingCrcOfTheValuesBytes) {
  // Worked out apart from the code: the bytes 02 00 00 00 00 00 00 00 of N give -1193554918, whose
  // remainder keeps its sign.
  EXPECT_EQ(sum("FIVE N=2"), -93'554'918);
}

TEST_F(ChecksumTest, ARealTakesAsManyWordsAsTheStoreGivesIt) {
  const Paragraph paragraph = read(rows(), "FIVE X=1.5");
  const Sentence sentence = *paragraph.sentences().begin();
  // With two words to a real, the value at real position 1 lies in words 2 and 3.
  DMS_DMS[1] = 2;
  RealRecord reals = sentence.real_values();
  reals.resize(4);
  for (const auto& [word, value] :
       std::array<std::pair<Word, Real>, 4>{{{0, 7.0}, {1, 8.0}, {2, 1.5}, {3, 2.5}}})
    reals.real(word) = value;
  sentence.position(1) = 1;
  // Worked out apart from the code: the words 1.5 and 2.5 in one flush.
  EXPECT_EQ(IU_BLKSUM(kFifth, paragraph.id(), kBlocks), -32'369'705);
  DMS_DMS[1] = 1;
}

TEST_F(ChecksumTest, AMissingRealOfTwoWordsIsSkipped) {
  const Paragraph paragraph = read(rows(), "FIVE X=1.5");
  const Sentence sentence = *paragraph.sentences().begin();
  DMS_DMS[1] = 2;
  RealRecord reals = sentence.real_values();
  reals.resize(4);
  // The real at position 1 is missing; its second storage word is not a name.
  reals.real(2) = rmiss();
  sentence.position(1) = 1;
  EXPECT_EQ(IU_BLKSUM(kFifth, paragraph.id(), kBlocks), 0);
  DMS_DMS[1] = 1;
}

TEST_F(ChecksumTest, MissingValuesCountAsNone) {
  EXPECT_EQ(sum("FIVE X=300.0"), sum("FIVE X=300.0 N=*"));
  EXPECT_EQ(sum("FIVE"), 0);
}

TEST_F(ChecksumTest, OnlyTheChosenGroupCounts) {
  EXPECT_EQ(sum("ONE X=1.0\nFIVE X=2.0"), sum("FIVE X=2.0"));
  EXPECT_EQ(sum("ONE X=1.0\nFIVE X=2.0", kOthers), sum("ONE X=1.0", kOthers));
  EXPECT_EQ(sum("FIVE X=2.0", kFifth, 7), 0);
  EXPECT_EQ(sum("FIVE X=2.0", 3), 0);
}

TEST_F(ChecksumTest, TheSecondChosenSentenceWeighsTwice) {
  const Word first = sum("ONE X=1.0", kOthers);
  const Word second = sum("TWO X=2.0", kOthers);
  EXPECT_EQ(sum("ONE X=1.0\nTWO X=2.0", kOthers), (first + 2 * second) % kModulus);
}

}  // namespace
}  // namespace flowdeck
