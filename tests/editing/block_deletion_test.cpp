#include "editing/deletion/records.h"
#include "flowdeck/editing.h"
#include "flowsheet_fixture.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A section with blocks B1, B2 and B3 in its chain. S1 feeds B2, whose outlet S2 goes to B3.
class BlockDeletionTest : public FlowsheetTest {
 protected:
  static constexpr Word kHeatExchanger = 3;

  BlockDeletionTest() {
    standin::add_object("SECTION", HDKIND::section, section.id());
    for (const BLKREC& block : blocks) {
      block.section() = section.id();
      blocks_of_section().push_back(block.id());
    }
    relink();
    connect(s1, 0, blocks[1]);
    connect(s2, blocks[1].id(), blocks[2]);
  }

  BLKREC new_block(std::string_view name) {
    const BLKREC block{make({.size = 60, .owned = {2, 40, 42, 47, 48, 51}, .message_buffer = 36}, name,
                            HDKIND::block, problem().block_count())};
    block.inlets_offset() = 56;
    block.outlets_offset() = 58;
    return block;
  }

  STRREC new_stream(std::string_view name) {
    const STRREC stream{make({.size = 40}, name, HDKIND::stream, problem().stream_count())};
    stream.name() = Name{name};
    return stream;
  }

  /// The stream becomes the block's next inlet, and an outlet of `source`.
  void connect(const STRREC& stream, Word source, const BLKREC& destination) {
    stream.source() = source;
    stream.destination() = destination.id();
    destination.inlets_offset() = 56;
    destination.word(56 + destination.inlet_count()++) = stream.id();
    if (source == 0) return;
    const BLKREC from{source};
    from.word(58 + from.outlet_count()++) = stream.id();
  }

  std::vector<Word>& blocks_of_section() { return chain_; }

  /// Links the blocks of `chain_` in their order, each in the section that it names.
  void relink() {
    section.first_block() = chain_.front();
    section.last_block() = chain_.back();
    for (std::size_t k = 0; k < chain_.size(); ++k)
      BLKREC{chain_[k]}.next() = k + 1 < chain_.size() ? chain_[k + 1] : 0;
  }

  std::vector<Word> chained() const {
    std::vector<Word> found;
    for (Word id = section.first_block(); id != 0; id = BLKREC{id}.next()) found.push_back(id);
    return found;
  }

  Section section = allocate<Section>(16);
  std::vector<BLKREC> blocks{new_block("B1"), new_block("B2"), new_block("B3")};
  STRREC s1 = new_stream("S1");
  STRREC s2 = new_stream("S2");

 private:
  std::vector<Word> chain_;
};

