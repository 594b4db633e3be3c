/// Streams, their classes and attributes, components and property options.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

// ---- STREAM paragraphs ----

/// Translates the stored STREAM paragraph whose ID is in `paragraph` into the values of its stream, which is
/// made when it does not exist yet, and then releases the paragraph and sets the word to 0. With `mode` 3 or
/// 4 it checks instead, once every STREAM paragraph has been read, that each feed of the flowsheet has a flow
/// and that the flowsheet has inlets and outlets; `paragraph` is not read then. The first and third
/// arguments are not read.
void IU_SDSMPR(const Word&, const Word& mode, const Word&, Word& paragraph) noexcept;

/// Scales the cations and the anions of one conventional substream, whose values begin at `vector` in the
/// word store, so that both carry their average charge, and keeps its total flow and mean molecular weight
/// consistent unless the values are concentrations (`flow_kind` 7 or 8) or the total is a volume
/// (`basis` 5). With ions of one sign only it changes nothing and warns that the imbalance may spread.
/// `stream` names the stream in the messages; `source` is its source block, 0 for a feed, whose smaller
/// adjustments are reported too; the messages are governed by the word `level`, and none is given when it is
/// 0 or less.
void IU_CHGBAL(Real& vector, const Name& stream, const Word& flow_kind, const Word& basis, const Word& source,
               const Word& level) noexcept;

// ---- Stream classes and attributes ----

/// Translates a STREAM-CLASS paragraph: the class's substreams or its stream attributes, never both. A
/// `source` below 0 marks a paragraph made from the built-in tables, any other one of the input. Modes 3 and
/// 4 do nothing; mode 5 only sets `status` to 5, which is otherwise left alone; any other mode translates,
/// then frees the paragraph with its sentences (one of the input as IU_FCFI does) and sets `paragraph` to 0.
/// A class defined again replaces the earlier one under the same ID; in an edit run only an identical
/// definition is accepted without a message.
void IU_SCSMPR(const Word& source, const Word& mode, const Word&, Word& paragraph, const Word&,
               Word& status) noexcept;
/// Makes a new class from row `row` of the built-in stream-class table, even when a class of that name
/// exists, and gives its ID: the class last added to the chain of stream classes. 0 when the table has no
/// such row.
void IU_LDSC(const Word& row, Word& stream_class) noexcept;

/// Translates a SUBSTREAM-CLASS paragraph: the substream type and its substream attributes. `source` and
/// `status` as for IU_SCSMPR; mode 5 only sets `status` to 5, and modes 3 and 4 do nothing for a paragraph of
/// the input but translate one made from the built-in tables. The stored sentences are read as they are, not
/// packed. A class defined again replaces the earlier one under the same ID; in an edit run only an
/// identical definition is accepted without a message.
void IU_PCSMPR(const Word& source, const Word& mode, const Word&, Word& paragraph, const Word&,
               Word& status) noexcept;
/// Makes a substream class from row `row` of the built-in substream-class table and gives its ID: the class
/// last added to the chain of substream classes. 0 when the table has no such row.
void IU_LDPC(const Word& row, Word& substream_class) noexcept;

/// Makes the record of a stream attribute (`kind` 2) or substream attribute (any other kind) named `name`,
/// of the type in row `type_row` of the attribute-type table, with the element labels of record `labels`
/// and the values of real record `values` (0 for none); the size limits, for PSD. The caller keeps both
/// records. An attribute of that name gets the new contents under its own ID; otherwise the new record ends
/// the chain of its kind. A row that the table lacks makes nothing.
void IU_BATTR(const Word& kind, const Name& name, const Word& type_row, const Word& labels,
              const Word& values) noexcept;

