/// Settings inherited through the hierarchy, equation-oriented checks and batch operation.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

// ---- Report options ----

// Report kinds: 1 BLOCK, 2 STREAM, 3 CBLOCK, 4 UNIT.

/// A private copy of the report options of `kind` in force at the current level: the level's own record,
/// else the nearest enclosing level's with its object lists dropped; a global record, when the report
/// settings switch it on, takes the place of either with its lists cut to the current level's objects.
/// `copy` is 0, after a message, when no level up to the top has a record of the kind. The caller owns the
/// copy and every list it names, and gives them back with IU_DELRPTOP.
void IU_GETRPTOP(const Word& kind, Word& copy, Word& location) noexcept;
/// Frees a copy that IU_GETRPTOP made for the same kind, with all it owns. `copy` and `location` are what
/// IU_GETRPTOP returned: the lists of a STREAM or UNIT copy are read at `location`, a CBLOCK chain from
/// its IDs.
void IU_DELRPTOP(const Word& kind, const Word& copy, const Word& location) noexcept;
/// Frees the CBLOCK chain that `chain` names, if any, and builds a new one, one record for each sentence
/// of the stored report sentences `sentences` (mode 2), or a single record of defaults (any other mode, or
/// no sentences). `chain` gets its first record, which the caller owns.
void IU_CBRSM1(const Word& mode, const Word& sentences, Word& chain) noexcept;

// ---- Solver parameters ----

// Each slot takes the value of the level, else that of the nearest enclosing level that sets it, else a
// default. A level of 0 gives the defaults. The caller provides the vectors.

/// The equation-oriented solver's 7 integer and 3 real parameters.
void IU_ECV_PARMS(const Word& level, Word* integers, Real* reals) noexcept;
/// The batch solver's 18 integer and 13 real parameters, climbing only through batch levels.
void IU_BCV_PARMS(const Word& level, Word* integers, Real* reals) noexcept;
/// The batch equation-oriented solver's 18 integer and 13 real parameters, climbing only through batch
/// levels.
void IU_BEO_PARMS(const Word& level, Word* integers, Real* reals) noexcept;

// ---- Name checks ----

/// Lists, on the terminal and the output unit, the objects of `level` (0: the top) and of every level
/// below it whose names cannot serve as equation-oriented names, the names that two objects of one level
/// share, and the component names that are invalid or may cause problems. Returns the number of invalid
/// names and shared-name groups; problematic component names do not count. When that number is not 0, an
/// error says that equation-oriented features are disabled.
Word IU_DUP_BLKS(const Word& level) noexcept;
/// Lists the levels at or below `level` (0: the top) that the user made batch levels, and returns their
/// number. When there are any, an error says that equation-oriented features are disabled.
Word IU_BAT_BLKS(const Word& level) noexcept;

// ---- Spec groups ----

/// Chains a spec group to `owner` for each entry of the paragraph's sentences of row `group_row`, each with
/// the changes of the sentences of row `change_row` that name it. `status` is -1 when all was sound, else
/// 2. Every record taken from a sentence is copied, so the caller may release the paragraph.
void IU_SGPROC(const Word& owner, const Word& paragraph, Word& status, const Word& group_row,
               const Word& change_row) noexcept;

// ---- Restoring batch state ----

/// Puts back what the batch changed, before `object` (0: none) goes away. The batch block is the nearest
/// one from `level` upwards; a `level` of 0 starts from the object's level, or from the current level. A
/// positive selector restores when the batch depends on the object, -1 when it is one of the block's active
/// tasks, -99 always; any other value never. A block is restored once: it is then marked restored and
/// edited. The first argument is not read.
void IU_RESET_BATCH(const Word& unused, const Word& selector, const Word& level, const Word& object) noexcept;
/// Restores the variables that still hold what the `count` tasks of `tasks` set to the values they held
/// before. Variables of more than one element are left alone. A print level above 2 traces each restore on
/// the output unit.
void IU_TASK_RESET(const Word& count, const Word* tasks, const Word& print_level) noexcept;
/// Runs the steps (mode 1) or ramps (mode 2) of a table of timed assignments, or restores their variables
/// (mode 3). `writes` gets the number of values written, unless there is no table or it is empty.
void IU_TMP_ASSIGN(const Word& mode, const Word& table, const Real& time, Word& writes) noexcept;
/// For a table of controller outputs: mode 0 forgets the saved values, 1 saves each output's value as both
/// its prior and its last one, 2 as its last one only, and 3 restores each output that has a prior value.
/// Outputs whose variable cannot be read are passed over; a missing or empty table does nothing.
void IU_CONT_OUTV(const Word& mode, const Word& table) noexcept;

