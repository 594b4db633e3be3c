/// The records that exist once in a run.
#pragma once

#include "shared/areas.h"
#include "shared/record.h"
#include "shared/records/accessed_variables.h"

namespace flowdeck {

/// The flowsheet options.
struct FSOPT : Record {
  using Record::Record;
  Word& spec_count() const { return word(2); }
  Word& tear_stream_count() const { return word(3); }
  Word& variables_id() const { return word(5); }
  Word& variable_details_id() const { return word(6); }
  Word& specs_id() const { return word(7); }
  Word& spec_details_id() const { return word(8); }
  Word& slot_list() const { return word(9); }
  Word& connection_holder() const { return word(11); }
  Word& tear_variable_count() const { return word(12); }
  Word& convergence_order() const { return word(13); }
  Word& pair_list() const { return word(20); }
  Word& tears_id() const { return word(21); }
  Word& sequence_count() const { return word(24); }
  Word& manipulated_count() const { return word(28); }
  Word& calculators_id() const { return word(39); }
  Word& calculator_details_id() const { return word(40); }
  Word& user_tears() const { return word(43); }
  Word& constraint_count() const { return word(45); }

  Entries<ACCTAB> variables() const { return Entries<ACCTAB>::in_record(variables_id()); }
  Entries<ACCTB2> variable_details() const { return Entries<ACCTB2>::in_record(variable_details_id()); }
  Entries<SPCTAB> specs() const { return Entries<SPCTAB>::in_record(specs_id()); }
  Entries<SpecDetail> spec_details() const { return Entries<SpecDetail>::in_record(spec_details_id()); }
  Entries<Tear> tears() const { return Entries<Tear>::in_record(tears_id()); }
  Entries<Calculator> calculators() const { return Entries<Calculator>::in_record(calculators_id()); }
  Entries<CalculatorDetail> calculator_details() const {
    return Entries<CalculatorDetail>::in_record(calculator_details_id());
  }

  /// The accessed-variable slots of a spec or a calculator block.
  std::span<Word> slots_of(const SlotOwner& owner) const {
    if (owner.slot_count() <= 0) return {};
    return Record{slot_list()}.words(owner.slots_position() + 1, owner.slot_count());
  }
};

/// The record that GLOB2 names, which in turn names the record of the conventional components' names.
struct ComponentNamesHolder : Record {
  using Record::Record;
  Word& names() const { return word(0); }
};

/// The pressure that gauge pressures are measured from.
struct GaugeReference : RealRecord {
  using RealRecord::RealRecord;
  Real& pressure() const { return real(0); }
};

struct GLOB2 : Record {
  static constexpr Word kId = 2;
  using Record::Record;
  Word& calculation_sequence() const { return word(3); }
  Word& component_table() const { return word(20); }
  Word& property_table() const { return word(22); }
  Word& report_options() const { return word(26); }
  Word& flowsheet_options_id() const { return word(28); }
  Word& property_models() const { return word(33); }
  Word& component_names_holder() const { return word(39); }
  Word& parameter_directory() const { return word(50); }
  Word& units_set_in_force() const { return word(55); }
  Word& unit_labels() const { return word(56); }
  Word& second_units_set() const { return word(60); }
  Word& global_units_set() const { return word(61); }
  ChainHead substream_classes() const { return {word(78), word(79), word(13)}; }
  Word& convergence_block_count() const { return word(87); }
  Word& raw_material_count() const { return word(89); }
  Word& default_property_options() const { return word(102); }
  Word& component_attribute_labels() const { return word(103); }
  Word& substream_attribute_labels() const { return word(104); }
  Word& stream_attribute_labels() const { return word(105); }
  Word& assay_list() const { return word(112); }
  Word& first_property_list() const { return word(114); }
  Word& added_symbols() const { return word(116); }
  Word& property_names() const { return word(121); }
  Word& case_study() const { return word(125); }
  Word& sensitivity_block_count() const { return word(126); }
  Word& report_scale() const { return word(129); }
  Word& property_option_fill_ins() const { return word(132); }
  Word& standalone_paragraph() const { return word(139); }
  Word& user_units() const { return word(146); }
  Word& component_group_count() const { return word(165); }
  Word& optimization_count() const { return word(175); }
  Word& local_parameters() const { return word(177); }
  Word& stream_prices() const { return word(184); }
  Word& user_parameters() const { return word(188); }
  Word& steam_systems() const { return word(189); }
  Word& first_component_group() const { return word(193); }
  Word& reaction_count() const { return word(195); }
  Word& first_reaction() const { return word(196); }
  Word& convergence_defaults() const { return word(198); }
  Word& data_sets() const { return word(199); }
};

struct GLOB3 : Record {
  static constexpr Word kId = 3;
  using Record::Record;
  Word& feed_defaults() const { return word(64); }
  /// The record of the pressure that gauge pressures are measured from; see GaugeReference.
  Word& gauge_reference() const { return word(66); }
  Word& after_input_holder() const { return word(67); }
  Word& class_assignments() const { return word(107); }
  ChainHead variable_groups() const { return {word(110), word(111), word(109)}; }
  Word& parameter_initial_values() const { return word(117); }
};

inline GLOB2 glob2() { return GLOB2{GLOB2::kId}; }
inline GLOB3 glob3() { return GLOB3{GLOB3::kId}; }
inline FSOPT flowsheet_options() { return FSOPT{glob2().flowsheet_options_id()}; }

/// The bookkeeping of data regression.
struct DataSets : Record {
  using Record::Record;
  /// Above 0 when stream tables are not available.
  Word& without_tables() const { return word(7); }
  Word& data_set_count() const { return word(34); }
  Word& regression_count() const { return word(37); }
  Word& parameter_uses() const { return word(44); }
  Word& binary_parameters() const { return word(46); }
  Word& second_data_set_count() const { return word(51); }
};

struct ConnectionEnd {
  Word id;
  OBJKND kind;
};

/// An entry of the block-connection table.
struct Connection : Entry {
  using Entry::Entry;
  Word& stream() const { return word(1); }
  Word kind() const { return word(2) % 100; }
  ConnectionEnd& first_end() const { return field<ConnectionEnd>(3); }
  ConnectionEnd& second_end() const { return field<ConnectionEnd>(5); }
};

/// The block-connection table; empty while the engine has not made it.
Entries<Connection> connections();

}  // namespace flowdeck
