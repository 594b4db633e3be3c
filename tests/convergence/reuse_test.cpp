/*
 * A solver-generated block that was kept can be taken up again, with its iteration state, by a
 * later paragraph that matches it. The fixture makes such a block, plants recognisable values in
 * it and has it kept; the tests then translate paragraphs that match or differ, and look at the
 * ID, the planted values and the list of kept blocks. A fresh block shows itself by an iteration
 * count of -1.
 */
#include "flowsheet.h"
#include "support/consistency.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kGenerated = "CONVERGENCE $OLV1 RELAX\n  TEAR S3 0.001";
// The kind passed for a block of the solver's; its negative, 2, is passed for a user's block.
constexpr Word kBySolver = -2;

/// A solver-generated block that has iterated, and was then kept whole.
struct Reuse : ConvergenceTest {
  // The values are spread over the count area, the options, the integer work area and the end of
  // the reals, so that a partial restore is noticed. They must be set before the block is given to
  // the deleter.
  Reuse() {
    add_stream("S3");
    kept = converge(kGenerated, kBySolver);
    const BlockRecord block{kept};
    const Counts counts = block.counts();
    counts.iteration() = 7;
    counts.word(31) = 3;
    block.options().word(3) = 11;
    WorkArea{counts}.words(WorkArea{counts}.iteration_state()).front() = 99;
    block.reals().back() = 42;
    // The negative ID asks for the block to be kept whole instead of deleted.
    IU_DELCVG(-kept, 0);
  }

  // The numbers are those planted by the constructor; change both together.
  static void expect_state_of_the_kept_block(Word id) {
    const BlockRecord block{id};
    const Counts counts = block.counts();
    EXPECT_EQ(counts.iteration(), 7);
    EXPECT_EQ(counts.word(31), 3);
    EXPECT_EQ(block.options().word(3), 11);
    EXPECT_EQ(WorkArea{counts}.words(WorkArea{counts}.iteration_state()).front(), 99);
    EXPECT_EQ(block.reals().back(), 42);
  }

  Word kept = 0;
};

TEST_F(Reuse, AnIdenticalGeneratedBlockCarriesOnAsTheKeptOne) {
  // Without the kept block in the list, the rest would test an ordinary definition.
  ASSERT_THAT(standin::kept_objects(kept_convergence_blocks()), ElementsAre(kept));
  const Word id = converge("CONVERGENCE $OLV2 RELAX\n  TEAR S3 0.001", kBySolver);
  ASSERT_EQ(id, kept) << message_text();
  EXPECT_THAT(messages(), IsEmpty()) << message_text();
  expect_state_of_the_kept_block(id);
  // The kept block's ID stays, though the new paragraph named another.
  EXPECT_EQ(BlockRecord{id}.name(), Name{"$OLV1"});
  EXPECT_EQ(find_object(Name{"$OLV1"}, HDKIND::convergence_block), id);
  EXPECT_EQ(find_object(Name{"$OLV2"}, HDKIND::convergence_block), 0);
  // Taken off the list on reuse, so that a second paragraph cannot take the same block.
  EXPECT_THAT(standin::kept_objects(kept_convergence_blocks()), IsEmpty());
  EXPECT_EQ(VariableTable{}[counts_of(id).tears()[0]].accessor(), id);
  EXPECT_EQ(problem().convergence_block_count(), 1);
  EXPECT_TRUE(flowsheet_is_consistent());
}

// While the first $OLV1 is kept, its ID is free, and a block with another tolerance registers
// under it. The paragraph for $OLV2 then matches the kept block, which comes back under its old ID
// and collides.
TEST_F(Reuse, ABlockThatTakesTheIdOfARegisteredOneIsRefusedAndDeleted) {
  const Word other = converge("CONVERGENCE $OLV1 RELAX\n  TEAR S3 0.002", kBySolver);
  ASSERT_NE(other, 0) << message_text();
  const Paragraph paragraph = read("CONVERGENCE $OLV2 RELAX\n  TEAR S3 0.001");
  host::name_method(paragraph);
  Word id = paragraph.id();
  Word block = -1;
  Word status = 0;
  // Called directly because the test needs the status beside the block.
  IU_ANBLK(0, kBySolver, 0, id, 0, block, status);

  EXPECT_EQ(block, 0);
  EXPECT_EQ(status, 2);
  EXPECT_THAT(messages(),
              ElementsAre(IsMessage("ANBLK", 17, Severity::error,
                                    "Reason: Duplicated convergence block ID It will be deleted.")));
  EXPECT_FALSE(is_live(paragraph.id())) << "The stored sentences go once registration has been tried.";
  EXPECT_EQ(problem().convergence_block_count(), 1);
  EXPECT_EQ(find_object(Name{"$OLV1"}, HDKIND::convergence_block), other);
  EXPECT_TRUE(flowsheet_is_consistent());
}

