#include "platform/engine_areas.h"
#include "stream_fixture.h"

namespace flowdeck {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

/// The assay CRUDE, of equal moles of methanol and ethanol, in the assay directory.
class Assays : public StreamParagraphTest {
 protected:
  Assays() {
    const Record list = allocate(10);
    list.word(6) = allocate(7).id();
    list.word(9) = store(std::array<Word, 1>{1}).id();
    glob2().assay_list() = list.id();
    add_assay("CRUDE", {{2, 0.5}, {3, 0.5}});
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

  /// An assay of the pseudocomponents (position, fraction), at the end of the assay list. It can be named
  /// where a component can, after the components and the assays before it.
  static void add_assay(const Name& name, const std::vector<std::pair<Word, Real>>& parts,
                        bool in_directory = true) {
    const Word n = std::ssize(parts);
    const Record assay = allocate(8 + n, n);
    assay.field<Name>(2) = name;
    assay.word(7) = n;
    for (const Word j : one_to(n)) {
      assay.word(7 + j) = parts[j - 1].first;
      assay.real(j - 1) = parts[j - 1].second;
    }
    const Record list{glob2().assay_list()};
    Word* link = &list.word(1);
    while (*link != 0) link = &Record{*link}.word(0);
    *link = assay.id();
    ++list.word(0);
    if (in_directory) {
      Record directory{list.word(6)};
      const Word entry = directory.size();
      directory.resize(entry + 4);
      Record{list.word(6)}.field<Name>(entry) = name;
      ++Record{list.word(6)}.word(2);
    }
    std::vector<Word> names(words_of(component_lists().component_and_assay_names()).begin(),
                            words_of(component_lists().component_and_assay_names()).end());
    names.insert(names.end(), name.words.begin(), name.words.end());
    component_lists().component_and_assay_names() = store(names).id();
    ++component_counts().assays();
  }

  static standin::KeywordDefinition id_row() {
    return {.keyword = "COMPONENT", .type = DataType{49}, .label = 6, .default_rule = DefaultRule::required};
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

TEST_F(Assays, MolecularWeightsAreCheckedOnTheValuesAsGiven) {
  RealRecord{tables().molecular_weights()}.real(2) = rmiss();  // Of ethanol, a pseudocomponent of CRUDE.
  const std::pair<const char*, std::vector<Word>> cases[] = {{"CRUDE 78.111", {}},
                                                             {"ETHANOL 1 / CRUDE 78.111", {13}}};
  Word count = 0;
  for (const auto& [values, numbers] : cases) {
    SCOPED_TRACE(values);
    translate(joined("STREAM S", std::to_string(++count),
                     "\n  SUBSTREAM MIXED TEMP=300 PRES=1E5\n  MASS-FLOW ", values, "\n"));
    EXPECT_EQ(message_numbers(), numbers);
    take_messages();
  }
}

TEST_F(Assays, StandardVolumesAreCheckedWhenAnAssayIsSpreadByThem) {
  RealRecord{tables().standard_volumes()}.real(2) = rmiss();  // Of ethanol, a pseudocomponent of CRUDE.
  const std::pair<const char*, bool> cases[] = {
      {"\n  MOLE-FLOW CRUDE 2", false},
      {"\n  STDVOL-FLOW CRUDE 2", true},
      // The total standard volume flow becomes a mole flow.
      {" STDVOL-FLOW=1\n  MOLE-FLOW CRUDE 2", true},
      // No assay is spread; the substream specification checks the volumes of its components.
      {" STDVOL-FLOW=1\n  STDVOL-FLOW ETHANOL 1", false},
  };
  Word count = 0;
  for (const auto& [lines, checked] : cases) {
    SCOPED_TRACE(lines);
    translate(
        joined("STREAM S", std::to_string(++count), "\n  SUBSTREAM MIXED TEMP=300 PRES=1E5", lines, "\n"));
    const auto missing =
        IsMessage("SDSMPR", 13, Severity::error, "STANDARD VOLUME MISSING FOR COMPONENT: \"ETHANOL");
    if (checked) {
      EXPECT_THAT(take_messages(), testing::Contains(missing));
    } else {
      EXPECT_THAT(take_messages(), testing::Not(testing::Contains(missing)));
    }
  }
}

TEST_F(Assays, AnAssayOutsideTheDirectoryIsPassedOver) {
  add_assay("HEAVY", {{1, 1.0}}, false);
  const STRREC stream = translate("STREAM S1\n  SUBSTREAM MIXED TEMP=300 PRES=1E5\n  MOLE-FLOW HEAVY 2\n");
  EXPECT_THAT(take_messages(), testing::ElementsAre(IsMessage("SDSMPR", 18, Severity::error,
                                                              "ASSAY ID= HEAVY HAS NOT BEEN DEFINED IN ASSAY "
                                                              "DIRECTORY")));
  EXPECT_THAT(components_of(stream), testing::ElementsAre(0, 0, 0));
  // No assay was found among the directory's one entry.
  EXPECT_EQ(stream.assay(), -2);
}

TEST_F(Assays, TwoAssaysMakeABlendOfWhatTheSentenceGave) {
  add_assay("LIGHT", {{1, 1.0}});
  // Ethanol is CRUDE's own pseudocomponent, which the sentence gives a value of its own.
  const RealRecord markers = allocate_reals(4);
  std::ranges::fill(markers.reals(), rmiss());
  markers.real(3) = 0;
  DMS_IPOFF1[360] = markers.location();
  std::vector<std::vector<Real>> parts;
  std::vector<Word> entries;
  standin::hooks().blend_assays = [&](std::span<const Word> records, Word result) {
    for (const Word id : records) {
      const Record part{id};
      entries.push_back(part.word(19));
      parts.emplace_back(part.reals().begin(), part.reals().end());
    }
    Record{result}.word(19) = 7;
  };

  const STRREC stream = translate(
      "STREAM S1\n  SUBSTREAM MIXED TEMP=300 PRES=1E5\n  MOLE-FLOW ETHANOL 1 / CRUDE 2 / LIGHT 4\n");
  DMS_IPOFF1[360] = 0;
  // CRUDE keeps ethanol's own 1 and spreads its 2 over methanol at its fraction 0.5; LIGHT is all water.
  EXPECT_EQ(entries, (std::vector<Word>{1, 2}));
  EXPECT_EQ(parts, (std::vector<std::vector<Real>>{{0, 1, 1}, {4, 0, 0}}));
  EXPECT_EQ(stream.assay(), 7);
  // In the stream each assay is spread over all its pseudocomponents.
  EXPECT_THAT(components_of(stream), testing::ElementsAre(4, 1, 2));
}

}  // namespace
}  // namespace flowdeck
