#include <map>

#include "input/sentences/sentence_values.h"
#include "input/symbols/semantic_conversion.h"
#include "support/input_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// What IU_CALGEN hands over, copied, so that its records can be freed at once.
struct Results {
  std::vector<Word> integers;
  std::vector<Real> reals;
};

/// The default of every slot that no entry names.
constexpr Real kDefault = -1;

/// The array sizes all differ, so that a wrong stride shows. 0 marks the list level.
struct ModeCase {
  Word mode;
  std::vector<Word> sizes;
  std::string entered;
  /// The words of the ID rows: an array's size, or the listed IDs in the order stored.
  std::vector<std::vector<Word>> id_words;
  Word count_word;
  Word slots;
  /// The 1-based slots that entries fill; all others hold the default.
  std::map<Word, Real> filled;
};

class SentenceModes : public InputTest {
 protected:
  SentenceModes() { expect_no_records_left(); }

  static host::Sentences sentence_of(const ModeCase& mode) {
    host::Keywords rows;
    for (const Word size : mode.sizes) {
      rows.push_back({.keyword = "I" + std::to_string(rows.size() + 1),
                      .type = DataType::integer,
                      .label = size != 0 ? size : standin::kNoLimit});
    }
    rows.push_back({.keyword = "X", .default_rule = DefaultRule::use_default, .real_default = kDefault});
    return {{"S", mode.mode, rows}};
  }

  /// Runs IU_CALGEN over the paragraph, releases it, and gives the results of its sentences.
  static Results calgen(Word paragraph, Word& status, Word merge = 0, const Results* earlier = nullptr,
                        Word last = 1) {
    const Record earlier_integers = store(earlier ? earlier->integers : std::vector<Word>{});
    const RealRecord earlier_reals = store_reals(earlier ? earlier->reals : std::vector<Real>{});
    std::array<Word, 6> out{};
    IU_CALGEN(1, last, paragraph, 0, merge, earlier ? earlier_integers.location() : 0,
              earlier ? earlier_reals.location() : 0, out[0], out[1], out[2], out[3], out[4], out[5], status);
    IU_FCFI(paragraph);
    release_all(std::vector{earlier_integers.id(), earlier_reals.id()});

    // A failed pass hands over nothing.
    if (out[0] == 0) return {};
    const std::span<Word> integers = Record{out[0]}.words(0, out[2]);
    const std::span<Real> reals = RealRecord{out[3]}.reals().first(out[5]);
    Results results{{integers.begin(), integers.end()}, {reals.begin(), reals.end()}};
    release_all(std::vector{out[0], out[3]});
    return results;
  }

  Results generate(const host::Sentences& sentences, std::string_view text, Word merge = 0,
                   const Results* earlier = nullptr) {
    Word status = -1;
    Results results = calgen(read(sentences, text).id(), status, merge, earlier);
    EXPECT_EQ(status, 0) << message_text();
    return results;
  }

  Results generate(const ModeCase& mode, std::string_view text, Word merge = 0,
                   const Results* earlier = nullptr) {
    return generate(sentence_of(mode), text, merge, earlier);
  }

  static void expect_slots(const ModeCase& mode, const Results& results) {
    const Word id_rows = std::ssize(mode.sizes);
    ASSERT_GE(std::ssize(results.integers), id_rows + 2);
    for (Word row = 1; row <= id_rows; ++row) {
      SCOPED_TRACE(row);
      const Word word = results.integers[row - 1];
      if (mode.sizes[row - 1] != 0) {
        EXPECT_THAT(std::vector{word}, ElementsAreArray(mode.id_words[row - 1]));
      } else {
        const auto listed = std::span{results.integers}.subspan(word - 1, mode.count_word);
        EXPECT_THAT(std::vector(listed.begin(), listed.end()), ElementsAreArray(mode.id_words[row - 1]));
      }
    }
    EXPECT_EQ(results.integers[id_rows + 1], mode.count_word);

    std::vector<Real> expected(mode.slots, kDefault);
    for (const auto& [slot, value] : mode.filled) expected.at(slot - 1) = value;
    const Word position = results.integers[id_rows];
    ASSERT_EQ(position, 1);
    EXPECT_THAT(results.reals, ElementsAreArray(expected));
  }
};

