#include "flowsheet.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// Calculator and transfer blocks, which the engine's other libraries make through the same routines.
struct OtherKinds : ConvergenceTest {
  static constexpr Word kMarker = -77;

  OtherKinds() {
    varied = new_variable(-1, 10123, kMarker);
    source = new_variable(-3, 10223, kMarker);
    sampled = new_variable(-2, 10010, kMarker);
  }

  /// Their layout has fewer options and count words than a convergence block's.
  static BlockRequest request(Word kind, const Name& name) {
    return {.name = name, .kind = kind, .marker = kMarker, .layout = {17, 10, 10, 30, 4}};
  }

  /// Makes the record and fills its work area; returns the record and the status of each step.
  static std::array<Word, 3> make(Word kind, const Name& name) {
    const auto [block, made] = make_record(request(kind, name));
    return {block, made, made == 1 ? fill(kind, block) : 0};
  }

  static Word fill(Word kind, Word block) {
    return fill_work_area(block, request(kind, Name{}), store(std::array<Word, 1>{0}).id());
  }

  Word varied = 0;
  Word source = 0;
  Word sampled = 0;
};

// Kind 8: X = NCV 2 + NLS 1 + the count and prefix words. Kind 7: X = NCV 2 + 2·NVAR 2 + the same.
TEST_F(OtherKinds, ACalculatorOrTransferBlockCountsItsVariablesAndListsTheRest) {
  for (const auto& [kind, work_size, counts] : std::vector<std::tuple<Word, Word, std::vector<Word>>>{
           {8, 3 + 34, {2, 1, 0, 1, 1, 2, 2}}, {7, 6 + 34, {2, 0, 1, 0, 1, 2, 2}}}) {
    const auto [id, made, filled] = make(kind, Name{kind == 8 ? "CALC" : "MOVE"});
    ASSERT_EQ(made, 1);
    EXPECT_EQ(filled, 1);
    const BlockRecord block{id};
    EXPECT_EQ(block.size(), 17 + 10 + 20 + work_size) << kind;
    EXPECT_THAT(block.reals(), IsEmpty());
    EXPECT_EQ(block.word(9), 17 + 10 + 20 + 4);
    EXPECT_THAT(block.counts().words(0, 7), ElementsAreArray(counts)) << kind;
    EXPECT_EQ(block.counts().iteration(), -1);
    // Only the source is listed; the varied variable is counted, and all three are the block's now.
    EXPECT_THAT(block.counts().slots().first(1), ElementsAre(source));
    for (const Word slot : {varied, source, sampled}) EXPECT_EQ(VariableTable{}[slot].accessor(), id);
    for (const Word slot : {varied, source, sampled}) VariableTable{}[slot].accessor() = kMarker;
  }
}

TEST_F(OtherKinds, ACalculatorOrTransferBlockDefinedAgainReplacesTheOldOne) {
  for (const auto& [kind, what] : {std::pair{8, "CALCULATOR"}, std::pair{7, "TRANSFER"}}) {
    const Name name{kind == 8 ? "CALC" : "MOVE"};
    const auto [first, made, filled] = make(kind, name);
    standin::add_object(trimmed(name), HDKIND{kind}, first);
    for (const Word slot : {varied, source, sampled}) VariableTable{}[slot].accessor() = kMarker;
    const auto [second, made_again, filled_again] = make(kind, name);
    EXPECT_EQ(second, first);
    EXPECT_EQ(made_again, 1);
    EXPECT_THAT(take_messages(),
                ElementsAre(IsMessage("ADFBLK", kind == 8 ? 4 : 3, Severity::warning,
                                      std::string{"DUPLICATE "} + what + " BLOCK \"" + trimmed(name) +
                                          " \" SPECIFIED PREVIOUS " + what + " BLOCK IGNORED")));
    for (const Word slot : {varied, source, sampled}) VariableTable{}[slot].accessor() = kMarker;
  }
}

TEST_F(OtherKinds, AFullDirectoryIsReportedAndTheAttributeListFreedAllTheSame) {
  const auto [id, made, filled] = make(8, Name{"CALC"});
  ASSERT_EQ(made, 1);
  for (const Word slot : {varied, source, sampled}) VariableTable{}[slot].accessor() = kMarker;
  new_variable(-3, 10223, kMarker);
  EXPECT_EQ(fill(8, id), 2);
  EXPECT_THAT(messages(),
              ElementsAre(IsMessage("ABINTL", 2, Severity::severe,
                                    "NO ROOM FOR FURTHER ENTRIES IN DIRECTORY LCNVR OF BLOCK CALC")));
}

