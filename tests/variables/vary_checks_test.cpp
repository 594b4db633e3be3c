/*
 * Drives IU_AVARY and reads back what it writes: an entry in the accessed-variable table with its
 * detail row, its access vectors and, in some contexts, a row of the VARY table. The fixture
 * describes that table in IU_WSEM, and the call hands back the number of the new entry in word 31.
 * A VARY with limits takes two calls, and the second finds the entry through the VARY row that the
 * first one filled. The last two tests compare entries with IU_SMVARY, which returns 1 when two of
 * them mean the same variable.
 */
#include "descriptions.h"
#include "shared/hierarchy.h"
#include "shared/text.h"
#include "shared/variable_access.h"
#include "standin/flowsheet.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing_variables::Description;

constexpr Word kUserParameter = 45;
// A type with just an object and a name keyword, used to reach the values record without a
// parameter number.
constexpr Word kTailOnly = 16;
constexpr Word kRows = 3;
constexpr Word kRowWidth = 10;

/// An accessing object with a VARY table of three rows, which a test fills as the engine's translators do.
class VaryChecks : public EngineTest {
 protected:
  VaryChecks() {
    testing_variables::define_variable_types(
        {{kUserParameter, testing_variables::parameter_keywords()}, {kTailOnly, {"OBJECT", "EO-NAME"}}});
    const RealRecord values = allocate_reals(10);
    std::ranges::fill(values.reals(), rmiss());
    glob2().user_parameters() = values.id();
    // The integer and real parts have the same shape, three rows of ten words.
    vary_table = allocate(kRows * kRowWidth, kRows * kRowWidth);
    // Words 9 and 10 give the start and row width of the integer part, 12 and 13 those of the real
    // part. Word 1 selects the row being filled, here the second.
    IU_WSEM[9] = vary_table.location();
    IU_WSEM[10] = kRowWidth;
    IU_WSEM[12] = vary_table.real_location();
    IU_WSEM[13] = kRowWidth;
    IU_WSEM[1] = 2;
    IU_WSEM[52] = 5;
  }

  /// The result of IU_AVARY; the sentence stays for the completing call.
  Word vary(Description& description, Word context) {
    // Becomes -1 when the call goes through and 2 when the variable is rejected.
    Word result = 0;
    const Word sentence = description.make();
    IU_AVARY(sentence, result, context);
    return result;
  }

  static ACCTAB entry(Word row) { return flowsheet_options().variables()[row]; }
  static ACCTB2 detail(Word row) { return flowsheet_options().variable_details()[row]; }
  static Word entry_count() { return flowsheet_options().variables().count(); }
  static Word& code_at(Word position) { return AccessVector{VectorKind::codes}.at(position); }
  // Words count from 1: with row 2 selected, word 4 is at (2 - 1) * 10 + 4 - 1 = 13.
  Word vary_row(Word word) const { return vary_table.word((IU_WSEM[1] - 1) * kRowWidth + word - 1); }
  // Reads the real part as integers, because the completing call keeps record ids there.
  Word& vary_real_word(Word word) const {
    return word_at(vary_table.real_location() + (IU_WSEM[1] - 1) * kRowWidth + word - 1);
  }

  static Description parameter(Word number) {
    return std::move(Description{kUserParameter}.integer(1, number));
  }

  // Bound to address 0 only until the constructor body assigns the allocated record.
  Record vary_table{At{0}};
};