// Sizes 2, 3 and 4 for rows 1, 2 and 3. The slot formulas, from the outermost level in:
// mode 2: g; 3: i1; 4: (g-1)N2 + i2; 5: (g-1)N1 + i1; 6: (i2-1)N1 + i1; 7: (g-1)N2N3 + (i3-1)N2 + i2;
// 8: (g-1)N1N3 + (i3-1)N1 + i1; 9: ((i3-1)N2 + i2-1)N1 + i1. Modes 2, 4 and 7 sort their list.
const ModeCase kEntered[] = {
    {1, {}, "S 10 / 20", {}, 2, 2, {{1, 10}, {2, 20}}},
    // 7 is entered twice and keeps the later value; sorting puts 3 first.
    {2, {0}, "S 7 10 / 3 20 / 7 30", {{3, 7}}, 2, 2, {{1, 20}, {2, 30}}},
    {3, {5}, "S 4 10 / 2 20", {{5}}, 5, 5, {{4, 10}, {2, 20}}},
    // Before sorting (7,2) fills 2, (3,1) fills 4 and (7,3) fills 3; the blocks of 3 then swap.
    {4, {0, 3}, "S 7 2 10 / 3 1 20 / 7 3 30", {{3, 7}, {3}}, 2, 6, {{1, 20}, {5, 10}, {6, 30}}},
    {5, {2, 0}, "S 1 7 10 / 2 3 20 / 2 7 30", {{2}, {7, 3}}, 2, 4, {{1, 10}, {2, 30}, {4, 20}}},
    {6, {2, 3}, "S 2 3 10 / 1 2 20", {{2}, {3}}, 6, 6, {{6, 10}, {3, 20}}},
    // Before sorting (7,2,3) fills 6 and (3,1,2) fills 9; the blocks of 6 then swap.
    {7, {0, 2, 3}, "S 7 2 3 10 / 3 1 2 20", {{3, 7}, {2}, {3}}, 2, 12, {{3, 20}, {12, 10}}},
    {8, {2, 0, 3}, "S 2 7 3 10 / 1 3 2 20", {{2}, {7, 3}, {3}}, 2, 12, {{6, 10}, {9, 20}}},
    {9, {2, 3, 4}, "S 1 3 2 10 / 2 1 4 20", {{2}, {3}, {4}}, 24, 24, {{11, 10}, {20, 20}}},
};

TEST_F(SentenceModes, EachEntryFillsTheSlotThatItsIdsName) {
  for (const ModeCase& mode : kEntered) {
    SCOPED_TRACE(mode.mode);
    expect_slots(mode, generate(mode, mode.entered));
  }
  EXPECT_THAT(messages(), IsEmpty());
}

struct MergeCase {
  Word mode;
  /// Entered after the sentence of kEntered for the mode; empty when it is not entered again.
  std::string entered;
  std::vector<std::vector<Word>> id_words;
  Word count_word;
  Word slots;
  std::map<Word, Real> filled;
};

