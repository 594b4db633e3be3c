/*
 * Scales the ions of a substream until their charges cancel, and checks the amounts, total, mean
 * molecular weight and messages that result. Most tests build a bare vector of four components and
 * a state, let IU_CHGBAL change it in place and read it back by position. The last two go through
 * a whole STREAM paragraph instead, to show that reading a stream balances each substream. The
 * order in which the components are declared fixes the positions used throughout.
 */
#include "stream_fixture.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Sodium and chloride ions in water, with their real molecular weights.
class ChargeBalance : public StreamParagraphTest {
 protected:
  // Positions follow this order: 0 is NA+, 1 is CL-, 2 is WATER and 3 is CA++. The last number of
  // each is its charge, which net_charge repeats as its factors.
  ChargeBalance() {
    standin::declare_component_data({{"NA+", 22.990, std::nullopt, 1},
                                     {"CL-", 35.453, std::nullopt, -1},
                                     {"WATER", 18.015, 0.018068},
                                     {"CA++", 40.078, std::nullopt, 2}});
  }

  /// A substream part of the vector: the four components, then the state.
  RealRecord vector_of(std::vector<Real> amounts) {
    const RealRecord record = allocate_reals(4 + SubstreamValues::kStateSize);
    std::ranges::copy(amounts, record.reals().begin());
    Real total = 0;
    for (const Real amount : amounts) total += amount;
    // The first real of the state is the total, so it is at position 4 behind the four components.
    record.real(4) = total;
    // The mean molecular weight, at position 12, gets a value that no mixture here can have. A
    // test that still finds 99 knows it was not recalculated.
    record.real(4 + 8) = 99;
    return record;
  }

  static Real net_charge(const RealRecord& vector) {
    // Water has no charge and is left out; each CA++ counts as two.
    return vector.real(0) - vector.real(1) + 2 * vector.real(3);
  }

  void balance(const RealRecord& vector, Word kind = 1, Word basis = 1, Word source = 0) {
    // The first component is passed by reference and stands for the whole vector. The input level
    // is read at each call, so a test can change it between calls.
    IU_CHGBAL(vector.real(0), "BRINE", kind, basis, source, settings().input_level());
  }
};

TEST_F(ChargeBalance, IonsTakeTheAverageChargeAndTheTotalFollows) {
  const RealRecord vector = vector_of({1.0, 0.9, 10, 0});
  balance(vector);
  // Positive charge 1.0 and negative 0.9 average to 0.95. Cations are multiplied by 0.95 / 1.0 and
  // anions by 0.95 / 0.9 = 1.055556, the factors in the message.
  EXPECT_DOUBLE_EQ(vector.real(0), 0.95);
  EXPECT_DOUBLE_EQ(vector.real(1), 0.95);
  EXPECT_DOUBLE_EQ(vector.real(2), 10);
  EXPECT_NEAR(net_charge(vector), 0, 1e-12);
  EXPECT_DOUBLE_EQ(vector.real(4), 11.9);
  // The mass of the balanced amounts over the new total, so it has to follow the scaling.
  EXPECT_DOUBLE_EQ(vector.real(12), (0.95 * 22.990 + 0.95 * 35.453 + 10 * 18.015) / 11.9);
  EXPECT_THAT(messages(),
              ElementsAre(IsMessage("CHGBAL", 1, Severity::warning,
                                    "CATIONS SCALED BY A FACTOR OF ( 0.950000), AND ANIONS BY A "
                                    "FACTOR OF ( 1.055556). AS A RESULT, TOTAL MASS CHANGED BY")));
}

TEST_F(ChargeBalance, AnIonOfTwoChargesCountsTwice) {
  const RealRecord vector = vector_of({0.5, 3, 0, 1});
  balance(vector);
  EXPECT_NEAR(net_charge(vector), 0, 1e-12);
  // Positive 2.5 and negative 3 average to 2.75.
  EXPECT_DOUBLE_EQ(vector.real(1), 2.75);
  // Both cations take the same factor, 2.75 / 2.5 = 1.1: sodium becomes 0.55 and calcium 1.1, and
  // 0.55 + 2 * 1.1 = 2.75.
  EXPECT_DOUBLE_EQ(vector.real(0) + 2 * vector.real(3), 2.75);
}

TEST_F(ChargeBalance, NothingChangesWithoutIonsOfBothSigns) {
  // The first vector has no ions at all, the second only a cation. With one side at 0, no scaling
  // could make the charges cancel.
  for (const auto& amounts : {std::vector<Real>{0, 0, 5, 0}, std::vector<Real>{1, 0, 5, 0}}) {
    const RealRecord vector = vector_of(amounts);
    balance(vector);
    EXPECT_EQ(vector.real(0), amounts[0]);
    EXPECT_EQ(vector.real(12), 99);
  }
  // One message for the two calls: it belongs to the lone cation, and the vector without ions
  // passes silently.
  EXPECT_THAT(take_messages(), ElementsAre(IsMessage("CHGBAL", 2, Severity::warning, "MAY PROPAGATE")));
}

