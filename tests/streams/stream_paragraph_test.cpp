/*
 * Feeds STREAM paragraphs as text to the translator and compares the records it leaves behind with
 * values worked out by hand. A test first sets up classes, component data, run settings or a
 * smaller input language, then calls translate, and reads the stream back through record views
 * such as STRREC and SubstreamValues. Messages pile up in the fixture until take_messages empties
 * them, so tests with several steps clear them in between. The EndOfInput tests build a section's
 * stream chain and run the end-of-input mode of IU_SDSMPR, whose warnings depend on how the
 * streams are connected.
 */
#include <cmath>
#include <cstdio>

#include "shared/records/objects.h"
#include "stream_fixture.h"

namespace flowdeck {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

// Seventeen significant digits are enough for a double to come back from text unchanged, so the
// tight tolerances below measure the translation and not the printing. The longest result, with
// sign, point and a three-digit exponent, has 24 characters and fits the buffer.
std::string number(Real value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

/// One sentence of component values: "KEYWORD WATER v1 / METHANOL v2 / ETHANOL v3".
std::string values_sentence(const std::string& keyword, const std::array<Real, 3>& values) {
  std::string text = "  " + keyword;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // A space follows the keyword and a slash separates later components, so the sentence never
    // begins or ends with a separator.
    text += (i > 0 ? " / " : " ") + trimmed(kAlcohols[i].name) + " " + number(values[i]);
  }
  return text + "\n";
}

class StreamParagraph : public StreamParagraphTest {};

// 2 kmol of water, 1 of methanol and 1 of ethanol, in every form the language knows.
TEST_F(StreamParagraph, OneMixtureInEveryFormGivesTheSameVector) {
  const std::array<Real, 3> moles{2, 1, 1};
  std::array<Real, 3> masses{};
  std::array<Real, 3> volumes{};
  for (std::size_t i = 0; i < 3; ++i) {
    // Mass and standard volume are both derived from the same moles, so a single expected vector
    // serves all the forms.
    masses[i] = moles[i] * *kAlcohols[i].molecular_weight;
    volumes[i] = moles[i] * *kAlcohols[i].standard_volume;
  }
  // The array is taken by value, so the caller's flows stay as they are. For the moles 2, 1, 1 the
  // sum is 4 and the result is 0.5, 0.25, 0.25.
  const auto fractions = [](std::array<Real, 3> values) {
    const Real sum = values[0] + values[1] + values[2];
    for (Real& value : values) value /= sum;
    return values;
  };
  const Real mass = masses[0] + masses[1] + masses[2];
  const Real volume = volumes[0] + volumes[1] + volumes[2];
  // The first string is added to the SUBSTREAM sentence, the second is the component sentence.
  // Flow forms carry their own total, while fraction forms need one from the SUBSTREAM sentence.
  // The last form mixes bases: a volume total with mole fractions still has to come out as 4 kmol.
  const std::pair<std::string, std::string> forms[] = {
      {"", values_sentence("MOLE-FLOW", moles)},
      {"", values_sentence("MASS-FLOW", masses)},
      {" MOLE-FLOW=4", values_sentence("MOLE-FRAC", fractions(moles))},
      {" MASS-FLOW=" + number(mass), values_sentence("MASS-FRAC", fractions(masses))},
      {"", values_sentence("STDVOL-FLOW", volumes)},
      {" STDVOL-FLOW=" + number(volume), values_sentence("STDVOL-FRAC", fractions(volumes))},
      {" STDVOL-FLOW=" + number(volume), values_sentence("MOLE-FRAC", fractions(moles))},
  };
  Word number_of_stream = 0;
  for (const auto& [total, values] : forms) {
    // A new name for each form, S1 to S7, keeps a form from meeting the values an earlier one
    // stored.
    const std::string name = "S" + std::to_string(++number_of_stream);
    SCOPED_TRACE(values);
    const STRREC stream =
        translate("STREAM " + name + "\n  SUBSTREAM MIXED TEMP=300 PRES=1E5" + total + "\n" + values);
    EXPECT_EQ(message_text(), "");
    // Emptied here so that a message from one form is not held against the next.
    take_messages();
    EXPECT_THAT(components_of(stream), Pointwise(DoubleNear(1e-9), moles));
    const SubstreamValues substream = substream_of(stream);
    EXPECT_NEAR(substream.total_flow(), 4, 1e-9);
    // The mean molecular weight is the total mass over the 4 kmol, whichever basis the input used.
    EXPECT_NEAR(substream.molecular_weight(), mass / 4, 1e-9);
    EXPECT_DOUBLE_EQ(substream.temperature(), 300);
    // With temperature and pressure given, the enthalpy holds the missing value with its sign
    // reversed, which differs from the plain rmiss() of a value that was left alone.
    EXPECT_EQ(substream.enthalpy(), -rmiss());
  }
}

}  // namespace
}  // namespace flowdeck

