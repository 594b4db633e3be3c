/*
 * Convergence blocks are redefined, robbed of a spec, deleted and rejected here, and the tests
 * then look for what should be gone or handed on: records, tears, spec owners and pending claims.
 * Where records are counted, the paragraph is stored with read() first and translated inside
 * records_left_by, so that its own sentences stay out of the count. The IDs left over are compared
 * with sets gathered from the surviving block by plots_and_description_of or records_of. The
 * fixture's streams and design spec are what the paragraphs name, so a leftover shows as a table
 * row that still points to a block.
 */
#include <set>

#include "convergence/plots.h"
#include "flowsheet.h"
#include "support/block_belongings.h"
#include "support/consistency.h"

namespace flowdeck {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAreArray;

struct Lifecycle : ConvergenceTest {
  Lifecycle() {
    s3 = add_stream("S3");
    s4 = add_stream("S4");
    // The rejection test counts on S1 being refused as a tear, because it is an inlet stream; S3
    // and S4 can be torn.
    feed = add_stream("S1", 0, unit);
    ds1 = add_design_spec("DS1");
  }

  /// Every record that belongs to a block: itself, its message buffer, its affected node and its belongings.
  static std::set<Word> records_of(Word block) {
    // Word of the node record that holds the ID of a further record, or 0 when there is none.
    constexpr Word kNodeList = 4;
    const BlockRecord record{block};
    std::set<Word> records = plots_and_description_of(record);
    records.insert(block);
    records.insert(record.message_buffer());
    const Word node = record.word(16);
    records.insert(node);
    // A 0 must stay out of the set: it is no record, and the comparison with the records left
    // would then expect one that cannot appear.
    if (Record{node}.word(kNodeList) != 0) records.insert(Record{node}.word(kNodeList));
    return records;
  }

  static std::vector<Word> as_vector(const std::set<Word>& records) {
    return {records.begin(), records.end()};
  }

  /// No table entry waits any longer for a block to claim it.
  static void expect_nothing_pending() {
    // EXPECT rather than ASSERT lets the scan go on after a stale entry, so one run prints the row
    // of every entry still pending.
    for (const ACCTAB entry : VariableTable{}.entries())
      EXPECT_NE(entry.accessor(), kPendingOwner) << entry.row();
    for (const SPCTAB entry : SpecTable{}.entries())
      EXPECT_NE(entry.convergence_block(), kPendingOwner) << entry.row();
  }

  // Streams in the order of the tear table. A key of 0 marks a row without a stream and is passed
  // over, so an empty result means that nothing is torn.
  static std::vector<Word> torn_streams() {
    std::vector<Word> streams;
    for (const Tear tear : TearTable{}.entries()) {
      if (tear.key() != 0) streams.push_back(tear.key());
    }
    return streams;
  }

