// The stand-in's numbered units: lines read in the layout of the input file, and lines written.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/runtime.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;

constexpr Word kUnit = 21;

struct Read {
  Word result;
  Word number;
  Word level;
  std::string text;
};

Read read_line() {
  // The presets of -5 do not occur in the lines fed here, so they show whether a read wrote its
  // results.
  Read read{0, -5, -5, {}};
  // These 64 words hold 256 characters, the most that a line delivers.
  std::vector<Word> text(64, 0);
  read.result = RTS_READ_LINE(kUnit, read.number, read.level, text.data());
  read.text = trimmed(unpack(text));
  return read;
}

using NumberedUnits = EngineTest;

TEST_F(NumberedUnits, ReadLinesOfNumberLevelAndText) {
  // The number takes ten columns and the level five, so the text starts at column 16 and keeps its
  // leading blank. The third line has fifteen blanks there and hence no number.
  standin::feed_unit(kUnit, "        12    3 A B\n         1   -1\n" + std::string(15, ' ') + "X\n");
  const Read first = read_line();
  EXPECT_EQ(first.result, 1);
  EXPECT_EQ(first.number, 12);
  EXPECT_EQ(first.level, 3);
  EXPECT_EQ(first.text, " A B");
  const Read empty = read_line();
  EXPECT_EQ(empty.level, -1);
  EXPECT_EQ(empty.text, "");
  EXPECT_TRUE(messages().empty());

  const Read unnumbered = read_line();  // Reported, and the end of the file follows.
  EXPECT_EQ(unnumbered.result, 0);
  EXPECT_EQ(unnumbered.number, -5) << "nothing is written at the end";
  EXPECT_THAT(messages(), ElementsAre(IsMessage("READLINE", 1, Severity::error)));
  // Reading on after the end gives the end again.
  EXPECT_EQ(read_line().result, 0);
}

TEST_F(NumberedUnits, CutALineAfterItsSixtyFourWords) {
  // Both lines run past 256 characters, but only the first loses text. The three blanks at the end
  // of the second are dropped without a warning.
  standin::feed_unit(
      kUnit, standin::numbered_lines(std::string(256, 'A') + "LOST\n" + std::string(256, 'B') + "   "));
  EXPECT_EQ(read_line().text, std::string(256, 'A'));
  EXPECT_EQ(read_line().text, std::string(256, 'B'));
  EXPECT_THAT(messages(),
              ElementsAre(IsMessage("READLINE", 2, Severity::warning, "LINE 1 HAS MORE THAN 256")));
}

TEST_F(NumberedUnits, WriteToAFileThatCanBeReadBack) {
  // The process ID in the name keeps test processes that run at the same time from sharing a file.
  const std::string path =
      std::filesystem::temp_directory_path() / ("flowdeck-units-" + std::to_string(getpid()));
  ASSERT_TRUE(standin_open_unit(kUnit, path.c_str(), "w"));
  const std::string line = standin::numbered_lines("WRITTEN", 2);
  // The last character, the line end, is left out because the call ends the line itself.
  RTS_WRITE_LINE(kUnit, line.data(), line.size() - 1);
  // Connecting the unit again must finish the writing first, or the line would not be found in the
  // file.
  ASSERT_TRUE(standin_open_unit(kUnit, path.c_str(), "r"));
  EXPECT_EQ(read_line().text, "WRITTEN");
  EXPECT_EQ(read_line().result, 0);
  // The path leads through a regular file as if it were a directory, so it cannot be opened.
  EXPECT_FALSE(standin_open_unit(kUnit, (path + "/none").c_str(), "r"));
  std::remove(path.c_str());
}

TEST_F(NumberedUnits, KeepTheLinesOfAnUnconnectedUnit) {
  RTS_WRITE_LINE(kUnit, "ONE", 3);
  // An empty line is kept as a line of its own and not dropped.
  RTS_WRITE_LINE(kUnit, "", 0);
  EXPECT_THAT(output(kUnit), ElementsAre("ONE", ""));
}

}  // namespace
}  // namespace flowdeck
