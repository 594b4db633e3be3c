/// Editing the flowsheet: deleting objects with all that refers to them, and tracking what changed.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

// ---- Deleting blocks and streams ----

/// Deletes a block, its stream connections and every object that accesses one of its variables. A negative
/// ID frees only the block's own data and its record.
void IU_DLBLK(const Word& signed_block) noexcept;
/// Clears the source or destination of every stream that is connected to a block.
void IU_ZEROST(const Word& block) noexcept;
/// Frees a block's equation-oriented records, given as its words 40 to 43, 47 to 49 and 52; the words are
/// not cleared. `flag` goes to the routine that destroys the ports. The block's connections are also taken
/// out of the equation-oriented form of the current level.
void IU_DLEOSENT(const Word& block, const Word& flag, const Word& first, const Word& variables,
                 const Word& second, const Word& ports, const Word& port_data, const Word& third,
                 const Word& connections, const Word& lists) noexcept;
/// Mode 0 deletes a stream with every object that accesses it. Mode 1 takes it out of its section and the
/// directory and files it whole among the kept streams, under its level's name and its ID, deleting one kept
/// earlier under the same key; the objects that access it stay. Mode 2 deletes a stream that was kept.
void IU_DLSTRM(const Word& mode, const Word& stream) noexcept;
/// Keeps aside (IU_DLSTRM mode 1, with a note unless deletions are quiet), or when it has a linked record
/// only takes out of its section, every stream of every level that has neither source nor destination.
/// Does nothing when DMS_ITBKUP answers true.
void IU_DELDAN() noexcept;
/// Deletes the named block with its reaction references, or the named macro block with its inner blocks and
/// streams. An unknown name is reported and deletes nothing.
void IU_DELUOS(const Name& name) noexcept;
/// Carries out the DELETE paragraph. Phase 1 deletes its blocks, sets its DELETE-STREAM sentences aside and
/// drops the sentences that restate connections unchanged, moving their blocks to `section` (0: nowhere);
/// the paragraph stays the caller's. Phase 2 deletes the streams. Phase 3 saves the two words of IU_WSEM
/// that hold the sentences set aside, and any other phase restores them.
void IU_DLBKST(const Word& phase, const Word& paragraph, const Word& section) noexcept;

// ---- Deleting convergence, calculator and transfer blocks ----

/// Deletes a convergence block with its tears and every reference to it. With a negative ID the record is
/// filed among the kept convergence blocks instead of being freed. `notes` 1 asks for trace lines. A block
/// without entries is left alone.
void IU_DELCVG(const Word& signed_block, const Word& notes) noexcept;
/// Frees a convergence block's record and message buffer, and nothing else.
void IU_ZAPCVG(const Word& block) noexcept;
/// Deletes the tear of a stream (its ID) or a variable (its slot). Mode 0 lets a tear that the user entered
/// survive without an owner; mode 1 also removes it from the user's tear list; any other mode only deletes
/// it. A torn variable goes back to its block; a stream's slot is released unless the tear survives. A key
/// that is no tear changes nothing and is traced at input level 4.
void IU_DELTRS(const Word& mode, const Word& key) noexcept;
/// Deletes a calculator block; mode 1 also removes it from the sequences. With a negative ID the record and
/// its message buffer stay, and are the caller's.
void IU_DELFOR(const Word& signed_block, const Word& mode) noexcept;
/// Deletes a transfer block. With a negative ID the record and its message buffer stay.
void IU_DELTRF(const Word& signed_block) noexcept;

// ---- Deleting other objects ----

// Mode 1 deletes the object. Any other mode only cleans up, and leaves it registered.
void IU_DELBYP(const Word& byproduct, const Word& mode) noexcept;     ///< Deletes a byproduct.
void IU_DELPRD(const Word& product, const Word& mode) noexcept;       ///< Deletes a product.
void IU_DELRAW(const Word& raw_material, const Word& mode) noexcept;  ///< Deletes a raw material.
void IU_DELWAS(const Word& waste, const Word& mode) noexcept;         ///< Deletes a waste.
void IU_DELCSC(const Word& cost_section, const Word& mode) noexcept;  ///< Mode 2 also frees its first record.
void IU_DELUTL(const Word& utility, const Word& mode) noexcept;       ///< Deletes a utility.
void IU_DELCBK(const Word& cost_block, const Word& mode) noexcept;    ///< Deletes a cost block.

// With a negative ID the object's own record stays, and is the caller's.
void IU_DELDST(const Word& signed_data_set) noexcept;    ///< Deletes a data set.
void IU_DELREG(const Word& signed_regression) noexcept;  ///< Deletes a regression.
/// Deletes a sensitivity block; a negative ID also keeps its messages, its own data and its place in
/// sequences.
void IU_DELSEN(const Word& signed_block) noexcept;
/// Deletes a sequence with the entries it owns; a negative ID also leaves it in the sequences that hold it.
void IU_DELSEQ(const Word& signed_sequence) noexcept;
void IU_DLHECV(const Word& signed_batch_block) noexcept;  ///< Restores the batch state and deletes its block.

