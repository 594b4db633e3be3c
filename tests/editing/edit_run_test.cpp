/*
 * Reads a small flowsheet from text, applies DELETE paragraphs to it, and checks the links,
 * section chains, counts and messages that result. The starting line is S1 into H1, S2 on to H2,
 * and S3 out of H2. Most tests go through read_edit(); those that need a bare sentence or a single
 * phase build a paragraph with naming_paragraph() and call IU_DLBKST themselves. Phase 1 handles
 * blocks and queues stream deletions, phase 2 works through that queue, and phase 4 restores it.
 */
#include "host/edit_run.h"

#include "flowdeck/editing.h"
#include "object_makers.h"
#include "shared/records/objects.h"
#include "shared/records/sentences.h"
#include "shared/records/streams.h"
#include "shared/variable_access.h"
#include "support/consistency.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EditRunTest : public FlowsheetTest {
 protected:
  EditRunTest() {
    run.read_flowsheet(
        "BLOCK H1 HEATER\n"
        "BLOCK H2 HEATER\n"
        "FLOW S1 TO=H1\n"
        "FLOW S2 FROM=H1 TO=H2\n"
        "FLOW S3 FROM=H2\n");
  }

  host::EditRun run;
};

TEST_F(EditRunTest, TheFirstInputMakesAWholeFlowsheet) {
  const BLKREC h1{host::EditRun::block("H1")};
  EXPECT_THAT(h1.inlets(), ElementsAre(host::EditRun::stream("S1")));
  EXPECT_THAT(h1.outlets(), ElementsAre(host::EditRun::stream("S2")));
  EXPECT_EQ(STRREC{host::EditRun::stream("S2")}.destination(), host::EditRun::block("H2"));
  EXPECT_EQ(problem().block_count(), 2);
  EXPECT_EQ(problem().stream_count(), 3);
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(EditRunTest, ADeleteParagraphRemovesBlocksAndThenStreams) {
  // Clears what the first input reported, so that the messages compared below are those of the
  // edit.
  take_messages();
  run.read_edit(
      "DELETE\n"
      "  BLOCK H2\n"
      "  STREAM S3 S1\n");
  // H2 goes before the streams are looked at. That detaches S3, which can then be deleted, while
  // S1 still feeds H1 and is refused with a severe message.
  EXPECT_EQ(host::EditRun::block("H2"), 0);
  EXPECT_EQ(host::EditRun::stream("S3"), 0);
  EXPECT_NE(host::EditRun::stream("S1"), 0);
  // S2 survives the loss of H2 with an open end.
  EXPECT_EQ(STRREC{host::EditRun::stream("S2")}.destination(), 0);
  EXPECT_THAT(messages(), ElementsAre(IsMessage("DLBKST", 5, Severity::severe,
                                                "STREAM: \"S1 \", TO BE DELETED, IS STILL ATTACHED "
                                                "TO BLOCK: \"H1 \".")));
  EXPECT_EQ(edit_marks().input_changed(), 1);
  EXPECT_THAT(host::EditRun::readback(), IsEmpty());
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(EditRunTest, ABlockWhoseConnectionsAreRestatedKeepsThem) {
  // The sentence repeats what H1 already has, so nothing is left to apply and the result is 0; the
  // next test, with another inlet, gets 1.
  EXPECT_EQ(run.read_edit("DELETE\n  CONNECT H1 IN=S1 OUT=S2\n"), 0);
  EXPECT_EQ(STRREC{host::EditRun::stream("S1")}.destination(), host::EditRun::block("H1"));
  EXPECT_EQ(STRREC{host::EditRun::stream("S2")}.source(), host::EditRun::block("H1"));
}

TEST_F(EditRunTest, ABlockWhoseConnectionsDifferIsDisconnectedForTheEngineToConnectAgain) {
  // One differing inlet cuts all of H1's links, even S2, whose OUT matches. The far end of S2 at
  // H2 is not touched.
  EXPECT_EQ(run.read_edit("DELETE\n  CONNECT H1 IN=S3 OUT=S2\n"), 1);
  EXPECT_EQ(STRREC{host::EditRun::stream("S1")}.destination(), 0);
  EXPECT_EQ(STRREC{host::EditRun::stream("S2")}.source(), 0);
  EXPECT_EQ(STRREC{host::EditRun::stream("S2")}.destination(), host::EditRun::block("H2"));
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(EditRunTest, ABlockMovesToAnotherSectionWithItsFeedsAndOutlets) {
  const Section other = allocate<Section>(16);
  standin::add_object("OTHER", HDKIND::section, other.id());
  const Word h1 = host::EditRun::block("H1");
  run.read_edit("DELETE\n  CONNECT H1 IN=S1 OUT=S2\n", other.id());
  EXPECT_EQ(BLKREC{h1}.section(), other.id());
  EXPECT_EQ(other.first_block(), h1);
  // The feed S1 heads the new section's stream chain and the outlet S2 ends it.
  EXPECT_EQ(other.first_stream(), host::EditRun::stream("S1"));
  EXPECT_EQ(other.last_stream(), host::EditRun::stream("S2"));
  // The old section's chain closes up, which makes H2 its head.
  EXPECT_EQ(Section{run.section()}.first_block(), host::EditRun::block("H2"));
  EXPECT_EQ(BLKREC{h1}.options().word(4), -imiss());
  EXPECT_TRUE(flowsheet_is_consistent());
}

/// A DELETE paragraph of one sentence that names an object in its only row, as a sentence of a kind that
/// states no connections is stored: its record ends before the words of a second row.
Paragraph naming_paragraph(Word sentence_number, const Name& name) {
  const Sentence sentence = allocate<Sentence>(Sentence::size_for(1));
  sentence.number() = sentence_number;
  // Two words past the header hold the name and end the record, so code that looked for streams in
  // a second row would read beyond it.
  const Record values = allocate(Sentence::kFirstValue + 2);
  values.field<Name>(Sentence::kFirstValue) = name;
  sentence.integers_id() = values.id();
  // One row in the first group, starting at the first value.
  sentence.count(1) = 1;
  sentence.position(1) = Sentence::kFirstValue;
  const Paragraph paragraph = allocate<Paragraph>(Paragraph::kSize);
  // An empty table list; the paragraph still needs a record there.
  paragraph.table_list() = allocate(0).id();
  paragraph.add(sentence, 0);
  return paragraph;
}

TEST_F(EditRunTest, ASentenceWithoutStreamRowsStatesNoStreams) {
  constexpr Word kDesignSpecSentence = 4;
  settings().edit_mode() = 1;
  const BLKREC h1{host::EditRun::block("H1")};
  // The sentence names H1 without streams while H1 has S1 and S2. That counts as a difference, so
  // H1 is disconnected and the sentence stays in the paragraph.
  const Paragraph differs = naming_paragraph(kDesignSpecSentence, Name{"H1"});
  IU_DLBKST(1, differs.id(), 0);
  EXPECT_EQ(differs.sentence_count(), 1) << "kept for the engine to apply";
  EXPECT_EQ(STRREC{host::EditRun::stream("S1")}.destination(), 0);
  EXPECT_EQ(STRREC{host::EditRun::stream("S2")}.source(), 0);

  // A block without streams has the same connections as such a sentence.
  h1.inlet_count() = h1.outlet_count() = 0;
  // Both sides are now without streams, so the sentence counts as restated and is taken out of the
  // paragraph.
  const Paragraph same = naming_paragraph(kDesignSpecSentence, Name{"H1"});
  IU_DLBKST(1, same.id(), 0);
  EXPECT_EQ(same.sentence_count(), 0);
}

// Taken from the block's old section, the feed would stay in its own section's chain as well.
TEST_F(EditRunTest, AMovedBlockTakesAFeedOutOfTheFeedsOwnSection) {
  const Section own = allocate<Section>(16);
  const Section target = allocate<Section>(16);
  standin::add_object("OWN", HDKIND::section, own.id());
  standin::add_object("TARGET", HDKIND::section, target.id());
  const Word s1 = host::EditRun::stream("S1");
  // Moves S1 from the run's section to its own, so that the feed and its block H1 lie in different
  // sections.
  IU_CHSEC2(s1, own.id(), run.section());
  run.read_edit("DELETE\n  CONNECT H1 IN=S1 OUT=S2\n", target.id());
  // S1 was the only stream there, so both ends of the chain must return to 0.
  EXPECT_EQ(own.first_stream(), 0);
  EXPECT_EQ(own.last_stream(), 0);
  EXPECT_EQ(target.first_stream(), s1);
  EXPECT_EQ(STRREC{s1}.section(), target.id());
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(EditRunTest, ThePendingStreamsComeBackWithoutASaveAfterTheFirstPhase) {
  constexpr Word kDeleteStreamSentence = 3;
  constexpr Word kRestore = 4;
  const Paragraph paragraph = naming_paragraph(kDeleteStreamSentence, Name{"S3"});
  const Word sentence = paragraph.first_sentence();
  IU_DLBKST(1, paragraph.id(), 0);
  // Wipes the queue that phase 1 has just filled, so phase 4 has only the paragraph to rebuild it
  // from.
  semantic_words().first_pending_deletion() = semantic_words().last_pending_deletion() = 0;
  IU_DLBKST(kRestore, paragraph.id(), 0);
  EXPECT_EQ(semantic_words().first_pending_deletion(), sentence);
  EXPECT_EQ(semantic_words().last_pending_deletion(), sentence);
  take_messages();
  IU_DLBKST(2, paragraph.id(), 0);
  // S3 is still the outlet of H2. The refusal therefore shows that phase 2 reached the restored
  // entry.
  EXPECT_THAT(messages(), ElementsAre(IsMessage("DLBKST", 5, Severity::severe, "STREAM: \"S3 \"")));
}

TEST_F(EditRunTest, UnknownNamesAreReported) {
  take_messages();
  // The two names take different paths, with message 2 for the block and 4 for the stream, and
  // neither changes a count.
  run.read_edit("DELETE\n  BLOCK X9\n  STREAM X8\n");
  EXPECT_THAT(
      messages(),
      ElementsAre(IsMessage("DLBKST", 2, Severity::warning, "BLOCK: \"X9 \" TO BE DELETED IS NOT FOUND."),
                  IsMessage("DLBKST", 4, Severity::warning, "STREAM: \"X8 \" TO BE DELETED IS NOT FOUND.")));
  EXPECT_EQ(problem().block_count(), 2);
  EXPECT_EQ(problem().stream_count(), 3);
}

TEST_F(EditRunTest, ShowsTheRemovalsAsReadbackText) {
  const Word sensitivity = make_sensitivity_block(*this);
  // Makes the sensitivity block's slot refer to H1, so that deleting H1 takes the sensitivity
  // block with it and leaves a removal to show.
  slot(made_slots.front()).object() = host::EditRun::block("H1");
  slot(made_slots.front()).accessor_kind() = ACCKND::sensitivity_block;
  run.read_edit(
      "DELETE\n"
      "  BLOCK H1\n");
  EXPECT_FALSE(is_live(sensitivity));
  EXPECT_THAT(host::EditRun::readback(), ElementsAre(testing::StartsWith(" ? %D SENSITIVITY OBJECT ?")));
}

}  // namespace
}  // namespace flowdeck
