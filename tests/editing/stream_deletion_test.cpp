/*
 * Tests the ways a stream can go: deleted at once, kept in a directory for later, or freed for
 * good from there. The fixture links three streams into one section by hand and gives them a
 * common class, so that the tests can follow the section's chain, the stream counts of the problem
 * and of the class, and which records are still live.
 */
#include "flowdeck/editing.h"
#include "flowsheet_fixture.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The modes of IU_DLSTRM: 1 takes the stream out of the flowsheet but keeps its record, which 2
// then frees.
constexpr Word kDelete = 0;
constexpr Word kKeep = 1;
constexpr Word kDeleteKept = 2;

/// Streams S1, S2 and S3 in a section's chain, of a class with three streams.
class StreamDeletionTest : public FlowsheetTest {
 protected:
  StreamDeletionTest() {
    standin::add_object("SECTION", HDKIND::section, section.id());
    stream_class.stream_count() = 3;
    section.first_stream() = streams.front().id();
    section.last_stream() = streams.back().id();
    for (std::size_t k = 0; k + 1 < streams.size(); ++k) streams[k].next() = streams[k + 1].id();
  }

  STRREC new_stream(std::string_view name) {
    // The owned words lie beyond the eight that the stream without class data has in its test
    // below; the class marker of 0, which is not kNoData, goes with them.
    const STRREC stream{make({.size = 40, .owned = {10, 11, 15, 16, 21, 23, 24, 25, 26, 28, 30, 31, 32}},
                             name, HDKIND::stream, problem().stream_count())};
    stream.name() = Name{name};
    stream.section() = section.id();
    stream.class_marker() = 0;
    stream.stream_class() = stream_class.id();
    return stream;
  }

  std::vector<Word> chained() const {
    std::vector<Word> found;
    for (Word id = section.first_stream(); id != 0; id = STRREC{id}.next()) found.push_back(id);
    return found;
  }

  // The order of these members matters: new_stream() reads the IDs of the section and the class,
  // so both must be made before the streams.
  Section section = allocate<Section>(16);
  SCLREC stream_class = allocate<SCLREC>(16);
  std::vector<STRREC> streams{new_stream("S1"), new_stream("S2"), new_stream("S3")};
};

TEST_F(StreamDeletionTest, FreesAllThatTheStreamOwns) {
  const Word id = streams[1].id();
  const std::vector<Word> left = records_left_by([&] { IU_DLSTRM(kDelete, id); });
  EXPECT_THAT(left, IsEmpty());
  EXPECT_FALSE(is_live(id));
  EXPECT_THAT(chained(), ElementsAre(streams[0].id(), streams[2].id()));
  EXPECT_EQ(stream_class.stream_count(), 2);
  EXPECT_TRUE(flowsheet_is_consistent());
}

// Else a stream moved into the section later would be linked through the record of ID 0.
TEST_F(StreamDeletionTest, ALastStreamThatTheChainMissesLeavesTheChainsEndAsLast) {
  // The chain now ends at S2 while the section still names S3 as its last stream.
  streams[1].next() = 0;
  IU_DLSTRM(kDelete, streams[2].id());
  EXPECT_THAT(chained(), ElementsAre(streams[0].id(), streams[1].id()));
  EXPECT_EQ(section.last_stream(), streams[1].id());
}

// Neither kept nor freed, the stream would be a record that nothing names.
TEST_F(StreamDeletionTest, AnyOtherModeDeletesTheStreamNow) {
  const Word id = streams[1].id();
  IU_DLSTRM(3, id);
  EXPECT_FALSE(is_live(id));
  EXPECT_THAT(standin::kept_objects(kept_streams()), IsEmpty());
  EXPECT_THAT(chained(), ElementsAre(streams[0].id(), streams[2].id()));
  EXPECT_EQ(problem().stream_count(), 2);
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(StreamDeletionTest, AKeptStreamStaysWholeUntilItIsDeletedFinally) {
  const Word id = streams[2].id();
  const std::vector<Word> left = records_left_by([&] { IU_DLSTRM(kKeep, id); });
  EXPECT_THAT(left, IsEmpty());
  EXPECT_THAT(standin::kept_objects(kept_streams()), ElementsAre(id));
  EXPECT_EQ(section.last_stream(), streams[1].id());
  EXPECT_EQ(problem().stream_count(), 2);
  EXPECT_TRUE(flowsheet_is_consistent());

  const std::vector<Word> freed = records_left_by([&] { IU_DLSTRM(kDeleteKept, id); });
  EXPECT_THAT(freed, IsEmpty());
  EXPECT_FALSE(is_live(id));
  EXPECT_THAT(standin::kept_objects(kept_streams()), IsEmpty());
  // Still 2: the stream left the count when it was kept, and freeing it must not count it out
  // twice.
  EXPECT_EQ(problem().stream_count(), 2);
  EXPECT_EQ(stream_class.stream_count(), 2);
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(StreamDeletionTest, KeepingAStreamOfTheSameNameAgainFreesTheEarlierOne) {
  const Word earlier = streams[0].id();
  IU_DLSTRM(kKeep, earlier);
  // This second S1 names the section but is not linked into its chain, since new_stream() sets no
  // links.
  const STRREC again = new_stream("S1");
  IU_DLSTRM(kKeep, again.id());
  EXPECT_FALSE(is_live(earlier));
  EXPECT_THAT(standin::kept_objects(kept_streams()), ElementsAre(again.id()));
}

TEST_F(StreamDeletionTest, AStreamWithoutClassDataHasOnlyItsFirstWords) {
  const STRREC bare{make({.size = 8}, "BARE", HDKIND::stream, problem().stream_count())};
  bare.class_marker() = kNoData;
  IU_DLSTRM(kDelete, bare.id());
  EXPECT_FALSE(is_live(bare.id()));
  EXPECT_EQ(stream_class.stream_count(), 3);
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(StreamDeletionTest, DanglingStreamsLeaveTheirSectionOrAreKeptWithANote) {
  // A destination keeps S1 in place. S2 and S3 have neither end, and the snapshot tells them
  // apart: S2, which still has one, just leaves its section, while S3 without one is kept with the
  // note.
  streams[0].destination() = 1;
  release_and_clear(streams[2].snapshot());
  settings().input_level() = 5;  // The note is of severity 5.
  IU_DELDAN();
  EXPECT_THAT(standin::kept_objects(kept_streams()), ElementsAre(streams[2].id()));
  EXPECT_TRUE(is_live(streams[1].id()));
  EXPECT_EQ(streams[1].section(), 0);
  EXPECT_THAT(chained(), ElementsAre(streams[0].id()));
  EXPECT_THAT(messages(), ElementsAre(IsMessage("DELDAN", 1, Severity::remark,
                                                "STREAM: \"S3 \" HAS NO SOURCE OR DESTINATION. "
                                                "IT WILL BE SAVED TEMPORARILY.")));
  EXPECT_TRUE(flowsheet_is_consistent());
}

}  // namespace
}  // namespace flowdeck
