#include "shared/scopes.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr Word kGroup = 60'000'000;

/// A small label stands for itself.
struct Variable {
  Word code;
  Word first;
  Word second = 1;
  Word group_size = 0;
};

struct VariableTables : EngineTest {
  VariableTables() { settings().labelled_variable() = "OUTER"; }
  ~VariableTables() override { EXPECT_EQ(settings().labelled_variable(), Name{"OUTER"}); }

  static Word table_of(const std::vector<Variable>& variables) {
    std::vector<standin::Row> rows;
    for (const Variable& each : variables) {
      rows.push_back({{1, "VAR"}, {2, each.code}, {3, each.first}, {4, each.group_size}, {5, each.second}});
    }
    return Record{standin::define_table(100, {2, 1, 1, 1, 1, 1}, rows)}.location();
  }

  Word record = -1;
  Word location = -1;
  Word total = -1;
};

TEST_F(VariableTables, SubTablesAreRepeatedAlongTheFirstDimension) {
  standin::define_record(101, {1, 2, 3});
  standin::define_record(102, {8, 9});
  standin::define_record(103, {});
  IU_SIZRDR(table_of({{101, 6, 2}, {102, 0}, {0, 1}, {103, 2}, {102, 5}}), record, location, nullptr, 0, 0,
            total);
  EXPECT_EQ(total, 20);
  EXPECT_EQ(location, Record{record}.location());
  EXPECT_THAT(Record{record}.words(),
              ElementsAre(1, 2, 3, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 8, 9, 8, 9, 0, 0));
}

TEST_F(VariableTables, WithoutSubTablesThereIsOnlyATotal) {
  const Word table = table_of({{0, 3, 4}, {101, 0}});
  expect_no_records_left();
  IU_SIZRDR(table, record, location, nullptr, 0, 0, total);
  EXPECT_EQ(std::tie(record, location, total), std::tuple(0, 0, 12));
}

TEST_F(VariableTables, ASizeIsTheProductOfTheCountsAsTheLabelsGiveThem) {
  standin::define_record(101, {1, 2, 3});
  standin::define_record(102, {8, 9});
  // -2 by -2 is 4 words, too few for a copy; 2 by -1 lowers the total and takes no place.
  IU_SIZRDR(table_of({{101, -2, -2}, {102, 2, -1}, {102, 2}}), record, location, nullptr, 0, 0, total);
  EXPECT_EQ(total, 4);
  EXPECT_THAT(Record{record}.words(), ElementsAre(0, 0, 0, 0, 8, 9));
}

TEST_F(VariableTables, LabelsAreCountedFromTheCallersValues) {
  // This label stands for the value that its argument numbers, when the caller has that many.
  constexpr Word kEarlierValue = 30'000'000;
  const Word values[] = {4, 7, 9};
  const Word table = table_of({{0, kEarlierValue, 1, 2}, {0, kEarlierValue, 1, 3}});
  IU_SIZRDR(table, record, location, values, 2, 3, total);
  EXPECT_EQ(total, 7);

  const Record positions = allocate(2);
  IU_WARDR(table, positions.location(), values, 2, 3, total);
  EXPECT_THAT(positions.words(), ElementsAre(1, 8));
  EXPECT_EQ(total, 7);
}

TEST_F(VariableTables, VariablesGetTheirPlacesInTheWorkArrays) {
  const struct {
    const char* what;
    Word words_per_real;
    std::vector<Variable> variables;
    std::vector<Word> positions;
    Word total;
  } cases[] = {
      {"one after the other", 1, {{1, 2, 2}, {1, 2}, {1, 0}, {1, 5}}, {1, 5, 7, 7}, 11},
      {"reals are aligned", 2, {{1, 3}, {2, 2}, {1, 1}}, {1, 3, 9}, 10},
      {"a group shares its room", 1, {{0, kGroup, 0, 2}, {1, 6}, {1, 4}, {1, 1}}, {0, 1, 1, 7}, 7},
      {"an open group has room", 1, {{1, 1}, {0, kGroup, 0, 3}, {1, 6}}, {1, 0, 2}, 7},
      {"array 3 leads the overlaid arrays", 2, {{1, 5}, {31, 9}, {12, 4}, {21, 2}}, {11, 1, 6, 11}, 18},
      {"higher codes stay in array 3", 1, {{31, 10}, {41, 2}, {1, 5}}, {1, 11, 13}, 17},
      {"counts multiply as they come", 1, {{1, -2, -2}, {1, 3}}, {1, 5}, 7},
  };
  for (const auto& each : cases) {
    const Word table = table_of(each.variables);
    const Record positions = allocate(std::ssize(each.variables));
    const Restored width{DMS_DMS[1], each.words_per_real};
    IU_WARDR(table, positions.location(), nullptr, 0, 0, total);
    EXPECT_THAT(positions.words(), ElementsAreArray(each.positions)) << each.what;
    EXPECT_EQ(total, each.total) << each.what;
  }
}

}  // namespace
}  // namespace flowdeck
