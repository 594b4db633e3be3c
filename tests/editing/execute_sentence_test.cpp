#include "flowdeck/editing.h"
#include "flowsheet_fixture.h"
#include "shared/records/sentences.h"
#include "shared/text.h"

namespace flowdeck {
namespace {

constexpr Word kExecute = 7;
constexpr Word kAllowsReport = 1;
constexpr Word kTimes = 7;

/// A paragraph with one EXECUTE sentence: an option, then a block or a block class and a block.
class ExecuteSentenceTest : public FlowsheetTest {
 protected:
  struct Decoded {
    Word result;
    std::array<Word, 3> block;
  };

  Decoded decode(std::string_view option, std::vector<std::string_view> names, Word mode = 0) {
    const Record values = allocate(2 + std::ssize(names));
    values.field<Name>(0) = Name{option};
    for (std::size_t k = 0; k < names.size(); ++k) values.word(2 + k) = store(pack(names[k])).id();
    const Sentence sentence = allocate<Sentence>(12);
    sentence.number() = kExecute;
    sentence.integers_id() = values.id();
    for (Word row = 1; row <= 1 + std::ssize(names); ++row) {
      sentence.count(row) = 1;
      sentence.position(row) = row == 1 ? 0 : row;
    }
    const auto paragraph = allocate<Paragraph>(Paragraph::kSize);
    paragraph.table_list() = allocate(0).id();
    paragraph.add(sentence, 0);
    Decoded decoded{};
    IU_PREXEC(mode, paragraph.location(), kExecute, kTimes, decoded.result, decoded.block.data());
    return decoded;
  }
};

TEST_F(ExecuteSentenceTest, PlacesABlockBeforeOrAfterAnother) {
  const Decoded before = decode("BEFORE", {"B1"});
  EXPECT_EQ(before.result, -kTimes);
  EXPECT_EQ(unpack(stored_text(before.block[0])), "B1  ");
  EXPECT_EQ(before.block[2], 0);
  const Decoded after = decode("AFTER", {"CALCULATOR", "C1"});
  EXPECT_EQ(after.result, kTimes);
  EXPECT_EQ(after.block[2], 4);
  EXPECT_EQ(decode("AFTER", {"SENS", "C1"}).block[2], 8);
}

TEST_F(ExecuteSentenceTest, FirstLastAndReportNeedNoBlock) {
  EXPECT_EQ(decode("FIRST", {}).result, 1111);
  EXPECT_EQ(decode("REPORT", {}, kAllowsReport).result, 3333);
  EXPECT_EQ(decode("REPORT", {}).result, 0);
  EXPECT_THAT(messages(), testing::Contains(IsMessage("PREXEC", 2, Severity::error,
                                                      "INVALID EXECUTE SPECIFICATION: \"REPORT \".")));
}

TEST_F(ExecuteSentenceTest, AMissingBlockOrAnUnknownClassIgnoresTheSentence) {
  EXPECT_EQ(decode("BEFORE", {}).result, 0);
  EXPECT_EQ(decode("BEFORE", {"XYZ", "B1"}).result, 0);
  EXPECT_THAT(
      messages(),
      testing::ElementsAre(
          IsMessage("PREXEC", 3, Severity::error, "BLOCK MUST BE SPECIFIED WHEN \"BEFORE \" OPTION IS USED"),
          IsMessage("PREXEC", 4, Severity::error, "UNKNOWN BLOCK CLASS \"XYZ \" IN EXECUTE SENTENCE.")));
}

TEST_F(ExecuteSentenceTest, AnInvalidBlockNameIsShownInFull) {
  EXPECT_EQ(decode("AFTER", {"ALL"}).result, 0);
  ASSERT_THAT(messages(), testing::ElementsAre(IsMessage("PREXEC", 5, Severity::error)));
  EXPECT_THAT(messages().front().lines,
              testing::ElementsAre(R"(      INVALID BLOCK NAME ALL"" IN EXECUTE SENTENCE)",
                                   "      EXECUTE SENTENCE IGNORED."));
}

}  // namespace
}  // namespace flowdeck
