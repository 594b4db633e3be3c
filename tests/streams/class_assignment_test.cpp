#include <algorithm>
#include <array>

#include "class_fixture.h"
#include "flowdeck/editing.h"
#include "shared/hierarchy.h"

namespace flowdeck {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class ClassAssignmentTest : public ClassTest {
 protected:
  ClassAssignmentTest() {
    define_class("STREAM-CLASS THREE\n  LAYOUT SUBSTREAMS=MIXED SOLID SIZED");
    define_class("STREAM-CLASS TWO\n  LAYOUT SUBSTREAMS=MIXED SOLID");
  }

  /// A stream without a class, entered in the current level.
  static Word bare_stream(const std::string& name) {
    Word id = 0;
    Word location = 0;
    IU_CHSTR2(0, 0, id, location);
    STRREC{id}.name() = Name{name};
    return standin::add_object(name, HDKIND::stream, id);
  }

  static void assign(Word stream, const Name& stream_class, Assignment kind) {
    IU_PRMSTM(stream, stream, stream_class, code_of(kind));
  }
  static Name class_of(Word stream) { return SCLREC{STRREC{stream}.stream_class()}.name(); }
};

TEST_F(ClassAssignmentTest, ANewStreamIsLaidOutForItsClass) {
  const Word id = bare_stream("FEED");
  assign(id, "THREE", Assignment::explicitly);
  const STRREC stream{id};
  const SCLREC three = stream_class("THREE");
  EXPECT_EQ(stream.size(), 36);
  EXPECT_EQ(std::ssize(stream.reals()), three.value_count());
  EXPECT_THAT(stream.reals(), Each(rmiss()));
  EXPECT_EQ(stream.class_marker(), 0);
  EXPECT_EQ(stream.stream_class(), three.id());
  EXPECT_EQ(stream.assignment(), Assignment::explicitly);
  EXPECT_EQ(stream.unset_word(), imiss());
  EXPECT_EQ(three.stream_count(), 1);

  EXPECT_EQ(DMS_LENTHI(stream.flag_record()), 2 * 3 + 7);
  const Record specification{stream.specification_record()};
  EXPECT_EQ(specification.size(), 3 * 3 + 3);
  EXPECT_THAT(specification.reals(), ElementsAre(rmiss(), rmiss()));
  const Record options{stream.option_record()};
  EXPECT_EQ(options.size(), 9);
  for (const Word substream : {0, 1, 2}) {
    EXPECT_EQ(options.field<Name>(3 * substream), no_id());
    EXPECT_EQ(options.word(3 * substream + 2), 0);
  }
  EXPECT_EQ(RealRecord{stream.work_values()}.size(), three.value_count());
  EXPECT_NE(stream.identifier_tag(), 0);
  EXPECT_THAT(std::span(stream.identifier(), 4), ElementsAre(0, 0, stream.identifier_tag(), 0));
  EXPECT_THAT(standin::header_marks(id), ElementsAre(code_of(Action::reassigned)));
}

TEST_F(ClassAssignmentTest, AClassOfAttributesHasNoSubstreamEntries) {
  Word priced = 0;
  IU_LDSC(5, priced);
  const Word id = bare_stream("PAID");
  assign(id, "PRICED", Assignment::explicitly);
  const STRREC stream{id};
  EXPECT_EQ(DMS_LENTHI(stream.flag_record()), 7);
  EXPECT_EQ(DMS_LENTHI(stream.specification_record()), 3);
  EXPECT_EQ(stream.option_record(), 0);
  EXPECT_EQ(std::ssize(stream.reals()), 2);
}

TEST_F(ClassAssignmentTest, AClassGivenWithPrecedenceStays) {
  const Word id = bare_stream("FEED");
  assign(id, "THREE", Assignment::explicitly);
  const Word old_flags = STRREC{id}.flag_record();
  assign(id, "TWO", Assignment::by_block_outlet);
  EXPECT_THAT(messages(),
              ElementsAre(IsMessage("PRMSTM", 2, Severity::warning,
                                    "STREAM: FEED, PREVIOUSLY ASSIGNED TO CLASS: \"THREE \" EXPLICITLY, "
                                    "WILL NOT BE REASSIGNED TO CLASS: \"TWO \" BY BLOCK OUTLET; "
                                    "SPECIFICATION IGNORED.")));
  EXPECT_EQ(class_of(id), Name{"THREE"});
  EXPECT_EQ(STRREC{id}.flag_record(), old_flags);
  EXPECT_THAT(standin::header_marks(id), ElementsAre(1, 1));

  assign(id, "TWO", Assignment::explicitly);
  EXPECT_THAT(message_numbers(), ElementsAre(2));
  EXPECT_EQ(class_of(id), Name{"TWO"});
  EXPECT_TRUE(is_live(old_flags));
  EXPECT_EQ(stream_class("THREE").stream_count(), 0);
  EXPECT_EQ(stream_class("TWO").stream_count(), 1);
  EXPECT_EQ(std::ssize(STRREC{id}.reals()), stream_class("TWO").value_count());
}

// The snapshot that the stream's last paragraph left is a copy of the stream record: it names the records of
// the earlier layout, and they must still be there to be read through it.
TEST_F(ClassAssignmentTest, ALaterAssignmentOfEqualKindLeavesTheRecordsItReplaces) {
  const Word id = bare_stream("FEED");
  assign(id, "THREE", Assignment::by_connection);
  const STRREC earlier{id};
  earlier.extra_values() = store(std::vector<Word>{1}).id();
  const STRREC snapshot{allocate(STRREC::kSize, std::ssize(earlier.reals())).id()};
  std::ranges::copy(earlier.words(0, STRREC::kSize), snapshot.address());
  earlier.snapshot() = snapshot.snapshot() = snapshot.id();

  const std::vector<Word> left = records_left_by([&] { assign(id, "TWO", Assignment::by_connection); });
  const STRREC stream{id};  // Re-sized, so located again.
  EXPECT_EQ(class_of(id), Name{"TWO"});
  EXPECT_THAT(left, testing::UnorderedElementsAre(stream.flag_record(), stream.specification_record(),
                                                  stream.option_record(), stream.condition_record(),
                                                  stream.work_values()));
  const std::array replaced{snapshot.flag_record(),   snapshot.specification_record(),
                            snapshot.option_record(), snapshot.condition_record(),
                            snapshot.work_values(),   snapshot.extra_values()};
  for (const Word record : replaced) EXPECT_TRUE(is_live(record)) << record;
  EXPECT_EQ(stream.extra_values(), 0);
  EXPECT_EQ(stream.snapshot(), snapshot.id());
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(ClassAssignmentTest, AClassFromAPreviousRunCannotChange) {
  const Word id = bare_stream("FEED");
  assign(id, "THREE", Assignment::explicitly);
  STRREC{id}.assignment() = Assignment::previous_run;
  standin::clear_header_marks();
  assign(id, "THREE", Assignment::explicitly);
  EXPECT_THAT(messages(), IsEmpty());
  assign(id, "TWO", Assignment::explicitly);
  EXPECT_THAT(messages(),
              ElementsAre(IsMessage("PRMSTM", 1, Severity::severe,
                                    "STREAM: FEED WAS ASSIGNED TO CLASS: \"THREE \" IN A PREVIOUS RUN.")));
  EXPECT_EQ(class_of(id), Name{"THREE"});
  EXPECT_THAT(standin::header_marks(id), IsEmpty());
}

TEST_F(ClassAssignmentTest, AssignmentFollowsTheChainFromFirstToLast) {
  const std::vector<Word> ids{bare_stream("S1"), bare_stream("S2"), bare_stream("S3")};
  STRREC{ids[0]}.next() = ids[1];
  STRREC{ids[1]}.next() = ids[2];
  IU_PRMSTM(ids[0], ids[1], "TWO", 1);
  EXPECT_EQ(class_of(ids[1]), Name{"TWO"});
  EXPECT_FALSE(STRREC{ids[2]}.has_class());
  IU_PRMSTM(ids[1], ids[0], "THREE", 1);
  EXPECT_EQ(class_of(ids[0]), Name{"TWO"});
  EXPECT_EQ(class_of(ids[1]), Name{"THREE"});
  EXPECT_EQ(class_of(ids[2]), Name{"THREE"});
}

TEST_F(ClassAssignmentTest, AChainThatComesRoundEndsWhereItRepeats) {
  const std::vector<Word> ids{bare_stream("S1"), bare_stream("S2"), bare_stream("S3"), bare_stream("S4")};
  STRREC{ids[0]}.next() = ids[1];
  STRREC{ids[1]}.next() = ids[2];
  STRREC{ids[2]}.next() = ids[1];
  IU_PRMSTM(ids[0], ids[3], "TWO", 1);
  for (const Word id : {ids[0], ids[1], ids[2]}) EXPECT_EQ(class_of(id), Name{"TWO"});
  EXPECT_FALSE(STRREC{ids[3]}.has_class());
  EXPECT_EQ(stream_class("TWO").stream_count(), 3);
}

TEST_F(ClassAssignmentTest, AClassThatDoesNotExistChangesNothing) {
  const Word id = bare_stream("FEED");
  EXPECT_THAT(records_left_by([&] { assign(id, "NONE", Assignment::explicitly); }), IsEmpty());
  EXPECT_FALSE(STRREC{id}.has_class());
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(ClassAssignmentTest, FeedsTakeTheirDefaultAndTheAssignmentCanBeTraced) {
  glob3().feed_defaults() = store(std::vector<Word>{42}).id();
  settings().input_level() = 5;
  const Word feed = bare_stream("FEED");
  const Word inner = bare_stream("INNER");
  STRREC{inner}.source() = 7;
  assign(feed, "TWO", Assignment::by_block_inlet);
  assign(inner, "TWO", Assignment::by_block_inlet);
  EXPECT_EQ(STRREC{feed}.feed_default(), 42);
  EXPECT_EQ(STRREC{inner}.feed_default(), 0);
  // Once it comes from a block, a former feed loses the default with its next class.
  STRREC{feed}.source() = 7;
  assign(feed, "THREE", Assignment::by_block_inlet);
  EXPECT_EQ(STRREC{feed}.feed_default(), 0);
  EXPECT_THAT(
      output(),
      ElementsAre("      STREAM FEED HAS BEEN ASSIGNED TO", "      STREAM CLASS: TWO      BY BLOCK INLET.",
                  "      STREAM INNER HAS BEEN ASSIGNED TO", "      STREAM CLASS: TWO      BY BLOCK INLET.",
                  "      STREAM FEED HAS BEEN ASSIGNED TO", "      STREAM CLASS: THREE    BY BLOCK INLET."));
}

TEST_F(ClassAssignmentTest, ANewStreamTakesItsAssignedClassBeforeTheLevelsDefault) {
  const Name listed{"LISTED"};
  std::vector<Word> list{1, listed.words[0], listed.words[1], find_class("TWO")};
  glob3().class_assignments() = store(list).id();
  HIERDT{current_level()}.default_stream_class() = find_class("THREE");
  Word assigned = 0;
  Word other = 0;
  IU_CREDAN(listed, assigned);
  IU_CREDAN("OTHER", other);
  EXPECT_EQ(class_of(assigned), Name{"TWO"});
  EXPECT_EQ(class_of(other), Name{"THREE"});
  EXPECT_EQ(STRREC{assigned}.name(), listed);
  EXPECT_EQ(find_stream("OTHER"), other);
  EXPECT_EQ(STRREC{other}.assignment(), Assignment::explicitly);
  EXPECT_EQ(problem().stream_count(), 2);
  EXPECT_EQ(problem().stream_classes().count, 2) << "No built-in class is loaded.";
}

TEST_F(ClassAssignmentTest, NewStreamsShareTheFirstBuiltInClass) {
  Word first = 0;
  Word second = 0;
  IU_CREDAN("S1", first);
  IU_CREDAN("S2", second);
  EXPECT_EQ(class_of(first), Name{"PLAIN"});
  EXPECT_EQ(STRREC{first}.stream_class(), STRREC{second}.stream_class());
  EXPECT_EQ(stream_class("PLAIN").stream_count(), 2);
  EXPECT_EQ(problem().stream_classes().count, 3);
}

}  // namespace
}  // namespace flowdeck
