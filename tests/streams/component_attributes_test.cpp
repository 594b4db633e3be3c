#include "stream_fixture.h"

namespace flowdeck {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;
using enum Severity;

/// Tar with a general analysis in the MIXED substream, and coal with its three analyses in NC.
class ComponentAttributes : public StreamParagraphTest {
 protected:
  ComponentAttributes() {
    standin::declare_component_data({{"WATER", 18.015}, {.name = "TAR", .attributes = {{"GENANAL", 3}}}},
                                    {{"COAL", {{"PROXANAL", 4}, {"ULTANAL", 7}, {"SULFANAL", 3}}}});
    std::vector<Word> types{4};
    for (const char* type : {"GENANAL", "PROXANAL", "ULTANAL", "SULFANAL"}) {
      const Name name{type};
      const Word units =
          standin::define_record(language.new_code(), {0, 0, standin::units_type::kDimensionless});
      types.insert(types.end(), {name.words[0], name.words[1], 0, 0, 0, 0, units, 0});
    }
    system_definition().component_attribute_types() = standin::define_record(language.new_code(), types);
    coals = make_class("COALS", {{"MIXED"}, {"NC", ComponentKind::nonconventional}});
  }

  STRREC translate_body(const std::string& body) {
    return translate(
        "STREAM S" + std::to_string(++streams) + "\n  SUBSTREAM MIXED TEMP=300 PRES=1E5\n" + body, coals);
  }

  static std::vector<Real> attributes_of(const STRREC& stream, Word substream, ComponentKind kind) {
    const std::span<Real> values =
        substream_of(stream, substream).component_attributes(component_counts().attribute_values(kind));
    return {values.begin(), values.end()};
  }

