/*
 * Checks that a description naming an object, sentence and variable resolves to the record, area
 * and offset where the value lies, with its units. Each test builds the tables and records that
 * one kind of description reads, resolves text through the fixture, and then compares the address
 * or fetches the value found there. The type number given to define_type() selects the kind of
 * object looked for, so keywords may be invented but the numbers may not. Rejected descriptions
 * are told by their error and the last message, so each check of a message must follow its own
 * resolve().
 */
#include "platform/engine_areas.h"
#include "shared/records/objects.h"
#include "shared/text.h"
#include "variables/variables_fixture.h"

namespace flowdeck {
namespace {

using standin::KeywordDefinition;
using namespace standin::units_type;

/// The description of a variable that a paragraph's sentence addresses, after the rows that come before.
std::vector<KeywordDefinition> addressed(std::vector<KeywordDefinition> rows) {
  // The order of rows is part of the description's layout. Rows of a test's own go in front, so a
  // type with one object row has SENTENCE second and VARIABLE third.
  for (const char* keyword : {"SENTENCE", "VARIABLE"}) rows.push_back(text_row(keyword));
  rows.push_back(integer_row("ELEMENT"));
  for (const char* keyword : {"ID1", "ID2", "ID3"}) rows.push_back(name_row(keyword));
  return rows;
}

// Integers and reals alternate, so each kind has a first and a second value. LIMIT is the second
// integer but the third row, which shows up a count that mixes the two kinds.
const host::Sentences kSettings{
    {"SETTINGS", 0, {integer_row("PASSES"), real_row("TOL"), integer_row("LIMIT"), real_row("STEP")}}};

// Supplies the two paragraphs and the types that several tests share; types used once are defined
// in their tests. An object's record keeps the start of its integer data in one of its own words,
// and which word that is depends on the kind of object.
class ObjectVariables : public VariablesTest {
 protected:
  static constexpr Word kListStart = 20;
  static constexpr Word kDataStart = 40;

  ObjectVariables() {
    language.add_paragraph({.keyword = "FLOWSHEET", .sentences = kSettings, .number = 7000});
    language.add_paragraph({.keyword = "OPTIONS", .sentences = kSettings, .number = 7300});
    define_type(19, "FLOWVAR", addressed({}));
    define_type(21, "OPTVAR", addressed({}));
    define_type(15, "LEGACY", {{.keyword = "BLOCK", .type = DataType::block}, integer_row("ELEMENT")});
    define_type(
        28, "CODED",
        {{.keyword = "CODED", .type = DataType::block}, {.keyword = "OWNER", .type = DataType::block}});
    define_type(66, "CONTROL", addressed({{.keyword = "CONTROL", .type = DataType::block}}));
  }

  /// The flowsheet record, whose own values begin at its word 40, and its sub-record 0, whose values begin
  /// at its word 2.
  void make_flowsheet() {
    const Record flowsheet =
        record_of_values("FLOWSHEET\n SETTINGS PASSES=3 TOL=0.25 LIMIT=8 STEP=2.5", kDataStart);
    const Record options = record_of_values("OPTIONS\n SETTINGS PASSES=4 TOL=0.5 LIMIT=9 STEP=3.5", 2);
    // A sub-record gives the start of its data in its word 1, whereas the flowsheet record uses
    // word 13 for its own.
    options.word(1) = 2;
    // Word 9 leads to the list of sub-record ids, in which sub-record n has word 20 + n. The list
    // must end before word 40, where the flowsheet's own data begin.
    flowsheet.word(9) = kListStart;
    flowsheet.word(13) = kDataStart;
    flowsheet.word(kListStart) = options.id();
    problem().flowsheet_record() = flowsheet.id();
  }

  // Makes a block with its names from word 20 on and registers it. The returned word serves the
  // tests as a record id, through which they fill in further words.
  Word block(const char* name, OBJKND kind) {
    const auto record = allocate<BLKREC>(40);
    record.kind() = kind;
    record.names_offset() = 20;
    record.name() = Name{name};
    return standin::add_object(name, HDKIND::block, record.id());
  }