  Word s3 = 0;
  Word s4 = 0;
  Word feed = 0;
  // Its slot is the row in SpecTable and its varied member the row in VariableTable; the tests
  // look up owners through both.
  DesignSpec ds1{};
};

// The two paragraphs share nothing but the ID: JOINT takes S3 and DS1, RELAX takes S4. A tear on
// S3 or an owner on DS1 afterwards can therefore come from the old block alone.
TEST_F(Lifecycle, ABlockDefinedAgainTakesTheOldIdAndLeavesNothingOfTheOldOne) {
  const Word first = converge("CONVERGENCE C1 JOINT\n  TEAR S3\n  SPEC DS1 0.5");
  ASSERT_NE(first, 0) << message_text();
  const Paragraph again = read("CONVERGENCE C1 RELAX\n  TEAR S4");
  Word second = 0;
  const auto left = records_left_by([&] { second = host::translate_convergence(again); });

  EXPECT_EQ(second, first);
  EXPECT_THAT(messages(), ElementsAre(IsMessage("ADFBLK", 2, Severity::warning,
                                                "DUPLICATE CONVERGENCE BLOCK \"C1 \" SPECIFIED")));
  // Class 1 is RELAX; the replaced JOINT block had class 3. Since the ID is the same, this is what
  // shows that the contents are new.
  EXPECT_EQ(counts_of(second).method_class(), 1);
  EXPECT_THAT(torn_streams(), ElementsAre(s4));
  // An owner of 0 means that the spec is free for another block.
  EXPECT_EQ(SpecTable{}[ds1.slot].convergence_block(), 0);
  // Still 1: the old block must be counted out before or as the new one is counted in.
  EXPECT_EQ(problem().convergence_block_count(), 1);
  EXPECT_EQ(find_object(Name{"C1"}, HDKIND::convergence_block), first);
  // The old block's plots went with it; the new block's stand under the old ID.
  EXPECT_THAT(left, UnorderedElementsAreArray(as_vector(plots_and_description_of(BlockRecord{second}))));
  expect_nothing_pending();
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(Lifecycle, ABlockWithoutEntriesDefinedAgainIsReplacedToo) {
  // Its only spec is refused, so the block converges nothing and its deleter leaves it alone.
  const Word first = converge("CONVERGENCE C1 JOINT\n  SPEC NOSUCH 0.5");
  ASSERT_NE(first, 0) << message_text();
  // The case depends on this: with an entry in the block, this would merely repeat the test above.
  ASSERT_EQ(counts_of(first).entry_count(), 0);
  // Clears the complaint about NOSUCH, so that the check below sees the messages of the second
  // paragraph alone.
  take_messages();

  const Word second = converge("CONVERGENCE C1 JOINT\n  TEAR S4");
  EXPECT_EQ(second, first);
  EXPECT_THAT(messages(), ElementsAre(IsMessage("ADFBLK", 2, Severity::warning)));
  EXPECT_THAT(torn_streams(), ElementsAre(s4));
  EXPECT_EQ(problem().convergence_block_count(), 1);
  EXPECT_EQ(find_object(Name{"C1"}, HDKIND::convergence_block), first);
  EXPECT_TRUE(flowsheet_is_consistent());
}

// Outside an edit run the same redefinition gives the duplicate warning of ADFBLK; here the trace
// it leaves is the input_changed mark.
TEST_F(Lifecycle, InAnEditRunABlockIsReplacedSilentlyAndKeepsItsMessageBuffer) {
  settings().edit_mode() = 1;
  const Word first = converge("CONVERGENCE C1 RELAX\n  TEAR S3");
  // Noted before the replacement: both blocks have the same ID, so the old buffer could not be
  // read from the record afterwards.
  const Word buffer = BlockRecord{first}.message_buffer();
  // Reset after the first definition, so that a 1 at the end can come from the replacement alone.
  edit_marks().input_changed() = 0;
  const Word second = converge("CONVERGENCE C1 RELAX\n  TEAR S4");
  EXPECT_EQ(second, first);
  EXPECT_THAT(messages(), IsEmpty()) << message_text();
  EXPECT_EQ(BlockRecord{second}.message_buffer(), buffer);
  EXPECT_EQ(edit_marks().input_changed(), 1);
  EXPECT_TRUE(flowsheet_is_consistent());
}

// A spec has one owner. When C2 claims DS1, C1 loses the sole thing it converged, and the block
// goes with it.
TEST_F(Lifecycle, ASpecTakenFromAnotherBlockDeletesThatBlock) {
  const Word first = converge("CONVERGENCE C1 SECANT\n  SPEC DS1 0.5");
  ASSERT_NE(first, 0) << message_text();
  // Must be gathered while C1 is live; once the second paragraph is translated, its record can no
  // longer be asked for its plots.
  const std::set<Word> left_of_first = plots_and_description_of(BlockRecord{first});
  const Paragraph second_paragraph = read("CONVERGENCE C2 SECANT\n  SPEC DS1 0.7");
  Word second = 0;
  const auto left = records_left_by([&] { second = host::translate_convergence(second_paragraph); });

  ASSERT_NE(second, 0) << message_text();
  EXPECT_THAT(messages(), IsEmpty()) << message_text();
  EXPECT_FALSE(is_live(first));
  EXPECT_EQ(find_object(Name{"C1"}, HDKIND::convergence_block), 0);
  // C1 counted out and C2 counted in.
  EXPECT_EQ(problem().convergence_block_count(), 1);
  EXPECT_EQ(SpecTable{}[ds1.slot].convergence_block(), second);
  // The varied variable has to change hands together with its spec, or the two tables would name
  // different blocks.
  EXPECT_EQ(VariableTable{}[ds1.varied].accessor(), second);
  EXPECT_THAT(counts_of(second).specs(), ElementsAre(ds1.slot));
  // The records that remain must be exactly those reachable from C2, so one that nothing points to
  // fails the test, as does one that is missing.
  EXPECT_THAT(left, UnorderedElementsAreArray(as_vector(records_of(second))));
  // The deleter frees the record alone: the plots and the description are its caller's to free.
  for (const Word record : left_of_first) EXPECT_TRUE(is_live(record));
  expect_nothing_pending();
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(Lifecycle, DeletingABlockGivesUpItsTearsAndSpecs) {
  const Word id = converge("CONVERGENCE C1 JOINT\n  TEAR S3\n  SPEC DS1 0.5");
  ASSERT_NE(id, 0) << message_text();
  // Read before the deletion, since the slot is listed in the block itself.
  const Word tear_slot = counts_of(id).tears()[0];
  // A positive ID deletes the block; the reuse tests pass a negative one to have it kept.
  IU_DELCVG(id, 0);

  EXPECT_FALSE(is_live(id));
  EXPECT_THAT(torn_streams(), IsEmpty());
  // The tear's row in the variable table is given back as well, whereas the spec keeps its row and
  // just loses its owner.
  EXPECT_TRUE(VariableTable{}[tear_slot].is_free());
  EXPECT_EQ(SpecTable{}[ds1.slot].convergence_block(), 0);
  EXPECT_EQ(flowsheet_options().tear_stream_count(), 0);
  EXPECT_EQ(problem().convergence_block_count(), 0);
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(Lifecycle, ARejectedParagraphGivesUpWhatItTookAndLeavesNoRecord) {
  // S1 stands last, behind two tears that can be taken, so the refusal comes when there is
  // something to give up.
  const Paragraph rejected = read("CONVERGENCE C1 JOINT\n  TEAR S3 / S4 / S1\n  SPEC DS1 0.5");
  // Neither a block ID nor the 0 of a rejection, so the check for 0 proves that the call returned
  // it.
  Word block = -1;
  const auto left = records_left_by([&] { block = host::translate_convergence(rejected); });
  EXPECT_EQ(block, 0);
  EXPECT_THAT(messages(), ElementsAre(IsMessage("ANBLK", 1, Severity::severe,
                                                "SPECIFIED TEAR STREAM (S1 ) IS A INLET STREAM")));
  EXPECT_THAT(left, IsEmpty());
  EXPECT_THAT(torn_streams(), IsEmpty());
  EXPECT_EQ(flowsheet_options().tear_stream_count(), 0);
  expect_nothing_pending();
  EXPECT_TRUE(is_live(rejected.id())) << "The stored sentences stay the caller's.";
  EXPECT_TRUE(flowsheet_is_consistent());
}

// OPTIMIZE O9 fails once S3 and DS1 have been taken. An entry still marked kPendingOwner would be
// claimed by the next block, so the test defines one and counts what it holds.
TEST_F(Lifecycle, ABlockRejectedLateGivesUpItsSpecsAndTheNextBlockAdoptsNothing) {
  const Word rejected = converge("CONVERGENCE C1 COMBINED\n  TEAR S3\n  SPEC DS1 0.5\n  OPTIMIZE O9");
  EXPECT_EQ(rejected, 0);
  EXPECT_THAT(messages(),
              ElementsAre(IsMessage("ANBLK", 8, Severity::severe, "OPTIMIZATION O9 HAS NOT BEEN DEFINED.")));
  expect_nothing_pending();
  EXPECT_EQ(SpecTable{}[ds1.slot].convergence_block(), 0);
  EXPECT_THAT(torn_streams(), IsEmpty());

  const Word next = converge("CONVERGENCE C2 RELAX\n  TEAR S4");
  ASSERT_NE(next, 0) << message_text();
  EXPECT_EQ(counts_of(next).tear_count(), 1);
  // S4 is its one entry. A spec or tear left pending by C1 would raise this count above 1.
  EXPECT_EQ(counts_of(next).entry_count(), 1);
  EXPECT_EQ(SpecTable{}[ds1.slot].convergence_block(), 0);
  EXPECT_TRUE(flowsheet_is_consistent());
}

// A paragraph that fails late, and the one message expected for it.
struct LateFailure {
  const char* text;
  const char* routine;
  Word number;
  Severity severity;
  const char* phrase;
};

class FailedStep : public Lifecycle, public testing::WithParamInterface<LateFailure> {
 protected:
  // With false the spec varies nothing, which is what the second case needs to overfill LSPEC.
  FailedStep() { add_design_spec("DC1", false); }
};

// A step that fails after the tears and specs were taken rejects the paragraph as a missing tear would.
TEST_P(FailedStep, RejectsTheParagraphAndLeavesNoBlock) {
  const Paragraph rejected = read(GetParam().text);
  Word block = -1;
  // Taken beforehand, so that the check compares with the state before the call rather than with a
  // fixed number.
  const Word blocks = problem().convergence_block_count();
  const auto left = records_left_by([&] { block = host::translate_convergence(rejected); });
  EXPECT_EQ(block, 0);
  EXPECT_THAT(messages(), ElementsAre(IsMessage(GetParam().routine, GetParam().number, GetParam().severity,
                                                GetParam().phrase)));
  // Only the parameter sentence that the paragraph was given for its defaults is left, in the paragraph.
  std::vector<Word> given_sentence;
  // A sentence added during translation shows up in both lists: among the paragraph's sentences
  // and among the records left. It brings three records: itself, its integers and its reals.
  for (const Sentence sentence : rejected.sentences()) {
    if (std::ranges::find(left, sentence.id()) != left.end())
      given_sentence.insert(given_sentence.end(),
                            {sentence.id(), sentence.integers_id(), sentence.reals_id()});
  }
  // Exact in both directions: if no sentence was added, the expected list is empty and nothing may
  // be left.
  EXPECT_THAT(left, UnorderedElementsAreArray(given_sentence));
  EXPECT_EQ(problem().convergence_block_count(), blocks);
  EXPECT_EQ(find_object(Name{"C1"}, HDKIND::convergence_block), 0);
  EXPECT_THAT(torn_streams(), IsEmpty());
  expect_nothing_pending();
  EXPECT_TRUE(is_live(rejected.id())) << "The stored sentences stay the caller's.";
  EXPECT_TRUE(flowsheet_is_consistent());
}

// The host numbers plots from 1 to 9. A spec that varies nothing has no place among the specs of a method
// that varies one variable for each spec.
INSTANTIATE_TEST_SUITE_P(
    Paragraphs, FailedStep,
    testing::Values(LateFailure{"CONVERGENCE C1 JOINT\n  TEAR S3\n  SPEC DS1 0.5\n  PLOT 12 TEAR=S3", "ULINT",
                                1, Severity::error, "WHICH IS GREATER THAN THE UPPER LIMIT OF: \" 9\"."},
                    LateFailure{"CONVERGENCE C1 JOINT\n  TEAR S3\n  SPEC DC1 0.5", "ABINTL", 1,
                                Severity::severe,
                                "NO ROOM FOR FURTHER ENTRIES IN DIRECTORY LSPEC OF BLOCK C1"}));

}  // namespace
}  // namespace flowdeck
