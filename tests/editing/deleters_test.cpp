#include <functional>

#include "editing/deletion/records.h"
#include "flowdeck/editing.h"
#include "flowdeck/hierarchy.h"
#include "flowsheet_fixture.h"
#include "platform/models.h"
#include "shared/records/batch.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One kind of object: how to make it with all that it owns, and how to delete it.
struct Kind {
  const char* name;
  HDKIND kind;
  std::function<Word(class ObjectMaker&)> make;
  std::function<void(Word id)> remove;
  /// Its count, when the engine keeps one.
  Word* (*count)() = nullptr;
  /// The records that were made with the object and stay.
  std::vector<Word> (*stay)() = nullptr;
};

class ObjectMaker : public FlowsheetTest {
 public:
  ObjectMaker() { glob2().data_sets() = plain_record(60); }

  Word enter(const Layout& layout, HDKIND kind, Word* count) {
    Word uncounted = 0;
    return make(layout, "OBJECT", kind, count != nullptr ? *count : uncounted);
  }
  Word enter(Word id, HDKIND kind, Word* count) {
    standin::add_object("OBJECT", kind, id);
    if (count != nullptr) ++*count;
    return id;
  }
};

Word* products() { return &problem().product_count(); }
Word* byproducts() { return &problem().byproduct_count(); }
Word* wastes() { return &problem().waste_count(); }
Word* raw_materials() { return &glob2().raw_material_count(); }
Word* cost_sections() { return &problem().cost_section_count(); }
Word* utilities() { return &problem().utility_count(); }
Word* first_data_sets() { return &DataSets{glob2().data_sets()}.data_set_count(); }
Word* second_data_sets() { return &DataSets{glob2().data_sets()}.second_data_set_count(); }
Word* regressions() { return &DataSets{glob2().data_sets()}.regression_count(); }
Word* sensitivity_blocks() { return &glob2().sensitivity_block_count(); }
Word* calculator_blocks() { return &problem().calculator_block_count(); }
Word* transfer_blocks() { return &problem().transfer_block_count(); }
Word* sequences() { return &flowsheet_options().sequence_count(); }

Kind material(const char* name, HDKIND kind, void (*deleter)(const Word&, const Word&), Word* (*count)()) {
  return {name, kind,
          [kind, count](ObjectMaker& test) {
            return test.enter({.size = 12, .reals = 2, .owned = {9, 10}}, kind, count());
          },
          [deleter](Word id) { deleter(id, 1); }, count};
}

Word make_utility(ObjectMaker& test) {
  const Word id =
      test.enter({.size = 40, .reals = 2, .owned = {2, 17, 18, 20, 27, 30, 31, 32, 33}, .message_buffer = 26},
                 HDKIND::utility, utilities());
  const Record references = allocate(4);
  references.word(3) = FlowsheetTest::plain_record();
  Record{id}.word(19) = references.id();
  return id;
}

Word make_data_set(ObjectMaker& test, Word sub_kind) {
  const Word id = test.enter({.size = 30, .reals = 2, .owned = {4}, .slot_lists = {{5, 6}}},
                             sub_kind == 1 ? HDKIND::data_set : HDKIND::second_data_set,
                             sub_kind == 1 ? first_data_sets() : second_data_sets());
  const Record set{id};
  set.word(29) = sub_kind;
  if (sub_kind == 2) {
    const Record extension = allocate(8);
    extension.word(6) = FlowsheetTest::plain_record();
    extension.word(7) = FlowsheetTest::plain_record();
    set.word(25) = extension.id();
  }
  return id;
}

/// Its entries each take an accessed-variable slot and a spec slot.
Word make_regression(ObjectMaker& test) {
  const Word id = test.enter({.size = 40, .reals = 2, .owned = {2}, .message_buffer = 35}, HDKIND::regression,
                             regressions());
  Record record{id};
  record.resize(44, 2);
  record.word(16) = 2;
  record.word(17) = 40;
  record.word(18) = 42;
  for (const Word k : {0, 1}) {
    record.word(40 + k) = FlowsheetTest::add_slot(0, id, ACCKND::spec);
    record.word(42 + k) = FlowsheetTest::add_spec_slot("FIT", {});
  }
  return id;
}