  // Area 2 means that the offset counts reals, and otherwise it counts words; both count from 0.
  // Integers are widened to Real so that one table of expected values serves both areas.
  static Real value_of(const Resolved& r) {
    return r.area == 2 ? Record{r.object}.real(r.offset) : static_cast<Real>(Record{r.object}.word(r.offset));
  }
};

TEST_F(ObjectVariables, ValuesOfTheFlowsheetAndItsSubRecordsAreFound) {
  make_flowsheet();
  const struct {
    const char* text;
    Real value;
  } cases[] = {
      {"FLOWVAR SENTENCE=SETTINGS VARIABLE=PASSES", 3}, {"FLOWVAR SENTENCE=SETTINGS VARIABLE=TOL", 0.25},
      {"FLOWVAR SENTENCE=SETTINGS VARIABLE=LIMIT", 8},  {"FLOWVAR SENTENCE=SETTINGS VARIABLE=STEP", 2.5},
      {"OPTVAR SENTENCE=SETTINGS VARIABLE=PASSES", 4},  {"OPTVAR SENTENCE=SETTINGS VARIABLE=TOL", 0.5},
      {"OPTVAR SENTENCE=SETTINGS VARIABLE=LIMIT", 9},   {"OPTVAR SENTENCE=SETTINGS VARIABLE=STEP", 3.5},
  };
  for (const auto& [text, value] : cases) {
    const Resolved r = resolve(text);
    ASSERT_EQ(r.error, 0) << text << "\n" << message_text();
    EXPECT_EQ(value_of(r), value) << text;
  }
  // The variable belongs to the flowsheet record itself, not to a copy or a sub-record.
  EXPECT_EQ(resolve("FLOWVAR SENTENCE=SETTINGS VARIABLE=PASSES").object, problem().flowsheet_record());
}

TEST_F(ObjectVariables, EachParagraphOfTheFlowsheetHasItsOwnRecord) {
  make_flowsheet();
  const Record flowsheet{problem().flowsheet_record()};
  const struct {
    Word type;
    Word paragraph;
    Word sub_record;
  } kinds[] = {{23, 7700, 10}, {27, 7800, 11}, {34, 7300, 0}, {36, 7310, 2}, {37, 7315, 3}, {38, 7320, 4},
               {39, 7330, 5},  {40, 7335, 6},  {41, 7340, 7}, {42, 7345, 8}, {43, 7350, 9}, {35, 7305, -1}};
  // A sub_record of -1 stands for the paragraph that is reached through glob2() instead of the
  // flowsheet's list.
  for (const auto& [type, paragraph, sub_record] : kinds) {
    const std::string keyword = "PAR" + std::to_string(type);
    // The fixture has already added paragraph 7300 as OPTIONS, so type 34 reuses that keyword.
    if (paragraph != 7300)
      language.add_paragraph({.keyword = keyword, .sentences = kSettings, .number = paragraph});
    define_type(type, "VAR" + std::to_string(type), addressed({}));
    // Each record has its data at a word of its own; the stand-alone one from its first word.
    const Word start = sub_record < 0 ? 0 : sub_record + 3;
    // Eighths are exact in binary and need three decimals, so the six that std::to_string writes
    // lose nothing and the values can be compared for equality. Type 23, for one, gives 2.875.
    const Real tolerance = static_cast<Real>(type) / 8;
    const Record record = record_of_values((paragraph == 7300 ? "OPTIONS" : keyword) + "\n SETTINGS LIMIT=" +
                                               std::to_string(type) + " STEP=" + std::to_string(tolerance),
                                           start);
    if (sub_record < 0) {
      glob2().standalone_paragraph() = record.id();
    } else {
      record.word(1) = start;
      // The exchange puts the new record in the list and yields the id it replaces. For sub-record
      // 0 that is the OPTIONS record of make_flowsheet(), which nothing else would release.
      release(std::exchange(flowsheet.word(kListStart + sub_record), record.id()));
    }
    const std::string prefix = "VAR" + std::to_string(type) + " SENTENCE=SETTINGS VARIABLE=";
    const Resolved limit = resolve(prefix + "LIMIT");
    // Type and record are both checked, since every record here has the same sentence: a variable
    // found in a neighbouring sub-record would show by its value.
    ASSERT_EQ(limit.error, 0) << type << "\n" << message_text();
    EXPECT_EQ(std::tuple(limit.object, limit.area, value_of(limit)), std::tuple(record.id(), 1, Real(type)))
        << type;
    EXPECT_EQ(value_of(resolve(prefix + "STEP")), tolerance) << type;
  }
}

TEST_F(ObjectVariables, EachNamedParagraphObjectHasItsDataWhereItsKindSays) {
  // The data always begin at word 40; what differs is data_word, the word of the object's record
  // that says so. Type 20 looks in word 8, for instance, and type 60 in word 9.
  const struct {
    Word type;
    Word paragraph;
    Word data_word;
  } kinds[] = {{20, 6300, 8}, {24, 7500, 5},  {25, 6090, 5},  {26, 7600, 5},
               {44, 7610, 5}, {48, 5200, 13}, {57, 6250, 13}, {60, 5250, 9}};
  for (const auto& [type, paragraph, data_word] : kinds) {
    const std::string keyword = "OBJ" + std::to_string(type);
    language.add_paragraph({.keyword = keyword, .sentences = kSettings, .number = paragraph});
    define_type(type, keyword, addressed({{.keyword = "OBJECT", .type = DataType::block}}));
    // Quarters survive std::to_string unchanged, as two decimals are enough: type 57 gives 14.25.
    const Real tolerance = static_cast<Real>(type) / 4;
    const Record object = record_of_values(
        keyword + "\n SETTINGS PASSES=" + std::to_string(type) + " TOL=" + std::to_string(tolerance),
        kDataStart);
    object.word(data_word) = kDataStart;
    standin::add_object(keyword, HDKIND::block, object.id());

    const std::string prefix = keyword + " OBJECT=" + keyword + " SENTENCE=SETTINGS VARIABLE=";
    const Resolved passes = resolve(prefix + "PASSES");
    ASSERT_EQ(passes.error, 0) << keyword << "\n" << message_text();
    EXPECT_EQ(std::pair(passes.object, value_of(passes)), std::pair(object.id(), Real(type))) << keyword;
    EXPECT_EQ(value_of(resolve(prefix + "TOL")), tolerance) << keyword;
  }
}

TEST_F(ObjectVariables, ADescribedObjectNamesTheUnitsOfItsVariables) {
  language.add_paragraph({.keyword = "OBJ60", .sentences = kSettings, .number = 5250});
  std::vector<KeywordDefinition> rows = addressed({{.keyword = "OBJECT", .type = DataType::block}});
  // One object row, six from addressed() and three spare ones come first, which makes QUANTITY row
  // 11 and UNITS row 12.
  rows.insert(rows.end(), {integer_row("SPARE1"), integer_row("SPARE2"), integer_row("SPARE3"),
                           text_row("QUANTITY"), text_row("UNITS")});
  define_type(60, "OBJ60", rows);
  const Record object = record_of_values("OBJ60\n SETTINGS TOL=2", kDataStart);
  object.word(9) = kDataStart;
  standin::add_object("OBJ60", HDKIND::block, object.id());

  // The quantity and the unit agree, so the type, the unit's place among the pressure units and
  // the factor to the base unit are all set: 1 bar is 1e5 Pa.
  const Resolved bar =
      resolve("OBJ60 OBJECT=OBJ60 SENTENCE=SETTINGS VARIABLE=TOL QUANTITY=PRESSURE UNITS=BAR");
  ASSERT_EQ(bar.error, 0) << message_text();
  EXPECT_EQ(std::tuple(bar.units_type, bar.unit_index, bar.factor), std::tuple(kPressure, 3, 1e5));
  // Without a quantity the unit alone settles the type: F is found among the temperatures.
  const Resolved any = resolve("OBJ60 OBJECT=OBJ60 SENTENCE=SETTINGS VARIABLE=TOL UNITS=F");
  EXPECT_EQ(std::tuple(any.units_type, any.unit_index), std::tuple(kTemperature, 2));
  // BAR is no unit of time. The description still resolves, but with type 0 and factor 1, as if it
  // had no units.
  const Resolved wrong = resolve("OBJ60 OBJECT=OBJ60 SENTENCE=SETTINGS VARIABLE=TOL QUANTITY=TIME UNITS=BAR");
  EXPECT_EQ(std::tuple(wrong.units_type, wrong.factor), std::tuple(0, 1.0));
  // DIMENSIONLESS does not restrict the search, so the result is the same as with no quantity.
  const Resolved untyped =
      resolve("OBJ60 OBJECT=OBJ60 SENTENCE=SETTINGS VARIABLE=TOL QUANTITY=DIMENSIONLESS UNITS=F");
  EXPECT_EQ(std::tuple(untyped.units_type, untyped.unit_index), std::tuple(kTemperature, 2));
}

TEST_F(ObjectVariables, AUtilityIsFoundByItsPlaceAmongTheUtilities) {
  language.add_paragraph({.keyword = "UTILITY", .sentences = kSettings, .number = 7200});
  define_type(22, "UTILVAR", addressed({name_row("UTILITY")}));
  make_flowsheet();
  const Record flowsheet{problem().flowsheet_record()};
  // Word 10 says where the ids of the utilities begin, here at word 30, clear of the sub-records
  // from word 20 and the data from word 40.
  flowsheet.word(10) = 30;
  for (const auto& [name, passes] : {std::pair{"STEAM", 5}, {"POWER", 6}}) {
    Record utility = record_of_values("UTILITY\n SETTINGS PASSES=" + std::to_string(passes), 0);
    // The values fill only the start of the record, so it is enlarged to hold the name, whose two
    // words begin at word 8 as word 7 says.
    utility.resize(12, 2);
    utility.word(7) = 8;
    utility.field<Name>(8) = Name{name};
    // The count serves as the index before it is raised: STEAM goes to word 30 and POWER to word
    // 31, and the count ends at 2.
    flowsheet.word(30 + problem().utility_count()++) = utility.id();
    standin::add_object(name, HDKIND::utility, utility.id());
  }
  const Resolved power = resolve("UTILVAR UTILITY=POWER SENTENCE=SETTINGS VARIABLE=PASSES");
  ASSERT_EQ(power.error, 0) << message_text();
  EXPECT_EQ(std::pair(power.object, value_of(power)), std::pair(flowsheet.word(31), Real{6}));
  // An unknown utility and one that is left out are both errors, but with different messages.
  EXPECT_EQ(resolve("UTILVAR UTILITY=WATER SENTENCE=SETTINGS VARIABLE=PASSES").error, 1);
  EXPECT_THAT(messages().back(),
              IsMessage("GETADD", 16, Severity::severe, "UTILITY UNIT: \"WATER \" IS INVALID."));
  EXPECT_EQ(resolve("UTILVAR SENTENCE=SETTINGS VARIABLE=PASSES").error, 1);
  EXPECT_THAT(messages().back(),
              IsMessage("GETADD", 1, Severity::severe, "VALUE FOR \"UTILITY \" IS REQUIRED."));
}

TEST_F(ObjectVariables, AStreamPriceNamesItsStreamAndItsKind) {
  const host::Sentences prices{{"COST", 0, {real_row("VALUE")}}, {"VOL-PRICE", 0, {real_row("VALUE")}}};
  language.add_paragraph({.keyword = "PRICES", .sentences = prices, .number = 4650});
  define_type(65, "PRICEVAR", {text_row("SENTENCE"), text_row("VARIABLE"), text_row("STREAM")});
  const Word stream = standin::add_object("S1", HDKIND::stream, allocate(8).id());
  // The description is sound, but no record of stream prices exists yet, so it is refused before
  // its names matter.
  EXPECT_EQ(resolve("PRICEVAR SENTENCE=COST VARIABLE=VALUE STREAM=S1").error, 1);
  EXPECT_THAT(messages().back(),
              IsMessage("GETADD", 32, Severity::severe, "UNLESS STREAM-PRICE INFORMATION"));

  const Record values = record_of_values("PRICES\n COST VALUE=1.5\n VOL-PRICE VALUE=2.5", kDataStart);
  values.word(13) = kDataStart;
  glob2().stream_prices() = values.id();
  const Resolved volume = resolve("PRICEVAR SENTENCE=VOL-PRICE VARIABLE=VALUE STREAM=S1");
  ASSERT_EQ(volume.error, 0) << message_text();
  // The result carries the stream and a number for the kind of price, which is 4 for VOL-PRICE.
  // The value itself is the second real of the record, after that of COST.
  EXPECT_EQ(volume.first_name.words, (std::array<Word, 2>{stream, 4}));
  EXPECT_EQ(std::pair(volume.object, value_of(volume)), std::pair(values.id(), 2.5));
  EXPECT_EQ(value_of(resolve("PRICEVAR SENTENCE=COST VARIABLE=VALUE STREAM=S1")), 1.5);

  // The two names are told apart by message: 34 for a stream that does not exist and 33 for a
  // sentence that is no kind of price.
  EXPECT_EQ(resolve("PRICEVAR SENTENCE=COST VARIABLE=VALUE STREAM=S9").error, 1);
  EXPECT_THAT(messages().back(), IsMessage("GETADD", 34, Severity::severe, "IS NOT A LEGAL STREAM NAME"));
  EXPECT_EQ(resolve("PRICEVAR SENTENCE=MASS VARIABLE=VALUE STREAM=S1").error, 1);
  EXPECT_THAT(messages().back(), IsMessage("GETADD", 33, Severity::severe, "VARIABLE MASS IS NOT A LEGAL"));
}

TEST_F(ObjectVariables, AParagraphThatWasNotEnteredHasNoVariables) {
  // No test has called make_flowsheet() here, so there is no flowsheet record to search, although
  // the paragraph and its type are defined.
  const Resolved r = resolve("FLOWVAR SENTENCE=SETTINGS VARIABLE=PASSES");
  EXPECT_EQ(r.error, 1);
  EXPECT_THAT(messages().back(), IsMessage("GETADD", 1, Severity::severe, "INSUFFICIENT INFORMATION"));
}

TEST_F(ObjectVariables, ALegacyBlockHoldsItsElementsFromTheFirstReal) {
  // Word 12 is the number of elements, which bounds ELEMENT to 1 to 5. Elements count from 1 and
  // offsets from 0, so element 4 is at offset 3; without ELEMENT the first is meant.
  BLKREC{block("L1", OBJKND::legacy_block)}.word(12) = 5;
  block("B1", OBJKND::block);
  const Resolved fourth = resolve("LEGACY BLOCK=L1 ELEMENT=4");
  EXPECT_EQ(std::tuple(fourth.error, fourth.area, fourth.offset), std::tuple(0, 2, 3));
  EXPECT_EQ(resolve("LEGACY BLOCK=L1").offset, 0);
  // A row whose position is that of a real holds no integer there, so it names no element.
  const Paragraph paragraph = read("DEFINE\n VARY LEGACY BLOCK=L1 ELEMENT=4");
  // The paragraph is changed after it is read, as no text could give this position. Row 2 is
  // ELEMENT, and its 4 is then disregarded, leaving offset 0.
  Sentence{paragraph.first_sentence()}.position(2) = -1;
  const Resolved unplaced = resolve_description(paragraph.first_sentence());
  EXPECT_EQ(std::tuple(unplaced.error, unplaced.offset), std::tuple(0, 0)) << message_text();
  for (const auto& [text, number, phrase] :
       {std::tuple{"LEGACY BLOCK=L1 ELEMENT=6", 9, "ELEMENT: \" 6\" IS GREATER THAN MAXIMUM ( 5)."},
        {"LEGACY BLOCK=L1 ELEMENT=-1", 9, "IS LESS THAN MINIMUM ( 1)."},
        {"LEGACY BLOCK=B1", 14, "BLOCK: \"B1 \" IS NOT A BRANTHOL BLOCK."}}) {
    EXPECT_EQ(resolve(text).error, 1) << text;
    EXPECT_THAT(messages().back(), IsMessage("GETADD", number, Severity::severe, phrase)) << text;
  }
}

TEST_F(ObjectVariables, AUnitsCodeGivesTheTypeAndPerhapsTheUnit) {
  const Word owner = block("OWNER", OBJKND::block);
  const Word coded = block("CODED", OBJKND::block);
  const Record code = allocate(1);
  // Word 6 of the CODED block leads to a one-word record with the code. The cases below change
  // that word in place, so they depend on the order in which they run.
  Record{coded}.word(6) = code.id();
  const Record units = allocate(15);
  units.field<Name>(13) = "MMBTU";
  glob2().user_units() = units.id();

  // A code is 1000 times the unit plus the type: 2005 is unit 2 of type 5. The label comes from
  // the user's units, which give no conversion, so the factor stays 1.
  code.word(0) = 2005;
  const Resolved labelled = resolve("CODED CODED=CODED OWNER=OWNER");
  // The variable belongs to OWNER, and the offset holds the CODED block itself rather than a place
  // in a record.
  EXPECT_EQ(std::tuple(labelled.error, labelled.object, labelled.offset, labelled.area),
            std::tuple(0, owner, coded, 2));
  EXPECT_EQ(labelled.units_type, 5);
  EXPECT_EQ(Record{labelled.units_label_record}.field<Name>(0), Name{"MMBTU"});
  EXPECT_EQ(labelled.factor, 1.0);

  // The table has two units, so there is no unit 9.
  code.word(0) = 9005;
  // Unit 9 is no error: the type is still 5, and only the label is blank.
  const Resolved beyond = resolve("CODED CODED=CODED OWNER=OWNER");
  EXPECT_EQ(std::tuple(beyond.error, beyond.units_type), std::tuple(0, 5));
  EXPECT_EQ(Record{beyond.units_label_record}.field<Name>(0), Name{});

  code.word(0) = kPressure;
  // This code has no thousands and so names no unit. The unit then comes from the set in force,
  // which for ENG is PSI, the second pressure unit.
  standin::use_units_set("ENG");
  const Resolved global = resolve("CODED CODED=CODED OWNER=OWNER");
  EXPECT_EQ(global.units_type, kPressure);
  EXPECT_EQ(global.unit_index, 2);
  // GETAB fills the label record with the label of the unit it finds.
  EXPECT_EQ(Record{global.units_label_record}.field<UnitLabel>(0), UnitLabel{"PSI"});
  EXPECT_THAT(Record{global.units_label_record}.words(4, 4), testing::Each(kBlankWord));

  // The object may name its unit in a record of two words.
  const Record unit_name = store(Name{"BAR"}.words);
  // Word 14 outranks the units set: ENG is still in force, yet the result is BAR instead of PSI.
  Record{coded}.word(14) = unit_name.id();
  const Resolved named = resolve("CODED CODED=CODED OWNER=OWNER");
  EXPECT_EQ(std::tuple(named.units_type, named.unit_index, named.factor), std::tuple(kPressure, 3, 1e5));
  // The word is cleared before the record goes, since the cases that follow would otherwise look
  // up a released id.
  Record{coded}.word(14) = 0;
  release(unit_name.id());

  // A negative code is a units type that no units set has a row for.
  code.word(0) = -kPressure;
  const Resolved negative = resolve("CODED CODED=CODED OWNER=OWNER");
  EXPECT_EQ(std::tuple(negative.error, negative.units_type, negative.unit_index, negative.factor),
            std::tuple(0, -kPressure, 0, 1.0));

  // A code of 0 gives no units: a unit that the description names and GETAB does not know stays the label.
  code.word(0) = 0;
  // The unknown unit costs only a warning from GETAB; the description resolves with factor 1.
  const Resolved none = resolve("CODED CODED=CODED OWNER=OWNER UOM=XYZ");
  EXPECT_EQ(std::tuple(none.error, none.units_type, none.unit_index, none.factor), std::tuple(0, 0, 0, 1.0));
  EXPECT_EQ(Record{none.units_label_record}.field<UnitLabel>(0), UnitLabel{"XYZ"});
  EXPECT_THAT(messages().back(), IsMessage("GETAB", 1, Severity::warning, "UNIT \"XYZ \" IS NOT DEFINED"));
}

TEST_F(ObjectVariables, ACostBlockCountsItsPositionsThroughItsSentences) {
  // 30 common sentences and 2 of the model: the values lie in the order 25 to 30, 5 to 23, 31, 32.
  std::vector<standin::SentenceDefinition> common;
  for (Word number = 1; number <= 30; ++number) {
    std::vector<KeywordDefinition> rows{integer_row("N"), real_row("R")};
    // The extra integer makes sentence 3 unlike the others. It is absent from the order above, so
    // it must not shift any later value.
    if (number == 3) rows.insert(rows.begin(), integer_row("ID"));
    common.push_back({.keyword = "S" + std::to_string(number), .keyword_table = language.add_keywords(rows)});
  }
  standin::define_sentences(23'000, common);
  standin::define_sentences(
      23'001, {{.keyword = "M1", .keyword_table = language.add_keywords({real_row("R"), integer_row("N")})},
               {.keyword = "M2", .keyword_table = language.add_keywords({real_row("R")})}});
  system_definition().common_cost_sentences() = 23'000;
  // The model's row gives, in its last column, the number of the table that holds the model's own
  // sentences. These continue the numbering, so M1 is sentence 31 and M2 is 32.
  tables().cost_models() = standin::define_table(23'002, {3, 1, 1, 1}, {{{1, "COSTER"}, {4, 23'001}}});
  define_type(18, "COSTVAR", addressed({{.keyword = "COST", .type = DataType::block}}));

  const auto cost_block = allocate<BLKREC>(60, 40);
  cost_block.names_offset() = 20;
  cost_block.name() = "K1";
  cost_block.model_name() = "COSTER";
  // Integer data begin at word 30, which is the 30 in the offsets below. Reals have an area of
  // their own and count from 0.
  cost_block.word(15) = 30;
  standin::add_object("K1", HDKIND::block, cost_block.id());
  const struct {
    const char* designation;
    Word area;
    Word offset;
  } cases[] = {
      // Before S5's R come six pairs and S5's N: seven reals, from the first.
      {"SENTENCE=S5 VARIABLE=R", 2, 6},
      {"SENTENCE=S26 VARIABLE=N", 1, 30 + 1},
      // Each sentence before holds one integer: six of 25 to 30, then eighteen of 5 to 22.
      {"SENTENCE=S23 VARIABLE=N", 1, 30 + 24},
      {"SENTENCE=M1 VARIABLE=N", 1, 30 + 25},
      {"SENTENCE=M2 VARIABLE=R", 2, 25 + 1},
  };
  for (const auto& [designation, area, offset] : cases) {
    const Resolved r = resolve(std::string{"COSTVAR COST=K1 "} + designation);
    ASSERT_EQ(r.error, 0) << designation << "\n" << message_text();
    EXPECT_EQ(std::pair(r.area, r.offset), std::pair(area, offset)) << designation;
  }

  // Sentence 3 lists named streams from the word that word 11 gives: a count, then eight words an entry,
  // the stream first. Its offsets count from the record, not from the data.
  cost_block.word(11) = 40;
  // Two entries follow the count at word 40: the first from word 41 for stream 3, the second from
  // word 49 for stream 7.
  cost_block.word(40) = 2;
  cost_block.word(41) = 3;
  cost_block.word(49) = 7;
  const Resolved listed = resolve("COSTVAR COST=K1 SENTENCE=S3 VARIABLE=N ID1=7");
  // The second entry matches ID1=7. Its stream is in word 49 and N in the next: 40 + 8 * 2 + 2 - 8
  // = 50.
  EXPECT_EQ(std::tuple(listed.error, listed.area, listed.offset), std::tuple(0, 1, 40 + 8 * 2 + 2 - 8));
  // Stream 5 is in neither entry, and a named stream must be listed.
  EXPECT_EQ(resolve("COSTVAR COST=K1 SENTENCE=S3 VARIABLE=N ID1=5").error, 1);
  EXPECT_THAT(messages().back(), IsMessage("GENVAR", 6, Severity::error, "\"5 \" (ID1) IS NOT A VALID"));
}

