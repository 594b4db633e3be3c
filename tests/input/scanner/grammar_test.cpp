// Every cell of the scanner's two state tables, against the grammar written out as a table by hand.

#include <charconv>

#include "support/engine_test.h"

namespace flowdeck {
namespace {

// Also the length of a row in the scanner's tables, so it takes part in the offsets computed
// below.
constexpr int kClasses = 25;
constexpr int kStates = 55;
// The last class. It has no place in the grammar lines, and parse() fills its column by rule.
constexpr int kForbidden = 25;
// The action expected when class 25 ends an error item; the state after it is 1.
constexpr int kEndError = 36;

/// State, then what the other classes do, then the exceptions: "classes: action>state", where a missing
/// action stores the character. Class 25 ends an error item everywhere but in states 53 and 54.
constexpr std::string_view kGrammar[] = {
    "1 | >15 | 1: 1>3; 2, 23: >6; 3: >4; 4: 1>51; 9: >11; 10: 2>8; 11: >2; 12, 13, 24: 3>1; 14: >10; "
    "15: >16; 16: >7; 17: 1>14; 18: 1>13; 19: 2>9; 20: >5; 22: >12",
    "2 | 4>1 | 11: >2",
    "3 | 5>1 | 3: >4; 4: 1>51; 5: >17; 6, 7, 15, 21: >19; 8: >18; 10: 2>8; 11: >2; 19: 2>9",
    "4 | 7>1 |",
    "5 | 6>1 | 2: 1>6; 11: 1>5",
    "6 | 8>1 |",
    "7 | 6>1 | 9: >20; 14: >10",
    "8 | 9>1 |",
    "9 | 10>1 |",
    "10 | 31>1 | 9: >24",
    "11 | 12>1 | 5, 8, 12, 13, 15, 16, 21, 22: >16; 6, 7: 32>25; 9: >11; 14: >24",
    "12 | 11>1 | 9: >20; 14: >10",
    "13 | >27 | 1, 3: 13>1; 2: >28; 11: 1>13; 18: 1>26",
    "14 | >14 | 1, 3: 30>1; 2: >30; 17: 1>29",
    "15 | 14>1 | 5-9, 15, 21: >31; 12, 13, 16, 22: >16; 14: >53",
    "16 | 14>1 | 5-9, 12, 13, 15, 16, 21, 22: >16; 14: >53",
    "17 | 16>1 | 5-9, 15, 21: >19; 11: >32; 16: >33",
    "18 | 16>1 | 5-9, 15, 21: >19; 11: 17>32; 16: >33",
    "19 | 16>1 | 5-9, 15, 21: >19; 16: >33",
    "20 | 12>1 | 5, 8, 12, 15, 21, 24: 37>1; 6, 7: 32>34; 9: >20; 13, 16, 17, 18, 22: 40>1; 14: >24",
    "21 | >1 |",
    "22 | >1 |",
    "23 | >1 |",
    "24 | 18>1 | 5, 8, 12, 14, 15, 21, 24: 38>1; 6, 7: 32>34; 9: >24; 13, 16, 17, 18, 22: 41>1",
    "25 | 33>1 | 5-8, 12, 13, 15, 21: 34>16; 9: 34>35; 16, 22: 34>36",
    "26 | 15>1 | 18: >27",
    "27 | >27 | 1, 3: 13>1; 2: >38; 11: >37; 18: 1>26",
    "28 | 19>1 | 1: >39",
    "29 | 15>1 | 17: >14",
    "30 | 19>1 | 1: >40",
    "31 | 14>1 | 5-9, 15, 21: >41; 12, 13, 16, 22: >16; 14: >53",
    "32 | 20>1 |",
    "33 | 21>1 | 5-9, 15, 21: >19",
    "34 | 35>1 | 9: 34>43; 16, 22: 34>44",
    "35 | 23>1 | 5-8, 12, 13, 15, 16, 21, 22: >16; 9: >35",
    "36 | 15>1 | 5-8, 12, 13, 15, 16, 21, 22: >16; 9: >35",
    "37 | >27 | 1, 3: 13>1; 2: >45; 11: 1>37; 18: 1>26",
    "38 | 19>1 | 1: >46",
    "39 | 24>1 | 11: 25>13",
    "40 | 26>1 | 11: 25>14",
    "41 | 14>1 | 5-9, 15, 21: >47; 12, 13, 16, 22: >16; 14: >53",
    "42 | >1 |",
    "43 | 23>1 | 5-8, 12, 14, 15, 21, 24: 39>1; 9: >43; 13, 16, 17, 18, 22: 42>1",
    "44 | 22>1 | 9: >43",
    "45 | 19>1 | 1: >48",
    "46 | 24>1 | 11: 25>27",
    "47 | 14>1 | 5-9, 15, 21: >49; 12, 13, 16, 22: >16; 14: >53",
    "48 | 26>1 | 11: 25>37",
    "49 | 14>1 | 5-9, 15, 21: >55; 12, 13, 16, 22: >16; 14: >53",
    "50 | 14>1 | 5-9, 12, 13, 15, 16, 21, 22: >16; 14: >53",
    "51 | >51 | 1, 2, 3: 28>1; 4: 1>52; 11, 17, 18: 1>51",
    "52 | 29>1 |",
    "53 | 43>1 | 5-9, 12, 13, 15, 16, 21, 22: >54",
    "54 | 44>1 | 5-9, 12, 13, 15, 16, 21, 22: >54; 14: >53",
    "55 | 14>1 | 5-9, 15, 21: >50; 12, 13, 16, 22: >16; 14: >53",
};

// What one state does on one class of character. Action 0 stores the character, and the next state
// counts from 1 as in the grammar.
struct Cell {
  int action = 0;
  int next = 0;
  bool operator==(const Cell&) const = default;
};

using Row = std::array<Cell, kClasses + 1>;  // By class, from 1

// Blanks in front are skipped by hand because std::from_chars does not accept them, while reading
// stops by itself at whatever follows the digits. The text must hold something other than blanks;
// without digits the result is -1, which matches no valid state.
int number(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  int value = -1;
  std::from_chars(text.data() + first, text.data() + text.size(), value);
  return value;
}

/// "a>n" or ">n".
Cell cell(std::string_view text) {
  // In " >15 " nothing but a blank stands before the arrow, so the action is 0 and the next state
  // 15; " 1>51" gives action 1 and state 51.
  const std::size_t arrow = text.find('>');
  const std::string_view action = text.substr(0, arrow);
  return {action.find_first_not_of(' ') == std::string_view::npos ? 0 : number(action),
          number(text.substr(arrow + 1))};
}

// The parts are views into the text, which must outlive them. Empty parts are kept, so a grammar
// line ending in a bar still has its third column.
std::vector<std::string_view> split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  for (std::size_t end = text.find(at); end != std::string_view::npos; end = text.find(at)) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  parts.push_back(text);
  return parts;
}

/// Parses one line of the grammar into its state and row.
std::pair<int, Row> parse(std::string_view line) {
  // The columns are the state, the default cell and the exceptions. From "5 | 6>1 | 2: 1>6; 11:
  // 1>5" comes a row in which class 2 has action 1 and state 6, class 11 has action 1 and state 5,
  // and the others have action 6 and state 1.
  const std::vector<std::string_view> columns = split(line, '|');
  const int state = number(columns[0]);
  Row row;
  // This also fills entry 0, which stands for no class and is never compared.
  row.fill(cell(columns[1]));
  // States such as 4 have no exceptions. Splitting their empty column would still yield one empty
  // part, which cell() cannot read.
  if (columns[2].find(':') != std::string_view::npos) {
    for (const std::string_view exception : split(columns[2], ';')) {
      const std::size_t colon = exception.find(':');
      const Cell target = cell(exception.substr(colon + 1));
      for (const std::string_view classes : split(exception.substr(0, colon), ',')) {
        // A lone class is treated as a range of one, so "5-9, 12" sets classes 5 to 9 and then 12.
        const std::size_t dash = classes.find('-');
        const int first = number(classes.substr(0, dash));
        const int last = dash == std::string_view::npos ? first : number(classes.substr(dash + 1));
        for (int each = first; each <= last; ++each) row[each] = target;
      }
    }
  }
  const bool ends_error_items = state != 53 && state != 54;
  // Set last, so that it replaces the default cell written to this column above. In states 53 and
  // 54 the character is stored and the item simply ends in state 1.
  row[kForbidden] = ends_error_items ? Cell{kEndError, 1} : Cell{0, 1};
  return {state, row};
}

using ScannerTables = EngineTest;

TEST_F(ScannerTables, HoldEveryCellOfTheGrammar) {
  // Without this, a line missing from the grammar would leave its state unchecked and the test
  // would still pass.
  ASSERT_EQ(std::size(kGrammar), static_cast<std::size_t>(kStates));
  for (const std::string_view line : kGrammar) {
    const auto [state, row] = parse(line);
    for (int each = 1; each <= kClasses; ++each) {
      // The tables hold one row of 25 classes per state, with states and classes counted from 0.
      // State 2 and class 11 give 25 * 1 + 10 = 35.
      const std::size_t offset = static_cast<std::size_t>(kClasses * (state - 1) + each - 1);
      // The first 25 * 55 = 1375 words are the actions and the next 1375 the following states,
      // stored one lower than in the grammar. For state 2 and class 11, word 35 holds action 0 and
      // word 1410 holds 1, meaning state 2.
      const Cell held{static_cast<int>(IU_ICRY[offset]),
                      static_cast<int>(IU_ICRY[offset + kClasses * kStates] + 1)};
      EXPECT_EQ(held, row[each]) << "state " << state << ", class " << each;
    }
  }
}

TEST_F(ScannerTables, AreTheSameInEveryCharacterSet) {
  // Copied before the set is changed, as the reference for the other two sets.
  const std::vector<Word> ascii(std::begin(IU_ICRY), std::end(IU_ICRY));
  for (const Word set : {0, 6}) {
    settings().character_set() = set;
    // With the tables overwritten, a match proves that IU_ITSIZE has built them anew and not just
    // left them standing.
    std::ranges::fill(IU_ICRY, -1);
    IU_ITSIZE();
    EXPECT_EQ(std::vector(std::begin(IU_ICRY), std::end(IU_ICRY)), ascii) << set;
  }
}

}  // namespace
}  // namespace flowdeck
