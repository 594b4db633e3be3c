/*
 * Checks how a described property parameter becomes an offset, an area, an element count and a
 * label, and which numbered message comes out when it cannot. Tests build a Description, whose
 * make() gives the id that resolve() reads, and compare the Resolved fields with offsets worked
 * out for ten components. The fixture's constructor hangs the property table and the data sets on
 * glob2(), and tests replace rows with add() before they resolve. Records are owned by hand, so
 * the object, the result and the description are released after use. The last two tests reach the
 * same parameters through IU_AVARY.
 */
#include "descriptions.h"
#include "shared/records/components.h"
#include "shared/variable_access.h"
#include "standin/flowsheet.h"
#include "standin/store.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing_variables::Description;
using testing_variables::resolve;
using testing_variables::Resolved;

// Code of the model table; the four codes after it, 30001 to 30004, take the name lists that its
// rows point to.
constexpr Word kModelTable = 30'000;

/// Ten components C1 to C10, and a property table of four parameters.
class PropertyParameters : public EngineTest {
 protected:
  PropertyParameters() {
    // The place in a list is the position a test fills: in type 51, name(2, ...) gives COMPONENT,
    // integer(3, ...) DATA-SET and integer(4, ...) ELEMENT. In type 53 a second component moves
    // those two to 4 and 5. Type 52 has no ELEMENT, so it asks for a whole vector.
    testing_variables::define_variable_types({
        {51, {"PARAM", "COMPONENT", "DATA-SET", "ELEMENT", "LABEL", "EO-NAME"}},
        {52, {"PARAM", "COMPONENT", "DATA-SET", "LABEL"}},
        {53, {"PARAM", "COMPONENT1", "COMPONENT2", "DATA-SET", "ELEMENT", "LABEL"}},
        {55, {"PARAM", "COMPONENT1", "COMPONENT2", "COMPONENT3", "DATA-SET", "LABEL"}},
    });
    std::vector<standin::DeclaredComponent> components;
    for (const Word k : one_to(10)) components.push_back({Name{"C" + std::to_string(k)}});
    standin::declare_components(components);
    // Three words and then four rows of 11. This has to come before add(), which writes through
    // the table.
    table = allocate<PropertyTable>(3 + 4 * 11);
    table.count() = 4;
    // In the tests that resolve, rows of kind 1 are addressed by one component, kind 2 by a pair
    // of components and kind 6 by a pair of groups.
    add(1, "PLXANT", 3, 1);
    add(2, "NRTL", 3, 2);
    add(3, "MW", 1, 1);
    add(4, "CPIG", 5, 1);
    glob2().property_table() = table.id();
    data_sets = allocate<DataSets>(50);
    glob2().data_sets() = data_sets.id();
  }

  // Overwrites the three fields of a row, counted from 1, so a test changes a parameter by reusing
  // its row number; the count stays at 4.
  void add(Word row, const Name& name, Word elements, Word kind) const {
    table.parameters()[row].name() = name;
    table.parameters()[row].element_count() = elements;
    table.parameters()[row].storage_kind() = kind;
  }

  /// The resolved variable, with the records it made and the description freed.
  static Resolved resolved(Description description, std::vector<Word>* label = nullptr) {
    const Resolved result = resolve(description.make());
    // The label is copied now because result.release() gives its record back; 0 means there is no
    // label to copy.
    if (label != nullptr && result.units_label_record != 0)
      *label = std::vector<Word>(Record{result.units_label_record}.words().begin(),
                                 Record{result.units_label_record}.words().end());
    // On success the object is a record made for this call, which holds the parameter's name, so
    // it is released apart from the result. Callers may use the returned numbers, but its record
    // ids no longer stand for live records.
    if (result.error == 0 && result.object != 0) release(result.object);
    result.release();
    description.release();
    return result;
  }

  // PARAM is at position 1 in the types used here. The description is returned by value, so
  // nothing refers to the temporary after the call.
  static Description parameter(Word type, const Name& name) {
    return std::move(Description{type}.name(1, name));
  }

  // Both start at At{0} and get their records in the constructor body.
  PropertyTable table{At{0}};
  DataSets data_sets{At{0}};
};

