/*
 * Fetches copies of report options with IU_GETRPTOP, frees them with IU_DELRPTOP, and builds
 * chains of CBLOCK options with IU_CBRSM1. A level's own record is copied with its lists, one
 * inherited from a level above comes without them, and a global record, once switched on, replaces
 * either with its lists cut to objects of the current level. The caller owns the copy and
 * everything hanging on it. Most tests call expect_no_records_left() before copying, so whatever
 * they make after that has to be released before they end.
 */
#include <initializer_list>
#include <vector>

#include "flowdeck/hierarchy.h"
#include "shared/hierarchy.h"
#include "shared/records/globals.h"
#include "standin/flowsheet.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The numbers are the kinds IU_GETRPTOP expects; kUnit shows up as call type 4 in its error text.
enum Kind : Word { kBlock = 1, kStream, kCblock, kUnit };

/// Three levels: the top, OUTER in it and INNER in that, which is current while options are asked for.
class ReportOptionsTest : public EngineTest {
 protected:
  // The tests use only the object's ID and level, so a record of one word is enough.
  static Word object(const char* name, HDKIND kind, Word level) {
    return standin::add_object(name, kind, allocate(1).id(), level);
  }
  static Word list(std::initializer_list<Word> ids) { return store(std::vector<Word>(ids)).id(); }
  static std::vector<Word> words(Word id) {
    const auto all = Record{id}.words();
    return {all.begin(), all.end()};
  }

  /// Options whose word k holds 1000 + k.
  static Record options(Word size = 30) {
    // Recognisable numbers show which words a copy takes over unchanged and which it rewrites.
    const Record record = allocate(size);
    for (Word k = 0; k < size; ++k) record.word(k) = 1000 + k;
    return record;
  }

  /// The copy in force at INNER.
  Record copy(Word kind) const {
    // Makes INNER current just for the call, since the routine takes the level from there and not
    // from an argument.
    const InLevel at{inner};
    Word id = 0;
    Word location = 0;
    IU_GETRPTOP(kind, id, location);
    // Without a record there is no location to check, so the location is compared with itself and
    // passes. The result then has ID 0, which callers test for.
    EXPECT_EQ(location, id != 0 ? Record{id}.location() : location);
    return Record{At{id != 0 ? DMS_LOCATI(id) : 0}, id};
  }

  // Makes a fresh global record on each call, so a second call drops the kind set by the first.
  // The record's ID goes in word 7 for blocks, 9 for streams, 11 for CBLOCKs and 27 for units.
  void switch_global_on(Word kind_word, Word record) const {
    const Record global = allocate(30);
    glob2().report_options() = global.id();
    global.word(kind_word) = record;
    global_report_options_on() = 1;
  }

  // The order of these members matters: each level needs the one above it, and the objects need
  // their levels.
  Word top = top_level();
  Word outer = standin::add_level("OUTER", top);
  Word inner = standin::add_level("INNER", outer);
  Word block_in = object("B1", HDKIND::block, inner);
  Word block_out = object("B2", HDKIND::block, outer);
  Word stream_in = object("S1", HDKIND::stream, inner);
  Word stream_out = object("S2", HDKIND::stream, outer);
};

TEST_F(ReportOptionsTest, AnOwnStreamRecordIsCopiedDeeplyAndReleasedWhole) {
  const Record source = options();
  const Word own_list = list({stream_in, stream_out});
  const Record further = allocate(25);
  const Word further_list = list({stream_out});
  // Words 21 and 22 of a further record play the part that words 26 and 27 play in the stream
  // record itself: a sign for including or excluding, and the list.
  further.word(21) = -1;
  further.word(22) = further_list;
  // The list starts with the number of further records, followed by their IDs.
  const Word further_records = list({1, further.id()});
  source.word(25) = further_records;
  source.word(26) = 1;
  source.word(27) = own_list;
  HIERDT{inner}.report_options(kStream) = source.id();
  expect_no_records_left();

  const Record made = copy(kStream);
  ASSERT_NE(made.id(), 0);
  EXPECT_NE(made.id(), source.id());
  EXPECT_EQ(made.word(20), 1020);
  // Sharing a list with the source would let the release of the copy destroy the level's own
  // options, so each list and further record must have a new ID.
  EXPECT_NE(made.word(27), own_list);
  EXPECT_THAT(words(made.word(27)), ElementsAre(stream_in, stream_out));
  EXPECT_NE(made.word(25), further_records);
  const Word further_copy = Record{made.word(25)}.word(1);
  EXPECT_NE(further_copy, further.id());
  EXPECT_NE(Record{further_copy}.word(22), further_list);
  EXPECT_THAT(words(Record{further_copy}.word(22)), ElementsAre(stream_out));

  // Has to free the copy, its stream list, the list of further records, the further record and
  // that record's list.
  IU_DELRPTOP(kStream, made.id(), made.location());
}