// ---- Deleting batch objects ----

/// Deletes a task of the current level with its value store, the records it owns and its variables' slots,
/// and marks the level changed. The batch state is restored first when the task is in the active-task list.
void IU_DELTSK(const Word& task) noexcept;
/// Deletes a controller with the record it owns and its variables' slots, restoring the batch state first
/// when the batch depends on it. Sets the input-changed flag, in any run.
void IU_DELCNT(const Word& controller) noexcept;
/// Deletes a variable group: releases its members' slots and the record it owns, and takes it out of the
/// chain of groups.
void IU_DLVGRP(const Word& group) noexcept;
/// The variable group of that name: 0 when there is none, a negative code for a reserved name.
void IU_FIVGRP(const Name& name, Word& group) noexcept;

// ---- Tasks and variable groups ----

/// Gives every changed task at or below `level` a fresh value store, and replaces the list that
/// `active_tasks` names by a new one of the active tasks, or by 0 when none is active.
void IU_CKTSKCHG(const Word& level, Word& active_tasks) noexcept;
/// `differs` is 1 when the active tasks at or below the batch block's level are not those of its list.
void IU_CHKTASK(const Word& batch_block, Word& differs) noexcept;
/// Compares the batch block's list of (variable, group) pairs with the members of variable groups that
/// belong to objects at or below its level. `difference` is 0 for the same pairs in the same order, the new
/// number of pairs less the old when the numbers differ, else 1. `total` is the pairs' number of elements.
/// Unless `mode` is 1, the block then keeps a list of the pairs found (the old one when nothing changed),
/// which `list` names; the block owns it. Mode 1 leaves `list` alone.
void IU_CHKVGL(const Word& batch_block, const Word& mode, Word& list, Word& total, Word& difference) noexcept;
/// A new list of the (variable, group) pairs of variable-group members that belong to objects at or below
/// `level`, two words a pair. It has room for 10 pairs, doubled as often as needed, and the words after the
/// last pair are 0. The caller owns it. `total` is the pairs' number of elements.
void IU_GETCNTRVG(const Word& level, Word& list, Word& total) noexcept;
/// Warns, under the caller's routine name and level, that a batch without an active unit procedure runs
/// to its maximum integration time `time` (internal units). Nothing happens when `count` is not 0.
void IU_BACFGWARN(const Name& routine, const Word& level, const Word& count, const Real& time) noexcept;

// ---- Equation-oriented checks of batch levels ----

/// The mixed-mode debug level of `level`: 0 (off, as always when the run's equation-oriented setting is 0),
/// 1, or 2 in interactive runs.
void IU_EO_DEBUG(const Word& level, Word& debug) noexcept;
/// `result` is 1 when the accessed variable has an equation-oriented equivalent in a batch level (process
/// mode 1), else 0. Any other process mode is reported as not handled.
void IU_CHKEONAM(const Word& slot, const Word& process_mode, Word& result) noexcept;
/// Reports each variable that an active task of the level acts on and that has no equation-oriented
/// equivalent.
void IU_CKCNTRTSK(const Word& level) noexcept;
/// Has the batch export library check that the blocks and streams of the level have a batch form: every
/// block, and the streams up to the first without one. A level that is not batch is reported as not handled,
/// and checked all the same.
void IU_CKCNTREOFRM(const Word& level) noexcept;
/// Reports pairs of controllers of the level that drive the same output variable; mode 1 also reports
/// controller variables without an equation-oriented equivalent. Ignored controllers are passed over. A level
/// that is not batch is reported as not handled, and checked all the same.
void IU_CKCNTRCNTRL(const Word& level, const Word& mode) noexcept;

}  // extern "C"
}  // namespace flowdeck
