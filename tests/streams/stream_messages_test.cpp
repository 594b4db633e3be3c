/*
 * Translates STREAM paragraphs and checks the messages they draw and the values they leave in the
 * stream. The fixture sets up components and a three-substream class, and translate_body puts a
 * header with a new name before the sentences of a test and runs the paragraph through the
 * translation. A large table pairs faulty input with a message; the remaining tests check silence,
 * defaults, normalisation and the nonconventional and unflashed cases. One test builds the records
 * by hand and calls STSTRM directly.
 */
#include "stream_fixture.h"
#include "streams/stream_input.h"

namespace flowdeck {
namespace {

using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;
using enum Severity;

/// A class of a MIXED substream, a second conventional one and a nonconventional one, over the alcohols
/// and two solids.
class StreamMessages : public StreamParagraphTest {
 protected:
  // The components are declared again, replacing the plain alcohols of the base class, and must be
  // in place before the classes are made over them. TAR has neither a molecular weight nor a
  // standard volume, which the messages about missing constants rely on. The class SOLIDS makes
  // CIPSD a known substream that is no part of THREE.
  StreamMessages() {
    standin::declare_component_data({{"WATER", 18.015, 0.018068},
                                     {"METHANOL", 32.042, 0.040476},
                                     {"ETHANOL", 46.069, 0.058679},
                                     {.name = "TAR", .attributes = {{"GENANAL", 3}}}},
                                    {"COAL", "ASH"});
    three = make_class("THREE", {{"MIXED"}, {"CISOLID"}, {"NC", ComponentKind::nonconventional}});
    make_class("SOLIDS", {{"CIPSD"}});
  }

  // The running number gives each paragraph a stream of its own, so nothing set by an earlier one
  // carries over. The first is S1.
  STRREC translate_body(const std::string& body) {
    return translate("STREAM S" + std::to_string(++streams) + "\n" + body, three);
  }

