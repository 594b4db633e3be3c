/*
 * Maps mass fractions from one mesh of size intervals onto another with IU_MAPPSD and checks the
 * fractions, status, messages and printed lines. The fixture's map lays a row's vectors out as
 * records, makes the call and copies the target fractions back. Two tests call the routine
 * directly, since one needs a missing source value and the other a target in the source's place.
 * Messages pile up between calls, so a test that calls again takes the earlier ones first.
 */
#include <numeric>

#include "flowdeck/streams.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

// A mesh of n fractions has n + 1 limits, and expected holds one fraction for each target
// interval, so one fewer than target_limits. In the mapping table the status is 1 exactly where
// message numbers are listed.
struct Mapping {
  std::vector<Real> source_limits;
  std::vector<Real> source_fractions;
  std::vector<Real> target_limits;
  std::vector<Real> expected;
  Word status;
  std::vector<Word> message_numbers;
};

class SizeDistribution : public EngineTest {
 protected:
  // The size may exceed the number of values, as when an empty list makes room for a result, but
  // must not fall below it: the copy does not check for room.
  static Word location_of(const std::vector<Real>& values, Word size) {
    const RealRecord record = allocate_reals(size);
    std::ranges::copy(values, record.reals().begin());
    return record.location();
  }

  /// The target fractions, and the status.
  std::pair<std::vector<Real>, Word> map(const Mapping& mapping, Word print = 5) {
    const Word source_intervals = std::ssize(mapping.source_fractions);
    const Word target_intervals = std::ssize(mapping.target_limits) - 1;
    // One real more than there are intervals, so that a target mesh of a single limit still has a
    // first real for real_at to refer to.
    const Word target = location_of({}, target_intervals + 1);
    // No test expects 99, so a call that leaves the status unset shows up.
    Word status = 99;
    IU_MAPPSD("FINE", "COARSE", source_intervals, target_intervals,
              location_of(mapping.source_limits, source_intervals + 1),
              location_of(mapping.target_limits, target_intervals + 1),
              location_of(mapping.source_fractions, source_intervals), target, "S1", "CISOLID", print,
              status);
    const std::span<Real> fractions = span_of(&real_at(target), target_intervals);
    return {{fractions.begin(), fractions.end()}, status};
  }
};

TEST_F(SizeDistribution, MassGoesByTheOverlapOfIntervals) {
  // A source fraction is shared out by the part of its width that a target interval covers. In the
  // third row the source 1 to 3 overlaps the target 0 to 2 by 1 of its width of 2, giving 0.5; the
  // top lies outside (message 2) and the sum is not 1 (message 3). In the fourth row the interval
  // 0 to 1 has no mass, so a target starting at 0.5 draws no message.
  const Mapping mappings[] = {
      {{0, 1, 2}, {0.5, 0.5}, {0, 0.5, 1, 1.5, 2}, {0.25, 0.25, 0.25, 0.25}, 0, {}},
      {{0, 2}, {1}, {0, 1, 2}, {0.5, 0.5}, 0, {}},
      {{1, 3}, {1}, {0, 2}, {0.5}, 1, {2, 3}},
      {{0, 1, 2}, {0, 1}, {0.5, 2}, {1}, 0, {}},
      // The range is that of the first and the last interval with mass, counted from their own ends.
      {{0, 1, 2}, {0.5, 0.5}, {0.5, 1.5}, {0.5}, 1, {1, 2, 3}},
      {{0, 1, 2, 3, 4}, {1e-6, 0.6, 0.4 - 2e-6, 1e-6}, {0.5, 3}, {1 - 1.5e-6}, 0, {}},
      // Without mass anywhere no end lies outside the target.
      {{0, 1, 2}, {0, 1e-5}, {0.5, 1.5}, {0.5e-5}, 1, {3}},
      // A source interval below the target gives it nothing, not less than nothing.
      {{0, 1, 2}, {0.5, 0.5}, {1.5, 2}, {0.25}, 1, {1, 3}},
      // An interval of no width goes whole to the target interval that holds it.
      {{0, 1, 1, 2}, {0.25, 0.5, 0.25}, {0, 1, 2}, {0.75, 0.25}, 0, {}},
      // A mesh of no intervals takes nothing and gives nothing, and says that its sum is not 1.
      {{0, 1}, {1}, {0.5}, {}, 1, {1, 2, 3}},
      {{0}, {}, {0, 1}, {0}, 1, {3}},
  };
  for (const Mapping& mapping : mappings) {
    SCOPED_TRACE(testing::PrintToString(mapping.source_limits) + " onto " +
                 testing::PrintToString(mapping.target_limits));
    const auto [fractions, status] = map(mapping);
    EXPECT_THAT(fractions, Pointwise(DoubleNear(1e-12), mapping.expected));
    EXPECT_EQ(status, mapping.status);
    EXPECT_EQ(message_numbers(), mapping.message_numbers);
    // Empties the list, or the next row would be compared with this row's messages as well.
    take_messages();
  }
}

