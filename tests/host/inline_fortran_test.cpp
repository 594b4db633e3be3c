/*
 * Reads one paragraph that carries three lines of inline Fortran, then scans the stored lines item
 * by item and checks the type and text of each in a single string.
 */
#include "host/stored_fortran.h"
#include "support/input_test.h"

namespace flowdeck {
namespace {

using InlineFortranOfAParagraph = InputTest;

TEST_F(InlineFortranOfAParagraph, IsScannedOneStatementToALine) {
  language.add_paragraph({.keyword = "CALC", .sentences = {{"LIMIT", 0, {{"X"}}}}, .takes_fortran = true});
  host::Reader reader{
      "CALC\n"
      "F     DATA ZERO,TWO/0.D0,2.D0/\n"
      "F     SRNAME = ' '\n"
      "F     X = 1\n"};
  std::optional<Paragraph> paragraph = reader.next();
  ASSERT_TRUE(paragraph);
  const Word fortran = reader.take_fortran();
  ASSERT_EQ(StoredLine{fortran}.tag(), StoredLine::kUnlabelledTag);

  host::enter_fortran(FortranMode::unlabelled, fortran);
  std::string items;
  host::scan_to_end(100, [&](const Item& item) {
    const std::string text = trimmed(unpack(item.text()));
    // The byte FE closes a statement and shows as a bar, one for each line. The blank literal
    // trims to nothing, hence 12 without text.
    items += text == "\xFE" ? " |" : " " + std::to_string(code_of(item.type())) + ":" + text;
  });
  IU_TOPUNC(0);
  EXPECT_EQ(items, " 1:DATA 1:ZERO 9:, 1:TWO 9:/ 5:0.D0 9:, 5:2.D0 9:/ | 1:SRNAME 9:= 12: | 1:X 9:= 3:1 |");

  release_chain(fortran);
  Word id = paragraph->id();
  IU_FCFI(id);
}

}  // namespace
}  // namespace flowdeck
