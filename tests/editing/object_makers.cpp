#include "object_makers.h"

#include "editing/deletion/records.h"
#include "platform/models.h"
#include "shared/hierarchy.h"

namespace flowdeck {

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
Word* cost_blocks() { return &problem().cost_block_count(); }
Word* convergence_blocks() { return &problem().convergence_block_count(); }
Word* sequences() { return &flowsheet_options().sequence_count(); }

Word make_utility(FlowsheetTest& test) {
  const Word id =
      test.enter({.size = 40, .reals = 2, .owned = {2, 17, 18, 20, 27, 30, 31, 32, 33}, .message_buffer = 26},
                 HDKIND::utility, utilities());
  const Record references = allocate(4);
  references.word(3) = FlowsheetTest::plain_record();
  Record{id}.word(19) = references.id();
  return id;
}

Word make_data_set(FlowsheetTest& test, Word sub_kind) {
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
Word make_regression(FlowsheetTest& test) {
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

Word make_sensitivity_block(FlowsheetTest& test) {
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

Word make_calculator_block(FlowsheetTest& test) {
  const Word id = test.enter({.size = 30, .owned = {15, 16, 17, 18, 19, 21}, .message_buffer = 14},
                             HDKIND::calculator_block, calculator_blocks());
  FDBREC{id}.kind() = OBJKND::calculator_block;
  const Word first = FlowsheetTest::add_slot(0, id, ACCKND::calculator_block);
  const Word second = FlowsheetTest::add_slot(0, id, ACCKND::calculator_block);
  test.made_slots = {first, second};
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
Word make_transfer_block(FlowsheetTest& test) {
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
  test.made_slots = {counts.word(25), counts.word(26)};
  return id;
}

Word make_measurement(FlowsheetTest& test) {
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

Word make_batch_block(FlowsheetTest& test) {
  Layout layout{.size = 20, .message_buffer = 15, .area_offset_word = 9, .area_size = 50};
  for (Word word = 40; word < 50; ++word) layout.owned_in_area.push_back(word);
  return test.enter(layout, HDKIND::eo_batch_block, nullptr);
}

Word make_task(FlowsheetTest& test) {
  const Word id = test.enter({.size = 20, .owned = {4, 11}, .slot_lists = {{5, 6}}}, HDKIND::task, nullptr);
  const Record task{id};
  task.word(8) = 14;
  task.word(14) = FlowsheetTest::plain_record();
  task.word(17) = FlowsheetTest::plain_record();
  return id;
}

/// Chained at the current level, between two others.
Word make_level_object(FlowsheetTest&) {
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
Word make_sequence(FlowsheetTest& test) {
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

}  // namespace flowdeck

namespace flowdeck {
namespace {

Word counted(HDKIND kind, Word id, Word& count, std::string_view name = "OBJECT") {
  standin::add_object(name, kind, id);
  ++count;
  return id;
}

}  // namespace

Word make_case_study(FlowsheetTest& test) {
  const Word id = test.make({.size = 20, .slot_lists = {{10, 11}}, .message_buffer = 16});
  glob2().case_study() = id;
  return id;
}

Word make_variable_group(FlowsheetTest& test) {
  const ChainHead groups = glob3().variable_groups();
  std::vector<Word> chain;
  for (int k = 0; k < 3; ++k) chain.push_back(test.make({.size = 6, .owned = {4}}));
  const Word id = chain[1];
  VARGRP{id}.name() = Name{"GROUP"};
  Record record{id};
  record.resize(8);
  record.word(5) = 2;
  record.word(6) = FlowsheetTest::add_slot(0, 0, ACCKND::other_vary);
  record.word(7) = FlowsheetTest::add_slot(0, 0, ACCKND::other_vary);
  test.made_slots = {record.word(6), record.word(7)};
  for (std::size_t k = 0; k < chain.size(); ++k) {
    VARGRP{chain[k]}.next() = k + 1 < chain.size() ? chain[k + 1] : 0;
    VARGRP{chain[k]}.previous() = k > 0 ? chain[k - 1] : 0;
  }
  groups.first = chain.front();
  groups.last = chain.back();
  groups.count = 3;
  test.staying = {chain.front(), chain.back(), Record{chain.front()}.word(4), Record{chain.back()}.word(4)};
  return id;
}

/// Listed by another object, whose lists lose it.
Word make_cost_block(FlowsheetTest& test) {
  constexpr Word kDataWord = 20;
  const Word id = test.enter({.size = 30, .reals = 2, .owned = {2, 10, 11, 13}, .message_buffer = 24},
                             HDKIND::cost_block, cost_blocks());
  const Record block{id};
  block.word(15) = kDataWord;
  block.word(21) = 1;
  const Record user = allocate(20);
  user.word(17) = store(std::array{id, Word{5}}).id();
  user.word(18) = allocate_reals(2).id();
  block.word(kDataWord) = user.id();
  test.staying = {user.id(), user.word(17), user.word(18)};
  standin::hooks().cost_block_layout = [](Word, Word*, std::span<Word> results) {
    results[18] = 1;
    results[19] = 1;
  };
  return id;
}

Word make_design_spec(FlowsheetTest& test) {
  const Word row = FlowsheetTest::add_spec_slot("GOAL", {FlowsheetTest::add_slot(0, 0, ACCKND::spec)});
  const SPCTAB spec = flowsheet_options().specs()[row];
  spec.varied_slot() = FlowsheetTest::add_slot(0, 0, ACCKND::spec);
  const Word id = test.make({.size = 20, .owned = {10, 11, 12, 13, 14, 15}, .message_buffer = 9});
  counted(HDKIND::design_spec, id, flowsheet_options().spec_count(), "GOAL");
  SpecObject{id}.slot() = row;
  flowsheet_options().spec_details()[row].object() = id;
  flowsheet_options().spec_details()[row].lower_limit() = FlowsheetTest::plain_record();
  return id;
}

Word make_optimization(FlowsheetTest& test) {
  const Word id = test.make({.size = 40, .reals = 2, .owned = {4, 16, 31}, .message_buffer = 32});
  counted(HDKIND::optimization, id, glob2().optimization_count(), "PLAN");
  Record record{id};
  record.resize(50, 2);
  record.word(15) = -FlowsheetTest::plain_record();
  record.word(11) = FlowsheetTest::plain_record();
  Link{record.word(11)}.next() = FlowsheetTest::plain_record();
  record.word(13) = 2;
  const Word sampled = FlowsheetTest::add_slot(0, id, ACCKND::spec);
  FlowsheetTest::slot(sampled).optimization() = id;
  const Word varied = FlowsheetTest::add_slot(0, id, ACCKND::spec);
  const Word limit = FlowsheetTest::add_spec_slot("LIMIT", {});
  FlowsheetTest::slot(varied).sub_number() = limit;
  flowsheet_options().specs()[limit].optimization() = id;
  const std::array<std::pair<Word, Word>, 3> lists{{{6, sampled}, {8, varied}, {21, limit}}};
  Word place = 40;
  for (const auto& [count_word, first] : lists) {
    record.word(count_word) = 1;
    record.word(count_word + 1) = place;
    record.word(place++) = first;
  }
  record.word(10) = place;
  record.word(place) = limit;
  test.made_slots = {sampled, varied};
  return id;
}

/// With an optimization, which goes with it.
Word make_constraint(FlowsheetTest& test) {
  const Word row = FlowsheetTest::add_spec_slot("BOUND", {FlowsheetTest::add_slot(0, 0, ACCKND::spec)});
  const Word optimization = make_optimization(test);
  flowsheet_options().specs()[row].optimization() = optimization;
  flowsheet_options().spec_details()[row].constraint_kind() = 1;
  const Word id = test.make({.size = 20, .owned = {10, 11, 12, 13, 14, 15, 17}, .message_buffer = 9});
  counted(HDKIND::constraint, id, flowsheet_options().constraint_count(), "BOUND");
  SpecObject{id}.slot() = row;
  SpecObject{id}.optimization_count() = 1;
  flowsheet_options().spec_details()[row].object() = id;
  return id;
}

/// It tears a stream, which stays.
Word make_convergence_block(FlowsheetTest& test) {
  const Word id = test.enter({.size = 20, .message_buffer = 15, .area_offset_word = 9, .area_size = 40},
                             HDKIND::convergence_block, convergence_blocks());
  const FDBREC block{id};
  block.kind() = OBJKND::convergence_block;
  const BlockCounts counts = block.counts();
  counts.method_family() = 1;
  counts.family_record() = FlowsheetTest::plain_record();
  counts.length() = 30;
  counts.entry_count() = 2;
  counts.tear_count() = 1;
  const Word stream = counted(HDKIND::stream, allocate(8).id(), problem().stream_count(), "TORN");
  STRREC{stream}.class_marker() = kNoData;
  const Word slot = FlowsheetTest::add_slot(stream, id, ACCKND::tear);
  FlowsheetTest::slot(slot).type() = 0;
  counts.word(30) = slot;
  const TearTable tears{AccessMode::add};
  tears[tears.new_row()].key() = stream;
  tears[tears.new_row()].slot() = slot;
  ++flowsheet_options().tear_stream_count();
  test.made_slots = {slot};
  test.staying = {stream};
  return id;
}

/// With an inner block and an inner stream, and two records of its own in the model directory.
Word make_macro_block(FlowsheetTest& test) {
  const Word id = test.make({.size = 40, .message_buffer = 36});
  const Record macro{id};
  macro.word(10) = 7;  // The engine's status object, which is no record.
  const auto block = [&](std::string_view name) {
    return counted(HDKIND::block, test.make({.size = 60, .message_buffer = 36}), problem().block_count(),
                   name);
  };
  macro.word(29) = block("MAIN");
  macro.word(30) = 1;
  macro.word(31) = 37;
  macro.word(37) = block("INNER");
  const Word stream = counted(HDKIND::stream, allocate(8).id(), problem().stream_count(), "INSIDE");
  STRREC{stream}.class_marker() = kNoData;
  macro.word(32) = 1;
  macro.word(33) = 38;
  macro.word(38) = stream;
  standin::add_macro_block("MACRO", id, FlowsheetTest::plain_record(), FlowsheetTest::plain_record());
  return id;
}

}  // namespace flowdeck
