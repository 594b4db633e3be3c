/// Settings inherited through the hierarchy, equation-oriented checks and batch operation.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

// ---- Report options ----

// ---- Solver parameters ----

// ---- Name checks ----

// ---- Spec groups ----

// ---- Restoring batch state ----

/// Puts back what the batch above `level` (0: above the object) changed, before `object` goes away. A
/// positive selector asks whether the batch depends on the object, -1 whether it is an active task; -99
/// always restores.
void IU_RESET_BATCH(const Word& unused, const Word& selector, const Word& level, const Word& object) noexcept;
/// Restores the variables that still hold what the given tasks set. A print level above 2 traces each.
void IU_TASK_RESET(const Word& count, const Word* tasks, const Word& print_level) noexcept;
/// Runs the steps (mode 1) or ramps (mode 2) of a table of timed assignments, or restores their variables
/// (mode 3). `writes` gets the number of values written, unless there is no table or it is empty.
void IU_TMP_ASSIGN(const Word& mode, const Word& table, const Real& time, Word& writes) noexcept;
/// Initialises (mode 0), saves (1), updates (2) or restores (3) a table of controller outputs.
void IU_CONT_OUTV(const Word& mode, const Word& table) noexcept;

// ---- Deleting batch objects ----

/// Deletes a task of the current level, restoring the batch state first if it is active.
void IU_DELTSK(const Word& task) noexcept;
/// Deletes a controller, restoring the batch state first if the batch depends on it.
void IU_DELCNT(const Word& controller) noexcept;
/// Deletes a variable group and releases its members' slots.
void IU_DLVGRP(const Word& group) noexcept;
/// The variable group of that name: 0 when there is none, a negative code for a reserved name.
void IU_FIVGRP(const Name& name, Word& group) noexcept;

// ---- Tasks and variable groups ----

// ---- Equation-oriented checks of batch levels ----

}  // extern "C"
}  // namespace flowdeck
