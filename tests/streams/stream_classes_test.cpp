/*
 * Translates STREAM-CLASS paragraphs and checks the class records that come out: the order and
 * offsets of substreams or attributes, the merged size mesh, and the messages. Most tests define a
 * class from input text, then look its record up by name. Two go past that path, calling IU_SCSMPR
 * with other modes and IU_LDSC for built-in classes. Messages, the problem's lists and the
 * settings are shared by all steps of a test, so earlier definitions count in what later lines
 * expect.
 */
#include "class_fixture.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Two components and nine state values; a PSD of four intervals adds four values.
constexpr Word kMixedValues = 2 + 9;
constexpr Word kSizedValues = 2 + 9 + 4;

class StreamClassTest : public ClassTest {};

// MIXED takes values 0 to 10 and SIZED the 15 after them, so the offset of SIZED is 11 and the
// class has 26 values.
TEST_F(StreamClassTest, SubstreamsAreLaidOutOneAfterTheOther) {
  define_class("STREAM-CLASS DUSTY\n  LAYOUT SUBSTREAMS=MIXED SIZED");
  EXPECT_THAT(messages(), IsEmpty());
  const SCLREC record = stream_class("DUSTY");
  EXPECT_EQ(record.size(), SCLREC::size_for(2, 0));
  EXPECT_EQ(record.attribute_count(), 0);
  EXPECT_EQ(record.value_count(), kMixedValues + kSizedValues);
  EXPECT_EQ(record.last_header_word(), 11);

  // Entries are counted from 1, so this is the second substream.
  const SubstreamEntry sized = record.substreams()[2];
  EXPECT_THAT(names_of(record.substreams()), ElementsAre(Name{"MIXED"}, Name{"SIZED"}));
  EXPECT_EQ(sized.class_name(), Name{"SIZED"});
  EXPECT_EQ(sized.substream_class(), substream_class("SIZED").id());
  EXPECT_EQ(sized.component_kind(), ComponentKind::conventional);
  EXPECT_EQ(sized.type_row(), 2);
  EXPECT_EQ(sized.value_count(), kSizedValues);
  EXPECT_EQ(sized.offset(), kMixedValues);
  // The template is a stream record that points back to its class and has as many reals as the
  // class has values.
  EXPECT_EQ(STRREC{record.template_record()}.stream_class(), record.id());
  EXPECT_EQ(DMS_LENTHI(record.template_record()), 36);
  EXPECT_EQ(DMS_LENTHR(record.template_record()), record.value_count());

  EXPECT_EQ(problem().stream_classes().last, record.id());
  EXPECT_EQ(problem().stream_classes().count, 1);
  EXPECT_EQ(problem().substreams().count, 2);
  // Four intervals have five limits, and both work records have a real for each limit.
  const PSDMSH mesh{record.size_mesh()};
  EXPECT_THAT(mesh.limits(), ElementsAre(0.1, 1, 10, 100, 1000));
  EXPECT_EQ(RealRecord{mesh.first_work_record()}.size(), 5);
  EXPECT_EQ(RealRecord{mesh.second_work_record()}.size(), 5);
}

// COST has two values, so TAX starts at offset 2 and the total is 4. The unknown BOGUS draws a
// severe message, yet the class is still made and no gap is left where the name stood.
TEST_F(StreamClassTest, AttributesFollowOneAnother) {
  IU_BATTR(2, "TAX", 1, 0, 0);
  define_class("STREAM-CLASS BILLED\n  LAYOUT ATTRIBUTES=COST BOGUS TAX");
  EXPECT_THAT(messages(), ElementsAre(IsMessage("SCSMPR", 1, Severity::severe,
                                                "STREAM ATTRIBUTE \"BOGUS \" HAS NOT BEEN DEFINED.")));
  const SCLREC record = stream_class("BILLED");
  EXPECT_THAT(names_of(record.attributes()), ElementsAre(Name{"COST"}, Name{"TAX"}));
  EXPECT_EQ(record.attributes()[1].value_count(), 2);
  EXPECT_EQ(record.attributes()[2].offset(), 2);
  EXPECT_EQ(record.attribute_value_count(), 4);
  EXPECT_EQ(record.value_count(), 4);
  EXPECT_EQ(record.substream_count(), 0);
  EXPECT_EQ(record.size_mesh(), 0);
}

