/*
 * Checks how the special sentences of a paragraph become stored results: user routine names
 * through IU_BSUBPR and IU_PSUBPR, and a text record through IU_BDESPR. Each test has
 * read_paragraph build a paragraph from input lines, passes its location with a sentence number to
 * the routine, then looks at the result and the messages. The fixture expects no records to be
 * left, so a test must release what it allocates or is handed.
 */
#include "shared/records/objects.h"
#include "support/input_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SpecialSentences : public InputTest {
 protected:
  // The numbers follow the order of the sentences given to read_as_entered, so SUBROUTINE must
  // stay first and DESCRIPTION second.
  enum Number : Word { kSubroutine = 1, kDescription };

  SpecialSentences() { expect_no_records_left(); }

  /// A required routine, one with a default of its own, and one whose default merely stands in.
  Paragraph read_paragraph(std::string_view lines) {
    const host::Keywords routines{{.keyword = "FIRST",
                                   .type = DataType::name,
                                   .default_rule = DefaultRule::required,
                                   .name_default = "DEF1"},
                                  {.keyword = "SECOND",
                                   .type = DataType::name,
                                   .default_rule = DefaultRule::use_default,
                                   .name_default = "DEF2"},
                                  {.keyword = "THIRD",
                                   .type = DataType::name,
                                   .default_rule = DefaultRule::leave_missing,
                                   .name_default = "DEF3"}};
    return read_as_entered({{.keyword = "SUBROUTINE", .keywords = routines},
                            {.keyword = "DESCRIPTION", .keywords = {{"TEXT", DataType::text_record}}}},
                           lines);
  }

  // The keyword takes 12 columns between the quotes, so FIRST comes with seven blanks.
  static Lines missing(std::string_view keyword) {
    return {"      SUBROUTINE FOR: \"" + padded(keyword, 12) + "\" MUST BE SUPPLIED.",
            "      PROCESSING WILL CONTINUE BUT SIMULATION CANNOT BE", "       EXECUTED."};
  }

  /// The routine and the lines of each message, which are then forgotten.
  static std::vector<std::pair<std::string, Lines>> reported() {
    std::vector<std::pair<std::string, Lines>> found;
    for (const auto& message : take_messages()) {
      // Number and severity are checked here for each message, so the tests compare just routine
      // and lines.
      EXPECT_EQ(message.number, 1);
      EXPECT_EQ(message.severity, code_of(Severity::error));
      found.emplace_back(message.routine, message.lines);
    }
    return found;
  }
};

using Reported = std::pair<std::string, Lines>;

TEST_F(SpecialSentences, EachRoutineNotEnteredTakesItsDefaultAndAllButOptionalOnesAreReported) {
  const Paragraph entered = read_paragraph("SUBROUTINE THIRD=MINE");
  const Record block = allocate(40);
  FlowsheetObject{block.id()}.names_offset() = 10;
  // The table is read afresh, and goes back even though the paragraph has the sentence.
  EXPECT_THAT(tables_kept_by([&] { IU_BSUBPR(entered.location(), kSubroutine, block.location()); }),
              testing::IsEmpty());
  // FIRST is required, so it is reported, yet its default is still stored. SECOND falls back to
  // DEF2 without a message.
  EXPECT_EQ(FlowsheetObject{block.id()}.user_routine(1), Name{"DEF1"});
  EXPECT_EQ(FlowsheetObject{block.id()}.user_routine(2), Name{"DEF2"});
  EXPECT_EQ(FlowsheetObject{block.id()}.user_routine(3), Name{"MINE"});
  EXPECT_THAT(reported(), ElementsAre(Reported{"BSUBPR", missing("FIRST")}));

  // A model has one slot, which keeps the last row's name.
  const Paragraph absent = read_paragraph("DESCRIPTION TEXT=NONE");
  const Record slot = allocate(2);
  IU_PSUBPR(absent.location(), kSubroutine, slot.location());
  EXPECT_EQ(slot.field<Name>(0), Name{"DEF3"});
  // THIRD is now reported as well, since nothing was entered for it; SECOND still is not.
  EXPECT_THAT(reported(),
              ElementsAre(Reported{"SUBADD", missing("FIRST")}, Reported{"SUBADD", missing("THIRD")}));
  release_all(std::vector{block.id(), slot.id()});
}

TEST_F(SpecialSentences, TheDescriptionPassesToTheCaller) {
  // Starts at 99 so that the 0 for a paragraph without the sentence is seen to be written.
  Word description = 99;
  IU_BDESPR(read_paragraph("SUBROUTINE FIRST=A").location(), kDescription, description);
  EXPECT_EQ(description, 0);

  Paragraph paragraph = read_paragraph("DESCRIPTION TEXT=PLANT");
  IU_BDESPR(paragraph.location(), kDescription, description);
  ASSERT_TRUE(is_live(description));
  EXPECT_EQ(trimmed(unpack(words_of(description))), "PLANT");
  // The description stays live after IU_FCFI is given the paragraph's id, so it is the caller's to
  // release.
  Word id = paragraph.id();
  IU_FCFI(id);
  EXPECT_TRUE(is_live(description));
  release(description);
  EXPECT_THAT(messages(), IsEmpty());
}

}  // namespace
}  // namespace flowdeck
