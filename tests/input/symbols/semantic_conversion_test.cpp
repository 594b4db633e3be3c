#include "input/symbols/semantic_conversion.h"

#include "input/symbols/symbols_fixture.h"
#include "shared/records/sentences.h"
#include "shared/variable_access.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Values = std::vector<Word>;

/// A block with the inlets IN1 and IN2 and the outlet OUT. IN2 has the substreams MIXED and NC, and OUT the
/// attribute HEAT.
class SemanticConversion : public SymbolsFixture {
 protected:
  SemanticConversion() {
    block.inlet_count() = 2;
    block.inlets_offset() = kFree;
    block.outlet_count() = 1;
    block.outlets_offset() = kFree + 2;
    std::ranges::copy(Values{in1, in2, out}, block.address(kFree));

    const auto material = allocate<SCLREC>(SCLREC::size_for(2, 0));
    material.substream_count() = 2;
    material.substreams()[1].name() = "MIXED";
    material.substreams()[1].component_kind() = ComponentKind::conventional;
    material.substreams()[2].name() = "NC";
    material.substreams()[2].component_kind() = ComponentKind::nonconventional;
    STRREC{in2}.stream_class() = material.id();

    const auto heat = allocate<SCLREC>(SCLREC::size_for(0, 1));
    heat.attribute_count() = 1;
    heat.attributes()[1].name() = "HEAT";
    STRREC{out}.stream_class() = heat.id();

    tables().sentences() = standin::define_sentences(
        900, {{.keyword = "PARAM", .keyword_table = 901}, {.keyword = "SUBOBJECTS", .keyword_table = 902}});
  }

  /// A sentence whose last keyword holds `count` values.
  static Sentence sentence_with(Word rows, const Values& words, Word count) {
    const auto sentence = allocate<Sentence>(Sentence::size_for(rows));
    Values integers(Sentence::kFirstValue);
    integers.insert(integers.end(), words.begin(), words.end());
    sentence.integers_id() = store(integers).id();
    sentence.reals_id() = allocate_reals(1).id();
    sentence.count(rows) = count;
    sentence.position(rows) = Sentence::kFirstValue;
    return sentence;
  }

  /// What the sentence processor makes of a list of values or, when it has `failed`, how it left them.
  Values convert(DataType type, Word qualifier, Word context, const Values& words,
                 Word subobject_sentence = 0) {
    const Word table = standin::define_keywords(
        901, {{.keyword = "LIST", .type = type, .second_type = qualifier, .list_flag = 1}});
    const Sentence sentence = sentence_with(1, words, std::ssize(words) / (converts_names(type) ? 2 : 1));
    std::array<Word, 6> results{};
    for (const Word phase : {1, 2, 3}) {
      Word status = 0;
      IU_GENSEN(phase, status, sentence.id(), 0, table, 0, 1, context, results[0], results[1], results[2],
                results[3], results[4], results[5], 0, 0, 0);
      if (phase == 1) subobjects().sentence() = subobject_sentence;
      if (phase == 2) failed = status != 0;
    }
    const Record result{results[0]};
    const std::span<Word> converted =
        failed ? sentence.values(1) : result.words(result.word(1) - 1, result.word(0));
    return {converted.begin(), converted.end()};
  }

  Values streams(Word qualifier, Word context, const Values& ids) {
    return convert(DataType::stream, qualifier, context, ids);
  }

  Word convert_text(std::string_view text, Word data_type, Word qualifier, Word variable_type = 0) {
    Name name{text};
    Word value = 99;
    Word status = 0;
    const Word result =
        IU_SCNVRT(name.words.data(), 2, data_type, qualifier, value, block.id(), status, variable_type);
    EXPECT_EQ(result, value);
    failed = status != 0;
    return value;
  }

  void expect_rejected(Word number, const std::string& phrase) {
    EXPECT_TRUE(std::exchange(failed, false)) << phrase;
    EXPECT_THAT(take_messages(), ElementsAre(IsMessage("SMCNVT", number, Severity::error, phrase)));
  }

