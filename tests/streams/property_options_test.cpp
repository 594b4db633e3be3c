#include "flowdeck/streams.h"
#include "host/sample_properties.h"
#include "shared/hierarchy.h"
#include "shared/records/components.h"
#include "shared/records/globals.h"
#include "shared/records/properties.h"
#include "standin/flowsheet.h"
#include "standin/flowsheet/properties.h"
#include "support/input_test.h"

namespace flowdeck {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

using Set = std::array<Word, 6>;

class PropertyOptionTest : public InputTest {
 protected:
  PropertyOptionTest() {
    host::add_sample_property_options(language);
    fill_ins = {standin::add_option_set("FILLED"), 2, 0, 1, 5, 6};
    global = {standin::add_option_set("GLOBAL"), 20, 0, 1, 50, 60};
    glob2().property_option_fill_ins() = store(fill_ins).id();
    glob2().default_property_options() = store(global).id();
    standin::add_option_set("IDEAL");
    standin::add_option_set("ELEC", 2);
    standin::add_chemistry("BRINE");
    block = standin::add_object("B1", HDKIND::block, allocate(13).id());
  }

  /// The option sentence; `keyed`, it begins with a key.
  Word options(std::string_view lines, bool keyed = false) {
    return read(joined(keyed ? "KEY-OPTIONS\n  " : "PROP-OPTIONS\n  ", lines)).first_sentence();
  }

  static std::vector<Set> sets(Word count, Word sentence = 0, Word key_count = 0, Word overrides = 0,
                               Word keys = 0) {
    Word result = 0;
    IU_PROPOP(1, sentence, block, count, key_count, overrides, keys, result);
    const Record record{result};
    const std::span<Set> given = record.fields<Set>(0, record.size() / 6);
    std::vector<Set> copy(given.begin(), given.end());
    release(result);
    return copy;
  }

  static Word option_set(const Name& name) { return standin::hooks().find_option_set(name); }

