/*
 * Resolves BLOCKVAR and BLOCKVEC descriptions against hand-made block records and checks the area,
 * offset, element count and units that come back. The fixture teaches the language a model PROBE,
 * reads an input text into the record of block B1 and defines both variable types. A test then
 * resolves a designation and reads the number at the resolved offset, so that it can be compared
 * with the input text. Later tests add models of their own, or set hooks and a model type that
 * change how a block's variables are found.
 */
#include "platform/conversion.h"
#include "shared/records/objects.h"
#include "shared/text.h"
#include "standin/routines.h"
#include "variables/variables_fixture.h"

namespace flowdeck {
namespace {

using standin::KeywordDefinition;
using Sentences = host::Sentences;

// The label field carries the size of the ID. With a size, valid IDs run from 1 to it, as TRAY
// with size 4 refuses both 0 and 5; without one, only IDs that were entered in the input are
// valid, as STAGE refuses 8 when 7, 3, 9 and 12 were given.
KeywordDefinition id_row(const char* keyword, Word size = standin::kNoLimit) {
  return {.keyword = keyword, .type = DataType::integer, .label = size};
}
KeywordDefinition list_row(const char* keyword) {
  return {
      .keyword = keyword, .list_flag = 1, .default_rule = DefaultRule::use_default, .real_default = rmiss()};
}

/// The model PROBE has a sentence for each mode. Within a sentence, the sizes of the IDs and the number of
/// listed IDs entered all differ.
Sentences probe_sentences() {
  // The number after each name is the mode, which says what kinds of ID the sentence takes: none
  // in mode 0, the order of entry in mode 1, one listed ID in mode 2 and one sized ID in mode 3.
  // Modes 4 to 6 combine two IDs and modes 7 to 9 three, with the listed one in a different place
  // or absent, so each mode needs its own way to an offset.
  return {
      {"SCALARS", 0, {integer_row("COUNT"), real_row("TEMP"), list_row("PROFILE")}},
      {"ORDER", 1, {real_row("X")}},
      {"LISTED", 2, {id_row("STAGE"), real_row("Y")}},
      {"COUNTED", 3, {id_row("TRAY", 4), real_row("Z"), list_row("SHAPE")}},
      {"M4", 4, {id_row("FEED"), id_row("PHASE", 3), real_row("V4")}},
      {"M5", 5, {id_row("COMP", 3), id_row("SIDE"), real_row("V5")}},
      {"M6", 6, {id_row("ROW", 3), id_row("COLUMN", 2), real_row("V6")}},
      {"M7", 7, {id_row("CASE"), id_row("PASS", 4), id_row("ZONE", 3), real_row("V7")}},
      {"M8", 8, {id_row("SHELL", 4), id_row("TUBE"), id_row("LAYER", 3), real_row("V8"), list_row("E8")}},
      {"M9", 9, {id_row("I", 2), id_row("J", 3), id_row("K", 5), real_row("V9")}},
      {"LOCKED", 0, {{.keyword = "FIXED", .access_rule = 1}, {.keyword = "NAME", .type = DataType::block}}},
      {"LINKS", 2, {{.keyword = "TO", .type = DataType::block}, real_row("W")}},
  };
}

// In the sentences M4 to M9 a value tells where it was entered: 70.2 is the second entry of M7.
// Sized IDs are partly left unentered, as COUNTED gives only trays 2 and 4 of four, and listed IDs
// are not entered in rising order, so an offset computed from the order of entry would find a
// wrong number.
constexpr std::string_view kProbeInput = R"(BLOCK B1 PROBE
  SCALARS COUNT=7 TEMP=301.5 PROFILE=11 12 13
  LOCKED FIXED=0.5
  ORDER X=1.5 / X=2.5 / X=3.5
  LISTED 7 10.5 / 3 20.5 / 9 30.5 / 12 40.5
  COUNTED 2 Z=5.5 SHAPE=61 62 63 / 4 Z=6.5 SHAPE=71 72
  M4 5 2 40.1 / 8 3 40.2 / 5 1 40.3
  M5 1 6 50.1 / 2 6 50.2 / 2 4 50.3
  M6 3 2 60.1 / 1 1 60.2 / 2 2 60.3
  M7 9 2 3 70.1 / 4 1 2 70.2 / 9 1 1 70.3
  M8 3 11 2 80.1 E8=81 82 / 4 12 1 80.2 E8=83 / 1 11 1 80.3 E8=84 85 86
  M9 2 3 5 90.1 / 1 1 1 90.2 / 2 1 4 90.3
)";

/// The block B1 of model PROBE, with its values laid out as the sentence reader lays them out.
class BlockVariables : public VariablesTest {
 protected:
  // Word offsets in the block record: the name starts at word 20 and the values at word 40. The
  // same kValues goes to the reader of the input and into values_offset, and the two must agree
  // for any offset to come out right.
  static constexpr Word kNames = 20;
  static constexpr Word kValues = 40;

