/*
 * Resolves descriptions through IU_GETADD and checks a variable type that needs no addressing of
 * its own, the texts and bounds added at the end, and input that must be rejected. Descriptions
 * are read from a DEFINE paragraph, and some are then altered in place or built by hand to plant
 * values such as imiss(). Mode 1 takes the type and object from the description, mode 0 takes them
 * from the caller. Messages collect across calls, so loops that count them call take_messages()
 * first.
 */
#include "descriptions.h"
#include "platform/message_service.h"
#include "variables/variables_fixture.h"

namespace flowdeck {
namespace {

/// Type 16 has no branch of its own: it gets the entry values and what the tail adds.
class Resolver : public VariablesTest {
 protected:
  // The member initializer of `block` has already run when this body starts, so B1 can be
  // registered with its id here.
  Resolver() {
    define_type(16, "NOTHING", {{.keyword = "OBJECT", .type = DataType::block}});
    define_type(64, "CUSTRXN", {{.keyword = "OBJECT", .type = DataType::block}});
    define_type(22, "UTILVAR", {name_row("UTILITY")});
    standin::add_object("B1", HDKIND::block, block);
  }

  // The sentence is a NOTHING one whatever `type` is, so the type under test reaches the resolver
  // through the argument alone.
  Resolved resolve_in_mode_0(Word type) {
    const Paragraph paragraph = read("DEFINE\n VARY NOTHING OBJECT=B1");
    return resolve_description(paragraph.first_sentence(), 0, {.type = type, .object = block});
  }

