/*
 * Exercises library routines on records of plain words: the global list heads, names in lists,
 * linked records and stream paths. The tests build their records by hand, call a routine, and
 * compare the words that remain with what the routine gives back, often through its reference
 * arguments.
 */
#include <numeric>

#include "platform/conversion.h"
#include "shared/hierarchy.h"
#include "shared/records/globals.h"
#include "standin/flowsheet.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::Each;
using testing::ElementsAre;

class Lists : public EngineTest {
 protected:
  using Heads = std::array<Word, 38>;

  // Works on its own copy of the heads and returns it, which serves modes that take heads as well
  // as modes that give them.
  static Heads copy_heads(Word mode, Heads heads = {}) {
    Word count = 0;
    IU_SPRDIR(mode, heads.data(), count);
    EXPECT_EQ(count, 38);
    return heads;
  }

  static Heads heads_from(Word first) {
    Heads heads{};
    std::iota(heads.begin(), heads.end(), first);
    return heads;
  }
};

// Heads 100 to 137 go to the global record by mode 2, and the heads are then set to 200 to 237.
// After mode 1 most are back at their first values, but 31 to 34 and 36 hold 231 to 234 and 236,
// and the last is 0.
TEST_F(Lists, AllHeadsButTheLastSurviveInTheGlobalRecord) {
  copy_heads(6, heads_from(100));
  copy_heads(2);
  for (const auto& [head, word] :
       {std::pair{0, 74}, {10, 84}, {11, 2}, {17, 9}, {22, 15}, {25, 86}, {35, 196}}) {
    EXPECT_EQ(glob2().word(word), 100 + head);
  }
  copy_heads(6, heads_from(200));
  copy_heads(3);
  copy_heads(4);
  EXPECT_THAT(copy_heads(5), Each(0));

  copy_heads(1);
  Heads expected = heads_from(100);
  for (const Word head : {31, 32, 33, 34, 36}) expected[head] += 100;
  expected.back() = 0;
  EXPECT_EQ(copy_heads(5), expected);
}

// Names are pairs of words, so 1, 3 is entry 2. With a count of 2 the pair 4, 5 is not found,
// although the record holds it third.
TEST_F(Lists, ANameIsSoughtAmongTheCountedEntriesOnly) {
  const Word list = store(std::array<Word, 6>{1, 2, 1, 3, 4, 5}).id();
  Word status = 0;
  Word position = 0;
  IU_CHEKST(1, 3, list, 3, status, position);
  EXPECT_EQ(std::pair(status, position), std::pair(2L, 2L));
  IU_CHEKST(4, 5, list, 2, status, position);
  EXPECT_EQ(std::pair(status, position), std::pair(1L, 2L));
  IU_CHEKST(1, 2, 0, 0, status, position);
  EXPECT_EQ(status, 1);
}

TEST_F(Lists, ASlotInUseMakesARecordId) {
  const Word id = allocate(1).id();
  EXPECT_EQ(IU_ISBDNO(id), 1);
  EXPECT_EQ(IU_ISBDNO(id + id_base()), 1);
  // The negative of a good ID, 0 and a number past the highest slot are refused.
  for (const Word other : {-id, Word{0}, highest_slot() + 1}) EXPECT_EQ(IU_ISBDNO(other), 0);
  release(id);
  EXPECT_EQ(IU_ISBDNO(id), 0);
}

// The record is a count, one more word and four entries of three words. The two names 1, 1 remove
// the entries ending in 10 and 30 and leave 40, so the count falls to 2 and 14 words become 8.
TEST_F(Lists, EachNameRemovesOneEntryAndTheRecordShrinks) {
  const Record list = store(std::array<Word, 14>{4, 99, 1, 1, 10, 2, 2, 20, 1, 1, 30, 1, 1, 40});
  std::array<Name, 3> names;
  names[0].words = names[2].words = {1, 1};
  Word location = list.location();
  IU_NBLCRM(list.id(), location, 2, 3, 3, names.data());
  EXPECT_THAT(words_of(list.id()), ElementsAre(2, 99, 2, 2, 20, 1, 1, 40));
  EXPECT_EQ(location, Record{list.id()}.location());
}

TEST_F(Lists, UnlinkingMendsTheNeighboursAndTheEnds) {
  const std::array records{allocate(2), allocate(2), allocate(2)};
  const auto& [first, middle, last] = records;
  // Word 0 links back and word 1 links forward.
  first.word(1) = last.word(0) = middle.id();
  Word head = middle.word(0) = first.id();
  Word tail = middle.word(1) = last.id();

  IU_RCHAIN(tail, head, 0, middle.location());
  EXPECT_EQ(first.word(1), last.id());
  EXPECT_EQ(last.word(0), first.id());
  IU_RCHAIN(tail, head, 0, first.location());
  EXPECT_THAT((std::array{head, tail}), Each(last.id()));
  IU_RCHAIN(tail, head, 0, last.location());
  EXPECT_THAT((std::array{head, tail}), Each(0));
}

// A dot parts the level from the stream. H1 lies directly below the top and is found; INNER lies
// below H1, so it is not, and level becomes -1. Plain S1 is found too, with level 0.
TEST_F(Lists, AConnectedStreamMayLieOneLevelDown) {
  const Word plant = standin::add_level("H1");
  standin::add_level("INNER", plant);
  const Word feed_stream = standin::add_object("S1", HDKIND::stream, allocate(8).id(), plant);
  const Word long_stream = standin::add_object("LONGSTRE", HDKIND::stream, allocate(8).id(), plant);

  struct Case {
    std::string path;
    Word report;
    Name name;
    Word stream, level;
    std::vector<Word> message_numbers;
    Word word_count = 1;
  };
  for (const Case& each : std::vector<Case>{{"S1", 1, "S1", feed_stream, 0, {}},
                                            {"S2", 1, "S2", 0, 0, {}},
                                            {"H1.S1", 1, "S1", feed_stream, plant, {}},
                                            {"H1.S2", 0, "S2", 0, plant, {}},
                                            {"H1.S2", 1, "S2", 0, plant, {2}},
                                            {"H1.B.C", 1, "B.C", 0, plant, {1}},
                                            {"INNER.S1", 0, "S1", 0, -1, {3}},
                                            // The level's stream is named by its first 8 characters.
                                            {"H1.LONGSTREAM", 1, "LONGSTRE", long_stream, plant, {}, 2}}) {
    SCOPED_TRACE(each.path);
    Word text = 0;
    DMS_CS2NBS(each.path.data(), text, each.path.size());
    // Starting values that no case expects, so an output left unset fails the comparison.
    Name name = "LEFTOVER";
    Word word_count = 0;
    Word stream = -2;
    Word level = -2;
    IU_CNNSTR(top_level(), text, word_count, name.words.data(), stream, level, each.report);
    EXPECT_EQ(std::tuple(name, word_count, stream, level),
              std::tuple(each.name, each.word_count, each.stream, each.level));
    EXPECT_EQ(message_numbers(), each.message_numbers);
    messages().clear();
  }
}

}  // namespace
}  // namespace flowdeck
