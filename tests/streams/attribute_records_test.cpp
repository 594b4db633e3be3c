/*
 * Builds attribute records, of size distributions and of stream attributes with one, two or no
 * dimensions, and checks the values, work record and convergence record that come with them. The
 * helpers define an attribute, look it up again by name and wrap the id found in an ATTREC.
 * Substream attributes go through IU_BATTR with 1 and IU_FIPATR, stream attributes through
 * IU_BATTR with 2 and IU_FISATR. Later tests define a name twice, which must change the one record
 * that classes already refer to. Messages pile up until take_messages clears them.
 */
#include "class_fixture.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class AttributeRecordTest : public ClassTest {
 protected:
  // Defining a name again gives back the same record, so an ATTREC from an earlier call then shows
  // the new values.
  static ATTREC size_distribution(const Name& name, const std::vector<Real>& limits) {
    define_size_distribution(name, limits);
    return ATTREC{attribute(name)};
  }
  static Word attribute(const Name& name) {
    // The id starts at 0, which stands for no attribute where a test checks that one was found.
    Word id = 0;
    IU_FIPATR(name, id);
    return id;
  }
  /// The stream attribute GRID: a first dimension of `first_count` elements, which start from 1, 2 and 3, and
  /// a second of 2 elements, which start from 4, 5 and 6.
  static ATTREC grid(Word first_count) {
    // One row for each dimension: column 1 is its element count, and columns 3 to 5 are the three
    // values that its elements start from.
    const Word dimensions = standin::define_table(
        901, {1, 1, 1, 1, 1},
        {{{1, first_count}, {3, 1.0}, {4, 2.0}, {5, 3.0}}, {{1, 2}, {3, 4.0}, {4, 5.0}, {5, 6.0}}});
    // Column 4 of the type's row holds the id of its dimension table. A row without it makes a
    // type without dimensions, as BARE below.
    tables().stream_attribute_types() =
        standin::define_table(902, {2, 1, 1, 1}, {{{1, "GRID"}, {4, dimensions}}});
    IU_BATTR(2, Name{"GRID"}, 1, 0, 0);
    Word id = 0;
    IU_FISATR("GRID", id);
    return ATTREC{id};
  }
  static std::vector<Real> reals_of(Word id) {
    const std::span<Real> reals = RealRecord{id}.reals();
    return {reals.begin(), reals.end()};
  }
};

TEST_F(AttributeRecordTest, SizeLimitsAreKeptLargestFirst) {
  for (const std::vector<Real>& limits :
       {std::vector<Real>{0.1, 1, 10, 100, 1000}, {1000, 100, 10, 1, 0.1}}) {
    // The second pass defines PSD again with the limits reversed. The work record is sorted
    // downwards both times, while the record's own reals keep the order given.
    const ATTREC record = size_distribution("PSD", limits);
    EXPECT_THAT(reals_of(record.work_record()), ElementsAre(1000, 100, 10, 1, 0.1));
    EXPECT_THAT(record.reals(), testing::ElementsAreArray(limits));
  }
  EXPECT_THAT(messages(), IsEmpty());
  const ATTREC record{attribute("PSD")};
  EXPECT_EQ(record.type(), Name{"PSD"});
  // Five limits bound four intervals, so there is one value fewer than there are listed limits.
  EXPECT_EQ(record.value_count(), 4);
  EXPECT_EQ(record.dimension_count(), 1);
  EXPECT_EQ(record.labels_offset(), 15);
  EXPECT_EQ(record.label_count(), 1);
  EXPECT_EQ(record.word(15), 4);
  EXPECT_EQ(record.listed_value_count(), 5);
  // Three runs of value_count() reals each, here 3 * 4 = 12.
  EXPECT_THAT(reals_of(record.convergence_record()), ElementsAre(0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0));
  // PSD was defined twice but is listed once.
  EXPECT_EQ(problem().substream_attributes().count, 1);
}