  BlockVariables() {
    // The model has to be known before the last step of this constructor reads an input that names
    // it.
    language.add_block_model("PROBE", probe_sentences());
    // The order of the rows is part of the contract, since a stored sentence is read by row
    // number: SENTENCE is row 2, and a test below exchanges its text through value(2).
    const std::vector<KeywordDefinition> rows{{.keyword = "BLOCK", .type = DataType::block},
                                              text_row("SENTENCE"),
                                              text_row("VARIABLE"),
                                              integer_row("ELEMENT"),
                                              name_row("ID1"),
                                              name_row("ID2"),
                                              name_row("ID3"),
                                              {.keyword = "LABEL", .type = DataType::name, .list_flag = 1}};
    // Both types take the same keywords. They differ when ELEMENT is left out: type 14 then gives
    // the first element of a list, type 47 the whole list.
    define_type(14, "BLOCKVAR", rows);
    define_type(47, "BLOCKVEC", rows);
    block = make_block("B1", std::string{kProbeInput});
  }

  /// Reads the paragraph and builds the block's record from the values.
  Word make_block(const std::string& name, const std::string& input) {
    return standin::add_object(name, HDKIND::block, make_record(name, input));
  }

  /// The block's record, entered in no level.
  Word make_record(const std::string& name, const std::string& input) {
    const Record values = record_of_values(input, kValues);
    const BLKREC record{At{values.location()}, values.id()};
    record.kind() = OBJKND::block;
    record.names_offset() = kNames;
    record.name() = Name{name};
    // Written as PROBE whatever model the input names. Tests with a model of their own write
    // model_name again before they resolve.
    record.model_name() = "PROBE";
    record.values_offset() = kValues;
    return record.id();
  }

  /// The value that `VARY BLOCKVAR BLOCK=B1 <designation>` addresses.
  Real value_of(const std::string& designation) {
    const Resolved resolved = resolve("BLOCKVAR BLOCK=B1 " + designation);
    EXPECT_EQ(resolved.error, 0) << designation << "\n" << message_text();
    // The offset is read only after a successful resolve. No expected value in the tables is -1,
    // so a failure cannot pass for a match.
    if (resolved.error != 0) return -1;
    EXPECT_EQ(resolved.object, block);
    const BLKREC record{block};
    // Area 2 means the real values; otherwise the offset counts integer words. The cast lets an
    // integer such as COUNT=7 stand in the same table of cases as the reals.
    return resolved.area == 2 ? record.real(resolved.offset)
                              : static_cast<Real>(record.word(resolved.offset));
  }

