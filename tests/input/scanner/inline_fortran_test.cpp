/*
 * Fortran text is handed to the scanner as a single expression or as labelled or unlabelled
 * statements, and the items it yields are compared as strings of type and text, with a bar for the
 * end of a statement. Entering a text changes how the scanner treats characters, and IU_TOPUNC(0)
 * leaves it again, so each test pairs the two before it goes on. Messages, the compile error and
 * the label table outlast a text, which several tests rely on and others have to reset. The later
 * tests check what surrounds the scanning: the return to keyword input, the class of the
 * underscore, the agreement of label uses and the search for COMMON and include lines.
 */
#include <map>

#include "scanner_fixture.h"

namespace flowdeck {
namespace {

using enum FortranMode;

class InlineFortran : public ScannerTest {
 protected:
  // Labelled texts enter their labels in this table, so it has to exist before the first of them
  // is scanned.
  InlineFortran() { host::start_label_table(20); }

  static std::string statements(FortranMode mode, std::string_view text) {
    // Cleared on entry and not on exit, so that a caller can look at the messages of this text
    // after the call.
    messages().clear();
    host::enter_fortran(mode, text);
    // The items are collected before IU_TOPUNC(0), since the text can no longer be read once its
    // mode is left.
    std::string items = scanned();
    IU_TOPUNC(0);
    return items;
  }

  /// As `statements`, read with a bound, for texts that stop on an error.
  static std::optional<std::string> failing_statements(FortranMode mode, std::string_view text) {
    messages().clear();
    host::enter_fortran(mode, text);
    // The result is optional; one without a value equals no string, so a scan that gives none
    // fails the comparison.
    std::optional<std::string> items = scanned_directly();
    IU_TOPUNC(0);
    return items;
  }