TEST_F(ChargeBalance, ConcentrationsAndVolumeTotalsKeepTheirTotal) {
  // For these pairs of kind and basis the ions are still scaled, but the mean molecular weight
  // keeps its 99.
  for (const auto& [kind, basis] : {std::pair<Word, Word>{7, 1}, {8, 2}, {1, 5}}) {
    const RealRecord vector = vector_of({1.0, 0.9, 10, 0});
    balance(vector, kind, basis);
    EXPECT_DOUBLE_EQ(vector.real(0), 0.95);
    EXPECT_DOUBLE_EQ(vector.real(4), 11.9 + 0.0);
    EXPECT_EQ(vector.real(12), 99);
  }
}

TEST_F(ChargeBalance, WithoutMolecularWeightsTheMeanStaysAsItWas) {
  // The MW parameter of the directory, its entry the first of six words, holds no values.
  const Record directory{glob2().parameter_directory()};
  for (const Word k : one_to(directory.word(0))) {
    // Entry k takes words 6k - 5 to 6k, with its name first. Marking its last word missing leaves
    // MW listed but without values.
    if (directory.field<Name>(6 * k - 5) == Name{"MW"}) directory.word(6 * k) = imiss();
  }
  const RealRecord vector = vector_of({1.0, 0.9, 10, 0});
  balance(vector);
  EXPECT_DOUBLE_EQ(vector.real(1), 0.95);
  EXPECT_DOUBLE_EQ(vector.real(4), 11.9);
  EXPECT_EQ(vector.real(12), 99);
  // Without weights the message cannot give a change of mass. This check comes first because
  // take_messages clears the text.
  EXPECT_THAT(message_text(), testing::Not(testing::HasSubstr("TOTAL MASS")));
  EXPECT_THAT(take_messages(), ElementsAre(IsMessage("CHGBAL", 1, Severity::warning)));
}

TEST_F(ChargeBalance, ASmallAdjustmentIsReportedOnlyForAFeed) {
  const RealRecord product = vector_of({1.0, 1.0 - 2e-6, 0, 0});
  // Source 7 is not a feed. The ions are still balanced, by a change of about one part in a
  // million, but nothing is reported; the same amounts with source 0 give message 1.
  balance(product, 1, 1, 7);
  EXPECT_THAT(take_messages(), IsEmpty());
  EXPECT_NEAR(net_charge(product), 0, 1e-12);
  balance(vector_of({1.0, 1.0 - 2e-6, 0, 0}));
  EXPECT_THAT(take_messages(), ElementsAre(IsMessage("CHGBAL", 1, Severity::warning)));
  // At input level 0 even the large adjustment from 1.0 against 0.5 is silent.
  settings().input_level() = 0;
  balance(vector_of({1.0, 0.5, 0, 0}));
  EXPECT_THAT(take_messages(), IsEmpty());
}

TEST_F(ChargeBalance, AStreamOfIonsIsBalancedAsItIsRead) {
  const SCLREC stream_class = mixed_class();
  const STRREC stream =
      translate("STREAM BRINE\n  SUBSTREAM MIXED TEMP=300 PRES=1E5\n  MOLE-FLOW NA+ 1 / CL- 0.9 / WATER 10\n",
                stream_class);
  const std::vector<Real> amounts = components_of(stream);
  EXPECT_NEAR(amounts[0] - amounts[1] + 2 * amounts[3], 0, 1e-12);
  EXPECT_DOUBLE_EQ(substream_of(stream).total_flow(), 11.9);
}

TEST_F(ChargeBalance, ALaterSubstreamIsBalancedOnItsOwnValues) {
  // Only cations in the first substream; its message is not given again for the second.
  const STRREC stream = translate(
      "STREAM BRINE\n  SUBSTREAM MIXED TEMP=300 PRES=1E5\n  MOLE-FLOW NA+ 1 / WATER 10\n"
      "  SUBSTREAM CISOLID MOLE-FLOW=1.9\n  MOLE-FRAC NA+ 1 / CL- 0.9\n",
      make_class("TWO", {{"MIXED"}, {"CISOLID"}}));
  // With no anions the first substream stays as given.
  EXPECT_THAT(components_of(stream, 1), ElementsAre(1, 0, 10, 0));
  const std::vector<Real> second = components_of(stream, 2);
  // The fractions 1 and 0.9 sum to 1.9, the substream's mole flow, so the flows are 1 and 0.9 and
  // both ions go to 0.95.
  EXPECT_NEAR(second[0], 0.95, 1e-12);
  EXPECT_NEAR(second[1], 0.95, 1e-12);
  // Message 2 is for the first substream's lone cations and message 1 for the second's balancing.
  // A second 2 would mean that the first had been checked again.
  EXPECT_EQ(message_numbers(), (std::vector<Word>{2, 11, 1}));
}

}  // namespace
}  // namespace flowdeck
