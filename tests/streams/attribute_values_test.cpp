/*
 * Reads SUBS-ATTR and STREAM-ATTR sentences and checks which size distribution ends up in the
 * stream. The fixture builds two distributions by hand and a class whose second substream carries
 * the first of them. distribution_of wraps a sentence in a whole STREAM paragraph, translates it
 * and reads back the three values. The tests cover dividing by the sum, defaults for values left
 * out, mapping from another mesh and attributes that the class does not have.
 */
#include "stream_fixture.h"

namespace flowdeck {
namespace {

using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;
using enum Severity;

/// A size distribution of three intervals, with limits in metres, or of another mesh.
class AttributeValues : public StreamParagraphTest {
 protected:
  // The order matters: the class takes the id of `own`, so that record comes first. FINE is only
  // in the problem's list and in no substream of the class, which makes a sentence that names it a
  // case for mapping.
  AttributeValues() {
    own = size_distribution("PSD", {0, 1e-4, 2e-4, 4e-4});
    other = size_distribution("FINE", {0, 2e-4, 4e-4});
    problem().substream_attributes().append(ATTREC{other});
    solids = make_class("SOLIDS", {{"MIXED"}, {"CISOLID", ComponentKind::conventional, {own}}});
  }

  static Word size_distribution(const Name& name, const std::vector<Real>& limits) {
    // One interval fewer than limits, so `limits` must not be empty.
    const Word intervals = std::ssize(limits) - 1;
    const auto record = allocate<ATTREC>(ATTREC::header_size(1), std::ssize(limits));
    record.name() = name;
    record.type() = "PSD";
    record.dimension_count() = 1;
    record.value_count() = record.dimensions()[1].element_count() = intervals;
    record.dimensions()[1].start() = 1;
    record.listed_value_count() = std::ssize(limits);
    // Only allocated here; its values are not set.
    record.work_record() = allocate_reals(intervals + 1).id();
    std::ranges::copy(limits, &record.real(0));
    return record.id();
  }

  std::vector<Real> distribution_of(const std::string& sentence) {
    // Each call uses a new stream name, S1, S2 and so on. The sentence is appended last, after
    // both substreams have been opened.
    const STRREC stream = translate(
        "STREAM S" + std::to_string(++streams) +
            "\n  SUBSTREAM MIXED TEMP=300 PRES=1E5\n  SUBSTREAM CISOLID MOLE-FLOW=1\n  MOLE-FRAC WATER 1\n" +
            sentence,
        solids);
    const StreamLayout layout{SCLREC{stream.stream_class()}};
    // Substream 2 is CISOLID and attribute 1 its PSD. Three values are read whatever mesh the
    // sentence used.
    const std::span<Real> values = span_of(&stream.real(layout.attribute_offset(2, 1)), 3);
    return {values.begin(), values.end()};
  }

  /// The default of the values that a SUBS-ATTR sentence leaves out; a paragraph must have been read.
  static void default_of_attribute_values(Real value) {
    // This changes the keyword table that the last paragraph left behind, so it acts on the
    // streams translated after it.
    const Word row = find_sentence_row("SUBS-ATTR");
    read_table<TKWTable>(current_sentences()[row].keyword_table())[1].real_default() = value;
  }

