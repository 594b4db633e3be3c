/*
 * Runs the name check IU_DUP_BLKS and the batch check IU_BAT_BLKS, which go through the levels,
 * write a listing to the output unit and the terminal, issue messages and return how many findings
 * there were. The tests fill the flowsheet with objects, levels, component names and a reaction,
 * run one check and compare both channels line by line. Findings in names or levels disable the
 * equation oriented features through an error message, while characters that are merely
 * problematic give a note and do not count.
 */
#include <string>
#include <vector>

#include "flowdeck/hierarchy.h"
#include "shared/hierarchy.h"
#include "shared/records/components.h"
#include "shared/records/globals.h"
#include "standin/flowsheet.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class NameChecksTest : public EngineTest {
 protected:
  // Objects given no level belong to the top one, and each gets a small record of its own because
  // only name, kind and level matter here.
  static Word object(const char* name, HDKIND kind, Word level = 0) {
    return standin::add_object(name, kind, allocate(1).id(), level);
  }

  // The names are joined into one record of words, and the holder is a second record with that
  // record's ID. The count is kept apart from both, so an empty list still has to be declared to
  // set it to zero.
  static void declare_components(const std::vector<Name>& names) {
    std::vector<Word> words;
    for (const Name& name : names) words.insert(words.end(), name.words.begin(), name.words.end());
    glob2().component_names_holder() = store(std::vector<Word>{store(words).id()}).id();
    component_counts().conventional() = std::ssize(names);
  }

  /// The lines of both channels, the terminal's without trailing blanks.
  static void expect_listing(const std::vector<std::string>& lines) {
    EXPECT_THAT(output(), ElementsAreArray(lines));
    std::vector<std::string> shown;
    for (const std::string& text : lines) shown.push_back(trimmed(text));
    EXPECT_THAT(terminal(), ElementsAreArray(shown));
  }
};

TEST_F(NameChecksTest, ListsBadAndSharedNamesOfEveryLevelAndTheComponents) {
  object("B1", HDKIND::block);
  object("B1", HDKIND::stream);
  object("A(1)", HDKIND::block);
  object("X,Y", HDKIND::block);
  const Word inner = standin::add_level("SUB");
  object("B1", HDKIND::block, inner);
  object("C 1", HDKIND::calculator_block, inner);
  // "A B" and "X*" are bad. "H(2)" passes because brackets are barred in object names only, and
  // the comma in "NA,CL" is just problematic. The blank puts "A B" in both component lists.
  declare_components({"WATER", "A B", "NA,CL", "X*", "H(2)"});
  message_context().interactive() = 0;

  // The five are A(1), the shared B1, C 1, A B and X*. X,Y is accepted as an object name, and B1
  // in SUB does not clash with those at the top.
  EXPECT_EQ(IU_DUP_BLKS(0), 5);

  expect_listing({
      "",
      "      Invalid EO object name(s) in TOP HIERARCHY",
      "         A(1)    : BLOCK",
      "",
      "      Duplicate object name(s) in TOP HIERARCHY",
      "         B1      :  STREAM and BLOCK",
      "",
      "      Invalid EO object name(s) in SUB HIERARCHY",
      "         C 1     : CALCULATOR BLOCK",
      "",
      "      Invalid EO component name(s)",
      "         A B      X*       ",
      "",
      "      Object names cannot contain these characters: *. !\"#%&'?@\\^`|~_[]()<>{}",
      "      Component names cannot contain these characters: *. !\"#%&'?@\\^`|~_",
      "",
      "      Problematic character in EO component name(s)",
      "         A B      NA,CL    ",
      "      Component names may cause problems if they contain: ,",
  });
  EXPECT_THAT(
      messages(),
      ElementsAre(IsMessage("DUP_BLKS", 1, Severity::error,
                            "Due to bad object name(s) or potential object name conflict(s) shown above, "
                            "equation oriented features are disabled."),
                  IsMessage("DUP_BLKS", 3, Severity::note,
                            "Problematic chararacter(s) in EO component name(s) shown above")));
  EXPECT_EQ(message_context().word(11), 13);
  EXPECT_EQ(message_context().pending_note(), 0);
}

TEST_F(NameChecksTest, SharedNamesListAllTheirKindsAndReactionsCountAtTheTop) {
  object("R1", HDKIND::block);
  object("R1", HDKIND::stream);
  object("R1", HDKIND::design_spec);
  const Record reaction = allocate(20);
  // Word 4 tells where in the reaction's record its name starts, here at word 18.
  reaction.word(4) = 18;
  reaction.word(13) = 300;
  reaction.field<Name>(18) = Name{"R1"};
  glob2().first_reaction() = reaction.id();
  glob2().reaction_count() = 1;
  declare_components({});

  // A name shared by four objects is one finding. The kinds are listed in a fixed order, not in
  // the order in which the objects were added.
  EXPECT_EQ(IU_DUP_BLKS(0), 1);
  EXPECT_THAT(output(), ElementsAre("", "      Duplicate object name(s) in TOP HIERARCHY",
                                    "         R1      :  REACTION, STREAM, BLOCK, and DESIGN-SPEC"));
}

