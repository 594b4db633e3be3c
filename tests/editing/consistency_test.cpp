/*
 * Builds a minimal flowsheet by hand, breaks one link, count or reference at a time, and matches
 * the message that flowsheet_is_consistent() then gives. The fixture leaves a flowsheet that
 * passes: the block is registered, chained and counted. Tests that add objects raise the matching
 * count as well, since a second discrepancy could be the one that gets reported. Several tests
 * also repair the damage or shift it to another record, which shows that the message follows the
 * records.
 */
#include "support/consistency.h"

#include "editing/deletion/records.h"
#include "shared/records/streams.h"
#include "standin/flowsheet.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::HasSubstr;
using testing::Not;

class ConsistencyTest : public EngineTest {
 protected:
  /// A section of the top level with one block and one stream in its chains.
  ConsistencyTest() {
    standin::add_object("S", HDKIND::section, section.id());
    standin::add_object("B1", HDKIND::block, block.id());
    block.section() = section.id();
    // A chain of one has the same block as head and tail.
    section.first_block() = section.last_block() = block.id();
    // Without this step the directory would hold one block against a count of 0, and the flowsheet
    // would fail before a test touched it.
    ++problem().block_count();
  }

  static std::string failure() { return flowsheet_is_consistent().message(); }

  Section section = allocate<Section>(16);
  BLKREC block = allocate<BLKREC>(60);
};

TEST_F(ConsistencyTest, AWholeFlowsheetPasses) { EXPECT_TRUE(flowsheet_is_consistent()); }

TEST_F(ConsistencyTest, FindsABrokenChain) {
  const BLKREC second = allocate<BLKREC>(60);
  standin::add_object("B2", HDKIND::block, second.id());
  ++problem().block_count();
  second.section() = section.id();
  // The links now run on to the second block, while the section's tail still names the first.
  block.next() = second.id();
  EXPECT_THAT(failure(),
              HasSubstr("block chain ends at " + std::to_string(second.id()) + " but its tail is"));

  section.last_block() = second.id();
  // The tail is right by now, so what remains wrong is that the chain leads to a freed record.
  DMS_ATFREE(second.id());
  EXPECT_THAT(failure(), HasSubstr("which is no live record"));
}

TEST_F(ConsistencyTest, FindsABlockAndAStreamThatDisagreeOnTheirConnection) {
  const auto stream = allocate<STRREC>(STRREC::kBareSize);
  standin::add_object("S1", HDKIND::stream, stream.id());
  ++problem().stream_count();
  const auto with_inlet = [&stream](const char* name) {
    // The inlet list starts at offset 60 and holds one stream, hence 61 words.
    const auto made = allocate<BLKREC>(61);
    standin::add_object(name, HDKIND::block, made.id());
    ++problem().block_count();
    made.inlet_count() = 1;
    made.inlets_offset() = 60;
    made.inlets()[0] = stream.id();
    return made;
  };
  const BLKREC first = with_inlet("B3");
  stream.destination() = first.id();
  ASSERT_TRUE(flowsheet_is_consistent());

  // A second block takes the stream in, and the first still names it.
  const BLKREC second = with_inlet("B4");
  EXPECT_THAT(failure(), HasSubstr("Block " + std::to_string(second.id()) + " lists stream " +
                                   std::to_string(stream.id()) + ", whose destination is " +
                                   std::to_string(first.id()) + "."));
  // This satisfies the second block and leaves the first as the one whose list is wrong.
  stream.destination() = second.id();
  EXPECT_THAT(failure(), HasSubstr("Block " + std::to_string(first.id()) + " lists stream"));

  // The stream comes from a block that does not list it.
  first.inlet_count() = 0;
  // With the first block's inlet list emptied, its claim on the stream is gone and the source is
  // the only link in dispute.
  stream.source() = first.id();
  EXPECT_THAT(failure(),
              HasSubstr("'s source is block " + std::to_string(first.id()) + ", which does not list it."));
}

TEST_F(ConsistencyTest, FindsAMemberOutsideItsChain) {
  // The block still names the section, whose chain is now empty.
  section.first_block() = section.last_block() = 0;
  EXPECT_THAT(failure(), HasSubstr("but is not in its chain"));
}

TEST_F(ConsistencyTest, FindsACountThatDiffersFromTheDirectory) {
  ++problem().block_count();
  EXPECT_THAT(failure(), HasSubstr("The directory holds 1 blocks but the count is 2."));
}

TEST_F(ConsistencyTest, FindsASequenceEntryOfAFreedRecord) {
  const SEQREC sequence = allocate<SEQREC>(SEQREC::size_for(2));
  sequence.count() = 2;
  const Word gone = allocate(1).id();
  DMS_ATFREE(gone);
  // A negative entry names a record by its negated ID, so -block.id() passes while -gone is
  // reported below.
  sequence.entries()[0] = -block.id();
  sequence.entries()[1] = sequence.id() + id_base() / 4;
  standin::add_object("Q", HDKIND::sequence, sequence.id());
  ++flowsheet_options().sequence_count();
  EXPECT_TRUE(flowsheet_is_consistent());

  sequence.entries()[0] = -gone;
  EXPECT_THAT(failure(), HasSubstr("entry -" + std::to_string(gone) + " names the freed record"));
}

TEST_F(ConsistencyTest, FindsAnAccessedVariableOfAFreedObject) {
  const Word gone = allocate(1).id();
  DMS_ATFREE(gone);
  Record table{flowsheet_options().variables_id()};
  // Makes room for one slot of word(0) words behind the first two words; word 1 then counts that
  // slot, which is addressed as number 1.
  table.resize(2 + table.word(0));
  table.word(1) = 1;
  flowsheet_options().variables()[1].object() = block.id();
  flowsheet_options().variables()[1].accessor() = gone;
  EXPECT_THAT(failure(), HasSubstr("slot 1's accessor names the freed record"));

  // The accessor still names the freed record, but a slot marked as released is not held to it.
  flowsheet_options().variables()[1].object() = ACCTAB::kReleased;
  EXPECT_TRUE(flowsheet_is_consistent());
}

}  // namespace
}  // namespace flowdeck