// Three elements for each of ten components make 30 places per data set, so data set 2, C4,
// element 2 is at (2 - 1) * 30 + (4 - 1) * 3 + 2 = 41.
TEST_F(PropertyParameters, AComponentsElementIsFoundByArithmetic) {
  std::vector<Word> label;
  const Resolved plxant = resolved(parameter(51, "PLXANT").name(2, "C4").integer(3, 2).integer(4, 2), &label);
  EXPECT_EQ(plxant.error, 0);
  EXPECT_EQ(plxant.offset, 41);
  EXPECT_EQ(plxant.area, 2);
  EXPECT_EQ(plxant.element_count, 1);
  EXPECT_EQ(plxant.units_type, 0);
  // A word holds four characters, so 20 words are 80: ten words of heading, the data set number in
  // word 10, the component from word 12 and the element from word 17.
  ASSERT_EQ(label.size(), 20U);
  EXPECT_EQ(unpack(std::span{label}.first(5)), "PROPERTY PARAMETER  ");
  EXPECT_EQ(unpack(std::span{label}.subspan(5, 5)), "  PLXANT, DATA SET  ");
  EXPECT_EQ(unpack(std::span{label}.subspan(10, 1)), "   2");
  EXPECT_EQ(unpack(std::span{label}.subspan(12, 5)), "COMPONENT   C4      ");
  EXPECT_EQ(unpack(std::span{label}.subspan(17, 3)), "ELEMENT    2");
}

TEST_F(PropertyParameters, TheCommonTailNamesAnElementForEquationOrientedUse) {
  Description description = parameter(51, "PLXANT").name(2, "C4").integer(4, 2).text(6, "PLX.C4.2");
  // Calls resolve() directly, since resolved() would release the name record before it could be
  // read.
  const Resolved r = resolve(description.make());
  ASSERT_EQ(r.error, 0) << message_text();
  ASSERT_NE(r.eo_name, 0);
  const Record name{r.eo_name};
  // Five words precede the text, and the eight characters of PLX.C4.2 fill two more.
  ASSERT_EQ(name.size(), 5 + 2);
  EXPECT_EQ(std::pair(name.word(0), name.word(4)), std::pair(Word{0}, Word{1}));
  EXPECT_EQ(unpack(name.words(5, 2)), "PLX.C4.2");
  release(r.object);
  r.release();
  description.release();
}

TEST_F(PropertyParameters, AGroupPairIsLabelledGroupAndGroup2) {
  testing_variables::define_variable_types(
      {{62, {"PARAM", "GROUP1", "GROUP2", "DATA-SET", "ELEMENT", "LABEL"}}});
  standin::declare_groups({"CH3", "OH"});
  // Takes row 4 from CPIG for this test.
  add(4, "GMUFQ", 1, 6);
  std::vector<Word> label;
  const Resolved pair = resolved(parameter(62, "GMUFQ").name(2, "OH").name(3, "CH3"), &label);
  ASSERT_EQ(pair.error, 0) << message_text();
  // The second group adds five words to the 20 of a one-component label, which moves ELEMENT from
  // word 17 to word 22.
  ASSERT_EQ(label.size(), 25U);
  EXPECT_EQ(unpack(std::span{label}.first(5)), "GROUP PARAMETER     ");
  EXPECT_EQ(unpack(std::span{label}.subspan(12, 5)), "GROUP       OH      ");
  EXPECT_EQ(unpack(std::span{label}.subspan(17, 5)), "GROUP2      CH3     ");
  EXPECT_EQ(unpack(std::span{label}.subspan(22, 3)), "ELEMENT    1");

  // The message for a missing first group numbers it, since a second one is wanted.
  EXPECT_EQ(resolved(parameter(62, "GMUFQ")).error, 1);
  EXPECT_THAT(messages().back(),
              IsMessage("GETADD", 23, Severity::severe, "VALUE FOR \"GROUP1 \" IS REQUIRED."));
}

// Ten by ten pairs of three elements make 300 places per data set, and the first component varies
// faster than the second. C4 with C7, element 2, data set 2 is at 300 + (7 - 1) * 30 + (4 - 1) * 3
// + 2 = 491.
TEST_F(PropertyParameters, APairIsStoredBothWaysAndABinaryCodeJoinsThem) {
  const Resolved plain =
      resolved(parameter(53, "NRTL").name(2, "C4").name(3, "C7").integer(4, 2).integer(5, 2));
  EXPECT_EQ(plain.offset, 491);
  EXPECT_EQ(plain.element, 0);

  // The list ties the codes record to NRTL by name. It is set only after the plain case, so the
  // same description is resolved first without it and then with it.
  const Record codes = store(std::vector<Word>{0, 0, 5, 2, 9});
  const Record list = store(std::vector<Word>{codes.id(), text_word("NRTL"), kBlankWord, 0, 2});
  data_sets.binary_parameters() = list.id();
  const Resolved binary =
      resolved(parameter(53, "NRTL").name(2, "C4").name(3, "C7").integer(4, 2).integer(5, 2));
  // 410 is the place of the mirrored pair, C7 with C4: 300 + (4 - 1) * 30 + (7 - 1) * 3 + 2. Both
  // offsets travel in one number, the mirrored one multiplied by 40000.
  EXPECT_EQ(binary.offset, 491 + 40000 * 410);
  EXPECT_EQ(binary.element, 2);
  release_all(std::array{codes.id(), list.id()});
}

