/// Builds flowsheet objects word by word, with everything that they can own, for the deletion tests.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "shared/records/globals.h"
#include "shared/records/objects.h"
#include "shared/records/streams.h"
#include "shared/variable_access.h"
#include "standin/flowsheet.h"
#include "support/consistency.h"
#include "support/engine_test.h"

namespace flowdeck {

/// Where a record keeps the count and the position of a list of slot numbers, which follow its other words.
struct SlotList {
  Word count_word;
  Word position_word;
};

/// How an object's record is laid out, as far as its deleter frees it.
struct Layout {
  Word size = 40;
  Word reals = 0;  ///< Above 0 for a mixed record.
  std::vector<Word> owned;
  std::vector<SlotList> slot_lists;
  /// Below 0 when the object has none.
  Word message_buffer = -1;
  /// Where the record names the start of an area of `area_size` words, which follows the slot lists.
  Word area_offset_word = -1;
  Word area_size = 0;
  std::vector<Word> owned_in_area;
};

class FlowsheetTest : public EngineTest {
 public:
  FlowsheetTest() { glob2().data_sets() = plain_record(60); }

  /// Makes the object and enters it as OBJECT, raising its count when it has one.
  Word enter(const Layout& layout, HDKIND kind, Word* count) {
    Word uncounted = 0;
    return make(layout, "OBJECT", kind, count != nullptr ? *count : uncounted);
  }
  Word enter(Word id, HDKIND kind, Word* count) {
    standin::add_object("OBJECT", kind, id);
    if (count != nullptr) ++*count;
    return id;
  }

  /// A record that owns nothing.
  static Word plain_record(Word size = 1) { return allocate(size).id(); }

  /// A new accessed-variable slot. Its details own three records, which releasing the slot frees.
  static Word add_slot(Word object, Word accessor, ACCKND kind, Word sub_number = 0);
  static ACCTAB slot(Word number) { return flowsheet_options().variables()[number]; }
  static bool is_free(Word slot_number) { return slot(slot_number).is_free(); }

  /// A new spec slot whose variables take the given accessed-variable slots. Its entries own records.
  static Word add_spec_slot(const Name& name, std::initializer_list<Word> slots);
  /// Appends slot numbers to the shared slot list and returns their position.
  static Word add_to_slot_list(std::initializer_list<Word> slots);

  /// Makes the record, fills its owned words with new records and its slot lists with new slots that
  /// access `accessed`, and enters it under `name` when a kind is given.
  Word make(const Layout& layout, ACCKND accessor_kind = ACCKND::calculator_block, Word accessed = 0);
  Word make(const Layout& layout, std::string_view name, HDKIND kind, Word& count);

  /// The slots that `make` gave the last object.
  std::vector<Word> made_slots;
  /// Records made with an object that are not its own, and stay when it goes.
  std::vector<Word> staying;

  /// The directory's objects of a kind, over all levels.
  static std::vector<Word> registered(HDKIND kind);
};

}  // namespace flowdeck