// The asterisk leaves the name blank; it becomes COST among attributes and MIXED among substreams,
// and the names after it keep their places.
TEST_F(StreamClassTest, ABlankNameStandsForTheFirstBuiltInOne) {
  define_class("STREAM-CLASS BILLED\n  LAYOUT ATTRIBUTES=*");
  define_class("STREAM-CLASS WET\n  LAYOUT SUBSTREAMS=* SOLID");
  EXPECT_THAT(messages(), IsEmpty());
  EXPECT_THAT(names_of(stream_class("BILLED").attributes()), ElementsAre(Name{"COST"}));
  EXPECT_THAT(names_of(stream_class("WET").substreams()), ElementsAre(Name{"MIXED"}, Name{"SOLID"}));
}

// The repeat is dropped with a warning and takes no room: MIXED and SOLID give 22 values, where a
// second SOLID would make it 33.
TEST_F(StreamClassTest, ANameGivenTwiceCountsOnce) {
  define_class("STREAM-CLASS TWICE\n  LAYOUT SUBSTREAMS=MIXED SOLID SOLID");
  define_class("STREAM-CLASS COSTLY\n  LAYOUT ATTRIBUTES=COST COST");
  EXPECT_THAT(
      messages(),
      ElementsAre(
          IsMessage("SCSMPR", 4, Severity::warning, "DUPLICATE ASSIGNMENT OF SUBSTREAM: \"SOLID \""),
          IsMessage("SCSMPR", 2, Severity::warning, "DUPLICATE ASSIGNMENT OF STREAM ATTRIBUTE: \"COST \"")));
  EXPECT_THAT(names_of(stream_class("TWICE").substreams()), ElementsAre(Name{"MIXED"}, Name{"SOLID"}));
  EXPECT_EQ(stream_class("TWICE").value_count(), 2 * kMixedValues);
  EXPECT_EQ(stream_class("COSTLY").attribute_count(), 1);
}

// GRAVEL is unknown. NCSOLID is known but has no component to hold, which two routines report.
// Neither stops the rest of the list from being read.
TEST_F(StreamClassTest, SubstreamsThatCannotBeUsedAreDropped) {
  // The second NCSOLID is a repeat, though the first was dropped.
  define_class("STREAM-CLASS ODD\n  LAYOUT SUBSTREAMS=MIXED GRAVEL NCSOLID SOLID NCSOLID");
  EXPECT_THAT(
      messages(),
      ElementsAre(
          IsMessage("SCSMPR", 3, Severity::severe, "SUBSTREAM ID: \"GRAVEL \" IS NEITHER BUILT-IN OR"),
          IsMessage("PCSMPR", 5, Severity::error, "NONCONVENTIONAL COMPONENTS."),
          IsMessage("SCSMPR", 9, Severity::error, "SUBSTREAM \"NCSOLID \" HAS NO NONCONVENTIONAL COMPONENT."),
          IsMessage("SCSMPR", 4, Severity::warning, "DUPLICATE ASSIGNMENT OF SUBSTREAM: \"NCSOLID \"")));
  const SCLREC record = stream_class("ODD");
  EXPECT_THAT(names_of(record.substreams()), ElementsAre(Name{"MIXED"}, Name{"SOLID"}));
  // SOLID follows MIXED directly at offset 11, so the dropped names took up no values.
  EXPECT_EQ(record.substreams()[2].offset(), kMixedValues);
}