TEST_F(PropertyParameters, ABinaryOffsetAboveTheLimitIsRejected) {
  // With one element a data set is 100 places, so C9 with C10 in data set 400 is at 399 * 100 + 9
  // * 10 + 9 = 39999, the last offset allowed.
  add(2, "NRTL", 1, 2);
  const Resolved highest = resolved(parameter(53, "NRTL").name(2, "C9").name(3, "C10").integer(4, 400));
  EXPECT_EQ(highest.error, 0);
  EXPECT_EQ(highest.offset, 39999);

  // One place further gives 40000. Only offsets below 40000 let a joined value be split again by
  // division and remainder.
  Description beyond = parameter(53, "NRTL").name(2, "C10").name(3, "C10").integer(4, 400);
  const Word id = beyond.make();
  Resolved result;
  EXPECT_THAT(records_left_by([&] { result = resolve(id); }), testing::IsEmpty());
  EXPECT_EQ(result.error, 1);
  EXPECT_THAT(messages().back(),
              IsMessage("GETADD", 21, Severity::error, "offset ( 40000) is above the upper limit"));
  // Its first line would take 85 columns, so what does not fit goes on in a line of its own.
  EXPECT_THAT(messages().back().lines,
              ElementsAre("      Calculated binary parameter offset (   40000) is above the upper limit",
                          "      (39999).", "      Contact customer support."));
  beyond.release();
}

// Without an ELEMENT position the result covers all five elements of CPIG, starting at the first
// one of C2: 1 + 5 * 1 = 6. Type, area and the other per-element fields then hold records of five
// entries instead of single values.
TEST_F(PropertyParameters, AParameterWithoutElementRowGivesAllItsElements) {
  const Resolved all = resolve(parameter(52, "CPIG").name(2, "C2").make());
  EXPECT_EQ(all.error, 0);
  EXPECT_EQ(all.element_count, 5);
  EXPECT_TRUE(is_record_id(all.type));
  EXPECT_THAT(Record{all.type}.words(), ElementsAre(52, 52, 52, 52, 52));
  EXPECT_THAT(Record{all.area}.words(), ElementsAre(2, 2, 2, 2, 2));
  // All five vectors, as for any whole vector, so that a caller frees the real ones by their slots.
  EXPECT_THAT(Record{all.element}.words(), ElementsAre(0, 0, 0, 0, 0));
  // The factor and units_offset fields are reals that carry only a record's slot, its id modulo
  // id_base(), so the full id is looked up among the live records. Adding 0.1 keeps the cast from
  // truncating to the slot below; an unknown slot gives an empty span.
  const auto reals_in_slot = [](Real slot) {
    const std::vector<Word> ids = standin::live_record_ids();
    const auto id =
        std::ranges::find(ids, static_cast<Word>(slot + 0.1), [](Word each) { return each % id_base(); });
    return id != ids.end() ? RealRecord{*id}.reals() : std::span<Real>{};
  };
  EXPECT_THAT(reals_in_slot(all.factor), ElementsAre(1.0, 1.0, 1.0, 1.0, 1.0));
  EXPECT_THAT(reals_in_slot(all.units_offset), ElementsAre(0.0, 0.0, 0.0, 0.0, 0.0));
  EXPECT_EQ(all.eo_name, 0);
  EXPECT_EQ(all.offset, 1 + 5 * 1);
}

// MW has one element, so asking for the second still gives C3's only place, 3. PLXANT has three,
// and leaving the element out gives the first, at offset 1. Both are warnings, and error stays 0.
TEST_F(PropertyParameters, AnElementIsWarnedAboutAndTakenAsOne) {
  const Resolved mw = resolved(parameter(51, "MW").name(2, "C3").integer(4, 2));
  EXPECT_EQ(mw.error, 0);
  EXPECT_EQ(mw.offset, 3);
  EXPECT_THAT(messages(),
              ElementsAre(IsMessage("GETADD", 29, Severity::warning, "IS NOT THE CORRELATION PARAMETER")));
  // Emptied so that the next check sees the second call's warning alone.
  take_messages();
  EXPECT_EQ(resolved(parameter(51, "PLXANT").name(2, "C1")).offset, 1);
  EXPECT_THAT(messages(),
              ElementsAre(IsMessage("GETADD", 30, Severity::warning, "THE ELEMENT MUST BE SPECIFIED")));
}

