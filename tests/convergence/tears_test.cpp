/*
 * Enters convergence paragraphs into a small flowsheet and checks which streams, specs and
 * controller or calculator variables become torn, by which block, and with what stored codes and
 * numbers. Most tests pass text to converge(), which gives the block's id or 0, and then compare
 * the tables and messages it leaves; others call IU_ATEARS, IU_ATEARV or IU_ANBLK directly to set
 * arguments and see status words that the text does not show. The tables are shared state that can
 * grow during a call. Messages stay until take_messages() clears them, so it runs after setup that
 * may report something.
 */
#include "flowsheet.h"
#include "support/consistency.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Tears : ConvergenceTest {
  Tears() {
    s3 = add_stream("S3");
    add_stream("S4");
    // One end is a unit and the other is 0; the rejection case that tears P1 relies on this to get
    // the outlet stream message.
    add_stream("P1", unit, 0);
    add_design_spec("DS1");
    add_controller("CT1", {"OUT1", "OUT2"});
  }

  /// The tolerance and trace limit that the tear of a stream was entered with.
  static std::pair<Real, Real> tolerance_of(Word slot) {
    // type() serves here as the position of the entry's first real, the tolerance. Three runs of
    // kStreamValues reals lie before the trace limit, so for a stream of 11 values it is found 33
    // places further on.
    const ACCTAB entry = VariableTable{}[slot];
    const AccessVector reals{VectorKind::reals};
    return {reals.reals(entry.type(), 1).front(), reals.reals(entry.type() + 3 * kStreamValues, 1).front()};
  }

  /// The variable OUT1 of the controller CT1.
  static Word first_output() {
    return CTLREC{find_object(Name{"CT1"}, HDKIND::controller)}.output_slots()[0];
  }

  // Searches by slot and not by key, because the key of a torn variable can be the slot or its
  // negative. Gives an empty optional when no tear has the slot.
  static std::optional<Tear> tear_of_variable(Word slot) {
    return first_of(TearTable{}.entries(), [slot](const Tear& entry) { return entry.slot() == slot; });
  }

  Word s3 = 0;
};

struct ToleranceCase {
  const char* entered;
  // Passed on to converge(): -2 enters the block as one that the user did not write.
  Word kind;
  Real tolerance;
  Real trace_limit;
};

class EnteredTolerance : public Tears, public testing::WithParamInterface<ToleranceCase> {};

TEST_P(EnteredTolerance, IsStoredNegatedWithATraceLimitOfAHundredthOfIt) {
  const Word id =
      converge(std::string{"CONVERGENCE $OLV1 RELAX\n  TEAR S3 "} + GetParam().entered, GetParam().kind);
  ASSERT_NE(id, 0) << message_text();
  // A torn stream is listed in its block by its positive slot, so the word can index the variable
  // table as it stands; a torn variable is listed negated.
  const auto [tolerance, trace_limit] = tolerance_of(counts_of(id).tears()[0]);
  EXPECT_DOUBLE_EQ(tolerance, GetParam().tolerance);
  EXPECT_DOUBLE_EQ(trace_limit, GetParam().trace_limit);
}

// An entered 5 is stored as -5 with a trace limit of 5 / 100 = 0.05. A negative entry is not
// simply negated: -5 gives -0.05, and the trace limit follows that value, 0.0005. Both 0 and * end
// at 0.0001. An explicit TRACE=0.3 is kept as entered in place of 0.1 / 100 = 0.001.
INSTANTIATE_TEST_SUITE_P(Paragraphs, EnteredTolerance,
                         testing::Values(ToleranceCase{"5", 2, -5, 0.05},
                                         ToleranceCase{"-5", 2, -0.05, 0.0005},
                                         ToleranceCase{"0", 2, -0.0001, 0.000001},
                                         ToleranceCase{"*", -2, -0.0001, 0.000001},
                                         ToleranceCase{"0.1 TRACE=0.3", 2, -0.1, 0.3}));

