/*
 * Checks the scanner on keyword input and on Fortran text, and then the routines around it: the
 * window of items, free text, statement labels, the search for COMMON and includes, and the
 * splitting of a string into tokens. Most item checks read with next_item(), and items() joins the
 * results into one line for comparison. Scanner, window and compile progress are shared state, so
 * tests with several inputs start each one with restart() or begin_fortran().
 */
#include <random>

#include "support/engine_test.h"
#include "support/fortran_lines.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Scanner : public EngineTest {
 protected:
  /// The items that a parser would see, as "type:text"; a line's end is "$".
  static std::string items() {
    std::string all;
    // A compile error ends the loop as well as the end of the input, so a test can read the error
    // just after calling items().
    for (ScannedItem item = next_item(); !item.ends_input() && !compile_progress().failed();
         item = next_item()) {
      if (item.type == ItemType::empty || item.type == ItemType::blanks || item.type == ItemType::skipped)
        continue;
      // A line's end is known by its text, since its type is also that of delimiters such as the
      // equals sign.
      const bool line_end = item.text == std::string(1, static_cast<char>(end_of_line_code()));
      all += line_end ? "$ " : std::to_string(code_of(item.type)) + ":" + trimmed(item.text) + " ";
    }
    return trimmed(all);
  }

  static void restart(std::string_view text) {
    IU_ITSIZE();
    // An ended input leaves the line number at 1,000,000, and nothing more would be read until it
    // is 0 again.
    scanner().line_number() = scanner().characters_left() = 0;
    messages().clear();
    feed(text);
  }

  static std::string slot_text(Word slot) { return trimmed(unpack(LITEM(slot).text())); }
};

TEST_F(Scanner, KeywordInputFallsIntoItems) {
  struct Case {
    std::string input;
    std::string expected;
    std::vector<Word> messages;
  };
  // An ampersand joins the next line and a semicolon ends the current one, and what follows either
  // is dropped. " A & GONE" and " B" therefore give A and B with a single line end. Lines taken
  // whole, such as "C NOTE", have no line end of their own.
  const std::vector<Case> cases{
      {"BLOCK B1 T=3", "6:BLOCK 1:B1 1:T 9:= 3:3 $", {}},
      {" ABCDEFGH ABCDEFGHI", "1:ABCDEFGH 2:ABCDEFGHI $", {}},
      {" 1.5 -2E3 1E 12AB 12-3 1.5.2 ABC.D", "4:1.5 5:-2E3 2:1E 1:12AB 1:12-3 13:1.5.2 13:ABC.D $", {}},
      {" 2147483647 -2147483648", "3:2147483647 4:-2147483648 $", {}},
      {" -12AB", "3:-12 1:AB $", {11}},
      {R"( 'IT''S' "  A   B")", "2:IT'S 2:A B $", {}},
      {" 'ABCDEF\n GH'", "2:ABCDEFGH $", {}},
      {" 5 <KG / HR> ; GONE", "3:5 11:KG/HR $", {}},
      {" A & GONE\n B", "1:A 1:B $", {}},
      {" A <KG\n B", "1:A 1:B $", {17}},
      {"F     X = 1\nC NOTE", "7:      X = 1 7:C NOTE", {}},
      {"1", "3:1 $", {2}},
      {" a :B", "1:A 1:B $", {1}},
      {" +X .Y", "1:X 1:Y $", {3, 7}},
      {" 'OPEN", "", {}},
      {"EBS X\n A_B\nNEXT A_B", "6:EBS 1:X $ 1:A_B $ 6:NEXT 1:A 1:B $", {1}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.input);
    restart(each.input);
    EXPECT_EQ(items(), each.expected);
    EXPECT_EQ(message_numbers(), each.messages);
  }
}

TEST_F(Scanner, ARealAlsoGivesItsWholePart) {
  feed(" -2.9D0");
  // Passes over the item for the leading blank.
  next_item();
  const ScannedItem item = next_item();
  EXPECT_EQ(item.real, -2.9);
  EXPECT_EQ(item.integer, -2);
}

TEST_F(Scanner, NoLineNumberEndsOrRestartsTheInput) {
  standin::feed_unit(input_unit(),
                     "         0    0 A B\n   1000000    0 C D\nnot numbers     X\n         7    0 E\n");
  // A rejected third line and a number lower than the one before do not stop the reading: E still
  // arrives.
  EXPECT_EQ(items(), "1:A 1:B $ 1:C 1:D $ 1:E $");
  EXPECT_EQ(messages().size(), 1U);
  EXPECT_EQ(scanner().line_number(), 1000000);
  EXPECT_TRUE(next_item().ends_input());
}

