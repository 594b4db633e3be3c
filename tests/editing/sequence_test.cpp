/*
 * Tests how IU_CHKNEST counts objects inside a loop of the calculation sequence, on a sequence
 * with nested loops that the fixture writes word by word.
 */
#include "flowdeck/editing.h"
#include "flowsheet_fixture.h"

namespace flowdeck {
namespace {

/// A loop of convergence block C around S, B and an inner loop of X around T; A before it and Z after.
class SequenceTest : public FlowsheetTest {
 protected:
  SequenceTest() {
    // A negative entry closes the loop opened at that position, counted from 1: -5 closes X and -2
    // closes C.
    const std::array<Word, 9> entries{a, c, s, b, x, t, -5, -2, z};
    Record sequence = allocate(15 + 2 * std::ssize(entries));
    sequence.word(0) = std::ssize(entries);
    for (std::size_t k = 0; k < entries.size(); ++k) sequence.word(15 + 2 * k) = entries[k];
    glob2().calculation_sequence() = sequence.id();
  }

  static Word of(OBJKND kind) {
    const Word id = plain_record(4);
    FlowsheetObject{id}.kind() = kind;
    return id;
  }

  Word a = of(OBJKND::block), c = of(OBJKND::convergence_block), s = of(OBJKND::sensitivity_block),
       b = of(OBJKND::block), x = of(OBJKND::convergence_block), t = of(OBJKND::calculator_block),
       z = of(OBJKND::block);
};

// 1 and 10 each count one object in C's loop and 111 counts two, so the hundreds digit adds none
// here. T, alone in X's loop, is not counted even by 111.
TEST_F(SequenceTest, CountsTheChosenKindsInsideALoop) {
  EXPECT_EQ(IU_CHKNEST(c, 1), 1);
  EXPECT_EQ(IU_CHKNEST(c, 10), 1);
  EXPECT_EQ(IU_CHKNEST(c, 111), 2);
  EXPECT_EQ(IU_CHKNEST(c, 2), 0);
  EXPECT_EQ(IU_CHKNEST(x, 111), 0);
}

// -1 sets these cases apart from a loop that holds nothing of the chosen kinds, which gives 0.
TEST_F(SequenceTest, AnObjectThatOpensNoLoopGivesMinusOne) {
  EXPECT_EQ(IU_CHKNEST(a, 111), -1);
  EXPECT_EQ(IU_CHKNEST(z, 111), -1);
  EXPECT_EQ(IU_CHKNEST(plain_record(4), 111), -1);
  glob2().calculation_sequence() = 0;
  EXPECT_EQ(IU_CHKNEST(c, 111), -1);
}

}  // namespace
}  // namespace flowdeck
