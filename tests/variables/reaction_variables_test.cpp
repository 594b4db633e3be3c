/*
 * Checks how a reaction variable is resolved, either by sentence and keyword through a table or by
 * a custom reaction's own variable name. The fixture builds the table of reaction kinds and a
 * REACTIONS paragraph whose RATE sentences put K at different positions, so the offset tells which
 * of the two was read. Tests make reactions with reaction(), describe a variable with a
 * Description, and pass its make() id to resolve(). The rejections are checked by message number
 * and by the records left behind.
 */
#include "descriptions.h"
#include "host/language.h"
#include "shared/records/objects.h"
#include "standin/flowsheet.h"
#include "standin/measures.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing_variables::Description;
using testing_variables::resolve;
using testing_variables::Resolved;

constexpr Word kReactionKinds = 31'000;
constexpr Word kPowerLaw = 7;
constexpr Word kCustomKind = 400;

/// A power-law reaction kind, whose RATE sentence holds a real at position 3, and the plain reactions'
/// paragraph, whose RATE sentence holds one at position 5.
class ReactionVariables : public EngineTest {
 protected:
  ReactionVariables() {
    const std::vector<std::string> keywords{"REACTION", "SENTENCE", "VARIABLE", "ELEMENT",
                                            "ID1",      "ID2",      "ID3",      "LABEL"};
    // Types 49 and 50 share one keyword list, so the same positions serve both; what differs is
    // where the sentence is looked up.
    testing_variables::define_variable_types({{49, keywords}, {50, keywords}});
    const Word kinds_table = language.add_sentences({{"RATE", 0, {{.keyword = "K", .position = -3}}}});
    // The row pairs the kind, 7, with the sentences for it. No other kind has a row, so a reaction
    // of kind 12 or 400 finds no table here.
    standin::define_table(kReactionKinds, standin::column_widths({3}, 8),
                          {{{4, kinds_table}, {8, kPowerLaw}}});
    system_definition().reaction_models() = kReactionKinds;
    language.add_paragraph({.keyword = "REACTIONS",
                            .sentences = {{"RATE", 0, {{.keyword = "K", .position = -5}}}},
                            .number = 3085});
  }

  // The name R1 is what later shows up in equation-oriented names and messages; the kind decides
  // how the variable is found.
  static Word reaction(Word kind) {
    const auto record = allocate<Reaction>(20, 10);
    record.word(4) = 2;
    record.name() = "R1";
    record.kind() = kind;
    return record.id();
  }

  static Description of(Word type, Word reaction) {
    return std::move(Description{type}.integer(1, reaction));
  }

  // The object is not released, unlike the records of the result: it is the reaction the test
  // itself made, and tests resolve the same one several times.
  static Resolved resolved(Description description) {
    const Resolved result = resolve(description.make());
    result.release();
    description.release();
    return result;
  }

  host::Language language;
};

// Offsets count from 0 and positions from 1. Type 50 uses the kind's table, where K is at position
// 3, giving 2; type 49 uses the REACTIONS paragraph, where it is at position 5, giving 4. Type 64
// on a reaction whose kind has a table is turned into type 50 and gives 2 as well.
TEST_F(ReactionVariables, AReactionIsReadThroughTheTableOfItsKind) {
  const Word power_law = reaction(kPowerLaw);
  Resolved rate;
  const std::vector<Word> kept =
      tables_kept_by([&] { rate = resolved(of(50, power_law).text(2, "RATE").text(3, "K")); });
  EXPECT_THAT(kept, testing::Not(testing::Contains(read_table(kReactionKinds).id())));
  EXPECT_EQ(rate.error, 0);
  EXPECT_EQ(rate.object, power_law);
  EXPECT_EQ(rate.area, 2);
  EXPECT_EQ(rate.offset, 2);

  const Resolved plain = resolved(of(49, power_law).text(2, "RATE").text(3, "K"));
  EXPECT_EQ(plain.offset, 4);
  const Resolved as_custom = resolved(Description{64}.integer(1, power_law).text(2, "RATE").text(3, "K"));
  EXPECT_EQ(as_custom.type, 50);
  EXPECT_EQ(as_custom.offset, 2);
  EXPECT_TRUE(messages().empty());
}

