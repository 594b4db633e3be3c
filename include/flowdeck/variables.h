/// Accessed variables: from the sentence that names a value to the word that holds it.
#pragma once

#include <array>

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

// ---- Resolving a variable ----

/// Resolves the variable that a DEFINE- or VARY-type sentence names into the word that holds it.
///
/// `description` is a stored sentence as entered, not packed: row 0 the variable type keyword, row 1 the
/// object, the further rows by the type's keyword table. `mode` 0 takes `type` and `object` as given; 1 reads
/// the type from word 0 of the sentence's integer values, 2 from word 2, and both read the object from
/// row 1. `read_access` 1 lets read-only keywords be addressed.
///
/// Results: `object` the record that holds the value, `area` 1 for its integer words and 2 for its reals,
/// `offset` the word in that area (from 0), `element` the signed element, `element_count`, `units_type`
/// with the `factor` and `units_offset` from the user's unit (number `unit_index`), the `first_name` and
/// `second_name` found on the way (a substream, a component, an attribute), `result_flag`, and the bounds
/// `lower` and `upper` (open: -RMISS and RMISS). A type given as 64 comes back as 50. The records that it may
/// make: `units_label_record` names the variable for reports (its labels, or how it was designated),
/// `eo_name` holds its equation-oriented name from word 5 on, `description_record` a copy of the text of its
/// DESCRIPTION, and `variable_name` the name of a variable that its model knows by name.
///
/// A variable that stands for a whole vector comes back as five records of `element_count` entries: the
/// IDs of the type, area and element vectors in `type`, `area` and `element`, and the slots of the factor
/// and offset vectors, as reals, in `factor` and `units_offset`.
///
/// `error` is 1 for a variable that cannot be resolved, after its message; the other results then mean
/// nothing. The caller owns every record returned: the vectors, `units_label_record`, `eo_name`,
/// `description_record` and `variable_name` (each 0 when none was made).
void IU_GETADD(const Word& description, const Word& mode, const Word& read_access, Word& type, Word& area,
               Word& object, Word& offset, Word& element, Real& factor, Real& units_offset, Word& units_type,
               Word& element_count, Word& error, Name& first_name, Name& second_name,
               Word& units_label_record, Word& result_flag, Word& eo_name, Word& description_record,
               Word& unit_index, Word& variable_name, Real& lower, Real& upper) noexcept;

// ---- Entering variables ----

/// Checks the variable that a VARY sentence names and enters it in the accessed-variable tables. `sentence`
/// is the stored sentence; `context` says what varies it: 1 a design spec, 3 a case study, 4 a sensitivity
/// block, 5 an optimization, 7 a data fit, 9 a controller's output, 10 another accessing object. Contexts 2,
/// 6 and 8 are a second call for a VARY entered in 1, 5 or 7: they turn the sentence's first two values into
/// constants in SI units in the VARY table's real row, and take the values' text records from the sentence.
/// `result` is -1 when the sentence is accepted, or when the context asks for nothing, and 2 when it is
/// rejected (after its message; nothing is then entered).
///
/// The caller sets IU_WSEM word 1 (the row of its VARY table, which for a design spec is its slot), words 9
/// and 10 (the location and width of the integer rows of its VARY table), 12 and 13 (the real rows) and 52
/// (the sentence's number for messages). The new entry's number comes back in word 31, its units type in word
/// 30; its accessing object (entry word 7) is the caller's to write. The tables own the records of the entry.
void IU_AVARY(const Word& sentence, Word& result, const Word& context) noexcept;
/// Adds a variable that no input sentence names, of a stream, a block or an INFO object, as one new entry of
/// the accessed-variable tables, and gives its `row`. `kind_text` begins with "STREAM", "BLOCK" or "INFO";
/// `eo_text` beginning with "EQUA" marks a variable for equation-oriented use, for which read-only keywords
/// may be addressed. `object` is the object's record; `stream` and `information` name a stream or an INFO
/// object; a block's variable is the `variable_keyword` of its `sentence`, with the `element` and three IDs.
/// Another kind, or an object of 0, does nothing and leaves `row` alone; a variable that cannot be resolved
/// is reported and gives row 0. The tables own the records of the entry.
void IU_ADDVAR(const char* eo_text, const char* kind_text, const Word& object, const Name& stream,
               const Name& information, const Keyword& sentence, const Keyword& variable_keyword,
               const Word& element, const Name& first_id, const Name& second_id, const Name& third_id,
               Word& row, std::size_t eo_length, std::size_t kind_length) noexcept;
/// Builds the description that IU_ADDVAR resolves: a stored sentence of variable type `object_type` (3 a
/// stream, 9 an INFO object, 14 a block) with its integer values and the text records of the keywords. Any
/// other type builds nothing and leaves `description` alone; else the caller owns the new records.
void IU_VAFAK(const Word& object_type, const Word& object, const Name& stream, const Name& information,
              const Keyword& sentence, const Keyword& variable_keyword, const Word& element,
              const Name& first_id, const Name& second_id, const Name& third_id, Word& description) noexcept;
