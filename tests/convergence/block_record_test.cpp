#include "flowsheet.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// Calculator and transfer blocks, which the engine's other libraries make through the same routines.
struct OtherKinds : ConvergenceTest {
  static constexpr Word kMarker = -77;
  /// Header, options, names, count words and prefix.
  static constexpr std::array<Word, 5> kLayout{17, 10, 10, 30, 4};

  OtherKinds() {
    varied = new_variable(-1, 10123, kMarker);
    source = new_variable(-3, 10223, kMarker);
    sampled = new_variable(-2, 10010, kMarker);
  }

  /// Makes the record and fills its work area; returns the record and the status of each step.
  std::array<Word, 3> make(Word kind, const Name& name) const {
    const VariableTable variables;
    const SpecTable specs;
    const AccessVector codes{VectorKind::codes};
    Word block = 0;
    Word location = 0;
    Word made = 0;
    Word counts = 0;
    Real no_reals = 0;
    IU_ADFBLK(name, Name{"MODEL"}, Name{"ROUTINE"}, 2, &word_at(variables.layout.first),
              variables.layout.width, variables.layout.count, &word_at(specs.layout.first),
              specs.layout.width, specs.layout.count, &codes.at(0), codes.length(), block, location, 0, made,
              0, 0, kMarker, kind, kLayout.data(), nullptr, 0, &no_reals, 0, counts, counts, counts,
              Record{tables().convergence_methods()}.location(), &word_at(specs.layout.second),
              specs.layout.second_width, 0);
    return {block, made, made == 1 ? fill(kind, block) : 0};
  }

  static Word fill(Word kind, Word block) {
    const VariableTable variables;
    const SpecTable specs;
    const AccessVector reals{VectorKind::reals};
    const AccessVector codes{VectorKind::codes};
    const AccessVector defaults{VectorKind::defaults};
    Word status = 0;
    Word attribute_records = store(std::array<Word, 1>{0}).id();
    IU_ABINTL(&word_at(variables.layout.first), variables.layout.width, variables.layout.count,
              &word_at(specs.layout.first), specs.layout.width, specs.layout.count, block, kMarker, kind,
              status, &real_at(reals.location()), reals.length(), &codes.at(0), codes.length(),
              &real_at(defaults.location()), defaults.length(), 0, attribute_records);
    EXPECT_EQ(attribute_records, 0);
    return status;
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

}  // namespace
}  // namespace flowdeck