TEST_F(VaryChecks, AVaryBecomesOneEntryWithItsFourVectors) {
  Description description = parameter(3);
  EXPECT_EQ(vary(description, 1), -1);
  const Word row = IU_WSEM[31];
  ASSERT_EQ(row, entry_count());
  const ACCTAB variable = entry(row);
  EXPECT_EQ(variable.object(), glob2().user_parameters());
  EXPECT_EQ(variable.element_count(), 1);
  EXPECT_EQ(variable.variable_count(), 1);
  EXPECT_EQ(variable.type(), -1);
  EXPECT_EQ(variable.sub_number(), 2);
  EXPECT_EQ(variable.accessor_kind(), ACCKND::spec);
  EXPECT_EQ(variable.bounds_position(), imiss());
  EXPECT_EQ(code_at(variable.codes_position()), 4523);
  // The entry holds this position negated, so the sign is turned before indexing. Parameter 3 has
  // offset 2.
  EXPECT_EQ(AccessVector{VectorKind::offsets}.at(-variable.offsets_position()), 2);
  const AccessVector conversions{VectorKind::conversions};
  EXPECT_THAT(conversions.reals(variable.conversion_position(), 2), ElementsAre(1.0, 0.0));

  // Word 4 of the VARY row links to the entry, and word 6 is the position of its bounds in the
  // reals vector. Without limits they are minus and plus the missing real.
  EXPECT_EQ(vary_row(4), row);
  const AccessVector bounds{VectorKind::reals};
  EXPECT_THAT(bounds.reals(vary_row(6), 2), ElementsAre(-rmiss(), rmiss()));
  EXPECT_EQ(flowsheet_options().manipulated_count(), 1);

  const ACCTB2 names = detail(row);
  EXPECT_EQ(names.variable_type(), kUserParameter);
  EXPECT_EQ(names.parameter_number(), 3);
  EXPECT_EQ(names.level(), current_level());
  EXPECT_EQ(names.unit(), UnitLabel{});
  EXPECT_EQ(names.direction(), 0);
  EXPECT_EQ(message_context().ignoring(), Ignoring::paragraph);
  EXPECT_EQ(message_context().accessing_kind(), 1);
  description.release();
}

TEST_F(VaryChecks, EachContextEntersItsOwnKinds) {
  const struct {
    Word context;
    ACCKND accessor;
    Word entry_type;
    Word group;
    Word kind;
    bool has_vary_row;
    Word direction;
  } cases[] = {
      {1, ACCKND::spec, -1, 1, 1, true, 0},
      {3, ACCKND::case_study, -1, 1, 3, false, 0},
      {4, ACCKND::sensitivity_block, -1, 1, 4, false, 0},
      {5, ACCKND::spec, -7, 1, 6, true, 0},
      {7, ACCKND::spec, -7, 1, 7, true, 0},
      {9, ACCKND::measurement_or_controller, -6, 6, 15, false, 2},
      {10, ACCKND::other_vary, -6, 7, 18, false, 2},
  };
  for (const auto& each : cases) {
    // Contexts 1, 4, 7 and 10 all select row 2, so 4 and 10 find a number that an earlier context
    // left there. The check below therefore compares word 4 with the new entry's number, not with
    // 0.
    IU_WSEM[1] = 1 + each.context % 3;
    Description description = parameter(1);
    description.integer(2, 77);
    ASSERT_EQ(vary(description, each.context), -1);
    const Word row = IU_WSEM[31];
    EXPECT_EQ(entry(row).accessor_kind(), each.accessor);
    EXPECT_EQ(entry(row).type(), each.entry_type);
    EXPECT_EQ(message_context().accessing_group(), each.group);
    EXPECT_EQ(message_context().accessing_kind(), each.kind);
    EXPECT_EQ(vary_row(4) == row, each.has_vary_row) << each.context;
    EXPECT_EQ(detail(row).direction(), each.direction);
    const Word type_word = each.context == 10 ? kUserParameter : 0;
    EXPECT_EQ(detail(row).name().words[0], type_word);
    description.release();
  }
  // Contexts 1, 5 and 7, the ones that fill a VARY row, are the ones counted.
  EXPECT_EQ(flowsheet_options().manipulated_count(), 3);
}

TEST_F(VaryChecks, OtherContextsChangeNothing) {
  for (const Word context : {0, 11, -1}) {
    Description description = parameter(1);
    // The result is -1 here too, so only the entry count shows that nothing was entered.
    EXPECT_EQ(vary(description, context), -1);
    description.release();
  }
  EXPECT_EQ(entry_count(), 0);
}