Word make_sensitivity_block(ObjectMaker& test) {
  const Word id = test.enter({.size = 30,
                              .slot_lists = {{10, 11}, {12, 13}},
                              .message_buffer = 25,
                              .area_offset_word = 9,
                              .area_size = 20,
                              .owned_in_area = {19}},
                             HDKIND::sensitivity_block, sensitivity_blocks());
  const Word other = flowsheet_options().id();
  flowsheet_options().pair_list() = store(std::array{id, Word{1}, other, Word{2}, -id, Word{3}}).id();
  return id;
}

Word make_calculator_block(ObjectMaker& test) {
  const Word id = test.enter({.size = 30, .owned = {15, 16, 17, 18, 19, 21}, .message_buffer = 14},
                             HDKIND::calculator_block, calculator_blocks());
  FDBREC{id}.kind() = OBJKND::calculator_block;
  const Word first = FlowsheetTest::add_slot(0, id, ACCKND::calculator_block);
  const Word second = FlowsheetTest::add_slot(0, id, ACCKND::calculator_block);
  const Word position = FlowsheetTest::add_to_slot_list({first, second});
  const CalculatorTable table{AccessMode::add};
  const Calculator entry = table[table.new_row()];
  entry.block() = id;
  entry.slot_count() = 2;
  entry.slots_position() = position;
  for (const Word owned : Calculator::kOwnedRecordWords) entry.word(owned) = FlowsheetTest::plain_record();
  const CalculatorDetail detail = table.details()[entry.row()];
  detail.first_statement() = FlowsheetTest::plain_record();
  Link{detail.first_statement()}.next() = FlowsheetTest::plain_record();
  flowsheet_options().pair_list() = store(std::array{-id, Word{7}}).id();
  return id;
}

/// Its slot numbers lie in its integer area.
Word make_transfer_block(ObjectMaker& test) {
  const Word id = test.enter(
      {.size = 20, .message_buffer = 14, .area_offset_word = 9, .area_size = 30, .owned_in_area = {7}},
      HDKIND::transfer_block, transfer_blocks());
  const FDBREC block{id};
  block.kind() = OBJKND::transfer_block;
  const BlockCounts counts = block.counts();
  counts.entry_count() = 2;
  counts.length() = 25;
  counts.word(25) = FlowsheetTest::add_slot(0, id, ACCKND::transfer_block);
  counts.word(26) = FlowsheetTest::add_slot(0, id, ACCKND::transfer_block);
  return id;
}

Word make_measurement(ObjectMaker& test) {
  ICHK_IMSMT();
  const Word id = test.enter({.size = 30,
                              .reals = 2,
                              .owned = {2, 19, 20, 21, 25},
                              .slot_lists = {{10, 11}},
                              .message_buffer = 18,
                              .area_offset_word = 9,
                              .area_size = 40},
                             HDKIND::measurement, nullptr);
  // Data word d is area word d - 1, and the layout's word k names data word k.
  const Words data{&word_at(Record{id}.location() + Record{id}.word(9) - 1)};
  data.word(9) = data.word(15) = data.word(19) = 1;
  Word list = 30;
  for (const Word start : {5, 6, 8, 11, 13, 14, 18}) {
    data.word(start) = list;
    data.word(list++) = FlowsheetTest::plain_record();
  }
  return id;
}

Word make_batch_block(ObjectMaker& test) {
  Layout layout{.size = 20, .message_buffer = 15, .area_offset_word = 9, .area_size = 50};
  for (Word word = 40; word < 50; ++word) layout.owned_in_area.push_back(word);
  return test.enter(layout, HDKIND::eo_batch_block, nullptr);
}

Word make_task(ObjectMaker& test) {
  const Word id = test.enter({.size = 20, .owned = {4, 11}, .slot_lists = {{5, 6}}}, HDKIND::task, nullptr);
  const Record task{id};
  task.word(8) = 14;
  task.word(14) = FlowsheetTest::plain_record();
  task.word(17) = FlowsheetTest::plain_record();
  return id;
}

