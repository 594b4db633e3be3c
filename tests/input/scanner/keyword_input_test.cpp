/*
 * Feeds short inputs to the scanner and compares the items, values and messages that come out.
 * Many cases go through scanned(), which restarts the scanner, feeds a text and writes each item
 * as its type, a colon and its text, with a bar for a line's end. Others call IU_NXTITM or
 * IU_RCHLEX with buffers of their own, to see how an item is cut and when a character is stored.
 * All of them work on one shared scanner state, so restart() comes first where cases must not
 * affect each other.
 */
#include <random>

#include "scanner_fixture.h"

namespace flowdeck {
namespace {

using KeywordInput = ScannerTest;

// A word in column one has type 6, and after a blank type 1, or type 2 once it exceeds eight
// characters. A sign makes a difference: 12AB stays one word, but -12AB breaks at the A into the
// number -12 and the word AB, with message 11. In " -12AB -3," the comma ends the second number in
// the same way and is then refused itself, hence the messages 11, 11, 1.
TEST_F(KeywordInput, IsCutIntoItems) {
  const Case cases[] = {
      {"", ""},
      {"BLOCK B1 HEATER", "6:BLOCK 1:B1 1:HEATER |"},
      {"DEF-X ABCDEFGH ABCDEFGHI $A,B+C:D", "6:DEF-X 1:ABCDEFGH 2:ABCDEFGHI 1:$A,B+C:D |"},
      {"DEF- X", "1:X |"},
      {" T=(1*2)? - /  \n A", "1:T 9:= 9:( 3:1 9:* 3:2 9:) 9:? 9:- 9:/ 1:A |"},
      {" 12AB 12-3 1E 1E+ 1E5 1D-5X", "1:12AB 1:12-3 2:1E 2:1E+ 5:1E5 1:1D-5X |"},
      {" +7 -.5 2. -1.5D+3 2147483647 -2147483648", "3:+7 4:-.5 4:2. 5:-1.5D+3 3:2147483647 4:-2147483648 |"},
      {" 1.5.2 ABC.D 1.5E 1.A -1E+ 1.E5,2", "13:1.5.2 13:ABC.D 13:1.5E 13:1.A 13:-1E+ 13:1.E5,2 |"},
      {" 'IT''S  SO' \"  A   \"\"B\"", "2:IT'S  SO 2:A \"B |"},
      {" 'AB\n DEF' \"G\n   H\"", "2:ABDEF 2:G H |"},
      {" 'ABC\nDEF", "1:DEF |"},
      {" 'OPEN", "", {10}},
      {" \"", "", {9}},
      {" \"OPEN", "", {9}},
      {" \"OPEN A", "", {9}},
      {" 5 <KG / 'HR'] {C}", "3:5 11:KG/HR 11:C |"},
      {" A & B\n C ; D\n ABCDEF;\n;E", "1:A 1:C | 1:ABCDEF | |"},
      {"C NOTE\nF     X = 1\nFLASH", "7:C NOTE 7:      X = 1 6:FLASH |"},
      {" aB", "1:AB |"},
      {" Ab", "1:A 1:B |"},
      {" " + std::string(254, 'A') + "=", "2:" + std::string(254, 'A') + " 9:= |"},
      {"C " + std::string(78, 'X'), "7:C " + std::string(78, 'X')},
      {"EBS A_B '    X'\nNEXT A_B '    X'", "6:EBS 1:A_B 2:X | 6:NEXT 1:A 1:B |", {1}},
      // The second paragraph's save finds the underscore a letter, and that is the class it gives back.
      {"EBS A_B\nEBSC\nNEXT A_B", "6:EBS 1:A_B | 6:EBSC | 6:NEXT 1:A_B |"},

      {" ,A", "1:A |", {1}},
      {" '\xFF\xFE\xEF' \xFF", "2:~~~ |", {1}},
      {"a", "1:A |", {2}},
      {"1", "3:1 |", {2}},
      {"\nA", "| 6:A |", {2}},
      {" +A", "1:A |", {3}},
      {" -.A", "1:A |", {7}},
      {" -12AB -3,", "3:-12 1:AB 3:-3 |", {11, 11, 1}},
      {" AB. C", "13:AB. 1:C |", {11}},
      {" 1 <KG\nB", "3:1 6:B |", {17}},
      {"F " + std::string(71, 'X'), "7:  " + std::string(71, 'X'), {18}},
  };
  expect_no_records_left();
  for (const Case& c : cases) {
    // The scan has to come before message_numbers(), because scanned() clears the messages of the
    // case before.
    EXPECT_EQ(scanned(c.text), c.items) << c.text;
    EXPECT_EQ(message_numbers(), c.messages) << c.text;
  }
}

// The first column of the following line is not part of the text, but later blanks are. Between
// single quotes they stay as they are, so A followed by a line of three blanks and H gives "A  H".
// Between double quotes a run of blanks shrinks to one, which gives "A H".
TEST_F(KeywordInput, ATextJoinsTheNextLineAtItsLastCharacter) {
  // A line is kept up to the end of its last word that is not blank, so most of these lines end in blanks.
  const std::pair<std::string, std::string> cases[] = {
      {"   '\n DEF'", "DEF"},     {" '\n DEF'", "DEF"},         {" 'A\n DEF'", "ADEF"},
      {" 'AB\n DEF'", "ABDEF"},   {" 'ABC\n DEF'", "ABCDEF"},   {" 'A B\n DEF'", "A BDEF"},
      {" 'A\n   H'", "A  H"},     {" 'AB\n   H'", "AB  H"},     {" 'A\n B\n C'", "ABC"},
      {"   \"\n DEF\"", "DEF"},   {" \"\n DEF\"", "DEF"},       {" \"A\n DEF\"", "ADEF"},
      {" \"AB\n DEF\"", "ABDEF"}, {" \"ABC\n DEF\"", "ABCDEF"}, {" \"A B\n DEF\"", "A BDEF"},
      {" \"A\n   H\"", "A H"},    {" \"AB\n   H\"", "AB H"},
  };
  for (const auto& [text, joined] : cases) {
    EXPECT_EQ(scanned(text), "2:" + joined + " |") << text;
    EXPECT_THAT(message_numbers(), IsEmpty()) << text;
  }
}

TEST_F(KeywordInput, MessagesNameTheCharacter) {
  // The items are of no interest here, but the scan must run to the end to raise all three
  // messages. The last of them comes from the empty second line.
  scanned(" -12AB -. X\n\n");
  ASSERT_EQ(messages().size(), 3U);
  EXPECT_THAT(messages()[0].lines, ElementsAre("      THE CHARACTER: \"A    \" (DECIMAL           65)",
                                               "      IS INVALID AT THE END OF THE STRING: -12A",
                                               "      DELIMITER IS ASSUMED TO PRECEDE THIS CHARACTER."));
  EXPECT_THAT(messages()[1], IsMessage("NXTITM", 7, Severity::error,
                                       "\"BLANK\". (DECIMAL EQUIVALENT = 32) \"-.\" IGNORED."));
  EXPECT_THAT(messages()[2], IsMessage("NXTITM", 2, Severity::error, "\"EOL \""));
}

TEST_F(KeywordInput, NumbersCarryBothValues) {
  // The 3 given to feed() must come back as the level of every item. 25D-1 is 2.5 with the integer
  // 2, cut towards zero. 1E36 keeps its real value but fits no integer, so that one is 0. 1E999
  // exceeds a real and becomes type 13 with both values 0, just like the malformed 1.2.3. The
  // closing type 9 is the line's end.
  feed(" -42 -2.9 1E36 1.2.3 25D-1 1E999", 3);
  std::vector<std::tuple<Word, Word, Real>> values;
  // Taken before the scan and compared after it, to show that reading these numbers leaves the
  // marker for a missing real unchanged.
  const Real marker = rmiss();
  host::scan_to_end(10, [&](const Item& item) {
    values.emplace_back(code_of(item.type()), item.integer(), item.real());
    EXPECT_EQ(item.level(), 3);
  });
  using Value = std::tuple<Word, Word, Real>;
  EXPECT_THAT(values, ElementsAre(Value{3, -42, -42}, Value{4, -2, -2.9}, Value{5, 0, 1e36}, Value{13, 0, 0},
                                  Value{5, 2, 2.5}, Value{13, 0, 0}, Value{9, 0, 0}));
  EXPECT_EQ(rmiss(), marker);
}

TEST_F(KeywordInput, LinesMayBearAnyNumber) {
  // The first ten columns hold the line's number, the next five its level, and the text follows.
  // The third line has no number there, so it is reported and passed over, and reading goes on
  // with the fourth.
  standin::feed_unit(input_unit(),
                     "         0    0A B\n   1000000    0X Y\nnot numbers    W\n        +7    0Z\n");
  EXPECT_EQ(scanned(), "6:A 1:B | 6:X 1:Y | 6:Z |");
  EXPECT_THAT(messages(), ElementsAre(IsMessage("READLINE", 1, Severity::error, "not numbers")));
  // The last line bore 7, yet the line number stands at 1,000,000 once the input has ended, and a
  // line fed after that is not read. A line that bears this number itself ends nothing. Setting
  // the number back to 0, as restart() does, lets reading begin again.
  EXPECT_EQ(scanner().line_number(), 1'000'000);
  feed("LATE");
  EXPECT_EQ(scanned(), "");
}

TEST_F(KeywordInput, AnItemIsCutToItsCapacity) {
  struct Cut {
    std::string input;
    Word capacity;
    ItemType type;
    std::string text;
    Word length;
  };
  // A whole line counts 256 characters only where it has room for them.
  const Cut cuts[] = {
      {"'ABCDEFG\n HIJ'", 2, ItemType::long_word, "ABCDEFGH", 8},
      {" 'ABCDEFGHIJ\n KL'", 2, ItemType::long_word, "ABCDEFGH", 8},
      {" 'A\n DEF'", 1, ItemType::long_word, "ADEF", 4},
      // Full on the blanks at the end of a line, or on the text's own blank
      {" XXX 'ABCDEFG\n HI'", 2, ItemType::long_word, "ABCDEFGH", 8},
      {" XX\"ABCDEFG\n HI\"", 2, ItemType::long_word, "ABCDEFGH", 8},
      {" XX\"ABCDEFG\n   HI\"", 2, ItemType::long_word, "ABCDEFG ", 8},
      {" 'ABCDEFG XY\n KL'", 2, ItemType::long_word, "ABCDEFG ", 8},
      {"C ABCDEFGHIJKLM", 2, ItemType::whole_line, "C ABCDEF", 8},
      {"C ABCDEFGHIJKLM", 10, ItemType::whole_line, padded("C ABCDEFGHIJKLM", 40), 40},
      {"C ABCDEFGHIJKLM", 200, ItemType::whole_line, padded("C ABCDEFGHIJKLM", 800), 256},
  };
  for (const Cut& cut : cuts) {
    restart();
    feed(cut.input);
    std::vector<Word> text(static_cast<std::size_t>(cut.capacity));
    Word type = 0, length = 0, whole = 0, number = 0, level = 0;
    Real real = 0;
    // Set to a known value so that the check after the loop can tell whether cutting an item
    // disturbed it.
    message_context().ignoring() = Ignoring::paragraph;
    // Blanks and words such as XXX come out as items of their own before the one wanted, so up to
    // four calls are needed. The loop stops at the wanted type because the next call would
    // overwrite its text.
    for (int call = 0; call < 5 && type != code_of(cut.type); ++call)
      IU_NXTITM(cut.capacity, type, text.data(), length, whole, real, number, level);
    EXPECT_EQ(type, code_of(cut.type)) << cut.capacity;
    EXPECT_EQ(unpack(text), cut.text) << cut.capacity;
    EXPECT_EQ(length, cut.length) << cut.capacity;
    EXPECT_EQ(message_context().ignoring(), Ignoring::paragraph);
  }
}

TEST_F(KeywordInput, ACallerWithoutRoomForTextStillReachesTheEnd) {
  using Values = std::tuple<Word, Word, Word, Real>;  // Type, characters and the two values.
  // With no room, the text pointer is null and must not be written through. Types still come out,
  // but BCDEFGHIJ is type 1 although its nine characters would make it type 2 in a larger buffer,
  // and both numbers have the value 0.
  for (const Word capacity : {0, -1}) {
    restart();
    feed("A BCDEFGHIJ 123 -4.5\nC AB");
    std::vector<Values> items;
    // Length and values begin at -1 so that the zeros expected below prove they were set.
    Word type = 0, length = -1, whole = -1, number = 0, level = 0;
    Real real = -1;
    for (int call = 0; call < 12; ++call) {
      IU_NXTITM(capacity, type, nullptr, length, whole, real, number, level);
      items.emplace_back(type, length, whole, real);
      // The end of the input has the same type as the word A that opens it, so the first call must
      // not end the loop.
      if (call > 0 && type == code_of(ItemType::paragraph_word)) break;
    }
    // The end of the input counts its one character all the same.
    EXPECT_THAT(items,
                ElementsAre(Values{6, 0, 0, 0}, Values{0, 0, 0, 0}, Values{1, 0, 0, 0}, Values{0, 0, 0, 0},
                            Values{3, 0, 0, 0}, Values{0, 0, 0, 0}, Values{4, 0, 0, 0}, Values{9, 0, 0, 0},
                            Values{7, 0, 0, 0}, Values{6, 1, 0, 0}))
        << capacity;
  }
}

TEST_F(KeywordInput, ACharacterIsStoredWhenTheNextIsTaken) {
  feed(" XY");
  std::vector<Word> text(2, kBlankWord);
  Word type = 0, length = 0, whole = 0, number = 0, level = 0;
  Real real = 0;
  // Takes the leading blank, which leaves X as the current character, read but not yet stored.
  IU_NXTITM(2, type, text.data(), length, whole, real, number, level);
  ASSERT_EQ(type, code_of(ItemType::blanks));

  const ScannerState state = scanner();
  // Begins an empty item by hand. The capacity here is in characters, so 8 matches the two words
  // of the buffer.
  state.item_length() = state.item_position() = 0;
  state.item_capacity() = 8;
  IU_RCHLEX(text.data());
  EXPECT_EQ(state.current(), 'Y');
  EXPECT_EQ(state.current_class(), CharacterClass::letter);
  // Y is current now and would be stored by the next call. With this mark it is passed over, so
  // the item keeps X alone and a length of 1.
  state.drops_current() = 1;
  IU_RCHLEX(text.data());
  EXPECT_EQ(state.current_class(), CharacterClass::blank);
  EXPECT_EQ(unpack(text), "X       ");
  EXPECT_EQ(state.item_length(), 1);
}

TEST_F(KeywordInput, OtherCharacterSetsAreScannedAlike) {
  settings().character_set() = 0;
  EXPECT_EQ(scanned("\xC1\xE9\x40\xD1\xF1\x7E\xAD\xD2\xBD\x40\x40\x5C"),  // AZ J1=[K]  *
            "6:\xC1\xE9 1:\xD1\xF1 9:\x7E 11:\xD2 9:\x5C |");
  // These counts, 191 here and 193 after the change below, show that the table is made anew for
  // each character set.
  EXPECT_EQ(std::count(DMS_LEX, DMS_LEX + 256, 24), 191);
  EXPECT_THAT(std::vector(DMS_LEX + 521, DMS_LEX + 527), ElementsAre(240, 78, 96, 197, 196, 75));
  scanned("\xC3\x40" + std::string(78, '\xE7'));  // A comment line, which may be longer than a statement
  EXPECT_THAT(message_numbers(), IsEmpty());

  settings().character_set() = 6;
  EXPECT_EQ(scanned("\xC1\xA0\xC2\xBD"), "6:\xC1 1:\xC2 9:\xBD |");  // A B=
  EXPECT_EQ(std::count(DMS_LEX, DMS_LEX + 256, 24), 193);
  EXPECT_EQ(scanner().line_start(), 252);
  // EBS lets the underscore, which keeps its code, stand in words.
  EXPECT_EQ(scanned("\xC5\xC2\xD3\n\xA0\xC1_\xC2"), "6:\xC5\xC2\xD3 | 1:\xC1_\xC2 |");
}

TEST_F(KeywordInput, AForbiddenCharacterGivesErrorItems) {
  const auto fed = [] {
    restart();
    scanner().class_of('@') = CharacterClass::forbidden;
    feed(" AB@");
  };
  // The character stays, and gives an item of no text. The window must not take that for an empty slot, which
  // it would refill for ever.
  fed();
  std::vector<Word> text(2);
  Word type = 0, length = 0, whole = 0, number = 0, level = 0;
  Real real = 0;
  // The first error item leaves @ in place, so the next call meets it again and gives another.
  for (const ItemType expected : {ItemType::blanks, ItemType::error, ItemType::error}) {
    IU_NXTITM(2, type, text.data(), length, whole, real, number, level);
    ASSERT_EQ(type, code_of(expected));
  }
  ASSERT_NE(text.front(), kBlankWord);
  fed();
  IU_GETITM(1);
  // Errors in the first and the last slot show that the window filled up and returned.
  EXPECT_EQ(LITEM(1).type(), ItemType::error);
  EXPECT_EQ(LITEM(4).type(), ItemType::error);
}

TEST_F(KeywordInput, AnyBytesEndInTheEndOfInput) {
  constexpr std::string_view kTelling = "  \n\n'\"<>&;/.+-,EDCF019";
  std::mt19937 random;
  expect_no_records_left();
  for (int round = 0; round < 300; ++round) {
    std::string bytes(random() % 400, ' ');
    for (char& byte : bytes) {
      // Even rounds use arbitrary bytes, and odd rounds draw from characters that steer the
      // scanner, which random bytes would seldom combine. The generator has its default seed, so a
      // failing round can be repeated.
      byte = round % 2 == 0 ? static_cast<char>(random()) : kTelling[random() % kTelling.size()];
    }
    scanned(bytes);

    const FortranMode mode{1 + round % 3};
    const Word labels = host::start_label_table(0);
    const std::string statements = "      " + bytes;
    const Word text = host::enter_fortran(mode, statements);
    // Each item takes a character, or a line's end, or at worst ends before one.
    ASSERT_NE(scanned_directly(4 * statements.size() + 10), std::nullopt) << round;
    IU_TOPUNC(0);
    // Enters the same stored statements again, this time to be read through the window. The direct
    // reading came first because it has a limit on its calls and fails where the window would not
    // return.
    host::enter_fortran(mode, text, std::ssize(statements));
    scanned();
    IU_TOPUNC(0);
    // An expression is stored as one record and the other modes as a chain, so each needs its own
    // release.
    mode == FortranMode::expression ? release(text) : release_chain(text);
    release(labels);
  }
}

}  // namespace
}  // namespace flowdeck