TEST_F(VaryChecks, ARejectedVariableLeavesTheTablesAsTheyWere) {
  const Word before = entry_count();
  Description description = parameter(-4);
  const Word sentence = description.make();
  Word result = 0;
  EXPECT_THAT(records_left_by([&] { IU_AVARY(sentence, result, 1); }), testing::IsEmpty());
  EXPECT_EQ(result, 2);
  EXPECT_EQ(entry_count(), before);
  // The link stays 0, so the row does not point to an entry that was never made.
  EXPECT_EQ(vary_row(4), 0);
  EXPECT_EQ(message_context().ignoring(), Ignoring::paragraph);
  EXPECT_THAT(messages().back().lines.back(), testing::HasSubstr("VARIABLE DEFINITION IGNORED."));
  description.release();
}

TEST_F(VaryChecks, TheSecondCallTurnsTheLimitsIntoConstants) {
  Description description = parameter(2);
  ASSERT_EQ(vary(description, 1), -1);
  const ACCTAB variable = entry(IU_WSEM[31]);
  // Sets a conversion by hand between the two calls: a limit x becomes x * 2 + 1, so 10 is stored
  // as 21.
  variable.units_type() = 22;
  const AccessVector conversions{VectorKind::conversions};
  conversions.reals(variable.conversion_position(), 2)[0] = 2.0;
  conversions.reals(variable.conversion_position(), 2)[1] = 1.0;

  Description limits{0};
  limits.text(1, " 10 ").text(2, "high");
  const Sentence sentence{limits.make()};
  Word result = 0;
  IU_AVARY(sentence.id(), result, 2);
  EXPECT_EQ(result, -1);
  // A limit that reads as a number becomes a constant, a real record whose id is stored negative.
  // Other text, such as "high", is kept as text under a positive id.
  const Word first = vary_real_word(8);
  const Word second = vary_real_word(9);
  ASSERT_LT(first, 0);
  EXPECT_EQ(RealRecord{-first}.real(0), 21.0);
  EXPECT_GT(second, 0);
  EXPECT_EQ(trimmed(unpack(stored_text(second))), "high");
  // The call clears these words of the sentence. The text is now reached through the VARY row, and
  // the test releases it by that id.
  EXPECT_THAT(sentence.integers().words(4, 2), ElementsAre(0, 0));
  EXPECT_TRUE(messages().empty());

  // Word 13 is the link to the entry in row 2. With it at 0 no conversion is applied and 3.5 is
  // stored as given; the entry's conversion would have made it 8.0.
  vary_table.word(kRowWidth + 3) = 0;
  Description lower_only{0};
  lower_only.text(1, "3.5");
  IU_AVARY(lower_only.make(), result, 6);
  EXPECT_EQ(RealRecord{-vary_real_word(8)}.real(0), 3.5);
  // The id of the first constant was saved in first, because the lower-only call has overwritten
  // word 8.
  release_all(std::array{-first, second});
  description.release();
}

TEST_F(VaryChecks, TwoVariesOfOneVariableAreTheSame) {
  Description first = parameter(3);
  Description again = parameter(3);
  Description neighbour = parameter(4);
  Description other = Description{kTailOnly}.integer(1, glob2().user_parameters());
  std::vector<Word> rows;
  // Context 3 fills no VARY row, so four calls can follow each other without selecting a new one.
  for (Description* description : {&first, &again, &neighbour, &other}) {
    ASSERT_EQ(vary(*description, 3), -1);
    rows.push_back(IU_WSEM[31]);
  }
  const auto same = [&](Word i, Word j) {
    const Entries<ACCTAB> variables = flowsheet_options().variables();
    const Entries<ACCTB2> details = flowsheet_options().variable_details();
    return IU_SMVARY(i, j, *variables.first(), variables.width(), variables.count(), *details.first(),
                     details.width(), details.count(), code_at(1), AccessVector{VectorKind::offsets}.at(1));
  };
  EXPECT_EQ(same(rows[0], rows[1]), 1);
  EXPECT_EQ(same(rows[0], rows[0]), 1);
  EXPECT_EQ(same(rows[0], rows[2]), 0);
  EXPECT_EQ(same(rows[0], rows[3]), 0);
  // Row 0 is no entry and compares as different.
  EXPECT_EQ(same(0, rows[0]), 0);
  // A different units type alone is enough to tell the two apart.
  entry(rows[1]).units_type() = 5;
  EXPECT_EQ(same(rows[0], rows[1]), 0);
  for (Description* description : {&first, &again, &neighbour, &other}) description->release();
}

