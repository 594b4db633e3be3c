#include "flowsheet_fixture.h"

#include "platform/message_service.h"
#include "shared/hierarchy.h"

namespace flowdeck {

Word FlowsheetTest::add_slot(Word object, Word accessor, ACCKND kind, Word sub_number) {
  const VariableTable table{AccessMode::add};
  const Word row = table.new_row();
  const ACCTAB entry = table[row];
  entry.object() = object;
  entry.accessor() = accessor;
  entry.accessor_kind() = kind;
  entry.sub_number() = sub_number;
  entry.type() = -1;
  const ACCTB2 detail = table.details()[row];
  detail.eo_name_record() = plain_record();
  detail.description_record() = plain_record();
  detail.variable_name_record() = plain_record();
  return row;
}

Word FlowsheetTest::add_to_slot_list(std::initializer_list<Word> slots) {
  const AccessVector list{VectorKind::slots, std::ssize(slots)};
  std::ranges::copy(slots, list.words(list.new_position(), std::ssize(slots)).begin());
  return list.new_position();
}

Word FlowsheetTest::add_spec_slot(const Name& name, std::initializer_list<Word> slots) {
  const Word position = add_to_slot_list(slots);
  const SpecTable table{AccessMode::add};
  const Word row = table.new_row();
  const SPCTAB spec = table[row];
  spec.slot_count() = std::ssize(slots);
  spec.slots_position() = position;
  for (const Word owned : SPCTAB::kOwnedRecordWords) spec.word(owned) = plain_record();
  const SpecDetail detail = table.details()[row];
  detail.name() = name;
  detail.first_statement() = plain_record();
  Link{detail.first_statement()}.next() = plain_record();
  detail.left_side() = -plain_record();
  detail.right_side() = plain_record();
  return row;
}

Word FlowsheetTest::make(const Layout& layout, ACCKND accessor_kind, Word accessed) {
  Word size = layout.size;
  size += 2 * std::ssize(layout.slot_lists);
  const Word area_start = size;
  size += layout.area_size;
  Record record = layout.reals > 0 ? allocate(size, layout.reals) : allocate(size);
  for (const Word owned : layout.owned) record.word(owned) = plain_record();
  if (layout.message_buffer >= 0) {
    Word buffer = 0;
    DMS_MBUFI(record.id(), 1, buffer);
    record.word(layout.message_buffer) = buffer;
  }
  made_slots.clear();
  Word place = layout.size;
  for (const SlotList& list : layout.slot_lists) {
    record.word(list.count_word) = 2;
    record.word(list.position_word) = place;
    for (Word k = 0; k < 2; ++k) {
      made_slots.push_back(add_slot(accessed, record.id(), accessor_kind));
      record.word(place++) = made_slots.back();
    }
  }
  if (layout.area_offset_word >= 0) {
    record.word(layout.area_offset_word) = area_start;
    for (const Word owned : layout.owned_in_area) record.word(area_start + owned) = plain_record();
  }
  return record.id();
}

Word FlowsheetTest::make(const Layout& layout, std::string_view name, HDKIND kind, Word& count) {
  const Word id = make(layout);
  standin::add_object(name, kind, id);
  ++count;
  return id;
}

std::vector<Word> FlowsheetTest::registered(HDKIND kind) {
  std::vector<Word> found;
  for (const Word id : objects_below(top_level(), kind)) found.push_back(id);
  return found;
}

}  // namespace flowdeck