TEST_F(StreamClassTest, ABuiltInSubstreamOfAClassThatIsNowhereIsNotDefined) {
  // LOST is listed as a substream, but its class NOWHERE is defined nowhere. It must end like an
  // unknown name, with message 3 and no substream made for it, which the count of 1 confirms.
  tables().substreams() =
      standin::define_table(903, {2, 2}, {{{1, "MIXED"}, {2, "MIXED"}}, {{1, "LOST"}, {2, "NOWHERE"}}});
  define_class("STREAM-CLASS C\n  LAYOUT SUBSTREAMS=MIXED LOST");
  EXPECT_THAT(messages(), ElementsAre(IsMessage("SCSMPR", 3, Severity::severe, "SUBSTREAM ID: \"LOST \"")));
  EXPECT_THAT(names_of(stream_class("C").substreams()), ElementsAre(Name{"MIXED"}));
  EXPECT_EQ(problem().substreams().count, 1);
}

TEST_F(StreamClassTest, SubstreamsAndAttributesTogetherMakeNoClass) {
  // Read outside the measured step, so that the step covers the translation alone. The refused
  // definition must leave no record behind, and the paragraph itself must be released too.
  const Paragraph paragraph = read("STREAM-CLASS BOTH\n  LAYOUT SUBSTREAMS=MIXED ATTRIBUTES=COST");
  EXPECT_THAT(records_left_by([&] { translate(IU_SCSMPR, paragraph); }), IsEmpty());
  EXPECT_THAT(messages(),
              ElementsAre(IsMessage("SCSMPR", 8, Severity::severe, "CLASS DEFINITION IS IGNORED.")));
  EXPECT_EQ(find_class("BOTH"), 0);
  EXPECT_FALSE(is_live(paragraph.id()));
}

// A paragraph without a LAYOUT sentence still makes a class, with no entries, no values and 0 in
// place of a size mesh.
TEST_F(StreamClassTest, AnEmptyClassHasNoValues) {
  define_class("STREAM-CLASS EMPTY");
  const SCLREC record = stream_class("EMPTY");
  EXPECT_EQ(record.size(), 13);
  EXPECT_EQ(record.value_count(), 0);
  EXPECT_EQ(record.substream_count(), 0);
  EXPECT_EQ(record.size_mesh(), 0);
}

TEST_F(StreamClassTest, MixedBelongsFirstAndOnce) {
  struct Case {
    const char* substreams;
    std::vector<Word> messages;
  };
  // Message 5 is for a MIXED type that is not first, message 6 for more than one. AQUEOUS counts
  // as MIXED by its type, not its name, and a class without any MIXED substream draws no message.
  for (const Case& known : {Case{"MIXED SOLID", {}}, Case{"SOLID", {}}, Case{"SOLID MIXED", {5}},
                            Case{"MIXED SOLID AQUEOUS", {6}}, Case{"SOLID MIXED AQUEOUS", {5, 6}}}) {
    // Taken at the start of a round rather than the end, so that the messages of the last case are
    // left for the checks of the wording after the loop.
    take_messages();
    define_class(std::string{"STREAM-CLASS C\n  LAYOUT SUBSTREAMS="} + known.substreams);
    EXPECT_EQ(message_numbers(), known.messages) << known.substreams;
    // Both faults are errors that let translation go on, so the class must exist all the same.
    EXPECT_NE(find_class("C"), 0);
  }
  EXPECT_THAT(messages(),
              ElementsAre(IsMessage("SCSMPR", 5, Severity::error,
                                    "SUBSTREAM WITH TYPE \"MIXED \" MUST BE THE FIRST SUBSTREAM IN "
                                    "STREAM CLASS: \"C \". INPUT TRANSLATION WILL CONTINUE, BUT "
                                    "SIMULATION WILL NOT BE EXECUTED."),
                          IsMessage("SCSMPR", 6, Severity::error,
                                    "MORE THAN ONE SUBSTREAM WITH TYPE \"MIXED \" IS ASSIGNED TO STREAM "
                                    "CLASS: \"C \". INPUT TRANSLATION WILL CONTINUE, BUT SIMULATION "
                                    "WILL NOT BE EXECUTED.")));
  // The type name takes its 8 characters between the quotes, as the class ID does.
  EXPECT_EQ(messages()[0].lines[0], "      SUBSTREAM WITH TYPE \"MIXED   \" MUST BE THE FIRST");
  EXPECT_EQ(messages()[1].lines[0], "      MORE THAN ONE SUBSTREAM WITH TYPE \"MIXED   \" IS ASSIGNED");
}

