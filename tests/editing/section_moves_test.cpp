/*
 * Tests how streams move between the chains of sections, where a chain runs from a section's first
 * stream through the streams' links to its last. The fixture makes bare streams and loose
 * sections, and fills and changes the chains through IU_CHSEC2. Some tests then bend first, last
 * or a link by hand, to pin down what the engine leaves behind when these disagree with one
 * another.
 */
#include "flowdeck/editing.h"
#include "shared/records/objects.h"
#include "streams/class_fixture.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;

class SectionMoveTest : public ClassTest {
 protected:
  static STRREC bare_stream() {
    Word id = 0;
    Word location = 0;
    IU_CHSTR2(0, 0, id, location);
    return STRREC{id};
  }
  /// A section whose chain holds the streams in their order.
  static Section section_of(const std::vector<STRREC>& streams) {
    const auto section = allocate<Section>(16);
    // No section is left here, hence the 0, and the order of the calls becomes the order of the
    // chain.
    for (const STRREC& stream : streams) IU_CHSEC2(stream.id(), section.id(), 0);
    return section;
  }
  // The engine takes the section entered before the section left; 0 stands for none on either
  // side.
  static void move(const STRREC& stream, Word to, Word from) { IU_CHSEC2(stream.id(), to, from); }
};

TEST_F(SectionMoveTest, NewStreamsAreCountedAndHaveNoClass) {
  const STRREC first = bare_stream();
  const STRREC second = bare_stream();
  EXPECT_EQ(problem().stream_count(), 2);
  for (const STRREC& stream : {first, second}) {
    EXPECT_EQ(stream.size(), STRREC::kBareSize);
    EXPECT_EQ(stream.class_marker(), kNoData);
    EXPECT_EQ(stream.next(), 0);
    EXPECT_EQ(stream.section(), 0);
  }
}

TEST_F(SectionMoveTest, TheLastStreamMovesToTheEndOfAnotherSection) {
  const std::vector<STRREC> streams{bare_stream(), bare_stream(), bare_stream()};
  const Section from = section_of(streams);
  const Section to = section_of({});
  EXPECT_EQ(streams[1].next(), streams[2].id());
  // Both moves below run after this, so the one mark found at the end is all that the two together
  // leave.
  standin::clear_header_marks();

  move(streams[2], to.id(), from.id());
  EXPECT_EQ(from.first_stream(), streams[0].id());
  EXPECT_EQ(from.last_stream(), streams[1].id());
  EXPECT_EQ(streams[1].next(), 0);
  EXPECT_EQ(to.first_stream(), streams[2].id());
  EXPECT_EQ(to.last_stream(), streams[2].id());
  EXPECT_EQ(streams[2].next(), 0);
  EXPECT_EQ(streams[2].section(), to.id());

  // Here the head of the chain leaves, so first advances to streams[1], and the end of the other
  // chain, streams[2], is linked on to the newcomer.
  move(streams[0], to.id(), from.id());
  EXPECT_EQ(from.first_stream(), streams[1].id());
  EXPECT_EQ(streams[2].next(), streams[0].id());
  EXPECT_EQ(to.last_stream(), streams[0].id());
  EXPECT_THAT(standin::header_marks(streams[2].id()), ElementsAre(code_of(Action::edited)));
}

TEST_F(SectionMoveTest, AStreamTakenOutOfEverySectionKeepsItsLinkAndIsMarked) {
  const STRREC only = bare_stream();
  const Section alone = section_of({only});
  move(only, 0, alone.id());
  EXPECT_EQ(alone.first_stream(), 0);
  EXPECT_EQ(alone.last_stream(), 0);

  const std::vector<STRREC> pair{bare_stream(), bare_stream()};
  const Section from = section_of(pair);
  standin::clear_header_marks();
  move(pair[0], 0, from.id());
  EXPECT_EQ(from.first_stream(), pair[1].id());
  EXPECT_EQ(from.last_stream(), pair[1].id());
  EXPECT_EQ(pair[0].section(), 0);
  EXPECT_EQ(pair[0].next(), pair[1].id());
  EXPECT_THAT(standin::header_marks(pair[0].id()), ElementsAre(code_of(Action::edited)));
}

// A last stream that the chain does not reach, or a first and last one that still links on: the section
// must keep a last that can take the next stream in.
TEST_F(SectionMoveTest, ASectionWhoseLastLeavesKeepsTheEndOfItsChainAsLast) {
  const auto kept_stream = [](const Section& from) { return STRREC{from.first_stream()}; };
  for (const bool reached_from_last : {false, true}) {
    const std::vector<STRREC> streams{bare_stream(), bare_stream()};
    const Section from = section_of({streams[0]});
    const STRREC leaving = bare_stream();
    // Set by hand, because a move would link the stream into the chain: with last naming it and
    // streams[0] still linking to 0, no walk from first finds it.
    leaving.section() = from.id();
    from.last_stream() = leaving.id();
    if (reached_from_last) {
      // The leaving stream is first and last, and links on to a stream of the section.
      leaving.next() = streams[0].id();
      from.first_stream() = leaving.id();
    }
    move(leaving, 0, from.id());
    EXPECT_EQ(from.first_stream(), streams[0].id());
    EXPECT_EQ(from.last_stream(), streams[0].id());
    // Taking in another stream proves the repaired last: the newcomer must hang behind streams[0],
    // or a walk from first would miss it.
    move(streams[1], from.id(), 0);
    EXPECT_EQ(kept_stream(from).next(), streams[1].id());
    EXPECT_EQ(from.last_stream(), streams[1].id());
  }
}

// The only stream of a section whose link runs on into another section's chain: nothing of the section
// is left, and the other section's streams stay its own.
TEST_F(SectionMoveTest, TheOnlyStreamLinkedIntoAnotherSectionLeavesItsSectionEmpty) {
  const std::vector<STRREC> others{bare_stream(), bare_stream()};
  const Section other = section_of(others);
  const STRREC only = bare_stream();
  const Section alone = section_of({only});
  // If the link were followed on leaving, others[0] would become first of the emptied section, and
  // the newcomer would be hung into the other section's chain.
  only.next() = others[0].id();
  move(only, 0, alone.id());
  EXPECT_EQ(alone.first_stream(), 0);
  EXPECT_EQ(alone.last_stream(), 0);
  const STRREC newcomer = bare_stream();
  move(newcomer, alone.id(), 0);
  EXPECT_EQ(alone.first_stream(), newcomer.id());
  EXPECT_EQ(others[0].next(), others[1].id());
  EXPECT_EQ(other.last_stream(), others[1].id());
}

TEST_F(SectionMoveTest, AMovedStreamWithSubstreamsIsDueForCalculation) {
  // The two streams differ in their class alone, loaded as 1 and as 5, and the same move makes
  // just the first due for calculation.
  Word priced = 0;
  IU_LDSC(5, priced);
  Word plain = 0;
  IU_LDSC(1, plain);
  const STRREC with_substreams = bare_stream();
  const STRREC with_attributes = bare_stream();
  IU_PRMSTM(with_substreams.id(), with_substreams.id(), SCLREC{plain}.name(), 1);
  IU_PRMSTM(with_attributes.id(), with_attributes.id(), SCLREC{priced}.name(), 1);
  const Section to = section_of({});
  for (const Word id : {with_substreams.id(), with_attributes.id()}) IU_CHSEC2(id, to.id(), 0);
  EXPECT_EQ(STRREC{with_substreams.id()}.calculations_due(), 1);
  EXPECT_EQ(STRREC{with_attributes.id()}.calculations_due(), 0);
}

}  // namespace
}  // namespace flowdeck