namespace flowdeck {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// std::isfinite is overloaded and cannot be passed to testing::Truly by name; this wrapper gives
// it one signature.
bool is_finite(Real value) { return std::isfinite(value); }

// Crosses nine component sentences with six totals, 54 streams in all. Messages are not looked at:
// an input may be refused or accepted, but what is stored must be finite.
TEST_F(StreamParagraph, NoInputStoresANonFiniteValue) {
  const char* const sentences[] = {"MOLE-FLOW WATER 0", "MASS-FLOW WATER 0",   "MOLE-FRAC WATER 0",
                                   "MASS-FRAC WATER 0", "STDVOL-FLOW WATER 0", "STDVOL-FRAC WATER 0",
                                   "MOLE-CONC WATER 0", "MASS-CONC WATER 0",   "MOLE-FLOW WATER 1E30"};
  const char* const totals[] = {
      "", " MOLE-FLOW=0", " MASS-FLOW=0", " STDVOL-FLOW=0", " VOLUME-FLOW=0", " MASS-FLOW=1E30"};
  // Zero molecular weight and zero standard volume turn conversions between bases into possible
  // divisions by zero, and ETHANOL has no data at all.
  standin::declare_component_data({{"WATER", 0.0, 0.0}, {"ETHANOL"}});
  Word count = 0;
  for (const char* const sentence : sentences) {
    for (const char* const total : totals) {
      const std::string text = joined("STREAM S", std::to_string(++count), "\n  SUBSTREAM MIXED TEMP=300",
                                      total, " MOLE-ENTH=1E30\n  ", sentence, "\n");
      SCOPED_TRACE(text);
      const STRREC stream = translate(text);
      EXPECT_THAT(stream.reals(), Each(testing::Truly(is_finite)));
    }
  }
}

TEST_F(StreamParagraph, ATranslatedParagraphIsHandedBackAsNoneAndTheEndOfInputChecksLeaveItAlone) {
  make_stream("S1", mixed_class());
  // The second substream is not of the stream's class, which ends the translation early.
  for (const char* text :
       {"STREAM S1\n  SUBSTREAM MIXED TEMP=300 PRES=1E5\n", "STREAM S1\n  SUBSTREAM CISOLID TEMP=300\n"}) {
    // The ID sits in a variable because the call takes it by reference and sets it to 0 once the
    // paragraph is dealt with, also when the translation ends early.
    Word paragraph = read(text).id();
    IU_SDSMPR(0, 1, 0, paragraph);
    EXPECT_EQ(paragraph, 0) << text;
  }
  for (const Word mode : {3, 4}) {
    // The number has to differ from 0, or a call that cleared it would go unnoticed.
    Word paragraph = 77;
    IU_SDSMPR(0, mode, 0, paragraph);
    EXPECT_EQ(paragraph, 77);
  }
}

TEST_F(StreamParagraph, TheStreamKeepsASnapshotOfItself) {
  const STRREC stream = translate("STREAM S1\n  SUBSTREAM MIXED TEMP=300 PRES=1E5\n  MOLE-FLOW WATER 3\n");
  const Record snapshot{stream.snapshot()};
  // Word 11 of the snapshot names the snapshot itself, so it can be told from the stream's own
  // record.
  EXPECT_EQ(snapshot.word(11), snapshot.id());
  EXPECT_EQ(snapshot.word(8), stream.stream_class());
  // Three component flows come first, then nine substream values: total flow 3, temperature,
  // pressure, the negated missing enthalpy and so on. The last is the mean molecular weight, here
  // that of pure water.
  EXPECT_THAT(std::vector<Real>(snapshot.reals().begin(), snapshot.reals().end()),
              ElementsAre(3, 0, 0, 3, 300, 1e5, -rmiss(), rmiss(), rmiss(), rmiss(), rmiss(), 18.015));
  // Marked by its class assignment, and then by the paragraph.
  EXPECT_EQ(standin::header_marks(stream.id()), (std::vector<Word>{1, 5}));
  EXPECT_EQ(stream.assignment(), Assignment::explicitly);
}

TEST_F(StreamParagraph, TheStreamLevelSentenceIsKeptWholeAndMarksTheStream) {
  const STRREC stream = translate("STREAM S1\n  PRICE 2.5\n  SUBSTREAM MIXED TEMP=300 PRES=1E5\n");
  ASSERT_TRUE(is_live(stream.extra_values()));
  EXPECT_EQ(Record{stream.extra_values()}.real(0), 2.5);
  // One mark more than a stream without the PRICE sentence gets, which ends at 1, 5.
  EXPECT_EQ(standin::header_marks(stream.id()), (std::vector<Word>{1, 5, 5}));
  // Copied before the next translation, because stream reads the live record and would afterwards
  // give the new ID.
  const Word first = stream.extra_values();
  translate("STREAM S1\n  PRICE 3\n");
  // The second paragraph replaces the record of extra values, and the old one must be freed and
  // not left behind.
  EXPECT_FALSE(is_live(first));
  EXPECT_EQ(Record{stream.extra_values()}.real(0), 3);
}

// Edit mode 1 differs from merge mode 3 further down: the pressure of the first paragraph is not
// carried over, while in merge mode it would be.
TEST_F(StreamParagraph, AnEditRunStartsFromMissingValues) {
  translate("STREAM S1\n  SUBSTREAM MIXED TEMP=300 PRES=1E5\n  MOLE-FLOW WATER 3 / ETHANOL 1\n");
  settings().edit_mode() = 1;
  // The count of changed streams lives in this record, so it must exist before the edited
  // paragraph is translated. Allocating it after the first paragraph keeps that one out of the
  // count.
  edit_marks().record_id() = allocate(64).id();
  const STRREC stream = translate("STREAM S1\n  SUBSTREAM MIXED TEMP=310\n");
  EXPECT_EQ(substream_of(stream).pressure(), rmiss());
  EXPECT_EQ(substream_of(stream).temperature(), 310);
  EXPECT_EQ(edit_marks().record().streams_changed(), 1);
}

TEST_F(StreamParagraph, AFailedSentenceGivesNoValues) {
  // Without a component the flow sentence fails; the substream then has no component values.
  const STRREC stream =
      translate("STREAM S1\n  SUBSTREAM MIXED TEMP=300 PRES=1E5 MOLE-FLOW=3\n  MOLE-FLOW * 5\n");
  // The total of 3 given on the SUBSTREAM sentence remains and is shared equally: 3 / 3 = 1 for
  // each of the three components.
  EXPECT_THAT(components_of(stream), ElementsAre(1, 1, 1));
  EXPECT_THAT(message_numbers(), Contains(27));

  // After a failed SUBSTREAM sentence its own sentences are passed over, and the next substream is read.
  language.add_paragraph(
      {.keyword = "STREAM",
       .heading = host::Heading::id,
       .sentences = {
           {"SUBSTREAM",
            0,
            {{.keyword = "NPHASE", .type = DataType::integer, .default_rule = DefaultRule::required},
             host::quantity("TEMP", 22)},
            1},
           {"MOLE-FLOW",
            3,
            {{.keyword = "COMPONENT",
              .type = DataType::conventional_component,
              .label = 2 * standin::kNoLimit,
              .label_argument = 1,
              .default_rule = DefaultRule::required},
             {.keyword = "VALUE", .default_rule = DefaultRule::use_default}}}}});
  // Clears the messages of the first half, so the last check sees just those of S2.
  take_messages();
  // NPHASE is required in the language set up above and absent here, which makes the SUBSTREAM
  // sentence fail.
  const STRREC failed = translate("STREAM S2\n  SUBSTREAM MIXED TEMP=300\n  MOLE-FLOW WATER 5\n");
  // The 5 kmol of the MOLE-FLOW sentence were not taken, so the total is still missing.
  EXPECT_EQ(substream_of(failed).total_flow(), rmiss());
  EXPECT_THAT(message_numbers(), Not(Contains(7)));
}

class EndOfInput : public StreamParagraphTest {
 protected:
  // The end-of-input checks report in run mode 1; the last test of this fixture switches to 2 and
  // expects silence.
  EndOfInput() { settings().run_mode() = 1; }