// The output unit has each line whole; the terminal has the same lines, each cut to 80 characters.
TEST_F(NameChecksTest, LongLinesAreWrittenWholeAndShownCutOnTheTerminal) {
  for (const HDKIND kind :
       {HDKIND::measurement, HDKIND::calculator_block, HDKIND::transfer_block, HDKIND::design_spec})
    object("M1", kind);
  Word level = top_level();
  // Five nested names of eight characters and four dots make a path of 44. After the 35 characters
  // of the heading that is 79, so the cut at 80 falls after the blank and takes the whole word
  // HIERARCHY.
  for (int k = 0; k < 5; ++k) level = standin::add_level("LEVEL" + std::to_string(k) + "XX", level);
  object("A(1)", HDKIND::block, level);
  declare_components({});

  EXPECT_EQ(IU_DUP_BLKS(0), 2);
  EXPECT_THAT(
      output(),
      ElementsAre("", "      Duplicate object name(s) in TOP HIERARCHY",
                  "         M1      :  MEASUREMENT BLOCK, CALCULATOR BLOCK, TRANSFER BLOCK, and DESIGN-SPEC",
                  "",
                  "      Invalid EO object name(s) in LEVEL0XX.LEVEL1XX.LEVEL2XX.LEVEL3XX.LEVEL4XX HIERARCHY",
                  "         A(1)    : BLOCK", "",
                  "      Object names cannot contain these characters: *. !\"#%&'?@\\^`|~_[]()<>{}",
                  "      Component names cannot contain these characters: *. !\"#%&'?@\\^`|~_"));
  EXPECT_THAT(
      terminal(),
      ElementsAre("", "      Duplicate object name(s) in TOP HIERARCHY",
                  "         M1      :  MEASUREMENT BLOCK, CALCULATOR BLOCK, TRANSFER BLOCK, and DES", "",
                  "      Invalid EO object name(s) in LEVEL0XX.LEVEL1XX.LEVEL2XX.LEVEL3XX.LEVEL4XX",
                  "         A(1)    : BLOCK", "",
                  "      Object names cannot contain these characters: *. !\"#%&'?@\\^`|~_[]()<>{}",
                  "      Component names cannot contain these characters: *. !\"#%&'?@\\^`|~_"));
}

TEST_F(NameChecksTest, SixComponentNamesFillALine) {
  // Each name takes eight characters and a blank, so six of them fill 54 characters after the
  // indent of nine and the seventh starts a new line.
  declare_components({"A*", "B*", "C*", "D*", "E*", "F*", "G*"});
  EXPECT_EQ(IU_DUP_BLKS(0), 7);
  // Just the first four lines are compared, since the explanation of the barred characters follows
  // them.
  EXPECT_THAT(
      std::vector(output().begin(), output().begin() + 4),
      ElementsAre("", "      Invalid EO component name(s)",
                  "         A*       B*       C*       D*       E*       F*       ", "         G*       "));
}

TEST_F(NameChecksTest, SoundNamesGiveNoListingAndNoMessage) {
  object("B1", HDKIND::block);
  // S1 also exists at the top; names have to differ only within one level.
  object("S1", HDKIND::stream, standin::add_level("SUB"));
  object("S1", HDKIND::stream);
  // The blanks at the end of "WATER   " are padding and must not be taken for a barred character.
  declare_components({"H(2)O", "WATER   "});
  EXPECT_EQ(IU_DUP_BLKS(0), 0);
  EXPECT_THAT(output(), IsEmpty());
  EXPECT_THAT(terminal(), IsEmpty());
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(NameChecksTest, BatchLevelsAreListedWithLongPathsShortenedOnTheTerminal) {
  Word level = top_level();
  for (int k = 0; k < 9; ++k) level = standin::add_level("LEVEL" + std::to_string(k) + "XX", level);
  const std::string path = trimmed(path_of(level, 89));
  // Nine names of eight characters and eight dots give 80. The shortened form expected below
  // depends on this length, so the test stops here if it differs.
  ASSERT_EQ(path.size(), 80U);
  // The inner level is marked first, yet the listing starts with the top. The levels between them
  // are not marked and must not appear or count.
  standin::level_modes(level).user_process = 1;
  standin::level_modes(top_level()).user_process = 1;
  message_context().interactive() = 1;

  EXPECT_EQ(IU_BAT_BLKS(0), 2);
  EXPECT_THAT(output(),
              ElementsAre("", "      Batch hierachy is encountered", "         TOP", "         " + path));
  // With its indent of nine the path would need 89 characters. Dropping the first 13 and putting
  // three dots in their place leaves 9 + 3 + 67 = 79, which fits on the terminal and keeps the
  // innermost names.
  EXPECT_THAT(terminal(), ElementsAre("", "      Batch hierachy is encountered", "         TOP",
                                      "         ..." + path.substr(13)));
  EXPECT_THAT(messages(),
              ElementsAre(IsMessage("BAT_BLKS", 1, Severity::error,
                                    "Due to the presence of batch hierarchy(s) shown above, equation "
                                    "oriented features are disabled.")));
  EXPECT_EQ(message_context().word(11), 5);
}

}  // namespace
}  // namespace flowdeck