struct RejectionCase {
  const char* text;
  const char* routine;
  Word number;
  Severity severity;
  const char* phrase;
  // Whether a block is still made in spite of the message.
  bool made;
};

class Rejection : public Tears, public testing::WithParamInterface<RejectionCase> {
 protected:
  // Before each case S4 is torn by C9, a user's block, and S3 by $OLV9, a generated one. That is
  // why tearing S3 / S4 is refused for S4 alone, while the cases that tear only S3 show no message
  // about its present holder.
  Rejection() {
    converge("CONVERGENCE C9 RELAX\n  TEAR S4");
    converge("CONVERGENCE $OLV9 RELAX\n  TEAR S3", -2);
    take_messages();
  }
};

TEST_P(Rejection, IsReportedAndLeavesTheFlowsheetAsItWas) {
  // Counted after the constructor has made its two blocks, so the later comparison sees only what
  // the case itself adds.
  const Word blocks = problem().convergence_block_count();
  const Word id = converge(GetParam().text);
  EXPECT_EQ(id != 0, GetParam().made);
  // A list of one matcher also demands that nothing else was reported.
  EXPECT_THAT(messages(), ElementsAre(IsMessage(GetParam().routine, GetParam().number, GetParam().severity,
                                                GetParam().phrase)));
  EXPECT_EQ(problem().convergence_block_count(), blocks + (GetParam().made ? 1 : 0));
  EXPECT_TRUE(flowsheet_is_consistent());
}

// The severe cases make no block. The error and the warnings drop just the item they name and the
// block is made all the same, even in the last case, whose only tear variable is the one dropped.
INSTANTIATE_TEST_SUITE_P(
    Paragraphs, Rejection,
    testing::Values(
        RejectionCase{
            "CONVERGENCE C1 RELAX\n  TEAR S3 / S4", "ANBLK", 15, Severity::severe,
            "TEAR STREAM (S4 ) FOR CONVERGENCE BLOCK C1 IS ALSO A TEAR STREAM FOR CONVERGENCE BLOCK C9",
            false},
        RejectionCase{"CONVERGENCE C1 RELAX\n  TEAR P1", "ANBLK", 2, Severity::severe,
                      "IS A OUTLET STREAM FROM THE FLOWSHEET.", false},
        RejectionCase{"CONVERGENCE C1 RELAX", "ANBLK", 4, Severity::severe,
                      "SUCH SPECIFICATION IS REQUIRED FOR THE \"RELAX \" METHOD.", false},
        RejectionCase{"CONVERGENCE C1 SECANT", "ANBLK", 5, Severity::severe,
                      "A DESIGN SPECIFICATION MUST BE SPECIFIED FOR THE \"SECANT \" METHOD.", false},
        RejectionCase{"CONVERGENCE C1 JOINT", "ANBLK", 6, Severity::severe,
                      "MISSING TEAR STREAM, FORTRAN TEAR, OR DESIGN SPECIFICATION", false},
        RejectionCase{"CONVERGENCE C1 GRADIENT\n  SPEC DS1 1", "ANBLK", 7, Severity::severe,
                      "AN OPTIMIZATION SENTENCE MUST BE SPECIFIED FOR THE \"GRADIENT \" METHOD.", false},
        RejectionCase{"CONVERGENCE C1 JOINT\n  SPEC DS9 1 / DS1 1", "ADESPC", 1, Severity::error,
                      "DESIGN SPEC DS9 NOT PREVIOUSLY DEFINED IT WILL BE IGNORED", true},
        RejectionCase{"CONVERGENCE C1 RELAX\n  TEAR S3 COMP-GROUP=G9", "ANBLK", 3, Severity::warning,
                      "COMP-GROUP \"G9 \" NOT FOUND. SENTENCE IGNORED", true},
        RejectionCase{"CONVERGENCE C1 RELAX\n  TEAR-VAR CT1 OUT9", "ATEARV", 2, Severity::warning,
                      "TEAR-VAR \"OUT9 \" IS NOT DEFINED IN CONTROLLER BLOCK \"CT1 \".", true}));

