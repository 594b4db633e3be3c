/*
 * Resolves descriptions of numbered parameters (type 45) and local parameters (type 63), then
 * checks both the address returned and what resolving stored. The fixture gives the two types one
 * keyword table, and sets up a values record of four missing reals, a list of initial values and a
 * pool. Each test builds a Description, resolves it and compares the Resolved fields with those
 * stores or with the messages. Resolving can grow the values record, take a pool slot or add a
 * message, so the order of calls inside a test matters.
 */
#include "descriptions.h"
#include "standin/measures.h"
#include "support/engine_test.h"
#include "variables/parameters.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing_variables::Description;
using testing_variables::resolve;
using testing_variables::Resolved;

constexpr Word kUserParameter = 45;
constexpr Word kLocalParameter = 63;
// Keyword numbers, as the Description setters take them. Tests write the others as literals: 1 is
// the parameter number, 2 the label names, 7 the EO name, 9 and 10 the lower and upper bounds.
constexpr Word kInitialValue = 4;
constexpr Word kQuantity = 5;
constexpr Word kUnit = 6;

class UserParameters : public EngineTest {
 protected:
  UserParameters() {
    const std::vector<std::string> keywords = testing_variables::parameter_keywords();
    testing_variables::define_variable_types({{kUserParameter, keywords}, {kLocalParameter, keywords}});
    // Word 0 of this list counts the parameters that have a recorded initial value.
    glob3().parameter_initial_values() = allocate(11).id();
    values_with(4);
    Word location = 0;
    IU_LOCPARM_CREATE(pool_, location);
  }

  static void values_with(Word count) {
    // The old record goes first, because its id is overwritten below and could not be released
    // afterwards.
    release(glob2().user_parameters());
    const RealRecord values = allocate_reals(count);
    std::ranges::fill(values.reals(), rmiss());
    glob2().user_parameters() = values.id();
  }

  /// Resolves the description and frees it and what it returned.
  Resolved resolved(Description description, Word mode = 1) {
    // Callers get the plain fields after the release. A test that reads a record belonging to the
    // result, such as the label, must call resolve itself and release later.
    const Resolved result = resolve(description.make(), mode);
    description.release();
    result.release();
    return result;
  }

  static Description parameter(Word number) {
    return std::move(Description{kUserParameter}.integer(1, number));
  }
  // Parameter numbers start at 1 and words at 0, so parameter 3 is real(2).
  static Real value_of(Word number) { return user_parameter_values().real(number - 1); }

  Word pool_ = 0;
};

TEST_F(UserParameters, AParameterIsAWordOfTheValuesRecord) {
  // Number 7 lies beyond the four values present, so the record grows to seven, every one missing,
  // and the offset is 7 - 1 = 6.
  const Resolved seventh = resolved(parameter(7));
  EXPECT_EQ(seventh.error, 0);
  EXPECT_EQ(seventh.object, glob2().user_parameters());
  EXPECT_EQ(seventh.area, 2);
  EXPECT_EQ(seventh.offset, 6);
  EXPECT_EQ(seventh.element_count, 1);
  EXPECT_EQ(seventh.units_type, 0);
  EXPECT_EQ(seventh.factor, 1.0);
  EXPECT_THAT(user_parameter_values().reals(),
              ElementsAre(rmiss(), rmiss(), rmiss(), rmiss(), rmiss(), rmiss(), rmiss()));

  // Number 3 fits in the seven words, so the size stays and the 5.0 in parameter 2 survives.
  user_parameter_values().real(1) = 5.0;
  EXPECT_EQ(resolved(parameter(3)).offset, 2);
  EXPECT_EQ(user_parameter_values().size(), 7);
  EXPECT_EQ(value_of(2), 5.0);
}

TEST_F(UserParameters, AnInitialValueIsStoredAndRecordedForTheObject) {
  parser().object() = "DS1";
  resolved(parameter(3).real(kInitialValue, 1.0));
  parser().object() = "DS2";
  resolved(parameter(3).real(kInitialValue, 2.0));
  EXPECT_EQ(value_of(3), 2.0);
  ASSERT_EQ(messages().size(), 1U);
  EXPECT_THAT(messages()[0].lines,
              ElementsAre("      PARAMETER      3 WAS INITIALIZED BEFORE AND NEW INITIAL VALUE:",
                          "            2.000000 WILL OVERWRITE THE PREVIOUS ONE."));
  EXPECT_THAT(messages()[0], IsMessage("GETADD", 36, Severity::warning));

  const Record list{glob3().parameter_initial_values()};
  // One parameter is recorded, number 3, and word 2 holds the id of its record of objects.
  EXPECT_THAT(list.words(0, 2), ElementsAre(1, 3));
  const Record objects{list.word(2)};
  // A count of 2, then three words per object starting with its name: 1 + 2 * 3 = 7 words.
  EXPECT_THAT(objects.words(0, 7),
              ElementsAre(2, text_word("DS1"), 1, imiss(), text_word("DS2"), 1, imiss()));

  // Repeating the value already stored for DS2 adds no second warning.
  resolved(parameter(3).real(kInitialValue, 2.0));
  EXPECT_EQ(messages().size(), 1U);
}