/// Deletes the design spec (form 1) or constraint (form 2) of a spec slot; a constraint takes its
/// optimization with it. Cascade 1 marks the convergence block concerned, 2 deletes it, 0 leaves it.
void IU_DELDSP(const Word& spec_slot, const Word& cascade, const Word& form) noexcept;
/// Deletes an optimization; a negative ID keeps its record. `cascade` is as for IU_DELDSP.
void IU_DELOPT(const Word& signed_optimization, const Word& cascade) noexcept;
/// Takes an optimization out of the optimization lists of the constraints named by its own spec slots.
void IU_RMOPT(const Word& optimization) noexcept;

void IU_DELCAS(const Word& case_study) noexcept;  ///< Deletes the case study.
/// Deletes the report scale, lowers the spec count by one (even with no scale) and resets the factor to 1.
void IU_DELSCL() noexcept;
void IU_DLMSMT(const Word& measurement) noexcept;  ///< Deletes a measurement block.
void IU_DELTRNS(const Word& transition) noexcept;  ///< Deletes a transition.
/// Restores the batch state that depends on a sensor, deletes it and notes that the input changed.
void IU_DELSNSR(const Word& sensor) noexcept;
/// Deletes an object that is chained at the current level, with the records of its entries.
void IU_DELEBS(const Word& object) noexcept;
/// Removes every reaction's references to a block.
void IU_DELRXNR(const Name& unused, const Word& block) noexcept;
/// Removes a block's entry from the connection chain of its section.
void IU_DLCNNB(const Word& block) noexcept;
/// Frees the whole connection chain of a section.
void IU_FCNNCH(const Word& section) noexcept;

// ---- Creating and moving streams ----

/// Allocates and counts a stream that has no name and no class yet; gives its ID and location. The first two
/// arguments are not read.
void IU_CHSTR2(const Word&, const Word&, Word& stream, Word& location) noexcept;
/// Creates a stream in the current level. Its class is the one assigned to its name, else the level's
/// default, else the first built-in one.
void IU_CREDAN(const Name& name, Word& stream) noexcept;
/// Moves a stream from the chain of one section to the end of another's, and marks it edited; 0 stands for no
/// section.
void IU_CHSEC2(const Word& stream, const Word& new_section, const Word& old_section) noexcept;

// ---- Change marks ----

/// Marks the header of a block or stream. In an edit run a block's mark spreads to its feeds, to the objects
/// linked to it and, for actions 4 and 5, to its level; actions 2 and 6 never spread.
void IU_BLKMARK(const Word& object, const Word& action) noexcept;
/// Sets the bits of `mask` in a level's change word; -1 clears the word.
void IU_SET_HIERCHG(const Word& level, const Word& mask) noexcept;
/// The bits of `mask` (-1: all) that are set in a level's change word.
Word IU_GET_HIERCHG(const Word& level, const Word& mask) noexcept;
/// The same, collected over a level and all levels below it.
Word IU_GET_REC_HIERCHG(const Word& level, const Word& mask) noexcept;
/// Clears the change word of every level.
void IU_CLR_ALL_HIERCHG() noexcept;

// ---- Affected nodes ----

// An object owns its node, whose status is 0 (none), 1 (affected) or 2 (edited). The routines do nothing
// for an object without a node.

/// Gives an object an edited node: that of `replaced` if it has one, else a new one.
void AFFNOD_CRTNOD(const Word& object, const Word& replaced) noexcept;
/// Frees an object's node.
void AFFNOD_FREENOD(const Word& object) noexcept;
/// The node's ID, location and pair count, and the location of the word that names it; 0 where absent.
void AFFNOD_GETNOD(const Word& object, Word& node, Word& location, Word& pair_count,
                   Word& slot_location) noexcept;
/// Writes an object's kind, ID and status as text, and gives its length. The node is from AFFNOD_GETNOD.
void AFFNOD_GETNAM(const Word& object, const Word& kind, const Word& node, const Word& location, char* text,
                   Word& length, std::size_t text_length) noexcept;