  Word own = 0;
  Word other = 0;
  // Empty until the constructor body has made the attribute record that the class needs.
  std::optional<SCLREC> solids;
  Word streams = 0;
};

TEST_F(AttributeValues, ASizeDistributionIsNormalisedToUnity) {
  EXPECT_THAT(distribution_of("  SUBS-ATTR CISOLID PSD 0.2 0.3 0.4\n"),
              Pointwise(DoubleNear(1e-12), {0.2 / 0.9, 0.3 / 0.9, 0.4 / 0.9}));
  EXPECT_THAT(take_messages(),
              ElementsAre(IsMessage("PSATTR", 7, warning, "DO NOT SUM UP TO UNITY ( 0.900000).")));
  // The sum 1.000005 is near enough to unity: the values stay as given and no message is written.
  EXPECT_THAT(distribution_of("  SUBS-ATTR CISOLID PSD 0.2 0.3 0.500005\n"), ElementsAre(0.2, 0.3, 0.500005));
  // A sum of 0 leaves nothing to divide by, so all three become missing, without a message.
  EXPECT_THAT(distribution_of("  SUBS-ATTR CISOLID PSD 0 0 0\n"), Each(rmiss()));
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(AttributeValues, ValuesNotGivenTakeTheDefaultRule) {
  // A default that is missing makes 0 of the values left out of a row that was given.
  EXPECT_THAT(distribution_of("  SUBS-ATTR CISOLID PSD 1\n"), ElementsAre(1, 0, 0));
  // The fourth value is dropped before the sum is taken: 0.5 + 0.5 + 0 is 1, so only message 3
  // appears.
  EXPECT_THAT(distribution_of("  SUBS-ATTR CISOLID PSD 0.5 0.5 0 0.3\n"), ElementsAre(0.5, 0.5, 0));
  EXPECT_THAT(take_messages(), ElementsAre(IsMessage("PSATTR", 3, warning, "INPUT NO OF VALUES: 4")));
}

TEST_F(AttributeValues, TheSumThatADistributionIsDividedByIsOfTheValuesGiven) {
  distribution_of("  SUBS-ATTR CISOLID PSD 1 0 0\n");
  default_of_attribute_values(7.5);
  // The given 0.6 + 0.4 make 1, so nothing is divided and the default 7.5 stays, although all
  // three add up to 8.5.
  EXPECT_THAT(distribution_of("  SUBS-ATTR CISOLID PSD 0.6 0.4\n"), ElementsAre(0.6, 0.4, 7.5));
  EXPECT_THAT(messages(), IsEmpty());
  default_of_attribute_values(0.1);
  // The given values sum to 0.8. The default 0.1 is not in that sum but is divided by it too: 0.1
  // / 0.8 = 0.125.
  EXPECT_THAT(distribution_of("  SUBS-ATTR CISOLID PSD 0.5 0.3\n"),
              Pointwise(DoubleNear(1e-12), {0.625, 0.375, 0.125}));
  EXPECT_THAT(take_messages(),
              ElementsAre(IsMessage("PSATTR", 7, warning, "DO NOT SUM UP TO UNITY ( 0.800000).")));
}

TEST_F(AttributeValues, ADistributionOnAnotherMeshIsMapped) {
  // FINE's first interval, 0 to 2e-4, covers two equal PSD intervals, so its 0.5 splits into 0.25
  // and 0.25. Its second matches PSD's third and passes whole.
  EXPECT_THAT(distribution_of("  SUBS-ATTR CISOLID FINE 0.5 0.5\n"),
              Pointwise(DoubleNear(1e-12), {0.25, 0.25, 0.5}));
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(AttributeValues, AnAttributeOutsideTheClassIsReported) {
  // In this class PSD belongs to CISOLID only, so naming it for MIXED gives message 2.
  translate("STREAM MIXONLY\n  SUBSTREAM MIXED TEMP=300 PRES=1E5\n  SUBS-ATTR MIXED PSD 1\n", solids);
  EXPECT_THAT(take_messages(),
              ElementsAre(IsMessage("PSATTR", 2, severe, "DOES NOT BELONG TO SUBSTREAM \"MIXED \"")));
  distribution_of("  STREAM-ATTR PSD 1\n");
  EXPECT_THAT(take_messages(),
              ElementsAre(IsMessage("PSATTR", 1, severe, "STREAM ATTRIBUTE PSD DOES NOT BELONG")));
}

TEST_F(AttributeValues, OnlyTheStrayStreamAttributeIsWrittenForAnyAnswerOfTheEngine) {
  standin::answer_wanted_messages_with(2);
  // These values sum to 0.9, which brings message 7 under the usual answer; here it is left out
  // while message 1 is still written.
  distribution_of("  SUBS-ATTR CISOLID PSD 0.2 0.3 0.4\n  STREAM-ATTR PSD 1\n");
  EXPECT_THAT(take_messages(),
              ElementsAre(IsMessage("PSATTR", 1, severe, "STREAM ATTRIBUTE PSD DOES NOT BELONG")));
}

}  // namespace
}  // namespace flowdeck
