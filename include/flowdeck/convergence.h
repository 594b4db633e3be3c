/// Convergence blocks, their tears and their records.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

// ---- CONVERGENCE paragraphs ----

/// Translates a stored CONVERGENCE paragraph of kind 2 (the user's) or -2 (the solver's); any other kind
/// does nothing. `paragraph` holds the paragraph's ID, its method row already set. `block` gets the
/// registered block, or 0. The paragraph is released, and its word cleared, once registration has been
/// tried; if the directory refuses the block, `status` becomes 2 and the block is deleted. A paragraph that
/// is rejected before that stays the caller's. `status` is the caller's word, and what it holds on entry
/// goes as it is to the engine's lookup of the flowsheet-section routine and to that routine, for each
/// section sentence of the paragraph; either may change it. Nothing else reads or writes it. The unnamed
/// arguments are not read.
void IU_ANBLK(const Word&, const Word& kind, const Word&, Word& paragraph, const Word&, Word& block,
              Word& status) noexcept;

// ---- Tears ----

/// The convergence block that converges a tear stream (kind 1, its ID), a tear variable (kind 2, its slot) or
/// a design spec (kind 3, its slot), and that block's name; 0 and blanks for none. Kind 0 tells streams from
/// variables by itself. A block that is ignored, or not yet made, counts as none.
void IU_AFLCVG(const Word& kind, const Word& object, Word& block, Name& name) noexcept;
/// Enters a stream as a tear, with a convergence variable for each of its values, each with `tolerance`;
/// `trace_limit` follows the stream's own variables and each substream's. A negative `signed_stream` is
/// entered negated and without an origin. `group` is a component-group record that restricts the
/// components (0 for all of them, negative for none), `option` 1 to 3 leaves out pressure, temperature or
/// both, and `origin` goes to the tear table. `status` is -1 when the stream was entered and 1 when not.
void IU_ATEARS(const Word& signed_stream, const Real& tolerance, const Word& group, const Word& option,
               Word& status, const Real& trace_limit, const Word& origin) noexcept;
/// Tears `variable`, which the calculator block or controller `signed_holder` writes, for the convergence
/// block `owner` called `owner_name` (blank: any), storing the tolerance, bounds, scale and steps with it; a
/// missing real leaves its setting as it was. A negative holder enters the tear negated and without an
/// origin. A variable that the holder does not write, or that another named convergence block tears already,
/// is reported and not torn. Each table comes as its first entry, entry width and count, then the same for
/// its second view. `slot` gets the variable's slot, or 0 when it was not torn.
void IU_ATEARV(const Word& owner, const Word& signed_holder, const Name& variable, const Real& tolerance,
               const Real& lower, const Real& upper, const Real& scale, const Real& step,
               const Real& max_step, Word* calculators, const Word& calculator_width,
               const Word& calculator_count, Word* calculator_details, const Word& calculator_detail_width,
               const Word&, Word* variables, const Word& variable_width, const Word& variable_count,
               Word* variable_details, const Word& variable_detail_width, const Word&, Word& slot,
               const Name& owner_name) noexcept;

// ---- Block records ----

/// Makes the record of a convergence (kind 2), transfer (7) or calculator (8) block, sized for the table
/// entries that bear the owner `marker`; the caller registers it. A block of the same kind and name is
/// replaced and hands down its ID. `layout` holds the counts of header words, options, names, count words and
/// prefix words. Missing real parameters are filled from the specs. `status` is 1, or 3 with no record.
void IU_ADFBLK(const Name& name, const Name& model_name, const Name& routine_name, const Word& name_words,
               Word* variables, const Word& variable_width, const Word& variable_count, Word* specs,
               const Word& spec_width, const Word& spec_count, const Word* codes, const Word& code_count,
               Word& block, Word& location, const Word&, Word& status, const Word& method,
               const Word& method_class, const Word& marker, const Word& kind, const Word* layout,
               const Word* integer_parameters, const Word& integer_count, Real* real_parameters,
               const Word& real_count, Word& class1_count, Word& class2_count, Word& torn_element_count,
               const Word& method_table_location, Word* spec_details, const Word& spec_detail_width,
               const Word&) noexcept;
/// Fills a block's work areas from the entries that bear `marker`, and claims those for it. The record grows,
/// and so moves, should it be too small. `status` is 1, or 2 or 3 when the directory of variables or of specs
/// is full. The list of variable-attribute records is freed, with those records, and its word cleared.
void IU_ABINTL(Word* variables, const Word& variable_width, const Word& variable_count, Word* specs,
               const Word& spec_width, const Word& spec_count, const Word& block, const Word& marker,
               const Word& kind, Word& status, const Real* reals, const Word& real_count, const Word* codes,
               const Word& code_count, const Real* defaults, const Word& default_count,
               const Word& method_class, Word& attribute_records) noexcept;
/// Fills the index arrays of a convergence block after IU_ABINTL, given the location of its count area.
void IU_AFLDR2(const Word& counts_location) noexcept;

}  // extern "C"
}  // namespace flowdeck