TEST_F(ObjectVariables, ASensorVariableIsAnEntryOfItsInputOrResults) {
  define_type(67, "SENSOR",
              {{.keyword = "SENSOR", .type = DataType::block}, text_row("SENTENCE"), text_row("VARIABLE")});
  // The layout names data words 1 to 6: the two name lists, their first value words and their counts.
  ICHK_SNSR[3] = 1;
  ICHK_SNSR[10] = 2;
  ICHK_SNSR[14] = 3;
  ICHK_SNSR[15] = 4;
  ICHK_SNSR[16] = 5;
  ICHK_SNSR[17] = 6;
  const auto text = [](const char* name) { return store(pack(name)).id(); };
  const auto sensor = allocate<BLKREC>(50);
  sensor.names_offset() = 20;
  sensor.name() = "X1";
  sensor.word(9) = 30;
  // With the data from word 30, words 30 and 31 hold the name lists of INPUT and RESULTS, 32 and
  // 33 their first value words, and 34 and 35 their counts.
  std::ranges::copy(std::array<Word, 6>{store(std::vector{text("FLOW"), text("temp")}).id(),
                                        store(std::vector{text("TEMP"), text("DRIFT"), text("NOISE")}).id(),
                                        100, 200, 2, 3},
                    sensor.address(30));
  // Two units types for INPUT, from word 40 on and after as many words.
  sensor.word(14) = 2;
  sensor.word(15) = 40;
  // Words 40 and 41 are the two that come before the types, so the types are in 42 and 43. Word 43
  // belongs to the second input, temp.
  sensor.word(43) = kTemperature;
  standin::add_object("X1", HDKIND::block, sensor.id());

  // With no sentence INPUT is searched first, and its lower-case temp matches TEMP. It is entry 2
  // and the values start at word 100, both counted from 1, hence 2 - 2 + 100 as an offset from 0.
  const Resolved input = resolve("SENSOR SENSOR=X1 VARIABLE=TEMP");
  ASSERT_EQ(input.error, 0) << message_text();
  EXPECT_EQ(std::tuple(input.area, input.offset, input.result_flag, input.units_type),
            std::tuple(2, 2 - 2 + 100, 1, kTemperature));
  // Naming RESULTS passes over the match in INPUT: TEMP is entry 1 there, at offset 199, and the
  // flag is 2.
  const Resolved result = resolve("SENSOR SENSOR=X1 SENTENCE=RESULTS VARIABLE=TEMP");
  EXPECT_EQ(std::tuple(result.offset, result.result_flag), std::tuple(1 - 2 + 200, 2));
  // NOISE is no input, so the search goes on to RESULTS, where it is entry 3, at offset 201.
  EXPECT_EQ(resolve("SENSOR SENSOR=X1 VARIABLE=NOISE").offset, 3 - 2 + 200);
  // A count beyond the list's record searches only the entries it holds.
  sensor.word(35) = 4;
  expect_rejected("SENSOR SENSOR=X1 VARIABLE=WIND",
                  IsMessage("GETADD", 37, Severity::error, "VARIABLE WIND IN SENSOR X1 CANNOT BE FOUND."));
  sensor.word(35) = 3;

  // A list named by the sentence is searched as entered; a sentence that names no list finds nothing.
  for (const char* sentence : {"INPUT", "LIMITS"}) {
    // Named outright, INPUT holds only temp, which is not TEMP. The EO-NAME asks for a further
    // name, though the description is refused.
    expect_rejected(std::string{"SENSOR SENSOR=X1 SENTENCE="} + sentence + " VARIABLE=TEMP EO-NAME=X1.TEMP",
                    IsMessage("GETADD", 37, Severity::error, "VARIABLE TEMP IN SENSOR X1 CANNOT BE FOUND."));
  }
  // The name records go before the lists, because their ids are read from the lists.
  for (const Word record : Record{sensor.word(30)}.words()) release(record);
  for (const Word record : Record{sensor.word(31)}.words()) release(record);
  release(sensor.word(30));
  release(sensor.word(31));
}

