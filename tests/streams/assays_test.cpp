#include "stream_fixture.h"

namespace flowdeck {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

/// The assay CRUDE, of equal moles of methanol and ethanol, in the assay directory.
class Assays : public StreamParagraphTest {
 protected:
  Assays() {
    const Record crude = allocate(10, 2);
    crude.field<Name>(2) = "CRUDE";
    crude.word(7) = 2;
    crude.word(8) = 2;
    crude.word(9) = 3;
    crude.real(0) = crude.real(1) = 0.5;
    const Record directory = allocate(11);
    directory.word(2) = 1;
    directory.field<Name>(7) = "CRUDE";
    const Record list = allocate(10);
    list.word(0) = 1;
    list.word(1) = crude.id();
    list.word(6) = directory.id();
    list.word(9) = store(std::array<Word, 1>{1}).id();
    glob2().assay_list() = list.id();

    // CRUDE can be named where a component can, after the three of them.
    std::vector<Word> names(words_of(component_lists().component_and_assay_names()).begin(),
                            words_of(component_lists().component_and_assay_names()).end());
    const Name assay = "CRUDE";
    names.insert(names.end(), assay.words.begin(), assay.words.end());
    component_lists().component_and_assay_names() = store(names).id();
    component_counts().assays() = 1;
    language.add_paragraph({.keyword = "STREAM",
                            .heading = host::Heading::id,
                            .sentences = {{.keyword = "SUBSTREAM", .leading_ids = 1, .selected_table = -1},
                                          {"MOLE-FLOW", 3, {id_row(), value_row()}},
                                          {"MASS-FLOW", 3, {id_row(), value_row()}},
                                          {"MOLE-FRAC", 3, {id_row(), value_row()}},
                                          {"MASS-FRAC", 3, {id_row(), value_row()}},
                                          {"COMP-ATTR", 0, {value_row()}},
                                          {"SUBS-ATTR", 0, {value_row()}},
                                          {"STREAM-ATTR", 0, {value_row()}},
                                          {"STDVOL-FLOW", 3, {id_row(), value_row()}},
                                          {"STDVOL-FRAC", 3, {id_row(), value_row()}},
                                          {"MOLE-CONC", 3, {id_row(), value_row()}},
                                          {"MASS-CONC", 3, {id_row(), value_row()}}}});
  }

  static standin::KeywordDefinition id_row() {
    return {.keyword = "COMPONENT", .type = DataType{49}, .label = 4, .default_rule = DefaultRule::required};
  }
  static standin::KeywordDefinition value_row() {
    return {.keyword = "VALUE", .default_rule = DefaultRule::use_default, .real_default = 0.0};
  }
};

TEST_F(Assays, AnAssaysMassGoesToItsPseudocomponentsByTheirMolecularWeights) {
  // 78.111 kg of an equimolar mixture of methanol (32.042) and ethanol (46.069) is one kmol of each.
  struct Form {
    const char* total;
    const char* sentence;
    std::array<Real, 3> moles;
  };
  const Form forms[] = {
      {" MOLE-FLOW=3 SOLVENT=WATER", "MASS-CONC", {0, 1, 1}},
      {"", "MASS-FLOW", {0, 1, 1}},
      {"", "MOLE-FLOW", {0, 39.0555, 39.0555}},
  };
  Word count = 0;
  for (const auto& [total, sentence, expected] : forms) {
    SCOPED_TRACE(sentence);
    const STRREC stream =
        translate(joined("STREAM S", std::to_string(++count), "\n  SUBSTREAM MIXED TEMP=300 PRES=1E5", total,
                         "\n  ", sentence, " CRUDE 78.111\n"));
    EXPECT_THAT(components_of(stream), Pointwise(DoubleNear(1e-9), expected));
    EXPECT_EQ(stream.assay(), 1);
  }
}

}  // namespace
}  // namespace flowdeck