  std::optional<SCLREC> coals;
  Word streams = 0;
};

TEST_F(ComponentAttributes, AGeneralAnalysisIsNormalisedTo100) {
  const STRREC stream = translate_body("  COMP-ATTR MIXED TAR GENANAL 20 30 40\n");
  EXPECT_THAT(attributes_of(stream, 1, ComponentKind::conventional),
              Pointwise(DoubleNear(1e-12), {2000.0 / 90, 3000.0 / 90, 4000.0 / 90}));
  EXPECT_THAT(take_messages(),
              ElementsAre(IsMessage("COATTR", 5, warning, "INPUT VALUES WILL BE NORMALIZED")));

  const STRREC close = translate_body("  COMP-ATTR MIXED TAR GENANAL 20 30 50.005\n");
  EXPECT_THAT(attributes_of(close, 1, ComponentKind::conventional), ElementsAre(20, 30, 50.005));
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(ComponentAttributes, AProximateOrUltimateAnalysisOff100IsReportedAndKeptAsGiven) {
  host::add_stream_paragraph(language, ComponentKind::nonconventional);
  const Real m = rmiss();
  struct Case {
    const char* entry;
    bool reported;
    std::vector<Real> stored;  ///< PROXANAL, ULTANAL and SULFANAL, in that order.
  };
  const Case cases[] = {
      {"ULTANAL 10 60 5 2 1 2 10", true, {m, m, m, m, 10, 60, 5, 2, 1, 2, 10, m, m, m}},
      {"PROXANAL 10 40 40 10", true, {10, 40, 40, 10, m, m, m, m, m, m, m, m, m, m}},
      // The moisture is not part of the sum.
      {"PROXANAL 10 40 40 20", false, {10, 40, 40, 20, m, m, m, m, m, m, m, m, m, m}},
      {"SULFANAL 0.5 0.5 0.5", false, {m, m, m, m, m, m, m, m, m, m, m, 0.5, 0.5, 0.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    const STRREC stream =
        translate_body(std::string("  SUBSTREAM NC MASS-FLOW=1\n  COMP-ATTR NC COAL ") + c.entry + "\n");
    EXPECT_EQ(attributes_of(stream, 2, ComponentKind::nonconventional), c.stored);
    const std::vector<standin::RecordedMessage> found = take_messages();
    const auto sums = std::ranges::count(found, 5, &standin::RecordedMessage::number);
    EXPECT_EQ(sums, c.reported ? 1 : 0);
    if (c.reported) {
      EXPECT_THAT(
          *std::ranges::find(found, 5, &standin::RecordedMessage::number),
          IsMessage("COATTR", 5, warning,
                    "THE SUM OF ATTRIBUTED COMPONENT VALUES IS NOT 100.0 FOR COMPONENT: COAL TYPE: "));
    }
  }
}

TEST_F(ComponentAttributes, AFaultyEntryIsReported) {
  const std::pair<std::string, testing::Matcher<const standin::RecordedMessage&>> cases[] = {
      {"  COMP-ATTR MIXED TAR ULTANAL 1 2\n",
       IsMessage("COATTR", 2, severe, "ATTRIBUTE TYPE ULTANAL DOES NOT BELONG TO COMPONENT TAR")},
      {"  COMP-ATTR MIXED TAR VALUES=1 2 3\n",
       IsMessage("COATTR", 1, severe, "COMPONENT ATTRIBUTE TYPE IS MISSING FOR COMPONENT TAR")},
      {"  COMP-ATTR MIXED TAR GENANAL 0 0 0\n",
       IsMessage("COATTR", 6, error, "THE SUM OF ATTRIBUTED COMPONENT VALUES IS ZERO")},
      {"  COMP-ATTR MIXED TAR GENANAL 20 30 50 7\n",
       IsMessage("COATTR", 3, severe, "USER SUPPLIED 4 ATTRIBUTED COMPONENT VALUES")},
  };
  for (const auto& [body, message] : cases) {
    SCOPED_TRACE(body);
    const STRREC stream = translate_body(body);
    EXPECT_THAT(take_messages(), ElementsAre(message));
    // A sentence that is dropped leaves the new stream's values missing.
    if (body.find("50 7") == std::string::npos) {
      EXPECT_THAT(attributes_of(stream, 1, ComponentKind::conventional), testing::Each(rmiss()));
    }
  }
}

TEST_F(ComponentAttributes, AShortEntryKeepsEarlierValuesOrDefaultsToZero) {
  host::add_stream_paragraph(language, ComponentKind::nonconventional);
  const STRREC stream = translate_body("  SUBSTREAM NC MASS-FLOW=1\n  COMP-ATTR NC COAL PROXANAL 10 40\n");
  EXPECT_THAT(attributes_of(stream, 2, ComponentKind::nonconventional).front(), 10);
  EXPECT_THAT(take_messages(),
              testing::Contains(IsMessage("COATTR", 4, warning, "MISSING VALUES ARE DEFAULTED TO ZERO")));
}

TEST_F(ComponentAttributes, TwoAnalysesAreComparedAtAPercentWhenBothAreGiven) {
  host::add_stream_paragraph(language, ComponentKind::nonconventional);
  struct Case {
    const char* entries;
    Word sulfur_differs;
    Word ash_differs;
  };
  // ULTANAL's ash is its first value and its sulfur the sixth; PROXANAL's ash is its fourth value.
  const Case cases[] = {
      {"ULTANAL 10 60 5 2 1 1.52 20 / * SULFANAL 0.5 0.5 0.5", 1, 0},
      {"ULTANAL 10 60 5 2 1 1.505 20 / * SULFANAL 0.5 0.5 0.5", 0, 0},
      {"ULTANAL 10 60 5 2 1 1.5 20 / * SULFANAL 0.5 0.5 0.5 / * PROXANAL 5 40 45 20", 0, 1},
      {"ULTANAL 10 60 5 2 1 1.5 20 / * SULFANAL 0.5 0.5 0.5 / * PROXANAL 5 40 50 10", 0, 0},
      // A sulfur analysis without values still asks for the comparison of the ashes.
      {"PROXANAL 5 40 40 20 / * ULTANAL 10 60 5 2 1 2 20 / * SULFANAL", 0, 1},
      {"PROXANAL 5 40 40 20 / * ULTANAL 10 60 5 2 1 2 20", 0, 0},
  };
  for (const Case& c : cases) {
    translate_body(std::string("  SUBSTREAM NC MASS-FLOW=1\n  COMP-ATTR NC COAL ") + c.entries + "\n");
    const std::vector<Word> numbers = message_numbers();
    EXPECT_EQ(std::ranges::count(numbers, 11), c.sulfur_differs) << c.entries;
    EXPECT_EQ(std::ranges::count(numbers, 12), c.ash_differs) << c.entries;
    take_messages();
  }
}

TEST_F(ComponentAttributes, TheSulfurMessageRunsTheComponentIntoTheSubstream) {
  host::add_stream_paragraph(language, ComponentKind::nonconventional);
  translate_body(
      "  SUBSTREAM NC MASS-FLOW=1\n  COMP-ATTR NC COAL ULTANAL 10 60 5 2 1 1.52 20 / * SULFANAL 0.5 0.5 "
      "0.5\n");
  const auto sulfur = std::ranges::find(messages(), 11, &standin::RecordedMessage::number);
  ASSERT_NE(sulfur, messages().end());
  EXPECT_THAT(*sulfur, IsMessage("COATTR", 11, warning));
  EXPECT_THAT(sulfur->lines,
              ElementsAre("      THE SUM OF ATTRIBUTE SULFANAL IS NOT EQUAL TO SULFUR IN ATTRIBUTE ULTANAL",
                          "      FOR COMPONENT: COAL    IN SUBSTREAM NC       OF STREAM S1      ."));
}

}  // namespace
}  // namespace flowdeck
