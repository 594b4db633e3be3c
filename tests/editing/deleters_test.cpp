/*
 * Runs the engine's deleters over a table of object kinds, in which a row knows how to make an
 * object with all that it owns and how to delete it. records_left_by() returns the records that
 * outlive a make and delete, and the tests compare them with the exact set that should stay, so a
 * leak and a record freed too much both show. Other suites look up the same rows by name to try
 * negated IDs, clean-up modes and the pair list. The makers report through the fixture's
 * made_slots and staying, which the tests read afterwards.
 */
#include <functional>

#include "editing/deletion/records.h"
#include "flowdeck/editing.h"
#include "flowdeck/hierarchy.h"
#include "object_makers.h"
#include "platform/message_service.h"
#include "platform/models.h"
#include "shared/records/batch.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One kind of object: how to make it with all that it owns, and how to delete it.
struct Kind {
  // Serves as the suffix of the test's name, which GoogleTest needs to be unique, and as the key
  // for kind_named(), so a renamed row must be renamed in the other suites too.
  const char* name;
  // Not unique to a row: LevelObject, CaseStudy and VariableGroup are all registered as
  // HDKIND::level.
  HDKIND kind;
  // Runs inside the test, with the fixture at hand, and returns the ID of the new object.
  std::function<Word(class FlowsheetTest&)> make;
  // Hands the ID on unchanged, which lets negated() reach a deleter's keeping form by passing -id.
  std::function<void(Word id)> remove;
  /// Its count, when the engine keeps one.
  Word* (*count)() = nullptr;
  /// The records that were made with the object and stay.
  std::vector<Word> (*stay)() = nullptr;
  /// The kind of an object that carries an affected node.
  OBJKND node_kind{};
};

/// Gives the object the affected node of its kind.
void add_node(Word id, OBJKND kind) {
  // A row that leaves node_kind at its default carries no node, and its record stays as the maker
  // left it.
  if (kind == OBJKND{}) return;
  FlowsheetObject{id}.kind() = kind;
  AFFNOD_CRTNOD(id, 0);
}

// The four materials share one record layout and one deleter signature. Mode 1 deletes the object,
// while mode 0 only cleans up and is left to CleanUpTest. The count is passed as a function and
// called when the test runs, because kKinds is built during static initialization, before a
// fixture exists.
Kind material(const char* name, HDKIND kind, void (*deleter)(const Word&, const Word&), Word* (*count)()) {
  return {name, kind,
          [kind, count](FlowsheetTest& test) {
            return test.enter({.size = 12, .reals = 2, .owned = {9, 10}}, kind, count());
          },
          [deleter](Word id) { deleter(id, 1); }, count};
}

// Read after the deletion, so it names the list that is in force then, even if the deleter put a
// new record in place of the old one.
std::vector<Word> pair_list() { return {flowsheet_options().pair_list()}; }

// Names the two ends of the level's chain once the object is out of it. They have to be two
// different records, because the unordered match in the tests counts duplicates.
std::vector<Word> level_chain() {
  const HIERDT level{current_level()};
  return {level.first_chained_object(), level.last_chained_object()};
}

// By the time this is read the deleted sequence has left the directory, so what it returns are the
// other sequences, which must survive.
std::vector<Word> listing_sequence() { return FlowsheetTest::registered(HDKIND::sequence); }

