/// Views of the shared data areas that several subsystems use.
#pragma once

#include "flowdeck/areas.h"
#include "platform/engine_areas.h"
#include "shared/kinds.h"
#include "shared/markers.h"
#include "shared/record.h"

namespace flowdeck {

// A view over one of the engine's shared arrays, the pattern that the other structs on an area
// follow. The view holds none of the settings itself: each accessor returns a reference into the
// array, so an assignment through it changes what the engine reads, even though the accessors are
// const. Indices count whole words from 0, and field lays a wider or narrower type over the
// storage that starts at that word. An index is part of the engine's layout and must not be
// renumbered.
struct Settings : Words {
  using Words::Words;
  Word& access_option() const { return word(1); }
  Word& output_unit() const { return word(4); }
  Word& system_level() const { return word(5); }
  Word& characters_per_word() const { return word(6); }
  Word& property_level() const { return word(10); }
  Word& energy_balance() const { return word(11); }
  Word& largest_work_size() const { return word(13); }
  // A mode, not a flag: with 2 here, any_edit_mode is true but edit_run is false, since that one
  // accepts 1 alone. Choose the test by whether the other modes should count.
  Word& edit_mode() const { return word(14); }
  bool edit_run() const { return edit_mode() == 1; }
  bool any_edit_mode() const { return edit_mode() != 0; }
  // Graded, with larger values giving more output: at 3 traces_deletions is false, at 4 it is
  // true.
  Word& input_level() const { return word(17); }
  /// Whether deletions write their notes to the output unit.
  bool traces_deletions() const { return input_level() >= 4; }
  Word& session_mode() const { return word(22); }
  Word& default_block_option() const { return word(23); }
  /// The variable whose dimension labels are being evaluated.
  Name& labelled_variable() const { return field<Name>(26); }
  Word& run_mode() const { return word(29); }
  Word& character_set() const { return word(34); }
  Word& convergence_level() const { return word(35); }
  Word& free_water() const { return word(37); }
  Word& equation_oriented() const { return word(43); }
  Word& keeps_readback_settings() const { return word(53); }
  // traces_deletions does not look at this word; the two are independent tests.
  Word& quiet_deletion() const { return word(54); }
  Word& default_batch_option() const { return word(70); }
};
// Cheap to call at each use. All views made here share the same words, so a change through one is
// seen at once through the others.
inline Settings settings() { return Settings{DMS_GLOBAL}; }

struct MessageContext : Words {
  using Words::Words;
  Ignoring& ignoring() const { return field<Ignoring>(11); }
  Word& object_kind() const { return word(12); }
  // Refers to a single char at the start of word 15; writing it leaves the remaining bytes of that
  // word as they were.
  char& quote() const { return field<char>(15); }
  Word& accessing_group() const { return word(45); }
  Word& accessing_kind() const { return word(47); }
  Word& interactive() const { return word(50); }
  Word& pending_note() const { return word(55); }
};
inline MessageContext message_context() { return MessageContext{DMS_ERRTWO}; }

/// What the engine's parser is reading.
struct ParserState : Words {
  using Words::Words;
  Word& item_line() const { return word(1); }
  Word& paragraph_line() const { return word(219); }
  Keyword& paragraph_keyword() const { return field<Keyword>(228); }
  // In the form that DMS_LOCSKW takes to find a sentence's row in the current paragraph's table.
  Keyword& sentence_keyword() const { return field<Keyword>(254); }
  Keyword& tertiary_keyword() const { return field<Keyword>(1032); }
  Word& sentences_to_pack() const { return word(1035); }
  /// Above 0 when the paragraph names an object.
  Word& names_object() const { return word(1046); }
  // Meaningful only while names_object is above 0, so test that first.
  Name& object() const { return field<Name>(1047); }
  Keyword& model() const { return field<Keyword>(1051); }
  // A pointer to the first of a run of words, where the other accessors give a reference to a
  // single item.
  Word* column_starts() const { return address(1070); }
};
inline ParserState parser() { return ParserState{DMS_SYN}; }

/// The IDs of the language's tables.
struct Tables : Words {
  using Words::Words;
  // Like the other table words, this holds an ID, not a location. DMS_LOCTKW accepts the ID as it
  // is, but DMS_IKWTXY and DMS_LOCROW need a location, which DMS_TREAD supplies and DMS_TFREE
  // later gives up.
  Word& paragraphs() const { return word(0); }
  Word& sentences() const { return word(1); }  ///< Of the current paragraph.
  Word& system_definition() const { return word(3); }
  Word& units() const { return word(4); }
  Word& block_models() const { return word(5); }
  Word& cost_models() const { return word(6); }
  Word& utility_models() const { return word(7); }
  Word& molecular_weights() const { return word(8); }
  Word& substream_types() const { return word(9); }
  Word& substream_attribute_types() const { return word(10); }
  Word& stream_attribute_types() const { return word(11); }
  Word& substream_classes() const { return word(12); }
  Word& substreams() const { return word(13); }
  Word& stream_classes() const { return word(14); }
  Word& substream_attributes() const { return word(16); }
  Word& stream_attributes() const { return word(17); }
  Word& variable_types() const { return word(18); }
  Word& first_sentence_row() const { return word(19); }
  Word& convergence_methods() const { return word(21); }
  Word& standard_volumes() const { return word(22); }
};
inline Tables tables() { return Tables{DMS_TABLES}; }

/// The words in which an owner keeps a chain.
struct ChainHead {
  // References to the owner's own words, so a ChainHead can be returned by value and still update
  // the owner. If the owner is a record in the store, re-sizing it may move those words; take a
  // new ChainHead afterwards.
  Word& first;
  Word& last;
  Word& count;