  Set fill_ins;
  Set global;
  inline static Word block = 0;
};

TEST_F(PropertyOptionTest, WithoutASentenceEverySetIsTheOneInForce) {
  EXPECT_THAT(sets(3), ElementsAre(global, global, global));
  EXPECT_THAT(sets(0), ElementsAre(global));
  const Set own{option_set("IDEAL"), 1, 0, 1, 0, 0};
  std::ranges::copy(own, Record{block}.address(7));
  EXPECT_THAT(sets(2), ElementsAre(own, own));
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(PropertyOptionTest, ABlockInheritsTheSetOfTheNearestLevelThatHasOne) {
  const Word outer = standin::add_level("OUTER");
  const Word inner = standin::add_level("INNER", outer);
  const Word stands_for_inner = standin::add_object("INNER", HDKIND::block, allocate(13).id(), outer);
  HIERDT{inner}.block() = stands_for_inner;
  const Word nested = standin::add_object("B2", HDKIND::block, allocate(13).id(), inner);
  Word result = 0;
  IU_PROPOP(1, 0, nested, 1, 0, 0, 0, result);
  EXPECT_THAT(Record{result}.words(), ElementsAreArray(global));
  release(result);

  const Set outer_set{option_set("ELEC"), 3, 0, 1, 0, 0};
  HIERDT{outer}.property_options() = store(outer_set).id();
  IU_PROPOP(1, 0, nested, 1, 0, 0, 0, result);
  EXPECT_THAT(Record{result}.words(), ElementsAreArray(outer_set));
  release(result);
  IU_PROPOP(2, 0, inner, 1, 0, 0, 0, result);
  EXPECT_THAT(Record{result}.words(), ElementsAreArray(outer_set));
  release(result);
}

TEST_F(PropertyOptionTest, FurtherSetsCopyTheFirstAndUnsetValuesTakeTheFillIns) {
  const Word sentence = options("OPTIONS SET=IDEAL TRUE-COMPS=1 OPTION-6=9");
  const Set first{option_set("IDEAL"), 2, 0, 1, 5, 9};
  EXPECT_THAT(sets(2, sentence), ElementsAre(first, first));
  EXPECT_THAT(Sentence{sentence}.vector(6), ElementsAre(9));
  EXPECT_THAT(Sentence{sentence}.vector(2), ElementsAre(2)) << "The set built is written back.";
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(PropertyOptionTest, EntriesBeyondWhatTheModelTakesAreReported) {
  const Word sentence =
      options("OPTIONS SET=IDEAL TRUE-COMPS=1 / SET=ELEC TRUE-COMPS=1 / SET=IDEAL OPTION-5=0 TRUE-COMPS=1");
  const std::vector<Set> built = sets(2, sentence);
  EXPECT_THAT(messages(),
              ElementsAre(IsMessage("PROPOP", 1, Severity::error,
                                    "\" 3\" PROPERTY OPTION SET\"S\" SPECIFIED, BUT THIS MODEL ONLY "
                                    "ACCEPTS \" 2\" SET\"S\".")));
  EXPECT_EQ(messages().front().lines.front(), "      \"           3\" PROPERTY OPTION SET\"S\" SPECIFIED,");
  EXPECT_EQ(built[1][0], option_set("ELEC"));
}

TEST_F(PropertyOptionTest, WithoutChemistryTrueComponentsAreUsed) {
  const Word sentence = options("OPTIONS SET=IDEAL TRUE-COMPS=0 / SET=ELEC TRUE-COMPS=1");
  const std::vector<Set> built = sets(2, sentence);
  EXPECT_THAT(messages(), ElementsAre(IsMessage(
                              "PROPOP", 2, Severity::warning,
                              "CHEMISTRY ID SHOULD BE SPECIFIED WHEN TRUE-COMPS=NO FOR OPTION SET IDEAL")));
  EXPECT_EQ(built[0][3], 1);
  EXPECT_EQ(built[1][3], 1);
}

TEST_F(PropertyOptionTest, AChemistryIsCheckedWithTheChargesOfTheComponents) {
  standin::declare_components({"WATER", "NA+"});
  standin::declare_parameter("ZWITTER", {7, 7});
  standin::declare_parameter("CHARGE", {0, 1});
  // A parameter without values leaves its vector as it was made.
  ParameterDirectory{glob2().parameter_directory()}.entries()[1].position() = imiss();
  std::vector<Real> charges;
  std::vector<Real> zwitterions;
  standin::hooks().see_ions = [&](std::span<const Real> given_charges,
                                  std::span<const Real> given_zwitterions) {
    charges.assign(given_charges.begin(), given_charges.end());
    zwitterions.assign(given_zwitterions.begin(), given_zwitterions.end());
  };
  const Word sentence = options("OPTIONS SET=ELEC CHEMISTRY=BRINE TRUE-COMPS=0");
  const Set built = sets(1, sentence).front();
  EXPECT_EQ(built[2], standin::hooks().find_chemistry("BRINE"));
  EXPECT_EQ(built[3], 0);
  EXPECT_THAT(standin::calls_of("FLSH_CHMINF_PARAM"), ElementsAre(ElementsAre(built[2])));
  EXPECT_THAT(charges, ElementsAre(0, 1));
  EXPECT_THAT(zwitterions, ElementsAre(0, 0));
}

TEST_F(PropertyOptionTest, KeyedEntriesGoToTheirPlaces) {
  const Word sentence = options("OPTIONS 7 SET=ELEC TRUE-COMPS=1 / 9 SET=IDEAL TRUE-COMPS=1", true);
  const Word overrides = options("OPTIONS 1 OPTION-2=44", true);
  const std::vector<Word> key_list{9, 8, 7};
  const Record keys = store(key_list);
  const std::vector<Set> built = sets(3, sentence, 1, overrides, keys.id());
  Set inherited = global;
  inherited[1] = 44;
  EXPECT_EQ(built[0][0], option_set("IDEAL"));
  EXPECT_EQ(built[1], inherited);
  EXPECT_EQ(built[2][0], option_set("ELEC"));
  release(keys.id());
}

TEST_F(PropertyOptionTest, ASentenceWithoutEntriesGivesTheBaseSets) {
  const Word sentence = options("OPTIONS SET=IDEAL TRUE-COMPS=1");
  Sentence{sentence}.entry_count() = 0;
  EXPECT_THAT(sets(2, sentence), ElementsAre(global, global));
  EXPECT_THAT(messages(), IsEmpty());
}

}  // namespace
}  // namespace flowdeck
