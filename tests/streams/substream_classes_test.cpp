/*
 * Defines substream classes from SUBCLASS paragraphs or from the built-in table and checks the
 * resulting PSCREC records, their chains and the messages. A class gets a type, which decides the
 * component kind, and a list of attributes whose values are laid out behind the component values.
 * That is why the tests keep adding up value counts. Components, attributes and table rows must be
 * set up before the definition that uses them.
 */
#include "class_fixture.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One value for each of the two conventional components plus nine for the substream as a whole.
// The classes with COAL as their one nonconventional component follow the same pattern with 1 + 9.
constexpr Word kConventionalValues = 2 + 9;

class SubstreamClassTest : public ClassTest {};

TEST_F(SubstreamClassTest, WithoutTypeAndAttributesItIsAPlainMixedClass) {
  define_substream_class("SUBCLASS BARE");
  const PSCREC record = substream_class("BARE");
  // This 11 is the length of the class record without attributes and merely happens to equal the
  // value count 2 + 9 checked below.
  EXPECT_EQ(record.size(), 11);
  EXPECT_EQ(record.type_row(), 1);
  EXPECT_EQ(record.component_kind(), ComponentKind::conventional);
  EXPECT_EQ(record.component_value_count(), kConventionalValues);
  EXPECT_EQ(record.value_count(), kConventionalValues);
  EXPECT_EQ(RealRecord{record.values_record()}.size(), kConventionalValues);
  // The class is entered in two chains, one kept by glob2 and one by the problem, and both must
  // count it.
  EXPECT_EQ(glob2().substream_classes().count, 1);
  EXPECT_EQ(problem().substream_classes().first, record.id());
  EXPECT_EQ(problem().substream_classes().last, record.id());
  EXPECT_EQ(problem().substream_classes().count, 1);
}

TEST_F(SubstreamClassTest, AttributesFollowTheComponentValues) {
  // Three limits bound two intervals, hence the value count of 2 for FINE below. The distribution
  // has to exist first, or its name would be reported as unknown.
  define_size_distribution("FINE", {1, 2, 3});
  define_substream_class("SUBCLASS DUST\n  LAYOUT TYPE=SOLID ATTRIBUTES=PSD FINE PSD");
  EXPECT_THAT(messages(), ElementsAre(IsMessage("PCSMPR", 3, Severity::warning,
                                                "DUPLICATE ASSIGNMENT OF SUBSTREAM ATTRIBUTE: \"PSD \"")));
  const PSCREC record = substream_class("DUST");
  // Room for two attributes: the repeated PSD is dropped before the record is sized.
  EXPECT_EQ(record.size(), PSCREC::size_for(2));
  EXPECT_EQ(record.type_row(), 2);
  EXPECT_THAT(names_of(record.attributes()), ElementsAre(Name{"PSD"}, Name{"FINE"}));
  Word psd = 0;
  // Looks up the attribute's own record, which the class must name and not copy.
  IU_FIPATR("PSD", psd);
  EXPECT_EQ(record.attributes()[1].record(), psd);
  EXPECT_EQ(record.attributes()[2].value_count(), 2);
  // Attribute rows count from 1, offsets from 0. PSD takes the first four values, so FINE starts
  // at 4 and the total is 4 + 2 = 6.
  EXPECT_EQ(record.attributes()[2].offset(), 4);
  EXPECT_EQ(record.attribute_value_count(), 6);
  EXPECT_EQ(record.value_count(), kConventionalValues + 6);
}

TEST_F(SubstreamClassTest, NamesThatMeanNothingAreReportedAndLeftOut) {
  // The asterisk asks for the default, which turns out to be PSD. The unknown type falls back to
  // row 1, and the attribute is reported before the type although TYPE is written first.
  define_substream_class("SUBCLASS ODD\n  LAYOUT TYPE=SLURRY ATTRIBUTES=* GRIT");
  EXPECT_THAT(
      messages(),
      ElementsAre(
          IsMessage("PCSMPR", 2, Severity::severe, "SUBSTREAM ATTRIBUTE: \"GRIT \" IS NEITHER BUILT-IN"),
          IsMessage("PCSMPR", 1, Severity::error,
                    "\"SLURRY \" IS NOT A SYSTEM DEFINED SUBSTREAM TYPE IN IN SUBSTREAM CLASS: \"ODD \".")));
  const PSCREC record = substream_class("ODD");
  EXPECT_EQ(record.type_row(), 1);
  EXPECT_THAT(names_of(record.attributes()), ElementsAre(Name{"PSD"}));
}

