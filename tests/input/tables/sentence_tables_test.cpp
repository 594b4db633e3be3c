#include "shared/scopes.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Word kCommon = 900, kOwn = 901, kModels = 902;

class SentenceTables : public EngineTest {
 protected:
  SentenceTables() {
    standin::define_sentences(kCommon, {{"OPTIONS", 1}, {"REPORT", 2}});
    standin::define_sentences(kOwn, {{"PARAM", 3}, {"PROFILE", 4}, {"RESULTS", 5}});
  }

  /// Three models; the second has sentences of its own.
  static Word define_models(Word sentences_column) {
    std::vector<Word> widths = standin::column_widths({3, 2, 4}, 5);
    widths[sentences_column - 1] = 1;
    return standin::define_table(
        kModels, widths,
        {{{1, "PLAIN"}}, {{1, "WARMER"}, {2, "WRM"}, {sentences_column, kOwn}}, {{1, "REAC-DIST"}}});
  }

  /// Returns the error flag.
  Word request(Word code, std::string_view model = "") {
    first_ = Name{model};
    second_ = Packed<4>{model};
    Word error = -1;
    IU_GSKWTN(code, first_, second_, error);
    return error;
  }

  /// Each current sentence with its mode.
  static Lines sentences() {
    Lines rows;
    for (const SKWRow row : current_sentences())
      rows.push_back(trimmed(row.keyword()) + integer(row.mode(), 2));
    return rows;
  }

  Name first_;
  Packed<4> second_;
};

TEST_F(SentenceTables, CommonSentencesComeBeforeTheModelsOwn) {
  tables().block_models() = define_models(5);
  system_definition().word(21) = kCommon;
  system_definition().word(19) = 2;

  EXPECT_EQ(request(-1, "WRM"), 0);
  EXPECT_THAT(sentences(), ElementsAre("OPTIONS 1", "REPORT 2", "PARAM 3", "PROFILE 4", "RESULTS 5"));
  EXPECT_THAT(first_.words, ElementsAre(2, 0));
  EXPECT_EQ(tables().first_sentence_row(), 4);

  EXPECT_EQ(request(-1, "PLAIN"), 0);
  EXPECT_THAT(sentences(), ElementsAre("OPTIONS 1", "REPORT 2"));
  EXPECT_EQ(tables().first_sentence_row(), 1);

  system_definition().word(19) = 20;
  request(-101, "WARMER");
  EXPECT_EQ(tables().first_sentence_row(), 5);

  request(kOwn);
  EXPECT_THAT(sentences(), ElementsAre("PARAM 3", "PROFILE 4", "RESULTS 5"));
}

TEST_F(SentenceTables, EachKindFindsItsOwnTables) {
  struct Case {
    Word code, models_word, column, common_word, count_word;
  };
  for (const Case& kind : {Case{-2, 27, 2},
                           {-3, 30, 2},
                           {-4, 15, 4, 82, 80},
                           {-5, 18, 3, 88},
                           {-6, 79, 5, 94, 92},
                           {-7, 108, 2},
                           {-108, 152, 4},
                           {-109, 165, 4},
                           {-110, 170, 4, 173, 171},
                           {-111, 178, 4, 181, 179}}) {
    SCOPED_TRACE(kind.code);
    standin::define_table(kModels, {3, 1, 1, 1, 1}, {{{1, "PLAIN"}}, {{1, "WARMER"}, {kind.column, kOwn}}});
    const Restored models{system_definition().word(kind.models_word), kModels};
    const Restored common{system_definition().word(kind.common_word), kCommon};
    const Restored count{system_definition().word(kind.count_word), 2};

    // The tables of cost-block and utility models are kept; any other goes back.
    const std::vector<Word> kept = tables_kept_by([&] { ASSERT_EQ(request(kind.code, "WARMER"), 0); });
    EXPECT_EQ(std::ranges::count(kept, read_table(kModels).id()), kind.code == -4 || kind.code == -5 ? 1 : 0);
    EXPECT_EQ(current_sentences().count(), kind.common_word != 0 ? 5 : 3);
    EXPECT_EQ(tables().first_sentence_row(), kind.count_word != 0 ? 3 : 1);
    EXPECT_EQ(kind.code < -100 ? second_.words[0] : first_.words[0], kind.code == -7 ? text_word("WARM") : 2);
  }
}

