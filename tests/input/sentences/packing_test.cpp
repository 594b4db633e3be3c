/*
 * Runs the engine's rewrites of a paragraph in place: folding, which joins repeats of a sentence,
 * and mode 1 packing, which turns the entries of a sentence into one vector for each keyword; then
 * releases both forms. read hands over a paragraph whose mode 1 sentences are packed already,
 * while read_as_entered gives the raw chain, on which a test calls IU_PACKS0, IU_PACS0N or
 * IU_PAKSEN itself. The passes depend on state shared with the parser, such as table rows, modes
 * and the number of sentences to pack, so tests change it after reading and before the call. Tests
 * that upset a paragraph's chain, count or table list may have to mend them for the release.
 */
#include "input/sentences/sentence_values.h"
#include "support/input_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// T is deduced from the span itself, so a vector or a record must be turned into a span before it
// is passed.
template <class T>
std::vector<T> all(std::span<T> values) {
  return {values.begin(), values.end()};
}

// The three sentences have the same keywords and differ only in mode and leading IDs, so one text
// can be tried as a plain sentence or as a packed one.
class PackingTest : public InputTest {
 protected:
  // Rows count from 1 in the order of the keyword list in the constructor, so a keyword added
  // there must be added here at the same place.
  enum Row : Word { kCount = 1, kSize, kLabel, kNote, kPoints, kNotes };
  // These follow the order of the sentences given to add_paragraph and index current_sentences().
  enum Number : Word { kPlain = 1, kTabled, kOther };

  PackingTest() {
    // SIZE and POINTS name no type and hold reals. NOTES is a list of pairs, a text record and a
    // real, so NOTES=X 1 Y 2 enters two pairs.
    const host::Keywords keywords{{"COUNT", DataType::integer},
                                  {"SIZE"},
                                  {"LABEL", DataType::name},
                                  {"NOTE", DataType::text_record},
                                  {.keyword = "POINTS", .list_flag = 1},
                                  {"NOTES", DataType::text_record, code_of(DataType::real), 1, 1}};
    language.add_paragraph(
        {.keyword = "P",
         .sentences = {{.keyword = "PLAIN", .keywords = keywords, .leading_ids = 1},
                       {"TABLED", 1, keywords},
                       {.keyword = "OTHER", .mode = 1, .keywords = keywords, .leading_ids = 2}}});
    // Each text value is a record of its own, so this check also covers the values that folding or
    // packing drops: a test need not look for them one by one.
    expect_no_records_left();
  }

  /// The sentence numbers along the chain, once the paragraph's header is seen to agree with it.
  static std::vector<Word> chain_of(const Paragraph& paragraph) {
    std::vector<Word> numbers;
    Word last = 0;
    for (const Sentence sentence : Chain<Sentence>{paragraph.first_sentence()}) {
      numbers.push_back(sentence.number());
      last = sentence.id();
      // The number has just been added, so the size of the list is the 1-based place of this
      // sentence. Its table must stand at the same place, which shows that a pass took tables out
      // together with their sentences.
      EXPECT_EQ(paragraph.keyword_table(std::ssize(numbers)),
                read_table(current_sentences()[sentence.number()].keyword_table()).id());
    }
    // For an empty chain this is 0, so the header must then name no last sentence.
    EXPECT_EQ(paragraph.last_sentence(), last);
    EXPECT_EQ(paragraph.sentence_count(), std::ssize(numbers));
    EXPECT_EQ(Record{paragraph.table_list()}.size(), std::ssize(numbers));
    return numbers;
  }

  // The row refers to the table that the engine reads, not to a copy, so a change made through it
  // affects later passes and reads.
  static TKWRow row_of(Word sentence, Word row) {
    return read_table<TKWTable>(current_sentences()[sentence].keyword_table())[row];
  }

  // The codes are stored unchecked, so first may be one that no type has, such as 9. Any second
  // code but 0 marks the row as a pair, even -1.
  static void set_types(const TKWRow& row, Word first, Word second) {
    row.data_type() = DataType{first};
    row.second_type() = second;
    row.pairs_flag() = second != 0 ? 1 : 0;
  }

  // Gives no lines unless exactly one message was printed, so a comparison with the expected lines
  // fails for none and for several. The messages are taken, which leaves the next case of a loop
  // with an empty list.
  static Lines only_message() {
    const auto printed = take_messages();
    return printed.size() == 1 ? printed.front().lines : Lines{};
  }
};

