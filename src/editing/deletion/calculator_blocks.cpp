/*
 * Deletes calculator blocks and transfer blocks. Both entry points take a signed id, reset the
 * batch state, release what the block owns, unregister it and drop its pairs. SignedId also tells
 * whether the block's own record has to outlive the call.
 */
#include "editing/deletion/records.h"
#include "editing/deletion/steps.h"
#include "flowdeck/editing.h"
#include "flowdeck/hierarchy.h"
#include "shared/messages.h"

namespace flowdeck {

void IU_DELFOR(const Word& signed_block, const Word& mode) noexcept {
  const SignedId target{signed_block};
  const bool out_of_sequences = mode == kDelete;
  const FSOPT options = flowsheet_options();
  AFFNOD_FREENOD(target.id);
  const auto entry =
      first_of(options.calculators(), [&](const Calculator& known) { return known.block() == target.id; });
  if (!entry) {
    if (settings().traces_deletions())
      trace(" INVALID FORTRAN BLOCK ", name_of(target.id), " WILL NOT BE DELETED");
    return;
  }

  IU_RESET_BATCH(target.batch_code(), code_of(node_kinds().calculator_block()), 0, target.id);
  release_slots(options.slots_of(*entry));
  // In a mode other than kDelete this step is skipped, while the rest of the removal still takes
  // place.
  if (out_of_sequences) FIXSEQ(target.id);
  unregister(target.id, HDKIND::calculator_block, problem().calculator_block_count());
  const CalculatorBlock block{target.id};
  release_owned_records(block);
  if (!target.keep_record) release_with_messages(block);

  // The details are found through the entry's row, so they are fetched before the entry is cleared
  // below; the statement chain is likewise released before the details that lead to it are
  // cleared.
  const CalculatorDetail detail = options.calculator_details()[entry->row()];
  release_owned_records(*entry);
  release_chain(detail.first_statement());
  entry->clear();
  detail.clear();
  drop_pairs_of(target.id);
}

void IU_DELTRF(const Word& signed_block) noexcept {
  const SignedId target{signed_block};
  const TransferBlock block{target.id};

  // The batch state goes back first, while the block's variables still exist.
  IU_RESET_BATCH(target.batch_code(), code_of(block.kind()), 0, target.id);
  AFFNOD_FREENOD(target.id);
  release(block.owned_record());
  release_slots(block.counts().slots());
  FIXSEQ(target.id);
  unregister(target.id, HDKIND::transfer_block, problem().transfer_block_count());
  if (!target.keep_record) release_with_messages(block);
  drop_pairs_of(target.id);
}

}  // namespace flowdeck
