#include "shared/records/input_item.h"
#include "shared/records/streams.h"
#include "shared/scopes.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Word kFluid = 900, kSolid = 901, kTypes = 902;

class KeywordTables : public EngineTest {
 protected:
  KeywordTables() {
    system_definition().substream_keywords(ComponentKind::conventional) = kFluid;
    system_definition().substream_keywords(ComponentKind::nonconventional) = kSolid;
    add_substream("LIQUOR", ComponentKind::conventional);
    add_substream("ASH", ComponentKind::nonconventional);
  }

  static void add_substream(const Name& name, ComponentKind kind) {
    const auto substream_class = allocate<PSCREC>(PSCREC::size_for(0));
    substream_class.name() = name;
    substream_class.component_kind() = kind;
    problem().substream_classes().append(substream_class);
    const auto substream = allocate<SUBREC>(SUBREC::kSize);
    substream.name() = substream.class_name() = name;
    substream.substream_class() = substream_class.id();
    problem().substreams().append(substream);
  }

  static void add_attribute(const ChainHead& chain, const Name& name, const Name& type) {
    const auto attribute = allocate<ATTREC>(ATTREC::header_size(0));
    attribute.name() = name;
    attribute.type() = type;
    chain.append(attribute);
  }

  static void define_variable_types() {
    standin::define_table(kTypes, {3, 1, 1, 1},
                          {{{1, "NOTHING"}}, {{1, "SOLID"}, {4, kSolid}}, {{1, "FLUID"}, {4, kFluid}}});
    system_definition().variable_types() = kTypes;
  }

  Word table_for(Word code, std::string_view object, Word consume = 0) {
    object_ = Name{object};
    Name other;
    Word table = -1;
    IU_GTKWTN(code, code < -100 ? other : object_, code < -100 ? object_ : other, table, consume);
    return table;
  }

  Word fluid_ = standin::define_keywords(kFluid, {{"TEMP"}, {"UOMX"}, {"MASS-FLOW"}, {"UOM"}});
  Word solid_ = standin::define_keywords(kSolid, {{"SIZE"}});
  Name object_;
};