TEST_F(PackingTest, FoldingKeepsTheLastValueOfEachKeywordAtThePlaceOfTheFirstEntry) {
  const Paragraph paragraph = read_as_entered(R"(
P
  PLAIN A COUNT=1 NOTE=OLD NOTE=OLDER NOTES=X 1 Y 2 POINTS=9
  TABLED 5
  PLAIN A SIZE=2.5 LABEL=KEPT
  PLAIN B COUNT=7
  PLAIN A COUNT=3 NOTE=NEW NOTES=Z 3 POINTS=1 2)");
  IU_PACKS0(paragraph.location());

  // The three PLAIN A sentences become one at the place of the first. PLAIN B has another ID and
  // stays.
  EXPECT_THAT(chain_of(paragraph), ElementsAre(kPlain, kTabled, kPlain));
  const Sentence folded{paragraph.first_sentence()};
  EXPECT_EQ(folded.leading_ids()[0], Name{"A"});
  // Offsets count from 0: four words come before the first value, so COUNT lies at 4.
  EXPECT_EQ(folded.position(kCount), 4);
  EXPECT_EQ(folded.value(kCount), 3);
  EXPECT_EQ(folded.value<Name>(kLabel), Name{"KEPT"});
  EXPECT_EQ(trimmed(unpack(words_of(folded.value(kNote)))), "NEW");
  // SIZE has the real at offset 0, so the two points begin at offset 1, which is stored here with
  // a minus sign. The 9 entered earlier for POINTS is gone from the reals.
  EXPECT_EQ(folded.position(kPoints), -1);
  EXPECT_THAT(all(folded.real_values().reals()), ElementsAre(2.5, 1, 2));
  // After the 4 leading words come COUNT with 1, LABEL with 2, NOTE with 1 and the single pair of
  // NOTES with 2. Nothing remains of the values replaced, and the records of OLD, OLDER, X and Y
  // must have been freed.
  EXPECT_EQ(folded.integers().size(), 4 + 1 + 2 + 1 + 2);
  EXPECT_EQ(Sentence{paragraph.last_sentence()}.value(kCount), 7);
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(PackingTest, FoldingLeavesPackedAndListedSentencesAlone) {
  const Paragraph paragraph = read("P\n OTHER A B 1\n PLAIN A 1 / 2\n OTHER A C 2");
  const Word kept_apart[] = {kTabled, kPlain};
  // With both numbers listed, the two PLAIN A sentences that the slash made stay apart.
  IU_PACS0N(paragraph.location(), 2, kept_apart);
  EXPECT_THAT(chain_of(paragraph), ElementsAre(kOther, kPlain, kPlain, kOther));
  // The count bounds the list, not the array: with 1 only kTabled is kept apart, and the second
  // PLAIN joins the first.
  IU_PACS0N(paragraph.location(), 1, kept_apart);
  EXPECT_THAT(chain_of(paragraph), ElementsAre(kOther, kPlain, kOther));
}

/// The engine's routines take the current sentence's keyword from the parser's state.
TEST_F(PackingTest, FoldingLeavesTheKeywordOfTheLastSentenceCompared) {
  const struct {
    std::string body;
    std::string keyword;
    std::vector<Word> kept_apart;
  } cases[] = {
      {"PLAIN A", "NONE"},
      {"PLAIN A\n TABLED 5", "TABLED"},
      // The last one that is compared has by then joined the first.
      {"PLAIN A COUNT=1\n TABLED 5\n PLAIN A COUNT=2", "PLAIN"},
      {"PLAIN A COUNT=1\n PLAIN B COUNT=2\n PLAIN A COUNT=3\n TABLED 5", "TABLED"},
      // The last sentence has joined the first; the second then compares the third.
      {"PLAIN A COUNT=1\n PLAIN B COUNT=2\n TABLED 5\n PLAIN A COUNT=3", "TABLED"},
      // A sentence kept apart is never compared, but compares those after it.
      {"PLAIN A\n TABLED 5", "NONE", {kTabled}},
      {"TABLED 5\n PLAIN A", "PLAIN", {kTabled}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.body);
    const Paragraph paragraph = read_as_entered("P\n " + each.body);
    // No sentence has this keyword, so it is still there afterwards only if nothing was compared,
    // as with a lone PLAIN A.
    parser().sentence_keyword() = Keyword{"NONE"};
    if (each.kept_apart.empty()) {
      IU_PACKS0(paragraph.location());
    } else {
      IU_PACS0N(paragraph.location(), std::ssize(each.kept_apart), each.kept_apart.data());
    }
    EXPECT_EQ(trimmed(parser().sentence_keyword()), each.keyword);
  }
}

TEST_F(PackingTest, FoldingReportsFaultyTypesAndGoesOn) {
  struct Case {
    // names_object chooses how the message names the paragraph, by object or by keyword.
    // count_after is the number of values that COUNT still has: an invalid second type alone keeps
    // the value, the other two faults drop it.
    Word first, second, names_object, count_after;
    Lines lines;
  };
  const Case cases[] = {{9,
                         0,
                         1,
                         0,
                         {"      FIRST DATA TYPE FROM TKW TABLE IS INVALID -",
                          "          REC#    1 - P           = OBJECT   - SKW= PLAIN        - TKW ROW =   1",
                          "      -", "          DATA TYPE=    9"}},
                        {1,
                         76,
                         0,
                         1,
                         {"      SECOND DATA TYPE FROM TKW TABLE IS INVALID -",
                          "          REC#    1 - PKW= P            - SKW= PLAIN        - TKW ROW=    1 -",
                          "          DATA TYPE=   76"}},
                        {1,
                         4,
                         0,
                         0,
                         {"      COMBINATIONS OF FIRST AND SECOND DATA TYPES ARE INVALID -",
                          "          REC#    1 - PKW= P            - SKW= PLAIN        - TKW ROW=    1 -",
                          "          TYPE 1=    1 - TYPE 2=    4"}}};
  for (const Case& fault : cases) {
    // The slash starts a second PLAIN A, so there is something to fold: COUNT comes from the first
    // sentence and SIZE from the second.
    const Paragraph paragraph = read_as_entered("P PLAIN A 1 / SIZE=2");
    // The types are spoiled only after the text has been read by the proper ones, so the fault
    // meets the folding and not the parser.
    set_types(row_of(kPlain, kCount), fault.first, fault.second);
    parser().names_object() = fault.names_object;
    parser().object() = "OBJECT";
    IU_PACKS0(paragraph.location());
    // COUNT becomes a plain integer again at once, because the next case is read by the same
    // table.
    set_types(row_of(kPlain, kCount), 1, 0);

    EXPECT_EQ(only_message(), fault.lines);
    const Sentence folded{paragraph.first_sentence()};
    EXPECT_EQ(folded.count(kCount), fault.count_after);
    // The rows after the faulty one are still folded, so SIZE arrives from the second sentence.
    EXPECT_THAT(all(folded.real_values(kSize)), ElementsAre(2));
  }
}

TEST_F(PackingTest, Mode1PackingMakesAVectorOfEachKeyword) {
  const Paragraph paragraph = read(R"(
P
  TABLED 1 1.5 FIRST WORDS POINTS=4 5
  PLAIN A 8 / 9
  OTHER A B 6
  TABLED 2 NOTES=X 1 Y 2
  OTHER A C 7)");
  // The two TABLED entries are packed at the place of the first. The OTHER sentences differ in
  // their second ID and are packed apart, and PLAIN is not in mode 1.
  EXPECT_THAT(chain_of(paragraph), ElementsAre(kTabled, kPlain, kPlain, kOther, kOther));
  EXPECT_EQ(parser().sentences_to_pack(), 0);
  EXPECT_FALSE(paragraph.find(kPlain)->is_packed());
  EXPECT_THAT(Sentence{paragraph.last_sentence()}.leading_ids(), ElementsAre(Name{"A"}, Name{"C"}));

  const Sentence packed{paragraph.first_sentence()};
  ASSERT_TRUE(packed.is_packed());
  // Slot n of each vector belongs to entry n. A keyword that an entry leaves out still takes its
  // slot, filled with the missing value of its type, or with record 0 for a list; otherwise later
  // entries would slide into the wrong slot.
  EXPECT_THAT(all(packed.vector(kCount)), ElementsAre(1, 2));
  EXPECT_THAT(all(packed.real_vector(kSize)), ElementsAre(1.5, rmiss()));
  EXPECT_THAT(all(packed.vector<Name>(kLabel)), ElementsAre(Name{"FIRST"}, no_id()));
  EXPECT_EQ(trimmed(unpack(words_of(packed.vector(kNote)[0]))), "WORDS");
  EXPECT_EQ(packed.vector(kNote)[1], imiss());
  EXPECT_THAT(all(packed.vector<ValueList>(kPoints)[0].reals()), ElementsAre(4, 5));
  EXPECT_EQ(packed.vector<ValueList>(kPoints)[1].record, 0);
  // Two pairs of two words each: a text record and its number.
  EXPECT_EQ(words_of(packed.vector<ValueList>(kNotes)[1].record).size(), 4U);
}

TEST_F(PackingTest, EachHalfOfAPairThatWasNotEnteredIsEmpty) {
  const Word real = code_of(DataType::real);
  const Paragraph paragraph = read({{"PAIRS",
                                     1,
                                     {{"TAG", DataType::short_text, code_of(DataType::name), 1},
                                      {"RANGE", DataType::real, real, 1},
                                      {"NOTE", DataType::text_record, real, 1}}}},
                                   "PAIRS RANGE=1 2 / TAG=AB CD NOTE=X 3");
  const Sentence packed{paragraph.first_sentence()};
  const auto [none, rest] = no_id().words;
  // A TAG pair takes three words, one of short text and two for the name. The first entry has no
  // TAG, so its text is one missing word and its name the two words of no_id(); AB and CD follow
  // for the second entry.
  EXPECT_THAT(all(words_of(packed.vector_id(1))),
              ElementsAre(none, none, rest, text_word("AB"), text_word("CD"), kBlankWord));
  EXPECT_THAT(all(RealRecord{packed.vector_id(2)}.reals()), ElementsAre(1, 2, rmiss(), rmiss()));
  // Only the first entry is compared, as the second begins with the ID of the record that holds X.
  EXPECT_THAT(all(words_of(packed.vector_id(3)).first(2)), ElementsAre(imiss(), imiss()));
}

TEST_F(PackingTest, AnEntryHoldsTheFirstOfSeveralValues) {
  const Paragraph paragraph = read_as_entered("P PLAIN A COUNT=1 COUNT=2 NOTE=X NOTE=Y / 3");
  // PLAIN is set to mode 1 only after the read, which leaves the two entries, parted by the slash,
  // for IU_PAKSEN. The count must then be set by hand to match them.
  current_sentences()[kPlain].mode() = 1;
  parser().sentences_to_pack() = 2;
  IU_PAKSEN(paragraph.id());
  // Within one entry the first value wins, so COUNT=1 COUNT=2 gives 1, while folding would keep
  // the last. The record of the unused NOTE=Y must be freed.
  EXPECT_THAT(all(Sentence{paragraph.first_sentence()}.vector(kCount)), ElementsAre(1, 3));
}

TEST_F(PackingTest, Mode1PackingStopsWhenTheCountIsUsedUp) {
  const Paragraph paragraph = read_as_entered("P\n TABLED 1 / 2\n OTHER A B 3");
  // The slash makes two sentences of TABLED 1 / 2, and these use up the count before OTHER is
  // reached.
  parser().sentences_to_pack() = 2;
  IU_PAKSEN(paragraph.id());
  EXPECT_THAT(chain_of(paragraph), ElementsAre(kTabled, kOther));
  EXPECT_FALSE(paragraph.find(kOther)->is_packed());
}

TEST_F(PackingTest, ABypassLeavesAParagraphThatCanBeReleased) {
  const std::tuple<Word, Word, Word, Lines> cases[] = {
      {9,
       0,
       0,
       {"      ILLEGAL DATA TYPE FOUND - MODE 1 PACKING BYPASSED -",
        "          REC#    1 - PKW= P            - DATATYPE=    9"}},
      {2,
       -1,
       1,
       {"      ILLEGAL SECOND DATA TYPE FOUND - MODE 1 PACKING BYPASSED -",
        "          REC#    1 - P           = OBJECT   - DATATYPE=   -1"}},
      {2,
       1,
       1,
       {"      ILLEGAL PAIRED DATA TYPES FOUND - MODE 1 PACKING BYPASSED -",
        "          REC#    1 - P           = OBJECT   -", "          DATATYPE 1=    2 - DATATYPE 2=    1"}}};
  for (const auto& [first, second, names_object, lines] : cases) {
    const Paragraph paragraph = read_as_entered("P\n TABLED 1\n OTHER A B NOTE=X / NOTES=Y 1\n TABLED 2");
    // No entry gives a SIZE, so it is the row alone that stops the packing.
    set_types(row_of(kOther, kSize), first, second);
    parser().names_object() = names_object;
    parser().object() = "OBJECT";
    IU_PAKSEN(paragraph.id());

    EXPECT_EQ(only_message(), lines);
    // TABLED comes first and has taken in its second entry from behind the OTHER sentences before
    // the fault is met. Those two stay unpacked, and chain and header must agree for the release
    // to find their text records.
    EXPECT_THAT(chain_of(paragraph), ElementsAre(kTabled, kOther, kOther));
    EXPECT_EQ(paragraph.find(kTabled)->entry_count(), 2);
    // IU_FCFI sets its argument to 0, so it is given a variable and not the paragraph's own ID.
    Word id = paragraph.id();
    IU_FCFI(id);
    EXPECT_EQ(id, 0);
  }
}

TEST_F(PackingTest, AParagraphWithoutSentencesIsPackedAndReleased) {
  const Paragraph paragraph = read("P");
  IU_PACKS0(paragraph.location());
  EXPECT_THAT(chain_of(paragraph), IsEmpty());
}

TEST_F(PackingTest, ASentenceIsReleasedWithTheRecordsThatItsValuesName) {
  for (const bool packed : {false, true}) {
    const Paragraph paragraph = packed ? read("P\n TABLED 5 NOTE=A NOTES=X 1\n TABLED 6")
                                       : read_as_entered("P PLAIN A NOTE=A NOTES=X 1 Y 2");
    ASSERT_EQ(paragraph.sentence_count(), 1);
    const Sentence sentence{paragraph.first_sentence()};
    ASSERT_EQ(sentence.is_packed(), packed);
    // A table given by its ID is the paragraph's, which hands it back when the paragraph goes.
    standin::log_calls();
    IU_FRESNT(sentence.id(), paragraph.keyword_table(1));
    EXPECT_THAT(standin::calls_of("DMS_TFREE"), IsEmpty());
    standin::log_calls(false);
    EXPECT_FALSE(is_live(sentence.id()));

    // The fixture finds any record that the release missed.
    paragraph.sentence_count() = 0;
    // The sentence is gone already. With its ID left in the header, IU_FCFI would go on to a freed
    // record.
    paragraph.first_sentence() = paragraph.last_sentence() = 0;
    Word id = paragraph.id();
    IU_FCFI(id);
  }
}

// An engine may hand out a copy of a table at each read, which the reader gives back.
TEST_F(PackingTest, PackingAndReleaseGiveBackATableReadByItsCode) {
  // Rewrites the paragraph's list of tables in chain order, either with the codes, which make the
  // engine read each table again, or with the IDs of tables already read.
  const auto listing = [](bool codes, const Paragraph& paragraph) {
    Word place = 0;
    for (const Sentence sentence : paragraph.sentences()) {
      const Word code = current_sentences()[sentence.number()].keyword_table();
      paragraph.keyword_table(++place) = codes ? code : read_table(code).id();
    }
    return paragraph;
  };
  // Released, the paragraph would give back its codes too, which the stand-in could take for slots.
  const auto listing_codes = std::bind_front(listing, true);
  const auto listing_ids = std::bind_front(listing, false);

  const Paragraph folded = listing_codes(read_as_entered("P\n PLAIN A COUNT=1\n PLAIN A NOTE=X"));
  EXPECT_THAT(tables_kept_by([&] { IU_PACKS0(folded.location()); }), IsEmpty());
  EXPECT_EQ(folded.sentence_count(), 1);
  // The IDs must be back in the list before the paragraph is released.
  listing_ids(folded);

  const Paragraph packed = listing_codes(read_as_entered("P\n TABLED 1 NOTE=X\n TABLED 2"));
  parser().sentences_to_pack() = 2;
  EXPECT_THAT(tables_kept_by([&] { IU_PAKSEN(packed.id()); }), IsEmpty());
  const Sentence sentence{packed.first_sentence()};
  // Makes sure that the next call releases a packed sentence, and not one as entered.
  ASSERT_EQ(sentence.entry_count(), 2);
  EXPECT_THAT(tables_kept_by([&] { IU_FRESNT(sentence.id(), packed.keyword_table(1)); }), IsEmpty());
  packed.sentence_count() = 0;
  packed.first_sentence() = packed.last_sentence() = 0;
  // With the chain emptied, listing_ids would find no sentence to go by, so the codes are blanked
  // instead.
  std::ranges::fill(words_of(packed.table_list()), 0);
}

// Only a faulty table pairs a record with a name. An entered value of such a row still takes two words.
TEST_F(PackingTest, ReleaseFindsARecordInTheFirstWordOfEachPairEntered) {
  const Word table =
      standin::define_keywords(900, {{"NOTES", DataType::text_record, code_of(DataType::name), 1}});
  const Word first = allocate(1).id();
  const Word second = allocate(1).id();
  const auto sentence = allocate<Sentence>(Sentence::size_for(1));
  SentenceValues values{sentence, no_leading_ids()};
  // Two values of two words each, so the records stand in words 1 and 3. Counting a name as two
  // words would make a step of 3, which reads 19 as a record and misses the second one.
  values.set(1, 2, std::vector<Word>{first, 17, second, 19});
  values.finish();

  IU_FRESNT(sentence.id(), table);
  EXPECT_FALSE(is_live(first));
  EXPECT_FALSE(is_live(second));
}

// The parser may store a position with either sign; the row's type says which record holds the values.
TEST_F(PackingTest, Mode1PackingAndReleaseReadAPositionWithoutItsSign) {
  const Paragraph paragraph =
      read_as_entered("P\n PLAIN A COUNT=5 POINTS=9 SIZE=2.5 NOTE=X\n PLAIN B NOTE=Y");
  const Sentence entered{paragraph.first_sentence()};
  const Sentence released{entered.next()};
  for (const Sentence& sentence : {entered, released}) {
    // Turns the sign of positions into both records: COUNT and NOTE lie among the integers, POINTS
    // among the reals.
    for (const Word row : {kCount, kPoints, kNote}) sentence.position(row) *= -1;
  }
  const Word note = entered.value(kNote);
  ASSERT_TRUE(is_live(note));

  // The fixture finds the record of the sentence released if it were missed.
  IU_FRESNT(released.id(), paragraph.keyword_table(2));
  // The second sentence has been released by hand, so it is cut from the chain and the header
  // before packing could follow it.
  entered.next() = 0;
  paragraph.last_sentence() = entered.id();
  paragraph.sentence_count() = 1;

  current_sentences()[kPlain].mode() = 1;
  parser().sentences_to_pack() = 1;
  IU_PAKSEN(paragraph.id());
  const Sentence packed{paragraph.first_sentence()};
  EXPECT_THAT(all(packed.vector(kCount)), ElementsAre(5));
  EXPECT_THAT(all(packed.vector<ValueList>(kPoints)[0].reals()), ElementsAre(9));
  // The same ID as before: packing moves the text record into the vector and does not copy it.
  EXPECT_THAT(all(packed.vector(kNote)), ElementsAre(note));
}

// The parser's count is taken as it stands. Folding looks no further than the count, lowers it by the
// sentences it takes out, and says that the chain ended early; mode 1 packing packs as many sentences of the
// chain as await it, but looks for repeats only within the count.
TEST_F(PackingTest, ACountThatDoesNotMatchTheChainIsKeptAsItStands) {
  const Paragraph folded = read_as_entered("P\n PLAIN A COUNT=1\n PLAIN A COUNT=2");
  // The chain has two sentences but the count says 3. Folding takes one out, which leaves 2 as the
  // count and as the length of the table list, although a single sentence remains. The chain ended
  // before the count did, so the last sentence is given as 0.
  folded.sentence_count() = 3;
  IU_PACKS0(folded.location());
  const Sentence first{folded.first_sentence()};
  EXPECT_EQ(first.next(), 0);
  EXPECT_EQ(first.value(kCount), 2);
  EXPECT_EQ(folded.sentence_count(), 2);
  EXPECT_EQ(folded.last_sentence(), 0);
  EXPECT_EQ(Record{folded.table_list()}.size(), 2);

  const Paragraph counted = read_as_entered("P\n PLAIN A COUNT=1\n TABLED 5\n PLAIN A COUNT=2");
  counted.sentence_count() = 2;
  IU_PACKS0(counted.location());
  const Sentence kept{counted.first_sentence()};
  // The second PLAIN A is third in the chain, beyond the count of 2, so its value 2 is not folded
  // in. The last sentence becomes the second one, TABLED.
  EXPECT_EQ(kept.value(kCount), 1);
  EXPECT_EQ(counted.sentence_count(), 2);
  EXPECT_EQ(counted.last_sentence(), kept.next());
  // Counts the third sentence again for the release. It is a PLAIN, so it takes the table of the
  // first.
  counted.sentence_count() = 3;
  Record{counted.table_list()}.append(counted.keyword_table(1));

  const Paragraph packed = read_as_entered("P\n TABLED 1\n OTHER A B 3\n OTHER A B 4");
  packed.sentence_count() = 1;
  parser().sentences_to_pack() = 3;
  IU_PAKSEN(packed.id());
  std::vector<Word> entries;
  for (const Sentence sentence : Chain<Sentence>{packed.first_sentence()}) {
    EXPECT_TRUE(sentence.is_packed());
    entries.push_back(sentence.entry_count());
  }
  // All three are packed, because three await it. The two OTHER A B would share one sentence of
  // two entries if the count of 1 did not end the search for repeats before them.
  EXPECT_THAT(entries, ElementsAre(1, 1, 1));
  EXPECT_EQ(parser().sentences_to_pack(), 0);
  EXPECT_EQ(packed.sentence_count(), 1);
  EXPECT_EQ(packed.last_sentence(), Sentence{Sentence{packed.first_sentence()}.next()}.next());

  // Mended, so that the paragraph can be released.
  packed.sentence_count() = 3;
  const Word table = read_table(current_sentences()[kOther].keyword_table()).id();
  // The second and third sentences are both OTHER, so its table is added once for each.
  for (int more = 0; more < 2; ++more) Record{packed.table_list()}.append(table);

  // A sentence beyond the list of tables has nothing to be packed by, and stays as it was.
  const Paragraph unlisted = read_as_entered("P\n TABLED 1\n OTHER A B 3");
  unlisted.sentence_count() = 1;
  Record{unlisted.table_list()}.resize(1);
  parser().sentences_to_pack() = 2;
  IU_PAKSEN(unlisted.id());
  EXPECT_FALSE(Sentence{unlisted.last_sentence()}.is_packed());
  // Only TABLED was packed, so the sentence passed over does not use up the count.
  EXPECT_EQ(parser().sentences_to_pack(), 1);
  unlisted.sentence_count() = 2;
  Record{unlisted.table_list()}.append(table);
}

// A sentence beyond the list of tables has no rows to fold by, and keeps its values and its repeats.
TEST_F(PackingTest, FoldingLeavesASentenceBeyondTheListOfTablesAsItIs) {
  const Paragraph paragraph = read_as_entered("P\n PLAIN A COUNT=1\n PLAIN A COUNT=2");
  // The sentences have equal IDs and would fold, but with an empty list neither has a table.
  Record{paragraph.table_list()}.resize(0);
  IU_PACKS0(paragraph.location());
  const Sentence first{paragraph.first_sentence()};
  EXPECT_EQ(first.value(kCount), 1);
  ASSERT_NE(first.next(), 0);
  EXPECT_EQ(Sentence{first.next()}.value(kCount), 2);
}

// The parser's count may run past its list of tables; a sentence beyond the list is still released.
TEST_F(PackingTest, ReleaseReadsNoTableBeyondTheList) {
  const Paragraph paragraph = read_as_entered("P\n PLAIN A COUNT=1\n TABLED 5");
  // Taken now, since the paragraph cannot be asked once it has been released. TABLED 5 holds only
  // an integer, so there is no further record that its table would be needed to find.
  const Word beyond = paragraph.last_sentence();
  Record{paragraph.table_list()}.resize(1);
  Word id = paragraph.id();
  IU_FCFI(id);
  EXPECT_FALSE(is_live(beyond));
}

}  // namespace
}  // namespace flowdeck