  // Optional because the class can be made only in the constructor's body, after the components
  // are declared.
  std::optional<SCLREC> three;
  Word streams = 0;
};

// The phrase is a part of the message text and need not be the whole of it.
struct Case {
  std::string body;
  std::string routine;
  Word number;
  Severity severity;
  std::string phrase;
};

// The input is judged in stages. SDSMPR reports on sentences and totals, STSTRM on the values of a
// substream, FLHOPT on the option and NORM on flows that are all zero. A row therefore also fixes
// which routine finds the fault.
TEST_F(StreamMessages, EachFaultOfTheInputHasItsMessage) {
  // Temperature and pressure are enough to fix the state, so rows built on this prefix do not draw
  // the message about too few of TEMP, PRES and VFRAC for MIXED. Rows about the state itself write
  // their own sentence.
  const std::string mixed = "  SUBSTREAM MIXED TEMP=300 PRES=1E5";
  // Sums matter in many rows: 0.5 and 0.49 make 0.99, far enough from 1 to be reported, and VFRAC
  // and LFRAC of 0.3 each make 0.6.
  const Case cases[] = {
      {mixed + " MOLE-FLOW=1 MASS-FLOW=2\n", "SDSMPR", 6, error, "TOTAL MOLE-FLOW IS USED."},
      {mixed + " VOLUME-FLOW=1 STDVOL-FLOW=2\n", "SDSMPR", 6, error, "TOTAL VOLUME-FLOW IS USED."},
      {mixed + " STDVOL-FLOW=1 MASS-FLOW=2\n", "SDSMPR", 6, error, "TOTAL STDVOL-FLOW IS USED."},
      {"  MOLE-FLOW WATER 1\n", "SDSMPR", 7, severe, "\"MOLE-FLOW \" SENTENCE ENTERED WITHOUT PRECEEDING"},
      {mixed + "\n  MOLE-FLOW WATER 1\n  MASS-FLOW WATER 1\n", "SDSMPR", 8, error,
       "PREVIOUS FLOW VALUES WILL BE IGNORED."},
      {"  SUBSTREAM CIPSD\n", "SDSMPR", 5, error, "SUBSTREAM: \"CIPSD \" IS NOT PART OF STREAM: \"S"},
      {mixed + " MOLE-FLOW=1\n  MOLE-FRAC WATER 0.5 / ETHANOL 0.49\n", "SDSMPR", 11, warning,
       "COMPONENT MOLE FRACTIONS ARE NORMALIZED TO UNITY."},
      {mixed + "\n  SUBSTREAM CISOLID MASS-FLOW=1\n  MASS-FRAC WATER 0.5 / ETHANOL 0.4\n", "SDSMPR", 12,
       warning, "COMPONENT MASS FRACTIONS OF SUBSTREAM: \"CISOLID \" ARE NORMALIZED TO UNITY."},
      {mixed + "\n  MOLE-FRAC WATER 1\n", "SDSMPR", 10, error, "NO TOTAL FLOW IS DEFINED"},
      {mixed + "\n  MASS-FLOW TAR 1\n", "SDSMPR", 13, error, "MOLECULAR WEIGHT MISSING FOR COMPONENT: \"TAR"},
      {"  COMP-ATTR MIXED TAR GENANAL 1\n", "SDSMPR", 14, severe, "\"COMP-ATTR \" SENTENCE ENTERED WITHOUT"},
      {"  SUBS-ATTR MIXED PSD 1\n", "SDSMPR", 15, severe, "\"SUBS-ATTR \" SENTENCE ENTERED WITHOUT"},
      {mixed + "\n  SUBSTREAM CISOLID STDVOL-FLOW=1\n", "SDSMPR", 17, error,
       "STANDARD VOLUME FLOW IS NOT ALLOWED FOR SUBSTREAM: \"CISOLID \"."},
      {mixed + "\n  SUBSTREAM CISOLID MOLE-FLOW=1\n  MOLE-CONC WATER 1\n", "SDSMPR", 9, error,
       "\"MOLE-CONC \" SENTENCE NOT ALLOWED FOR SUBSTREAM: \"CISOLID \"."},
      {mixed + "\n  SUBSTREAM CISOLID\n  STDVOL-FLOW WATER 1\n", "SDSMPR", 18, severe, "NOT ALLOWED FOR"},
      {"  SUBSTREAM MIXED TEMP=300 PRES=1E5 VFRAC=0.5\n", "STSTRM", 24, error, "VFRAC IGNORED."},
      {"  SUBSTREAM MIXED TEMP=300 VFRAC=0.3 LFRAC=0.3\n", "STSTRM", 25, error, "DO NOT ADD TO UNITY'"},
      {mixed + " MOLE-FLOW=10\n", "STSTRM", 27, error, "EQUAL COMPONENT FLOW OR FRACTION IS ASSUMED."},
      {"  SUBSTREAM MIXED NPHASE=1 TEMP=300\n", "STSTRM", 23, error, "SINGLE PHASE SUBSTREAM: MIXED"},
      {"  SUBSTREAM MIXED PRES=1E5\n", "STSTRM", 14, error, "AT LEAST TWO OUT OF TEMP, PRES AND VFRAC"},
      {mixed + " MAXIT=0\n", "STSTRM", 12, error, "MAXIT ( 0) ENTERED FOR SUBSTREAM: MIXED"},
      {mixed + " TOL=-1\n", "STSTRM", 11, error, "TOLERANCE ( -1.0000000) ENTERED"},
      {mixed + " NPHASE=3 FREE-WATER=1\n", "STSTRM", 13, error, "FREE-WATER IGNORED."},
      {mixed + " OPTION=ENTH\n", "FLHOPT", 1, severe, "DEFAULT FLASH OPTION: FLASH WILL BE USED"},
      {mixed + " MOLE-FLOW=1\n  MOLE-CONC WATER 1\n", "STSTRM", 21, error, "SOLVENT ID SHOULD BE SPECIFIED"},
      {mixed + " MASS-FLOW=1\n  MASS-FLOW WATER 0.5 / ETHANOL 0.49\n", "STSTRM", 30, warning,
       "ARE NORMALIZED TO THE TOTAL MASS FLOW VALUE."},
      {mixed + " SOLVENT=WATER\n", "STSTRM", 36, warning, "SOLVENT ID IS IGNORED FOR SUBSTREAM: MIXED"},
      {mixed + "\n  SUBSTREAM NC TEMP=300 VFRAC=0.1\n", "STSTRM", 3, warning,
       "VALUE FOR VFRAC SHOULD BE ENTERED."},
      {mixed + "\n  SUBSTREAM NC TEMP=300 NPHASE=2\n", "STSTRM", 1, error, "HAVE ONLY ONE PHASE."},
      {mixed + "\n  SUBSTREAM NC MASS-FLOW=2\n  MOLE-FLOW WATER 1\n", "STSTRM", 4, error,
       "COMPONENT MOLE FLOW IS NOT APPLICABLE TO THE NONCONVENTIONAL SUBSTREAM: NC . SPECIFICATIONS "
       "IGNORED."},
      {mixed + "\n  SUBSTREAM NC MASS-FLOW=2\n", "STSTRM", 8, error, "NO COMPONENT FLOW OR FRACTION INPUT"},
      {mixed + "\n  SUBSTREAM NC OPTION=FLASH\n", "FLHOPT", 1, severe,
       "ILLEGAL ENTHALPY OPTION INPUT: FLASH"},
      {mixed + " MOLE-FLOW=5\n  MOLE-FLOW WATER 0 / ETHANOL 0\n", "NORM", 1, severe,
       "COMPONENT FLOWS OR FRACTIONS ARE ZERO"},
      {mixed + "\n  SUBSTREAM NC TEMP=300 PHASE=1\n", "STSTRM", 2, error, "HAVE ONLY A SOLID PHASE."},
      {mixed + "\n  SUBSTREAM NC MASS-FLOW=2\n  MOLE-FRAC WATER 1\n", "STSTRM", 5, error,
       "COMPONENT MOLE FRACTION IS NOT APPLICABLE TO THE NONCONVENTIONAL SUBSTREAM: NC . SPECIFICATIONS "
       "IGNORED."},
      {mixed + "\n  SUBSTREAM NC MASS-FLOW=2\n  MASS-FLOW WATER 1\n", "STSTRM", 9, warning,
       "COMPONENT MASS FLOWS OF SUBSTREAM: NC ARE NORMALIZED TO THE TOTAL MASS FLOW VALUE."},
      {mixed + "\n  SUBSTREAM NC VOLUME-FLOW=2\n  MASS-FLOW WATER 1\n", "STSTRM", 37, note,
       "WILL BE NORMALIZED TO THE TOTAL VOLUME FLOW VALUE."},
      {"  SUBSTREAM MIXED TEMP=300 VFRAC=0.5 MOLE-FLOW=1 SOLVENT=WATER\n  MOLE-CONC WATER 1\n", "STSTRM", 19,
       warning, "NPHASE=1 PHASE=L IS ASSUMED FOR SUBSTREAM: MIXED BECAUSE OF CONCENTRATIONS."},
      {"  SUBSTREAM MIXED NPHASE=1 TEMP=300 VFRAC=0.5\n", "STSTRM", 22, warning,
       "VFRAC SPECIFIED FOR SINGLE PHASE SUBSTREAM: MIXED . VALUE IGNORED."},
      {mixed + " OPTION=NOFLASH VOLUME-FLOW=1\n", "STSTRM", 15, error,
       "NOFLASH OPTION IS NOT ALLOWED FOR SUBSTREAM: MIXED WHEN ENTERING TOTAL VOLUME FLOW."},
      {mixed + " OPTION=NOFLASH MOLE-FLOW=1 SOLVENT=WATER\n  MOLE-CONC WATER 1\n", "STSTRM", 16, error,
       "WHEN ENTERING CONCENTRATIONS."},
      {mixed + " MASS-FLOW=10\n", "STSTRM", 26, error, "EQUAL COMPONENT FLOW OR FRACTION IS ASSUMED."},
      {mixed + " MASS-FLOW=1\n  MOLE-FLOW WATER 0.5 / ETHANOL 0.5\n", "STSTRM", 28, warning,
       "COMPONENT MOLE FLOWS OF SUBSTREAM: MIXED ARE NORMALIZED TO THE TOTAL MOLE FLOW VALUE."},
      {mixed + " MOLE-FLOW=2\n  MOLE-FLOW WATER 0.5\n", "STSTRM", 29, warning,
       "ARE NORMALIZED TO THE TOTAL MOLE FLOW VALUE."},
      {mixed + " STDVOL-FLOW=1\n  STDVOL-FLOW WATER 0.5 / ETHANOL 0.4\n", "STSTRM", 33, warning,
       "COMPONENT STANDARD VOLUME FLOWS OF SUBSTREAM: MIXED ARE NORMALIZED TO TOTAL FLOW."},
      {mixed + " STDVOL-FLOW=1\n  STDVOL-FRAC WATER 0.5 / ETHANOL 0.4\n", "STSTRM", 34, warning,
       "COMPONENT STANDARD VOLUME FRACTIONS OF SUBSTREAM: MIXED ARE NORMALIZED TO UNITY."},
      {mixed + " STDVOL-FLOW=1\n  STDVOL-FLOW TAR 1\n", "STSTRM", 35, error,
       "STANDARD LIQUID VOLUME (VLSTD) MISSING FOR COMPONENT: TAR . STREAM FLOW IS INCORRECT."},
  };
  for (const Case& input : cases) {
    SCOPED_TRACE(input.body);
    translate_body(input.body);
    // One fault may bring further messages with it, so the list has to contain the expected one
    // and may hold others. Taking the messages keeps a row from passing on the strength of an
    // earlier row's.
    EXPECT_THAT(take_messages(),
                Contains(IsMessage(input.routine, input.number, input.severity, input.phrase)));
  }
}

TEST_F(StreamMessages, ASoundParagraphHasNoMessage) {
  translate_body("  SUBSTREAM MIXED TEMP=300 PRES=1E5\n  MOLE-FLOW WATER 1 / ETHANOL 2\n");
  translate_body("  SUBSTREAM MIXED TEMP=300 PRES=1E5 MOLE-FLOW=1\n  MOLE-FRAC WATER 0.5 / ETHANOL 0.4995\n");
  translate_body("  SUBSTREAM MIXED TEMP=300 PRES=1E5 MASS-FLOW=1\n  MASS-FLOW WATER 0.5 / ETHANOL 0.5005\n");
  EXPECT_THAT(messages(), IsEmpty());
}

// CISOLID gives neither temperature nor pressure and must end up with 300 and 1e5 from MIXED. Its
// total of 2 goes wholly to METHANOL, the second of the four conventional components.
TEST_F(StreamMessages, ALaterSubstreamTakesTheTemperatureAndPressureOfTheFirst) {
  const STRREC stream = translate_body(
      "  SUBSTREAM MIXED TEMP=300 PRES=1E5\n  MOLE-FLOW WATER 1\n"
      "  SUBSTREAM CISOLID MOLE-FLOW=2\n  MOLE-FRAC METHANOL 1\n");
  EXPECT_EQ(substream_of(stream, 2).temperature(), 300);
  EXPECT_EQ(substream_of(stream, 2).pressure(), 1e5);
  EXPECT_THAT(components_of(stream, 2), ElementsAre(0, 2, 0, 0));
}

TEST_F(StreamMessages, FractionsThatReachTheSubstreamUnnormalisedAreNormalisedThere) {
  // Through a paragraph the driver has normalised them already, and said so.
  const STRREC read = translate_body(
      "  SUBSTREAM MIXED TEMP=300 PRES=1E5 MOLE-FLOW=100\n"
      "  MOLE-FRAC WATER 0.5 / ETHANOL 0.49\n");
  // The fractions add up to 0.99, so the total of 100 is split as 100 * 0.5 / 0.99, about 50.505,
  // and 100 * 0.49 / 0.99, about 49.495, which together make 100 again.
  const std::vector<Real> expected{50 / 0.99, 0, 49 / 0.99, 0};
  EXPECT_THAT(components_of(read), Pointwise(DoubleNear(1e-9), expected));
  // The driver's warning stands alone: STSTRM receives fractions that already add up to 1 and has
  // nothing to report.
  EXPECT_THAT(take_messages(), ElementsAre(IsMessage("SDSMPR", 11, warning)));

  // The same substream is now built by hand. The option takes up the first two words, so the fill
  // with missing values starts after it.
  const auto integers = allocate<SubstreamIntegers>(10);
  integers.option() = no_id();
  std::ranges::fill(integers.words().subspan(2), imiss());
  const ConventionalReals reals{allocate_reals(17).id()};
  // Everything is marked missing first and the three known values are set afterwards; the other
  // way round the fill would wipe them out.
  std::ranges::fill(reals.reals(), rmiss());
  reals.temperature() = 300;
  reals.pressure() = 1e5;
  reals.mole_flow() = 100;
  const Record flow_integers = store(std::array<Word, 3>{4, 1, 4});
  const RealRecord flows = allocate_reals(4);
  std::ranges::copy(std::array{0.5, 0.0, 0.49, 0.0}, flows.reals().begin());
  const RealRecord conditions = allocate_reals(2);
  const STRREC stream = make_stream("DIRECT", *three);
  // The flow kind tells STSTRM that the four values are fractions of the total of 100, and not
  // flows. They still add up to 0.99 at this point.
  STSTRM({integers.id(), reals.id(), flow_integers.id(), flows.id(), FlowKind::mole_fractions,
          ComponentKind::conventional, Basis::mole, 1, 1},
         stream, conditions);
  release(conditions.id());
  // Both ways must give the same flows. What differs is the message, which now comes from STSTRM
  // as number 31.
  EXPECT_THAT(components_of(stream), Pointwise(DoubleNear(1e-9), expected));
  EXPECT_EQ(substream_of(stream).total_flow(), 100);
  EXPECT_THAT(take_messages(), ElementsAre(IsMessage("STSTRM", 31, warning,
                                                     "COMPONENT MOLE FRACTIONS OF SUBSTREAM: MIXED ARE "
                                                     "NORMALIZED TO UNITY.")));
}

TEST_F(StreamMessages, ANonconventionalSubstreamIsOnAMassBasis) {
  // Has to come before the paragraph is read, since it adds to the language that the reader works
  // from.
  host::add_stream_paragraph(language, ComponentKind::nonconventional);
  const STRREC stream = translate_body(
      "  SUBSTREAM MIXED TEMP=300 PRES=1E5\n"
      "  SUBSTREAM NC TEMP=300 MASS-FLOW=12\n  MASS-FRAC COAL 3 / ASH 1\n");
  // The fractions 3 and 1 are taken relative to their sum of 4, so the total of 12 splits into 12
  // * 3 / 4 = 9 and 12 * 1 / 4 = 3. NC is the third substream of the class, although the paragraph
  // leaves CISOLID out.
  EXPECT_THAT(components_of(stream, 3), Pointwise(DoubleNear(1e-12), {9.0, 3.0}));
  EXPECT_EQ(substream_of(stream, 3).total_flow(), 12);
  // A molecular weight of 1 makes mole and mass figures the same number.
  EXPECT_EQ(substream_of(stream, 3).molecular_weight(), 1.0);
  // The negative of the missing value, which can be told apart from a value that is merely
  // missing.
  EXPECT_EQ(substream_of(stream, 3).enthalpy(), -rmiss());
}

// With NOFLASH the enthalpy is stored as entered, -5e6 in and -5e6 out, no calculation is left
// due, and NPHASE=2 reaches the stream's flags as it was given.
TEST_F(StreamMessages, NoFlashKeepsTheGivenEnthalpyAndPhases) {
  const STRREC stream = translate_body(
      "  SUBSTREAM MIXED TEMP=300 PRES=1E5 OPTION=NOFLASH NPHASE=2 MASS-ENTH=-5E6\n"
      "  MOLE-FLOW WATER 1\n");
  EXPECT_EQ(substream_of(stream).enthalpy(), -5e6);
  EXPECT_EQ(stream.calculations_due(), 0);
  EXPECT_EQ(Record{stream.flag_record()}.word(1), 2);  // The phase code of the first substream.
}

}  // namespace
}  // namespace flowdeck