TEST_F(VaryChecks, VariablesOfCustomModelsAreToldApartByTheirNames) {
  constexpr Word kWidth = 24;
  std::vector<Word> variables(3 * kWidth);
  std::vector<Word> details(3 * kWidth);
  const Word block = allocate(60).id();
  std::vector<Word> codes{1421, 1421, 1421};
  std::vector<Word> offsets{7, 7, 7};
  const auto name_record = [](const char* name) {
    const Record record = allocate(9);
    pack(name, record.words(5, 4));
    return record.id();
  };
  const std::array<Word, 3> names{name_record("FLOW.IN"), name_record("FLOW.IN"), name_record("FLOW.OUT")};
  // The entries agree in object, code and offset and differ only in name. Entries 1 and 2 hold
  // equal text in separate records, so a match between them shows that the text is compared, not
  // the id.
  for (const Word row : one_to(3)) {
    const ACCTAB entry = Entries<ACCTAB>{variables.data(), kWidth, 3}[row];
    entry.object() = block;
    entry.element_count() = 1;
    entry.codes_position() = row;
    entry.offsets_position() = -row;
    Entries<ACCTB2>{details.data(), kWidth, 3}[row].variable_name_record() = names[row - 1];
  }
  const auto same = [&](Word i, Word j) {
    return IU_SMVARY(i, j, variables[0], kWidth, 3, details[0], kWidth, 3, codes[0], offsets[0]);
  };
  // Names play no part until the block counts as a custom model.
  EXPECT_EQ(same(1, 3), 1);
  // The hooks capture the local block by reference, so each must be reset before the test returns.
  standin::hooks().is_custom_model = [&](Word id) { return id == block; };
  EXPECT_EQ(same(1, 2), 1);
  EXPECT_EQ(same(1, 3), 0);
  // Entry 2 loses its name, and a name on one side only makes the entries differ.
  Entries<ACCTB2>{details.data(), kWidth, 3}[2].variable_name_record() = 0;
  EXPECT_EQ(same(1, 2), 0);
  // Position 3, which entry 3 uses. With the hook off, the offset alone separates it from entry 1.
  offsets[2] = 8;
  standin::hooks().is_custom_model = nullptr;
  EXPECT_EQ(same(1, 3), 0);

  // A reaction of the custom-model environment counts as one only where its entry names its variable.
  codes.assign(3, 5021);
  // Undoes the change to offsets[2], so that names are again the only difference.
  offsets.assign(3, 7);
  standin::hooks().is_custom_reaction = [&](Word id) { return id == block; };
  // Entries 1 and 3 have different names, and entry 2 still has none from the step above, so
  // neither pair matches.
  EXPECT_EQ(same(1, 3), 0);
  EXPECT_EQ(same(1, 2), 0);
  // Now neither entry 1 nor entry 2 names a variable, so equal codes and offsets are enough.
  Entries<ACCTB2>{details.data(), kWidth, 3}[1].variable_name_record() = 0;
  EXPECT_EQ(same(1, 2), 1);
  standin::hooks().is_custom_reaction = nullptr;
  // The array still holds all three ids, although two links in the table were set to 0.
  release_all(names);
  release(block);
}

}  // namespace
}  // namespace flowdeck