TEST_F(ReportOptionsTest, OwnBlockAndUnitListsStayWhole) {
  const Record blocks = options(18);
  // Block lists lie inside the record from word 16 on, with the included count in word 14 and the
  // excluded count in word 15. Unit lists are records of their own, named in word 12.
  blocks.word(14) = 2;
  blocks.word(16) = block_out;
  blocks.word(17) = block_in;
  const Record units = options(17);
  units.word(12) = list({block_out});
  HIERDT{inner}.report_options(kBlock) = blocks.id();
  HIERDT{inner}.report_options(kUnit) = units.id();
  expect_no_records_left();

  const Record block_copy = copy(kBlock);
  // block_out belongs to OUTER but stays, because an own record is not cut to the level.
  EXPECT_THAT(block_copy.words(14, 4), ElementsAre(2, 1015, block_out, block_in));
  const Record unit_copy = copy(kUnit);
  EXPECT_NE(unit_copy.word(12), units.word(12));
  EXPECT_THAT(words(unit_copy.word(12)), ElementsAre(block_out));
  IU_DELRPTOP(kBlock, block_copy.id(), block_copy.location());
  IU_DELRPTOP(kUnit, unit_copy.id(), unit_copy.location());
}

TEST_F(ReportOptionsTest, StreamAndUnitCopiesAreReleasedWhereTheCallerSaysTheyLie) {
  const Record units = options(17);
  units.word(12) = list({block_in});
  const Record streams = options();
  streams.word(25) = 0;
  streams.word(26) = 1;
  streams.word(27) = list({stream_in});
  HIERDT{inner}.report_options(kUnit) = units.id();
  HIERDT{inner}.report_options(kStream) = streams.id();
  expect_no_records_left();

  for (const auto& [kind, list_word] : {std::pair{kUnit, 12}, std::pair{kStream, 27}}) {
    const Record first = copy(kind);
    const Record second = copy(kind);
    // Both list IDs are read before the deletion, as the first copy cannot be read after it.
    const Word first_list = first.word(list_word);
    const Word second_list = second.word(list_word);
    // The list goes by the location, the copy itself by its ID.
    IU_DELRPTOP(kind, first.id(), second.location());
    EXPECT_FALSE(is_live(first.id()));
    EXPECT_FALSE(is_live(second_list));
    EXPECT_TRUE(is_live(first_list));
    // The mixed call leaves the first copy's list and the second copy behind, so they are freed by
    // hand.
    release_all(std::vector<Word>{first_list, second.id()});
  }
}

TEST_F(ReportOptionsTest, AnOwnStreamRecordCanBeMadeToSelectAllStreams) {
  const Record source = options();
  source.word(25) = 0;
  // The source excludes S1, so a plain copy would differ from the one expected.
  source.word(26) = -1;
  source.word(27) = list({stream_in});
  HIERDT{inner}.report_options(kStream) = source.id();
  interactive_mode() = 1;
  reports_all_streams() = 1;
  expect_no_records_left();

  const Record made = copy(kStream);
  // 1 with -1 in place of a list selects all streams. The -1 is a marker and no record ID, and the
  // deletion below has to cope with it.
  EXPECT_THAT(made.words(26, 2), ElementsAre(1, -1));
  IU_DELRPTOP(kStream, made.id(), made.location());
}