  static Word error() { return code_of(compile_progress().error()); }
};

// An operator between periods becomes a single code, whatever blanks it contains: . N E Q V .
// yields the octal escape \13, which is 11. A complete exponent makes type 5, while a number cut
// short at its exponent letter after a point is type 4 and brings message 14. Cases that list no
// messages expect none.
TEST_F(InlineFortran, ExpressionsAreCutIntoItems) {
  const Case cases[] = {
      {"A_1-2+B(1,2:3)", "1:A_1 9:- 3:2 9:+ 1:B 9:( 3:1 9:, 3:2 9:: 3:3 9:)"},
      {"1.5E-3-2E+1,1E*X", "5:1.5E-3 9:- 5:2E+1 9:, 2:1E 9:* 1:X"},
      {".NOT.1.EQ.2. N E Q V .X", "9:\1 3:1 9:\6 3:2 9:\13 1:X"},
      {"(.EQUALS.)(.E1.)", "9:( 13:EQUALS. 9:) 9:( 13:E1. 9:)", {7, 11, 7, 11}},
      {"'AB'<1.E1.", "12:AB 9:< 5:1.E1", {11, 7}},
      {"1.2.3", "4:1.2 4:.3", {11}},
      // The comma was read before the exponent letter made it a delimiter, so it cannot begin an item.
      {"1.5E,2", "4:1.5 3:2", {14, 1}},
      {"2.D+ -1", "4:2. 9:- 3:1", {14}},
      {"'AB", "", {10}},
      {"\"AB", "", {9}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(statements(expression, c.text), c.items) << c.text;
    EXPECT_EQ(message_numbers(), c.messages) << c.text;
  }
}

TEST_F(InlineFortran, AnExponentWithoutDigitsCountsAsZero) {
  host::enter_fortran(expression, "2.5E*X");
  std::vector<std::pair<Word, Real>> values;
  // The items are looked at directly because the string from scanned() does not show their values.
  // Here the asterisk after the unfinished exponent survives as an item of its own, unlike the
  // comma in "1.5E,2".
  host::scan_to_end(10, [&](const Item& item) { values.emplace_back(code_of(item.type()), item.real()); });
  IU_TOPUNC(0);
  EXPECT_THAT(values, ElementsAre(std::pair<Word, Real>{4, 2.5}, std::pair<Word, Real>{9, 0},
                                  std::pair<Word, Real>{1, 0}));
  EXPECT_THAT(message_numbers(), ElementsAre(14));
}

TEST_F(InlineFortran, StatementsFollowTheirColumns) {
  // Two words are enough, one for the starting line of each of the two statements.
  const Record lines = allocate(2);
  compile_progress().statement_lines() = lines.location();
  EXPECT_EQ(
      statements(unlabelled, "C FIRST\n      X = 1 +\nC\n     &  2\n\n" + padded("      Y", 71) + "ZLOST"),
      "1:X 9:= 3:1 9:+ 3:2 | 1:Y 1:Z |");
  EXPECT_THAT(std::vector(lines.words().begin(), lines.words().end()), ElementsAre(2, 6));
  EXPECT_EQ(compile_progress().statement_number(), 2);
}

// The slash that closes DATA, or a text in quotes, must not draw in the line below it; a
// continuation line does go on with the same statement. Blank texts show up as "12:" with nothing
// after the colon.
TEST_F(InlineFortran, AStatementEndsWithItsLine) {
  const Case cases[] = {
      {"      DATA ZERO,TWO/0.D0,2.D0/\n      X = 1",
       "1:DATA 1:ZERO 9:, 1:TWO 9:/ 5:0.D0 9:, 5:2.D0 9:/ | 1:X 9:= 3:1 |"},
      {"      DATA A/1/\n     &  ,B/2/", "1:DATA 1:A 9:/ 3:1 9:/ 9:, 1:B 9:/ 3:2 9:/ |"},
      {"      SRNAME = ' '\n      S = '  ' // 'AB'", "1:SRNAME 9:= 12: | 1:S 9:= 12: 9:/ 9:/ 12:AB |"},
  };
  for (const Case& c : cases) EXPECT_EQ(statements(unlabelled, c.text), c.items) << c.text;
}

TEST_F(InlineFortran, ABlankTextKeepsItsLength) {
  host::enter_fortran(unlabelled, "      X = ' '");
  std::vector<std::pair<Word, std::string>> texts;
  host::scan_to_end(10, [&](const Item& item) {
    // The length has to be read from the item, since in the strings of the other tests a blank
    // text looks like an empty one.
    if (item.type() == ItemType::fortran_text)
      texts.emplace_back(item.length(), unpack(item.text()).substr(0, 1));
  });
  IU_TOPUNC(0);
  EXPECT_THAT(texts, ElementsAre(std::pair<Word, std::string>{1, " "}));
}

TEST_F(InlineFortran, ATextEndsWhereAnotherBegins) {
  // Stored under the other tag and passed on below as the third argument, so its lines come after
  // those of the first text and could be read by mistake.
  const Word other = host::store_fortran_lines("      B\n      C", StoredLine::kLabelledTag);
  // Ended by its last line, or by a label where it may have none.
  const std::pair<std::string, Word> texts[] = {{"      A", 0}, {"      A\n 10   D", 79}};
  for (const auto& [text, code] : texts) {
    const Word first = host::store_fortran_lines(text, StoredLine::kUnlabelledTag, other);
    host::enter_fortran(unlabelled, first);
    // The text is scanned twice, first directly and then through the window of items, which reads
    // ahead and so meets the end earlier than its caller.
    ASSERT_EQ(scanned_directly(), "1:A |") << text;
    IU_TOPUNC(0);
    host::enter_fortran(unlabelled, first);
    EXPECT_EQ(scanned(), "1:A |") << text;
    EXPECT_EQ(error(), code) << text;
    // The window has read on past the end, and found only the end again.
    for (const Word slot : {2, 3, 4}) EXPECT_EQ(LITEM(slot).type(), ItemType::paragraph_word) << text;
    // Asking again after the end yields nothing, and in particular no B from the text behind it.
    EXPECT_EQ(scanned(), "") << text;
    IU_TOPUNC(0);
  }
  // The second text is still whole and can be scanned in its own right.
  host::enter_fortran(labelled, other);
  EXPECT_EQ(scanned(), "1:B | 1:C |");
}

// The cases run in order on one label table. The last but one defines label 10, so the last finds
// it taken and gets error 35. Error 36 is a continuation with nothing to continue, 41 a label on a
// continuation line, 78 a label that is zero or has a blank between its digits, and 79 a label in
// an unlabelled text.
TEST_F(InlineFortran, ACompileErrorEndsTheText) {
  const std::tuple<FortranMode, std::string, std::string, Word> cases[] = {
      {unlabelled, "C ONLY", "", 0},
      {unlabelled, "     &A", "", 36},
      {unlabelled, "      A B\n   1 &C", "1:A 1:B", 41},
      {labelled, " 1 2  A", "", 78},
      {labelled, "      A\n 0    B", "1:A |", 78},
      {unlabelled, " 10   A", "", 79},
      {unlabelled, "      A\n 10   B", "1:A |", 79},
      {expression, "A", "1:A", 0},  // The label refused just before was another text's.
      {labelled, " 10\n     &A", "1:A |", 0},
      {labelled, " 10   A", "-2:", 35},
  };
  for (const auto& [mode, text, items, code] : cases) {
    EXPECT_EQ(failing_statements(mode, text), items) << text;
    EXPECT_EQ(error(), code) << text;
  }
  // The label that was defined is still on record, although the repeated definition was refused.
  EXPECT_EQ(compiler().first_label(), 10);
  EXPECT_TRUE(is_live(line_with_bad_label()));
}

// The operator .EQ. gives the code 6 in each set, while names, digits and signs keep the codes
// they were written in.
TEST_F(InlineFortran, OtherCharacterSetsAreScannedAlike) {
  // Each line fills its last word, since the text is read to the end of that word.
  const std::string text = "C NOTE  \n      X = A .EQ. B  \n     &  + 1 ";
  // Must list each character of the text above, as at() throws for one it does not find.
  const std::map<char, char> ebcdic = {{' ', '\x40'}, {'C', '\xC3'}, {'N', '\xD5'}, {'O', '\xD6'},
                                       {'T', '\xE3'}, {'E', '\xC5'}, {'X', '\xE7'}, {'=', '\x7E'},
                                       {'A', '\xC1'}, {'.', '\x4B'}, {'Q', '\xD8'}, {'B', '\xC2'},
                                       {'&', '\x50'}, {'+', '\x4E'}, {'1', '\xF1'}, {'\n', '\n'}};
  for (const Word set : {0, 6}) {
    const auto in_set = [&](std::string ascii) {
      // The line break stays the same in both sets, since it separates the lines and is not part
      // of them.
      for (char& c : ascii) c = set == 0 ? ebcdic.at(c) : c == '\n' ? c : static_cast<char>(c + 128);
      return ascii;
    };
    // The set is changed first, so that restart() and the scanning after it take place under the
    // new one.
    settings().character_set() = set;
    restart();
    EXPECT_EQ(statements(unlabelled, in_set(text)), "1:" + in_set("X") + " 9:" + in_set("=") +
                                                        " 1:" + in_set("A") + " 9:\6 1:" + in_set("B") +
                                                        " 9:" + in_set("+") + " 3:" + in_set("1") + " |")
        << set;
    EXPECT_THAT(message_numbers(), IsEmpty()) << set;
    EXPECT_EQ(error(), 0) << set;
  }
}

TEST_F(InlineFortran, KeywordInputGoesOnAfterwards) {
  // In-line Fortran taken between two items of a line; the first item stays in the window.
  const Case cases[] = {
      {"A B D E-1,2 <F> G_H", "1:B 1:D 1:E-1,2 11:F 1:G 1:H |", {1}},
      {"A=B 'C'", "9:= 1:B 2:C |"},
      {"A\nB", "| 6:B |"},
  };
  for (const Case& c : cases) {
    restart();
    feed(c.text);
    // With the slots given up, IU_GETITM(4) has to fill the window from the new input.
    for (const Word slot : one_to(kLastSlot)) LITEM(slot).consume();
    IU_GETITM(4);
    // The whole class table is kept for comparison, as entering Fortran changes classes and
    // leaving it must put them all back.
    const std::vector<Word> classes(DMS_LEX, DMS_LEX + 256);
    // A mode is entered here already, so the call below enters Fortran from within it. Two calls
    // of IU_TOPUNC(0) follow, one inside statements() and one after it.
    IU_TOPUNC(code_of(labelled));
    statements(unlabelled, "      X = 1E & ;");
    IU_TOPUNC(0);
    EXPECT_EQ(std::vector(DMS_LEX, DMS_LEX + 256), classes) << c.text;
    // The first item of the line is missing from the expected strings because it was taken before
    // Fortran began; the rest must come out as if nothing had happened in between.
    EXPECT_EQ(scanned(), c.items) << c.text;
    EXPECT_EQ(message_numbers(), c.messages) << c.text;
  }
}

// A_B comes out as one name on both lines, the one before NEXT as well as the one after it.
TEST_F(InlineFortran, LeavesTheUnderscoreAsTheParagraphLastSavedIt) {
  feed("EBS\n '    X' A_B\nNEXT A_B");
  IU_GETITM(3);  // Takes the paragraph's word and the end of its line.
  statements(unlabelled, "      Y");
  // Entering saved the underscore as a letter, and NEXT gives back the class saved last.
  EXPECT_EQ(scanned(), "2:X 1:A_B | 6:NEXT 1:A_B |");
}

TEST_F(InlineFortran, TheUnderscoreGetsBackTheClassSavedLast) {
  using enum CharacterClass;
  // One class is remembered, not a stack of them. In -1, -1, -2 the second -1 saves the class that
  // the first has just set, so -2 gives back a letter. In 2, 0, -2 the class saved is the one from
  // before, so the underscore ends as other.
  const std::pair<std::vector<Word>, CharacterClass> cases[] = {
      {{-1}, letter}, {{-1, -2}, other},        {{-1, -1, -2}, letter},
      {{2}, dollar},  {{-1, 2, 0, -2}, letter}, {{2, 0, -2}, other},
  };
  for (const auto& [modes, underscore] : cases) {
    restart();
    for (const Word mode : modes) IU_TOPUNC(mode);
    EXPECT_EQ(scanner().class_of('_'), underscore) << testing::PrintToString(modes);
    // Leaves the mode for the cases that never do so themselves, such as the one with a single 2.
    IU_TOPUNC(0);
  }
}

// Each case uses one label twice and names the error expected from the second use, or 0 where the
// two agree. Mostly the same pair in the other order is no less an error, but a different one may
// be reported.
TEST_F(InlineFortran, UsesOfALabelMustAgree) {
  struct Use {
    Word use, kind, flag;
  };
  const std::tuple<Use, Use, Word> cases[] = {
      {{0, -1, 0}, {0, -1, 0}, 35}, {{0, -1, 0}, {0, 1, 0}, 0},  {{0, -1, 0}, {1, 1, 0}, 42},
      {{1, 2, 0}, {1, -1, 0}, 43},  {{0, 1, 0}, {1, -1, 0}, 82}, {{1, -1, 0}, {0, 1, 0}, 82},
      {{1, 1, 1}, {0, 1, 0}, 83},   {{0, 1, 0}, {1, 1, 1}, 83},  {{1, 1, 1}, {0, 1, 1}, 0},
  };
  // Room is asked for two labels although nine follow, so the table has to grow on the way.
  host::start_label_table(2);
  Word row = 0;
  for (const auto& [first, second, code] : cases) {
    // The error of the case before would otherwise still stand and be taken for this one's.
    compile_progress().error() = CompileError::none;
    ++row;
    EXPECT_EQ(IU_IADSLB(10 * row, first.use, first.kind, first.flag, 77), row);
    // A use that conflicts returns -1 in place of the label's row.
    EXPECT_EQ(IU_IADSLB(10 * row, second.use, second.kind, second.flag, 88), code == 0 ? row : -1);
    EXPECT_EQ(error(), code) << row;
  }
  const Record table{compiler().label_table()};
  EXPECT_EQ(table.location(), compiler().label_table_location());
  EXPECT_THAT(std::vector(table.address(), table.address(14)),
              ElementsAre(4, 5, 22, 9, 10, -1, 0, 77, 0, 20, 1, 0, 0, 0));
}

TEST_F(InlineFortran, CommonAndIncludeLinesAreFound) {
  const auto found = [](const std::string& text, Word tag = StoredLine::kUnlabelledTag) {
    // An ordinary statement and a blank line go in front, so the search has to get past both to
    // find the line in question.
    return IU_HASCMNT(host::store_fortran_lines("      X = 1\n\n" + text, tag));
  };
  for (const char* text : {"      COMMON/X/ A", "  common a", " #Include \"x\""})
    EXPECT_EQ(found(text), 1) << text;
  // Nothing follows a COMMON that ends in column 80.
  for (const std::string& text :
       std::vector<std::string>{" ACOMMON X", "C COMMON A", "*#include", " ! COMMON A", " COMMONS = 1",
                                std::string(74, ' ') + "COMMON/X/"}) {
    // The word must stand alone at the start of a statement: part of a longer name, or on a
    // comment line, it does not count.
    EXPECT_EQ(found(text), 0) << text;
  }
  // The same line that would count in an unlabelled text is not found under the labelled tag.
  EXPECT_EQ(found(" COMMON A", StoredLine::kLabelledTag), 0);
}

TEST(Tokens, FollowDelimitersAndQuotes) {
  Word quote = 0;
  const auto tokens = [&](std::string_view text) {
    Lines found;
    // Positions count from 1 and the last one is included. Both are handed back in to say where to
    // go on, and a start of 0 means that no token is left.
    for (Word start = 0, last = 0; IU_ANXTOK(text.data(), start, last, quote, text.size()), start != 0;) {
      found.emplace_back(text.substr(start - 1, last - start + 1));
    }
    return found;
  };
  EXPECT_THAT(tokens(" AB(C)=\"D'E\" F+G  "), ElementsAre("AB", "(", "C", ")", "=", "\"D'E\"", "F+G"));
  EXPECT_THAT(tokens("X'AB"), ElementsAre("X", "'AB"));
  // The open quote is kept in the variable from one text to the next. That is why " C'" is one
  // token with its leading blank: it goes on with the quotation begun in X'AB.
  EXPECT_EQ(quote, '\'');
  EXPECT_THAT(tokens(" C' D"), ElementsAre(" C'", "D"));
  EXPECT_EQ(quote, 0);

  // An unclosed quote puts the position one past the line's end.
  Word start = 0, last = 1;
  // Starting after the X, the quotation runs from 2 to 5 in a text of four characters. A caller
  // that cuts the token out must allow for that extra position, as substr does above by stopping
  // at the end.
  IU_ANXTOK("X'AB", start, last, quote, 4);
  EXPECT_THAT(std::vector({start, last}), ElementsAre(2, 5));
  start = last = 0;
  // The quote is still open from the call before, so the whole text is one token, from 1 to 3 + 1
  // = 4.
  IU_ANXTOK("A B", start, last, quote, 3);
  EXPECT_THAT(std::vector({start, last}), ElementsAre(1, 4));
}

}  // namespace
}  // namespace flowdeck
