#include "editing/records.h"
#include "flowdeck/editing.h"
#include "flowsheet_fixture.h"
#include "shared/records/sentences.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;

constexpr Word kRead = 2;
constexpr Word kUnits = 2;
constexpr Word kSettings = 3;

/// A sentence whose rows 1 to 5 hold the given values: option codes, an include list, an exclude list
/// (or a value) and two settings.
Word sentence_of(const std::array<std::vector<Word>, 5>& rows) {
  std::vector<Word> values;
  const Sentence sentence = allocate<Sentence>(16);
  for (Word row = 1; row <= 5; ++row) {
    sentence.count(row) = std::ssize(rows[row - 1]);
    sentence.position(row) = std::ssize(values);
    values.insert(values.end(), rows[row - 1].begin(), rows[row - 1].end());
  }
  sentence.integers_id() = store(values).id();
  return sentence.id();
}

class UnitSelectionTest : public FlowsheetTest {};

TEST_F(UnitSelectionTest, StartsWithItsDefaults) {
  Word selection = 0;
  IU_UTRSM1(1, kUnits, 0, selection);
  EXPECT_THAT(UNITSEL{selection}.words(1, 14), ElementsAre(1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 2, 2));
  IU_UTRSM1(1, kSettings, 0, selection);
  EXPECT_THAT(UNITSEL{selection}.words(12, 3), ElementsAre(3, 3, 3));
}

TEST_F(UnitSelectionTest, OptionCodesSetOrClearFlags) {
  Word selection = 0;
  // 3 clears flags 2 to 8, 16 sets flag 8 again, 1 clears flag 1; 40 lies beyond the flags.
  IU_UTRSM1(kRead, kUnits, sentence_of({{{3, 16, 1, 40}, {}, {}, {}, {}}}), selection);
  EXPECT_THAT(UNITSEL{selection}.flags(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 1));
}

TEST_F(UnitSelectionTest, CodesBelowOneReachTheWordBeforeTheFlags) {
  // Code t reaches word (t + 1) / 2, rounded towards 0.
  const std::vector<std::pair<std::vector<Word>, Word>> cases{{{0}, 1}, {{-2}, 1}, {{-2, -1}, 0}};
  for (const auto& [codes, first_word] : cases) {
    Word selection = 0;
    IU_UTRSM1(kRead, kUnits, sentence_of({{codes, {}, {}, {}, {}}}), selection);
    EXPECT_THAT(UNITSEL{selection}.words(0, 9), ElementsAre(first_word, 1, 0, 1, 1, 1, 1, 1, 1));
  }
}

TEST_F(UnitSelectionTest, CodesBeyondTheFlagsChangeNothing) {
  Word selection = 0;
  // 17 and 28 would reach words 9 and 14, 29 and -3 words outside the record.
  IU_UTRSM1(kRead, kUnits, sentence_of({{{17, 28, 29, -3, -40}, {}, {}, {}, {}}}), selection);
  EXPECT_THAT(UNITSEL{selection}.words(), ElementsAre(0, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 2, 2));
}

TEST_F(UnitSelectionTest, AnIncludeListWinsOverAnExcludeList) {
  Word selection = 0;
  const Word first = plain_record(60);
  IU_UTRSM1(kRead, kUnits, sentence_of({{{}, {first, 7}, {9}, {5}, {}}}), selection);
  const UNITSEL made{selection};
  EXPECT_EQ(made.included_count(), 2);
  EXPECT_EQ(made.excluded_count(), 0);
  EXPECT_THAT(Record{made.list_or_value()}.words(), ElementsAre(first, 7));
  EXPECT_EQ(made.first_setting(), 5);
  EXPECT_EQ(made.second_setting(), 2);
  EXPECT_THAT(messages(), ElementsAre(IsMessage("UTRSM1", 1, Severity::warning,
                                                "BOTH INCL-UNITS AND EXCL-UNITS TKWS ARE SPECIFIED")));

  const Word list = made.list_or_value();
  IU_UTRSM1(1, kUnits, 0, selection);
  EXPECT_FALSE(is_live(list));
}

TEST_F(UnitSelectionTest, ASettingsSelectionHoldsAValueThatIsNeverReleased) {
  // The value happens to be a record's ID, which a replaced selection must not free.
  const Word value = plain_record();
  Word selection = 0;
  IU_UTRSM1(kRead, kSettings, sentence_of({{{}, {}, {value}, {}, {}}}), selection);
  EXPECT_EQ(UNITSEL{selection}.list_or_value(), value);
  IU_UTRSM1(1, kSettings, 0, selection);
  EXPECT_TRUE(is_live(value));
}

}  // namespace
}  // namespace flowdeck
