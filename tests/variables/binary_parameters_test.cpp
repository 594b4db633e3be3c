/*
 * Calls three routines through their flat argument lists and checks what they write back:
 * IU_GMWARN, which turns an old binary parameter name into a new name and element, and IU_ORDER
 * and IU_IDXRET, which place components by pair and by charge. The BinaryParameters tests pass the
 * same flags word to successive calls, so a later call sees what an earlier one has already
 * reported. The PairOrder tests instead share one hand-made property table, whose charges and
 * index values determine the expected results.
 */
#include "flowdeck/variables.h"
#include "shared/records/components.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;

class BinaryParameters : public EngineTest {
 protected:
  struct Renaming {
    Name name;
    Word element = 0;
  };

  // The two words of the name are passed by reference and replaced in place, so the name is copied
  // into the result first. One throwaway word serves for the three table ids, which are checked
  // only in the test that calls with mode 1.
  Renaming rename(const Name& name, Word mode) {
    Renaming result{name, 0};
    Word unused = 0;
    IU_GMWARN(unused, unused, unused, flags, location, result.name.words[0], result.name.words[1],
              result.element, mode);
    return result;
  }

  // Stays 0 until a call makes the flags record, whose id then lasts from call to call; the
  // once-only warnings depend on that.
  Word flags = 0;
  Word location = 0;
};

TEST_F(BinaryParameters, TheResolverRenamesQuietly) {
  EXPECT_EQ(rename("GMRENC", 3).name, Name{"NRTL"});
  EXPECT_EQ(rename("GMRENC", 3).element, 0);
  EXPECT_EQ(rename("NRTL", 3).name, Name{"NRTL"});
  EXPECT_EQ(flags, 0);
  EXPECT_TRUE(messages().empty());
}

TEST_F(BinaryParameters, PropertyInputIsWarnedOncePerParameter) {
  // Property input makes its flags at its first call, whatever the name.
  EXPECT_EQ(rename("NRTL", 0).name, Name{"NRTL"});
  ASSERT_NE(flags, 0);
  EXPECT_EQ(Record{flags}.size(), 19);
  EXPECT_TRUE(messages().empty());
  const Renaming first = rename("GMUQB", 0);
  const Renaming second = rename("GMUQB", 0);
  EXPECT_EQ(first.name, Name{"UNIQ"});
  EXPECT_EQ(second.name, Name{"UNIQ"});
  EXPECT_EQ(second.element, 2);
  ASSERT_EQ(messages().size(), 1U);
  EXPECT_THAT(messages()[0], IsMessage("GMWARN", 1, Severity::warning));
  EXPECT_THAT(messages()[0].lines,
              ElementsAre("      BINARY PARAMETER \"GMUQB   \" IS NO LONGER USED IN OSTREL.",
                          "      THE NEW NAME IS \"UNIQ    \".  THE \"GMUQB   \" PARAMETER YOU SPECIFIED",
                          "      IN DRS BI-PARAMETER SENTENCE HAS BEEN CHANGED TO \"UNIQ    \" ELEMENT 2"));
  EXPECT_EQ(Record{flags}.word(7), 1);
  EXPECT_EQ(Record{flags}.location(), location);
  release(flags);
}

// With mode 2 the second PRKIJ keeps its old name, whereas mode 0 renames at both calls and only
// leaves out the second warning.
TEST_F(BinaryParameters, DataIsCopiedOnlyOncePerParameter) {
  const Renaming first = rename("PRKIJ", 2);
  EXPECT_EQ(first.name, Name{"PRKBV"});
  EXPECT_EQ(first.element, 1);
  EXPECT_EQ(rename("PRKIJ", 2).name, Name{"PRKIJ"});
  ASSERT_EQ(messages().size(), 1U);
  EXPECT_THAT(messages()[0],
              IsMessage("GMWARN", 2, Severity::warning, "ARE COPIED INTO \"PRKBV \" ELEMENT 1"));
  release(flags);
}

TEST_F(BinaryParameters, TheTablesHoldEveryRenamedParameter) {
  expect_no_records_left();
  Word old_table = 0;
  Word new_table = 0;
  Word elements = 0;
  Name unused;
  Word element = 0;
  IU_GMWARN(old_table, new_table, elements, flags, location, unused.words[0], unused.words[1], element, 1);
  EXPECT_EQ(Record{old_table}.size(), 39);
  // Word 0 counts the names, which follow it at two words each: 1 + 19 * 2 = 39 words in all, and
  // the last name starts at word 1 + 18 * 2 = 37.
  EXPECT_EQ(Record{old_table}.word(0), 19);
  EXPECT_EQ(Record{old_table}.field<Name>(37), Name{"PRKIJ"});
  EXPECT_EQ(Record{new_table}.field<Name>(0), Name{"WILSON"});
  EXPECT_EQ(Record{elements}.word(5), 4);
  EXPECT_EQ(Record{flags}.size(), 19);
  release_all(std::array{old_table, new_table, elements, flags});
}