/// Sets the status. An edited node stays edited, except that -1 clears any status.
void AFFNOD_SETAFF(const Word& object, const Word& status) noexcept;
/// As AFFNOD_SETAFF, also giving the status before and after.
void AFFNOD_SETAFFX(const Word& object, const Word& status, Word& before, Word& after) noexcept;
/// Stores the node's change value.
void AFFNOD_SETCHG(const Word& object, const Word& change) noexcept;
/// Notes that `object` affects `affected`, unless it is noted under that code already.
void AFFNOD_ADDNOD(const Word& object, const Word& affected, const Word& code) noexcept;
/// Forgets what the object affects; its status stays.
void AFFNOD_CLRNOD(const Word& object) noexcept;
/// Marks as edited all blocks, and all transfer, calculator and balance blocks and controllers, below a
/// level.
void AFFNOD_HIEREDIT(const Word& level) noexcept;
/// With the diagnostic switch on, dumps one object's node or, given a small number or with the switch set
/// above 1, the whole sequence.
void AFFNOD_DUMPNOD(const Word& object) noexcept;

// ---- Utility references ----

/// Records, in both, that a block uses a utility; the values and the name are stored with the reference.
/// Does nothing when `utility` names no record. A pump, compressor, ESP or crusher that uses a utility with
/// totals that is not electricity is reported, and the reference is made all the same.
void IU_ADDUTLREF(const Word& block, const Word& model_type, const Word& utility, const Word& first_value,
                  const Word& second_value, const Name& name, const Word& third_value) noexcept;
/// Removes a block's references from every utility of the top level, and its usage from their totals; a
/// utility that no block uses any more has its totals cleared to missing.
void IU_REMBLKREF(const Word& block) noexcept;
/// The position of the named utility among those of the top level, and its ID; both 0 when there is none.
Word IU_FIUTSEQ(const Name& name, Word& utility) noexcept;

// ---- User tears and unit selections ----

/// Works on the user's tear streams. Action 0 gives their number in `value` and action n the n-th stream (0
/// beyond the last); -1 adds the stream in `value` unless it is listed, with either sign, and -2 removes it.
void IU_USRTRS(const Word& action, Word& value) noexcept;
/// Reads (mode 0; -1 when absent) or sets the info word of one of the user's tear streams.
void IU_USTINFO(const Word& mode, const Word& stream, Word& info) noexcept;
/// Frees the caller's selection record (0: none) with its list, and gives a new one, the caller's, which mode
/// 2 fills from a sentence. Kind 2 selects units, kind 3 holds a value in place of a list, and any other kind
/// selects utilities.
void IU_UTRSM1(const Word& mode, const Word& kind, const Word& sentence, Word& selection) noexcept;

// ---- The calculation sequence ----

/// Counts the objects in the loop that `object` opens, nested loops included; -1 when there is no sequence,
/// the object is not in it or opens no loop. A 1 as the selector's units digit counts sensitivity and relief
/// blocks, as its tens convergence blocks, as its hundreds calculation loops.
Word IU_CHKNEST(const Word& object, const Word& selector) noexcept;
/// Decodes an EXECUTE sentence. `result` is -multiplier (BEFORE), multiplier (AFTER), 1111 (FIRST), 2222
/// (LAST), 3333 (REPORT, in mode 1 only) or 0. After BEFORE and AFTER the three words of `block` are the text
/// record of its name, which is now the caller's, 0 and its class.
void IU_PREXEC(const Word& mode, const Word& paragraph_location, const Word& sentence_number,
               const Word& multiplier, Word& result, Word* block) noexcept;

// ---- Checksums, comparisons and copies ----

/// A checksum, of at most eight digits, over one group of a paragraph's sentences. Family 1 has the groups 0
/// to 2 and family 14 the groups 0 and 1; any other family gives 0.
Word IU_BLKSUM(const Word& group, const Word& paragraph, const Word& family) noexcept;
/// -1 when two integer records hold the same words, or when neither ID names a record and the two are equal
/// (both 0, say); else 0.
Word IU_CMPIBD(const Word& first, const Word& second) noexcept;
/// A copy of an integer record, which the caller owns; 0 for no record or an empty one.
Word IU_CPYIBD(const Word& record) noexcept;
/// Compares a table with the same table of the run before, entry by entry by key. An active entry whose key
/// `earlier` holds with its flag set in `earlier_flags` gets its word in `flags` set, and its field flags in
/// `table` set where the field is unchanged and its flag in `earlier` is set (reals only while the units
/// records are unchanged); an earlier entry with the key whose flag is off ends the search. Flags are only
/// ever set. The records stay the caller's.
void IU_CMPINVAT(const Word& table, const Word& earlier, const Word& flags,
                 const Word& earlier_flags) noexcept;
/// Numbers the distinct names of a record from 1 in its own number area (a missing name takes the number
/// before it), and makes `table`, the caller's, a record of three words for each distinct name.
void IU_PROPRT(const Word& names, Word& table) noexcept;
/// Copies the elements `first` to `last`, counted from 1, of IU_WSEM.
void IU_GETIWSEM(const Word& first, const Word& last, Word* words) noexcept;

}  // extern "C"
}  // namespace flowdeck