TEST_F(StreamClassTest, SizeLimitsOfAllSubstreamsMergeIntoOneMesh) {
  // Given in falling order, and sharing 1 and 2 with COARSE. The mesh must come out rising with
  // each shared limit once: 0, 1, 2, 4.
  define_size_distribution("PSD", {2, 1, 0});
  define_size_distribution("COARSE", {1, 2, 4});
  // The order matters: the distribution comes before the substream class that names it, the
  // substream after its class, and the stream class last, since it looks the substream up.
  define_substream_class("SUBCLASS COARSE\n  LAYOUT TYPE=SOLID ATTRIBUTES=COARSE");
  add_substream("COARSE", "COARSE");
  define_class("STREAM-CLASS GRADED\n  LAYOUT SUBSTREAMS=MIXED SIZED COARSE");
  EXPECT_THAT(PSDMSH{stream_class("GRADED").size_mesh()}.limits(), ElementsAre(0, 1, 2, 4));
}

TEST_F(StreamClassTest, LimitsThatDoNotFitTheIntervalsAddNoStrayValues) {
  // Four intervals call for five limits, but the record below holds two. Neither 5 nor 6 may reach
  // the mesh, and the zeros merge into a single limit.
  const Record intervals = store(std::vector<Word>{4});
  const RealRecord limits = allocate_reals(2);
  limits.real(0) = 5;
  limits.real(1) = 6;
  IU_BATTR(1, Name{"PSD"}, 1, intervals.id(), limits.id());
  define_class("STREAM-CLASS DUSTY\n  LAYOUT SUBSTREAMS=MIXED SIZED");
  EXPECT_THAT(message_numbers(), ElementsAre(3));
  // The unchecked limits are left as made: all 0.
  EXPECT_THAT(PSDMSH{stream_class("DUSTY").size_mesh()}.limits(), ElementsAre(0));
  // These two records were made by the test, which therefore releases them itself.
  release(intervals.id());
  release(limits.id());
}

TEST_F(StreamClassTest, AnyNumberOfSubstreamsMayCarryASizeDistribution) {
  std::string substreams;
  std::vector<Real> expected;
  for (int number = 1; number <= 12; ++number) {
    const std::string name = "S" + std::to_string(number);
    // Substream n has the limits 2n and 2n + 1, so the twelve pairs run from 2 to 25 without
    // overlap and the merged mesh is simply all 24 in order.
    define_size_distribution(Name{name}, {Real(2 * number), Real(2 * number + 1)});
    define_substream_class("SUBCLASS " + name + "\n  LAYOUT TYPE=SOLID ATTRIBUTES=" + name);
    add_substream(Name{name}, Name{name});
    substreams += " " + name;
    expected.insert(expected.end(), {Real(2 * number), Real(2 * number + 1)});
  }
  define_class("STREAM-CLASS MANY\n  LAYOUT SUBSTREAMS=MIXED" + substreams);
  EXPECT_THAT(PSDMSH{stream_class("MANY").size_mesh()}.limits(), ElementsAreArray(expected));
}

TEST_F(StreamClassTest, ADefinitionGivenAgainReplacesTheEarlierOne) {
  define_class("STREAM-CLASS WET\n  LAYOUT SUBSTREAMS=MIXED");
  const Word earlier = find_class("WET");
  define_class("STREAM-CLASS WET\n  LAYOUT SUBSTREAMS=MIXED SOLID");
  EXPECT_THAT(messages(), IsEmpty());
  // The replacement passes through DMS_ABEAD once, given the earlier record first and the new one
  // second. Outside an edit run it draws no message.
  EXPECT_THAT(standin::calls_of("DMS_ABEAD"), ElementsAre(ElementsAre(earlier, find_class("WET"))));
  EXPECT_EQ(stream_class("WET").substream_count(), 2);
}