  // Const because it changes only the words referred to, not the ChainHead. It does not look for
  // duplicates, so append a record once only.
  void append(const Record& record) const {
    // The link goes through word 0 of the record, which must therefore be allocated already and
    // keep that word free for the chain.
    DMS_ACHAIN(first, last, record.id(), record.location());
    // DMS_ACHAIN is not given the count, so it is kept in step here: a chain of 2 becomes 3. Code
    // that calls DMS_ACHAIN directly must do the same.
    ++count;
  }
};

/// The flat chains of the problem, and how many objects it has of each kind.
struct Problem : Words {
  using Words::Words;
  // The five chains follow one pattern: chain k, from 0, has its first and last in words 2k and 2k
  // + 1 and its count in word 18 + k. For substreams k is 3, which gives words 6, 7 and 21.
  ChainHead stream_attributes() const { return {word(0), word(1), word(18)}; }
  ChainHead substream_attributes() const { return {word(2), word(3), word(19)}; }
  ChainHead substream_classes() const { return {word(4), word(5), word(20)}; }
  ChainHead substreams() const { return {word(6), word(7), word(21)}; }
  ChainHead stream_classes() const { return {word(8), word(9), word(22)}; }
  Word& flowsheet_record() const { return word(10); }
  Word& block_count() const { return word(12); }
  Word& stream_count() const { return word(13); }
  Word& cost_block_count() const { return word(15); }
  Word& utility_count() const { return word(16); }
  Word& cost_section_count() const { return word(17); }
  Word& convergence_block_count() const { return word(23); }
  Word& transfer_block_count() const { return word(24); }
  Word& calculator_block_count() const { return word(25); }
  Word& product_count() const { return word(27); }
  Word& byproduct_count() const { return word(28); }
  // Only the start of the chain is kept here, without a last or a count, so no ChainHead can be
  // formed from it.
  Word& first_chemistry() const { return word(31); }
  Word& waste_count() const { return word(33); }
  Word& first_reaction() const { return word(35); }
};
inline Problem problem() { return Problem{DMS_PRDIR}; }

/// Says which kinds of input an edit has changed.
struct EditRecord : Record {
  using Record::Record;
  Word& economics_changed() const { return word(11); }
  Word& connections_changed() const { return word(15); }
  Word& sequence_changed() const { return word(35); }
  Word& streams_changed() const { return word(51); }
};

// Marks in the fixed area itself, together with the ID of a store record that holds the finer
// ones.
struct EditMarks : Words {
  using Words::Words;
  Word& record_id() const { return word(0); }
  // Built from the ID on each call, so it follows a change of word 0. The ID is not tested here;
  // the caller must know that it names a record.
  EditRecord record() const { return EditRecord{record_id()}; }
  Word& input_changed() const { return word(2); }
  Word& merge_forced() const { return word(8); }
};
inline EditMarks edit_marks() { return EditMarks{DMS_EDIT}; }

/// The report library's codes for the kinds of flowsheet node.
struct NodeKinds : Words {
  using Words::Words;
  // The index is only the place of a code; the code is the value found there at run time. Compare
  // a node's kind with these values, never with the indices, and do not expect them to serve as
  // case labels.
  Word& global() const { return word(0); }
  Word& stream() const { return word(1); }
  Word& user_parameter() const { return word(2); }
  Word& sequence_owned() const { return word(5); }
  OBJKND& block() const { return field<OBJKND>(6); }
  OBJKND& convergence_block() const { return field<OBJKND>(7); }
  OBJKND& economic_block() const { return field<OBJKND>(9); }
  OBJKND& sensitivity_block() const { return field<OBJKND>(10); }
  OBJKND& transfer_block() const { return field<OBJKND>(12); }
  OBJKND& calculator_block() const { return field<OBJKND>(13); }
  OBJKND& utility() const { return field<OBJKND>(14); }
  OBJKND& case_study() const { return field<OBJKND>(15); }
  OBJKND& balance_block() const { return field<OBJKND>(16); }
  OBJKND& relief_block() const { return field<OBJKND>(17); }
  Word& stream_connection() const { return word(18); }
  Word& global_object() const { return word(26); }
  Word& user_parameter_base() const { return word(27); }
  OBJKND& linked_end() const { return field<OBJKND>(31); }
  OBJKND& eo_batch_block() const { return field<OBJKND>(33); }
  Word& utility_usage() const { return word(34); }
  OBJKND& batch_block() const { return field<OBJKND>(35); }
  OBJKND& controller() const { return field<OBJKND>(36); }
  OBJKND& sensor() const { return field<OBJKND>(37); }
};
inline NodeKinds node_kinds() { return NodeKinds{ZREP_AFLCOD}; }

struct Diagnostics : Words {
  using Words::Words;
  Word& library_loading() const { return word(26); }
  Word& window() const { return word(30); }
  Word& sentence_calls() const { return word(32); }
  Word& affected_nodes() const { return word(42); }
};
inline Diagnostics diagnostics() { return Diagnostics{DMS_DBGOUT}; }

struct ReadbackSettings : Words {
  using Words::Words;
  Word& filler() const { return word(3); }
  Word& mark() const { return word(4); }
  Word& echoes_removals() const { return word(24); }
  Word& delete_mark() const { return word(27); }
  Word& lines_written() const { return word(28); }
};
inline ReadbackSettings readback_settings() { return ReadbackSettings{DMS_MMRDBK}; }

inline Word& input_unit() { return DMS_FLES[15]; }
inline Word& terminal_unit() { return DMS_FLES[35]; }
inline Word& interactive_mode() { return DMS_MAXWRK[0]; }
inline Word& reports_all_streams() { return DMS_RPTGLB[11]; }
// Reads the storage that starts at word 12 as a Real, without converting. Storing an integer
// through the plain array would therefore not give that number here.
inline Real& report_scale_factor() { return as<Real>(DMS_RPTGLB[12]); }
inline Word& global_report_options_on() { return ZREP_RPT[43]; }
/// The argument for every slot that a routine called by name does not read.
inline Word& dummy_argument() { return DMS_INITV[1]; }

/// Where the markers of the assays' own pseudocomponents lie: component i's marker is at this location + i.
inline Word& pseudocomponent_markers() { return DMS_IPOFF1[360]; }

// Words of our own areas that the engine fills.
inline Word& kept_streams() { return IU_HADIR[1]; }
/// The record of the assays' names.
inline Word& assay_list() { return IU_ADABDS[1]; }
inline Word& kept_convergence_blocks() { return IU_HADIR[12]; }
// Filled by the engine at run time, so read it when it is needed instead of keeping a copy from
// before it was set. The same holds for connection_width.
inline Word& sequence_header_size() { return IU_SEQOFF[4]; }
inline Word& connection_width() { return IU_INSTAL[15]; }

}  // namespace flowdeck