// Earlier slots keep their values unless an entry names them again; new listed IDs come after the earlier.
const MergeCase kMerged[] = {
    {1, "", {}, 2, 2, {{1, 10}, {2, 20}}},
    {1, "S 30", {}, 1, 1, {{1, 30}}},
    // Earlier list 3, 7; 5 is new and 3 is entered again. Sorted: 3, 5, 7.
    {2, "S 5 40 / 3 50", {{3, 5, 7}}, 3, 3, {{1, 50}, {2, 40}, {3, 30}}},
    {3, "S 1 30 / 4 40", {{5}}, 5, 5, {{1, 30}, {2, 20}, {4, 40}}},
    {3, "", {{5}}, 5, 5, {{4, 10}, {2, 20}}},
    // Blocks of 3 for 3, 7 and then 5: (5,1) fills 7 and (7,1) fills 4; sorting puts 5's block second.
    {4, "S 5 1 40 / 7 1 50", {{3, 5, 7}, {3}}, 3, 9, {{1, 20}, {4, 40}, {7, 50}, {8, 10}, {9, 30}}},
    // Blocks of 2 for 7, 3 and then 5, never sorted.
    {5, "S 1 5 40 / 1 3 50", {{2}, {7, 3, 5}}, 3, 6, {{1, 10}, {2, 30}, {3, 50}, {4, 20}, {5, 40}}},
    {6, "S 1 1 30 / 2 3 40", {{2}, {3}}, 6, 6, {{1, 30}, {3, 20}, {6, 40}}},
    // (3,2,1) fills 2 of 3's block, which comes first.
    {7, "S 3 2 1 30", {{3, 7}, {2}, {3}}, 2, 12, {{2, 30}, {3, 20}, {12, 10}}},
    // A third block for 5: (1,5,1) fills 13.
    {8, "S 1 5 1 30", {{2}, {7, 3, 5}, {3}}, 3, 18, {{6, 10}, {9, 20}, {13, 30}}},
    {9, "S 2 3 4 30 / 1 3 2 40", {{2}, {3}, {4}}, 24, 24, {{11, 40}, {20, 20}, {24, 30}}},
};

TEST_F(SentenceModes, MergingKeepsTheEarlierSlotsThatNoEntryNamesAgain) {
  for (const MergeCase& merge : kMerged) {
    SCOPED_TRACE(merge.mode);
    SCOPED_TRACE(merge.entered);
    const ModeCase& first = kEntered[merge.mode - 1];
    const Results earlier = generate(first, first.entered);
    // A paragraph without the sentence still gets its slots from the earlier results.
    const std::string text = merge.entered.empty() ? "" : merge.entered;
    const ModeCase expected{merge.mode,       first.sizes, text,        merge.id_words,
                            merge.count_word, merge.slots, merge.filled};
    expect_slots(expected, generate(first, text, 1, &earlier));
  }
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(SentenceModes, AnEditRunMergesWhereTheTableAsksForIt) {
  const ModeCase& mode = kEntered[2];
  const Results earlier = generate(mode, mode.entered);
  const auto merged_in_edit_run = [&](Word rule, Word edit_mode) {
    host::Sentences sentences = sentence_of(mode);
    sentences[0].keywords[0].access_rule = rule;
    settings().edit_mode() = edit_mode;
    edit_marks().merge_forced() = -1;
    const Results results = generate(sentences, "S 1 30", 0, &earlier);
    settings().edit_mode() = 0;
    return std::pair{results.reals, edit_marks().merge_forced()};
  };
  // Slot 2 keeps its earlier value only when merging.
  const std::vector<Real> merged{30, 20, kDefault, 10, kDefault};
  const std::vector<Real> alone{30, kDefault, kDefault, kDefault, kDefault};
  EXPECT_EQ(merged_in_edit_run(2, 1), std::pair(merged, Word{1}));
  EXPECT_EQ(merged_in_edit_run(2, 0), std::pair(alone, Word{0}));
  EXPECT_EQ(merged_in_edit_run(1, 1), std::pair(alone, Word{0}));
}

TEST_F(SentenceModes, AFaultInTheIdsOrAMissingIntegerEndsTheSentence) {
  const auto with = [](Word mode, std::vector<Word> sizes, standin::KeywordDefinition last) {
    host::Sentences sentences = sentence_of({mode, std::move(sizes)});
    sentences[0].keywords.back() = std::move(last);
    return sentences;
  };
  const standin::KeywordDefinition real{.keyword = "X"};
  const standin::KeywordDefinition required_real{.keyword = "X", .default_rule = DefaultRule::required};
  const standin::KeywordDefinition required_integer{
      .keyword = "N", .type = DataType::integer, .default_rule = DefaultRule::required};
  const standin::KeywordDefinition required_name{
      .keyword = "T", .type = DataType::name, .default_rule = DefaultRule::required, .name_default = "NONE"};
  const struct {
    host::Sentences sentences;
    std::string text;
    Word status;
    std::string routine;
    Word number;
    Severity severity;
    std::string phrase;
  } cases[] = {
      {with(3, {5}, real), "S 7 1.5", 2, "ULINT", 1, Severity::error, "WHICH IS GREATER THAN THE UPPER"},
      {with(3, {5}, real), "S -1 1.5", 2, "GENSEN", 3, Severity::error, "NOT IN THE RANGE OF 1 TO"},
      {with(9, {5000, 5000, 5000}, real), "S 1 1 1 1.5", 2, "GENSEN", 4, Severity::error, "MORE THAN"},
      {with(3, {3}, required_integer), "S 2 N=1", 2, "PITKW", 1, Severity::error, "PARAGRAPH IGNORED."},
      // A missing real or name is reported, but the reading goes on.
      {with(3, {3}, required_real), "S 2 X=1", 0, "PRTKW", 1, Severity::error, "BUT WAS NOT ENTERED."},
      {with(3, {3}, required_name), "S 2 T=A", 0, "PCTKW", 1, Severity::error,
       "T BUT WAS NOT ENTERED. \"NONE \" USED."},
      // Mode 1 packing has made vectors of it, which the words of mode 0 would misread, so it ends.
      {with(10, {}, real), "S 1.5", 2, "GENSEN", 1, Severity::table_fault, "MODE = \" 10\""},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.text);
    Word status = -1;
    calgen(read(each.sentences, each.text).id(), status);
    EXPECT_EQ(status, each.status);
    const auto printed = take_messages();
    ASSERT_FALSE(printed.empty());
    EXPECT_THAT(printed.front(), IsMessage(each.routine, each.number, each.severity, each.phrase));
  }
}