/// Chained at the current level, between two others.
Word make_level_object(ObjectMaker&) {
  const HIERDT level{current_level()};
  std::array<Record, 3> chain{allocate(12), allocate(12), allocate(12)};
  for (std::size_t k = 0; k < chain.size(); ++k) {
    chain[k].word(0) = k > 0 ? chain[k - 1].id() : 0;
    chain[k].word(1) = k + 1 < chain.size() ? chain[k + 1].id() : 0;
  }
  level.first_chained_object() = chain.front().id();
  level.last_chained_object() = chain.back().id();
  const Record middle = chain[1];
  middle.word(5) = 1;
  middle.word(6) = 2;
  middle.word(7) = FlowsheetTest::plain_record();
  middle.word(9) = FlowsheetTest::plain_record();
  return middle.id();
}

/// With one entry that it owns and one that names another sequence, and listed by that other sequence.
Word make_sequence(ObjectMaker& test) {
  const auto sequence = [&](std::initializer_list<Word> entries, std::initializer_list<Word> flags) {
    const SEQREC record = allocate<SEQREC>(SEQREC::size_for(std::ssize(entries)));
    record.count() = std::ssize(entries);
    std::ranges::copy(entries, record.entries().begin());
    std::ranges::copy(flags, record.flags().begin());
    return record.id();
  };
  const Word owned_flag = node_kinds().sequence_owned();
  const Word outer = test.enter(sequence({0, 0}, {0, 0}), HDKIND::sequence, sequences());
  const Word id = sequence({FlowsheetTest::plain_record(), outer + id_base() / 4}, {owned_flag, owned_flag});
  standin::add_object("INNER", HDKIND::sequence, id);
  ++*sequences();
  SEQREC{outer}.entries()[1] = id + id_base() / 4;
  return id;
}

std::vector<Word> pair_list() { return {flowsheet_options().pair_list()}; }

std::vector<Word> level_chain() {
  const HIERDT level{current_level()};
  return {level.first_chained_object(), level.last_chained_object()};
}

std::vector<Word> listing_sequence() { return FlowsheetTest::registered(HDKIND::sequence); }