TEST_F(SentenceTables, ARepeatedRequestKeepsTheTableAndAnotherFreesIt) {
  tables().block_models() = define_models(5);
  expect_no_records_left();
  request(-101, "WARMER");
  const Word table = tables().sentences();

  EXPECT_EQ(request(-101, "WARMER"), 0);
  EXPECT_EQ(tables().sentences(), table);
  EXPECT_THAT(second_.words, ElementsAre(2, 0, kBlankWord, kBlankWord));

  EXPECT_EQ(request(0), 0);
  EXPECT_EQ(tables().sentences(), 0);
}

TEST_F(SentenceTables, AParagraphWithoutAModelGetsItsKindsDefault) {
  define_models(5);
  system_definition().convergence_methods() = system_definition().reaction_models() = kModels;
  Word error = 0;

  first_ = no_id();
  IU_GSKWTN(-6, first_, second_, error);
  EXPECT_EQ(first_.words[0], 1);

  second_.words = {};
  IU_GSKWTN(-108, first_, second_, error);
  EXPECT_EQ(second_.words[0], 3);
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(SentenceTables, AnUnknownModelOrKindIsReportedEveryTime) {
  tables().block_models() = define_models(5);
  request(-1, "WARMER");
  for (const auto& [code, label] :
       {std::pair{-1, "UOS MODEL"}, {-1, "UOS MODEL"}, {-8, "REACTION MODEL"}, {-50, "MODEL"}}) {
    EXPECT_EQ(request(code, "COOLER"), 1);
    EXPECT_EQ(tables().sentences(), 0);
    EXPECT_THAT(first_.words, ElementsAre(0, 0));
    EXPECT_THAT(take_messages(),
                ElementsAre(IsMessage("GSKWTN", 1, Severity::severe,
                                      joined("\"COOLER \" IS NOT A VALID ", label, " PARAGRAPH IGNORED"))));
  }

  // A kind out of range runs no search, so it answers 0, not the row that the search before it found.
  EXPECT_EQ(request(-1, "WARMER"), 0);
  EXPECT_EQ(request(-8, "WARMER"), 1);
  EXPECT_THAT(first_.words, ElementsAre(0, 0));
  EXPECT_EQ(IU_SKWSAV[7], 0);  // the saved answer
  take_messages();
}

TEST_F(SentenceTables, AnEconomicEvaluationNotFoundKeepsItsNameAndTheSavedRow) {
  tables().block_models() = define_models(5);
  standin::define_table(kModels + 1, {3, 1}, {{{1, "PLAIN"}}});
  system_definition().word(108) = kModels + 1;
  request(-1, "WARMER");
  ASSERT_EQ(IU_SKWSAV[7], 2);

  // This kind never answers with a row, after a failed search either.
  EXPECT_EQ(request(-7, "COOLER"), 1);
  EXPECT_EQ(first_, Name{"COOLER"});
  EXPECT_EQ(IU_SKWSAV[7], 2);
  EXPECT_THAT(message_numbers(), ElementsAre(1));
  take_messages();
}

TEST_F(SentenceTables, CommonRowsWithFewerColumnsLeaveTheRestEmpty) {
  tables().block_models() = define_models(5);
  standin::define_table(kCommon + 3, {3}, {{{1, "OPTIONS"}}});
  system_definition().word(21) = kCommon + 3;

  EXPECT_EQ(request(-1, "WRM"), 0);
  EXPECT_THAT(sentences(), ElementsAre("OPTIONS 0", "PARAM 3", "PROFILE 4", "RESULTS 5"));
}

}  // namespace
}  // namespace flowdeck