TEST_F(AttributeRecordTest, SizeLimitsMustNotTurnBack) {
  // The limits rise from 1 to 10 and then fall to 5. Either direction is accepted, but not a
  // change of direction.
  size_distribution("PSD", {1, 10, 5, 100, 1000});
  EXPECT_THAT(messages(),
              ElementsAre(IsMessage("BATTR", 4, Severity::severe,
                                    "SIZE LIMITS FOR PSD ATTRIBUTE ARE NOT MONOTONIC IN SUBSTREAM PSD")));
  take_messages();
  // Equal neighbours do not count as turning back.
  size_distribution("PSD", {1, 1, 5, 5});
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(AttributeRecordTest, SizeLimitsMustBeOneMoreThanTheIntervals) {
  // These messages are written for any answer of the engine but 0.
  standin::answer_wanted_messages_with(2);
  // Four intervals need five limits. The first call gives four limits and gets message 3; the
  // second gives none and gets message 2.
  const Record intervals = store(std::vector<Word>{4});
  const RealRecord limits = allocate_reals(4);
  IU_BATTR(1, Name{"PSD"}, 1, intervals.id(), limits.id());
  IU_BATTR(1, Name{"PSD"}, 1, intervals.id(), 0);
  EXPECT_THAT(
      messages(),
      ElementsAre(IsMessage("BATTR", 3, Severity::severe,
                            "PSD INTERVALS AND SIZE LIMITS DO NOT MATCH IN SUBSTREAM PSD"),
                  IsMessage("BATTR", 2, Severity::severe, "PSD ATTRIBUTE IS NOT PRESENT IN SUBSTREAM PSD")));
  // The attribute can still be found after both messages.
  EXPECT_NE(attribute("PSD"), 0);
}

TEST_F(AttributeRecordTest, EachDimensionHasItsOwnElements) {
  const ATTREC record = grid(3);
  // The values of the dimensions add up, 3 + 2 = 5, and are not multiplied; the second dimension
  // therefore starts at 1 + 3 = 4.
  EXPECT_EQ(record.value_count(), 5);
  EXPECT_EQ(record.dimensions()[1].start(), 1);
  EXPECT_EQ(record.dimensions()[2].element_count(), 2);
  EXPECT_EQ(record.dimensions()[2].start(), 4);
  // Each run covers both dimensions before the next begins: 1 for three elements and 4 for two,
  // then 2 and 5, then 3 and 6.
  EXPECT_THAT(reals_of(record.convergence_record()),
              ElementsAre(1, 1, 1, 4, 4, 2, 2, 2, 5, 5, 3, 3, 3, 6, 6));
  // The work record has one real more than there are values, so even a type without values has one
  // of size 1.
  EXPECT_EQ(RealRecord{record.work_record()}.size(), 6);
  EXPECT_EQ(problem().stream_attributes().last, record.id());
}

TEST_F(AttributeRecordTest, ADimensionCountedBelowZeroHasNoElements) {
  // The count of -2 is taken as 0. Otherwise the second dimension would start at -1 and its two
  // values would be cancelled from the total.
  const ATTREC record = grid(-2);
  EXPECT_EQ(record.dimensions()[1].element_count(), 0);
  EXPECT_EQ(record.dimensions()[2].start(), 1);
  EXPECT_EQ(record.value_count(), 2);
  EXPECT_THAT(reals_of(record.convergence_record()), ElementsAre(4, 4, 5, 5, 6, 6));
}

TEST_F(AttributeRecordTest, ATypeWithoutDimensionsTakesNoValuesInAStream) {
  const Word cost_dimensions =
      standin::define_table(901, {1, 1, 1, 1, 1}, {{{1, 2}, {3, 1.0}, {4, 2.0}, {5, 3.0}}});
  tables().stream_attribute_types() =
      standin::define_table(902, {2, 1, 1, 1}, {{{1, "COST"}, {4, cost_dimensions}}, {{1, "BARE"}}});
  IU_BATTR(2, Name{"BARE"}, 2, 0, 0);
  Word id = 0;
  IU_FISATR("BARE", id);
  const ATTREC bare{id};
  EXPECT_EQ(bare.value_count(), 0);
  EXPECT_EQ(bare.dimension_count(), 0);
  EXPECT_EQ(RealRecord{bare.work_record()}.size(), 1);
  // With no values the convergence record still exists, with no reals in it.
  EXPECT_TRUE(is_live(bare.convergence_record()));
  EXPECT_EQ(RealRecord{bare.convergence_record()}.size(), 0);

  define_class("STREAM-CLASS BILL\n  LAYOUT ATTRIBUTES=BARE COST");
  const SCLREC bill = stream_class("BILL");
  EXPECT_EQ(bill.attributes()[1].value_count(), 0);
  // BARE takes no room, so COST starts at offset 0 and its two elements are all the values of the
  // class.
  EXPECT_EQ(bill.attributes()[2].offset(), 0);
  EXPECT_EQ(bill.value_count(), 2);
  EXPECT_EQ(DMS_LENTHR(bill.template_record()), 2);
}

TEST_F(AttributeRecordTest, ADefinitionGivenAgainKeepsItsIdInEveryClass) {
  define_substream_class("SUBCLASS DUST\n  LAYOUT TYPE=SOLID ATTRIBUTES=PSD");
  const ATTREC earlier{attribute("PSD")};
  const Word old_limits = earlier.work_record();
  std::vector<Word> made;
  // Only the work and convergence records may be new. The attribute record itself is reused, so
  // the id held by the class DUST stays good, and the old limits are freed.
  made = records_left_by([&] { define_size_distribution("PSD", {1, 2, 3}); });
  const ATTREC record{attribute("PSD")};
  EXPECT_EQ(record.id(), earlier.id());
  EXPECT_EQ(substream_class("DUST").attributes()[1].record(), earlier.id());
  EXPECT_EQ(record.value_count(), 2);
  EXPECT_THAT(made, UnorderedElementsAre(record.work_record(), record.convergence_record()));
  EXPECT_FALSE(is_live(old_limits));
  EXPECT_EQ(problem().substream_attributes().count, 1);
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(AttributeRecordTest, AnEditRunTakesOnlyTheSameDefinitionSilently) {
  size_distribution("PSD", {1, 2, 3});
  settings().edit_mode() = 1;
  // The same limits again make no record that stays and write no message.
  EXPECT_THAT(records_left_by([&] { size_distribution("PSD", {1, 2, 3}); }), IsEmpty());
  EXPECT_THAT(messages(), IsEmpty());

  const ATTREC record = size_distribution("PSD", {1, 2, 4});
  EXPECT_THAT(messages(), ElementsAre(IsMessage("BATTR", 1, Severity::fatal,
                                                "YOU HAVE TRIED TO MODIFY ATTRIBUTE: \"PSD \".")));
  // The fatal message does not hold the change back: the record has the new limits.
  EXPECT_THAT(record.reals(), ElementsAre(1, 2, 4));
}

}  // namespace
}  // namespace flowdeck