TEST_F(KeywordTables, OnlyASubstreamsNameIsConsumed) {
  feed(" ASH 300 TEMP 2 A B C\n");
  IU_GETITM(1);
  EXPECT_EQ(table_for(-1, "ASH", 1), solid_);
  EXPECT_EQ(object_, Name{"ASH"});

  for (const char* item : {"300", "TEMP", "MASS-FLOW"}) {
    EXPECT_EQ(table_for(-1, item, 1), fluid_);
    EXPECT_EQ(object_, Name{"MIXED"});
    EXPECT_EQ(LITEM(1).slot_text().front(), text_word("300"));
  }
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(KeywordTables, AnyOtherItemRejectsTheSubstreamSentence) {
  EXPECT_EQ(table_for(-101, "BOGUS"), 0);
  EXPECT_EQ(object_.words[0], -1);
  EXPECT_THAT(messages(),
              ElementsAre(IsMessage("GTKWT1", 1, Severity::severe, "TERTIARY KEYWORD: \"TEMP \".")));
}

TEST_F(KeywordTables, ThePhysicalTypeChoosesFromAPairOfTables) {
  for (const auto& [code, word] : {std::pair{-2, 59}, {-103, 61}, {-4, 63}, {-7, 145}}) {
    const Restored first{system_definition().word(word), kFluid};
    const Restored second{system_definition().word(word + 1), kSolid};
    EXPECT_EQ(table_for(code, "LIQUOR"), fluid_);
    EXPECT_EQ(table_for(code, "ASH"), solid_);
    EXPECT_EQ(table_for(code, "NONE"), 0);
  }
}

TEST_F(KeywordTables, AnAttributeGetsTheTableOfItsType) {
  standin::define_table(kTypes, {2, 1, 1}, {{{1, "HEAT"}, {3, kFluid}}, {{1, "PSD"}, {3, kSolid}}});
  const SystemDefinition definition = system_definition();
  definition.stream_attribute_types() = definition.substream_attribute_types() = kTypes;
  definition.stream_attribute_type_count() = 1;
  definition.substream_attribute_type_count() = 2;
  add_attribute(problem().stream_attributes(), "Q", "HEAT");
  add_attribute(problem().stream_attributes(), "ODD", "PSD");
  add_attribute(problem().substream_attributes(), "FINES", "PSD");

  EXPECT_EQ(table_for(-5, "Q"), fluid_);
  EXPECT_EQ(table_for(-106, "FINES"), solid_);
  EXPECT_EQ(table_for(-5, "ODD"), 0);
  EXPECT_EQ(table_for(-6, "Q"), 0);
  EXPECT_THAT(messages(),
              ElementsAre(IsMessage("GTKWT5", 1, Severity::severe, "\"ODD \" HAS NOT BEEN DEFINED"),
                          IsMessage("GTKWT6", 1, Severity::severe, "\"Q \" HAS NOT BEEN DEFINED")));
}

TEST_F(KeywordTables, AVariableTypeBecomesItsRow) {
  define_variable_types();
  EXPECT_EQ(table_for(-108, "FLUID"), fluid_);
  EXPECT_THAT(object_.words, ElementsAre(3, 0));
  EXPECT_EQ(table_for(-8, "PLASMA"), 0);
  EXPECT_THAT(messages(), ElementsAre(IsMessage("GTKWT8", 1, Severity::severe, "NOT A VALID VARIABLE TYPE")));
}

TEST_F(KeywordTables, AnInvalidCodeLeavesTheResultAlone) {
  EXPECT_EQ(table_for(kSolid, ""), solid_);
  EXPECT_EQ(table_for(0, ""), 0);
  for (const Word code : {-9, -100, -107, -109}) {
    EXPECT_EQ(table_for(code, "ASH"), -1);
    EXPECT_THAT(take_messages(),
                ElementsAre(IsMessage("GTKWTN", 1, Severity::table_fault, std::to_string(code))));
  }
}

// The table of variable types is read once and kept; a table of keywords goes back after each lookup.
TEST_F(KeywordTables, TheUnitsKeywordIsFoundByItsWholeFirstWord) {
  define_variable_types();
  const std::vector<Word> kept = tables_kept_by([] { IU_IUOM(1); });
  EXPECT_THAT(kept, ElementsAre(tables().variable_types()));
  for (const auto& [type, keywords, row] : {std::array<Word, 3>{3, 4, 4}, {2, 1, 0}, {1, 0, 0}, {9, 0, 0}}) {
    Word count = -1;
    Word found = -1;
    EXPECT_THAT(tables_kept_by([&] {
                  IU_VTTKW(type, count, found);
                  EXPECT_EQ(IU_IUOM(type), row);
                }),
                IsEmpty());
    EXPECT_EQ(count, keywords);
    EXPECT_EQ(found, row);
  }
}

TEST_F(KeywordTables, PositionsAreThoseOfTheFirstMatch) {
  Word row = -1;
  standin::define_paragraphs(kTypes, {{"TITLE", 7}, {"BLOCK", 9}, {"UNIT", 9}});
  IU_IPKWSN(9, row);
  EXPECT_EQ(row, 2);
  IU_IPKWSN(8, row);
  EXPECT_EQ(row, 0);

  const Word names =
      standin::define_table(kSolid, {2, 1}, {{{1, "WATER"}}, {{1, "WATERY"}}, {{1, "WATERY"}}});
  IU_BULIN(names, "WATERY", row);
  EXPECT_EQ(row, 2);
  IU_BULIN(names, "WATE", row);
  EXPECT_EQ(row, 0);

  EXPECT_EQ(IU_ICKPKW(5), 0);
  IU_SMNTIC[0] = store(std::array<Word, 3>{4, 5, 6}).id();
  IU_SMNTIC[1] = 2;
  EXPECT_EQ(IU_ICKPKW(5), 1);
  EXPECT_EQ(IU_ICKPKW(6), 0);
}

}  // namespace
}  // namespace flowdeck