TEST_F(SizeDistribution, TheRangeMessagesFollowThePrintLevelAndTheSumMessageTheSystemLevel) {
  const Mapping beyond_the_top{{1, 3}, {1}, {0, 2}, {0.5}, 1, {}};
  map(beyond_the_top, 1);
  ASSERT_THAT(messages(), ElementsAre(IsMessage("MAPPSD", 3, Severity::error)));
  EXPECT_THAT(take_messages().front().lines,
              ElementsAre("      PROBLEM IN MAPPING PSD FRACTIONS FROM \"FINE    \" TO \"COARSE  \"",
                          "      IN SUBSTREAM \"CISOLID \" OF STREAM \"S1      \".",
                          "      VALUES DO NOT SUM UP TO UNITY (     0.500000)."));

  // The same mapping at print level 1 gave the sum message alone; at level 3 the range warning
  // comes before it.
  map(beyond_the_top, 3);
  ASSERT_THAT(message_numbers(), ElementsAre(2, 3));
  EXPECT_THAT(messages().front(), IsMessage("MAPPSD", 2, Severity::warning));
  EXPECT_EQ(messages().front().lines.back(),
            "      LARGEST PSD INTERVAL OF \"FINE    \" IS OUTSIDE THE RANGE OF \"COARSE  \".");
}

TEST_F(SizeDistribution, ACoveringMeshKeepsTheTotalAndNeverGoesNegative) {
  const std::vector<Real> source_limits{0.1, 0.7, 1.3, 4, 9.5, 20};
  const std::vector<Real> source_fractions{0.05, 0.15, 0.4, 0.3, 0.1};
  // Each of these meshes starts at or below 0.1 and ends at or above 20, so no mass can fall
  // outside and the total of 1 must survive.
  for (const std::vector<Real>& target_limits :
       {std::vector<Real>{0, 1, 10, 100}, std::vector<Real>{0.1, 0.2, 0.3, 5, 20},
        std::vector<Real>{0.05, 0.7, 0.71, 1.3, 2, 3, 4, 9.5, 10, 25}}) {
    const auto [fractions, status] = map({source_limits, source_fractions, target_limits, {}, 0, {}});
    EXPECT_NEAR(std::accumulate(fractions.begin(), fractions.end(), 0.0), 1.0, 1e-12);
    EXPECT_TRUE(std::ranges::all_of(fractions, [](Real fraction) { return fraction >= 0; }));
    EXPECT_EQ(status, 0);
  }
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(SizeDistribution, MissingSourceFractionsLeaveTheTargetAlone) {
  const Word target = allocate_reals(2).location();
  // A value the mapping would not produce by itself: if the routine cleared the target before
  // finding the source missing, 0.7 would be gone.
  real_at(target) = 0.7;
  const Word source = allocate_reals(1).location();
  real_at(source) = rmiss();
  const Word limits = allocate_reals(2).location();
  Word status = 99;
  IU_MAPPSD("FINE", "COARSE", 1, 1, limits, limits, source, target, "S1", "CISOLID", 0, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(real_at(target), 0.7);
}

TEST_F(SizeDistribution, ATargetInTheSourcesPlaceIsClearedOnlyAfterTheSourceWasCheckedAndShown) {
  const Word fractions = location_of({0.5, 0.5}, 2);
  const Word source_limits = location_of({0, 1, 2}, 3);
  const Word target_limits = location_of({0.5, 1.5}, 2);
  Word status = 99;
  // With separate records these meshes give 0.5, as in the table above. Here the source and target
  // are one record, so clearing the target wipes the source and the result is 0, while the range
  // messages and the printed rows still reflect 0.5 and 0.5.
  IU_MAPPSD("FINE", "COARSE", 2, 1, source_limits, target_limits, fractions, fractions, "S1", "CISOLID", 6,
            status);
  // Both ends of the source lie outside the target; the walk then finds the fractions cleared.
  EXPECT_EQ(message_numbers(), (std::vector<Word>{1, 2, 3}));
  EXPECT_EQ(status, 1);
  EXPECT_EQ(real_at(fractions), 0);
  EXPECT_THAT(std::vector<std::string>(output().begin() + 3, output().begin() + 5),
              ElementsAre("                  1         0.0000       1.0000       0.5000",
                          "                  2         1.0000       2.0000       0.5000"));
}

TEST_F(SizeDistribution, APrintLevelOfSixShowsBothMeshes) {
  map({{0, 2}, {1}, {0, 1, 2}, {}, 0, {}});
  EXPECT_THAT(output(), IsEmpty());
  map({{0, 2}, {1}, {0, 1, 2}, {}, 0, {}}, 6);
  EXPECT_THAT(output(), ElementsAre("", "      MAPPSD - FROM: FINE     WITH    1 INTERVALS",
                                    "               INTERVAL LOWER        UPPER        FRACTION",
                                    "                  1         0.0000       2.0000       1.0000", "",
                                    "      MAPPSD - TO  : COARSE   WITH    2 INTERVALS",
                                    "               INTERVAL LOWER        UPPER        FRACTION",
                                    "                  1         0.0000       1.0000       0.5000",
                                    "                  2         1.0000       2.0000       0.5000"));
}

}  // namespace
}  // namespace flowdeck