  Word block = 0;
};

// Each expected number can be traced to the probe input: SHAPE with ID1=4 and ELEMENT=2 is the
// second of 71 72, so 72. Where ELEMENT is left out the first of the list is meant, as 11 for
// PROFILE and 83 for E8 of shell 4.
TEST_F(BlockVariables, EveryValueOfEveryModeIsFoundByItsIds) {
  const struct {
    const char* designation;
    Real value;
  } cases[] = {
      {"SENTENCE=SCALARS VARIABLE=COUNT", 7},
      {"SENTENCE=SCALARS VARIABLE=TEMP", 301.5},
      {"SENTENCE=SCALARS VARIABLE=PROFILE ELEMENT=3", 13},
      {"SENTENCE=SCALARS VARIABLE=PROFILE", 11},
      {"SENTENCE=ORDER VARIABLE=X ID1=2", 2.5},
      {"SENTENCE=ORDER VARIABLE=X ID1=3", 3.5},
      {"SENTENCE=LISTED VARIABLE=Y ID1=7", 10.5},
      {"SENTENCE=LISTED VARIABLE=Y ID1=3", 20.5},
      {"SENTENCE=LISTED VARIABLE=Y ID1=12", 40.5},
      {"SENTENCE=COUNTED VARIABLE=Z ID1=4", 6.5},
      {"SENTENCE=COUNTED VARIABLE=SHAPE ID1=2 ELEMENT=3", 63},
      {"SENTENCE=COUNTED VARIABLE=SHAPE ID1=4 ELEMENT=2", 72},
      {"SENTENCE=M4 VARIABLE=V4 ID1=5 ID2=2", 40.1},
      {"SENTENCE=M4 VARIABLE=V4 ID1=8 ID2=3", 40.2},
      {"SENTENCE=M4 VARIABLE=V4 ID1=5 ID2=1", 40.3},
      {"SENTENCE=M5 VARIABLE=V5 ID1=1 ID2=6", 50.1},
      {"SENTENCE=M5 VARIABLE=V5 ID1=2 ID2=6", 50.2},
      {"SENTENCE=M5 VARIABLE=V5 ID1=2 ID2=4", 50.3},
      {"SENTENCE=M6 VARIABLE=V6 ID1=3 ID2=2", 60.1},
      {"SENTENCE=M6 VARIABLE=V6 ID1=1 ID2=1", 60.2},
      {"SENTENCE=M6 VARIABLE=V6 ID1=2 ID2=2", 60.3},
      {"SENTENCE=M7 VARIABLE=V7 ID1=9 ID2=2 ID3=3", 70.1},
      {"SENTENCE=M7 VARIABLE=V7 ID1=4 ID2=1 ID3=2", 70.2},
      {"SENTENCE=M7 VARIABLE=V7 ID1=9 ID2=1 ID3=1", 70.3},
      {"SENTENCE=M8 VARIABLE=V8 ID1=3 ID2=11 ID3=2", 80.1},
      {"SENTENCE=M8 VARIABLE=V8 ID1=4 ID2=12 ID3=1", 80.2},
      {"SENTENCE=M8 VARIABLE=V8 ID1=1 ID2=11 ID3=1", 80.3},
      {"SENTENCE=M8 VARIABLE=E8 ID1=3 ID2=11 ID3=2 ELEMENT=2", 82},
      {"SENTENCE=M8 VARIABLE=E8 ID1=4 ID2=12 ID3=1", 83},
      {"SENTENCE=M8 VARIABLE=E8 ID1=1 ID2=11 ID3=1 ELEMENT=3", 86},
      {"SENTENCE=M9 VARIABLE=V9 ID1=2 ID2=3 ID3=5", 90.1},
      {"SENTENCE=M9 VARIABLE=V9 ID1=1 ID2=1 ID3=1", 90.2},
      {"SENTENCE=M9 VARIABLE=V9 ID1=2 ID2=1 ID3=4", 90.3},
  };
  for (const auto& [designation, value] : cases) EXPECT_EQ(value_of(designation), value) << designation;
}

// The record that names a variable keeps everything as text at fixed words: the sentence at 1, the
// variable at 4, ID1 at 8 and ID3 at 12, and the names of the label at 15, 18 and 21. The label A
// B has only two names, so the third place must be blank.
TEST_F(BlockVariables, AVariableNamesItselfForReports) {
  const Resolved resolved = resolve("BLOCKVAR BLOCK=B1 SENTENCE=M7 VARIABLE=V7 ID1=9 ID2=2 ID3=3 LABEL=A B");
  const Record designation{resolved.units_label_record};
  ASSERT_EQ(designation.size(), 26);
  EXPECT_EQ(designation.word(0), 3);
  EXPECT_EQ(designation.field<Keyword>(1), Keyword{"M7"});
  EXPECT_EQ(designation.field<Keyword>(4), Keyword{"V7"});
  EXPECT_EQ(designation.field<Name>(8), Name{"9"});
  EXPECT_EQ(designation.field<Name>(12), Name{"3"});
  EXPECT_EQ(designation.field<Name>(15), Name{"A"});
  EXPECT_EQ(designation.field<Name>(18), Name{"B"});
  EXPECT_EQ(designation.field<Name>(21), Name{});
}

TEST_F(BlockVariables, IdsLeftOutCoverTheirWholeRange) {
  EXPECT_EQ(resolve("BLOCKVAR BLOCK=B1 SENTENCE=M6 VARIABLE=V6 ID1=2 ID2=2").element_count, 1);
  EXPECT_EQ(resolve("BLOCKVAR BLOCK=B1 SENTENCE=M6 VARIABLE=V6 ID2=2").element_count, 3);
  // V9 has the sizes 2, 3 and 5. Fixing ID2 leaves the other two free, which gives 2 * 5 = 10
  // elements.
  EXPECT_EQ(resolve("BLOCKVAR BLOCK=B1 SENTENCE=M9 VARIABLE=V9 ID2=2").element_count, 2 * 5);
  // Left out, a listed ID starts the vector at the first of the list, whatever that ID is: stage 3, as the
  // reader keeps the stages in order, and none of them is 1.
  const Resolved listed = resolve("BLOCKVAR BLOCK=B1 SENTENCE=LISTED VARIABLE=Y");
  ASSERT_EQ(listed.error, 0) << message_text();
  EXPECT_EQ(std::pair(listed.element_count, BLKREC{block}.real(listed.offset)), std::pair(Word{4}, 20.5));
  // The listed feeds are 5 and 8. Without ID1 the search starts at feed 5, whose phase 2 holds
  // 40.1.
  EXPECT_EQ(value_of("SENTENCE=M4 VARIABLE=V4 ID2=2"), 40.1);

  const Resolved shape = resolve("BLOCKVEC BLOCK=B1 SENTENCE=COUNTED VARIABLE=SHAPE ID1=2");
  ASSERT_EQ(shape.error, 0) << message_text();
  EXPECT_EQ(shape.element_count, 3);
  EXPECT_EQ(BLKREC{block}.real(shape.offset), 61);
  // The type field holds the id of a record with one type number for each element, not the type
  // itself.
  EXPECT_THAT(Record{shape.type}.words(), testing::ElementsAre(47, 47, 47));
  // The record that names it for reports gives no element, since it stands for all of them; one element
  // named is written there.
  EXPECT_EQ(Record{shape.units_label_record}.word(7), kBlankWord);
  const Resolved second = resolve("BLOCKVEC BLOCK=B1 SENTENCE=COUNTED VARIABLE=SHAPE ID1=2 ELEMENT=2");
  ASSERT_EQ(second.error, 0) << message_text();
  EXPECT_EQ(trimmed(unpack(Record{second.units_label_record}.words(7, 1))), "2");
}

TEST_F(BlockVariables, ABlockInAnotherLevelIsResolvedInsideIt) {
  // B3 exists only inside H1, so B2's LINKS sentence can be addressed by it only from there.
  const Word inner = standin::add_level("H1");
  Word b2 = 0;
  {
    // The level is entered only for this scope, so that B3 and B2 are made inside H1 while the
    // resolving below starts from the top level.
    const InLevel in_inner{inner};
    standin::add_object("B3", HDKIND::block, allocate(1).id(), inner);
    b2 = make_block("B2", "BLOCK B2 PROBE\n  LINKS B3 1.25\n");
  }
  // The second designation fails on purpose: the level entered for the block must be left again
  // after an error as well as after success.
  for (const auto& [designation, error] : {std::pair{"VARIABLE=W ID1=B3", 0}, {"VARIABLE=NONE ID1=B3", 1}}) {
    const Paragraph paragraph =
        read(std::string{"DEFINE\n VARY BLOCKVAR BLOCK=B1 SENTENCE=LINKS "} + designation);
    // The object passed here takes the place of the B1 that the sentence names, which is how 1.25
    // is found in B2.
    const Resolved r = resolve_description(paragraph.first_sentence(), 0, {.type = 14, .object = b2});
    EXPECT_EQ(r.error, error) << message_text();
    EXPECT_EQ(current_level(), top_level());
    EXPECT_EQ(standin::pushed_levels(), 0);
    if (error == 0) {
      EXPECT_EQ(BLKREC{b2}.real(r.offset), 1.25);
    }
    release(r.units_label_record);
  }
}

// An object entered in no level has container 0, which differs from the current level all the same.
TEST_F(BlockVariables, AnObjectOfNoLevelIsResolvedWithItsContainerEntered) {
  const Word loose = make_record("B9", std::string{kProbeInput});
  // No count of levels can be -1, so the value 1 expected below also proves that the hook was
  // called.
  Word pushed = -1;
  // The hook serves as a probe: it notes how many levels are pushed while the block is being
  // resolved, and its false answer lets the resolving go on as for an ordinary block.
  standin::hooks().is_custom_model = [&](Word) {
    pushed = standin::pushed_levels();
    return false;
  };
  const Paragraph paragraph = read("DEFINE\n VARY BLOCKVAR BLOCK=B1 SENTENCE=SCALARS VARIABLE=TEMP");
  const Resolved r = resolve_description(paragraph.first_sentence(), 0, {.type = 14, .object = loose});
  ASSERT_EQ(r.error, 0) << message_text();
  EXPECT_EQ(BLKREC{loose}.real(r.offset), 301.5);
  EXPECT_EQ(pushed, 1);
  EXPECT_EQ(standin::pushed_levels(), 0);
  release(r.units_label_record);
}

TEST_F(BlockVariables, ACustomModelKnowsItsVariablesByName) {
  standin::hooks().is_custom_model = [this](Word id) { return id == block; };
  // Gives the physical quantity of a variable, from which the units type follows, or nothing if
  // the model does not know the name.
  standin::hooks().variable_quantity = [](Word, std::string_view name) {
    return name == "TOUT" ? std::optional<std::string>{"TEMPERATURE"} : std::nullopt;
  };
  // PROBE has no sentence ANY. For a custom model the name of the variable alone decides, so this
  // must still resolve.
  const Resolved r = resolve("BLOCKVAR BLOCK=B1 SENTENCE=ANY VARIABLE=TOUT LABEL=OUT T");
  ASSERT_EQ(r.error, 0) << message_text();
  EXPECT_EQ(std::tuple(r.area, r.units_type, r.factor),
            std::tuple(2, standin::units_type::kTemperature, 1.0));
  EXPECT_EQ(trimmed(unpack(Record{r.variable_name}.words(5, 4))), "TOUT");
  EXPECT_EQ(trimmed(unpack(Record{r.eo_name}.words(5, 2))), "B1.TOUT");
  const Record designation{r.units_label_record};
  EXPECT_EQ(designation.field<Keyword>(4), Keyword{"TOUT"});
  EXPECT_EQ(designation.field<Name>(15), Name{"OUT"});
  EXPECT_EQ(designation.field<Name>(18), Name{"T"});

  // An unknown name is reported, and the variable stays.
  EXPECT_EQ(resolve("BLOCKVAR BLOCK=B1 SENTENCE=ANY VARIABLE=TIN").error, 0);
  EXPECT_THAT(messages().back(),
              IsMessage("GETADD", 31, Severity::severe, "\"TIN\" IS AN INVALID NAME/ID IN BLOCK: \"B1 \""));
}

// A macro block's table of variables tells in which block a model variable really lives. A request
// addressed to sentence CURVE of U1 is sent on by its ID1: GAIN leads to the PARM sentence of U2,
// and FEED to the STREAMS sentence of U1 itself.
TEST_F(BlockVariables, AUserModelsVariableMayBelongToAnotherBlock) {
  language.add_block_model("MBELM", {{"PARM", 0, {real_row("GAINV")}},
                                     {"STREAMS", 0, {real_row("FLOWV")}},
                                     {"CURVE", 0, {real_row("GAINV")}}});
  const Word u1 = make_block("U1", "BLOCK U1 MBELM\n  STREAMS FLOWV=2.5\n");
  const Word u2 = make_block("U2", "BLOCK U2 MBELM\n  PARM GAINV=4.5\n");
  // make_record wrote PROBE into both records, and their sentences can be found only under the
  // model they were read with.
  BLKREC{u1}.model_name() = BLKREC{u2}.model_name() = "MBELM";
  const Record names = allocate(3);
  names.field<Name>(1) = "U1";
  const Record variables = allocate(9);
  // Word 0 counts the variables. Each then takes two names, its own and that of its block: GAIN in
  // U2 and FEED in U1.
  variables.word(0) = 2;
  variables.field<Name>(1) = "GAIN";
  variables.field<Name>(3) = "U2";
  variables.field<Name>(5) = "FEED";
  variables.field<Name>(7) = "U1";
  standin::add_macro_block("M1", allocate(30).id(), names.id(), variables.id());

  const Resolved gain = resolve("BLOCKVAR BLOCK=U1 SENTENCE=CURVE VARIABLE=GAINV ID1=GAIN");
  ASSERT_EQ(gain.error, 0) << message_text();
  EXPECT_EQ(gain.object, u2);
  EXPECT_EQ(BLKREC{u2}.real(gain.offset), 4.5);
  const Resolved feed = resolve("BLOCKVAR BLOCK=U1 SENTENCE=CURVE VARIABLE=FLOWV ID1=FEED");
  ASSERT_EQ(feed.error, 0) << message_text();
  EXPECT_EQ(std::pair(feed.object, BLKREC{u1}.real(feed.offset)), std::pair(u1, 2.5));

  // A text record of "CURVE" may have two words, and each new name is written into those two alone.
  for (const auto& [variable, renamed] :
       {std::pair{"GAINV ID1=GAIN", Name{"PARM"}}, {"FLOWV ID1=FEED", "STREAMS"}}) {
    const Paragraph paragraph =
        read(std::string{"DEFINE\n VARY BLOCKVAR BLOCK=U1 SENTENCE=CURVE VARIABLE="} + variable);
    Word short_text = 0;
    DMS_CS2NBS("CURVE", short_text, 5);
    const Record text{short_text};
    ASSERT_EQ(text.size(), 2);
    // The text made by the reader is set aside and put back at the end of the loop, so that the
    // paragraph again holds its own record and the short one can be released.
    const Word read_text = std::exchange(Sentence{paragraph.first_sentence()}.value(2), short_text);
#ifndef FLOWDECK_SANITIZE  // There a word written past the record is caught as it is written.
    // The first word after the two-word text. If a longer field than a Name were written into the
    // text, this word would change.
    const Word& past = DMS_PLEX[text.location() + 2];
    const Word before = past;
#endif
    const Resolved r = resolve_description(paragraph.first_sentence());
    EXPECT_EQ(r.error, 0) << message_text();
    EXPECT_EQ(text.field<Name>(0), renamed) << variable;
#ifndef FLOWDECK_SANITIZE
    EXPECT_EQ(past, before) << variable;
#endif
    r.release();
    // The exchange returns the short text that was in the sentence, so this line restores the one
    // and frees the other.
    release(std::exchange(Sentence{paragraph.first_sentence()}.value(2), read_text));
  }
}

TEST_F(BlockVariables, ANegativeUnitsTypeHasNoUnits) {
  language.add_block_model("GAUGE", {{"READINGS",
                                      0,
                                      {{.keyword = "LEVEL",
                                        .units_type = -2,
                                        .default_rule = DefaultRule::use_default,
                                        .real_default = rmiss()}}}});
  const Word gauge = make_block("G1", "BLOCK G1 GAUGE\n  READINGS LEVEL=0.5\n");
  BLKREC{gauge}.model_name() = "GAUGE";
  // With the ENG set in use a conversion would show, as it does for the temperature in the
  // property list test below. Factor 1 and offset 0 therefore mean that the negative type was left
  // alone.
  standin::use_units_set("ENG");
  const Resolved r = resolve("BLOCKVAR BLOCK=G1 SENTENCE=READINGS VARIABLE=LEVEL");
  ASSERT_EQ(r.error, 0) << message_text();
  EXPECT_EQ(BLKREC{gauge}.real(r.offset), 0.5);
  EXPECT_EQ(std::tuple(r.units_type, r.factor, r.units_offset, r.unit_index), std::tuple(-2, 1.0, 0.0, 0));
}

TEST_F(BlockVariables, AHybridModelFindsItsVariablesItself) {
  // This model type makes the block a hybrid model, whose variables are asked for through
  // HYM_FNDVAR and not looked up in the sentences.
  BLKREC{block}.model_type() = 171;
  // Slot 1 holds the name as packed words and slot 2 the number of those words. The answer goes
  // into slot 3 as the offset, slot 4 as the result flag and slot 5 as the units type; returning
  // without writing them means that the name is unknown, which leads to message 38 for LOAD.
  standin::provide_routine("TORVAQ", "HYM_FNDVAR", [](standin::Slots slots) {
    const std::string name = trimmed(unpack(std::span{&slots.at(1), static_cast<std::size_t>(slots.at(2))}));
    if (name != "DUTY") return;
    slots.at(3) = 7;
    slots.at(4) = 3;
    slots.at(5) = standin::units_type::kEnthalpyFlow;
  });
  const Resolved duty = resolve("BLOCKVAR BLOCK=B1 SENTENCE=ANY VARIABLE=DUTY");
  ASSERT_EQ(duty.error, 0) << message_text();
  EXPECT_EQ(std::tuple(duty.area, duty.offset, duty.result_flag, duty.units_type),
            std::tuple(2, 7, 3, standin::units_type::kEnthalpyFlow));
  EXPECT_EQ(trimmed(unpack(Record{duty.eo_name}.words(5, 2))), "B1.DUTY");

  expect_rejected("BLOCKVAR BLOCK=B1 SENTENCE=ANY VARIABLE=LOAD EO-NAME=B1.LOAD",
                  IsMessage("GETADD", 38, Severity::error, "VARIABLE LOAD IN VORPEX B1 CANNOT BE FOUND."));

  // Without a name the model is not asked, and the sentence is read as for any block.
  EXPECT_EQ(resolve("BLOCKVAR BLOCK=B1 SENTENCE=SCALARS").error, 1);
  EXPECT_THAT(messages().back(), IsMessage("GENVAR", 13, Severity::severe, "NOT SPECIFIED FOR \"SCALARS"));
}

TEST_F(BlockVariables, APropertyResultOfZovekHasTheUnitsOfItsPropertyList) {
  language.add_block_model("ZOVEK",
                           {{"PROP-RESULTS", 6, {id_row("STAGE", 3), id_row("SET", 2), real_row("VALUE")}}});
  const Word z1 = make_block("Z1", "BLOCK Z1 ZOVEK\n  PROP-RESULTS 3 2 7.5\n");
  BLKREC{z1}.model_name() = "ZOVEK";
  const std::string text = "BLOCKVAR BLOCK=Z1 SENTENCE=PROP-RESULTS VARIABLE=VALUE ID1=3 ID2=2";
  EXPECT_EQ(resolve(text).units_type, 0) << "Without a property list the keyword's units stay.";

  // ID2 names the property list, whose word 6 names the record of its units code.
  const Record code = allocate(1);
  const Record list = allocate(7);
  list.field<Name>(2) = "2";
  list.word(6) = code.id();
  // Makes the list reachable. It is matched with ID2 by the name in word 2, so the name has to be
  // the text of the number 2.
  glob2().first_property_list() = list.id();
  standin::use_units_set("ENG");
  // The code record is changed in place between the two calls, so the units must be looked up
  // again at each resolve.
  code.word(0) = standin::units_type::kPressure;
  const Resolved pressure = resolve(text);
  ASSERT_EQ(pressure.error, 0) << message_text();
  EXPECT_EQ(BLKREC{z1}.real(pressure.offset), 7.5);
  EXPECT_EQ(pressure.units_type, standin::units_type::kPressure);
  // Pounds-force per square inch to pascal: 4.448 / 0.0254^2 is about 6895.
  EXPECT_NEAR(pressure.factor, 4.4482216152605 / (0.0254 * 0.0254), 1e-6);
  EXPECT_EQ(Record{pressure.units_label_record}.field<Keyword>(1), Keyword{"PROP-RESULTS"});

  // A code of 1000 or more gives the type after the thousands; the unit is then the set's for that type.
  code.word(0) = 2000 + standin::units_type::kTemperature;
  const Resolved temperature = resolve(text);
  EXPECT_EQ(temperature.units_type, standin::units_type::kTemperature);
  EXPECT_NEAR(temperature.factor, 5.0 / 9, 1e-12) << "Fahrenheit to kelvin";
  // The offset is in kelvin, about 255.37, which is 0 degrees Fahrenheit. With the factor, 32
  // degrees give 32 * 5 / 9 + 255.37 = 273.15.
  EXPECT_NEAR(temperature.units_offset, 459.67 * 5 / 9, 1e-9);
}

TEST_F(BlockVariables, ReadOnlyKeywordsNeedReadAccess) {
  EXPECT_EQ(resolve("BLOCKVAR BLOCK=B1 SENTENCE=LOCKED VARIABLE=FIXED").error, 1);
  EXPECT_THAT(messages().back(), IsMessage("GENVAR", 3, Severity::severe, "IS A READ ONLY TERTIARY KEYWORD"));
  // The second argument asks for read access, which is enough for a keyword with access rule 1;
  // without it the same designation is an error.
  const Resolved fixed = resolve("BLOCKVAR BLOCK=B1 SENTENCE=LOCKED VARIABLE=FIXED", 1);
  EXPECT_EQ(fixed.error, 0);
  EXPECT_EQ(BLKREC{block}.real(fixed.offset), 0.5);
}

TEST_F(BlockVariables, RejectionsChangeNothing) {
  // The message number depends on what is wrong with the ID. ORDER needs an ID1 (1) and refuses an
  // index outside its three entries (14), while a listed or sized ID that does not fit gives 6 and
  // names the ID at fault: M8 has only the tubes 11 and 12, so ID2=13 is refused there.
  const struct {
    const char* designation;
    Word number;
    Severity severity;
    const char* phrase;
  } cases[] = {
      {"SENTENCE=NOSUCH VARIABLE=X", 11, Severity::severe, "\"NOSUCH \" IS AN INVALID SECONDARY KEYWORD."},
      {"SENTENCE=ORDER VARIABLE=X", 1, Severity::severe, "IT IS A MODE 1 SENTENCE."},
      {"SENTENCE=ORDER VARIABLE=X ID1=4", 14, Severity::severe, "INDEX NUMBER: \" 4\" IS LARGER THAN THE"},
      {"SENTENCE=ORDER VARIABLE=X ID1=0", 14, Severity::severe, "IS SMALLER THAN THE MINIMUM"},
      {"SENTENCE=SCALARS VARIABLE=WIDTH", 2, Severity::severe,
       "\"WIDTH \" IS NOT A SPECIFIED TERTIARY KEYWORD"},
      {"SENTENCE=SCALARS", 13, Severity::severe, "TERTIARY KEYWORD NOT SPECIFIED FOR \"SCALARS \""},
      {"SENTENCE=LOCKED VARIABLE=NAME", 4, Severity::severe, "DOES NOT HAVE A NUMERIC"},
      {"SENTENCE=SCALARS VARIABLE=PROFILE ELEMENT=4", 5, Severity::severe, "MAXIMUM ( 3)"},
      {"SENTENCE=SCALARS VARIABLE=PROFILE ELEMENT=0", 5, Severity::severe, "MINIMUM ( 1)"},
      {"SENTENCE=LISTED VARIABLE=Y ID1=8", 6, Severity::error, "\"8 \" (ID1) IS NOT A VALID \"STAGE \"."},
      {"SENTENCE=COUNTED VARIABLE=Z ID1=5", 6, Severity::error, "(ID1) IS NOT A VALID"},
      {"SENTENCE=COUNTED VARIABLE=Z ID1=0", 6, Severity::error, "(ID1) IS NOT A VALID"},
      {"SENTENCE=M8 VARIABLE=V8 ID1=5 ID2=11 ID3=1", 6, Severity::error, "(ID1) IS NOT A VALID"},
      {"SENTENCE=M8 VARIABLE=V8 ID1=1 ID2=13 ID3=1", 6, Severity::error, "(ID2) IS NOT A VALID"},
      {"SENTENCE=M9 VARIABLE=V9 ID1=1 ID2=1 ID3=6", 6, Severity::error, "(ID3) IS NOT A VALID"},
  };
  for (const auto& [designation, number, severity, phrase] : cases) {
    expect_rejected(std::string{"BLOCKVAR BLOCK=B1 "} + designation,
                    IsMessage("GENVAR", number, severity, phrase));
  }
}

}  // namespace
}  // namespace flowdeck