// Trailing fields may be left out, but a row that needs node_kind has to pass nullptr for the
// count and stay fields it does not use. The lambdas fix the mode of deleters that take one. The
// numbers given to enter() are word positions in the object's record, so they must agree with the
// words that the deleter releases.
const std::vector<Kind> kKinds{
    material("Product", HDKIND::product, IU_DELPRD, products),
    material("Byproduct", HDKIND::byproduct, IU_DELBYP, byproducts),
    material("RawMaterial", HDKIND::raw_material, IU_DELRAW, raw_materials),
    material("Waste", HDKIND::waste, IU_DELWAS, wastes),
    {"CostSection", HDKIND::cost_section,
     [](FlowsheetTest& test) {
       return test.enter({.size = 20, .reals = 2, .owned = {0, 2, 15}, .message_buffer = 16},
                         HDKIND::cost_section, cost_sections());
     },
     [](Word id) { IU_DELCSC(id, 1); }, cost_sections},
    {"Utility", HDKIND::utility, make_utility, [](Word id) { IU_DELUTL(id, 1); }, utilities, nullptr,
     OBJKND::utility},
    {"DataSet", HDKIND::data_set, [](FlowsheetTest& test) { return make_data_set(test, 1); },
     [](Word id) { IU_DELDST(id); }, first_data_sets},
    {"SecondDataSet", HDKIND::second_data_set, [](FlowsheetTest& test) { return make_data_set(test, 2); },
     [](Word id) { IU_DELDST(id); }, second_data_sets},
    {"Regression", HDKIND::regression, make_regression, [](Word id) { IU_DELREG(id); }, regressions, nullptr,
     OBJKND::regression},
    {"SensitivityBlock", HDKIND::sensitivity_block, make_sensitivity_block, [](Word id) { IU_DELSEN(id); },
     sensitivity_blocks, pair_list, OBJKND::sensitivity_block},
    {"CalculatorBlock", HDKIND::calculator_block, make_calculator_block, [](Word id) { IU_DELFOR(id, 1); },
     calculator_blocks, pair_list, OBJKND::calculator_block},
    {"TransferBlock", HDKIND::transfer_block, make_transfer_block, [](Word id) { IU_DELTRF(id); },
     transfer_blocks, nullptr, OBJKND::transfer_block},
    {"Measurement", HDKIND::measurement, make_measurement, [](Word id) { IU_DLMSMT(id); }, nullptr, nullptr,
     OBJKND::measurement},
    {"BatchBlock", HDKIND::eo_batch_block, make_batch_block, [](Word id) { IU_DLHECV(id); }, nullptr, nullptr,
     OBJKND::eo_batch_block},
    {"Transition", HDKIND::transition,
     [](FlowsheetTest& test) {
       // Word 9 gives the offset of a two-word integer area inside the record, and owned_in_area
       // counts from the start of that area, not of the record.
       return test.enter({.size = 20,
                          .reals = 2,
                          .owned = {2},
                          .slot_lists = {{12, 13}, {14, 15}},
                          .area_offset_word = 9,
                          .area_size = 2,
                          .owned_in_area = {0}},
                         HDKIND::transition, nullptr);
     },
     [](Word id) { IU_DELTRNS(id); }},
    {"Sensor", HDKIND::sensor,
     [](FlowsheetTest& test) {
       return test.enter({.size = 20, .reals = 2, .owned = {2}, .slot_lists = {{12, 13}}}, HDKIND::sensor,
                         nullptr);
     },
     [](Word id) { IU_DELSNSR(id); }, nullptr, nullptr, OBJKND::sensor},
    {"Controller", HDKIND::controller,
     [](FlowsheetTest& test) {
       return test.enter({.size = 24, .reals = 2, .owned = {2}, .slot_lists = {{17, 18}, {19, 20}}},
                         HDKIND::controller, nullptr);
     },
     [](Word id) { IU_DELCNT(id); }, nullptr, nullptr, OBJKND::controller},
    {"Task", HDKIND::task, make_task, [](Word id) { IU_DELTSK(id); }},
    {"LevelObject", HDKIND::level, make_level_object, [](Word id) { IU_DELEBS(id); }, nullptr, level_chain},
    {"CaseStudy", HDKIND::level, make_case_study, [](Word id) { IU_DELCAS(id); }, nullptr, nullptr,
     OBJKND::case_study},
    {"VariableGroup", HDKIND::level, make_variable_group, [](Word id) { IU_DLVGRP(id); }},
    {"CostBlock", HDKIND::cost_block, make_cost_block, [](Word id) { IU_DELCBK(id, 1); }, cost_blocks,
     nullptr, OBJKND::cost_block},
    {"DesignSpec", HDKIND::design_spec, make_design_spec,
     [](Word id) { IU_DELDSP(SpecObject{id}.slot(), 0, 1); }},
    {"ConstraintWithItsOptimization", HDKIND::constraint, make_constraint,
     [](Word id) { IU_DELDSP(SpecObject{id}.slot(), 0, 2); }},
    {"Optimization", HDKIND::optimization, make_optimization, [](Word id) { IU_DELOPT(id, 0); }},
    {"ConvergenceBlock", HDKIND::convergence_block, make_convergence_block, [](Word id) { IU_DELCVG(id, 0); },
     convergence_blocks, nullptr, OBJKND::convergence_block},
    {"MacroBlock", HDKIND::macro_block, make_macro_block, [](Word) { IU_DELUOS(Name{"MACRO"}); }},
    {"Sequence", HDKIND::sequence, make_sequence, [](Word id) { IU_DELSEQ(id); }, sequences,
     listing_sequence},
};

class DeleterTest : public FlowsheetTest, public testing::WithParamInterface<Kind> {};