TEST_F(Scanner, EachCharacterSetReadsItsOwnCodes) {
  // Both rows have the same shape in different codes: a blank, a word of two characters, then a
  // delimiter, which is \x7E in one set and \xBD in the other.
  for (const auto& [set, text] : {std::pair<Word, std::string>{0, "\x40\xC1\xF1\x7E\xF7\x40\x40\x40"},
                                  {6, "\xA0\xC1\xB1\xBD\xC2\xA0\xA0\xA0"}}) {
    settings().character_set() = set;
    restart(text);
    EXPECT_EQ(next_item().type, ItemType::blanks);
    const ScannedItem word = next_item();
    EXPECT_EQ(word.type, ItemType::word);
    // The text keeps the codes of the input and is not translated.
    EXPECT_EQ(word.text, text.substr(1, 2));
    EXPECT_EQ(next_item().type, ItemType::delimiter);
  }
}

TEST_F(Scanner, AnyBytesEndInTheEndOfInput) {
  std::mt19937 random{1};
  constexpr std::string_view kLikely = " \n'\"<>&;/.+-EDCF19";
  for (int round = 0; round < 2000; ++round) {
    std::string bytes(random() % 300, ' ');
    for (char& byte : bytes)
      byte = round % 2 == 0 ? static_cast<char>(random()) : kLikely[random() % kLikely.size()];
    // Each round must reach the end within ten items for each byte and ten more, so a scanner that
    // stops advancing fails here instead of hanging.
    restart(bytes);
    std::size_t count = 0;
    while (!next_item().ends_input()) ASSERT_LT(++count, 10 * bytes.size() + 10) << round;
  }
}

TEST_F(Scanner, TheWindowTakesPushedBackItemsFirstAndMovesLongTextsOut) {
  // A slot holds 64 characters. The run of A just fits, while the run of B has one too many and
  // goes to a record of 17 words, as 16 words of four characters hold 64.
  feed(" " + std::string(64, 'A') + " " + std::string(65, 'B') + " C D");
  const Record pushed = allocate(Item::kSize);
  const Item item{pushed.address()};
  item.length() = 4;
  pack("BACK", item.slot_text());
  window().push_back_record() = pushed.id();
  window().push_back_count() = 1;

  IU_GETITM(1);
  EXPECT_EQ(slot_text(1), "BACK");
  EXPECT_EQ(LITEM(2).slot_text().back(), text_word("AAAA"));
  EXPECT_EQ(Record{LITEM(3).text_record()}.size(), 17);
  EXPECT_EQ(slot_text(3), std::string(65, 'B'));
  // Freeing slot 2 moves the later items up, so the B text comes to slot 2 and C to slot 3, and
  // slot 4 is filled with D from the input.
  LITEM(2).consume();
  IU_GETITM(1);
  EXPECT_THAT((std::array{slot_text(1), slot_text(3), slot_text(4)}), ElementsAre("BACK", "C", "D"));
}

TEST_F(Scanner, FreeTextKeepsEveryWordUpToTheNextParagraph) {
  const std::string half(200, 'X');
  feed("TEXT\n '" + half + "' &\n '" + half + "'\n MORE  WORDS\nNEXT");
  // TEXT has to be consumed and the window filled again before the free text is read, so that the
  // paragraph's own word does not become part of it.
  IU_GETITM(1);
  LITEM(1).consume();
  IU_GETITM(1);
  Word first = 0;
  IU_RDLEXP(first);

  Lines text;
  // The first word of each link is not text and is skipped.
  for (const Link part : Chain<Link>{first}) text.push_back(trimmed(unpack(part.words().subspan(1))));
  ASSERT_THAT(text, testing::Not(IsEmpty()));
  EXPECT_EQ(text.front(), "    " + half + "    " + half);
  EXPECT_EQ(text.back(), " MORE  WORDS");
  // The reading stops before NEXT, which is left for the parser.
  IU_GETITM(1);
  EXPECT_EQ(slot_text(1), "NEXT");
}

TEST_F(Scanner, FortranHasItsOwnPunctuationCommentsAndContinuations) {
  // Blanks mean nothing here, so "I. E Q .2" is I, one operator and 2. The comment line between a
  // statement and its continuation does not part them, which is why the first line end comes after
  // Q.
  begin_fortran("      X=A_1-1.5E-2\nC     NOTE\n     &+'Q'\n      IF(I. E Q .2)", FortranMode::unlabelled);
  EXPECT_EQ(items(), "1:X 9:= 1:A_1 9:- 5:1.5E-2 9:+ 12:Q $ 1:IF 9:( 1:I 9:\x06 3:2 9:) $");
}