TEST_F(ReactionVariables, ACustomReactionNamesItsVariable) {
  const Word custom = reaction(kCustomKind);
  // The hook is asked with the full name, prefix included. It knows only MODPARAM.K1, whose
  // quantity decides the units type, and its nullopt for another name leads to message 31 below.
  // It has to be set before the first resolve().
  standin::hooks().variable_quantity = [](Word, std::string_view name) -> std::optional<std::string> {
    if (name == "MODPARAM.K1") return "TEMPERATURE";
    return std::nullopt;
  };
  Description description{64};
  description.integer(1, custom).text(2, "MOD-VAR").text(3, "RATE-CONST").text(5, "K1").names(8, {"A", "B"});
  const Resolved named = resolve(description.make());
  EXPECT_EQ(named.error, 0);
  EXPECT_EQ(named.type, 50);
  EXPECT_EQ(named.area, 2);
  EXPECT_EQ(named.units_type, standin::units_type::kTemperature);
  // MOD-VAR becomes the prefix MODPARAM. The second text, RATE-CONST, is absent from the name and
  // is kept only in the label.
  EXPECT_EQ(trimmed(unpack(Record{named.variable_name}.words(5, 3))), "MODPARAM.K1");
  EXPECT_EQ(Record{named.variable_name}.size(), 9);
  // The equation-oriented name puts the reaction's ID in front; its 14 characters take four words
  // after the first five.
  EXPECT_EQ(trimmed(unpack(Record{named.eo_name}.words(5, 4))), "R1.MODPARAM.K1");
  EXPECT_EQ(Record{named.eo_name}.word(4), 1);
  const Record label{named.units_label_record};
  EXPECT_EQ(label.size(), 26);
  EXPECT_EQ(label.word(0), 1);
  // Each text is padded to 12 characters, so the two fill six words of four characters.
  EXPECT_EQ(unpack(label.words(1, 6)), "MOD-VAR     RATE-CONST  ");
  EXPECT_EQ(label.field<Name>(8), Name{"K1"});
  EXPECT_EQ(label.word(14), 0);
  EXPECT_EQ(label.field<Name>(15), Name{"A"});
  EXPECT_EQ(label.field<Name>(18), Name{"B"});
  EXPECT_TRUE(messages().empty());
  named.release();
  description.release();

  // The name is marked with the engine's quote character; the reaction's ID with double quotes.
  message_context().quote() = '\'';
  resolved(Description{64}.integer(1, custom).text(2, "MOD-VAR").text(5, "K2"));
  EXPECT_THAT(messages(), ElementsAre(IsMessage("GETADD", 31, Severity::severe,
                                                "'K2' IS AN INVALID NAME/ID IN REACTION: \"R1 \"")));

  // Kind 400 has no row in the kinds table, so type 50 cannot resolve it by sentence.
  const Resolved by_sentence = resolved(of(50, custom).text(2, "MOD-VAR").text(3, "K"));
  EXPECT_EQ(by_sentence.error, 1);
}

// The long part has 68 characters, of which 60 P's and ABCD remain. The limit applies to each part
// and not to the whole: MODPARAM. with its 64 characters makes 73. MOD-VAR uses the first part
// only, while CLS-VAR and RXN-VAR join both.
TEST_F(ReactionVariables, EachPartOfACustomNameIsCutTo64Characters) {
  const Word custom = reaction(kCustomKind);
  const std::string long_part = std::string(60, 'P') + "ABCDEFGH";
  const std::string kept = long_part.substr(0, 64);
  const struct {
    const char* naming;
    std::string first;
    std::string second;
    std::string name;
  } cases[] = {
      {"MOD-VAR", long_part, "X", "MODPARAM." + kept},
      {"CLS-VAR", long_part, "X", "REACTION." + kept + ".X"},
      {"RXN-VAR", "K1", long_part, "REACTION.K1." + kept},
  };
  for (const auto& [naming, first, second, name] : cases) {
    Description description{64};
    description.integer(1, custom).text(2, naming).text(5, first).text(6, second);
    const Resolved named = resolve(description.make());
    const Record record{named.variable_name};
    // The text starts after five words and is padded to whole words, hence the trimming.
    EXPECT_EQ(trimmed(unpack(record.words(5, record.size() - 5))), name) << naming;
    named.release();
    description.release();
  }
}

TEST_F(ReactionVariables, WhatIsNoReactionOrHasNoTableIsRejected) {
  const Word holder = reaction(kPowerLaw);
  // The first case passes this record's id negated, and the message then quotes the name stored
  // from word 3 on.
  Record{holder}.field<Name>(3) = "FEED";
  const Word unknown_kind = reaction(12);
  for (const auto& [description, number, severity, phrase] :
       {std::tuple{of(50, -holder), 21, Severity::severe, "\"FEED \" IS NOT A VALID REACTION ID."},
        {of(50, unknown_kind).text(2, "RATE").text(3, "K"), 53, Severity::table_fault,
         "REACTION TYPE \" 12\" NOT FOUND"}}) {
    // The loop's bindings are const, so make() and release() work on a copy.
    Description copy = description;
    const Word id = copy.make();
    Resolved result;
    EXPECT_THAT(records_left_by([&] { result = resolve(id); }), testing::IsEmpty());
    EXPECT_EQ(result.error, 1);
    EXPECT_THAT(messages().back(), IsMessage("GETADD", number, severity, phrase));
    copy.release();
  }
}

}  // namespace
}  // namespace flowdeck