TEST_F(SubstreamClassTest, AnAttributeOfAnUnknownTypeIsNotLoaded) {
  // The row pairs an attribute name with its type. FORM, like LABEL in the next table, is missing
  // from the attribute type table, so loading must fail.
  tables().substream_attributes() = standin::define_table(900, {2, 2, 1, 1}, {{{1, "SHAPE"}, {2, "FORM"}}});
  tables().stream_attributes() = standin::define_table(901, {2, 2, 1, 1}, {{{1, "TAG"}, {2, "LABEL"}}});
  settings().system_level() = 5;
  // The built-in table has the attribute, so only the loading says that it failed.
  define_substream_class("SUBCLASS ODD\n  LAYOUT ATTRIBUTES=SHAPE");
  define_class("STREAM-CLASS TAGGED\n  LAYOUT ATTRIBUTES=TAG");
  EXPECT_THAT(messages(), ElementsAre(IsMessage("LDAT", 1, Severity::severe,
                                                "ATTRIBUTE TYPE FORM NOT DEFINED IN ATTRIBUTE TYPE TABLE"),
                                      IsMessage("LDAT", 1, Severity::severe,
                                                "ATTRIBUTE TYPE LABEL NOT DEFINED IN ATTRIBUTE TYPE TABLE")));
  EXPECT_THAT(messages().front().text(),
              testing::HasSubstr("BUILT IN ATTRIBUTE ID SHAPE WILL NOT BE INITIALIZED"));
  EXPECT_EQ(substream_class("ODD").attribute_count(), 0);
  EXPECT_EQ(stream_class("TAGGED").attribute_count(), 0);
  // An attribute that failed to load must not stay in the problem's chain either.
  EXPECT_EQ(problem().substream_attributes().count, 0);
  EXPECT_EQ(problem().stream_attributes().count, 0);
}

TEST_F(SubstreamClassTest, NonconventionalNeedsNonconventionalComponents) {
  define_substream_class("SUBCLASS ASH\n  LAYOUT TYPE=NC");
  EXPECT_THAT(message_numbers(), ElementsAre(5));
  EXPECT_EQ(substream_class("ASH").component_kind(), ComponentKind::nonconventional);
  // The class is still made and keeps its kind, but without nonconventional components there is
  // nothing to hold values for.
  EXPECT_EQ(substream_class("ASH").values_record(), 0);

  take_messages();
  standin::declare_components({"WATER"}, {"COAL"});
  define_substream_class("SUBCLASS ASH\n  LAYOUT TYPE=NC");
  EXPECT_THAT(messages(), IsEmpty());
  EXPECT_EQ(substream_class("ASH").value_count(), 1 + 9);
}

TEST_F(SubstreamClassTest, AnEditRunTakesOnlyTheSameDefinitionSilently) {
  define_substream_class("SUBCLASS DUST\n  LAYOUT TYPE=SOLID ATTRIBUTES=PSD");
  const PSCREC earlier = substream_class("DUST");
  settings().edit_mode() = 1;
  // An identical definition may build a record to compare with, but has to free it again.
  EXPECT_THAT(
      records_left_by([&] { define_substream_class("SUBCLASS DUST\n  LAYOUT TYPE=SOLID ATTRIBUTES=PSD"); }),
      IsEmpty());
  EXPECT_THAT(messages(), IsEmpty());
  EXPECT_EQ(substream_class("DUST").id(), earlier.id());

  define_substream_class("SUBCLASS DUST\n  LAYOUT TYPE=MIXED ATTRIBUTES=PSD");
  EXPECT_THAT(messages(), ElementsAre(IsMessage("PCSMPR", 4, Severity::fatal,
                                                "YOU CANNOT REDEFINE A SUBSTREAM CLASS IN AN EDIT RUN.")));
  // The changed definition leads to exactly one call, with the ID of the earlier record first.
  EXPECT_THAT(standin::calls_of("DMS_ABEAD"),
              ElementsAre(ElementsAre(earlier.id(), substream_class("DUST").id())));
}

TEST_F(SubstreamClassTest, BuiltInClassesComeFromTheirRow) {
  // Row 4 is a nonconventional class, so COAL must be declared before it is loaded, or message 5
  // would appear.
  standin::declare_components({"WATER"}, {"COAL"});
  Word nonconventional = 0;
  IU_LDPC(4, nonconventional);
  const PSCREC record{nonconventional};
  EXPECT_EQ(record.name(), Name{"NCSOLID"});
  EXPECT_EQ(record.type_row(), 3);
  EXPECT_EQ(record.component_kind(), ComponentKind::nonconventional);
  EXPECT_THAT(names_of(record.attributes()), ElementsAre(Name{"PSD"}));
  // One component value, nine substream values and the four of PSD make 14.
  EXPECT_EQ(record.value_count(), 1 + 9 + 4);
  EXPECT_THAT(messages(), IsEmpty());

  // Starts at 0 so that the 5 checked below can only come from the call.
  Word status = 0;
  Word no_paragraph = 0;
  IU_PCSMPR(-1, 5, 0, no_paragraph, 0, status);
  EXPECT_EQ(status, 5);
}

}  // namespace
}  // namespace flowdeck