TEST_F(ReportOptionsTest, AnOwnCblockChainIsCopiedInItsOrderAndReleasedWhole) {
  const Record first = options(17);
  const Record second = options(17);
  first.word(12) = list({block_in});
  // Word 14 leads to the next record of the chain and 0 ends it; word 12 is the record's own list.
  first.word(14) = second.id();
  second.word(12) = list({block_out, block_in});
  second.word(14) = 0;
  HIERDT{inner}.report_options(kCblock) = first.id();
  expect_no_records_left();

  const Record made = copy(kCblock);
  const Record made_second{made.word(14)};
  // The copied link must lead to the copied second record, or releasing the copy would take the
  // level's chain apart.
  EXPECT_NE(made_second.id(), second.id());
  EXPECT_NE(made.word(12), first.word(12));
  EXPECT_THAT(words(made_second.word(12)), ElementsAre(block_out, block_in));
  EXPECT_EQ(made_second.word(14), 0);
  EXPECT_EQ(made_second.word(13), 1013);

  // Gets the head only and has to follow the links to free the second record and both lists.
  IU_DELRPTOP(kCblock, made.id(), made.location());
}

TEST_F(ReportOptionsTest, AnInheritedRecordComesWithoutItsLists) {
  const Record block = options();
  const Record stream = options();
  const Record further = allocate(25);
  further.word(21) = -1;
  further.word(22) = list({stream_out});
  stream.word(25) = list({1, further.id()});
  stream.word(26) = -1;
  stream.word(27) = list({stream_out});
  const Record cblock = options(17);
  cblock.word(12) = list({block_out});
  const Record unit = options(17);
  unit.word(12) = list({block_out});
  for (const auto& [kind, record] :
       {std::pair{kBlock, block}, {kStream, stream}, {kCblock, cblock}, {kUnit, unit}})
    HIERDT{outer}.report_options(kind) = record.id();
  expect_no_records_left();

  const Record blocks = copy(kBlock);
  // Both counts become 0, which drops the list. Word 16 keeps its old content, 1016, because a
  // zero count makes it meaningless.
  EXPECT_THAT(blocks.words(13, 4), ElementsAre(1013, 0, 0, 1016));
  const Record streams = copy(kStream);
  // OUTER excluded S2, but INNER gets all streams, in the further record as well.
  EXPECT_THAT(streams.words(26, 2), ElementsAre(1, -1));
  const Record further_copy{Record{streams.word(25)}.word(1)};
  EXPECT_NE(further_copy.id(), further.id());
  EXPECT_THAT(further_copy.words(21, 2), ElementsAre(1, -1));
  const Record cblocks = copy(kCblock);
  // The link in word 14 is cleared along with the list, so only one record of a chain is
  // inherited.
  EXPECT_THAT(cblocks.words(10, 5), ElementsAre(0, 0, 0, 1013, 0));
  const Record units = copy(kUnit);
  EXPECT_THAT(units.words(10, 4), ElementsAre(0, 0, 0, 1013));

  for (const auto& [kind, made] :
       {std::pair{kBlock, blocks}, {kStream, streams}, {kCblock, cblocks}, {kUnit, units}})
    IU_DELRPTOP(kind, made.id(), made.location());
}

TEST_F(ReportOptionsTest, AGlobalRecordTakesOverWithItsListsCutToTheCurrentLevel) {
  // A global record takes effect only if some level up to the top has a record of the kind, so
  // INNER gets one whose content does not matter.
  HIERDT{inner}.report_options(kBlock) = options().id();
  struct Case {
    Word include_count;
    Word exclude_count;
    std::vector<Word> listed;
    std::vector<Word> expected;  ///< Words 14 onwards.
  };
  // In the first case B2 goes and the repeated B1 stays twice, so the count falls from 3 to 2. An
  // include list that becomes empty gives -1, because 0 would mean no restriction and report every
  // block. An exclude list that becomes empty simply gives 0.
  const std::vector<Case> cases{
      {3, 0, {block_out, block_in, block_in}, {2, 0, block_in, block_in}},
      {1, 0, {block_out}, {-1, 0}},
      {0, 2, {block_in, block_out}, {0, 1, block_in}},
      {0, 1, {block_out}, {0, 0}},
  };
  for (const Case& c : cases) {
    const Record global = allocate(16 + std::ssize(c.listed));
    global.word(14) = c.include_count;
    global.word(15) = c.exclude_count;
    // The listed blocks follow the two counts directly inside the record, from word 16.
    std::ranges::copy(c.listed, global.address(16));
    switch_global_on(7, global.id());
    const Record made = copy(kBlock);
    EXPECT_THAT(made.words(14, std::ssize(c.expected)), ElementsAreArray(c.expected));
    IU_DELRPTOP(kBlock, made.id(), made.location());
  }
}

