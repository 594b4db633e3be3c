#include "input/symbols/symbols_fixture.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SymbolLookup : public SymbolsFixture {
 protected:
  static Word look_up(Word data_type, std::string_view text, Word qualifier = 0) {
    Word id = 99;
    IU_RDSYM(data_type, qualifier, Packed<16>{text}.words.data(), id);
    return id;
  }
};

TEST_F(SymbolLookup, ObjectsAreFoundByPathAndKind) {
  const Word level = standin::add_level("SECTION1");
  const std::pair<Word, Word> kinds[] = {{6, 15},  {7, 1},   {12, 2},  {13, 8},  {14, 7},  {22, 3},
                                         {24, 19}, {29, 25}, {32, 26}, {34, 28}, {35, 27}, {56, 29},
                                         {64, 11}, {66, 12}, {71, 30}, {73, 34}, {75, 37}};
  for (const auto& [data_type, kind] : kinds) {
    const Word id = add("LONGNAME", HDKIND{kind}, level).id();
    EXPECT_EQ(look_up(data_type, "SECTION1.LONGNAME"), id) << data_type;
  }
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(SymbolLookup, AnUndefinedSymbolIsReportedWithItsLabel) {
  message_context().ignoring() = Ignoring::paragraph;
  EXPECT_EQ(look_up(6, "S9"), imiss());
  ASSERT_THAT(messages(), ElementsAre(IsMessage("RDSYM", 1, Severity::severe)));
  EXPECT_THAT(take_messages()[0].lines,
              ElementsAre("      \"S9" + blanks(38) + "\" HAS NOT BEEN DEFINED AS A VALID",
                          "       STREAM ID.  PROBABLE SPELLING ERROR.", "      PARAGRAPH IGNORED."));

  message_context().ignoring() = Ignoring::item;
  for (const Word data_type : {0, 76}) {
    EXPECT_EQ(look_up(data_type, "X"), imiss());
    EXPECT_THAT(take_messages(),
                ElementsAre(IsMessage("RDSYM", 1, Severity::severe,
                                      "SYMBOL. PROBABLE SPELLING ERROR. VARIABLE DEFINITION")));
  }
  EXPECT_EQ(look_up(9, "X"), imiss());
  EXPECT_THAT(take_messages(), ElementsAre(IsMessage("RDSYM", 2, Severity::table_fault, "INDEX= ( 9)")));

  settings().input_level() = 0;
  EXPECT_EQ(look_up(6, "S9"), 0);
  EXPECT_EQ(look_up(50, "S9"), imiss());
}

TEST_F(SymbolLookup, TheNoIdValueEndsASymbol) {
  const Word stream = add_stream("LONGNAME").id();
  Packed<16> symbol{"LONGNAME"};
  as<Name>(symbol.words[2]) = no_id();
  Word qualifier = 0;
  IU_RDSYM(6, qualifier, symbol.words.data(), symbol.words[0]);
  EXPECT_EQ(symbol.words[0], stream);
}

TEST_F(SymbolLookup, QualifiersSteerTheSearch) {
  const Word solver = add("C1", HDKIND::convergence_block).id();
  EXPECT_EQ(look_up(7, "C1", -1), solver);
  EXPECT_EQ(look_up(7, "C1", 0), imiss());

  const Utility steam{add("STEAM", HDKIND::utility).id()};
  steam.model_number() = 3;
  EXPECT_EQ(look_up(23, "STEAM", 0), steam.id());
  EXPECT_EQ(look_up(23, "STEAM", 3), steam.id());
  EXPECT_EQ(look_up(23, "STEAM", 2), imiss());
  EXPECT_EQ(take_messages().size(), 2U);

  problem().substreams().append(named_record("MIXED", 2));
  problem().substreams().append(named_record("NC", 2));
  EXPECT_EQ(look_up(30, "NC"), problem().substreams().last);
  EXPECT_EQ(look_up(30, "NC", 1), 2);
  EXPECT_EQ(look_up(30, "OTHER", 1), imiss());
  EXPECT_THAT(messages(), IsEmpty());

  SpecObject{add("DS", HDKIND::design_spec).id()}.slot() = 5;
  Word qualifier = 1;
  Word slot = 0;
  IU_RDSYM(15, qualifier, Packed<16>{"DS"}.words.data(), slot);
  EXPECT_EQ(slot, 5);
  EXPECT_EQ(qualifier, 0);
}

TEST_F(SymbolLookup, ComponentsGiveTheirPositions) {
  standin::declare_components({"H2O", "CO2"}, {"COAL"});
  standin::declare_groups({"CH3"});
  const Word group = standin::add_component_group("GASES", {});
  const struct {
    Word data_type;
    const char* text;
    Word qualifier, expected;
  } cases[] = {{5, "CO2", 0, 2},     {18, "COAL", 0, 1},  {20, "CO2", 0, 2},       {20, "COAL", 0, 3},
               {20, "WATER", 10, 6}, {20, "COAL", 10, 3}, {20, "COAL", 11, 3},     {57, "CH3", 0, 1},
               {67, "CO2", 0, 2},    {67, "ALL", 0, -1},  {67, "GASES", 0, -group}};
  for (const auto& [data_type, text, qualifier, expected] : cases) {
    EXPECT_EQ(look_up(data_type, text, qualifier), expected) << data_type << text;
  }
  EXPECT_THAT(messages(), IsEmpty());

  EXPECT_EQ(look_up(20, "CO2", 11), imiss());
  EXPECT_EQ(look_up(20, "CO2", 12), imiss());
  EXPECT_EQ(look_up(20, "SAND", 10), imiss());
  EXPECT_THAT(messages(), ElementsAre(IsMessage("RDSYMB", 2, Severity::severe, "CHEM COMPONENTS"),
                                      IsMessage("RDSYMB", 1, Severity::severe, "COMPONENT ID."),
                                      IsMessage("RDSYMB", 2, Severity::table_fault),
                                      IsMessage("RDSYM", 1, Severity::severe)));
}

TEST_F(SymbolLookup, KeywordsOfTheLanguageGiveTheirNumbers) {
  EXPECT_EQ(look_up(48, "TEMP"), 1);
  EXPECT_EQ(look_up(48, "TEMPERATURE"), 1);
  EXPECT_EQ(look_up(48, "Q"), 6);
  EXPECT_EQ(look_up(48, "STDVOL-FRAC"), 10);

  standin::define_table(901, {3}, {{{1, "PURITY"}}, {{1, "MOLE-RECOV"}}});
  standin::define_table(902, {3}, {{{1, "DUTY"}}});
  tables().block_models() = standin::define_table(
      903, standin::column_widths({3, 2}, 25), {{{1, "DISTILLATION"}, {2, "COLUMN"}, {24, 901}, {25, 902}}});
  parser().model() = "DISTILLATION";
  EXPECT_EQ(look_up(39, "MOLE-RECOV"), 2);
  parser().model() = "COLUMN";
  EXPECT_EQ(look_up(40, "DUTY"), 1);
  EXPECT_EQ(look_up(39, "DUTY"), imiss());
  parser().model() = "PUMP";
  EXPECT_EQ(look_up(40, "DUTY"), imiss());
}

TEST_F(SymbolLookup, ListedKeywordsGiveANumberAPositionOrAValue) {
  EXPECT_EQ(look_up(50, "25", 4), 25);

  // Lists 4 of family 1, 7 of family 2 and 1 of family 6 share two keywords with two values each; lists
  // 14 and -4 of family 1 have values of their own.
  standin::define_record(system_definition().word(121) = 901,
                         {5,                          //
                          0, 0, 0, 2, 2, 1, 4,  902,  //
                          0, 0, 0, 2, 2, 2, 7,  902,  //
                          0, 0, 0, 2, 2, 6, 1,  902,  //
                          0, 0, 0, 2, 2, 1, 14, 903,  //
                          0, 0, 0, 1, 2, 1, -4, 903});
  standin::define_record(902, {text_word("YES"), kBlankWord, kBlankWord, 11, 12,  //
                               text_word("25"), kBlankWord, kBlankWord, 21, 0});
  standin::define_record(903, {text_word("YES"), kBlankWord, kBlankWord, 31, 32});
  std::vector<Name> added(13, "EARLY");
  added.back() = "LATE";
  glob2().added_symbols() = store(name_list({}, 2, added)).id();

  // The engine may hand out a copy of its system definition at each read, which goes back.
  const std::vector<Word> kept = tables_kept_by([&] { EXPECT_EQ(look_up(50, "YES", 4), 1); });
  EXPECT_THAT(kept, testing::Not(testing::Contains(system_definition().id())));
  EXPECT_EQ(look_up(50, "YES", 204), 12);
  EXPECT_EQ(look_up(55, "YES", 101), 11);
  EXPECT_EQ(look_up(59, "YES", 101), 11);
  EXPECT_EQ(look_up(50, "YES", 114), 31);
  EXPECT_EQ(look_up(51, "25", 7), 2);
  EXPECT_EQ(look_up(50, "EARLY", 4), 12);
  EXPECT_EQ(look_up(50, "LATE", 4), 13);
  standin::hooks().user_symbol = [](Word&, Word& qualifier, Word& tables_only, Word&) {
    qualifier = 204;
    tables_only = 1;
  };
  EXPECT_EQ(look_up(50, "25", 1), 0);
  EXPECT_THAT(messages(), IsEmpty());

  standin::hooks().user_symbol = {};
  EXPECT_EQ(look_up(50, "YES", 304), imiss());
  EXPECT_EQ(look_up(50, "YES", 5), imiss());
  EXPECT_EQ(look_up(51, "LATE", 7), imiss());
  // A column before the first holds no value.
  EXPECT_EQ(look_up(50, "YES", -104), imiss());
  EXPECT_THAT(message_numbers(), ElementsAre(1, 1, 1, 1));
}

TEST_F(SymbolLookup, ASubobjectNameIsKeptInANewRecord) {
  const Record kept{look_up(65, "TOP-TRAY")};
  EXPECT_EQ(kept.field<Name>(0), Name{"TOP-TRAY"});
  EXPECT_NE(look_up(65, "TOP-TRAY"), kept.id());
}

}  // namespace
}  // namespace flowdeck