  const BLKREC block{add("B1", HDKIND::block).id()};
  const Word in1 = add_stream("IN1").id();
  const Word in2 = add_stream("IN2").id();
  const Word out = add_stream("OUT").id();
  bool failed = false;
};

TEST_F(SemanticConversion, StreamsBecomePortsUntilOneIsNone) {
  EXPECT_THAT(streams(1, block.id(), {in2, imiss(), in1}), ElementsAre(2, imiss(), 1));
  EXPECT_THAT(streams(2, block.id(), {out}), ElementsAre(1));
  EXPECT_THAT(streams(-1, block.id(), {out}), ElementsAre(1));
  EXPECT_THAT(streams(0, block.id(), {out}), ElementsAre(out));
  EXPECT_THAT(messages(), IsEmpty());

  message_context().quote() = '\'';
  EXPECT_THAT(streams(6, block.id(), {in1, out, in2}), ElementsAre(1, out, in2));
  EXPECT_THAT(messages().at(0).lines,
              ElementsAre("      STREAM: \"OUT     \" IS NOT AN 'INLET           ' OF THIS BLOCK.",
                          "      PARAGRAPH IGNORED."));
  expect_rejected(1, "");

  // An undefined symbol leaves 0 when its message is declined.
  streams(1, block.id(), {0});
  expect_rejected(1, "IS NOT AN");
}

