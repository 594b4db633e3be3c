/*
 * Reads small input texts with the host's reader and checks both what it stores and what it
 * reports. The fixture declares the sample paragraphs, and some tests add their own before
 * reading, since the reader knows keywords through that language. Text becomes paragraphs, these
 * hold numbered sentences, and a sentence's values are asked for by number.
 */
#include "input/scanner/fortran_text.h"
#include "standin/flowsheet.h"
#include "support/input_test.h"

namespace flowdeck {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Field;
using testing::IsEmpty;

class ReaderTest : public InputTest {
 protected:
  ReaderTest() { host::add_sample_paragraphs(language); }

  static auto IsReported(Word number, Word line, const std::string& phrase) {
    return AllOf(IsMessage("READER", number, Severity::severe, phrase),
                 Field("input_line", &standin::RecordedMessage::input_line, line));
  }

  /// The library keeps the last model's sentence table until another is asked for.
  static void drop_sentence_table() { release_and_clear(tables().sentences()); }
};

// A slash at the end of a line and an ampersand both carry a sentence on to the next line.
// Comments, a blank line, a carriage return and a tab must leave no trace.
TEST_F(ReaderTest, ReadsHeadingsValuesAndUnits) {
  const std::vector<Paragraph> paragraphs = read_all(
      "C A comment.\n"
      "COMPONENTS WATER / ETHANOL /\n"
      "  \"N-HEXANE\"\r\n"
      "\n"
      "BLOCK D1 DRUM 80 <C> * &\n"
      "    DUTY=-2 <KW>  ; another\n"
      "\tSOLVER 12\n");
  EXPECT_EQ(message_text(), "");
  ASSERT_EQ(paragraphs.size(), 2U);

  const Sentence components{paragraphs[0].first_sentence()};
  EXPECT_EQ(unpack(words_of(components.vector_id(1))), "WATER   ETHANOL N-HEXANE");

  EXPECT_EQ(paragraphs[1].object(), Name{"D1"});
  EXPECT_EQ(paragraphs[1].model_row(), 3);
  // Values on the heading after the model name form sentence 1. 80 <C> is kept as 353.15, the
  // asterisk leaves value 2 unset, and DUTY=-2 <KW> becomes -2000 as value 3.
  const Sentence conditions = *paragraphs[1].find(1);
  EXPECT_DOUBLE_EQ(conditions.real_values(1)[0], 353.15);
  EXPECT_FALSE(conditions.has(2));
  EXPECT_DOUBLE_EQ(conditions.real_values(3)[0], -2000);
  EXPECT_EQ(paragraphs[1].find(2)->value(1), 12);
}

TEST_F(ReaderTest, ABadSentenceIsReportedWithItsLineAndReadingGoesOn) {
  const std::tuple<std::string, Word, std::string> cases[] = {
      {"SHEAR 1", 4, "\"SHEAR\" IS NOT A SENTENCE OF BLOCK."},
      {"SHARE 1 FRAC=1", 7, "\"FRAC\" IS NOT A KEYWORD OF SHARE."},
      {"SHARE 1 OUTLET=2", 8, "OUTLET IS GIVEN TWICE."},
      {"SHARE 1.5", 9, "OUTLET NEEDS AN INTEGER, NOT \"1.5\"."},
      {"SHARE 1 HALF", 9, "FRACTION NEEDS A NUMBER"},
      {"SHARE 1 1E36", 9, "A SMALLER NUMBER"},
      {"SHARE 1 FRACTION=", 9, "NOT THE END OF THE LINE."},
      {"SHARE 1 0.5 7", 10, "SHARE HAS NO PLACE FOR \"7\"."},
      {"SHARE 1 0.5 <BAR>", 11, "\"BAR\" IS NOT A UNIT OF RATIO (FRACTION)."},
      {"SHARE " + std::string(260, '1'), 12, "LONGER THAN 256"}};
  for (const auto& [text, number, phrase] : cases) {
    SCOPED_TRACE(text);
    const Paragraph paragraph = read("BLOCK S1 SPLITTER\n\n  " + text + "\n  SHARE 2 0.25");
    // Takes the messages away as well, so that the next case starts with none.
    EXPECT_THAT(take_messages(), ElementsAre(IsReported(number, 3, phrase)));
    EXPECT_EQ(paragraph.find(1)->entry_count(), 1);
    EXPECT_EQ(paragraph.find(1)->vector(1)[0], 2);
  }
}

// Each faulty heading gives one message, and the CONDITIONS under BLOK and OVEN are passed over in
// silence. The Fortran line under B3 is refused alone, so B3 is the paragraph that survives.
TEST_F(ReaderTest, ABadParagraphIsSkippedWhole) {
  expect_no_records_left();
  const std::vector<Paragraph> paragraphs = read_all(
      "  STRAY TEXT\n"
      "BLOK B1\n"
      "  CONDITIONS 300\n"
      "BLOCK\n"
      "BLOCK B2 OVEN\n"
      "  CONDITIONS 300\n"
      "BLOCK B3 HEATER\n"
      "F     X = 1\n");
  // The table of the last model would otherwise count as a record left over.
  drop_sentence_table();
  EXPECT_THAT(messages(),
              ElementsAre(IsReported(3, 1, "STRAY"), IsReported(1, 2, "BLOK"), IsReported(2, 4, "ID"),
                          IsMessage("GSKWTN", 1, Severity::severe, "OVEN"), IsReported(13, 8, "FORTRAN")));
  ASSERT_EQ(paragraphs.size(), 1U);
  EXPECT_EQ(paragraphs[0].object(), Name{"B3"});
}

// METHANE is not declared, which costs paragraph B as a whole. In the next paragraph the first
// entry has a third item with no place, so that entry alone is dropped and its stored note must be
// freed; the entry after the slash stays.
TEST_F(ReaderTest, AnUndefinedSymbolSpoilsItsParagraphAndFailuresLeaveNoRecords) {
  standin::declare_components({"WATER", "ETHANOL"});
  language.add_paragraph(
      {.keyword = "P",
       .sentences = {
           {"S", 1, {{"NOTE", DataType::text_record}, {"WHICH", DataType::conventional_component}}}}});
  expect_no_records_left();
  const std::string note(70, 'X');
  const std::vector<Paragraph> paragraphs =
      read_all("P A WATER / B METHANE\nP " + note + " WATER " + note + " / " + note + " ETHANOL");

  EXPECT_THAT(messages(), ElementsAre(IsMessage("RDSYM", 1, Severity::severe, "PARAGRAPH IGNORED."),
                                      IsReported(10, 2, "NO PLACE")));
  ASSERT_EQ(paragraphs.size(), 1U);
  const Sentence sentence{paragraphs[0].first_sentence()};
  // Value 1 is the ID of a record that holds the text, and value 2 is the component's position in
  // the declared list, 2 for ETHANOL.
  EXPECT_EQ(trimmed(unpack(words_of(sentence.vector(1)[0]))), note);
  EXPECT_EQ(sentence.vector(2)[0], 2);
}

// The text names no substream, so the leading ID becomes MIXED. PART declares no keywords itself:
// TEMP reaches it through the table set in the system definition, and is then filled both by
// keyword and by position.
TEST_F(ReaderTest, ASentenceMayChooseItsKeywordsByItsFirstItem) {
  system_definition().substream_keywords(ComponentKind::conventional) = language.add_keywords({{"TEMP"}});
  const Paragraph paragraph = read({{.keyword = "PART", .selected_table = -1}}, "PART TEMP=300\nPART 310");
  EXPECT_THAT(messages(), IsEmpty());
  std::vector<Real> temperatures;
  for (const Sentence sentence : paragraph.sentences()) {
    EXPECT_EQ(sentence.leading_ids()[0], Name{"MIXED"});
    temperatures.push_back(sentence.real_values(1)[0]);
  }
  EXPECT_THAT(temperatures, ElementsAre(300, 310));
}

// FLOW 1 comes before the first PART and gets no ID, FLOW 2 gets A, and the later flows get B.
// Folding joins sentences with the same ID and the last value wins: 3, 4 and 5 under B leave 5.
TEST_F(ReaderTest, ASentenceMayTakeTheIdOfTheSentenceAboveIt) {
  language.add_paragraph(
      {.keyword = "FEED",
       .sentences = {{.keyword = "PART", .keywords = {{"TEMP"}}, .leading_ids = 1},
                     {.keyword = "FLOW", .keywords = {{"RATE"}}, .takes_previous_id = true}}});
  const Paragraph paragraph =
      read_as_entered("FEED\n FLOW 1\n PART A 300\n FLOW 2\n PART B 310\n FLOW 3 / 4\n FLOW RATE=5");
  // Folding keeps the flows of the parts apart, since they now differ by their IDs.
  IU_PACKS0(paragraph.location());
  EXPECT_THAT(messages(), IsEmpty());
  std::vector<std::pair<Name, Real>> flows;
  for (const Sentence sentence : paragraph.sentences()) {
    if (sentence.number() == 2) flows.emplace_back(sentence.leading_ids()[0], sentence.real_values(1)[0]);
  }
  EXPECT_THAT(flows,
              ElementsAre(std::pair{no_id(), 1.0}, std::pair{Name{"A"}, 2.0}, std::pair{Name{"B"}, 5.0}));
}

// BLOCK-VAR is the second entry of the type table, so row 0 reads 2 in both sentences, and the
// description's keywords follow from row 1. FIRST begins with the type; NAMED has an ID before it,
// which must stay the leading one.
TEST_F(ReaderTest, AVariableDescriptionHoldsItsTypeInRow0) {
  const Word description = language.add_keywords({{"BLOCK", DataType::name}, {"LIMIT"}});
  const Word types = language.new_code();
  standin::define_table(types, {3, 1, 1, 1}, {{{1, "NOTHING"}}, {{1, "BLOCK-VAR"}, {4, description}}});
  system_definition().variable_types() = types;
  language.add_paragraph({.keyword = "WATCH",
                          .sentences = {{.keyword = "FIRST", .leading_ids = 1, .selected_table = -8},
                                        {.keyword = "NAMED", .leading_ids = 2, .selected_table = -108}}});
  const Paragraph paragraph =
      read_as_entered("WATCH\n FIRST BLOCK-VAR BLOCK=B1 LIMIT=3\n NAMED X BLOCK-VAR B2");
  EXPECT_THAT(messages(), IsEmpty());
  std::vector<Word> types_read;
  for (const Sentence sentence : paragraph.sentences()) {
    ASSERT_EQ(sentence.count(0), 1);
    types_read.push_back(sentence.value(0));
    EXPECT_EQ(sentence.value<Name>(1), Name{sentence.number() == 1 ? "B1" : "B2"});
  }
  EXPECT_THAT(types_read, ElementsAre(2, 2));
  EXPECT_EQ(Sentence{paragraph.last_sentence()}.leading_ids()[0], Name{"X"});
}

// The label 10 gives both lines of the first paragraph the labelled tag, while the second
// paragraph has no label and gets the other. The F in column 1 becomes a blank, so the columns
// keep their places.
TEST_F(ReaderTest, AParagraphThatTakesInlineFortranKeepsItsLinesInOrder) {
  language.add_paragraph({.keyword = "CALC", .sentences = {{"LIMIT", 0, {{"X"}}}}, .takes_fortran = true});
  // The sample tables keep records of their own, such as the convergence methods' defaults.
  host::add_sample_paragraphs(language);
  expect_no_records_left();
  host::Reader reader{
      "CALC\n"
      "F     X = 2\n"
      "  LIMIT 3\n"
      "C A comment, which is dropped.\n"
      "F 10  Y = X\n"
      "CALC\n"
      "F     Z = 1\n"
      "BLOCK B1 HEATER\n"
      "F     W = 1\n"};
  const auto lines_of = [](Word first) {
    std::vector<std::pair<Word, std::string>> lines;
    for (const StoredLine line : Chain<StoredLine>{first})
      lines.emplace_back(line.tag(), trimmed(unpack(line.text())));
    return lines;
  };
  for (const auto& expected :
       {std::vector<std::pair<Word, std::string>>{{StoredLine::kLabelledTag, "      X = 2"},
                                                  {StoredLine::kLabelledTag, "  10  Y = X"}},
        std::vector<std::pair<Word, std::string>>{{StoredLine::kUnlabelledTag, "      Z = 1"}}}) {
    std::optional<Paragraph> paragraph = reader.next();
    ASSERT_TRUE(paragraph);
    // Taking the lines hands them to the caller: a second take gives 0, and the chain must be
    // released here.
    const Word fortran = reader.take_fortran();
    EXPECT_THAT(lines_of(fortran), ElementsAreArray(expected));
    EXPECT_EQ(reader.take_fortran(), 0);
    release_chain(fortran);
    Word id = paragraph->id();
    IU_FCFI(id);
  }
  // Elsewhere a line of Fortran is an error, and lines not taken go with the reader.
  std::optional<Paragraph> block = reader.next();
  ASSERT_TRUE(block);
  EXPECT_THAT(take_messages(), ElementsAre(IsReported(13, 9, "FORTRAN")));
  Word id = block->id();
  IU_FCFI(id);
  drop_sentence_table();
}

}  // namespace
}  // namespace flowdeck
