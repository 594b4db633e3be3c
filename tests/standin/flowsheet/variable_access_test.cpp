/*
 * Checks the tables and vectors through which a variable of any object is described and its value
 * moved. A row of the variable table names an object and points to a code and an offset kept in
 * separate vectors; the transfer routines follow these to the word or real they mean. Adding
 * always goes through a view opened for that purpose, which makes the new room at once, and its
 * new position or row then says where that room is. The calculator and spec tables follow the same
 * pattern, and the flowsheet options show the same data.
 */
#include "shared/variable_access.h"

#include "platform/variable_access.h"
#include "standin/flowsheet.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;

struct VariableAccess : EngineTest {
  // Stores the code and the offset first and then the row that refers to them. The position of the
  // offset is entered with a minus sign and that of the code without.
  static Word add_variable(Word object, Word code, Word offset) {
    const AccessVector codes{VectorKind::codes, 1};
    const AccessVector offsets{VectorKind::offsets, 1};
    codes.at(codes.new_position()) = code;
    offsets.at(offsets.new_position()) = offset;
    const VariableTable table{AccessMode::add};
    const ACCTAB variable = table[table.new_row()];
    variable.object() = object;
    variable.codes_position() = codes.new_position();
    variable.offsets_position() = -offsets.new_position();
    return table.new_row();
  }

  // Serves both directions: the value goes in when storing, and when loading it is overwritten and
  // returned. Layouts and locations are fetched anew in each call, so none is kept from before a
  // variable was added.
  static Real transfer(ValueTransfer& call, Word row, Real value = 0) {
    const PartLayout part = VariableTable{}.layout;
    const AccessVector offsets{VectorKind::offsets};
    const AccessVector codes{VectorKind::codes};
    const AccessVector conversions{VectorKind::conversions};
    Word work = 0;
    call(part.first, part.width, part.count, part.second, part.second_width, part.second_count,
         offsets.location(), offsets.length(), codes.location(), codes.length(), conversions.location(),
         conversions.length(), row, 1, 7, value, work, work, work, work, work, work);
    return value;
  }
};

TEST_F(VariableAccess, EachAddGivesANewRowInBothViews) {
  // Row 1 is the report scale's.
  const auto new_row = [] { return SpecTable{AccessMode::add}.new_row(); };
  EXPECT_EQ(new_row(), 2);
  EXPECT_EQ(new_row(), 3);
  // Clearing row 3 does not free it for use again, so the next add gives row 4 and both parts of
  // the table count four rows.
  flowsheet_options().specs()[3].slot_count() = 1;
  flowsheet_options().specs()[3].clear();
  EXPECT_EQ(new_row(), 4);
  const PartLayout specs = SpecTable{}.layout;
  EXPECT_EQ(specs.count, 4);
  EXPECT_EQ(specs.second_count, 4);
}

TEST_F(VariableAccess, TheGrowingTablesAndSlotListAreThoseOfTheOptions) {
  expect_no_records_left();
  for (const Word number : one_to(500)) {
    const AccessVector slots{VectorKind::slots, 2};
    ASSERT_GT(slots.new_position(), 0);
    slots.at(slots.new_position()) = number;
    slots.at(slots.new_position() + 1) = -number;
    const CalculatorTable table{AccessMode::add};
    // Asking for the new row again does not add one. It names the row made when the view was
    // opened, so both statements fill the same row.
    table[table.new_row()].slot_count() = 2;
    table[table.new_row()].slots_position() = slots.new_position();
  }
  const FSOPT options = flowsheet_options();
  EXPECT_EQ(options.calculator_details().count(), 500);
  // Row and number agree, since each round adds one row. Every pair of slots must therefore still
  // belong to its own row after all the growth.
  for (const Calculator entry : options.calculators()) {
    ASSERT_THAT(options.slots_of(entry), ElementsAre(entry.row(), -entry.row()));
  }
}

TEST_F(VariableAccess, ACodeFallsIntoItsDigits) {
  // Read from the right, the digits 12 30 2 3 are one for the class, one for the area, two for the
  // type and the rest for the element. The minus sign stays with the element.
  const DecodedVariable parts{-123023};
  EXPECT_THAT((std::array{parts.element, parts.type, parts.area, parts.convergence_class}),
              ElementsAre(-12, 30, 2, 3));
}

TEST_F(VariableAccess, ValuesMoveBetweenTheCallerAndTheirObject) {
  const Record block = allocate(4, 3);
  const RealRecord parameters = allocate_reals(2);
  // In these codes the tens digit chooses the part of the object: 2 means its reals and 1 its
  // integers. Offsets count from 0, so 2 is the last of the block's three reals.
  const Word real = add_variable(block.id(), 1423, 2);
  const Word integer = add_variable(block.id(), 1413, 3);
  const Word parameter = add_variable(parameters.id(), 4523, 1);
  // Offset 3 is one past the block's reals. Storing there must change nothing, and loading gives
  // the missing value.
  const Word outside = add_variable(block.id(), 1423, 3);
  for (const Word row : {real, integer, parameter, outside}) transfer(VAU_AS2PLX, row, 6.75);

  EXPECT_THAT(block.reals(), ElementsAre(0, 0, 6.75));
  // The integer part cannot hold 6.75, so it gets the value rounded to 7 and not cut to 6.
  EXPECT_THAT(block.words(), ElementsAre(0, 0, 0, 7));
  EXPECT_THAT(parameters.reals(), ElementsAre(0, 6.75));
  EXPECT_EQ(transfer(VAU_APLX2S, real), 6.75);
  EXPECT_EQ(transfer(VAU_APLX2S, integer), 7);
  EXPECT_EQ(transfer(VAU_APLX2S, outside), rmiss());
}

TEST_F(VariableAccess, TheDefaultConvergenceVariablesFitTheComponents) {
  standin::declare_components({"WATER", "ETHANOL"}, {"COAL"});
  const AccessVector directory{VectorKind::directory};
  EXPECT_EQ(directory.at(0), 2);
  // Each entry has seven words and then its codes. The first has 11 codes, 2 components and 9
  // state values, and so takes 18 words.
  EXPECT_THAT(directory.words(1, 4), ElementsAre(7 + 11, 11, 1, -1));
  EXPECT_THAT(directory.words(8, 3), ElementsAre(10421, 20421, 10321));
  // The second entry starts at 1 + 18 = 19. It has one component, hence 10 codes and 17 words.
  EXPECT_THAT(directory.words(19, 4), ElementsAre(7 + 10, 10, 2, -1));
  EXPECT_THAT(AccessVector{VectorKind::reals}.reals(directory.at(5) + 1, 2), ElementsAre(0, rmiss()));
}

}  // namespace
}  // namespace flowdeck