TEST_F(UserParameters, TheUnitsComeFromTheDescription) {
  standin::use_units_set("ENG");
  // With a quantity but no unit, the ENG conversion is returned while the value is stored as
  // written. Applying factor and offset to 32 would give 273.15, so 32.0 shows that nothing was
  // converted.
  const Resolved by_quantity = resolved(parameter(1).text(kQuantity, "temperature").real(kInitialValue, 32));
  EXPECT_EQ(by_quantity.units_type, standin::units_type::kTemperature);
  EXPECT_NEAR(by_quantity.factor, 5.0 / 9, 1e-12);
  EXPECT_NEAR(by_quantity.units_offset, 459.67 * 5 / 9, 1e-9);
  EXPECT_EQ(value_of(1), 32.0);

  // Naming a unit converts the value before it is stored: 25 + 273.15 = 298.15.
  const Resolved by_unit =
      resolved(parameter(2).text(kQuantity, "TEMPERATURE").text(kUnit, "C").real(kInitialValue, 25));
  EXPECT_EQ(by_unit.units_type, standin::units_type::kTemperature);
  EXPECT_EQ(by_unit.unit_index, 3);
  EXPECT_EQ(by_unit.units_offset, 273.15);
  EXPECT_NEAR(value_of(2), 298.15, 1e-9);

  // The unit decides the type here, overriding the quantity.
  const Resolved untyped = resolved(parameter(3).text(kQuantity, "DIMENSIONLESS").text(kUnit, "C"));
  EXPECT_EQ(untyped.units_type, standin::units_type::kTemperature);

  const Resolved unknown = resolved(parameter(2).text(kUnit, "FURLONG"));
  EXPECT_EQ(unknown.units_type, 0);
  EXPECT_EQ(unknown.factor, 1.0);
}

TEST_F(UserParameters, ALabelBoundsAndNamesAreReturned) {
  const Resolved result = resolve(parameter(2)
                                      .names(2, {"REACTOR", "COOLANT"})
                                      .text(7, "R1.TCOOL")
                                      .text(8, "coolant in")
                                      .real(9, -5)
                                      .real(10, 50)
                                      .make());
  ASSERT_NE(result.units_label_record, 0);
  EXPECT_THAT(Record{result.units_label_record}.fields<Name>(0, 4),
              ElementsAre(Name{"REACTOR"}, Name{"COOLANT"}, Name{}, Name{}));
  // The text starts at word 5, and its eight characters fill two words.
  EXPECT_EQ(unpack(Record{result.eo_name}.words(5, 2)), "R1.TCOOL");
  EXPECT_EQ(Record{result.eo_name}.word(4), 1);
  EXPECT_EQ(result.lower, -5);
  EXPECT_EQ(result.upper, 50);
  result.release();
}

TEST_F(UserParameters, ALocalParameterTakesAFreshSlot) {
  // Each resolve takes the next slot. Slots count from 1 and offsets from 0, so slot 2 has offset
  // 1.
  const Resolved first = resolved(Description{kLocalParameter});
  const Resolved second = resolved(Description{kLocalParameter}.real(kInitialValue, 4.5));
  EXPECT_EQ(first.object, pool_);
  EXPECT_EQ(first.offset, 0);
  EXPECT_EQ(second.offset, 1);
  EXPECT_EQ(second.area, 2);
  const LocalParameterPool pool{pool_};
  EXPECT_EQ(pool.slot(1), rmiss());
  EXPECT_EQ(pool.slot(2), 4.5);
  // A local initial value goes to the pool alone and is not recorded in this list.
  EXPECT_EQ(Record{glob3().parameter_initial_values()}.word(0), 0);
  EXPECT_TRUE(messages().empty());
}

TEST_F(UserParameters, ANumberBelowOneOrAMissingStoreIsRejected) {
  const auto rejected_without_trace = [&](Description description, Word number) {
    // Made before the records are watched, so the description's own record does not count as left
    // behind.
    const Word id = description.make();
    // Looks the pool up afresh and gives 0 once it has been cleared, as the last case needs.
    const auto pool_size = [] {
      const Word pool = glob2().local_parameters();
      return pool != 0 ? LocalParameterPool{pool}.used_count() : 0;
    };
    const Word size_before = pool_size();
    Resolved result;
    EXPECT_THAT(records_left_by([&] { result = resolve(id); }), testing::IsEmpty());
    EXPECT_EQ(result.error, 1);
    EXPECT_EQ(pool_size(), size_before);
    EXPECT_THAT(messages().back(),
                IsMessage("GETADD", number, Severity::severe, "VARIABLE DEFINITION IGNORED."));
    description.release();
  };
  rejected_without_trace(parameter(-2).names(2, {"A"}), 51);
  EXPECT_THAT(message_text(), testing::HasSubstr("USER PARAMETER NUMBER \" -2\" IS NOT VALID"));
  // A refused number must not resize the record. This has to be checked before the record is
  // released below.
  EXPECT_EQ(user_parameter_values().size(), 4);

  release_and_clear(glob2().user_parameters());
  rejected_without_trace(parameter(1), 52);
  release_and_clear(glob2().local_parameters());
  rejected_without_trace(Description{kLocalParameter}, 52);
  EXPECT_THAT(message_text(), testing::HasSubstr("NO POOL OF LOCAL PARAMETERS"));
}

}  // namespace
}  // namespace flowdeck