// An ID equal to no_id() is reported just like one left out, while a name outside C1 to C10 gets a
// number of its own. Each component position has its own pair of numbers: 23 and 24, 25 and 26, 27
// and 28.
TEST_F(PropertyParameters, FaultsAreRejectedAndLeaveNothingBehind) {
  const struct {
    Description description;
    Word number;
    const char* phrase;
  } cases[] = {
      {parameter(51, "VISC").name(2, "C1"), 22, "PROPERTY NAME \"VISC \" IS NOT REQUIRED"},
      {parameter(51, "PLXANT"), 23, "VALUE FOR \"COMPONENT \" IS REQUIRED."},
      {parameter(51, "PLXANT").name(2, no_id()), 23, "VALUE FOR \"COMPONENT \" IS REQUIRED."},
      {parameter(51, "PLXANT").name(2, "WATER"), 24, "\"WATER \" IS AN INVALID COMPONENT ID."},
      {parameter(53, "NRTL").name(2, "C1"), 25, "\"COMPONENT2 \""},
      {parameter(53, "NRTL").name(2, "C1").name(3, no_id()), 25, "\"COMPONENT2 \""},
      {parameter(53, "NRTL").name(2, "C1").name(3, "C11"), 26, "\"C11 \" IS AN INVALID COMPONENT ID."},
      {parameter(55, "NRTL").name(2, "C1").name(3, "C2"), 27, "VALUE FOR \"COMPONENT3 \" IS REQUIRED."},
      {parameter(55, "NRTL").name(2, "C1").name(3, "C2").name(4, "C0"), 28,
       "\"C0 \" IS AN INVALID COMPONENT ID."},
      {parameter(51, "PLXANT").name(2, "C1").integer(3, 0), 54, "DATA SET NUMBER \" 0\" IS NOT VALID"},
      {parameter(51, "PLXANT").name(2, "C1").integer(4, 4), 55, "ELEMENT NUMBER \" 4\" IS NOT BETWEEN 1 AND"},
      {parameter(51, "PLXANT").name(2, "C1").integer(4, -1), 55, "ELEMENT NUMBER \" -1\""},
  };
  // The array is const; auto makes a copy without it for make() and release() to work on.
  for (auto each : cases) {
    const Word id = each.description.make();
    Resolved result;
    EXPECT_THAT(records_left_by([&] { result = resolve(id); }), testing::IsEmpty()) << each.number;
    EXPECT_EQ(result.error, 1) << each.number;
    // Stops the test here if there is no message, since back() on an empty list is undefined.
    ASSERT_FALSE(messages().empty());
    EXPECT_THAT(messages().back(), IsMessage("GETADD", each.number, Severity::severe, each.phrase));
    each.description.release();
  }
}

// GMUQB has no row in the table, yet it resolves through UNIQ. The new name appears in the object
// and is also written back to position 1 of the caller's sentence.
TEST_F(PropertyParameters, AnOldBinaryNameIsRenamedInTheDescription) {
  add(2, "UNIQ", 2, 2);
  Description description = parameter(53, "GMUQB").name(2, "C1").name(3, "C2");
  const Word id = description.make();
  const Resolved result = resolve(id);
  EXPECT_EQ(result.error, 0);
  EXPECT_EQ(Record{result.object}.field<Name>(0), Name{"UNIQ"});
  EXPECT_EQ(Sentence{id}.value<Name>(1), Name{"UNIQ"});
  release(result.object);
  result.release();
  description.release();
}