  // Chains the streams in the order given. The link pointer starts at the section's head word and
  // moves on to the next word of the stream just added, so the first stream needs no special case.
  // The last stream's link and the section's tail are not written, and an empty list leaves the
  // head as allocated.
  static void add_section(const std::vector<STRREC>& streams) {
    const Section section = allocate<Section>(16);
    Word* link = &section.first_stream();
    for (const STRREC& stream : streams) {
      *link = stream.id();
      link = &stream.next();
    }
    standin::add_object("SECTION" + std::to_string(section.id() % 100), HDKIND::section, section.id());
  }

  static void check() {
    Word paragraph = 0;
    IU_SDSMPR(0, 3, 0, paragraph);
  }
};

TEST_F(EndOfInput, AFeedWithoutFlowIsReported) {
  const STRREC feed = make_stream("FEED", mixed_class());
  const STRREC product = make_stream("PRODUCT", SCLREC{feed.stream_class()});
  // A non-zero source keeps PRODUCT from counting as a feed; without a destination it serves as
  // the flowsheet's outlet, so the inlet and outlet warnings stay away.
  product.source() = 99;
  add_section({feed, product});
  check();
  EXPECT_THAT(take_messages(),
              ElementsAre(IsMessage("SDSMPR", 1, Severity::warning, "IS A FEED STREAM TO THE FLOWSHEET")));

  translate("STREAM FEED\n  SUBSTREAM MIXED TEMP=300 PRES=1E5\n  MOLE-FLOW WATER 3\n");
  // Messages of the translation itself must not be mistaken for those of the check.
  take_messages();
  check();
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(EndOfInput, AFlowsheetNeedsInletsAndOutlets) {
  const SCLREC stream_class = mixed_class();
  const STRREC inner = make_stream("INNER", stream_class);
  // Connected at both ends, the stream is neither an inlet nor an outlet.
  inner.source() = inner.destination() = 99;
  check();
  EXPECT_THAT(messages(), IsEmpty());
  // The same stream gave no warning while it was in no section; being chained in one is what
  // brings the two messages.
  add_section({inner});
  check();
  EXPECT_THAT(
      take_messages(),
      ElementsAre(IsMessage("SDSMPR", 2, Severity::warning,
                            "THERE ARE NO INLET STREAMS TO THE FLOWSHEET. FLOWSHEET CONVERGENCE PROBLEMS MAY "
                            "RESULT."),
                  IsMessage("SDSMPR", 3, Severity::warning,
                            "THERE ARE NO OUTLET STREAMS FROM THE FLOWSHEET. FLOWSHEET CONVERGENCE PROBLEMS "
                            "MAY RESULT.")));
  settings().run_mode() = 2;
  check();
  EXPECT_THAT(messages(), IsEmpty());
}

}  // namespace
}  // namespace flowdeck