class PairOrder : public EngineTest {
 protected:
  /// Components 1 to 6; 5 and 6 are cations, 3 an anion, 4 has no charge given.
  PairOrder() {
    component_counts().conventional() = 6;
    table = allocate<PropertyTable>(3 + 4 * 11);
    table.count() = 4;
    table.value_record() = reals({0, 0, -1, rmiss(), 1, 2});
    // Six index values each for GMIDXM, GMIDXC and GMIDXA, at positions 0, 6 and 12. Component 3
    // has 1.995 in the last group, which must come back as position 2, so the value is rounded and
    // not cut off.
    table.index_record() = reals({1, 2, 0, 3, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 1.995, 0, 0, 0});
    const auto parameters = table.parameters();
    const std::array<std::pair<Name, Word>, 4> names{
        {{"CHARGE", 0}, {"GMIDXM", 0}, {"GMIDXC", 6}, {"GMIDXA", 12}}};
    for (const Word row : one_to(4)) {
      parameters[row].name() = names[row - 1].first;
      parameters[row].position() = names[row - 1].second;
    }
  }

  static Word reals(std::initializer_list<Real> values) {
    const RealRecord record = allocate_reals(std::ssize(values));
    std::ranges::copy(values, record.reals().begin());
    return record.id();
  }

  struct Ordered {
    Word status = 0;
    Word role = 0;
    std::array<Word, 3> components{};
    std::array<Word, 3> positions{};
  };

  Ordered order(std::array<Word, 4> numbers) const {
    Ordered result;
    IU_ORDER(numbers, result.positions[0], result.positions[1], result.positions[2], result.status,
             result.role, 0, table.id(), result.components[0], result.components[1], result.components[2]);
    return result;
  }

  PropertyTable table{At{0}};
};

// Numbers 1 and 2 form the first pair, 3 and 4 the second; a lone molecule has none as its
// partner. In the first case the pairs 5-3 and 5-4 share component 5, which goes in the middle: 4,
// 5, 3. Pairs that are equal, share nothing, are both lone molecules or are missing give a
// negative status, role 0 and no components.
TEST_F(PairOrder, ThePairsAreSortedIntoThreeComponents) {
  const Word none = imiss();
  const struct {
    std::array<Word, 4> numbers;
    Word status;
    Word role;
    std::array<Word, 3> components;
  } cases[] = {
      {{5, 3, 5, 4}, 1, 1, {4, 5, 3}},    {{5, 3, 6, 3}, 1, 2, {6, 3, 5}}, {{5, 3, 4, none}, 1, 3, {3, 5, 4}},
      {{4, none, 6, 3}, 1, 4, {6, 3, 4}}, {{5, 3, 5, 3}, -3, 0, {}},       {{5, 3, 6, 4}, -4, 0, {}},
      {{4, none, 2, none}, -2, 0, {}},    {{none, none, 6, 3}, -1, 0, {}}, {{5, 3, none, none}, -1, 0, {}},
  };
  for (const auto& each : cases) {
    const Ordered result = order(each.numbers);
    EXPECT_EQ(result.status, each.status);
    EXPECT_EQ(result.role, each.role);
    EXPECT_EQ(result.components, each.components);
  }
}

TEST_F(PairOrder, PositionsGoByTheSignOfTheCharge) {
  EXPECT_THAT(order({5, 3, 5, 4}).positions, ElementsAre(3, 1, 2));
  EXPECT_THAT(order({6, 3, 5, 3}).positions, ElementsAre(1, 2, 2));

  Word position = 0;
  // Component 4 has no charge given, so the 9 must be overwritten with 0.
  Real charge = 9;
  IU_IDXRET(4, position, 0, table.id(), charge);
  EXPECT_EQ(charge, 0);
  EXPECT_EQ(position, 3);
  // Component 7 lies beyond the six declared, and the 3 left by the call before must turn to 0.
  IU_IDXRET(7, position, 0, table.id(), charge);
  EXPECT_EQ(position, 0);
}

}  // namespace
}  // namespace flowdeck