// Its values would line up with the new block's at the new block's positions; but it iterated on another
// number of class-2 variables.
TEST_F(Reuse, AKeptBlockWithAnotherCountOfClass2VariablesIsNotTaken) {
  // Changes the count alone and leaves the reals as they were, so a comparison of values would not
  // notice.
  ++counts_of(kept).class2_count();
  const Word id = converge(kGenerated, kBySolver);
  ASSERT_NE(id, 0) << message_text();
  EXPECT_NE(id, kept);
  EXPECT_EQ(counts_of(id).iteration(), -1);
  EXPECT_THAT(standin::kept_objects(kept_convergence_blocks()), ElementsAre(kept));
}

// Each tear has a real of its own near the end of the real part; the last one counts like the first.
TEST_F(Reuse, AKeptBlockIsTakenOnlyWhenEveryTearValueIsTheSame) {
  add_stream("S4");
  // The unchanged pass comes first as a control: it shows that the two paragraphs do match, so the
  // refusal in the second pass is due to the altered real.
  for (const bool differs : {false, true}) {
    const Word two = converge("CONVERGENCE $OLV3 RELAX\n  TEAR S3 0.001 / S4 0.001", kBySolver);
    ASSERT_NE(two, 0) << message_text();
    const BlockRecord block{two};
    const Counts c = block.counts();
    // The position below is that of the second tear only if there are two.
    ASSERT_EQ(c.word(2), 2);
    // The tears' reals begin at c(20) + c(21) + 5 c(6) + 2V + 3, with V = c(1) + c(7) + c(8) + c(45).
    const Word v = c.word(1) + c.word(7) + c.word(8) + c.word(45);
    // For a user's RELAX block with one tear of 6 variables this is 7 + 10 + 30 + 12 + 3 = 62 in a
    // real part of 64; a second tear moves it on by one from the start of the tears' reals.
    const Word last_tear = c.word(20) + c.word(21) + 5 * c.word(6) + 2 * v + 3 + c.word(2) - 1;
    if (differs) block.reals()[last_tear] += 1;
    IU_DELCVG(-two, 0);

    const Word id = converge("CONVERGENCE $OLV4 RELAX\n  TEAR S3 0.001 / S4 0.001", kBySolver);
    ASSERT_NE(id, 0) << message_text();
    EXPECT_EQ(id == two, !differs);
    // A true deletion this time, so that the next pass does not find this block registered or
    // kept.
    IU_DELCVG(id, 0);
  }
}

struct OtherBlock {
  const char* text;
  Word kind;
};

class NoReuse : public Reuse, public testing::WithParamInterface<OtherBlock> {};

// The cases differ in the tolerance, in the STATE option, or just in being the user's: C1 has the
// tear and tolerance of the kept block and still must not inherit its state.
TEST_P(NoReuse, ABlockThatDiffersOrIsTheUsersStartsAfresh) {
  const Word id = converge(GetParam().text, GetParam().kind);
  ASSERT_NE(id, 0) << message_text();
  EXPECT_NE(id, kept);
  EXPECT_EQ(counts_of(id).iteration(), -1);
  // A refused match leaves the kept block on the list for a later paragraph.
  EXPECT_THAT(standin::kept_objects(kept_convergence_blocks()), ElementsAre(kept));
  EXPECT_TRUE(flowsheet_is_consistent());
}

INSTANTIATE_TEST_SUITE_P(Paragraphs, NoReuse,
                         testing::Values(OtherBlock{"CONVERGENCE $OLV1 RELAX\n  TEAR S3 0.002", kBySolver},
                                         OtherBlock{"CONVERGENCE $OLV1 RELAX\n  TEAR S3 0.001 STATE=3",
                                                    kBySolver},
                                         OtherBlock{"CONVERGENCE C1 RELAX\n  TEAR S3 0.001", -kBySolver}));

}  // namespace
}  // namespace flowdeck