/// Gives the named class to the chained streams from `first` to `last`. `kind` says how: 1 explicitly, 2 by
/// block outlet, 3 by connection, 4 by block inlet. A stream keeps a class that it got with a lower kind,
/// or in a previous run. A stream given a new class is laid out for it again, its values missing; the
/// records of its old layout are freed. A class that does not exist changes nothing.
void IU_PRMSTM(const Word& first, const Word& last, const Name& stream_class, const Word& kind) noexcept;

// ---- Particle size distributions ----

/// Redistributes the fractions of a size distribution from a source mesh of `source_intervals` intervals to
/// a target mesh, by the overlap of the intervals, the mass being spread evenly over each source interval.
/// The four location arguments hold the word-store locations of the source limits (one more than the
/// intervals), the target limits, the source fractions and the target fractions; the target fractions and
/// the word after them are overwritten. A mesh may be ascending or descending. Mass outside the target mesh
/// is not mapped. `status` is 0, 2 when source mass lies outside the target range, or 1 when the result does
/// not sum to one; the IDs are for the messages, and `print` (6 or more prints both meshes) is also the
/// level word of the range messages. Nothing is done when the first source fraction is missing.
void IU_MAPPSD(const Name& source_id, const Name& target_id, const Word& source_intervals,
               const Word& target_intervals, const Word& source_limits, const Word& target_limits,
               const Word& source_fractions, const Word& target_fractions, const Name& stream,
               const Name& substream, const Word& print, Word& status) noexcept;

// ---- Property options ----

/// Makes the record of the `count` property option sets (at least one) that a model accepts, six words
/// each, and gives its ID in `result`; the caller frees it. Each set starts as the set in force for the block
/// (`mode` 1) or hierarchy level (`mode` 2, 0 the current one) named by `object`, else the global default;
/// with `key_count` not 0 the first values of sentence `overrides` replace its own. The entries of the option
/// sentence `options` (0: none) then give the sets: with `key_count` 1 the entry whose key stands at that
/// place of record `keys`; otherwise in order, entries beyond `count` being reported and the sets after the
/// last entry copying the first. Values that an entry leaves out take the fill-in defaults, and the sets
/// built are written back into the entries. A set from an entry that names a chemistry is checked for its
/// reference state; one with neither a chemistry nor true components gets true components, with a warning.
void IU_PROPOP(const Word& mode, const Word& options, const Word& object, const Word& count,
               const Word& key_count, const Word& overrides, const Word& keys, Word& result) noexcept;

/// Reports an error when the equilibrium constants of `chemistry` do not suit the reference state for ionic
/// species of the property method of the option-set record `option_set`, or are missing where the method
/// needs them; nothing when either ID names no record. `section` is -1 for the global property method, a
/// flowsheet section's hierarchy ID, or 0. `charges` and `zwitterions` hold a value for each conventional
/// component. Changes nothing.
void IU_CHKCHM(const Word& chemistry, const Word& option_set, const Word& section, const Real* charges,
               const Real* zwitterions) noexcept;

// ---- Component lists ----

/// The position of a component among the attributed components; 0 when it is none of them.
void IU_NSQAC(const Name& name, Word& position) noexcept;
/// The position of a component among the attributed conventional components; 0 when it is none of them.
void IU_NSQACC(const Name& name, Word& position) noexcept;
/// The position of a name among the conventional components and assays; 0 when it is none of them.
void IU_NSQCCA(const Name& name, Word& position) noexcept;
/// Counts the neutral components, cations and anions by the CHARGE parameter of the property table `table`,
/// and asks the property library for the `place` of an electrolyte pair parameter with that role and those
/// three component positions. `molecule_pairs` and `pair_molecules` are both neutrals x cations x anions;
/// `cation_pairs` is cations x (cations - 1) x anions. Without CHARGE every component is neutral.
void IU_STORE(const Word& role, const Word& first, const Word& second, const Word& third, Word& place,
              const Word& table, Word& neutrals, Word& cations, Word& anions, Word& molecule_pairs,
              Word& pair_molecules, Word& cation_pairs) noexcept;

}  // extern "C"
}  // namespace flowdeck
