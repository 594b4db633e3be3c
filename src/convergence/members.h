/// Tying tears, specs and an optimization to a block that has no record yet.
#pragma once

#include <vector>

#include "convergence/records.h"

namespace flowdeck {

/// What a block has taken so far.
struct Members {
  std::vector<Word> streams;    ///< As the sentence refers to them.
  std::vector<Word> variables;  ///< Slots.
  std::vector<Word> specs;      ///< A slot for each SPEC entry; 0 for one that was refused.
};

struct TearSettings {
  Real tolerance;
  /// A component group; 0 for all components, negative for none.
  Word group;
  Word option;
  Real trace_limit;
};

/// Enters a tear stream, and makes its variable-attribute record whether or not that succeeds.
bool AUSTRV(Word signed_stream, const TearSettings& tear, Word origin, Word& attribute_record);

/// Takes a tear stream; returns its variable-attribute record.
Word ATRADD(Word signed_stream, const TearSettings& tear);
/// Takes the design spec that a text record names, deleting the block that had it; returns its slot or 0.
Word ADESPC(Word name, Word number, Real value);

struct ClaimedElements {
  Word constraints = 0;
  Word equalities = 0;
};
/// Takes all that an optimization lists.
ClaimedElements ACLAIM(const ConvergedOptimization& optimization);

/// Enters a variable that has lost its tear entry again; one that has it keeps it as it is.
void restore_tear_variable(Word slot);

/// The tear table's origin for what a CONVERGENCE paragraph tears.
inline constexpr Word kByParagraph = 2;

inline bool is_generated(const Name& block) { return block.words.front() == text_word("$OLV"); }

/// Lets a generated block carry on as an identical kept one. Returns the block's ID afterwards.
Word reuse_kept_block(const BlockRecord& block);

}  // namespace flowdeck