TEST_P(DeleterTest, FreesAllThatTheObjectOwns) {
  const Kind& kind = GetParam();
  Word id = 0;
  // Making and deleting both happen inside the call, so whatever the object brought along and the
  // deleter missed turns up in the result.
  const std::vector<Word> left = records_left_by([&] {
    id = kind.make(*this);
    add_node(id, kind.node_kind);
    // Taken after make() has filled the list, and checked slot by slot once the object is gone.
    const std::vector<Word> slots = made_slots;
    EXPECT_TRUE(flowsheet_is_consistent()) << "before";
    kind.remove(id);
    for (const Word slot_number : slots) EXPECT_TRUE(is_free(slot_number)) << "slot " << slot_number;
  });
  // Asked for only now, since the stay functions read the engine's state after the deletion. The
  // records that the maker itself noted as staying are added to them.
  std::vector<Word> stay = kind.stay != nullptr ? kind.stay() : std::vector<Word>{};
  stay.insert(stay.end(), staying.begin(), staying.end());
  EXPECT_THAT(left, testing::UnorderedElementsAreArray(stay));
  EXPECT_FALSE(is_live(id));
  EXPECT_TRUE(flowsheet_is_consistent());
  // Rows of kind level skip the directory check; for them is_live() above shows that the object is
  // gone.
  if (kind.kind != HDKIND::level) {
    EXPECT_THAT(registered(kind.kind), testing::Not(testing::Contains(id)));
  }
}

// Takes the test names from the rows, as in
// EveryKind/DeleterTest.FreesAllThatTheObjectOwns/Product.
INSTANTIATE_TEST_SUITE_P(EveryKind, DeleterTest, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<Kind>& param) { return param.param.name; });

/// A negated ID: everything goes but the record, and what the caller takes back with it.
struct KeepingForm {
  // Has to be the name of a row in kKinds, which supplies the maker and the list of records that
  // stay.
  const char* name;
  // Receives the plain ID and negates it itself.
  std::function<void(Word id)> keep;
  /// The words of the record, or of its integer area, that name records which stay with it.
  std::vector<Word> kept_words;
  // Counted from the integer area whose offset is in word 9. For the sensitivity block, {25} is a
  // word of the record and {19} a word of that area.
  std::vector<Word> kept_area_words;
};

class KeepingDeleterTest : public FlowsheetTest, public testing::WithParamInterface<KeepingForm> {};

// The name must match a row exactly, because the search result is dereferenced as it comes.
Kind kind_named(std::string_view name) {
  return *std::ranges::find_if(kKinds, [&](const Kind& kind) { return kind.name == name; });
}

TEST_P(KeepingDeleterTest, KeepsTheRecordAndWhatComesBackWithIt) {
  const KeepingForm& form = GetParam();
  const Kind kind = kind_named(form.name);
  Word id = 0;
  const std::vector<Word> left = records_left_by([&] {
    id = kind.make(*this);
    form.keep(id);
  });
  std::vector<Word> stay = kind.stay != nullptr ? kind.stay() : std::vector<Word>{};
  stay.insert(stay.end(), staying.begin(), staying.end());
  // The record itself outlives the call here. Its kept words are read after the deletion, so the
  // deleter must also leave the IDs in them intact.
  stay.push_back(id);
  const Record record{id};
  for (const Word word : form.kept_words) stay.push_back(record.word(word));
  for (const Word word : form.kept_area_words) stay.push_back(record.area(9).word(word));
  EXPECT_THAT(left, testing::UnorderedElementsAreArray(stay));
  // Keeping the record does not keep it registered: it leaves the directory just as a deleted one
  // does.
  EXPECT_THAT(registered(kind.kind), testing::Not(testing::Contains(id)));
  EXPECT_TRUE(flowsheet_is_consistent());
}

// Reuses the row's own remover with the sign turned, so that for a data set with ID 57 the call is
// IU_DELDST(-57). The row is looked up when the test runs.
KeepingForm negated(const char* name, std::vector<Word> kept_words = {},
                    std::vector<Word> kept_area_words = {}) {
  return {name, [name](Word id) { kind_named(name).remove(-id); }, std::move(kept_words),
          std::move(kept_area_words)};
}

// The calculator block is written out because its row deletes with mode 1, whereas the form that
// keeps the record is called with mode 2.
INSTANTIATE_TEST_SUITE_P(
    EveryForm, KeepingDeleterTest,
    testing::Values(negated("DataSet"), negated("SecondDataSet"), negated("Regression", {35}),
                    negated("SensitivityBlock", {25}, {19}), negated("TransferBlock", {14}),
                    negated("BatchBlock"), negated("Sequence"), negated("Optimization", {32}),
                    negated("ConvergenceBlock", {15}),
                    KeepingForm{"CalculatorBlock", [](Word id) { IU_DELFOR(-id, 2); }, {14}}),
    [](const testing::TestParamInfo<KeepingForm>& param) { return param.param.name; });

