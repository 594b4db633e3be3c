#include "editing/records.h"
#include "flowdeck/editing.h"
#include "flowsheet_fixture.h"
#include "shared/hierarchy.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;

constexpr Word kAffected = 1;
constexpr Word kEdited = 2;
constexpr Word kClear = -1;

class AffectedNodeTest : public FlowsheetTest {
 protected:
  /// A record of that kind, entered under the name.
  static Word object(OBJKND kind, std::string_view name = "B1") {
    const Word id = plain_record(60);
    FlowsheetObject{id}.kind() = kind;
    standin::add_object(name, HDKIND::block, id);
    return id;
  }

  static Word node_of(Word id) {
    Word node = 0;
    Word location = 0;
    Word pairs = 0;
    Word slot = 0;
    AFFNOD_GETNOD(id, node, location, pairs, slot);
    return node;
  }

  static Word status_of(Word id) { return Record{node_of(id)}.word(0); }

  static std::string name_of_node(Word id, std::size_t width = 40) {
    Word node = 0;
    Word location = 0;
    Word pairs = 0;
    Word slot = 0;
    AFFNOD_GETNOD(id, node, location, pairs, slot);
    std::string text(width, '*');
    Word length = 0;
    AFFNOD_GETNAM(id, code_of(FlowsheetObject{id}.kind()), node, location, text.data(), length, text.size());
    return text.substr(0, length);
  }
};

TEST_F(AffectedNodeTest, ANewNodeIsEditedAndLivesInItsKindsSlot) {
  const Word block = object(OBJKND::block);
  AFFNOD_CRTNOD(block, 0);
  const Word node = Record{block}.word(56);
  EXPECT_EQ(node_of(block), node);
  EXPECT_EQ(Record{node}.size(), 27);
  EXPECT_EQ(status_of(block), kEdited);
  EXPECT_EQ(AFFNOD{node}.capacity(), 10);
  EXPECT_EQ(AFFNOD{node}.secondary_list(), 0);

  const Word loop = object(OBJKND::calculation_loop, "L1");
  AFFNOD_CRTNOD(loop, 0);
  EXPECT_NE(Record{loop}.word(20), 0);
}

TEST_F(AffectedNodeTest, AConvergenceBlocksNodeHasASecondaryList) {
  const Word block = object(OBJKND::convergence_block);
  const std::vector<Word> made = records_left_by([&] { AFFNOD_CRTNOD(block, 0); });
  ASSERT_EQ(made.size(), 2);
  const Word list = AFFNOD{node_of(block)}.secondary_list();
  EXPECT_EQ(Record{list}.size(), 12);
  EXPECT_EQ(Record{list}.word(0), 10);
  EXPECT_THAT(records_left_by([&] { AFFNOD_FREENOD(block); }), testing::IsEmpty());
  EXPECT_FALSE(is_live(list));
  EXPECT_EQ(Record{block}.word(16), 0);
}

TEST_F(AffectedNodeTest, ANodeMadeAgainReplacesTheOneInTheSlot) {
  const Word block = object(OBJKND::block);
  const std::vector<Word> made = records_left_by([&] {
    AFFNOD_CRTNOD(block, 0);
    AFFNOD_CRTNOD(block, 0);
  });
  EXPECT_THAT(made, ElementsAre(node_of(block)));
}

TEST_F(AffectedNodeTest, AReplacingObjectTakesOverTheNodeWithItsPairs) {
  const Word earlier = object(OBJKND::calculator_block, "C1");
  const Word later = object(OBJKND::calculator_block, "C2");
  AFFNOD_CRTNOD(earlier, 0);
  AFFNOD_ADDNOD(earlier, later, 7);
  AFFNOD_SETAFF(earlier, kClear);
  const Word node = node_of(earlier);
  AFFNOD_CRTNOD(later, earlier);
  EXPECT_EQ(node_of(later), node);
  EXPECT_EQ(node_of(earlier), 0);
  EXPECT_EQ(status_of(later), kEdited);
  EXPECT_THAT(AFFNOD{node}.pairs(), ElementsAre(Affected{later, 7}));
}