namespace flowdeck {
namespace {

TEST_F(StreamParagraph, InMergeModeAParagraphStartsFromTheStreamsValues) {
  const STRREC stream = make_stream("S1", mixed_class());
  // The view writes through to the stream's record although the variable is const, so these
  // assignments seed what the merge run starts from.
  const SubstreamValues values = substream_of(stream);
  const std::array<Real, 3> moles{2, 1, 1};
  std::ranges::copy(moles, values.components().begin());
  values.total_flow() = 4;
  values.temperature() = 300;
  values.pressure() = 2e5;
  values.molecular_weight() = 28.53525;
  settings().edit_mode() = 3;

  translate("STREAM S1\n  SUBSTREAM MIXED TEMP=320\n");
  EXPECT_THAT(components_of(stream), testing::ElementsAre(2, 1, 1));
  EXPECT_EQ(substream_of(stream).temperature(), 320);
  EXPECT_EQ(substream_of(stream).pressure(), 2e5);

  // The fractions 0.5, 0.25 and 0.25 with ethanol replaced by 0.5 add up to 1.25; the total stays 4.
  take_messages();
  translate("STREAM S1\n  SUBSTREAM MIXED\n  MOLE-FRAC ETHANOL 0.5\n");
  // Dividing 0.5, 0.25 and 0.5 by 1.25 gives 0.4, 0.2 and 0.4, and times 4 that is 1.6, 0.8 and
  // 1.6.
  EXPECT_THAT(components_of(stream), Pointwise(DoubleNear(1e-12), {1.6, 0.8, 1.6}));
  // The seeded flows are merged with, not replaced as a second flow sentence would replace them.
  EXPECT_EQ(message_numbers(), (std::vector<Word>{11}));
}

TEST_F(StreamParagraph, InMergeModeASentenceRefusedForALaterSubstreamDropsTheSeededFlows) {
  const SCLREC two = make_class("TWO", {{"MIXED"}, {"CISOLID"}});
  const STRREC stream = make_stream("S1", two);
  const SubstreamValues values = substream_of(stream, 2);
  // The seeded flows are unequal on purpose of the last check: 1, 2, 3 kept and 6 shared out as 2,
  // 2, 2 can be told apart.
  std::ranges::copy(std::array<Real, 3>{1, 2, 3}, values.components().begin());
  values.total_flow() = 6;
  values.temperature() = 300;
  values.pressure() = 1e5;
  settings().edit_mode() = 3;

  translate("STREAM S1\n  SUBSTREAM CISOLID\n  STDVOL-FLOW WATER 1\n", two);
  EXPECT_EQ(message_numbers(), (std::vector<Word>{18, 27}));
  // The seeded total of 6 is shared equally.
  EXPECT_THAT(components_of(stream, 2), testing::ElementsAre(2, 2, 2));
}

}  // namespace
}  // namespace flowdeck