class ConvergenceBlockTest : public FlowsheetTest {};

TEST_F(ConvergenceBlockTest, AKeptBlockIsFiledWithItsTearsAsStreams) {
  const Word id = make_convergence_block(*this);
  // The stream that the maker tears with this block; it is not owned by the block and outlives it.
  const Word stream = staying.front();
  IU_DELCVG(-id, 0);
  EXPECT_THAT(standin::kept_objects(kept_convergence_blocks()), ElementsAre(id));
  EXPECT_THAT(FDBREC{id}.counts().tears(), ElementsAre(stream));
  // A key of 0 marks an empty tear entry, so the stream is no longer torn although the kept block
  // still lists it.
  EXPECT_EQ(flowsheet_options().tears()[1].key(), 0);
  EXPECT_EQ(*convergence_blocks(), 0);
  EXPECT_EQ(glob2().convergence_block_count(), 0);
}

TEST_F(ConvergenceBlockTest, ABlockWithoutTearListAreaIsLeftAlone) {
  const Word id = make_convergence_block(*this);
  // With no entries counted, the deleter returns before it touches the record, the directory or
  // the tear table.
  FDBREC{id}.counts().entry_count() = 0;
  IU_DELCVG(id, 0);
  EXPECT_TRUE(is_live(id));
  EXPECT_THAT(registered(HDKIND::convergence_block), ElementsAre(id));
  EXPECT_EQ(flowsheet_options().tears()[1].key(), staying.front());
}

TEST_F(ConvergenceBlockTest, ABlockInTheConvergenceOrderDropsTheOrder) {
  const Word id = make_convergence_block(*this);
  // The block is the second of two entries, and the test expects the whole order to go, not just
  // that entry.
  flowsheet_options().convergence_order() = store(std::array{plain_record(), id}).id();
  settings().input_level() = 4;
  // Drops whatever was written while the objects were made, so that the comparison sees the
  // deleter's lines alone.
  output().clear();
  IU_DELCVG(id, 1);
  EXPECT_EQ(flowsheet_options().convergence_order(), 0);
  EXPECT_THAT(output(), ElementsAre(" CONVERGENCE BLOCK OBJECT   APPEARS IN CONVERGENCE ORDER.",
                                    " THE CONVERGENCE ORDER IS DELETED"));
}

TEST_F(ConvergenceBlockTest, NotesOnTearsThatWentEarlierAreWrittenOnlyWhenAskedFor) {
  // Stays the same for both rounds, so that the empty output of the first is owed to the notes
  // argument and not to the level.
  settings().input_level() = 4;
  for (const Word notes : {0, 1}) {
    const Word id = make_convergence_block(*this);
    STRREC{staying.front()}.name() = Name{"TORN"};
    // Emptying the keys takes the stream out of the tear table before the deleter looks for it,
    // which is the case that the note reports.
    for (const Tear tear : flowsheet_options().tears()) tear.key() = 0;
    output().clear();
    IU_DELCVG(id, notes);
    EXPECT_FALSE(is_live(id));
    if (notes == 0) {
      EXPECT_THAT(output(), IsEmpty());
    } else {
      EXPECT_THAT(output(), ElementsAre(" STREAM TORN     IS NOT A TEAR STREAM.IT WILL NOT BE DELETED."));
    }
  }
}

TEST_F(ConvergenceBlockTest, ItsRecordGoesWithTheMessageBufferInWordFifteenWhateverItsKind) {
  // Word 3 of 0 or 15 as well as 2; word 14 holds a record of the block's that its release leaves.
  for (const OBJKND kind : {OBJKND{0}, OBJKND::convergence_block, OBJKND{15}}) {
    Word other = 0;
    const std::vector<Word> left = records_left_by([&] {
      // Allocated inside the measured call, so the block or its message buffer would be listed
      // next to the record of word 14 if either survived.
      const FDBREC block = allocate<FDBREC>(20);
      block.kind() = kind;
      DMS_MBUFI(block.id(), 2, block.word(15));
      other = block.word(14) = plain_record();
      IU_ZAPCVG(block.id());
    });
    EXPECT_THAT(left, ElementsAre(other)) << code_of(kind);
  }
}

class PairListTest : public FlowsheetTest, public testing::WithParamInterface<const char*> {};

