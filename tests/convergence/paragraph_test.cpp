#include "flowsheet.h"
#include "standin/routines.h"
#include "support/consistency.h"

namespace flowdeck {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

struct Paragraphs : ConvergenceTest {};

/// A recycle torn at S3 whose design spec DS1 varies a variable of its own.
///
/// The JOINT method (class 3) sizes with n = NLS + NV1 + NV2 = 1 + 4 + 2 = 7:
///   S1 = (1·7 + 1)·7 + 1 = 57, S2 = (2·7)·7 = 98, S3 = 7 + 1 = 8, S4 = 2·7 = 14.
/// Entries: the tear (7 variables, 4 of class 1 and 2 of class 2), the varied variable (type -1, one
/// element) and the sampled one (type -2, one element): NCV 2, NVAR 7, NTS 1, T17 1, T2568 1.
///   X0 = 57 + 9 + 50 + 6 + 1 + 1 + 2 + 7 + 2·1 + 4·2 + 4 + 1·(1 + 2) + 3·7 + 1 = 172, X = 173;
///   Q = (3·1 + 2)·(DEPTH 2 + 1) = 15, R = 5·7 + 98 + 4 + 1 + 15 + 4 + 2·(1 + 4 + 2) = 171.
TEST_F(Paragraphs, ARecycleWithATearAndASpecIsSizedAndFilledAsCalculated) {
  add_stream("S1");
  add_stream("S3");
  const DesignSpec spec = add_design_spec("DS1");
  const Word id = converge(
      "CONVERGENCE C1 JOINT\n"
      "  TEAR S3 0.001\n"
      "  SPEC DS1 0.5\n");
  ASSERT_NE(id, 0) << message_text();
  EXPECT_THAT(messages(), IsEmpty()) << message_text();

  const BlockRecord block{id};
  EXPECT_EQ(block.size(), 17 + 26 + 20 + 173);
  EXPECT_EQ(std::ssize(block.reals()), 171);
  const Counts counts = block.counts();
  EXPECT_THAT(counts.words(0, 14), ElementsAre(2, 1, 1, 1, 1, 7, 7, 4, 2, 0, 8, 14, 9, -2));
  EXPECT_THAT(counts.words(16, 7), ElementsAre(3, 3, 0, 57, 98, 4 + 15, 50));
  EXPECT_EQ(counts.written_by_user(), 1);
  EXPECT_EQ(counts.method_family(), 3);
  EXPECT_EQ(counts.substream_count(), 1);
  EXPECT_EQ(counts.trailer_position(), 172 - 6 + 1);
  EXPECT_EQ(counts.word(166), 171 + 1);
  EXPECT_EQ(problem().convergence_block_count(), 1);
  EXPECT_GE(settings().largest_work_size(), 2 + 8 + (1 + 1 + 2 * 4 + 2 + 14));

  // The parameters follow the count area, with the defaults of the method; the depth is the one
  // entered into the PARAM sentence for the user.
  EXPECT_THAT(counts.words(50, 9), ElementsAre(2, 30, 1, 0, 1, 0, 0, 0, 0));
  EXPECT_EQ(block.reals()[0], 0.1);

  const WorkArea area{counts};
  const Word tear_slot = counts.tears()[0];
  EXPECT_EQ(VariableTable{}[tear_slot].object(), find_object(Name{"S3"}, HDKIND::stream));
  EXPECT_THAT(area.words(area.LSPEC()), ElementsAre(spec.slot));
  EXPECT_THAT(area.words(area.tied_variables()), ElementsAre(spec.varied));
  EXPECT_THAT(area.words(area.codes()), ElementsAre(10321, 20321, 30321, 40321, 10422, 20422));
  EXPECT_THAT(area.words(area.spec_codes()), ElementsAre(10123));

  // The tolerance is stored negated; the spec's value scales it; the trace limit is a hundredth of it.
  EXPECT_THAT(reals_of(block, area.torn_values(WorkArea::kTolerances)), Each(-0.001));
  EXPECT_THAT(reals_of(block, area.spec_values(WorkArea::kLowerBounds)), ElementsAre(0.5));
  EXPECT_THAT(reals_of(block, area.substream_values()), ElementsAre(0.00001));

  EXPECT_THAT(area.words(area.sequence()), ElementsAre(1, 2, 3));
  EXPECT_THAT(area.words(area.owners()), ElementsAre(1, 1));
  EXPECT_THAT(area.words(area.units()), Each(1));

  // Everything the block converges now names it.
  EXPECT_EQ(SpecTable{}[spec.slot].convergence_block(), id);
  EXPECT_EQ(VariableTable{}[spec.varied].accessor(), id);
  EXPECT_EQ(VariableTable{}[spec.sampled].accessor(), id);
  EXPECT_EQ(VariableTable{}[tear_slot].accessor(), id);
  EXPECT_EQ(find_object(Name{"C1"}, HDKIND::convergence_block), id);
  EXPECT_THAT(host::describe_convergence_block(id),
              ElementsAre("CONVERGENCE C1 METHOD JOINT CLASS 3", "  TEARS S3", "  SPECS DS1",
                          "  VARIABLES 7 TOLERANCES 0.001000 0.001000 0.001000 0.001000 0.001000 0.001000"));
}

TEST_F(Paragraphs, TheBlockTakesItsOptionsFromTheBlockOptionSentenceOrElseItsDefaults) {
  add_stream("S3");
  settings().default_block_option() = 8;
  settings().free_water() = 9;
  const Word id = converge(
      "CONVERGENCE C1 RELAX\n"
      "  TEAR S3\n"
      "  BLOCK-OPTION CONV-LEVEL=6 VAR-LEVEL=1\n");
  ASSERT_NE(id, 0) << message_text();
  const BlockRecord block{id};
  EXPECT_THAT(block.words(17, 6), ElementsAre(6, 0, 0, 0, -imiss(), 8));
  EXPECT_EQ(block.word(31), 9);
  EXPECT_THAT(block.words(34, 4), ElementsAre(2, -imiss(), 1, 5));
  EXPECT_EQ(block.model_entry(), 1);
  EXPECT_EQ(block.routine_name(), Name{"RELAX"});
  EXPECT_EQ(block.model_name(), Name{"CVGMODEL"});
  EXPECT_EQ(block.model_keyword(), Keyword{"RELAX"});
}

/// Stands for the missing marker, which is the engine's, in tables made before it starts.
constexpr Real kMissing = -1;

struct StepCase {
  const char* text;
  Word kind;
  std::array<Real, 2> first_reals;
};

class SpecSteps : public ConvergenceTest, public testing::WithParamInterface<StepCase> {};

TEST_P(SpecSteps, AMissingRealParameterTakesTheStepOfItsSpec) {
  add_stream("S3");
  const DesignSpec spec = add_design_spec("DS1");
  add_optimization("O1");
  const SpecDetail detail = SpecTable{}.details()[spec.slot];
  const auto step = [](Real value) {
    const RealRecord record = allocate_reals(1);
    record.real(0) = value;
    return record.id();
  };
  detail.step_record() = step(0.25);
  detail.max_step_record() = step(4);
  const Word id = converge(GetParam().text, GetParam().kind);
  ASSERT_NE(id, 0) << message_text();
  const auto expected = [](Real value) { return value == kMissing ? rmiss() : value; };
  EXPECT_THAT(BlockRecord{id}.reals().first(2),
              ElementsAre(expected(GetParam().first_reals[0]), expected(GetParam().first_reals[1])));
}

// The user's blocks have the defaults 0.1 and missing; JOINT takes the step of spec 1 into parameter 1 only
// when it is missing, GRADIENT both always for a block of the solver's.
INSTANTIATE_TEST_SUITE_P(
    Paragraphs, SpecSteps,
    testing::Values(StepCase{"CONVERGENCE C1 JOINT\n  TEAR S3\n  SPEC DS1 1", 2, {0.1, kMissing}},
                    StepCase{"CONVERGENCE $OLV1 JOINT\n  TEAR S3\n  SPEC DS1 1", -2, {0.25, kMissing}},
                    StepCase{"CONVERGENCE $G1 GRADIENT\n  SPEC DS1 1\n  OPTIMIZE O1", 2, {0.25, 4}},
                    StepCase{"CONVERGENCE G1 GRADIENT\n  SPEC DS1 1\n  OPTIMIZE O1", 2, {0.1, 4}}));

struct PlotCase {
  const char* text;
  Word list_code;
  Word flag;
};

class StandardPlot : public ConvergenceTest, public testing::WithParamInterface<PlotCase> {};

TEST_P(StandardPlot, FlagsAllOrNothingAsTheMethodsParameterSays) {
  add_stream("S3");
  add_design_spec("DS1");
  const Word id = converge(GetParam().text);
  ASSERT_NE(id, 0) << message_text();
  const Word list = counts_of(id).plot_list();
  ASSERT_EQ(std::ssize(words_of(list)), 1);
  const PLTREC plot{words_of(list)[0]};
  EXPECT_EQ(plot.list_code(), GetParam().list_code);
  EXPECT_THAT(plot.settings(), ElementsAre(imiss(), -1, -1, -1, 1, 1, -1, 0));
  EXPECT_EQ(plot.stream_count(), 1);
  EXPECT_EQ(plot.variable_count(), 0);
  EXPECT_EQ(plot.variable_flags(), 0);
  // A flag for the tear, two for the state and one for each component.
  EXPECT_THAT(words_of(plot.stream_flags()), ElementsAre(GetParam().flag, GetParam().flag, GetParam().flag,
                                                         GetParam().flag, GetParam().flag));
  EXPECT_THAT(words_of(plot.spec_flags()), ElementsAre(GetParam().flag));
}

// JOINT asks for the standard plot with its third integer parameter, WAIT.
INSTANTIATE_TEST_SUITE_P(
    Paragraphs, StandardPlot,
    testing::Values(PlotCase{"CONVERGENCE C1 JOINT\n  TEAR S3\n  SPEC DS1 1", 2 * 3 * 5 * 7, 1},
                    PlotCase{"CONVERGENCE C1 JOINT\n  TEAR S3\n  SPEC DS1 1\n  PARAM WAIT=0", 7, 0}));

/// Sizes worked out as for the recycle above; the method's quadratic is in the host's table.
struct ClassCase {
  const char* text;
  Word method_class;
  std::array<Word, 4> method_sizes;  ///< S1 to S4.
  Word work_before_trailer;          ///< X0.
  Word reals;                        ///< R.
};

class EachClass : public ConvergenceTest, public testing::WithParamInterface<ClassCase> {};

TEST_P(EachClass, ABlockOfEachMethodClassIsSizedForWhatItConverges) {
  add_stream("S3");
  add_design_spec("DS1");
  const Optimum optimum = add_optimization("O1");
  const Word id = converge(GetParam().text);
  ASSERT_NE(id, 0) << message_text();
  EXPECT_THAT(messages(), IsEmpty()) << message_text();

  const Counts counts = counts_of(id);
  EXPECT_EQ(counts.method_class(), GetParam().method_class);
  const auto [s1, s2, s3, s4] = GetParam().method_sizes;
  EXPECT_THAT((std::array{counts.integer_state(), counts.real_state(), counts.integer_scratch(),
                          counts.real_scratch()}),
              ElementsAre(s1, s2, s3, s4));
  EXPECT_EQ(counts.trailer_position(), GetParam().work_before_trailer - 6 + 1);
  EXPECT_EQ(counts.word(counts.trailer_position() - 1), GetParam().reals + 1);
  EXPECT_GE(std::ssize(BlockRecord{id}.reals()), GetParam().reals);
  if (counts.optimizes()) {
    EXPECT_EQ(counts.optimization(), optimum.object);
    EXPECT_THAT(counts.words(24, 7), ElementsAre(1, 0, 43, 41, optimum.object, 1, 42));
    EXPECT_EQ(counts.word(33), 44);
    EXPECT_THAT(counts.words(45, 2), ElementsAre(1, 0));
    EXPECT_THAT(counts.specs(), ElementsAre(optimum.constraint));
    EXPECT_THAT(counts.list_entries(), ElementsAre(optimum.vary_spec));
    // A constraint at or above its bound is turned round, and counted after the equalities.
    EXPECT_EQ(SpecTable{}.details()[optimum.constraint].constraint_kind(), -2);
    EXPECT_EQ(SpecTable{}[optimum.constraint].number_in_block(), 1);
  }
}

// RELAX: n = NV2 = 2.  SECANT: n = NLS = 1.  GRADIENT: n = NGS = 1.  COMBINED: n = NV2 + NGS = 3, and the
// cross terms take p = NV2 + NSE = 3.
INSTANTIATE_TEST_SUITE_P(
    Paragraphs, EachClass,
    testing::Values(
        ClassCase{"CONVERGENCE C1 RELAX\n  TEAR S3", 1, {5, 7, 2, 0}, 92 + 18 + 1, 64},
        ClassCase{"CONVERGENCE C1 SECANT\n  SPEC DS1 0.5", 2, {4, 5, 0, 1}, 74, 35},
        ClassCase{"CONVERGENCE C1 JOINT\n  TEAR S3\n  SPEC DS1 0.5", 3, {57, 98, 8, 14}, 172, 171},
        ClassCase{"CONVERGENCE C1 GRADIENT\n  OPTIMIZE O1", 4, {1, 2, 5, 0}, 72, 17},
        ClassCase{"CONVERGENCE C1 COMBINED\n  TEAR S3\n  OPTIMIZE O1", 5, {3, 6, 0, 9}, 119, 64}));

// A size below 0 counts as none, since its words are counted into the record. With these cells SECANT's
// S1 and S3 would come to int(-3 + 0.1) = -2; with S1 = 0, X0 = 74 - 4 = 70 (see SECANT above).
TEST_F(Paragraphs, ANegativeSizeFromTheMethodTableCountsAsNone) {
  add_design_spec("DS1");
  const auto method = Table<SizedMethodRow>{tables().convergence_methods()}[code_of(host::Method::secant)];
  method.cross_terms() = 0;
  for (const Word size : {0, 2}) {
    method.cell(8 + 3 * size) = 0;
    method.cell(9 + 3 * size) = 0;
    method.cell(10 + 3 * size) = -3;
  }
  const Word id = converge("CONVERGENCE C1 SECANT\n  SPEC DS1 0.5");
  ASSERT_NE(id, 0) << message_text();
  const Counts counts = counts_of(id);
  EXPECT_EQ(counts.integer_state(), 0);
  EXPECT_EQ(counts.integer_scratch(), 0);
  EXPECT_EQ(counts.trailer_position(), 70 - 6 + 1);
}

struct Sections : ConvergenceTest {
  Sections() { add_stream("S3"); }
};

// As for RELAX above, with two entries after the trailer and the depth's room for each among the reals:
// X = 111 + 2 + 1 and R = 64 + 2·2.
TEST_F(Sections, EachSectionSentenceBecomesAnEntryThatTheSectionLibraryMakes) {
  const Word f1 = standin::add_object("F1", HDKIND::section, allocate<Section>(16).id());
  const Word id = converge("CONVERGENCE C1 RELAX\n  TEAR S3\n  SECTION F1\n  SECTION F9\n");
  ASSERT_NE(id, 0) << message_text();
  EXPECT_THAT(messages(), IsEmpty()) << message_text();

  const BlockRecord block{id};
  EXPECT_EQ(block.size(), 17 + 26 + 20 + 114);
  EXPECT_EQ(std::ssize(block.reals()), 68);
  const Counts counts = block.counts();
  EXPECT_EQ(counts.section_count(), 2);
  const WorkArea area{counts};
  EXPECT_EQ(area.LCNVR().size, 1 + 2);
  const auto listed = area.words(area.sections());
  const std::vector<Word> rows{listed.begin(), listed.end()};
  ASSERT_EQ(std::ssize(rows), 2);
  const VariableTable variables;
  for (const Word k : {0, 1}) {
    EXPECT_EQ(variables[rows[k]].accessor(), id);
    EXPECT_EQ(variables[rows[k]].sub_number(), k + 1) << "The library counts the sections of a paragraph.";
  }
  EXPECT_EQ(variables[rows[0]].object(), f1);
  EXPECT_EQ(variables[rows[1]].object(), 0);

  IU_DELCVG(id, 0);
  EXPECT_EQ(variables[rows[0]].accessor(), 0);
  EXPECT_TRUE(flowsheet_is_consistent());
}

// A negative depth counts as none: Q = (3·0 + 2)·(0 + 1) = 2 in place of 6, so R = 64 - 4 = 60, and the
// section adds no reals to it.
TEST_F(Sections, ANegativeDepthCountsAsNone) {
  const Word id = converge("CONVERGENCE C1 RELAX\n  TEAR S3\n  SECTION F1\n  PARAM DEPTH=-4\n");
  ASSERT_NE(id, 0) << message_text();
  EXPECT_EQ(counts_of(id).leading_reals(), 4 + 2);
  EXPECT_EQ(std::ssize(BlockRecord{id}.reals()), 60);
}

TEST_F(Sections, WithoutTheSectionLibraryTheSectionsAreLeftOut) {
  standin::provide_routine("GOLBRAN", "FTS_ADEFIN", nullptr);
  const Word id = converge("CONVERGENCE C1 RELAX\n  TEAR S3\n  SECTION F1\n");
  ASSERT_NE(id, 0) << message_text();
  EXPECT_EQ(counts_of(id).section_count(), 0);
  EXPECT_EQ(BlockRecord{id}.size(), 17 + 26 + 20 + 112);
}

struct LaterMethods : ConvergenceTest {
  LaterMethods() {
    add_stream("S3");
    add_design_spec("DS1");
  }
};

// LAGGED remembers as many iterations as its third parameter, WAIT, says: Q = (3·NLS + 2)·(2 + 1) = 15.
// Its standard plot follows its eighth, REPORT, which is 0.
TEST_F(LaterMethods, LaggedCountsItsHistoryAndItsPlotByItsOwnParameters) {
  const Word id = converge("CONVERGENCE C1 LAGGED\n  TEAR S3\n  SPEC DS1 0.5\n  PARAM DEPTH=5 WAIT=2");
  ASSERT_NE(id, 0) << message_text();
  EXPECT_THAT(messages(), IsEmpty()) << message_text();
  const Counts counts = counts_of(id);
  EXPECT_EQ(counts.method(), 8);
  EXPECT_EQ(counts.leading_reals(), 4 + 15);
  const auto plots = words_of(counts.plot_list());
  ASSERT_EQ(std::ssize(plots), 1);
  EXPECT_EQ(PLTREC{plots[0]}.list_code(), 7);
}

// PATTERN's constraint covers 3 elements: Q = (NSE 3 - NSU 1)·(WAIT 1 + 2) = 6. Methods from 10 on have no
// standard plot.
TEST_F(LaterMethods, PatternCountsItsHistoryByItsThirdParameterAndHasNoStandardPlot) {
  const Optimum optimum = add_optimization("O1");
  const SPCTAB constraint = SpecTable{}[optimum.constraint];
  constraint.word(15) = 1;
  constraint.word(16) = 2;
  constraint.word(17) = 4;
  const Word id = converge("CONVERGENCE C1 PATTERN\n  TEAR S3\n  OPTIMIZE O1\n  PARAM DEPTH=5 WAIT=1");
  ASSERT_NE(id, 0) << message_text();
  EXPECT_THAT(messages(), IsEmpty()) << message_text();
  const Counts counts = counts_of(id);
  EXPECT_EQ(counts.method_class(), 5);
  EXPECT_EQ(counts.leading_reals(), 4 + 6);
  EXPECT_EQ(counts.plot_list(), imiss());
}

// A method of class 0 has no sentences, since the table of sentence numbers covers classes 1 to 5. Its one
// real parameter is followed by the history of a class below 4: Q = (3·NLS + 2)·(0 + 1) = 2.
TEST_F(LaterMethods, AMethodOfAClassWithoutSentencesMakesAnEmptyBlock) {
  const auto method = Table<MethodRow>{tables().convergence_methods()}[code_of(host::Method::damped)];
  method.code() = 600;
  const Word id = converge("CONVERGENCE C1 DAMPED");
  ASSERT_NE(id, 0) << message_text();
  const Counts counts = counts_of(id);
  EXPECT_EQ(counts.method_class(), 0);
  EXPECT_EQ(counts.entry_count(), 0);
  EXPECT_EQ(counts.integer_parameter_count(), 0);
  EXPECT_EQ(counts.leading_reals(), 1 + 2);
}

}  // namespace
}  // namespace flowdeck