TEST_F(ObjectVariables, AUtilityModelsOwnSentencesFollowTheCommonOnes) {
  // Positions found in the model's own table are shifted by the numbers of the common values.
  standin::define_sentences(
      24'000,
      {{.keyword = "COMMON", .keyword_table = language.add_keywords({{.keyword = "R", .position = -1}})}});
  standin::define_sentences(
      24'001,
      {{.keyword = "EXTRA",
        .keyword_table = language.add_keywords({{.keyword = "N", .type = DataType::integer, .position = 12},
                                                {.keyword = "R", .position = -3}})}});
  system_definition().common_utility_sentences() = 24'000;
  // Words 99 and 100 give the common values: 40 integers and 5 reals, by which the model's own
  // positions are moved on.
  system_definition().word(99) = 40;
  system_definition().word(100) = 5;
  tables().utility_models() = standin::define_table(24'002, {3, 1, 1}, {{{1, "BOILER"}, {3, 24'001}}});
  define_type(17, "UTILMOD", addressed({{.keyword = "BLOCK", .type = DataType::block}}));
  const auto boiler = allocate<BLKREC>(120, 20);
  boiler.word(16) = 1;
  boiler.values_offset() = 30;
  standin::add_object("BL1", HDKIND::block, boiler.id());

  const Resolved count = resolve("UTILMOD BLOCK=BL1 SENTENCE=EXTRA VARIABLE=N");
  ASSERT_EQ(count.error, 0) << message_text();
  // N is integer 12 of the model: 40 + 12 = 52, or offset 51 from the start of the data at word
  // 30.
  EXPECT_EQ(std::pair(count.area, count.offset), std::pair(Word{1}, Word{30 + 51}));
  const Resolved real = resolve("UTILMOD BLOCK=BL1 SENTENCE=EXTRA VARIABLE=R");
  // A negative position is that of a real. Position -3 after 5 common reals is real 8, at offset
  // 7.
  EXPECT_EQ(std::pair(real.area, real.offset), std::pair(Word{2}, Word{7}));
  // A common sentence is not shifted, so its first real stays at offset 0.
  EXPECT_EQ(resolve("UTILMOD BLOCK=BL1 SENTENCE=COMMON VARIABLE=R").offset, 0);
}