// Two words stay for a pair that was emptied before, at the end.
TEST_P(PairListTest, LosesTheBlocksOwnPairs) {
  const Kind kind = kind_named(GetParam());
  const Word id = kind.make(*this);
  const Word other = plain_record();
  // Read as pairs, these are {id, 1}, {0, 2}, {other, 3} and {-id, 4}. The block's pairs go under
  // either sign, {other, 3} moves to the front, and the pair that was already empty becomes the 0,
  // 0 at the end: eight words shrink to four.
  const std::array pairs{id, Word{1}, Word{0}, Word{2}, other, Word{3}, -id, Word{4}};
  // The new list is stored and put in place first, and the old one that std::exchange hands back
  // is then released, so it does not leak.
  release(std::exchange(flowsheet_options().pair_list(), store(pairs).id()));
  kind.remove(id);
  EXPECT_THAT(words_of(flowsheet_options().pair_list()), ElementsAre(other, 3, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(EveryOwner, PairListTest,
                         testing::Values("SensitivityBlock", "CalculatorBlock", "TransferBlock",
                                         "ConvergenceBlock"));

class CalculatorBlockTest : public FlowsheetTest {};

TEST_F(CalculatorBlockTest, OneOutsideTheCalculatorTableLosesOnlyItsNode) {
  const Word id = make_calculator_block(*this);
  // Points the block's table entry at another record, so the deleter no longer finds the block
  // there.
  flowsheet_options().calculators()[1].block() = plain_record();
  AFFNOD_CRTNOD(id, 0);
  settings().input_level() = 4;
  output().clear();
  IU_DELFOR(id, 1);
  EXPECT_TRUE(is_live(id));
  // Word 20 held the affected node. It is cleared although the block stays live and registered.
  EXPECT_EQ(Record{id}.word(20), 0);
  EXPECT_THAT(registered(HDKIND::calculator_block), ElementsAre(id));
  EXPECT_THAT(output(), ElementsAre(" INVALID FORTRAN BLOCK OBJECT   WILL NOT BE DELETED"));
}

class CostBlockTest : public FlowsheetTest {};

TEST_F(CostBlockTest, ItsUsersListsCloseUpAndKeepTheirLength) {
  const Word id = make_cost_block(*this);
  const Record user{staying.front()};
  // Words 17 and 18 name two lists that run in parallel, and this value belongs to the second
  // entry. When the first entry goes, 2.5 moves to position 0 with its partner. The integer list
  // then reads 5, 5, because the last word is left in place instead of the list being shortened.
  RealRecord{user.word(18)}.real(1) = 2.5;
  IU_DELCBK(id, 1);
  EXPECT_THAT(Record{user.word(17)}.words(), ElementsAre(5, 5));
  EXPECT_EQ(RealRecord{user.word(18)}.real(0), 2.5);
}

/// A mode that only cleans up: the object stays, and what the clean-up freed is not freed again.
struct CleanUp {
  const char* name;
  void (*deleter)(const Word&, const Word&);
  // 0 for the materials and the utility but 2 for the cost section; in all of them 1 deletes the
  // object.
  Word mode;
};

class CleanUpTest : public FlowsheetTest, public testing::WithParamInterface<CleanUp> {};

TEST_P(CleanUpTest, LeavesTheObjectRegisteredAndFreesNothingTwice) {
  const CleanUp& form = GetParam();
  const Kind kind = kind_named(form.name);
  const std::vector<Word> left = records_left_by([&] {
    const Word id = kind.make(*this);
    form.deleter(id, form.mode);
    EXPECT_THAT(registered(kind.kind), ElementsAre(id));
    EXPECT_TRUE(flowsheet_is_consistent());
    // Cleaning up a second time would free the same records again unless the first pass had
    // cleared the words that named them.
    form.deleter(id, form.mode);
    // The real deletion must cope with the words that were already cleaned and still free the
    // rest, which is why nothing may be left.
    form.deleter(id, 1);
  });
  EXPECT_THAT(left, IsEmpty());
  EXPECT_TRUE(flowsheet_is_consistent());
}

INSTANTIATE_TEST_SUITE_P(EveryMode, CleanUpTest,
                         testing::Values(CleanUp{"Product", IU_DELPRD, 0}, CleanUp{"Byproduct", IU_DELBYP, 0},
                                         CleanUp{"RawMaterial", IU_DELRAW, 0}, CleanUp{"Waste", IU_DELWAS, 0},
                                         CleanUp{"CostSection", IU_DELCSC, 2},
                                         CleanUp{"Utility", IU_DELUTL, 0}),
                         [](const testing::TestParamInfo<CleanUp>& param) { return param.param.name; });

}  // namespace
}  // namespace flowdeck