const std::vector<Kind> kKinds{
    material("Product", HDKIND::product, IU_DELPRD, products),
    material("Byproduct", HDKIND::byproduct, IU_DELBYP, byproducts),
    material("RawMaterial", HDKIND::raw_material, IU_DELRAW, raw_materials),
    material("Waste", HDKIND::waste, IU_DELWAS, wastes),
    {"CostSection", HDKIND::cost_section,
     [](ObjectMaker& test) {
       return test.enter({.size = 20, .reals = 2, .owned = {0, 2, 15}, .message_buffer = 16},
                         HDKIND::cost_section, cost_sections());
     },
     [](Word id) { IU_DELCSC(id, 1); }, cost_sections},
    {"Utility", HDKIND::utility, make_utility, [](Word id) { IU_DELUTL(id, 1); }, utilities},
    {"DataSet", HDKIND::data_set, [](ObjectMaker& test) { return make_data_set(test, 1); },
     [](Word id) { IU_DELDST(id); }, first_data_sets},
    {"SecondDataSet", HDKIND::second_data_set, [](ObjectMaker& test) { return make_data_set(test, 2); },
     [](Word id) { IU_DELDST(id); }, second_data_sets},
    {"Regression", HDKIND::regression, make_regression, [](Word id) { IU_DELREG(id); }, regressions},
    {"SensitivityBlock", HDKIND::sensitivity_block, make_sensitivity_block, [](Word id) { IU_DELSEN(id); },
     sensitivity_blocks, pair_list},
    {"CalculatorBlock", HDKIND::calculator_block, make_calculator_block, [](Word id) { IU_DELFOR(id, 1); },
     calculator_blocks, pair_list},
    {"TransferBlock", HDKIND::transfer_block, make_transfer_block, [](Word id) { IU_DELTRF(id); },
     transfer_blocks},
    {"Measurement", HDKIND::measurement, make_measurement, [](Word id) { IU_DLMSMT(id); }},
    {"BatchBlock", HDKIND::eo_batch_block, make_batch_block, [](Word id) { IU_DLHECV(id); }},
    {"Transition", HDKIND::transition,
     [](ObjectMaker& test) {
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
     [](ObjectMaker& test) {
       return test.enter({.size = 20, .reals = 2, .owned = {2}, .slot_lists = {{12, 13}}}, HDKIND::sensor,
                         nullptr);
     },
     [](Word id) { IU_DELSNSR(id); }},
    {"Controller", HDKIND::controller,
     [](ObjectMaker& test) {
       return test.enter({.size = 24, .reals = 2, .owned = {2}, .slot_lists = {{17, 18}, {19, 20}}},
                         HDKIND::controller, nullptr);
     },
     [](Word id) { IU_DELCNT(id); }},
    {"Task", HDKIND::task, make_task, [](Word id) { IU_DELTSK(id); }},
    {"LevelObject", HDKIND::level, make_level_object, [](Word id) { IU_DELEBS(id); }, nullptr, level_chain},
    {"Sequence", HDKIND::sequence, make_sequence, [](Word id) { IU_DELSEQ(id); }, sequences,
     listing_sequence},
};

class DeleterTest : public ObjectMaker, public testing::WithParamInterface<Kind> {};

TEST_P(DeleterTest, FreesAllThatTheObjectOwns) {
  const Kind& kind = GetParam();
  Word id = 0;
  const std::vector<Word> left = records_left_by([&] {
    id = kind.make(*this);
    const std::vector<Word> slots = made_slots;
    EXPECT_TRUE(flowsheet_is_consistent()) << "before";
    kind.remove(id);
    for (const Word slot_number : slots) EXPECT_TRUE(is_free(slot_number)) << "slot " << slot_number;
  });
  const std::vector<Word> stay = kind.stay != nullptr ? kind.stay() : std::vector<Word>{};
  EXPECT_THAT(left, testing::UnorderedElementsAreArray(stay));
  EXPECT_FALSE(is_live(id));
  EXPECT_TRUE(flowsheet_is_consistent());
  if (kind.kind != HDKIND::level) {
    EXPECT_THAT(registered(kind.kind), testing::Not(testing::Contains(id)));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DeleterTest, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<Kind>& param) { return param.param.name; });

/// A negated ID: everything goes but the record, and what the caller takes back with it.
struct KeepingForm {
  const char* name;
  std::function<void(Word id)> keep;
  /// The words of the record, or of its integer area, that name records which stay with it.
  std::vector<Word> kept_words;
  std::vector<Word> kept_area_words;
};

class KeepingDeleterTest : public ObjectMaker, public testing::WithParamInterface<KeepingForm> {};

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
  stay.push_back(id);
  const Record record{id};
  for (const Word word : form.kept_words) stay.push_back(record.word(word));
  for (const Word word : form.kept_area_words) stay.push_back(record.area(9).word(word));
  EXPECT_THAT(left, testing::UnorderedElementsAreArray(stay));
  EXPECT_THAT(registered(kind.kind), testing::Not(testing::Contains(id)));
  EXPECT_TRUE(flowsheet_is_consistent());
}

KeepingForm negated(const char* name, std::vector<Word> kept_words = {},
                    std::vector<Word> kept_area_words = {}) {
  return {name, [name](Word id) { kind_named(name).remove(-id); }, std::move(kept_words),
          std::move(kept_area_words)};
}

INSTANTIATE_TEST_SUITE_P(
    EveryForm, KeepingDeleterTest,
    testing::Values(negated("DataSet"), negated("SecondDataSet"), negated("Regression", {35}),
                    negated("SensitivityBlock", {25}, {19}), negated("TransferBlock", {14}),
                    negated("BatchBlock"), negated("Sequence"),
                    KeepingForm{"CalculatorBlock", [](Word id) { IU_DELFOR(-id, 2); }, {14}}),
    [](const testing::TestParamInfo<KeepingForm>& param) { return param.param.name; });

/// A mode that only cleans up: the object stays, and what the clean-up freed is not freed again.
struct CleanUp {
  const char* name;
  void (*deleter)(const Word&, const Word&);
  Word mode;
};

class CleanUpTest : public ObjectMaker, public testing::WithParamInterface<CleanUp> {};

TEST_P(CleanUpTest, LeavesTheObjectRegisteredAndFreesNothingTwice) {
  const CleanUp& form = GetParam();
  const Kind kind = kind_named(form.name);
  const std::vector<Word> left = records_left_by([&] {
    const Word id = kind.make(*this);
    form.deleter(id, form.mode);
    EXPECT_THAT(registered(kind.kind), ElementsAre(id));
    EXPECT_TRUE(flowsheet_is_consistent());
    form.deleter(id, form.mode);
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