TEST_F(SentenceModes, AModeOutOfRangeIsReportedAndTheSentenceReadAsModeZero) {
  const struct {
    Word mode;
    std::string text;
    std::vector<Real> reals;
    std::string phrase;
  } cases[] = {
      {10, "S 1.5", {1.5}, "MODE = \" 10\""},
      {-1, "S 1.5", {1.5}, "MODE = \" -1\""},
      {10, "", {kDefault}, "MODE = \" 10\""},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.mode);
    Word status = -1;
    const Results results = calgen(read_as_entered(sentence_of({each.mode, {}}), each.text).id(), status);
    EXPECT_EQ(status, 0);
    EXPECT_THAT(results.integers, IsEmpty());
    EXPECT_THAT(results.reals, ElementsAreArray(each.reals));
    const auto printed = take_messages();
    ASSERT_EQ(printed.size(), 1U);
    EXPECT_THAT(printed.front(), IsMessage("GENSEN", 1, Severity::table_fault, each.phrase));
  }
}

// A text word would be above any limit, and is never held to one.
TEST_F(SentenceModes, AKeywordValueAboveItsLimitEndsTheSentenceButTextIsNotCapped) {
  const host::Sentences sentences{{"S",
                                   1,
                                   {{.keyword = "T", .type = DataType::short_text, .label = 3},
                                    {.keyword = "N", .type = DataType::integer, .label = 3}}}};
  EXPECT_THAT(generate(sentences, "S T=AB N=2").integers, ElementsAre(4, 5, 1, text_word("AB"), 2));
  EXPECT_THAT(messages(), IsEmpty());

  Word status = -1;
  calgen(read(sentences, "S T=AB N=5").id(), status);
  EXPECT_EQ(status, 2);
  EXPECT_THAT(take_messages(), ElementsAre(IsMessage("ULINT", 1, Severity::error, "N IS: \" 5\"")));
}

