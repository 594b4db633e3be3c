/// A batch level inside the top, with its batch block, and makers of tasks, controllers and variables.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "editing/flowsheet_fixture.h"
#include "shared/records/batch.h"
#include "standin/flowsheet/variable_code.h"

namespace flowdeck {

class BatchLevelTest : public FlowsheetTest {
 protected:
  static constexpr Word kTaskSize = 60;
  static constexpr Word kActions = 12;  ///< Where a task's actions begin.
  static constexpr Word kTaskSlots = 50;

  BatchLevelTest() {
    standin::level_modes(level).process = kBatchProcess;
    batch.data_offset() = 20;
    batch.kind() = node_kinds().batch_block();
    standin::add_object("BATCH", HDKIND::batch_block, batch.id(), level);
    HIERDT{level}.batch_block() = batch.id();
  }

  /// A block of the level whose real `number` is the value of each variable made for it.
  Word block(std::string_view name, Word in_level) {
    const Word id = make({.size = 40, .reals = 120});
    FlowsheetObject{id}.kind() = node_kinds().block();
    standin::add_object(name, HDKIND::block, id, in_level);
    ++problem().block_count();
    return id;
  }

  /// An accessed variable of an object, with a name, elements and a value.
  Word variable(Word object, const Name& name, Word elements = 1, Word number = 1, Real value = 0.0) {
    const Word made = add_slot(object, 0, ACCKND::other_vary);
    const ACCTAB entry = slot(made);
    entry.element_count() = elements;
    const AccessVector offsets{VectorKind::offsets, 1};
    offsets.at(offsets.new_position()) = number;
    const AccessVector codes{VectorKind::codes, 1};
    codes.at(codes.new_position()) =
        standin::VariableCode{1, 20, standin::VariableCode::kRealArea, 0}.encoded();
    entry.offsets_position() = -offsets.new_position();
    entry.codes_position() = codes.new_position();
    flowsheet_options().variable_details()[made].name() = name;
    flowsheet_options().variable_details()[made].object_kind() = 2;
    if (elements == 1 && names_record(object)) Record{object}.real(number) = value;
    return made;
  }

  /// A task of the level that works on the variables; it is active unless said otherwise.
  TSKREC task(std::string_view name, std::initializer_list<Word> slots, bool active = true,
              Word in_level = 0) {
    const auto made = allocate<TSKREC>(kTaskSize + std::ssize(slots));
    made.word(5) = std::ssize(slots);
    made.word(6) = kTaskSize;
    made.word(8) = kActions;
    made.actions().word(2) = active ? 1 : 0;
    std::ranges::copy(slots, made.address(kTaskSize));
    standin::add_object(name, HDKIND::task, made.id(), in_level != 0 ? in_level : level);
    return made;
  }

  /// A controller of the level with other variables and output variables.
  CTLREC controller(std::string_view name, std::initializer_list<Word> inputs,
                    std::initializer_list<Word> outputs, Word in_level = 0) {
    const Word size = 30 + std::ssize(inputs) + std::ssize(outputs);
    const auto made = allocate<CTLREC>(size);
    made.word(17) = std::ssize(inputs);
    made.word(18) = 30;
    made.word(19) = std::ssize(outputs);
    made.word(20) = 30 + std::ssize(inputs);
    std::ranges::copy(inputs, made.address(30));
    std::ranges::copy(outputs, made.address(30 + std::ssize(inputs)));
    standin::add_object(name, HDKIND::controller, made.id(), in_level != 0 ? in_level : level);
    return made;
  }

  /// A table of controller outputs, a row for each variable, with no values kept yet.
  static OUTTAB output_table(std::initializer_list<Word> slots) {
    const Word count = std::ssize(slots);
    const auto table = allocate<OUTTAB>(3 + count, 2 * count);
    table.count() = count;
    table.word(1) = 1;
    table.word(2) = 2;
    std::ranges::copy(slots, table.address(3));
    return table;
  }

  Word level = standin::add_level("BATCH");
  BATBLK batch{make({.size = 200, .reals = 40})};
};

}  // namespace flowdeck