  // Type 64 reads the object as a reaction, whose kind is word 13.
  Word block = allocate(14).id();
};

TEST_F(Resolver, TheTailAddsTheNameTheDescriptionAndTheBounds) {
  const Resolved r = resolve(
      "NOTHING OBJECT=B1 EO-NAME=REBOILER.DUTY.MAX DESCRIPTION=\"HEAT TO THE REBOILER\" LOWER-VAL=-2.5 "
      "UPPER-VAL=1E3");
  ASSERT_EQ(r.error, 0) << message_text();
  EXPECT_EQ(std::tuple(r.type, r.area, r.object, r.offset, r.element_count), std::tuple(16, 0, block, 0, 1));
  EXPECT_EQ(std::tuple(r.factor, r.units_offset, r.units_type), std::tuple(1.0, 0.0, 0));
  EXPECT_EQ(std::pair(r.lower, r.upper), std::pair(-2.5, 1e3));

  // Eighteen characters take five words, after a header of five.
  const Record name{r.eo_name};
  // The text starts at word 5 and runs to word 9, which with the header makes ten words.
  ASSERT_EQ(name.size(), 10);
  EXPECT_EQ(std::pair(name.word(0), name.word(4)), std::pair(Word{0}, Word{1}));
  EXPECT_EQ(trimmed(unpack(name.words(5, 5))), "REBOILER.DUTY.MAX");
  // Unlike the name, the description has no header: its record is text from the first word on.
  EXPECT_EQ(trimmed(unpack(Record{r.description}.words())), "HEAT TO THE REBOILER");
}

TEST_F(Resolver, ATextThatNamesNoRecordIsNotGiven) {
  for (const Word text : {imiss(), Word{-5}, -imiss()}) {
    // Read afresh in each pass, because the loop below overwrites rows 3 and 4. It releases the
    // text records it displaces, which the sentence no longer names afterwards.
    const Paragraph paragraph = read("DEFINE\n VARY NOTHING OBJECT=B1 EO-NAME=X DESCRIPTION=Y");
    const Sentence description{paragraph.first_sentence()};
    // The rows of EO-NAME and DESCRIPTION, after the object and UOM.
    for (const Word row : {3, 4}) release(std::exchange(description.value(row), text));
    const Resolved r = resolve_description(description.id());
    EXPECT_EQ(std::tuple(r.error, r.eo_name, r.description), std::tuple(0, 0, 0)) << text;
  }
}

TEST_F(Resolver, WithoutBoundsAVariableIsOpen) {
  const Resolved r = resolve("NOTHING OBJECT=B1");
  EXPECT_EQ(std::pair(r.lower, r.upper), std::pair(-rmiss(), rmiss()));
  EXPECT_EQ(std::pair(r.eo_name, r.description), std::pair(Word{0}, Word{0}));
  EXPECT_EQ(r.first_name, Name{});
}

TEST_F(Resolver, BoundsNeedTheDescriptionsReals) {
  const Paragraph paragraph = read("DEFINE\n VARY NOTHING OBJECT=B1 LOWER-VAL=1 UPPER-VAL=2");
  const Sentence description{paragraph.first_sentence()};
  // The bound rows keep their positions but have no reals to point into, so both bounds must fall
  // back to open.
  release(std::exchange(description.reals_id(), 0));
  const Resolved r = resolve_description(description.id(), 1);
  EXPECT_EQ(std::tuple(r.error, r.lower, r.upper), std::tuple(0, -rmiss(), rmiss()));

  // A bound whose position lies past the reals is not given.
  const Paragraph beyond = read("DEFINE\n VARY NOTHING OBJECT=B1 LOWER-VAL=1 UPPER-VAL=2");
  const Sentence bounds{beyond.first_sentence()};
  constexpr Word kUpperRow = 6;
  // Positions into the reals are stored negated, so the negated size lies just past the end. The
  // lower bound keeps its valid position and still resolves to 1.0, which shows that the two are
  // checked separately.
  bounds.position(kUpperRow) = -RealRecord{bounds.reals_id()}.size();
  const Resolved open = resolve_description(bounds.id(), 1);
  EXPECT_EQ(std::tuple(open.error, open.lower, open.upper), std::tuple(0, 1.0, rmiss()));
}

TEST_F(Resolver, TypesOutsideTheRangeAreRejected) {
  for (const Word type : {0, 68, -3}) {
    take_messages();
    const Resolved r = resolve_in_mode_0(type);
    EXPECT_EQ(r.error, 1);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_THAT(messages().front(), IsMessage("GETADD", 2, Severity::table_fault,
                                              "VARIABLE TYPE IS OUT OF RANGE. = " + std::to_string(type) +
                                                  " VARIABLE DEFINITION IGNORED."));
  }
  // A rejection must also pop the message levels it pushed, or later messages would be reported at
  // the wrong depth.
  EXPECT_EQ(standin::pushed_levels(), 0);
}

TEST_F(Resolver, AGivenObjectMustBeARecord) {
  const Paragraph paragraph = read("DEFINE\n VARY NOTHING OBJECT=B1");
  // Neither call gives an object, so it stays 0. Type 16 does not look at it in mode 0 and passes,
  // while type 20 has to locate the record and fails.
  EXPECT_EQ(resolve_description(paragraph.first_sentence(), 0, {.type = 16}).error, 0);
  EXPECT_EQ(resolve_description(paragraph.first_sentence(), 0, {.type = 20}).error, 1);
  EXPECT_THAT(messages().back(), IsMessage("GETADD", 1, Severity::severe, "INSUFFICIENT INFORMATION"));
}

TEST_F(Resolver, AnObjectThatNamesNoRecordIsNotGiven) {
  // Whole streams, stream values, component flows, blocks and units-coded variables all locate the record
  // that row 1 names. The missing marker names none, and neither does a negative number.
  for (const Word object : {imiss(), Word{-5}, -imiss()}) {
    for (const Word type : {1, 3, 4, 14, 28}) {
      testing_variables::Description description{type};
      const Word id = description.integer(1, object).make();
      take_messages();
      EXPECT_EQ(resolve_description(id).error, 1) << type << " " << object;
      // The same bad object now comes from the caller, so the two modes together must leave
      // exactly two messages.
      EXPECT_EQ(resolve_description(id, 0, {.type = type, .object = object}).error, 1)
          << type << " " << object;
      ASSERT_EQ(messages().size(), 2) << type << " " << object;
      EXPECT_THAT(messages().back(), IsMessage("GETADD", 1, Severity::severe,
                                               "INSUFFICIENT INFORMATION GIVEN TO LOCATE VARIABLE. VARIABLE "
                                               "DEFINITION IGNORED."));
      description.release();
    }
  }
  // Nor does the no-ID value, both of its words.
  for (const Word type : {1, 14, 28}) {
    testing_variables::Description description{type};
    const Word id = description.name(1, no_id()).make();
    take_messages();
    EXPECT_EQ(resolve_description(id).error, 1) << type;
    EXPECT_THAT(messages(), testing::ElementsAre(IsMessage("GETADD", 1, Severity::severe, "INSUFFICIENT")));
    description.release();
  }
  EXPECT_EQ(standin::pushed_levels(), 0);
}

TEST_F(Resolver, Type64IsResolvedAs50) {
  EXPECT_EQ(resolve_in_mode_0(64).type, 50);
  EXPECT_EQ(resolve("CUSTRXN OBJECT=B1").type, 50);
}

TEST_F(Resolver, AMissingObjectIsRejected) {
  const Resolved r = resolve("NOTHING EO-NAME=X");
  EXPECT_EQ(r.error, 1);
  // The rejection comes before the texts are copied, so a failed result leaves no name record to
  // free.
  EXPECT_EQ(r.eo_name, 0);
  EXPECT_THAT(messages().back(), IsMessage("GETADD", 1, Severity::severe,
                                           "INSUFFICIENT INFORMATION GIVEN TO LOCATE VARIABLE. VARIABLE "
                                           "DEFINITION IGNORED."));
}

TEST_F(Resolver, TheClosingLineIsPrintedWhenTheMessageIsDeclined) {
  // At this level the message is declined: messages() stays empty and the text can be checked only
  // in the DMS_ERROUT lines.
  settings().input_level() = -1;
  EXPECT_EQ(resolve("NOTHING EO-NAME=X").error, 1);
  EXPECT_TRUE(messages().empty());
  // Indented like every other line of the message.
  EXPECT_EQ(trimmed(std::string_view{DMS_ERROUT[1], std::size(DMS_ERROUT[1])}),
            "      VARIABLE DEFINITION IGNORED.");

  // The line that names a missing keyword is written too, and the closing line after it; the first line
  // is not.
  assign(DMS_ERROUT[0], "BEFORE");
  EXPECT_EQ(resolve("UTILVAR").error, 1);
  EXPECT_TRUE(messages().empty());
  // A buffer line is a fixed-length array padded with blanks, so it is taken at its full size and
  // trimmed instead of being read up to a null.
  const auto buffer_line = [](Word number) {
    return trimmed(std::string_view{DMS_ERROUT[number], std::size(DMS_ERROUT[number])});
  };
  EXPECT_EQ(buffer_line(0), "BEFORE");
  EXPECT_EQ(buffer_line(1), "      VALUE FOR \"UTILITY     \" IS REQUIRED.");
  EXPECT_EQ(buffer_line(2), "      VARIABLE DEFINITION IGNORED.");
}

}  // namespace
}  // namespace flowdeck
