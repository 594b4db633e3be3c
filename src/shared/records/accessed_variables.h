/// Entries of the tables that say which object accesses which variable.
#pragma once

#include <array>

#include "shared/kinds.h"
#include "shared/record.h"

namespace flowdeck {

/// An accessed variable. Its row is called its slot.
struct ACCTAB : Entry {
  static constexpr Word kReleased = -9999999;
  static constexpr Word kUnused = -999;

  using Entry::Entry;
  Word& object() const { return word(1); }
  bool is_free() const { return object() == kReleased || object() == kUnused; }
  Word& element_count() const { return word(2); }
  /// What a released slot referred to.
  Word& former_object() const { return word(2); }
  /// In the vector of offsets; negated unless a tear stream has a component group.
  Word& offsets_position() const { return word(3); }
  /// Negative: how the entry was made. Otherwise it is a tear stream, and this is the position of its reals.
  Word& type() const { return word(4); }
  bool is_tear_stream() const { return type() >= 0; }
  Word& codes_position() const { return word(5); }
  Word& defaults_position() const { return word(6); }
  Word& accessor() const { return word(7); }
  Word& variable_count() const { return word(8); }
  Word& conversion_position() const { return word(9); }
  Word& units_type() const { return word(10); }
  /// The row within the accessing object; for a spec, its slot.
  Word& sub_number() const { return word(12); }
  ACCKND& accessor_kind() const { return field<ACCKND>(13); }
  Word& optimization() const { return word(14); }
  Word& bounds_position() const { return word(19); }

  // Of a tear stream.
  Word& class2_count() const { return word(15); }
  Word& component_group() const { return word(16); }
  Word& tear_option() const { return word(17); }

  // Of a tear variable, each negated, and 0 while it is not torn.
  Word& negated_reals_position() const { return word(15); }
  Word& negated_holder() const { return word(16); }
  Word& negated_former_code() const { return word(17); }

  // Of a property parameter.
  Word& parameter_use() const { return word(15); }
};

/// How an accessed variable is named and shown.
struct ACCTB2 : Entry {
  using Entry::Entry;
  Word& object_kind() const { return word(1); }
  Name& name() const { return field<Name>(2); }
  Packed<4>& ids() const { return field<Packed<4>>(4); }
  Name& first_name() const { return field<Name>(8); }
  Name& second_name() const { return field<Name>(10); }
  Word& variable_type() const { return word(12); }
  UnitLabel& unit() const { return field<UnitLabel>(13); }
  Word& direction() const { return word(17); }
  Word& parameter_number() const { return word(18); }
  Word& label_record() const { return word(19); }
  Word& eo_name_record() const { return word(20); }
  Word& level() const { return word(21); }
  Word& result_flag() const { return word(22); }
  Word& description_record() const { return word(23); }
  Word& variable_name_record() const { return word(24); }
};

/// An entry whose accessed-variable slots stand in the shared slot list.
struct SlotOwner : Entry {
  using Entry::Entry;
  Word& slot_count() const { return word(1); }
  Word& slots_position() const { return word(2); }
};

/// A design spec, a constraint or an optimization; slot 1 is the report scale.
struct SPCTAB : SlotOwner {
  static constexpr std::array<Word, 5> kOwnedRecordWords{7, 8, 9, 13, 19};

  using SlotOwner::SlotOwner;
  /// Describes a variable that an optimization varies.
  bool is_list_entry() const { return slot_count() == -1; }
  Word& convergence_block() const { return word(3); }
  Word& varied_slot() const { return word(4); }
  Word& value_position() const { return word(5); }
  Word& limits_position() const { return word(6); }
  Word& stream_list() const { return word(9); }
  Word& number_in_block() const { return word(10); }
  Word& optimization() const { return word(14); }
  bool covers_range() const { return word(15) != 0; }
  Word element_count() const { return covers_range() ? word(17) - word(16) + 1 : 1; }
};

struct SpecDetail : Entry {
  /// These may be stored negated.
  static constexpr std::array<Word, 5> kOwnedRecordWords{6, 7, 8, 9, 10};

  using Entry::Entry;
  Name& name() const { return field<Name>(1); }
  Word& first_statement() const { return word(3); }
  Word& left_side() const { return word(6); }  ///< 0 for an optimization.
  Word& right_side() const { return word(7); }
  Word& lower_limit() const { return word(8); }  ///< 0 for a constraint.
  Word& upper_limit() const { return word(9); }
  Word& constraint_kind() const { return word(13); }  ///< 0 for a design spec.
  Word& step_record() const { return word(14); }
  Word& max_step_record() const { return word(15); }
  Word& object() const { return word(16); }
};

struct Tear : Entry {
  using Entry::Entry;
  /// A stream's ID or a tear variable's slot, with a sign; 0 in a deleted entry.
  Word& key() const { return word(1); }
  Word& slot() const { return word(2); }
  /// Bits of value 1 and 2, one for each place the tear was entered from.
  Word& origin() const { return word(3); }
};

struct Calculator : SlotOwner {
  static constexpr std::array<Word, 6> kOwnedRecordWords{6, 7, 8, 9, 10, 14};

  using SlotOwner::SlotOwner;
  Word& block() const { return word(3); }
  Word& stream_list() const { return word(9); }
};

struct CalculatorDetail : Entry {
  using Entry::Entry;
  Word& first_statement() const { return word(3); }
  Word& written_names() const { return word(7); }
};

}  // namespace flowdeck