// Sentence numbers count from 1, so a class whose SPEC sentence is the first one still requires it.
TEST_F(Tears, AClassWhoseSpecSentenceIsTheFirstStillRequiresIt) {
  // 1 is the lowest sentence number, so a check that took it for "no sentence" would let this
  // paragraph through without its SPEC.
  IU_CVGSKW[5 + kOneSpec - 1] = 1;
  EXPECT_EQ(converge("CONVERGENCE C1 SECANT"), 0);
  EXPECT_THAT(messages(), ElementsAre(IsMessage("ANBLK", 5, Severity::severe,
                                                R"(NO "SPEC" SPECIFIED FOR THE CONVERGENCE BLOCK.)")));
}

// Unlike S4 in the rejection cases, which a user's block holds, S3 is held here by a block entered
// with -2. The new block takes it over silently, and the lookup must then name C1 and no longer
// $OLV1.
TEST_F(Tears, AStreamTornByAGeneratedBlockIsTakenWithoutAMessage) {
  converge("CONVERGENCE $OLV1 RELAX\n  TEAR S3", -2);
  const Word id = converge("CONVERGENCE C1 RELAX\n  TEAR S3");
  ASSERT_NE(id, 0);
  EXPECT_THAT(messages(), IsEmpty()) << message_text();
  Word owner = 0;
  Name owner_name;
  // The first argument selects what is looked up: 0 takes a stream's id, 2 a variable's slot and 3
  // a spec's slot. The block that holds it comes back in the last two arguments.
  IU_AFLCVG(0, s3, owner, owner_name);
  EXPECT_EQ(owner, id);
  EXPECT_EQ(owner_name, Name{"C1"});
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(Tears, TheBlockThatConvergesASpecIsFoundUnlessItIsIgnored) {
  const Word id = converge("CONVERGENCE C1 SECANT\n  SPEC DS1 1");
  ASSERT_NE(id, 0) << message_text();
  const Word spec = SpecObject{find_object(Name{"DS1"}, HDKIND::design_spec)}.slot();
  Word owner = 0;
  Name owner_name;
  IU_AFLCVG(3, spec, owner, owner_name);
  EXPECT_EQ(owner, id);
  EXPECT_EQ(owner_name, Name{"C1"});

  standin::set_ignored(id);
  // owner and owner_name still hold C1 from the first lookup, so 0 and a blank name prove that the
  // routine clears both when it finds no active block.
  IU_AFLCVG(3, spec, owner, owner_name);
  EXPECT_EQ(owner, 0);
  EXPECT_EQ(owner_name, Name{});
}

// Tearing changes the variable's code from 10232 to 10234 and makes the convergence block its
// accessor. The entry keeps the former code and the controller, both negated, so that deleting the
// block can put them back; the end of the test checks that it does.
TEST_F(Tears, ATornVariableIsMarkedByItsCodeAndHandedBackWhenTheBlockGoes) {
  const Word controller = find_object(Name{"CT1"}, HDKIND::controller);
  const Word slot = CTLREC{controller}.output_slots()[0];
  const Word id = converge("CONVERGENCE C1 RELAX\n  TEAR-VAR CT1 OUT1 5 -1 9");
  ASSERT_NE(id, 0) << message_text();
  const ACCTAB entry = VariableTable{}[slot];
  EXPECT_EQ(AccessVector{VectorKind::codes}.at(entry.codes_position()), 10234);
  EXPECT_EQ(entry.negated_former_code(), -10232);
  EXPECT_EQ(entry.negated_holder(), -controller);
  EXPECT_EQ(entry.accessor(), id);
  // The first number is the tolerance, stored negated, so 5 becomes -5. The next two are stored as
  // entered, and the three that the paragraph leaves out hold the missing value.
  EXPECT_THAT(AccessVector{VectorKind::reals}.reals(-entry.negated_reals_position(), 6),
              ElementsAre(-5, -1, 9, rmiss(), rmiss(), rmiss()));
  EXPECT_THAT(counts_of(id).tears(), ElementsAre(-slot));
  EXPECT_EQ(flowsheet_options().tear_variable_count(), 1);
  Word owner = 0;
  Name owner_name;
  IU_AFLCVG(2, slot, owner, owner_name);
  EXPECT_EQ(owner, id);

  // Another block may not tear it too.
  EXPECT_NE(converge("CONVERGENCE C2 RELAX\n  TEAR-VAR CT1 OUT1\n  TEAR S3"), 0);
  EXPECT_THAT(messages(), ElementsAre(IsMessage("ATEARV", 4, Severity::error,
                                                "IS ALSO A TEAR-VAR FOR CONVERGENCE BLOCK C1")));

  IU_DELCVG(id, 0);
  // The table has grown since.
  const ACCTAB untorn = VariableTable{}[slot];
  EXPECT_EQ(AccessVector{VectorKind::codes}.at(untorn.codes_position()), 10232);
  EXPECT_EQ(untorn.accessor(), controller);
  EXPECT_EQ(untorn.negated_holder(), 0);
  // C2 still tears S3 at this point, but a torn stream does not count as a tear variable.
  EXPECT_EQ(flowsheet_options().tear_variable_count(), 0);
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(Tears, AStreamIsTornWithAVariableForEachValueOfItsSubstreams) {
  Word status = 0;
  // The tolerance is passed already negated. The 0 after it means no component group, 2 is the
  // tear option, and the last argument comes back as the origin of the tear. A status of -1 means
  // the stream was torn; the failing tests get 1.
  IU_ATEARS(s3, -0.01, 0, 2, status, 0.5, 1);
  ASSERT_EQ(status, -1) << message_text();
  const Tear tear = TearTable{}.entries()[1];
  EXPECT_EQ(tear.key(), s3);
  EXPECT_EQ(tear.origin(), 1);
  const ACCTAB entry = VariableTable{}[tear.slot()];
  EXPECT_EQ(entry.object(), s3);
  EXPECT_EQ(entry.element_count(), kStreamValues);
  EXPECT_LT(entry.offsets_position(), 0) << "A stream without a group has its offsets negated.";
  // Option 2 leaves out the temperature: the second state value after the components.
  EXPECT_THAT(AccessVector{VectorKind::codes}.words(entry.codes_position(), kStreamValues),
              ElementsAre(10422, 20422, 10321, 0, 30321, 40321, 50320, 60320, 70320, 80320, 90320));
  // Only classes 1 and 2 count, and a code's last digit gives its class: above, three codes end in
  // 1 and two in 2. The five that end in 0 add nothing, and the 1 subtracted is the temperature.
  EXPECT_EQ(entry.variable_count(), kClass1 + kClass2 - 1);
  EXPECT_EQ(entry.tear_option(), 2);
  EXPECT_EQ(flowsheet_options().tear_stream_count(), 1);
  // This total takes in every place of the stream, the one left out and those of class 0 included.
  EXPECT_EQ(semantic_words().tear_variable_total(), kStreamValues);
}

// G1 has a member in MIXED, so the values of that substream stay in use and the offsets run up to
// 10. G2 names only CISOLID, so each value of MIXED becomes -1 except the total, which keeps
// offset 2. The leading 0 appears in both results and so tells nothing about whether the first
// component is a member.
TEST_F(Tears, AGroupKeepsOnlyItsMembersAndASubstreamItLeavesOutKeepsItsTotal) {
  const Word listed = standin::add_component_group(Name{"G1"}, {{Name{"MIXED"}, {2}}});
  const Word other = standin::add_component_group(Name{"G2"}, {{Name{"CISOLID"}, {1}}});
  const auto offsets_of_tear = [&](Word group) {
    Word status = 0;
    IU_ATEARS(s3, -0.01, group, 0, status, 0.5, 1);
    EXPECT_EQ(status, -1) << message_text();
    // Rows count from 1, so the row count is also the index of the last entry, the one this tear
    // has just made.
    const ACCTAB entry = VariableTable{}[VariableTable{}.layout.count];
    const auto offsets = AccessVector{VectorKind::offsets}.words(entry.offsets_position(), kStreamValues);
    return std::vector<Word>{offsets.begin(), offsets.end()};
  };
  // The first offset is the stream's own, and is always 0.
  EXPECT_THAT(offsets_of_tear(listed), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
  EXPECT_THAT(offsets_of_tear(other), ElementsAre(0, -1, 2, -1, -1, -1, -1, -1, -1, -1, -1));
  const ACCTAB last = VariableTable{}[VariableTable{}.layout.count];
  // The same code stands third when S3 is torn without a group, so the place that survives is the
  // total.
  EXPECT_EQ(AccessVector{VectorKind::codes}.at(last.codes_position() + 2), 10321);
}

TEST_F(Tears, ASubstreamWithMoreValuesThanItsDefaultsIsNotTornByEitherGeneration) {
  // Raises the count to 12 while the defaults still cover 11 values, a mismatch that both routes
  // to a tear must refuse.
  stream_class.substreams()[1].value_count() = kStreamValues + 1;
  Word status = 0;
  IU_ATEARS(s3, -0.01, 0, 0, status, 0.5, 1);
  EXPECT_EQ(status, 1);
  converge("CONVERGENCE C1 RELAX\n  TEAR S3");
  const std::string phrase =
      R"(PROCESSED ONLY " 11" OF THE " 12" SUBSTREAM VARIABLES FOR SUBSTREAM "MIXED ".)";
  // The direct call reports through APHTER and the paragraph through APHTER2, with the same number
  // and text.
  EXPECT_THAT(messages(), ElementsAre(IsMessage("APHTER", 3, Severity::severe, phrase),
                                      IsMessage("APHTER2", 3, Severity::severe, phrase)));
  EXPECT_EQ(flowsheet_options().tear_stream_count(), 0);
}

TEST_F(Tears, WithoutDefaultVariablesAStreamIsNotTornAndEverySearchSaysSo) {
  // Clears the first word of the directory, which is enough to make it useless to every search.
  AccessVector{VectorKind::directory}.at(0) = 0;
  Word status = 0;
  IU_ATEARS(s3, -0.01, 0, 0, status, 0.5, 1);
  EXPECT_EQ(status, 1);
  const auto bad_directory =
      IsMessage("ASRCV", 1, Severity::severe, "BAD DEFAULT CONVERGENCE VARIABLES REENTER CONV-STREAM");
  // The order matters: four searches fail one after another, then the substream is given up, and
  // last the whole stream, with 0 of its 11 variables processed.
  EXPECT_THAT(messages(),
              ElementsAre(bad_directory, bad_directory, bad_directory, bad_directory,
                          IsMessage("APHTER", 1, Severity::severe,
                                    "SUBSTREAM \"MIXED \" NOT FOUND IN DIRECTORY OF CONVERGENCE VARIABLES."),
                          IsMessage("AU23", 1, Severity::severe,
                                    "PROCESSED ONLY 0 OF THE 11 STREAM VARIABLES FOR STREAM S3")));
  // The rows were asked for before it was known; they stay unwritten.
  for (const Tear tear : TearTable{}.entries()) EXPECT_EQ(tear.key(), 0);
  EXPECT_EQ(flowsheet_options().tear_stream_count(), 0);
}

TEST_F(Tears, OnlyParagraphsOfConvergenceBlocksAreTranslated) {
  const Paragraph paragraph = read("CONVERGENCE C1 RELAX\n  TEAR S3");
  // converge() is not used here, so the method has to be named by hand before IU_ANBLK is called.
  host::name_method(paragraph);
  Word id = paragraph.id();
  Word block = 5;
  Word status = 7;
  // block and status start at 5 and 7, values chosen to show that a call with kind 1 or 3 returns
  // without writing either of them.
  for (const Word kind : {1, 3}) IU_ANBLK(0, kind, 0, id, 0, block, status);
  EXPECT_EQ(block, 5);
  EXPECT_EQ(status, 7);
  EXPECT_EQ(TearTable{}.layout.count, 0);
  Word owner = 1;
  Name owner_name;
  // Stream 0 belongs to no block; owner starts at 1 so that the result must have been written.
  IU_AFLCVG(0, 0, owner, owner_name);
  EXPECT_EQ(owner, 0);
  EXPECT_EQ(owner_name, Name{});
}

TEST_F(Tears, ABlockDefinedAgainKeepsItsTearVariableTorn) {
  const Word slot = first_output();
  const Word first = converge("CONVERGENCE C1 RELAX\n  TEAR-VAR CT1 OUT1");
  const Word again = converge("CONVERGENCE C1 RELAX\n  TEAR-VAR CT1 OUT1");
  // The second paragraph finds OUT1 torn by the very block it defines. That must not be refused as
  // a tear of another block, nor counted twice.
  ASSERT_EQ(again, first) << message_text();
  const auto tear = tear_of_variable(slot);
  ASSERT_TRUE(tear);
  EXPECT_EQ(tear->key(), slot);
  EXPECT_EQ(flowsheet_options().tear_variable_count(), 1);
  EXPECT_EQ(VariableTable{}[slot].accessor(), again);
  EXPECT_TRUE(flowsheet_is_consistent());
}

// Only a positive reference marks the tear with its origin.
TEST_F(Tears, ATearVariableNamedByANegatedReferenceIsEnteredNegatedAndWithoutOrigin) {
  const Paragraph paragraph = read("CONVERGENCE C1 RELAX\n  TEAR-VAR CT1 OUT1");
  host::name_method(paragraph);
  const auto sentence = paragraph.find(ClassSentences{kTears}.tear_variable());
  ASSERT_TRUE(sentence);
  // Changes the reference inside the stored paragraph, after it is read and before IU_ANBLK
  // translates it.
  Word& holder = sentence->vector(1)[0];
  holder = -holder;
  Word id = paragraph.id();
  Word block = 0;
  Word status = 0;
  IU_ANBLK(0, 2, 0, id, 0, block, status);
  ASSERT_NE(block, 0) << message_text();

  const Word slot = first_output();
  const auto tear = tear_of_variable(slot);
  ASSERT_TRUE(tear);
  EXPECT_EQ(tear->key(), -slot);
  EXPECT_EQ(tear->origin(), 0);
}

TEST_F(Tears, ABlockOfTheSolversTakesNoDefaultsAndIsMarkedAsNotTheUsers) {
  const Word id = converge("CONVERGENCE $OLV1 RELAX\n  TEAR S3", -2);
  ASSERT_NE(id, 0) << message_text();
  EXPECT_EQ(counts_of(id).written_by_user(), 0);
  // The integer parameters start at counts.length(). The second one is still missing, which shows
  // that no default was filled in.
  EXPECT_EQ(counts_of(id).words(counts_of(id).length(), 2)[1], imiss());
}

/// A calculator block CALC that writes the variables it names, and has one of its own, X.
struct CalculatorTears : Tears {
  CalculatorTears() {
    const auto record = allocate<FDBREC>(40);
    record.kind() = OBJKND::calculator_block;
    record.word(9) = 10;
    calculator = record.id();
    // Enters X with the code 10232, the same untorn code that a controller's output has, so
    // tearing should turn it into 10234 too.
    variable = new_variable(-5, 10232, calculator);
    VariableTable{}.details()[variable].name() = Name{"X"};
    const BlockCounts counts = record.counts();
    counts.entry_count() = 1;
    counts.length() = 23;
    counts.slots()[0] = variable;
    const CalculatorTable table{AccessMode::add};
    table[table.new_row()].slot_count() = 1;
    table[table.new_row()].block() = calculator;
    names = table.details()[table.new_row()].row();
    standin::add_object("CALC", HDKIND::calculator_block, calculator);
  }

  void writes(const std::vector<Name>& written) const {
    std::vector<Word> words;
    for (const Name& name : written) words.insert(words.end(), name.words.begin(), name.words.end());
    // The names are stored as one run of words. An empty list is entered as 0, which IU_ATEARV
    // reports as a block without write-vars.
    CalculatorTable{}.details()[names].written_names() = written.empty() ? 0 : store(words).id();
  }

  Word tear(const Name& name) const {
    const CalculatorTable calculators;
    const VariableTable variables;
    // Starts at -1, so a returned 0 is known to come from the routine and to mean that nothing was
    // torn.
    Word slot = -1;
    // No convergence block exists yet, so kPendingOwner becomes the accessor of the entry. Only
    // the tolerance is given; the other five reals are missing.
    IU_ATEARV(kPendingOwner, calculator, name, 0.5, rmiss(), rmiss(), rmiss(), rmiss(), rmiss(),
              &word_at(calculators.layout.first), calculators.layout.width, calculators.layout.count,
              &word_at(calculators.layout.second), calculators.layout.second_width, 0,
              &word_at(variables.layout.first), variables.layout.width, variables.layout.count,
              &word_at(variables.layout.second), variables.layout.second_width, 0, slot, Name{"C1"});
    return slot;
  }

  Word calculator = 0;
  Word variable = 0;
  Word names = 0;
};

// The written names are checked before the variables the block holds. With no list the answer is
// message 1; X is held but not in the list {Y}, so message 3; Z is in the list but not held, so
// message 2.
TEST_F(CalculatorTears, OnlyAVariableThatTheBlockWritesAndHoldsCanBeTorn) {
  writes({});
  EXPECT_EQ(tear(Name{"X"}), 0);
  writes({Name{"Y"}});
  EXPECT_EQ(tear(Name{"X"}), 0);
  writes({Name{"Y"}, Name{"Z"}});
  EXPECT_EQ(tear(Name{"Z"}), 0);
  EXPECT_THAT(
      messages(),
      ElementsAre(IsMessage("ATEARV", 1, Severity::warning,
                            "FORTRAN BLOCK \"CALC \" DOES NOT HAVE WRITE-VARS. TEAR-VAR FOR THAT BLOCK"),
                  IsMessage("ATEARV", 3, Severity::warning,
                            "TEAR-VAR \"X \" IS NOT A WRITE-VAR OF FORTRAN BLOCK \"CALC \"."),
                  IsMessage("ATEARV", 2, Severity::warning,
                            "TEAR-VAR \"Z \" IS NOT DEFINED IN FORTRAN BLOCK \"CALC \".")));

  // X now stands second, so the search must go past the first name.
  writes({Name{"Y"}, Name{"X"}});
  take_messages();
  EXPECT_EQ(tear(Name{"X"}), variable);
  EXPECT_THAT(messages(), IsEmpty()) << message_text();
  const ACCTAB entry = VariableTable{}[variable];
  EXPECT_EQ(entry.accessor(), kPendingOwner);
  EXPECT_EQ(entry.negated_holder(), -calculator);
  EXPECT_EQ(AccessVector{VectorKind::codes}.at(entry.codes_position()), 10234);
  EXPECT_EQ(AccessVector{VectorKind::reals}.reals(-entry.negated_reals_position(), 1).front(), -0.5);
}

// The tear table's count of tear variables goes up by one for each variable torn, and down again when its
// tear goes.
TEST_F(CalculatorTears, ATornVariableIsCountedOnceUntilItsTearGoes) {
  writes({Name{"X"}});
  ASSERT_EQ(tear(Name{"X"}), variable) << message_text();
  EXPECT_EQ(flowsheet_options().tear_variable_count(), 1);
  // Tearing X again gives the same slot and must leave the count at 1.
  ASSERT_EQ(tear(Name{"X"}), variable);
  EXPECT_EQ(flowsheet_options().tear_variable_count(), 1);
  IU_DELTRS(0, variable);
  EXPECT_EQ(flowsheet_options().tear_variable_count(), 0);
  EXPECT_FALSE(tear_of_variable(variable));
}

}  // namespace
}  // namespace flowdeck