TEST_F(Scanner, AnExponentLetterWithoutDigitsLeavesTheRealBeforeIt) {
  // The E is dropped with message 14 and the star is still read as a delimiter. In keyword input
  // 1.5E is a single malformed item instead.
  begin_fortran("2.5E*X", FortranMode::expression);
  EXPECT_EQ(next_item().real, 2.5);
  EXPECT_THAT(message_numbers(), ElementsAre(14));
  EXPECT_EQ(items(), "9:* 1:X");
}

TEST_F(Scanner, MisplacedLabelsAndContinuationsAreCompileErrors) {
  struct Case {
    std::string text;
    FortranMode mode;
    CompileError error;
  };
  // Columns one to five hold the label and column six marks a continuation. A label must be a
  // number without gaps and above zero. The valid case has to stay last, because the check after
  // the loop reads the label it leaves behind.
  for (const Case& each :
       std::vector<Case>{{"     &X=1", FortranMode::labelled, CompileError::begins_with_continuation},
                         {"      X=1\n   1 &+2", FortranMode::labelled, CompileError::label_on_continuation},
                         {" 1 2  X=1", FortranMode::labelled, CompileError::bad_label},
                         {"      X=1\n  0   Y=2", FortranMode::labelled, CompileError::bad_label},
                         {"  10  X=1", FortranMode::unlabelled, CompileError::label_not_allowed},
                         {"  10  X=1", FortranMode::labelled, CompileError::none}}) {
    begin_fortran(each.text, each.mode);
    items();
    EXPECT_EQ(compile_progress().error(), each.error) << each.text;
  }
  EXPECT_EQ(compiler().first_label(), 10);
}

TEST_F(Scanner, LabelsAreDefinedOnceAndUsedConsistently) {
  start_label_table();
  const auto clash = [](Word label, Word use, Word kind) {
    EXPECT_EQ(IU_IADSLB(label, use, kind, 0, 0), kLabelClash);
    // Hands out the error and resets it, so that each clash is judged without the one before.
    return std::exchange(compile_progress().error(), CompileError::none);
  };
  for (const Word label : one_to(25)) EXPECT_EQ(IU_IADSLB(label, kLabelDefinition, kPlainLabel, 0, 0), label);
  EXPECT_EQ(clash(25, kLabelDefinition, kPlainLabel), CompileError::label_defined_twice);
  EXPECT_EQ(clash(1, kLabelReference, kFlaggedLabel), CompileError::reference_against_definition);
  // This agreeing reference is remembered. It makes the next one, of kind 3, differ from an
  // earlier reference, and makes the later definition clash with a reference, where label 25,
  // which had none, was reported as defined twice.
  EXPECT_EQ(IU_IADSLB(2, kLabelReference, kPlainLabel, 0, 0), 2);
  EXPECT_EQ(clash(2, kLabelReference, 3), CompileError::references_differ);
  EXPECT_EQ(clash(2, kLabelDefinition, kFlaggedLabel), CompileError::definition_against_reference);
}

TEST_F(Scanner, CommonStatementsAndIncludesAreFound) {
  // COMMON counts in either case of letters, but not inside a longer name or on a comment line,
  // and an include after an exclamation mark is not counted.
  const auto found = [](std::string_view text) {
    return IU_HASCMNT(store_fortran(text, StoredLine::kUnlabelledTag));
  };
  for (const char* text : {"      X=1\n      COMMON /X/ A", "      common a", "#include <a>"})
    EXPECT_EQ(found(text), 1) << text;
  for (const char* text : {"      ACOMMON X", "C     COMMON X", "      X=1 ! #include"})
    EXPECT_EQ(found(text), 0) << text;
}

TEST_F(Scanner, TokensOfAStringEndAtDelimitersAndQuotes) {
  constexpr std::string_view kText = "AB(C 'D E') 'F";
  Lines tokens;
  Word start = 0;
  Word position = 0;
  Word quote = 0;
  // Start and position count from 1 and name the first and last character of a token, so AB is 1
  // to 2. A start of 0 means that no token is left. Position and quote carry the state from call
  // to call and must be passed back unchanged.
  for (IU_ANXTOK(kText.data(), start, position, quote, kText.size()); start != 0;
       IU_ANXTOK(kText.data(), start, position, quote, kText.size())) {
    tokens.emplace_back(kText.substr(start - 1, position - start + 1));
  }
  EXPECT_THAT(tokens, ElementsAre("AB", "(", "C", "'D E'", ")", "'F"));
  // The last token is never closed, and its open quote is still reported at the end.
  EXPECT_EQ(quote, '\'');
}

}  // namespace
}  // namespace flowdeck