TEST_F(BlockDeletionTest, FreesAllThatTheBlockOwnsAndDetachesItsStreams) {
  const BLKREC block = blocks[1];
  const Word shared = plain_record();
  const STRREC s3 = new_stream("S3");
  s2.shared_record() = s3.shared_record() = shared;
  block.slot_list() =
      store(std::array<Word, 3>{2, add_slot(0, 0, ACCKND::other_vary), add_slot(0, 0, ACCKND::other_vary)})
          .id();
  block.utility_list() = plain_record();
  Record ports = allocate(2 + 2 * 5);
  ports.word(0) = 5;
  ports.word(1) = 2;
  for (const Word word : {3, 5, 6, 8, 10, 11}) ports.word(word) = plain_record();
  block.port_list() = ports.id();

  const std::vector<Word> left = records_left_by([&] { IU_DLBLK(block.id()); });
  EXPECT_THAT(left, IsEmpty());
  EXPECT_FALSE(is_live(shared));
  EXPECT_FALSE(is_live(block.id()));
  EXPECT_THAT(chained(), ElementsAre(blocks[0].id(), blocks[2].id()));
  EXPECT_EQ(s1.destination(), 0);
  EXPECT_EQ(s2.source(), 0);
  EXPECT_EQ(s2.destination(), blocks[2].id());
  EXPECT_EQ(s3.shared_record(), 0);
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(BlockDeletionTest, CallsTheDeleteRoutineOfItsModelByName) {
  std::vector<Word> deleted;
  standin::provide_routine("DALNEP", "BMX_DHXBLK",
                           [&](standin::Slots slots) { deleted.push_back(slots.at(0)); });
  blocks[1].model_type() = kHeatExchanger;
  blocks[2].model_type() = kHeatExchanger;
  IU_DLBLK(blocks[1].id());
  const Word kept = blocks[2].id();
  IU_DLBLK(-kept);
  // A block that stands for a hierarchy has no data of the model's.
  const BLKREC hierarchy = new_block("H1");
  hierarchy.model_type() = kHeatExchanger;
  hierarchy.option_count() = kNoData;
  IU_DLBLK(-hierarchy.id());
  EXPECT_FALSE(is_live(hierarchy.id()));
  EXPECT_THAT(deleted, ElementsAre(blocks[1].id(), kept));
}

TEST_F(BlockDeletionTest, WithoutALoadedModelLibraryTheBlockStillGoes) {
  blocks[1].model_type() = kHeatExchanger;
  IU_DLBLK(blocks[1].id());
  EXPECT_FALSE(is_live(blocks[1].id()));
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(BlockDeletionTest, AnUnknownUnitOperationIsReportedAndNothingGoes) {
  const Word blocks_before = problem().block_count();
  IU_DELUOS(Name{"NOSUCH"});
  ASSERT_THAT(messages(), ElementsAre(IsMessage("DELUOS", 1, Severity::warning)));
  EXPECT_THAT(messages().front().lines,
              ElementsAre("      BLOCK: NOSUCH   NOT FOUND", "      BLOCK NOT DELETED"));
  EXPECT_EQ(problem().block_count(), blocks_before);
  take_messages();
}

// The engine writes its edit-run flag into word 14 of its settings, so the test sets that word itself.
TEST_F(BlockDeletionTest, InAnEditRunMarksTheInputAndTheEditRecordAsChanged) {
  const Record edit = allocate(60);
  edit_marks().record_id() = edit.id();
  for (const Word mode : {0, 1}) {
    DMS_GLOBAL[14] = mode;
    IU_DLBLK(blocks[mode].id());
    EXPECT_EQ(edit_marks().input_changed(), mode);
    for (const Word word : {15, 35, 51}) EXPECT_EQ(edit.word(word), mode) << word;
  }
}

// A first and last block linked on through a block of its section into another section's: the last of
// this section takes its place, and the link into the other section stays.
TEST_F(BlockDeletionTest, AFirstAndLastBlockLinkedOnLeavesTheLastOfItsSectionAsLast) {
  const Section other = allocate<Section>(16);
  standin::add_object("OTHER", HDKIND::section, other.id());
  for (const BLKREC& block : blocks) block.section() = section.id();
  blocks[2].section() = other.id();
  blocks[0].next() = blocks[1].id();
  blocks[1].next() = blocks[2].id();
  blocks[2].next() = 0;
  section.first_block() = section.last_block() = blocks[0].id();
  IU_DLBLK(blocks[0].id());
  EXPECT_EQ(section.first_block(), blocks[1].id());
  EXPECT_EQ(section.last_block(), blocks[1].id());
  EXPECT_EQ(blocks[1].next(), blocks[2].id());
}

/// Which block of which chain goes, and what the section's chain is afterwards.
struct Unlinking {
  const char* name;
  std::vector<Word> sections;         ///< Of B1, B2 and B3, by number: 1 is this section, 2 another.
  Word deleted;                       ///< 1 to 3.
  std::vector<Word> left;             ///< The blocks of the section's chain afterwards, by number.
  std::vector<Word> linked{1, 2, 3};  ///< The chain before, from the section's first block.
  Word last = 3;                      ///< The section's last block before.
};

class UnlinkingTest : public BlockDeletionTest, public testing::WithParamInterface<Unlinking> {};

TEST_P(UnlinkingTest, LeavesTheSectionsChainWhole) {
  const Unlinking& unlinking = GetParam();
  const Section other = allocate<Section>(16);
  standin::add_object("OTHER", HDKIND::section, other.id());
  for (std::size_t k = 0; k < blocks.size(); ++k) {
    blocks[k].section() = unlinking.sections[k] == 1 ? section.id() : other.id();
  }
  const auto block = [&](Word number) { return blocks[number - 1].id(); };
  for (std::size_t k = 0; k < unlinking.linked.size(); ++k) {
    BLKREC{block(unlinking.linked[k])}.next() =
        k + 1 < unlinking.linked.size() ? block(unlinking.linked[k + 1]) : 0;
  }
  section.first_block() = block(unlinking.linked.front());
  section.last_block() = block(unlinking.last);
  IU_DLBLK(blocks[unlinking.deleted - 1].id());
  std::vector<Word> expected;
  for (const Word number : unlinking.left) expected.push_back(blocks[number - 1].id());
  EXPECT_EQ(chained(), expected);
  EXPECT_EQ(section.last_block(), expected.empty() ? 0 : expected.back());
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, UnlinkingTest,
                         testing::Values(Unlinking{"First", {1, 1, 1}, 1, {2, 3}},
                                         Unlinking{"Middle", {1, 1, 1}, 2, {1, 3}},
                                         Unlinking{"Last", {1, 1, 1}, 3, {1, 2}},
                                         Unlinking{"FirstBeforeAnotherSection", {1, 2, 2}, 1, {}},
                                         // The chain ends before the last block: its end becomes the last.
                                         Unlinking{"LastThatTheChainMisses", {1, 1, 1}, 3, {1, 2}, {1, 2}},
                                         // A first and last block with a successor leaves no freed last.
                                         Unlinking{"OnlyButLinkedOn", {1, 1, 1}, 1, {2, 3}, {1, 2, 3}, 1}),
                         [](const testing::TestParamInfo<Unlinking>& param) { return param.param.name; });

}  // namespace
}  // namespace flowdeck