TEST_F(ReportOptionsTest, AGlobalStreamListWithoutStreamsOfTheLevelTurnsRound) {
  HIERDT{outer}.report_options(kStream) = options().id();
  const Record global = options();
  global.word(25) = 0;
  global.word(26) = 1;
  global.word(27) = list({stream_out});
  switch_global_on(9, global.id());
  expect_no_records_left();
  const Record included = copy(kStream);
  // Including only S2 means no stream of INNER, so the result turns from including into excluding
  // all: -1 with -1 in place of the list.
  EXPECT_THAT(included.words(26, 2), ElementsAre(-1, -1));
  IU_DELRPTOP(kStream, included.id(), included.location());

  global.word(26) = -1;
  // This list is made after expect_no_records_left(), so the test itself has to release it at the
  // end.
  global.word(27) = list({stream_in, stream_out});
  const Record excluded = copy(kStream);
  // An exclude list keeps its sign and loses only S2, which lies outside INNER.
  EXPECT_EQ(excluded.word(26), -1);
  EXPECT_THAT(words(excluded.word(27)), ElementsAre(stream_in));
  IU_DELRPTOP(kStream, excluded.id(), excluded.location());
  release(global.word(27));
}

TEST_F(ReportOptionsTest, AGlobalBlockListIsCutToTheLevelForCblockAndUnitReports) {
  // The records at the top, two levels up, are enough to let the global ones take over.
  HIERDT{top}.report_options(kCblock) = options(17).id();
  HIERDT{top}.report_options(kUnit) = options(17).id();
  // Built by hand because both kinds have to be in one global record, while switch_global_on()
  // would start a new one for the second.
  const Record global = allocate(30);
  const Record cblock = options(17);
  cblock.word(10) = 2;
  cblock.word(12) = list({block_out, block_in});
  cblock.word(14) = options(17).id();
  const Record unit = options(17);
  unit.word(10) = 0;
  unit.word(11) = 1;
  unit.word(12) = list({block_out});
  global.word(11) = cblock.id();
  global.word(27) = unit.id();
  glob2().report_options() = global.id();
  global_report_options_on() = 1;
  expect_no_records_left();

  const Record cblocks = copy(kCblock);
  // Cutting B2 lowers the included count from 2 to 1, and word 11 is carried over as it was.
  EXPECT_THAT(cblocks.words(10, 2), ElementsAre(1, 1011));
  EXPECT_THAT(words(cblocks.word(12)), ElementsAre(block_in));
  // Only the first record of the global chain is used, so its link to the second must not be
  // copied.
  EXPECT_EQ(cblocks.word(14), 0);
  const Record units = copy(kUnit);
  // The exclude list held only B2, so count and list both go to 0 and no empty list is left to
  // release.
  EXPECT_THAT(units.words(10, 3), ElementsAre(0, 0, 0));
  IU_DELRPTOP(kCblock, cblocks.id(), cblocks.location());
  IU_DELRPTOP(kUnit, units.id(), units.location());
}

TEST_F(ReportOptionsTest, NoRecordUpToTheTopIsReportedEvenWithAGlobalOne) {
  switch_global_on(27, options(17).id());
  expect_no_records_left();
  EXPECT_EQ(copy(kUnit).id(), 0);
  // Stops the test unless there is exactly one message, because its lines are read next.
  ASSERT_THAT(messages(),
              ElementsAre(IsMessage("GETRPTOP", 1, Severity::severe, "Error retrieving UNIT report")));
  EXPECT_THAT(messages()[0].lines, ElementsAre("      Error retrieving UNIT   report options",
                                               "      IU_RPTOPT call type =     4"));
  // A kind outside the four gives no record either.
  EXPECT_EQ(copy(7).id(), 0);
}

// ---- The CBLOCK chain ----

class CblockChainTest : public EngineTest {
 protected:
  // One report sentence in readable form. The default value 2 is also what the routine puts into a
  // record of defaults.
  struct Entered {
    std::vector<Name> options;
    std::vector<Word> included;
    std::vector<Word> excluded;
    Word value = 2;
  };

  // Gives each sentence two words, a count and the ID of the record with its items, in the order
  // of the sentences. The callable picks which part of the sentence is stored, and a sentence
  // without items still needs its pair so that the later ones keep their places.
  static Word pairs(const std::vector<Entered>& sentences, auto count_and_record) {
    std::vector<Word> vector;
    for (const Entered& sentence : sentences) {
      const auto [count, record] = count_and_record(sentence);
      vector.push_back(count);
      vector.push_back(record);
    }
    return store(vector).id();
  }