TEST_F(ObjectVariables, ASteamSystemUnitHasItsStreamsInARow) {
  language.add_block_model("STEAMER",
                           {{"OUTLETS", 2, {name_row("UNIT"), integer_row("NAMES"), real_row("FLOW")}},
                            {"FEEDS", 2, {name_row("UNIT"), integer_row("NAMES"), real_row("FLOW")}}});
  define_type(46, "STEAMVAR",
              {{.keyword = "BLOCK", .type = DataType::block},
               text_row("SENTENCE"),
               text_row("VARIABLE"),
               name_row("UNIT"),
               integer_row("STREAM")});
  // The layout: three entries of unit names from its word 10, T1 with two streams and T2 with one; the
  // flows of the sentence from real 5, counted from 1.
  const auto steamer = allocate<BLKREC>(60, 10);
  steamer.kind() = OBJKND::block;
  steamer.names_offset() = 20;
  steamer.name() = "SS1";
  steamer.model_name() = "STEAMER";
  steamer.values_offset() = 30;
  const Words layout{steamer.address(30)};
  layout.word(0) = 3;
  // This word counts from 1, so the first name is at layout word 9. Each takes two words, which
  // puts the other two at 11 and 13.
  layout.word(1) = 10;
  layout.word(2) = 5;
  layout.field<Name>(9) = "T1";
  layout.field<Name>(11) = "T1";
  layout.field<Name>(13) = "T2";
  layout.field<Name>(7) = "T1";  // The words before the list, which no stream number may reach.
  standin::add_object("SS1", HDKIND::block, steamer.id());
  const Record systems = allocate(9);
  systems.word(0) = 1;
  // Word 0 counts the steam systems, and the id of the only one is in word 8. A block has to be
  // listed here besides having the right model.
  systems.word(8) = steamer.id();
  glob2().steam_systems() = systems.id();

  const Resolved second = resolve("STEAMVAR BLOCK=SS1 SENTENCE=OUTLETS VARIABLE=FLOW UNIT=T1 STREAM=2");
  ASSERT_EQ(second.error, 0) << message_text();
  // T1 first occurs as entry 1, and its stream 2 is entry 2. The flows begin at real 5, so this is
  // real 6, at offset 5.
  EXPECT_EQ(std::pair(second.area, second.offset), std::pair(Word{2}, Word{1 + 5 - 3 + 2}));
  // The unit and its stream number are no IDs: the record that names the variable leaves its IDs blank.
  EXPECT_THAT(Record{second.units_label_record}.words(8, 6), testing::Each(kBlankWord));
  // Without STREAM the unit's first stream is taken. T2 is entry 3, so its flow is real 7, at
  // offset 6.
  EXPECT_EQ(resolve("STEAMVAR BLOCK=SS1 SENTENCE=OUTLETS VARIABLE=FLOW UNIT=T2").offset, 3 + 5 - 3 + 1);
  // Stream 2 of T2 would be a fourth entry, past the end, and stream 0 of T1 would land on the T1
  // before the list. Both give 9, whereas a unit that is not in the list gives 8.
  for (const auto& [text, number] : {std::pair{"SENTENCE=OUTLETS VARIABLE=FLOW UNIT=T2 STREAM=2", 9},
                                     {"SENTENCE=OUTLETS VARIABLE=FLOW UNIT=T1 STREAM=0", 9},
                                     {"SENTENCE=OUTLETS VARIABLE=FLOW UNIT=T3", 8},
                                     {"SENTENCE=FEEDS VARIABLE=FLOW UNIT=T1", 10}}) {
    EXPECT_EQ(resolve(std::string{"STEAMVAR BLOCK=SS1 "} + text).error, 1) << text;
    EXPECT_THAT(messages().back(), IsMessage("GENVAR", number, Severity::error)) << text;
  }

  // A block that is not listed is rejected, and the name and description it gives are not made.
  systems.word(0) = 0;
  expect_rejected("STEAMVAR BLOCK=SS1 SENTENCE=OUTLETS VARIABLE=FLOW UNIT=T1 EO-NAME=SS1.FLOW DESCRIPTION=F",
                  IsMessage("GETADD", 20, Severity::severe, "BLOCK: \"SS1 \" IS NOT AN STEAM SYSTEM BLOCK."));
}

