/*
 * Checks how the objects that initialise a user parameter are recorded, and how the parameter's
 * value follows when one of them is disabled or enabled. The helper initialise() resolves a
 * description of type 45 on behalf of a named object, which adds to a list kept by parameter;
 * disable() and enable() then switch that object's entries and set the value anew. The tests read
 * the records word by word, so they fix the layout as well as the values.
 */
#include "descriptions.h"
#include "support/engine_test.h"
#include "variables/parameters.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;

class InitialValues : public EngineTest {
 protected:
  InitialValues() {
    testing_variables::define_variable_types({{45, testing_variables::parameter_keywords()}});
    // Eleven words hold a count and five pairs of a parameter and a record id (1 + 2 * 5), so a
    // sixth parameter makes the list grow.
    glob3().parameter_initial_values() = allocate(11).id();
    const RealRecord values = allocate_reals(10);
    std::ranges::fill(values.reals(), rmiss());
    glob2().user_parameters() = values.id();
  }

  /// As the resolver does for a VARY or DEFINE of a user parameter with an initial value.
  static void initialise(const Name& object, Word parameter, Real value) {
    // The description carries only the parameter and the value; the object comes from the parser,
    // so it must be set before the call.
    parser().object() = object;
    testing_variables::Description description{45};
    testing_variables::resolve(description.integer(1, parameter).real(4, value).make()).release();
    description.release();
  }

  static void disable(const Name& object, Word stamp = 77) { DISABLE_NBPARAMI(object.words[0], 2, stamp); }

  static void enable(const Name& object) {
    const Record list = allocate(5);
    list.word(1) = 1;
    list.word(4) = object.words[0];
    ENABLE_NBPARAMI(list.id(), 0);
    release(list.id());
  }

  static Record list() { return Record{glob3().parameter_initial_values()}; }
  // Entry k, counted from 1, has its parameter in word 2k - 1 and the id of its record of objects
  // in word 2k.
  static Record initialisations(Word entry) { return Record{list().word(2 * entry)}; }
  static Real value_of(Word parameter) { return user_parameter_values().real(parameter - 1); }
};

TEST_F(InitialValues, TheLastActiveObjectGivesTheValue) {
  initialise("OB1", 4, 1.0);
  initialise("OB2", 4, 2.0);
  initialise("OB3", 4, 3.0);
  EXPECT_THAT(list().words(0, 2), ElementsAre(1, 4));
  const Record objects = initialisations(1);
  // After the count come three words an object: name, active flag and stamp. The value of object k
  // is real k, and real 0 stays missing.
  EXPECT_THAT(objects.words(0, 10), ElementsAre(3, text_word("OB1"), 1, imiss(), text_word("OB2"), 1, imiss(),
                                                text_word("OB3"), 1, imiss()));
  EXPECT_THAT(objects.reals().first(5), ElementsAre(rmiss(), 1.0, 2.0, 3.0, rmiss()));

  take_messages();
  disable("OB3", 12);
  EXPECT_EQ(value_of(4), 2.0);
  EXPECT_THAT(objects.words(7, 3), ElementsAre(text_word("OB3"), 0, 12));
  ASSERT_EQ(messages().size(), 1U);
  EXPECT_THAT(messages()[0].lines,
              ElementsAre("      PARAMETER      4 WAS INITIALIZED BY DISABLED OBJECT OB3",
                          "      INITIAL VALUE SET TO THE LAST ACTIVE INITIALIZATION IN SEQUENCE:",
                          "            2.000000"));
  EXPECT_THAT(messages()[0], IsMessage("GETADD", 36, Severity::warning));

  // OB2 is still the last active object, so the value stays. Enabling OB3 brings back 3.0, as the
  // order of initialisation decides and not that of enabling.
  disable("OB1");
  EXPECT_EQ(value_of(4), 2.0);
  enable("OB3");
  EXPECT_EQ(value_of(4), 3.0);
  EXPECT_EQ(messages().size(), 2U);
}

TEST_F(InitialValues, WithNoActiveObjectLeftTheParameterIsMissing) {
  initialise("OB1", 2, 5.0);
  disable("OB1");
  EXPECT_EQ(value_of(2), rmiss());
  EXPECT_THAT(message_text(), testing::HasSubstr("IN SEQUENCE: **************"));
}

TEST_F(InitialValues, AnObjectKeepsOneEntryWithItsLatestValue) {
  initialise("OB1", 4, 1.0);
  initialise("OB1", 4, 6.0);
  EXPECT_EQ(initialisations(1).word(0), 1);
  EXPECT_EQ(initialisations(1).reals()[1], 6.0);
}

TEST_F(InitialValues, ListsAndRecordsGrowAsObjectsAndParametersAreAdded) {
  for (const Word parameter : one_to(6)) initialise("OB1", parameter, 1.0);
  EXPECT_EQ(list().word(0), 6);
  EXPECT_EQ(list().size(), 13);
  EXPECT_EQ(list().word(11), 6);
  initialise("OB1", 7, 1.0);
  EXPECT_EQ(list().size(), 15);
  EXPECT_EQ(list().word(13), 7);

  for (const Word object : one_to(11)) initialise(Name{"OB" + std::to_string(object)}, 1, Real(object));
  const Record objects = initialisations(1);
  EXPECT_EQ(objects.word(0), 11);
  // Eleven objects need 1 + 3 * 11 = 34 words. With ten there were 31, hence the 32 reals below.
  EXPECT_EQ(objects.size(), 34);
  // The real part grows to one word more than the integer part had.
  EXPECT_EQ(std::ssize(objects.reals()), 32);
  EXPECT_EQ(objects.reals()[11], 11.0);
  EXPECT_EQ(objects.words()[33], imiss());
}

TEST_F(InitialValues, BeyondFiveParametersTheListGrowsByAPairWhateverItsRoom) {
  release(glob3().parameter_initial_values());
  glob3().parameter_initial_values() = allocate(21).id();
  // 21 words have room for ten pairs, yet the sixth parameter still adds two words: 21 + 2 = 23.
  for (const Word parameter : one_to(6)) initialise("OB1", parameter, 1.0);
  EXPECT_EQ(list().size(), 23);
}

TEST_F(InitialValues, AnEntryWithoutItsRecordGetsANewOne) {
  initialise("OB1", 4, 1.0);
  // The pair keeps parameter 4 but loses its record, so OB2 becomes the first object of a new one
  // and the count of parameters stays 1.
  release_and_clear(list().word(2));
  initialise("OB2", 4, 2.0);
  EXPECT_EQ(list().word(0), 1);
  EXPECT_EQ(initialisations(1).word(1), text_word("OB2"));
}

TEST_F(InitialValues, WithoutAListNothingIsRecordedOrSwitched) {
  release_and_clear(glob3().parameter_initial_values());
  EXPECT_THAT(records_left_by([] {
                initialise("OB1", 4, 1.0);
                disable("OB1");
                enable("OB1");
              }),
              testing::IsEmpty());
  EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace flowdeck