/// 1 when entries `first` and `second` of the accessed-variable tables designate the same variable of one
/// element, else 0.
/// `variables` and `details` are the first words of the two tables (entries of the given widths; the counts
/// are not read); `codes` and `offsets` the first elements of the code and offset vectors.
Word IU_SMVARY(const Word& first, const Word& second, Word& variables, const Word& variable_width,
               const Word& variable_count, Word& details, const Word& detail_width, const Word& detail_count,
               Word& codes, Word& offsets) noexcept;

// ---- Owners of variables ----

/// The object that owns accessed variable `row` for reports, the report kind under which it is reported,
/// whether the variable's own object (a stream itself, not its owner) is ignored, and a `status` that flags
/// what the caller treats apart (0 none, 1 the second role of a stream-like object, 2 a user parameter that
/// no other entry of that role shares, 3 a fraction of a stream in its second role, 4 the second role of a
/// stream known by name; 2 and 3 only for a one-digit `code`). `variables` and `details` are the first words
/// of the two accessed-variable tables (`count` entries of the given widths); `connections` the first word of
/// the block-connection table. The role comes from the last digit of `code`, 3 and 4 counting as 1 and 2.
/// A `row` outside the table gives 0 in every result.
void IU_ADVARB(Word& variables, const Word& variable_width, const Word& count, Word& details,
               const Word& detail_width, const Word& unused, Word& connections, const Word& connection_width,
               const Word& connection_count, const Word& row, const Word& code, Word& owner, Word& kind,
               Word& ignored, Word& status) noexcept;
/// The owner of a stream in a role from 1 to 4, from its entry in the block-connection table: one of the
/// two ends, or the stream itself with the stream kind. Both results are 0 when the stream has no entry.
void IU_ADSVAR(Word& connections, const Word& width, const Word& count, const Word& role, const Word& stream,
               Word& owner, Word& kind) noexcept;

// ---- Property parameters ----

/// Renames a binary parameter that now lives under a new name as one element of a vector parameter.
/// Mode 1 makes the tables of old names (word 0 the count), new names and elements, and a record of
/// warned-once flags, and gives their IDs and the flags' location; the caller owns the four records. Modes 0,
/// 2 and 3 replace an old name in (`first_word`, `second_word`) by the new one: mode 3 quietly; mode 0 also
/// gives the `element` and warns once per parameter (making `flags` when it is 0); mode 2 does the same, but
/// only once per parameter, leaving the name alone afterwards. The table arguments are read by no mode.
void IU_GMWARN(Word& old_table, Word& new_table, Word& element_table, Word& flags, Word& flags_location,
               Word& first_word, Word& second_word, Word& element, const Word& mode) noexcept;
/// Orders the component numbers of an electrolyte pair parameter, the species (w0, w1) and (w2, w3), into
/// its three components and its role (1 to 4), and gives each component's position among the molecules,
/// cations or anions of the property table `table`. A number equal to the integer missing value is not
/// given. `status` is 1 when it succeeds; -1 a species is missing, -2 both are molecules, -3 they are the
/// same pair, -4 the pairs share no component; the other results are then left alone.
void IU_ORDER(const std::array<Word, 4>& numbers, Word& first_position, Word& second_position,
              Word& third_position, Word& status, Word& role, const Word& unused, const Word& table,
              Word& first, Word& second, Word& third) noexcept;
/// The `position` of a component among the molecules, cations or anions of the property table, by the sign
/// of its CHARGE, and the `charge` (0 when it is not set). Without the parameters the position is 0.
void IU_IDXRET(const Word& component, Word& position, const Word& unused, const Word& table,
               Real& charge) noexcept;

// ---- User and local parameters ----

// A user parameter is a global real value; GLOB2 word 188 names the record of the current values, and the
// list that GLOB3 word 117 names says which objects gave each parameter an initial value. A parameter holds
// the value of the last object that is still active, or the real missing value when none is.

/// Switches off the initial values that the object gives, and reports each parameter that it touched.
/// `object` is the first of `word_count` text words that name it; `stamp` is kept with each entry.
void DISABLE_NBPARAMI(const Word& object, const Word& word_count, const Word& stamp) noexcept;
/// Switches on again the initial values of each object of the record `enabled` that the record `kept` does
/// not hold. Both hold their count in word 1 and their objects from word 4; `kept` may be 0.
void ENABLE_NBPARAMI(const Word& enabled, const Word& kept) noexcept;

// Local parameters live in one pool of real slots, which GLOB2 word 177 names. A slot just handed out holds
// the real missing value.

/// Gives the pool's ID and the location of its real words, making the pool first when there is none.
void IU_LOCPARM_CREATE(Word& pool, Word& real_location) noexcept;
/// Gives the pool's ID and the location of its real words; both 0 when there is no pool.
void IU_LOCPARM_INFO(Word& pool, Word& real_location) noexcept;
/// Hands out the lowest free slot, or a new one, and gives the pool's ID, the location of its real words
/// (which growing the pool may have moved) and the slot number, from 1. Slot n is real word n - 1. Without a
/// pool all three are 0.
void IU_LOCPARM_ALLOC(Word& pool, Word& real_location, Word& slot) noexcept;
/// Gives a slot back. A number that was not handed out is ignored.
void IU_LOCPARM_FREE(const Word& slot) noexcept;

}  // extern "C"
}  // namespace flowdeck