  /// The sentence record of the stored report sentences.
  static Word sentences(const std::vector<Entered>& entered) {
    // Word 5 has the number of sentences; words 10, 11 and 12 lead to the pairs for options,
    // included and excluded blocks, and word 13 to one value for each sentence.
    const Record record = allocate(15);
    record.word(5) = std::ssize(entered);
    record.word(10) = pairs(entered, [](const Entered& s) {
      std::vector<Word> words;
      for (const Name& name : s.options) words.insert(words.end(), name.words.begin(), name.words.end());
      return std::pair{std::ssize(s.options), store(words).id()};
    });
    record.word(11) = pairs(entered, [](const Entered& s) {
      return std::pair{std::ssize(s.included), store(s.included).id()};
    });
    record.word(12) = pairs(entered, [](const Entered& s) {
      return std::pair{std::ssize(s.excluded), store(s.excluded).id()};
    });
    std::vector<Word> values;
    for (const Entered& s : entered) values.push_back(s.value);
    record.word(13) = store(values).id();
    return record.id();
  }

  // Words 1 to 9 are the switches that the option names turn on and off.
  static std::vector<Word> flags(Word record) {
    const auto words = Record{record}.words(1, 9);
    return {words.begin(), words.end()};
  }
};

TEST_F(CblockChainTest, EachSentenceGivesOneRecordOfTheChain) {
  const Word stored = sentences({{.options = {"ALL", "NOCOST"}, .included = {71, 72}, .value = 5},
                                 {.options = {"NONE", "NOSORT", "BOGUS"}, .excluded = {73}},
                                 {.included = {74}, .excluded = {75}}});
  Word chain = 0;
  IU_CBRSM1(2, stored, chain);

  const Record first{chain};
  // ALL turns the switches on and NOCOST after it clears word 8, so the options of a sentence add
  // up.
  EXPECT_THAT(flags(first.id()), ElementsAre(1, 1, 1, 1, 1, 1, 1, 0, 1));
  EXPECT_THAT(first.words(10, 2), ElementsAre(2, 0));
  EXPECT_THAT(Record{first.word(12)}.words(), ElementsAre(71, 72));
  EXPECT_EQ(first.word(13), 5);
  const Record second{first.word(14)};
  // NONE leaves only word 1 on. BOGUS is reported and skipped without spoiling the rest of its
  // sentence.
  EXPECT_THAT(flags(second.id()), ElementsAre(1, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_THAT(second.words(10, 2), ElementsAre(0, 1));
  EXPECT_THAT(Record{second.word(12)}.words(), ElementsAre(73));
  const Record third{second.word(14)};
  // The third sentence has both lists; the included one wins, so the counts are 1 and 0 and the
  // list holds 74. Its link is 0 and ends the chain.
  EXPECT_THAT(third.words(10, 5), ElementsAre(1, 0, third.word(12), 2, 0));
  EXPECT_THAT(Record{third.word(12)}.words(), ElementsAre(74));

  EXPECT_THAT(messages(), ElementsAre(IsMessage("CBRSM1", 1, Severity::error,
                                                "INVALID REPORT OPTION \"BOGUS \" FOUND. OPTION IGNORED"),
                                      IsMessage("CBRSM1", 1, Severity::warning,
                                                "BOTH INCL-CBLOCKS AND EXCL-CBLOCKS TKWS ARE SPECIFIED "
                                                "EXCL-CBLOCKS SENTENCE IS IGNORED")));

  // A second call frees the chain with its lists, and without sentences leaves one record of defaults.
  expect_no_records_left();
  // The argument is read and written: the chain it names is freed and the new one's ID replaces
  // it. A separate variable keeps the old ID in chain for the check that it is gone.
  Word kept = chain;
  // With 1 as the first argument the stored sentences have no effect, although they are passed
  // again.
  IU_CBRSM1(1, stored, kept);
  EXPECT_THAT(flags(kept), ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 0));
  EXPECT_THAT(Record{kept}.words(10, 5), ElementsAre(0, 0, 0, 2, 0));
  EXPECT_FALSE(is_live(chain));
  release(kept);
}

}  // namespace
}  // namespace flowdeck
