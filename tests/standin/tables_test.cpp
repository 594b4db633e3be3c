// The stand-in's keyword tables: cells by row and column, the kept table and its copies, rows added.

#include "platform/tables.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;

// DMS_TREAD and DMS_TCOPY below find the table by this code, so it must differ from 999, which the
// death test uses as an unknown one.
constexpr Word kCode = 40;

/// Column 1 holds names of two words, column 2 numbers.
Word two_column_table() {
  // The second argument gives the words per cell of each column; each row then lists (column,
  // value) pairs.
  return standin::define_table(kCode, {2, 1}, {{{1, "ALPHA"}, {2, 10}}, {{1, "BETA"}, {2, 20}}});
}

using KeywordTables = EngineTest;
using KeywordTablesDeathTest = EngineTest;

TEST_F(KeywordTables, LayTheirCellsOutColumnByColumn) {
  const Word id = two_column_table();
  const Record table{id};
  // Header: column count, row count, then width and first word of each column.
  EXPECT_THAT(std::vector(table.address(1), table.address(7)), ElementsAre(2, 2, 2, 7, 1, 11));
  // Column 1 starts at word 7 with cells two words wide, so row 2 lies at 7 + (2 - 1) * 2 = 9.
  EXPECT_EQ(DMS_IKWTXY(table.location(), 2, 1), table.location() + 9);
  EXPECT_EQ(word_at(DMS_IKWTXY(table.location(), 2, 2)), 20);
  EXPECT_EQ(as<Name>(word_at(DMS_IKWTXY(table.location(), 1, 1))), Name{"ALPHA"});

  Word starts[2];
  Word kinds[2];
  // The header holds offsets from the table's location, while DMS_DECODE gives starts with the
  // location already added.
  DMS_DECODE(id, starts, kinds);
  EXPECT_THAT(starts, ElementsAre(table.location() + 7, table.location() + 11));
  EXPECT_THAT(kinds, ElementsAre(2, 1));
}

TEST_F(KeywordTables, FindARowByTheStartOfItsCell) {
  const Record table{two_column_table()};
  const Name beta{"BETA"};
  EXPECT_EQ(DMS_LOCROW(table.location(), beta.words.data(), 1, 2), 2);
  EXPECT_EQ(DMS_LOCROW(table.location(), beta.words.data(), 1, 1), 2) << "the first word is enough";
  const Keyword longer{"BETA"};
  EXPECT_EQ(DMS_LOCROW(table.location(), longer.words.data(), 1, 3), 2) << "blank words beyond the cell";
  const Keyword too_long{"BETAGAMMAX"};
  // The second word, GAMM, meets the blank rest of the cell BETA, so no row matches and the result
  // is 0.
  EXPECT_EQ(DMS_LOCROW(table.location(), too_long.words.data(), 1, 3), 0);
  const Name other{"GAMMA"};
  EXPECT_EQ(DMS_LOCROW(table.location(), other.words.data(), 1, 2), 0);
}

TEST_F(KeywordTables, ReadGivesTheKeptTableAndOnlyCopiesAreFreed) {
  expect_no_records_left();
  const Word defined = two_column_table();
  Word id = 0;
  Word location = 0;
  Word work = 0;
  // Reading by code and by id must both give the kept record itself, and neither freeing call may
  // end it.
  for (const Word code_or_id : {kCode, defined}) {
    DMS_TREAD(code_or_id, id, location, work, work);
    EXPECT_EQ(id, defined);
    DMS_TFREE(id);
    DMS_ATFREE(id);
    EXPECT_TRUE(is_live(defined));
  }

  DMS_TCOPY(kCode, id, location, work, work);
  EXPECT_NE(id, defined);
  // Word 9 is the name in row 2. Overwriting it in the copy must leave BETA in the kept table.
  word_at(location + 9) = text_word("CHAN");
  EXPECT_EQ(as<Name>(word_at(DMS_IKWTXY(Record{defined}.location(), 2, 1))), Name{"BETA"});
  DMS_TFREE(id);
  EXPECT_FALSE(is_live(id));
}

TEST_F(KeywordTables, GrowByEmptyRowsAndKeepTheirCells) {
  const Word id = two_column_table();
  Word starts[2];
  Word widths[2];
  // Columns lie one after another, so two more rows of two-word cells push column 2 four words on.
  // Starts read before the call no longer hold.
  DMS_ADTOTB(id, 2, starts, widths);
  const Record table{id};
  EXPECT_EQ(table.word(2), 4);
  EXPECT_THAT(widths, ElementsAre(2, 1));
  EXPECT_EQ(as<Name>(word_at(starts[0] + 2)), Name{"BETA"});
  EXPECT_EQ(as<Name>(word_at(starts[0] + 4)), Name{});
  EXPECT_THAT(std::span(&word_at(starts[1]), 4), ElementsAre(10, 20, 0, 0));
}

TEST_F(KeywordTablesDeathTest, EndTheRunForAnUnknownCodeRowOrColumn) {
  const Record table{two_column_table()};
  Word id = 0;
  Word work = 0;
  // EXPECT_DEATH runs its statement in a child process, so the table is still there for the next
  // two checks.
  EXPECT_DEATH(DMS_TREAD(999, id, work, work, work), "DMS_TREAD: no table has the code 999");
  EXPECT_DEATH(DMS_IKWTXY(table.location(), 3, 1), "DMS_IKWTXY: the table has no row 3");
  EXPECT_DEATH(DMS_IKWTXY(table.location(), 1, 3), "DMS_IKWTXY: the table has no column 3");
}

}  // namespace
}  // namespace flowdeck