TEST_F(ObjectVariables, AControllerModelMustBeInTheTables) {
  language.add_paragraph({.keyword = "PID", .sentences = kSettings});
  standin::define_table(22'000, {2, 1, 1, 1},
                        {{{1, "PI"}}, {{1, "PID"}, {4, language.add_sentences(kSettings)}}});
  system_definition().controller_models() = 22'000;
  // The count is set higher than the two rows of the table, so a number can pass the count and
  // still have no row.
  system_definition().controller_model_count() = 5;

  const Record values = record_of_values("PID\n SETTINGS PASSES=6 TOL=0.75", kDataStart);
  // This is a second view of the same record, so the words set through it lie beside the values
  // read from the text.
  const CTLREC controller{values.id()};
  controller.kind() = OBJKND::block;
  controller.word(11) = kDataStart;
  controller.model_number() = 2;
  standin::add_object("C1", HDKIND::block, controller.id());
  Resolved tolerance;
  // The model table is read in order to resolve, and must not be among the tables still held
  // afterwards.
  const std::vector<Word> kept =
      tables_kept_by([&] { tolerance = resolve("CONTROL CONTROL=C1 SENTENCE=SETTINGS VARIABLE=TOL"); });
  EXPECT_THAT(kept, testing::Not(testing::Contains(read_table(22'000).id())));
  ASSERT_EQ(tolerance.error, 0) << message_text();
  EXPECT_EQ(value_of(tolerance), 0.75);
  EXPECT_EQ(value_of(resolve("CONTROL CONTROL=C1 SENTENCE=SETTINGS VARIABLE=PASSES")), 6);

  // Model 3 is within the count of five, but the table has no third row, so the description is
  // refused.
  controller.model_number() = 3;
  EXPECT_EQ(resolve("CONTROL CONTROL=C1 SENTENCE=SETTINGS VARIABLE=TOL").error, 1);
  EXPECT_THAT(messages().back(),
              IsMessage("GETADD", 34, Severity::severe, "CONTROLLER BLOCK MODEL NUMBER \" 3\" NOT FOUND IN"));
}

}  // namespace
}  // namespace flowdeck