TEST_F(PropertyParameters, TheModelsThatUseAParameterAreRecorded) {
  // Lays out a list as its count followed by the words of each name.
  const auto names = [](std::vector<Name> list) {
    std::vector<Word> words{std::ssize(list)};
    for (const Name& name : list) words.insert(words.end(), name.words.begin(), name.words.end());
    return words;
  };
  standin::define_record(kModelTable + 1, names({"PLXANT", "MW"}));
  standin::define_record(kModelTable + 2, names({"TC", "PC"}));
  standin::define_record(kModelTable + 3, names({"PLXANT"}));
  standin::define_record(kModelTable + 4, names({"PC", "OMEGA", "TB"}));
  // A count, then two rows of 18 words. Counting from the row's start at 18 * row, the name begins
  // at word 3, the item list's code is in word 6 and the parameter list's code in word 8.
  std::vector<Word> model_table(1 + 2 * 18, 0);
  model_table[0] = 2;
  for (const auto& [row, name, items, parameters] :
       {std::tuple{0, Name{"RKS"}, kModelTable + 2, kModelTable + 1},
        {1, Name{"PR"}, kModelTable + 4, kModelTable + 3}}) {
    std::ranges::copy(name.words, model_table.begin() + 18 * row + 3);
    model_table[18 * row + 6] = items;
    model_table[18 * row + 8] = parameters;
  }
  standin::define_record(kModelTable, model_table);
  system_definition().property_models() = kModelTable;
  // The models in use, in the order PR, IDEAL, RKS, with three words to a name. IDEAL has no row
  // in the model table and adds nothing to the result.
  const Record models = store(std::vector<Word>{3, text_word("PR"), kBlankWord, 0, text_word("IDEA"),
                                                text_word("L"), 0, text_word("RKS"), kBlankWord, 0});
  glob2().property_models() = models.id();

  Resolved used;
  const std::vector<Word> kept = tables_kept_by(
      [&] { used = resolved(parameter(51, "PLXANT").name(2, "C1").integer(3, 2).integer(4, 1)); });
  // The engine may hand out a copy at each read of its tables, which goes back.
  for (const Word code : {kModelTable, kModelTable + 1, kModelTable + 2, kModelTable + 3, kModelTable + 4}) {
    EXPECT_THAT(kept, testing::Not(testing::Contains(read_table(code).id()))) << code;
  }
  // The first word of second_name is the place of the use record in parameter_uses(), counted from
  // 1.
  EXPECT_EQ(used.second_name.words[0], 1);
  const Record uses{data_sets.parameter_uses()};
  ASSERT_EQ(uses.size(), 1);
  const Record use{uses.word(0)};
  EXPECT_THAT(use.words(0, 3), ElementsAre(4, 5, 2));
  // PLXANT is a parameter of both models, so their items are joined in the order of use: PR's PC,
  // OMEGA and TB, then RKS's TC. PC, which both have, is entered once.
  EXPECT_THAT(use.fields<Name>(3, 4), ElementsAre(Name{"PC"}, Name{"OMEGA"}, Name{"TB"}, Name{"TC"}));

  // Only RKS lists MW, which gets a second use record; no model lists CPIG, which gives 0.
  EXPECT_EQ(resolved(parameter(51, "MW").name(2, "C1")).second_name.words[0], 2);
  EXPECT_EQ(resolved(parameter(52, "CPIG").name(2, "C1")).second_name.words[0], 0);
}

// Type 52 asks for a vector, but MW has one element, so the entry gets a plain offset: (3 - 1) * 1
// + 1 = 3 for C3.
TEST_F(PropertyParameters, AVaryOfAVectorOfOneElementEntersThatElement) {
  add(3, "MW", 1, 1);
  const Record vary_table = allocate(20, 20);
  IU_WSEM[1] = 1;
  IU_WSEM[9] = vary_table.location();
  IU_WSEM[10] = 10;
  IU_WSEM[12] = vary_table.real_location();
  IU_WSEM[13] = 10;
  Description description = parameter(52, "MW").name(2, "C3");
  const Word sentence = description.make();
  Word result = 0;
  const std::vector<Word> left = records_left_by([&] { IU_AVARY(sentence, result, 3); });
  ASSERT_EQ(result, -1) << message_text();
  const Word row = IU_WSEM[31];
  const ACCTAB entry = flowsheet_options().variables()[row];
  EXPECT_EQ(AccessVector{VectorKind::codes}.at(entry.codes_position()), 5223);
  // The entry keeps this position negated, so the sign is turned before the vector is read.
  EXPECT_EQ(AccessVector{VectorKind::offsets}.at(-entry.offsets_position()), 3);
  EXPECT_EQ(flowsheet_options().variable_details()[row].variable_type(), 52);
  // What stays is the parameter's name and its label, which the entry now holds; the vectors are gone.
  EXPECT_THAT(left, testing::UnorderedElementsAre(
                        entry.object(), flowsheet_options().variable_details()[row].label_record()));
  description.release();
}

// CPIG has five elements, and a vary takes one variable, so the call is refused and the vectors
// made while resolving are gone again.
TEST_F(PropertyParameters, AVaryOfSeveralElementsIsRejectedWithTheRecordsMadeForIt) {
  Description description = parameter(52, "CPIG").name(2, "C3");
  const Word sentence = description.make();
  Word result = 0;
  EXPECT_THAT(records_left_by([&] { IU_AVARY(sentence, result, 3); }), testing::IsEmpty());
  EXPECT_EQ(result, 2);
  EXPECT_THAT(messages().back(), IsMessage("AVARY", 1, Severity::severe, "A VECTOR OF \" 5\" VARIABLES."));
  description.release();
}

}  // namespace
}  // namespace flowdeck
