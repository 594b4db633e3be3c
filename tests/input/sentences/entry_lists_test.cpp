/*
 * Builds paragraphs from lists of entries through IU_PARFAK and checks the vectors of their first
 * sentence. Each test describes a sentence form, the entries and the flat arrays of integers and
 * reals from which the entries draw. build() reads the form into the sentence table, makes the
 * paragraph and returns its sentence, and the destructor releases that paragraph.
 */
#include "support/input_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class EntryListsTest : public InputTest {
 protected:
  using ListEntry = std::array<Word, 7>;

  ~EntryListsTest() override { IU_FCFI(paragraph_); }

  /// The first sentence of the paragraph built for one sentence form.
  Sentence build(const host::SentenceForm& form, const std::vector<ListEntry>& entries,
                 const std::vector<Word>& integers, const std::vector<Real>& reals = {}) {
    // The table must be in place before the call, which looks up the form by the number given in
    // the entries.
    tables().sentences() = read_table(language.add_sentences({form})).id();
    expect_no_records_left();
    // Streams are given by position, so inlet 3 becomes 103. Inlets and outlets have different
    // hundreds to show which list was used.
    const Word inlets[] = {101, 102, 103};
    const Word outlets[] = {201, 202, 203};
    // The entries are passed as one run of words, seven to each, so there must be at least one.
    // The number 33, the object B1 and the word 44 come back in the paragraph's head.
    IU_PARFAK(std::ssize(entries), integers.data(), reals.data(), entries.front().data(), 7, 33, "B1", 44,
              paragraph_, 0, inlets, 0, outlets);
    return Sentence{paragraph().first_sentence()};
  }

  Paragraph paragraph() const { return Paragraph{paragraph_}; }
  static std::vector<Word> integers(Word record) {
    return {words_of(record).begin(), words_of(record).end()};
  }
  static std::vector<Real> reals(Word record) {
    const std::span values = RealRecord{record}.reals();
    return {values.begin(), values.end()};
  }

 private:
  Word paragraph_ = 0;
};

TEST_F(EntryListsTest, SequentialEntriesDrawTheirValuesInRowOrder) {
  const Sentence sentence =
      build({"S",
             1,
             {{.keyword = "LIST", .type = DataType::stream, .second_type = 1, .list_flag = 1},
              {"SIZE"},
              {"INLET", DataType::stream, 1},
              {"RATE"}}},
            {{1, 0, 4, 1, 1, 0}, {1, 0, 4, 1, -1, 0}, {1, 0, 4, 4, 3, 0}},
            {2, 6, 3, /* second: */ 0, imiss(), /* the list: */ 1, 2}, {0.1, 0.2, 0.3, 0.4});

  EXPECT_EQ(paragraph().number(), 33);
  EXPECT_EQ(paragraph().creator_word(), 44);
  EXPECT_EQ(paragraph().object(), Name{"B1"});
  EXPECT_EQ(paragraph().sentence_count(), 1);
  ASSERT_EQ(sentence.entry_count(), 2);
  EXPECT_THAT(integers(sentence.vector<ValueList>(1)[0].record), ElementsAre(1, 2));
  EXPECT_EQ(sentence.vector<ValueList>(1)[1].count, 0);
  // The reals go to SIZE and RATE by turns: 0.1 and 0.3 to the first, 0.2 and 0.4 to the second.
  EXPECT_THAT(reals(sentence.vector_id(2)), ElementsAre(0.1, 0.3));
  // A missing position is not looked up among the inlets and stays missing.
  EXPECT_THAT(integers(sentence.vector_id(3)), ElementsAre(103, imiss()));
  EXPECT_THAT(reals(sentence.vector_id(4)), ElementsAre(0.2, 0.4));
}

TEST_F(EntryListsTest, IndexedEntriesTakeTheirElementOfEachArray) {
  const Name one = "ONE";
  const Name two = "TWO";
  const Sentence sentence =
      build({"S",
             2,
             {{"OUTLET", DataType::stream, 2},
              {"LABEL", DataType::name},
              {"SIZE"},
              {.keyword = "POINTS", .list_flag = 1}}},
            {{1, 1, 3, 1, 2, 2}, {1, 1, 3, 1, 1, 1}},
            {5, /* descriptors: */ 7, 2, 11, /* IDs: */ 2, 3, /* labels: */ one.words[0], one.words[1],
             two.words[0], two.words[1], /* lists: */ 0, 0, 2, 4},
            {0, 1.5, 2.5, 8, 9});

  EXPECT_THAT(integers(sentence.vector_id(1)), ElementsAre(203, 201));
  // A label takes two words, so element 2 is the second pair. The first entry asks for element 2
  // and the second for element 1, which turns the order round.
  EXPECT_EQ(unpack(words_of(sentence.vector_id(2))), "TWO     ONE     ");
  EXPECT_THAT(reals(sentence.vector_id(3)), ElementsAre(2.5, 1.5));
  // The pair 2 and 4 stands for two reals from the fourth on, 8 and 9. The pair of zeros gives no
  // record at all.
  EXPECT_THAT(reals(sentence.vector<ValueList>(4)[0].record), ElementsAre(8, 9));
  EXPECT_EQ(sentence.vector<ValueList>(4)[1].record, 0);
}

TEST_F(EntryListsTest, ThePeriodSplitsAnElementIntoTwoIdsAndAThirdStaysEmpty) {
  const DataType id = DataType::integer;
  const Sentence sentence = build({"S", 9, {{"I", id}, {"J", id}, {"K", id}, {"PAIR", id, code_of(id), 1}}},
                                  {{1, 1, 1, 1, 7, 5, 3}}, {3, 6, 10, 20, 30, 1, 2, 3, 4, 5, 6, 77});
  // K has no third ID to take and is left missing. PAIR has a second type, so its entry holds two
  // values, of which just the first, 77, is given.
  const std::vector<Word> expected[] = {{1}, {30}, {imiss()}, {77, imiss()}};
  for (const Word row : one_to(4)) {
    EXPECT_THAT(integers(sentence.vector_id(row)), ElementsAreArray(expected[row - 1])) << row;
  }
}

// Packing takes a whole value of an ID row, which must not run on into the next row's.
TEST_F(EntryListsTest, AnIdOfAWideRowIsFollowedByAnEmptyValue) {
  const Sentence sentence =
      build({"S", 2, {{"ID", DataType::name}, {"N", DataType::integer}}}, {{1, 0, 1, 1, 5, 0}}, {77});
  // A name takes two words but the entry gives one, 5. The second is filled from no_id(), so 77
  // remains the value of N.
  EXPECT_THAT(integers(sentence.vector_id(1)), ElementsAre(5, no_id().words[1]));
  EXPECT_THAT(integers(sentence.vector_id(2)), ElementsAre(77));
}

}  // namespace
}  // namespace flowdeck
