/// The records of flowsheet objects that several subsystems read.
#pragma once

#include "shared/kinds.h"
#include "shared/record.h"
#include "shared/records/globals.h"

namespace flowdeck {

/// What blocks of every kind have in common.
struct FlowsheetObject : Record {
  using Record::Record;
  Word& description() const { return word(2); }
  OBJKND& kind() const { return field<OBJKND>(3); }
  Word& options_offset() const { return word(5); }
  Word& names_offset() const { return word(7); }
  Word& data_offset() const { return word(9); }

  Words options() const { return from(options_offset()); }
  Words names() const { return from(names_offset()); }
  Words data() const { return from(data_offset()); }

  Name& name() const { return names().field<Name>(0); }
  Name& model_name() const { return names().field<Name>(6); }
  Keyword& model_keyword() const { return names().field<Keyword>(16); }
  /// The user routines, numbered from 1, fill the gaps between the other names.
  Name& user_routine(Word number) const {
    return names().field<Name>(number == 1 ? 2 : 2 * number + (number <= 5 ? 4 : 8));
  }
};

/// A unit-operation block, or the block that stands for a sub-hierarchy.
struct BLKREC : FlowsheetObject {
  using FlowsheetObject::FlowsheetObject;
  Word& next() const { return word(1); }
  Word& option_count() const { return word(4); }
  bool stands_for_hierarchy() const { return option_count() == kNoData; }
  Word& section() const { return word(stands_for_hierarchy() ? 3 : 20); }

  // Of an ordinary block.
  /// Where the values of its sentences begin.
  Word& values_offset() const { return word(13); }
  Word& inlet_count() const { return word(16); }
  Word& inlets_offset() const { return word(17); }
  Word& outlet_count() const { return word(18); }
  Word& outlets_offset() const { return word(19); }
  std::span<Word> inlets() const { return words(inlets_offset(), inlet_count()); }
  std::span<Word> outlets() const { return words(outlets_offset(), outlet_count()); }
  /// The last so many inlets are never marked as feeds.
  Word& unmarked_inlet_count() const { return word(21); }
  Word& model_type() const { return word(30); }
  Word& message_buffer() const { return word(36); }
  Word& port_list() const { return word(46); }
  Word& slot_list() const { return word(50); }
  Word& vary_list() const { return word(51); }
  Word& utility_list() const { return word(54); }

  // Of a sub-hierarchy. A port holds a stream's ID in its first word, or a stream's name in both.
  Word& port_record() const { return word(2); }
  std::span<Name> inlet_ports() const { return ports(word(9), word(8)); }
  std::span<Name> outlet_ports() const { return ports(word(11), word(10)); }

 private:
  std::span<Name> ports(Word first, Word count) const {
    return count > 0 ? Record{port_record()}.fields<Name>(first, count) : std::span<Name>{};
  }
};

/// A flowsheet section. Its blocks and streams are chained through their `next()`.
struct Section : Record {
  using Record::Record;
  Word& first_block() const { return word(3); }
  Word& last_block() const { return word(4); }
  Word& first_stream() const { return word(5); }
  Word& last_stream() const { return word(6); }
  Word& connection_count() const { return word(14); }
  Word& first_connection() const { return word(15); }
};

/// The count area of a convergence, calculator or transfer block.
struct BlockCounts : Words {
  using Words::Words;
  Word& entry_count() const { return word(0); }  ///< Its accessed-variable slots.
  Word& spec_count() const { return word(1); }
  Word& tear_count() const { return word(2); }
  Word& manipulated_count() const { return word(3); }
  // Records of stream IDs.
  Word& outlet_list() const { return word(7); }
  Word& stream_list() const { return word(8); }
  Word& integer_parameter_count() const { return word(12); }
  Word& method() const { return word(16); }
  Word& method_class() const { return word(17); }
  bool optimizes() const { return method_class() > 3; }
  Word& length() const { return word(22); }
  Word& written_by_user() const { return word(23); }
  Word& optimization_spec_count() const { return word(24); }
  Word& optimization() const { return word(28); }
  Word& optimization_vary_count() const { return word(29); }
  Word& method_family() const { return word(32); }
  Word& family_record() const { return word(34); }
  /// 1 once a tear, a spec or the optimization of the block has been deleted.
  Word& lost_member() const { return word(36); }
  Word& plot_list() const { return word(38); }

  // The lists that follow the count area and the integer parameters.
  Word entries_offset() const { return length() + integer_parameter_count(); }
  Word specs_offset() const { return entries_offset() + entry_count(); }
  /// Slots of tear streams, and negated slots of tear variables.
  std::span<Word> tears() const { return words(entries_offset(), tear_count()); }
  std::span<Word> manipulated() const {
    return words(entries_offset() + tear_count(),
                 optimizes() ? optimization_vary_count() : manipulated_count());
  }
  std::span<Word> specs() const {
    return words(specs_offset(), optimizes() ? optimization_spec_count() : spec_count());
  }
  std::span<Word> list_entries() const {
    return words(specs_offset() + spec_count() + optimization_spec_count(), optimization_vary_count());
  }

  /// The slots of a calculator or transfer block, which has no parameters.
  std::span<Word> slots() const { return words(length(), entry_count()); }
};

/// A convergence, calculator or transfer block.
struct FDBREC : FlowsheetObject {
  using FlowsheetObject::FlowsheetObject;
  BlockCounts counts() const { return BlockCounts{data().address()}; }
  Word& message_buffer() const { return word(kind() == OBJKND::convergence_block ? 15 : 14); }
};

/// A design spec or a constraint.
struct SpecObject : Record {
  using Record::Record;
  Word& slot() const { return word(8); }
  Word& message_buffer() const { return word(9); }
  Word& optimization_count() const { return word(16); }
  Word& optimization_list() const { return word(17); }
};

struct Optimization : Record {
  using Record::Record;
  Name& name() const { return field<Name>(2); }
  std::span<Word> sampled_slots() const { return list(6, 7); }
  Word& vary_count() const { return word(8); }
  std::span<Word> varied_slots() const { return list(8, 9); }
  /// One spec slot for each varied slot.
  std::span<Word> vary_specs() const { return list(8, 10); }
  Word& spec_count() const { return word(21); }
  std::span<Word> specs() const { return list(21, 22); }
  Word& message_buffer() const { return word(32); }
};

struct Utility : FlowsheetObject {
  using FlowsheetObject::FlowsheetObject;
  Word& status() const { return options().word(4); }
  Word& type() const { return area(13).word(6); }
  Word& model_number() const { return word(16); }
  Word& usage_record() const { return word(27); }
};

struct CTLREC : FlowsheetObject {
  using FlowsheetObject::FlowsheetObject;
  Word& model_number() const { return word(16); }
  std::span<Word> input_slots() const { return list(17, 18); }
  std::span<Word> output_slots() const { return list(19, 20); }
};

/// A variable group.
struct VARGRP : Link {
  using Link::Link;
  Word& previous() const { return word(1); }
  Name& name() const { return field<Name>(2); }
  Word& owned_record() const { return word(4); }
  std::span<Word> slots() const { return words(6, word(5)); }
};
inline Chain<VARGRP> variable_groups() { return Chain<VARGRP>{glob3().variable_groups().first}; }

struct Reaction : Link {
  using Link::Link;
  Name& name() const { return field<Name>(word(4)); }
  Word& values_offset() const { return word(6); }
  Word& kind() const { return word(13); }
  Word& reference_count() const { return word(17); }
  Word& references() const { return word(18); }
};

}  // namespace flowdeck
