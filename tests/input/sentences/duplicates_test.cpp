// The check that other libraries make on a list of values: are two of them equal?

#include <vector>

#include "flowdeck/input.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

TEST(DuplicateValues, AreFoundByExactComparisonOfTheListTheKindNames) {
  constexpr Word kIntegers = 0;
  constexpr Word kReals = 1;
  const struct {
    std::vector<Word> integers;
    std::vector<Real> reals;
    Word kind;
    Word count;
    Word result;
  } cases[] = {
      {{4, 7, 4}, {1, 2, 3}, kIntegers, 3, -1},
      {{4, 7, 4}, {1, 2, 3}, kIntegers, 2, 0},  // the equal pair lies beyond the count
      {{4, 7, 9}, {1, 1, 1}, kIntegers, 3, 0},  // equal reals do not count for integers
      {{4, 4, 4}, {1, 2, 3}, kReals, 3, 0},
      {{1, 2}, {0.5, 0.5}, kReals, 2, -1},
      {{1, 2}, {0.5, 0.5 + 1e-15}, kReals, 2, 0},  // no tolerance
      {{5}, {5}, kIntegers, 1, 0},
      {{}, {}, kReals, 0, 0},
  };
  for (const auto& each : cases) {
    Word result = 99;
    IU_CHKDUP(each.count, each.integers.data(), each.reals.data(), each.kind, result);
    EXPECT_EQ(result, each.result) << each.count << " values of kind " << each.kind;
  }
}

}  // namespace
}  // namespace flowdeck