// A merge takes the earlier lists as they were converted: their port numbers would not be found again
// among the block's streams.
TEST_F(SemanticConversion, AMergedListKeepsTheEarlierPorts) {
  constexpr Word kListedIds = 2;
  const Word table = standin::define_keywords(
      901, {{.keyword = "I", .type = DataType::integer, .position = 1},
            {.keyword = "L", .type = DataType::stream, .second_type = 1, .list_flag = 1, .position = 2}});
  // One entry, as mode 1 packing leaves it: the ID, and a list of streams.
  const auto entry = [](Word id, const Values& streams) {
    const auto sentence = allocate<Sentence>(Sentence::packed_size_for(2));
    sentence.entry_count() = 1;
    sentence.vector_id(1) = store(Values{id}).id();
    sentence.vector_id(2) = store(Values{std::ssize(streams), store(streams).id()}).id();
    return sentence;
  };
  const auto run = [&](const Sentence& sentence, Word merge, const Values& earlier) {
    const Record earlier_record = store(earlier);
    std::array<Word, 6> results{};
    for (const Word phase : {1, 2, 3}) {
      Word status = 0;
      IU_GENSEN(phase, status, sentence.id(), kListedIds, table, 0, 1, block.id(), results[0], results[1],
                results[2], results[3], results[4], results[5], merge, earlier_record.location(), 0);
      EXPECT_EQ(status, 0);
    }
    const Record result{results[0]};
    const Values words(result.words().begin(), result.words().end());
    release_all(std::vector{results[0], results[3], earlier_record.id(),
                            Record{sentence.vector_id(2)}.word(1), sentence.vector_id(1),
                            sentence.vector_id(2), sentence.id()});
    return words;
  };

  const Values earlier = run(entry(3, {in2, in1}), 0, {});
  const Values merged = run(entry(4, {in1}), 1, earlier);
  // The listed IDs, the table of lists, the count; then the IDs 3 and 4, two pairs and the ports.
  ASSERT_EQ(merged.size(), 3U + 2 + 4 + 3);
  EXPECT_EQ(merged[2], 2);
  const auto words = [&](Word position, Word count) {
    return Values(merged.begin() + position - 1, merged.begin() + position - 1 + count);
  };
  EXPECT_THAT(words(merged[0], 2), ElementsAre(3, 4));
  const Values pairs = words(merged[1], 4);
  EXPECT_THAT(words(pairs[1], pairs[0]), ElementsAre(2, 1));
  EXPECT_THAT(words(pairs[3], pairs[2]), ElementsAre(1));
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(SemanticConversion, AHierarchyCountsItsOutletsAfterItsInlets) {
  const BLKREC hierarchy{add("H1", HDKIND::block).id()};
  hierarchy.option_count() = kNoData;
  hierarchy.port_record() = store(Values{0, in1, 0, in2, 0, out, 0}).id();
  std::ranges::copy(Values{2, 1, 1, 5}, hierarchy.address(8));
  EXPECT_THAT(streams(6, hierarchy.id(), {out, in2}), ElementsAre(3, 2));
  EXPECT_THAT(streams(2, hierarchy.id(), {out}), ElementsAre(1));
  streams(6, hierarchy.id(), {add_stream("FAR").id()});
  expect_rejected(1, "INLET OR OUTLET");
}

TEST_F(SemanticConversion, StreamsBecomePositionsInTheContextsList) {
  const Word list = store(Values{out, in1}).id();
  const FDBREC owner{add("C1", HDKIND::calculator_block).id()};
  owner.data_offset() = kFree;
  EXPECT_THAT(streams(3, owner.id(), {in1}), ElementsAre(in1));
  EXPECT_THAT(streams(8, owner.id(), {in1}), ElementsAre(in1));

  const CalculatorTable calculators{AccessMode::add};
  calculators[calculators.new_row()].word(3) = owner.id();
  calculators[calculators.new_row()].word(9) = list;
  const SpecTable specs{AccessMode::add};
  specs[specs.new_row()].word(9) = list;
  owner.word(kFree + 7) = store(Values{in1}).id();
  owner.word(kFree + 8) = list;
  EXPECT_THAT(streams(3, owner.id(), {in1}), ElementsAre(2));
  EXPECT_THAT(streams(4, specs.new_row(), {in1}), ElementsAre(2));
  EXPECT_THAT(streams(7, owner.id(), {in1}), ElementsAre(1));
  EXPECT_THAT(streams(9, owner.id(), {in1}), ElementsAre(2));
  streams(8, owner.id(), {in2});
  expect_rejected(6, "INLET OR OUTLET");
}

TEST_F(SemanticConversion, TornStreamsBecomeTheirPlaceAmongTheTears) {
  const VariableTable variables{AccessMode::add};
  variables[variables.new_row()].object() = in2;
  const FDBREC solver{add("C1", HDKIND::convergence_block).id()};
  solver.word(8) = kFree;
  solver.word(kFree + 2) = 2;
  solver.word(kFree + 12) = 5;
  solver.word(kFree + 22) = 25;
  solver.word(kFree + 30) = 110;
  solver.word(110) = -7;  // A tear variable.
  solver.word(111) = variables.new_row();
  EXPECT_THAT(streams(5, solver.id(), {in2, in1}), ElementsAre(2, in1));
  expect_rejected(7, "\"IN1 \"");

  solver.word(kFree + 30) = 1'000'000'000'000;
  streams(5, solver.id(), {in2});
  expect_rejected(7, "\"IN2 \"");
}

TEST_F(SemanticConversion, AMultiStreamHeaterTakesNamesOrPositions) {
  streams(12, block.id(), {in1});
  expect_rejected(1, "MHEATER BLOCK B1 NOT FOUND.");

  standin::hooks().multi_stream_exchanger = [&](const Name&) { return block.id(); };
  block.word(37) = kFree + 10;
  block.word(kFree + 11) = 5;
  const Word namesake = add_stream("IN2", standin::add_level("H1")).id();
  EXPECT_THAT(streams(10, block.id(), {2, in1}), ElementsAre(2, 1));
  EXPECT_THAT(streams(11, block.id(), {2, in2}), ElementsAre(5, 2));
  EXPECT_THAT(streams(13, block.id(), {namesake}), ElementsAre(2));
  streams(10, block.id(), {3});
  expect_rejected(1, "INVALID STREAM ID SPECIFIED FOR MHEATER B1");
  EXPECT_EQ(standin::pushed_levels(), 0);
}

TEST_F(SemanticConversion, SubstreamsMustBeOfTheRequiredKind) {
  const Values names = name_list({}, 2, {"NC", no_id(), "MIXED"});
  EXPECT_THAT(convert(DataType::port_substream, 2, block.id(), names), ElementsAre(2, imiss(), 1));

  message_context().quote() = '\'';
  EXPECT_EQ(convert(DataType::nonconventional_substream, 2, block.id(), names).front(), 2);
  expect_rejected(5, "\"MIXED \" IS ' 'CONVENTIONAL. A 'NON-'CONVENTIONAL SUBSTREAM IS REQUIRED.");
  convert(DataType::conventional_substream, 2, block.id(), names);
  expect_rejected(5, "\"NC \" IS 'NON-'CONVENTIONAL. A ' 'CONVENTIONAL SUBSTREAM IS REQUIRED.");
}

TEST_F(SemanticConversion, SpecsAndProductsBecomeTheirNumbers) {
  const SpecTable specs{AccessMode::add};
  const Word slot = specs.new_row();
  specs[slot].convergence_block() = block.id();
  specs[slot].number_in_block() = 4;
  specs.details()[slot].name() = "PURITY";
  EXPECT_THAT(convert(DataType::design_spec, 1, block.id(), {slot}), ElementsAre(4));
  convert(DataType::design_spec, 1, in1, {slot});
  expect_rejected(8, "\"PURITY \" IS NOT ASSOCIATED WITH THIS CONVERGENCE BLOCK.");
  convert(DataType::design_spec, 1, block.id(), {1'000'000});
  expect_rejected(8, "IS NOT ASSOCIATED");

  // With another qualifier the values are taken for substreams, which these types never accept.
  message_context().quote() = '\'';
  convert(DataType::design_spec, 2, block.id(), name_list({}, 2, {"NC"}));
  expect_rejected(5, "\"NC \" IS 'NON-'CONVENTIONAL. A ' 'CONVENTIONAL SUBSTREAM IS REQUIRED.");
  convert(DataType::product, 2, block.id(), name_list({}, 2, {"MIXED"}));
  expect_rejected(5, "\"MIXED \" IS ' 'CONVENTIONAL. A 'NON-'CONVENTIONAL SUBSTREAM IS REQUIRED.");
  convert(DataType::design_spec, 3, block.id(), {slot});
  expect_rejected(2, "AT LEAST ' 3' 'INLET 'STREAMS ARE");

  const Word first = add("P1", HDKIND::product).id();
  const Word second = add("P2", HDKIND::product).id();
  EXPECT_THAT(convert(DataType::product, 1, 0, {second, first}), ElementsAre(2, 1));
  EXPECT_THAT(output(), testing::Not(testing::Contains(testing::HasSubstr("TEMPORARY"))));
}

TEST_F(SemanticConversion, ADesignSpecTextClearsItsQualifier) {
  SpecObject{add("DS", HDKIND::design_spec).id()}.slot() = 5;
  Name name{"DS"};
  Word qualifier = 1;
  Word value = 0;
  Word status = 0;
  IU_SCNVRT(name.words.data(), 2, 15, qualifier, value, block.id(), status, 0);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(qualifier, 0);
}

TEST_F(SemanticConversion, SubobjectsAreNamedOrNumbered) {
  const auto kept = [](const Name& name) { return store(name.words).id(); };
  const Values numbers{kept("12"), kept("12345678")};
  EXPECT_THAT(convert(DataType::subobject, 3, 0, numbers), ElementsAre(12, 12345678));
  EXPECT_FALSE(is_live(numbers[0]) || is_live(numbers[1]));

  standin::define_keywords(902, {{.keyword = "PUMPS", .position = 1}, {.keyword = "TRAYS", .position = 3}});
  const Sentence declared = sentence_with(2, name_list({}, 2, {"TOP", "FEED", "BOTTOM"}), 3);
  declared.number() = 2;
  const Values named{kept("BOTTOM"), kept("7")};
  EXPECT_THAT(convert(DataType::subobject, 3, 0, named, declared.id()), ElementsAre(3, 7));
  EXPECT_FALSE(is_live(named[0]) || is_live(named[1]));
  EXPECT_THAT(messages(), IsEmpty());

  // A name that is neither declared nor a number must not pass as minus the missing marker.
  const Values unknown{kept("TOP"), kept("SIDE"), kept("8")};
  EXPECT_THAT(convert(DataType::subobject, 3, 0, unknown, declared.id()),
              ElementsAre(1, unknown[1], unknown[2]));
  EXPECT_TRUE(failed);
  EXPECT_THAT(take_messages(), ElementsAre(IsMessage("PSMCV2", 1, Severity::fatal, "ID IS SIDE")));
  release_all(std::span{unknown}.subspan(1));
}

TEST_F(SemanticConversion, OneTextIsConvertedByItsType) {
  EXPECT_EQ(convert_text("42", 1, 0), 42);
  EXPECT_EQ(convert_text("IN2", 6, 1), 2);
  EXPECT_EQ(convert_text("B1", 7, 0), block.id());
  EXPECT_EQ(convert_text("NC", 21, 2), 2);
  EXPECT_EQ(convert_text("HEAT", 33, -1), 1);
  EXPECT_EQ(parser().tertiary_keyword(), Keyword{});

  EXPECT_EQ(convert_text("NOWHERE", 6, 1), imiss());
  EXPECT_THAT(take_messages(), ElementsAre(IsMessage("RDSYM", 1, Severity::severe)));

  message_context().quote() = '\'';
  message_context().ignoring() = Ignoring::variable_definition;
  convert_text("MIXED", 21, 3);
  expect_rejected(2,
                  "AT LEAST ' 3' 'INLET 'STREAMS ARE REQUIRED FOR THIS BLOCK. VARIABLE DEFINITION IGNORED.");
  convert_text("WORK", 33, -1);
  expect_rejected(3, "\"WORK \" IS NOT A VALID ATTRIBUTE OF STREAM: \"OUT \".");
  convert_text("SOLID", 21, 2);
  expect_rejected(4, "IS NOT A VALID SUBSTREAM OF STREAM: \"IN2 \".");
  block.outlets().front() = 0;
  convert_text("HEAT", 33, -1);
  expect_rejected(2, "OUTLET");

  settings().system_level() = 0;
  convert_text("SOLID", 21, 2);
  EXPECT_TRUE(failed);
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(SemanticConversion, AnObjectsOwnValuesNameItsSubobjects) {
  // Level 1 has two names, from word 5 of the area on; level 3 has none, and level 4 a count below 0.
  block.word(13) = kFree + 10;
  std::ranges::copy(name_list({2, 5, 0, -1}, 2, {"TOP", "FEED"}), block.address(kFree + 10));
  block.word(6) = kFree + 30;
  std::ranges::copy(name_list({1, 3}, 2, {"FEED"}), block.address(kFree + 30));

  EXPECT_EQ(convert_text("FEED", 65, 1), 2);
  EXPECT_EQ(convert_text("FEED", 65, 1, 50), 1);
  EXPECT_EQ(convert_text("OTHER", 65, 1), 99);
  EXPECT_EQ(convert_text("12", 65, 3), 12);
  EXPECT_EQ(convert_text("12", 65, 4), 99);
  EXPECT_THAT(messages(), IsEmpty());

  EXPECT_EQ(convert_text("FEED", 65, 3), -imiss());
  EXPECT_TRUE(failed);
  EXPECT_THAT(messages(), ElementsAre(IsMessage("PSMCV2", 1, Severity::fatal, "ID IS FEED")));
}

}  // namespace
}  // namespace flowdeck
