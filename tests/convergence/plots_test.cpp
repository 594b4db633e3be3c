/*
 * PLOT sentences are entered in JOINT paragraphs and the records made from them are read back
 * through the block's plot list, where the entered plot stands before the standard one. A plot's
 * list code is a product of primes, one factor for each option, so repeats count and order does
 * not. A faulty option is reported, yet the block and its plot are still made.
 */
#include "flowsheet.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Plots : ConvergenceTest {
  Plots() {
    add_stream("S3");
    add_design_spec("DS1");
  }
};

TEST_F(Plots, APlotSentenceBecomesAPlotBeforeTheStandardOne) {
  const Word id = converge(
      "CONVERGENCE C1 JOINT\n"
      "  TEAR S3\n"
      "  SPEC DS1 1\n"
      "  PLOT 1 PLOT-LIST=X ERR:TOL SPECS=DS1 TEAR=S3 COMP=ETHANOL STATE=1\n");
  ASSERT_NE(id, 0) << message_text();
  EXPECT_THAT(messages(), IsEmpty()) << message_text();
  const auto plots = words_of(counts_of(id).plot_list());
  ASSERT_EQ(std::ssize(plots), 2);
  const PLTREC plot{plots[0]};
  // X has the code 2 and ERR:TOL the code 5.
  EXPECT_EQ(plot.list_code(), 2 * 5);
  EXPECT_THAT(words_of(plot.spec_flags()), ElementsAre(1));
  // In order: the tear S3, the two state flags, of which STATE=1 sets the first, and the
  // components, of which ETHANOL is the second.
  EXPECT_THAT(words_of(plot.stream_flags()), ElementsAre(1, 1, 0, 0, 1));
  // 2·3·5·7, the standard plot that JOINT adds by default.
  EXPECT_EQ(PLTREC{plots[1]}.list_code(), 210);
}

// What follows "PLOT 1 " in the sentence, with the list code and message it should give.
struct PlotCase {
  const char* plot;
  Word list_code;
  Word message;  ///< 0 for none.
  // This and the phrase are read when a message is expected; otherwise they are fillers.
  Severity severity;
  const char* phrase;
};

class EnteredPlot : public Plots, public testing::WithParamInterface<PlotCase> {
 protected:
  EnteredPlot() {
    // S4 exists but is not torn by the block, which the case TEAR=S4 needs. OUT1 is a valid tear
    // variable, so OUT9 can be told from it.
    add_stream("S4");
    add_controller("CT1", {"OUT1"});
  }
};

// X twice gives 2·2 = 4. BOGUS gives 7, the same code as a sentence without PLOT-LIST.
TEST_P(EnteredPlot, MultipliesTheCodesOfItsOptionsAndReportsWhatItCannotPlot) {
  const Word id = converge(std::string{"CONVERGENCE C1 JOINT\n  TEAR S3\n  TEAR-VAR CT1 OUT1\n  SPEC DS1 1\n"
                                       "  PLOT 1 "} +
                           GetParam().plot);
  // Even the cases of error severity must leave a block, unlike a plot number out of range, which
  // rejects the paragraph.
  ASSERT_NE(id, 0) << message_text();
  const PLTREC plot{words_of(counts_of(id).plot_list())[0]};
  EXPECT_EQ(plot.list_code(), GetParam().list_code);
  if (GetParam().message == 0) {
    EXPECT_THAT(messages(), IsEmpty()) << message_text();
  } else {
    EXPECT_THAT(messages(),
                ElementsAre(IsMessage("ANBLK", GetParam().message, GetParam().severity, GetParam().phrase)));
  }
}

// An option is known by its first eight characters.
INSTANTIATE_TEST_SUITE_P(
    Paragraphs, EnteredPlot,
    testing::Values(
        PlotCase{"PLOT-LIST=X X TEAR=S3", 4, 0, Severity::note, ""},
        PlotCase{"PLOT-LIST=MAXERR:T", 7, 0, Severity::note, ""},
        PlotCase{"PLOT-LIST=BOGUS", 7, 11, Severity::error,
                 "ILLEGAL PLOT-LIST OPTION (BOGUS ) FOUND IN PLOT"},
        PlotCase{"PLOT-LIST=XANDERR", 11, 9, Severity::warning,
                 "WITH PLOT-LIST=XANDERR , NEITHER \"SPECS\" NOR \"TEAR\" HAS BEEN SPECIFIED."},
        PlotCase{"PLOT-LIST=ERR-X TEAR=S3", 13, 10, Severity::warning,
                 "WITH PLOT-LIST=ERR-X , \"SPECS\" HAVE NOT BEEN ENTERED."},
        PlotCase{"PLOT-LIST=ERR:TOL- SPECS=DS9", 17, 12, Severity::error, "DESIGN SPEC (DS9"},
        PlotCase{"PLOT-LIST=ERROR TEAR=S4", 3, 13, Severity::error,
                 "TEAR STREAM (S4 ) ENTERED IN PLOT SENTENCE ( 1) IS NOT A TEAR STREAM IN THIS BLOCK."},
        PlotCase{"TEAR=S3 COMP=ALCOHOL", 7, 14, Severity::warning, "COMP \"ALCOHOL \" NOT FOUND."},
        PlotCase{"TEAR=S3 VARIABLES=OUT9", 7, 16, Severity::error,
                 "FORTRAN VARIABLE \"OUT9 \" IN TEAR-VAR IS NOT VALID."}));

}  // namespace
}  // namespace flowdeck