TEST_F(StreamClassTest, AnEditRunTakesOnlyTheSameDefinitionSilently) {
  define_class("STREAM-CLASS WET\n  LAYOUT SUBSTREAMS=MIXED SOLID");
  define_class("STREAM-CLASS DUSTY\n  LAYOUT SUBSTREAMS=MIXED SIZED");
  const Word earlier = find_class("WET");
  // From here on a definition is compared with the existing class. An equal one is given up,
  // leaving no new record, and the name still leads to the earlier class.
  settings().edit_mode() = 1;
  EXPECT_THAT(records_left_by([&] { define_class("STREAM-CLASS WET\n  LAYOUT SUBSTREAMS=MIXED SOLID"); }),
              IsEmpty());
  // The copy that is given up takes its size mesh along.
  EXPECT_THAT(records_left_by([&] { define_class("STREAM-CLASS DUSTY\n  LAYOUT SUBSTREAMS=MIXED SIZED"); }),
              IsEmpty());
  EXPECT_THAT(messages(), IsEmpty());
  EXPECT_EQ(find_class("WET"), earlier);

  // The same two substreams in another order make a different definition. Message 5 concerns the
  // order itself and message 7 the edit run.
  define_class("STREAM-CLASS WET\n  LAYOUT SUBSTREAMS=SOLID MIXED");
  EXPECT_THAT(message_numbers(), ElementsAre(5, 7));
  EXPECT_THAT(messages().back().text(),
              testing::HasSubstr("YOU CANNOT REDEFINE A STREAM CLASS IN AN EDIT RUN."));
  // Message 7 does not keep the earlier class in place: the name no longer leads to it.
  EXPECT_NE(find_class("WET"), earlier);
}

TEST_F(StreamClassTest, OnlyTranslationModesTranslate) {
  const Paragraph paragraph = read("STREAM-CLASS WET\n  LAYOUT SUBSTREAMS=MIXED");
  Word id = paragraph.id();
  Word status = 7;
  // Modes 3 and 4 return without touching the status, which keeps its 7, while mode 5 sets it.
  // None of them makes the class or releases the paragraph.
  for (const Word mode : {3, 4}) IU_SCSMPR(0, mode, 0, id, 0, status);
  EXPECT_EQ(status, 7);
  IU_SCSMPR(0, 5, 0, id, 0, status);
  EXPECT_EQ(status, 5);
  EXPECT_EQ(find_class("WET"), 0);
  EXPECT_TRUE(is_live(paragraph.id()));
}

TEST_F(StreamClassTest, BuiltInClassesAreMadeAnewFromTheirRow) {
  Word first = 0;
  Word second = 0;
  // Two calls for the same row make two class records, but MIXED and SIZED are shared between
  // them, so the problem counts 2 substreams and not 4.
  IU_LDSC(3, first);
  IU_LDSC(3, second);
  EXPECT_NE(first, second);
  EXPECT_EQ(problem().stream_classes().count, 2);
  EXPECT_EQ(SCLREC{first}.name(), Name{"SIZED"});
  EXPECT_THAT(names_of(SCLREC{first}.substreams()), ElementsAre(Name{"MIXED"}, Name{"SIZED"}));
  EXPECT_EQ(problem().substreams().count, 2) << "A built-in substream is made once.";

  Word priced = 0;
  IU_LDSC(5, priced);
  EXPECT_THAT(names_of(SCLREC{priced}.attributes()), ElementsAre(Name{"COST"}));
  EXPECT_THAT(messages(), IsEmpty());
}

}  // namespace
}  // namespace flowdeck
