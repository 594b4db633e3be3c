// The stand-in's model libraries: neutral answers unless a hook gives others, macro blocks and real lists.

#include "platform/models.h"
#include "platform/directories.h"
#include "standin/flowsheet.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using standin::hooks;
using testing::ElementsAre;

using Models = EngineTest;
using ModelsDeathTest = EngineTest;

/// What the model queries say of a block.
struct Answers {
  Word custom_model;
  Word other_block;
  Word quantity_status;
  std::string quantity;
  Word area_status;
  Word area;
  Word product_code;
  // Compares every field, so one expectation covers a whole set of answers.
  bool operator==(const Answers&) const = default;
};

Answers ask_about(Word block) {
  // The presets differ from the neutral answers wherever a query writes its result: question marks
  // for blanks, 5 and 9 for 0. A query that left its result unwritten would be noticed. The next
  // ID is asked about too, to show that a hook's answer for one block does not spread to another.
  Answers answers{DMS_ISQMDMODEL_F(block), DMS_ISQMDMODEL_F(block + 1), 0, std::string(12, '?'), 0, 5, 9};
  answers.quantity_status =
      DMS_QMDGETVARPQTY_F(block, "FLOW  ", answers.quantity.data(), 6, answers.quantity.size());
  answers.area_status = DMS_COGETPARAMTYPE_F(block, "P", answers.area, 1);
  DMS_GET_PRODUCTCODE(answers.product_code);
  return answers;
}

TEST_F(Models, AnswerNeutrallyUnlessAHookSaysOtherwise) {
  const Word block = allocate(1).id();
  // The two statuses are 1 when there is no answer and 0 when a hook gave one. The results are
  // then cleared, not left as they were.
  EXPECT_EQ(ask_about(block), (Answers{0, 0, 1, std::string(12, ' '), 1, 0, 0}));

  hooks().is_custom_model = [block](Word asked) { return asked == block; };
  // The caller passes "FLOW  " with length 6, but the hook gets the name without its trailing
  // blanks. The answer is filled with blanks to the caller's 12 characters.
  hooks().variable_quantity = [](Word, std::string_view name) {
    return name == "FLOW" ? std::optional<std::string>{"MASS-FLOW"} : std::nullopt;
  };
  hooks().parameter_area = [](Word, std::string_view) { return std::optional<Word>{3}; };
  hooks().product_code = 2;
  EXPECT_EQ(ask_about(block), (Answers{1, 0, 0, "MASS-FLOW   ", 0, 3, 2}));
}

TEST_F(Models, FindAMacroBlockWithItsOuterBlockAndDirectoryEntry) {
  const Record first = allocate(30);
  const Record second = allocate(30);
  // The outer block's ID is read from word 29, the last of the record's 30, so each record gets a
  // different number there to tell them apart.
  first.word(29) = 101;
  second.word(29) = 202;
  standin::add_macro_block("MB1", first.id(), 11, 12);
  standin::add_macro_block("MB2", second.id(), 21, 22);

  Word found = 0;
  Word block = 0;
  Word entry = 0;
  Word work = 0;
  // The entry is counted from 1. The results not looked at here all go to the same work word.
  DMS_FIMXBK(Name{"MB2"}, found, block, work, work, entry);
  EXPECT_THAT((std::array{found, block, entry}), ElementsAre(1, 202, 2));
  const Record directory{DMS_GETMDR()};
  EXPECT_EQ(directory.word(0), 2);
  // After the count in word 0 each entry takes five words: two for the name, the two numbers and
  // the record's ID. Entry 2 therefore starts at 1 + 5 = 6, and 11 is the end, not included.
  EXPECT_THAT(std::vector(directory.address(6), directory.address(11)),
              ElementsAre(text_word("MB2"), kBlankWord, 21, 22, second.id()));

  DMS_FIMXBK(Name{"NONE"}, found, block, work, work, entry);
  // A name that is not found sets all three results to 0, so nothing stays from the search before.
  EXPECT_THAT((std::array{found, block, entry}), ElementsAre(0, 0, 0));
}

TEST_F(ModelsDeathTest, LoadRealsFromAPositionOfARealRecord) {
  const RealRecord record = allocate_reals(4);
  std::ranges::copy(std::array{1.0, 2.0, 3.0, 4.0}, record.reals().begin());
  Real values[2] = {};
  // Loads two values from position 3, counted from 1. Starting at 4 would need a fifth value, and
  // position 0 lies before the first; both end the run.
  DMS_RLOAD(values, record.id(), 2, 3);
  EXPECT_THAT(values, ElementsAre(3.0, 4.0));
  EXPECT_DEATH(DMS_RLOAD(values, record.id(), 2, 4), "DMS_RLOAD: too few values in record");
  EXPECT_DEATH(DMS_RLOAD(values, record.id(), 1, 0), "DMS_RLOAD");
}

}  // namespace
}  // namespace flowdeck