TEST_F(AffectedNodeTest, AnEditedNodeStaysEditedUntilItIsCleared) {
  const Word block = object(OBJKND::block);
  AFFNOD_CRTNOD(block, 0);
  Word before = 0;
  Word after = 0;
  AFFNOD_SETAFFX(block, 0, before, after);
  EXPECT_EQ(std::pair(before, after), std::pair(kEdited, kEdited));
  AFFNOD_SETAFFX(block, kClear, before, after);
  EXPECT_EQ(std::pair(before, after), std::pair(kEdited, Word{0}));
  AFFNOD_SETAFFX(block, kAffected, before, after);
  EXPECT_EQ(std::pair(before, after), std::pair(Word{0}, kAffected));
}

TEST_F(AffectedNodeTest, TheChangeValueIsKeptOnlyByANode) {
  const Word block = object(OBJKND::block);
  EXPECT_THAT(records_left_by([&] { AFFNOD_SETCHG(block, 42); }), testing::IsEmpty());
  EXPECT_EQ(node_of(block), 0);
  AFFNOD_CRTNOD(block, 0);
  AFFNOD_SETCHG(block, -7);
  EXPECT_EQ(Record{node_of(block)}.word(1), -7);
  EXPECT_EQ(status_of(block), kEdited);
}

TEST_F(AffectedNodeTest, PairsGrowTheNodeByDoubling) {
  const Word block = object(OBJKND::block);
  AFFNOD_CRTNOD(block, 0);
  for (Word code = 1; code <= 21; ++code) AFFNOD_ADDNOD(block, 5, code);
  AFFNOD_ADDNOD(block, 5, 3);      // present already
  AFFNOD_ADDNOD(block, block, 1);  // itself
  AFFNOD_ADDNOD(block, 0, 1);
  const AFFNOD node{node_of(block)};
  EXPECT_EQ(node.count(), 21);
  EXPECT_EQ(node.capacity(), 40);
  EXPECT_EQ(node.size(), 87);
  EXPECT_EQ(node.pairs()[20], (Affected{5, 21}));
  AFFNOD_CLRNOD(block);
  EXPECT_EQ(node.count(), 0);
  EXPECT_EQ(node.capacity(), 40);
}

TEST_F(AffectedNodeTest, ABlockThatStandsForAHierarchyHasNoNode) {
  const Word block = object(OBJKND::block);
  BLKREC{block}.option_count() = kNoData;
  AFFNOD_CRTNOD(block, 0);
  EXPECT_EQ(node_of(block), 0);
  EXPECT_EQ(name_of_node(block), "UOS-Block B1 (unknown)");
}

TEST_F(AffectedNodeTest, ItsNameSaysKindIdentityAndStatus) {
  const Word block = object(OBJKND::block);
  AFFNOD_CRTNOD(block, 0);
  EXPECT_EQ(name_of_node(block), "UOS-Block B1 (edited)");
  EXPECT_EQ(name_of_node(block, 12), "UOS-Block B1");
  const Word loop = object(OBJKND::calculation_loop, "L1");
  EXPECT_EQ(name_of_node(loop), "Calc-Loop L1 (unknown)");
}

TEST_F(AffectedNodeTest, AHierarchyEditMarksTheBlocksBelowIt) {
  const Word level = standin::add_level("INNER");
  const Word block = plain_record(60);
  FlowsheetObject{block}.kind() = OBJKND::block;
  standin::add_object("B9", HDKIND::block, block, level);
  AFFNOD_CRTNOD(block, 0);
  AFFNOD_SETAFF(block, kClear);
  AFFNOD_HIEREDIT(top_level());
  EXPECT_EQ(status_of(block), kEdited);
}

TEST_F(AffectedNodeTest, TheDumpOfOneObjectListsWhatItAffects) {
  const Word block = object(OBJKND::block);
  const Word calculator = object(OBJKND::calculator_block, "C1");
  AFFNOD_CRTNOD(block, 0);
  AFFNOD_ADDNOD(block, calculator, 7);
  glob2().calculation_sequence() = plain_record(20);
  diagnostics().affected_nodes() = 1;
  output().clear();
  AFFNOD_DUMPNOD(block);
  EXPECT_THAT(output(),
              ElementsAre(" ", " UOS-Block B1 (edited) affects:", "    7  Calc-Block C1 (unknown)"));
}

}  // namespace
}  // namespace flowdeck