TEST_F(SentenceModes, AValueListBeyondItsLimitKeepsItsFirstValues) {
  const auto limited_to = [](Word limit) {
    return host::Sentences{{"S",
                            0,
                            {{.keyword = "L",
                              .type = DataType::integer,
                              .list_flag = 1,
                              .label = 50'000'000,
                              .label_argument = limit}}}};
  };
  EXPECT_THAT(generate(limited_to(3), "S L=1 2 3 1 2").integers, ElementsAre(3, 3, 1, 2, 3));
  EXPECT_THAT(take_messages(), ElementsAre(IsMessage("GENSEN", 2, Severity::error, "NO GREATER THAN")));

  // A limit below 0 takes no value at all.
  EXPECT_THAT(generate(limited_to(-1), "S L=1 2 3").integers, ElementsAre(0, 0));
  EXPECT_THAT(take_messages(), ElementsAre(IsMessage("GENSEN", 2, Severity::error, "NO GREATER THAN")));

  // The marker that stands for no limit, as everywhere else.
  EXPECT_THAT(generate(limited_to(-imiss()), "S L=1 2 3 1 2").integers, ElementsAre(5, 3, 1, 2, 3, 1, 2));
  EXPECT_THAT(messages(), IsEmpty());
}

// The parser may store a position with either sign; the row's type says which record holds the values.
TEST_F(SentenceModes, APlainSentenceReadsAPositionWithoutItsSign) {
  const host::Sentences sentences{{"S",
                                   0,
                                   {{.keyword = "N", .type = DataType::integer},
                                    {.keyword = "T", .type = DataType::name},
                                    {.keyword = "L", .type = DataType::integer, .list_flag = 1}}}};
  const Paragraph paragraph = read(sentences, "S N=9 T=AB L=4 6");
  const Sentence sentence{paragraph.first_sentence()};
  for (const Word row : one_to(3)) sentence.position(row) *= -1;
  Word status = -1;
  const Results results = calgen(paragraph.id(), status);
  EXPECT_EQ(status, 0);
  EXPECT_THAT(results.integers, ElementsAre(9, text_word("AB"), kBlankWord, 2, 6, 4, 6));
}

// A paragraph that was not named for its subobjects has none, whatever was left from before.
TEST_F(SentenceModes, TheSetUpForgetsASubobjectSentenceOfNoParagraph) {
  read({{"SUBOBJECTS", 0, {{.keyword = "N", .type = DataType::integer}}}}, "SUBOBJECTS N=1");
  subobjects().paragraph() = 0;
  subobjects().sentence() = 77;
  std::array<Word, 6> results{};
  for (const Word phase : {1, 3}) {
    Word status = -1;
    IU_GENSEN(phase, status, 0, 0, 0, 0, 0, 0, results[0], results[1], results[2], results[3], results[4],
              results[5], 0, 0, 0);
    if (phase == 1) {
      EXPECT_EQ(subobjects().sentence(), 0);
    }
  }
  release_all(std::vector{results[0], results[3]});
}

// Without the sentence an array level keeps its size; with no slot at all the block is only sizes and zeros.
TEST_F(SentenceModes, ASentenceNotEnteredKeepsItsSizesOrDefaults) {
  const auto not_entered = [&](Word mode, const std::vector<Word>& labels) {
    host::Keywords rows;
    for (const Word label : labels)
      rows.push_back({.keyword = "I", .type = DataType::integer, .label = label});
    rows.push_back({.keyword = "X", .default_rule = DefaultRule::use_default, .real_default = kDefault});
    return generate(host::Sentences{{"S", mode, rows}}, "");
  };
  const Results defaults = not_entered(3, {4});
  EXPECT_THAT(defaults.integers, ElementsAre(4, 1, 4));
  EXPECT_THAT(defaults.reals, ElementsAre(kDefault, kDefault, kDefault, kDefault));

  const struct {
    Word mode;
    std::vector<Word> labels;
    std::vector<Word> block;
  } empty[] = {{3, {0}, {0, 0, 0}}, {6, {2, 0}, {2, 0, 0, 0}}, {2, {standin::kNoLimit}, {0, 0, 0}}};
  for (const auto& [mode, labels, block] : empty) {
    const Results results = not_entered(mode, labels);
    EXPECT_EQ(results.integers, block) << mode;
    EXPECT_THAT(results.reals, IsEmpty()) << mode;
  }
}

