#include <array>
#include <cmath>
#include <span>

#include "flowdeck/hierarchy.h"
#include "shared/hierarchy.h"
#include "standin/flowsheet.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;

/// The top, OUTER in it and INNER in that.
class SolverParametersTest : public EngineTest {
 protected:
  SolverParametersTest() {
    settings().convergence_level() = imiss();
    settings().equation_oriented() = 1;
  }

  /// Equation-oriented options whose integer word k holds `integers[k]`, missing where it is not given.
  static void set_options(Word level, std::array<Word, 7> integers, std::array<Real, 3> reals) {
    const Record values = allocate(7, 3);
    std::ranges::copy(integers, values.address());
    std::ranges::copy(reals, &values.real(0));
    const Record options = allocate(5);
    options.word(4) = values.id();
    HIERDT{level}.eo_options() = options.id();
  }

  /// A batch parameter record whose positions 1 lie at integer word 5 and real word 2, all missing.
  static Record batch_parameters(Word level) {
    constexpr Word kValues = 40;
    const Record record = allocate(5 + kValues, 2 + kValues);
    record.word(1) = 5;
    record.word(3) = 2;
    std::ranges::fill(record.words(4, kValues), imiss());
    std::ranges::fill(record.reals(), rmiss());
    HIERDT{level}.batch_parameters() = record.id();
    return record;
  }
  static Word& integer_at(const Record& record, Word position) { return record.word(4 + position); }
  static Real& real_at(const Record& record, Word position) { return record.real(1 + position); }

  Word top = top_level();
  Word outer = standin::add_level("OUTER", top);
  Word inner = standin::add_level("INNER", outer);
  std::array<Word, 18> integers{};
  std::array<Real, 13> reals{};
};

TEST_F(SolverParametersTest, NoLevelGivesTheDefaults) {
  IU_ECV_PARMS(0, integers.data(), reals.data());
  EXPECT_THAT(std::span(integers).first(7), ElementsAre(3, 2, 1, 2, 2, 2, 4));
  EXPECT_THAT(std::span(reals).first(3), ElementsAre(0.001, -5.0, 0.9));

  settings().convergence_level() = 4;
  settings().default_batch_option() = 9;
  IU_BCV_PARMS(0, integers.data(), reals.data());
  EXPECT_THAT(integers, ElementsAre(10, 2, 2, 0, 9, 500, 6, 5, 2, 1, 1, 50, 1, 0, 2, 99999999, 0, 1));
  EXPECT_THAT(reals,
              ElementsAre(0.0001, -5.0, 0.9, 1.0, 360000.0, 36.0, 36.0, 36.0, 36.0, 0.1, 10.0, 0.01, 0.1));
  IU_ECV_PARMS(0, integers.data(), reals.data());
  EXPECT_EQ(integers[6], 4);

  settings().convergence_level() = 3;
  IU_BCV_PARMS(0, integers.data(), reals.data());
  EXPECT_EQ(integers[6], 3);

  IU_BEO_PARMS(0, integers.data(), reals.data());
  EXPECT_THAT(integers, ElementsAre(0, 0, 0, 4, 3, 0, 0, 0, 150, 5, 0, 1, 1, 100, 0, 2, 99999999, 1));
  EXPECT_THAT(reals, ElementsAre(360000.0, 36.0, 3.6, 3.6, 180.0, 0.5, 0.0005, 0.0005, 1E-05, 1E-05, 0.1,
                                 1E-05, 1E-05));
}

TEST_F(SolverParametersTest, TheInnermostValueThatIsSetWins) {
  const Word m = imiss();
  set_options(top, {30, 31, 32, 33, 34, 35, 36}, {0.5, 0.6, 0.7});
  set_options(outer, {m, 21, m, m, m, m, m}, {rmiss(), 0.25, rmiss()});
  set_options(inner, {10, m, m, m, m, m, m}, {rmiss(), rmiss(), std::nextafter(rmiss(), 0.0)});
  IU_ECV_PARMS(inner, integers.data(), reals.data());
  // Slots take source words 0, 4, 5, 6, 1, 2, 3 and reals 2, 0, 1.
  EXPECT_THAT(std::span(integers).first(7), ElementsAre(10, 34, 35, 36, 21, 32, 33));
  EXPECT_THAT(std::span(reals).first(3), ElementsAre(std::nextafter(rmiss(), 0.0), 0.5, 0.25));
}

TEST_F(SolverParametersTest, BatchParametersClimbOnlyThroughBatchLevels) {
  standin::level_modes(inner).process = kBatchProcess;
  standin::level_modes(outer).process = kBatchProcess;
  const Record here = batch_parameters(inner);
  const Record above = batch_parameters(outer);
  const Record not_batch = batch_parameters(top);
  integer_at(here, 7) = 11;
  integer_at(above, 7) = 12;
  integer_at(above, 8) = 22;
  integer_at(not_batch, 9) = 33;
  real_at(above, 7) = 20.0;
  integer_at(here, 2) = 1;

  IU_BCV_PARMS(inner, integers.data(), reals.data());
  EXPECT_THAT(std::span(integers).first(4), ElementsAre(11, 22, 2, 1));
  EXPECT_THAT(std::span(reals).subspan(6, 3), ElementsAre(20.0, 20.0, 20.0));

  settings().equation_oriented() = 0;
  IU_BCV_PARMS(inner, integers.data(), reals.data());
  EXPECT_EQ(integers[3], 0);
  IU_BEO_PARMS(inner, integers.data(), reals.data());
  EXPECT_EQ(integers[0], 0);

  standin::level_modes(inner).process = 0;
  IU_BCV_PARMS(inner, integers.data(), reals.data());
  EXPECT_THAT(std::span(integers).first(3), ElementsAre(10, 2, 2));
}

TEST_F(SolverParametersTest, BatchEquationOrientedParametersFollowTheirOwnMap) {
  standin::level_modes(inner).process = kBatchProcess;
  const Record here = batch_parameters(inner);
  integer_at(here, 20) = 7;
  integer_at(here, 33) = 8;
  real_at(here, 17) = 1.5;
  real_at(here, 27) = 2.5;
  IU_BEO_PARMS(inner, integers.data(), reals.data());
  EXPECT_EQ(integers[1], 7);
  EXPECT_EQ(integers[14], 8);
  EXPECT_EQ(reals[2], 1.5);
  EXPECT_EQ(reals[12], 2.5);
}

}  // namespace
}  // namespace flowdeck
