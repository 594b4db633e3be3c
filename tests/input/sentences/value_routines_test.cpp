// The small exported routines that the sentence reader is built from.

#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

using ValueRoutines = EngineTest;

TEST_F(ValueRoutines, DefaultsFillOnlyTheMissingIntegers) {
  const Word m = imiss();
  const Keyword keyword{"NSTAGE"};
  struct Case {
    DefaultRule rule;
    std::vector<Word> filled;
    Word status;
  };
  // Filling runs from left to right over {m, m, 7, m}: count_up gives 1, 2, keeps the 7, then 7 +
  // 1 = 8, while repeat_previous copies the 7. Both start at 1 and ignore the default of 9. Code 8
  // fills as use_default does.
  const Case cases[] = {
      {DefaultRule::count_up, {1, 2, 7, 8}, 0},
      {DefaultRule::repeat_previous, {1, 1, 7, 7}, 0},
      {DefaultRule::leave_missing, {m, m, 7, m}, 0},
      {DefaultRule::use_default, {9, 9, 7, 9}, 0},
      {DefaultRule{8}, {9, 9, 7, 9}, 0},
      {DefaultRule::required, {9, 9, 7, 9}, 1},
  };
  for (const Case& c : cases) {
    // Built anew for each rule because IU_DEFINT fills the array in place.
    std::vector<Word> values{m, m, 7, m};
    Word status = -1;
    IU_DEFINT(values.data(), 4, 9, code_of(c.rule), keyword, status);
    EXPECT_EQ(values, c.filled) << code_of(c.rule);
    EXPECT_EQ(status, c.status) << code_of(c.rule);
  }
  // One message for each value that was required.
  EXPECT_THAT(take_messages(), ElementsAre(IsMessage("DEFINT", 1, Severity::error, "NSTAGE"),
                                           IsMessage("DEFINT", 1, Severity::error, "NSTAGE"),
                                           IsMessage("DEFINT", 1, Severity::error, "NSTAGE")));

  // With a count of 0 the array may be null, and the status is still written.
  Word status = -1;
  IU_DEFINT(nullptr, 0, 9, code_of(DefaultRule::required), keyword, status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(messages().empty());
}

TEST_F(ValueRoutines, DuplicatesAreExactlyEqualEntries) {
  // The fourth argument picks the array to compare, 0 for integers and 1 for reals, and the other
  // pointer is null. Starting the result at 1 shows that both answers, 0 and -1, are really
  // written.
  const auto integers = [](std::vector<Word> values) {
    Word result = 1;
    IU_CHKDUP(std::ssize(values), values.data(), nullptr, 0, result);
    return result;
  };
  const auto reals = [](std::vector<Real> values) {
    Word result = 1;
    IU_CHKDUP(std::ssize(values), nullptr, values.data(), 1, result);
    return result;
  };
  EXPECT_EQ(integers({}), 0);
  EXPECT_EQ(integers({4}), 0);
  EXPECT_EQ(integers({4, 5, 6}), 0);
  EXPECT_EQ(integers({4, 5, 4}), -1);
  // No tolerance is applied: a difference of 1e-15 keeps two reals apart, while 0.0 and -0.0
  // compare equal.
  EXPECT_EQ(reals({1.0, 1.0 + 1e-15}), 0);
  EXPECT_EQ(reals({2.5, 1.0, 2.5}), -1);
  EXPECT_EQ(reals({0.0, -0.0}), -1);
}

TEST_F(ValueRoutines, AGrowingRecordGainsWholeStepsOfFiftyWords) {
  expect_no_records_left();
  using Reserved = std::pair<Word, Word>;  // The offset given and the capacity after.
  Word id = 0, location = 0, offset = -1, capacity = 0, used = 0;
  // The captured variables carry over between calls, so each reservation starts where the last one
  // ended.
  const auto reserve = [&](Word phase, Word kind, Word wanted) {
    IU_DYNALC(phase, kind, id, location, offset, wanted, capacity, used);
    return std::pair{offset, capacity};
  };
  EXPECT_EQ(reserve(1, 1, 0), Reserved(0, 100));
  EXPECT_EQ(Record{id}.size(), 100);
  // 100 words fit exactly, so the capacity stays. One more needs 101 and brings 150, which the
  // next 49 fill. The last 110 need 150 + 110 = 260, and that takes three steps, to 300.
  EXPECT_EQ(reserve(2, 1, 100), Reserved(0, 100));
  EXPECT_EQ(reserve(2, 1, 1), Reserved(100, 150));
  EXPECT_EQ(reserve(2, 1, 49), Reserved(101, 150));
  EXPECT_EQ(reserve(2, 1, 110), Reserved(150, 300));
  EXPECT_EQ(used, 260);
  EXPECT_EQ(Record{id}.size(), 300);
  EXPECT_EQ(Record{id}.location(), location);
  release(id);

  // A kind that is no record's only counts.
  id = location = 0;
  // The count grows by a step to hold 120 words, but no record is made and the id stays 0.
  EXPECT_EQ(reserve(1, 3, 120), Reserved(0, 150));
  EXPECT_EQ(id, 0);
}

TEST_F(ValueRoutines, APassWithoutSentencesHandsOverTwoEmptyResults) {
  expect_no_records_left();
  diagnostics().sentence_calls() = 1;
  message_context().ignoring() = Ignoring::item;
  // A leftover value that the pass must clear, whereas the ignoring state set above must survive
  // it.
  IU_SUBOBJ[0] = 5;
  std::array<Word, 6> out{};
  // The six outputs are still zero in phase 4. The two records are there after phase 3, one word
  // long each, and the test has to release them.
  for (const Word phase : {1, 4, 3}) {
    Word status = -1;
    IU_GENSEN(phase, status, 0, 0, 0, 0, 0, 0, out[0], out[1], out[2], out[3], out[4], out[5], 0, 0, 0);
    EXPECT_EQ(status, 0) << phase;
    if (phase == 4) {
      EXPECT_EQ(out, (std::array<Word, 6>{}));
    }
  }
  EXPECT_EQ(out[2], 0);
  EXPECT_EQ(out[5], 0);
  EXPECT_EQ(Record{out[0]}.size(), 1);
  EXPECT_EQ(Record{out[3]}.size(), 1);
  EXPECT_EQ(IU_SUBOBJ[0], 0);
  EXPECT_EQ(message_context().ignoring(), Ignoring::item);
  const std::string zeros = integer(0, 12) + integer(0, 12) + integer(0, 12);
  EXPECT_THAT(output(),
              ElementsAre(" GENSEN CALLED WITH IFLAG, NBSEN, IMODE, NBTKWT " + integer(1, 12) + zeros,
                          " GENSEN CALLED WITH IFLAG, NBSEN, IMODE, NBTKWT " + integer(4, 12) + zeros,
                          " GENSEN CALLED WITH IFLAG, NBSEN, IMODE, NBTKWT " + integer(3, 12) + zeros));
  release(out[0]);
  release(out[3]);
}

}  // namespace
}  // namespace flowdeck