// Real lists lie behind the real scalars of the whole pass, and integer vectors behind the whole index.
TEST_F(SentenceModes, TheHandOverCountsPositionsFromTheStartOfEachResult) {
  const host::Sentences sentences{
      {"A", 0, {{.keyword = "N", .type = DataType::integer}, {.keyword = "X"}}},
      {"B", 1, {{.keyword = "L", .list_flag = 1}}},
  };
  Word status = -1;
  const Results results = calgen(read(sentences, "A N=7 X=4.5\nB L=1.5 2.5").id(), status, 0, nullptr, 2);
  EXPECT_EQ(status, 0);
  // N; then B's pair table at 4 and its count; the pair: two values from real 2.
  EXPECT_THAT(results.integers, ElementsAre(7, 4, 1, 2, 2));
  EXPECT_THAT(results.reals, ElementsAre(4.5, 1.5, 2.5));
}

TEST_F(SentenceModes, ListedIdsStayInTheOrderEnteredWhenAskedTo) {
  const ModeCase& mode = kEntered[1];
  const ModeCase unsorted{2, {0}, "", {{7, 3}}, 2, 2, {{1, 30}, {2, 20}}};
  expect_slots(unsorted, generate(mode, mode.entered, 2));
}

// The positions of the lists are relocated at the hand-over, which shows whether their flags moved too.
TEST_F(SentenceModes, SortingMovesNamesAndListsWithTheirIds) {
  const host::Sentences sentences{{"S",
                                   2,
                                   {{.keyword = "I", .type = DataType::integer},
                                    {.keyword = "L", .type = DataType::integer, .list_flag = 1},
                                    {.keyword = "T", .type = DataType::name}}}};
  const Results results = generate(sentences, "S 3 L=30 31 T=C / 1 L=10 T=A / 2 T=B");
  const auto words = [&](Word position, Word count) {
    return std::vector<Word>(results.integers.begin() + position - 1,
                             results.integers.begin() + position - 1 + count);
  };
  ASSERT_EQ(results.integers.size(), 4U + 3 + 2 * 3 + 3 + 2 * 3);
  EXPECT_EQ(results.integers[3], 3);
  EXPECT_THAT(words(results.integers[0], 3), ElementsAre(1, 2, 3));

  std::vector<std::vector<Word>> lists;
  const std::vector<Word> pairs = words(results.integers[1], 6);
  for (std::size_t slot = 0; slot < 3; ++slot) {
    lists.push_back(pairs[2 * slot] > 0 ? words(pairs[2 * slot + 1], pairs[2 * slot]) : std::vector<Word>{});
  }
  EXPECT_THAT(lists, ElementsAre(ElementsAre(10), IsEmpty(), ElementsAre(30, 31)));
  EXPECT_EQ(unpack(words(results.integers[2], 6)), "A       B       C       ");
}