namespace flowdeck {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

TEST_F(StreamParagraph, NonconventionalFractionsAreNormalisedOverTheirOwnComponents) {
  // More nonconventional components than conventional ones.
  host::add_stream_paragraph(language, ComponentKind::nonconventional);
  standin::declare_component_data({{"WATER", 18.015, 0.018068}}, {"COAL", "ASH", "CHAR"});
  const SCLREC solids = make_class("SOLIDS", {{"MIXED"}, {"NC", ComponentKind::nonconventional}});
  const STRREC stream = translate(
      "STREAM S1\n  SUBSTREAM NC TEMP=300 MASS-FLOW=12\n  MASS-FRAC COAL 0.4 / ASH 0.3 / CHAR 0.2\n", solids);
  // The fractions add up to 0.9, so COAL gets 12 * 0.4 / 0.9, about 5.33, ASH 4 and CHAR about
  // 2.67, together 12 again. A sum bounded by the single conventional component would stop after
  // COAL.
  EXPECT_THAT(components_of(stream, 2), Pointwise(DoubleNear(1e-12), {12 * 0.4 / 0.9, 4.0, 12 * 0.2 / 0.9}));
  EXPECT_THAT(take_messages(), testing::ElementsAre(IsMessage(
                                   "SDSMPR", 12, Severity::warning,
                                   "MASS FRACTIONS OF SUBSTREAM: \"NC \" ARE NORMALIZED TO UNITY.")));
}

TEST_F(StreamParagraph, ASubstreamSentenceOfFewKeywordsLeavesTheRestMissing) {
  using namespace standin::units_type;
  // The sentence defined here has just two keywords, so the translator must cope with values, such
  // as options and phase counts, that have no place in the sentence.
  language.add_paragraph(
      {.keyword = "STREAM",
       .heading = host::Heading::id,
       .sentences = {
           {"SUBSTREAM", 0, {host::quantity("TEMP", kTemperature), host::quantity("PRES", kPressure)}, 1}}});
  const STRREC stream = translate("STREAM S1\n  SUBSTREAM MIXED TEMP=300 PRES=1E5\n");
  // No option was given, and no names for the substream's options.
  EXPECT_EQ(message_text(), "");
  EXPECT_THAT(Record{stream.option_record()}.fields<Name>(0, 1), testing::ElementsAre(no_id()));
  EXPECT_EQ(substream_of(stream).pressure(), 1e5);
}

TEST_F(StreamParagraph, AFeedHandsItsCompositionAndStateToTheFlash) {
  const STRREC stream = translate(
      "STREAM S1\n  SUBSTREAM MIXED TEMP=300 PRES=1E5 MOLE-FLOW=10 NPHASE=2 FREE-WATER=1\n"
      "  MOLE-FRAC WATER 0.5 / METHANOL 0.3 / ETHANOL 0.2\n");
  const RealRecord input{standin::flash_input(stream.id())};
  // The flash receives the composition as fractions adding up to 1.0, followed by temperature and
  // pressure. The flow of 10 does not appear in its input.
  EXPECT_THAT(std::vector<Real>(input.reals().begin(), input.reals().end()),
              ElementsAre(0.5, 0.3, 0.2, 1.0, 300, 1e5, 0, rmiss()));
  const Record phases{stream.phase_record()};
  // NPHASE and FREE-WATER fill the first and last word; the one between was not given and holds
  // the integer missing value.
  EXPECT_THAT(phases.words(), ElementsAre(2, imiss(), 1));
  // The free-water setting adds 10 to the phase code.
  EXPECT_EQ(Record{stream.flag_record()}.word(1), 12);
  EXPECT_EQ(stream.calculations_due(), 1);
}

}  // namespace
}  // namespace flowdeck