TEST_F(OtherKinds, AnUnknownEntryTypeMakesNoRecord) {
  new_variable(-9, 10223, kMarker);
  const Word live_before = standin_live_records();
  const auto [id, made, filled] = make(2, Name{"C1"});
  EXPECT_EQ(made, 3);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(standin_live_records(), live_before);
  EXPECT_THAT(messages(), ElementsAre(IsMessage("ADFBLK", 1, Severity::fatal,
                                                "SUBSCRIPT (ICNVR ROW 4) IS \" 9\" FOR BLOCK \"C1 \"")));
}

/// A real parameter that a method's specs may give: its number from 1 and its value.
using RealParameter = std::pair<Word, Real>;

struct StepRule {
  host::Method method;
  Word method_class;
  std::vector<RealParameter> entered;
  std::vector<RealParameter> made;  ///< What differs from the entered list afterwards.
};

/// The methods that take real parameters from the steps of what they vary, as the engine may call them
/// with a list long enough for those parameters.
class MethodSteps : public ConvergenceTest, public testing::WithParamInterface<StepRule> {
 protected:
  static constexpr Word kMarker = -77;
  static constexpr Word kRealCount = 16;

  MethodSteps() {
    const auto step = [](Real value) {
      const RealRecord record = allocate_reals(1);
      record.real(0) = value;
      return record.id();
    };
    const std::array slots{add_design_spec("DS1").slot, add_optimization("O1").vary_spec};
    const SpecTable specs;
    for (const Word slot : slots) {
      specs[slot].convergence_block() = kMarker;
      specs[slot].number_in_block() = 1;
      specs.details()[slot].step_record() = step(0.25);
      specs.details()[slot].max_step_record() = step(4);
    }
  }

  /// The real parameters of a new block made from these.
  static std::vector<Real> reals_made(const StepRule& rule, std::vector<Real> reals) {
    const std::array<Word, 9> integers{2, 30, 1, 0, 0, 0, 0, 0, 0};
    const auto [block, made] = make_record({.name = Name{"C1"},
                                            .kind = 2,
                                            .marker = kMarker,
                                            .method = code_of(rule.method),
                                            .method_class = rule.method_class,
                                            .integers = integers,
                                            .reals = reals});
    EXPECT_EQ(made, 1);
    const auto block_reals = BlockRecord{block}.reals().first(reals.size());
    return {block_reals.begin(), block_reals.end()};
  }
};

TEST_P(MethodSteps, TakeTheStepsOfTheirSpecsIntoTheirRealParameters) {
  std::vector<Real> entered(kRealCount, rmiss());
  for (const auto& [number, value] : GetParam().entered) entered[number - 1] = value;
  std::vector<Real> expected = entered;
  for (const auto& [number, value] : GetParam().made) expected[number - 1] = value;
  EXPECT_THAT(reals_made(GetParam(), entered), ElementsAreArray(expected));
}

// LAGGED puts the steps of spec q behind the first 14 parameters, after those of all NLS specs; PATTERN
// puts list entry j's at 12 + j and 12 + 2·NGS + j, and SEARCH its step at 8 + j. A missing value counts as
// 1.0 or more. BISECT takes nothing.
INSTANTIATE_TEST_SUITE_P(Paragraphs, MethodSteps,
                         testing::Values(StepRule{host::Method::lagged, 3, {}, {{15, 0.25}, {16, 4}}},
                                         StepRule{host::Method::lagged, 3, {{15, 0.5}}, {{16, 4}}},
                                         StepRule{host::Method::pattern, 5, {}, {{13, 0.25}, {15, 4}}},
                                         StepRule{host::Method::pattern, 5, {{13, 0.5}, {15, 0.5}}, {}},
                                         StepRule{host::Method::pattern, 5, {{15, 1}}, {{13, 0.25}, {15, 4}}},
                                         StepRule{host::Method::search, 4, {}, {{9, 0.25}}},
                                         StepRule{host::Method::search, 4, {{9, 0.5}}, {}},
                                         StepRule{host::Method::bisect, 2, {}, {}}));

}  // namespace
}  // namespace flowdeck