/// Mode 0 reads the sentence as entered, keyword by keyword: one word for an integer, a length and a position
/// for a list, and a real among the real scalars.
TEST_F(SentenceModes, APlainSentenceHasOneValueOrListForEachKeyword) {
  const host::Sentences sentences{
      {"S",
       0,
       {{.keyword = "N",
         .type = DataType::integer,
         .default_rule = DefaultRule::use_default,
         .integer_default = 5},
        {.keyword = "X", .default_rule = DefaultRule::use_default, .real_default = kDefault},
        {.keyword = "L", .type = DataType::integer, .list_flag = 1},
        {.keyword = "Y", .default_rule = DefaultRule::use_default, .real_default = kDefault}}}};

  // N, then L's length and position; the list's values follow the index.
  const Results entered = generate(sentences, "S N=9 L=4 6 8 Y=2.5");
  EXPECT_THAT(entered.integers, ElementsAre(9, 3, 4, 4, 6, 8));
  EXPECT_THAT(entered.reals, ElementsAre(kDefault, 2.5));

  const Results defaults = generate(sentences, "");
  EXPECT_THAT(defaults.integers, ElementsAre(5, 0, 0));
  EXPECT_THAT(defaults.reals, ElementsAre(kDefault, kDefault));

  // A sentence not entered again is the earlier one whole. One that is keeps only the earlier scalars.
  const Results copied = generate(sentences, "", 1, &entered);
  EXPECT_THAT(copied.integers, ElementsAre(9, 3, 4, 4, 6, 8));
  EXPECT_THAT(copied.reals, ElementsAre(kDefault, 2.5));
  const Results merged = generate(sentences, "S X=1.5", 1, &entered);
  EXPECT_THAT(merged.integers, ElementsAre(9, 0, 0));
  EXPECT_THAT(merged.reals, ElementsAre(1.5, 2.5));
  EXPECT_THAT(messages(), IsEmpty());
}

}  // namespace
}  // namespace flowdeck

namespace flowdeck {
namespace {

/// Text and subobject values are records of their own, which the sentence owns until they are converted.
TEST_F(SentenceModes, NoRecordIsLeftBehindInEitherFormOrAfterAFailure) {
  const auto sentences = [](Word mode, host::Keywords ids) {
    ids.push_back({.keyword = "NOTE", .type = DataType::text_record});
    ids.push_back({.keyword = "PART", .type = DataType::subobject, .second_type = 1});
    ids.push_back({.keyword = "N", .type = DataType::integer, .default_rule = DefaultRule::required});
    ids.push_back({.keyword = "PARTS", .type = DataType::subobject, .second_type = 1, .list_flag = 1});
    return host::Sentences{{"S", mode, ids}};
  };
  const host::Keywords array{{.keyword = "I", .type = DataType::integer, .label = 3}};
  const struct {
    host::Sentences sentences;
    std::string text;
    Word status;
  } cases[] = {
      {sentences(0, {}), "S NOTE=A PART=2 N=1 PARTS=5 6", 0},
      {sentences(1, {}), "S NOTE=A PART=2 N=1 PARTS=5 6 / NOTE=B PART=3 N=2", 0},
      {sentences(3, array), "S 1 NOTE=A PART=2 N=1 / 2 NOTE=B PART=3 N=2 / 3 N=3", 0},
      // An ID beyond its array, a missing required value, and a part that is no number.
      {sentences(3, array), "S 4 NOTE=A PART=2 N=1", 2},
      {sentences(0, {}), "S NOTE=A PART=2", 2},
      {sentences(1, {}), "S NOTE=A PART=2 N=1 / NOTE=B PART=SIDE N=2 / NOTE=C PART=4 N=3", 2},
      {sentences(0, {}), "S NOTE=A PART=2 N=1 PARTS=5 TOP 6", 2},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.text);
    EXPECT_THAT(records_left_by([&] {
                  Word unpacked = read_as_entered(each.sentences, each.text).id();
                  IU_PACKS0(Record{unpacked}.location());
                  IU_FCFI(unpacked);
                }),
                IsEmpty());
    EXPECT_THAT(records_left_by([&] {
                  Word status = -1;
                  const Results results = calgen(read(each.sentences, each.text).id(), status);
                  EXPECT_EQ(status, each.status);
                  // The text records have moved to the results, whose caller frees them.
                  for (const Word word : results.integers) {
                    if (is_record_id(word)) release(word);
                  }
                }),
                IsEmpty());
    take_messages();
  }
}

}  // namespace
}  // namespace flowdeck
