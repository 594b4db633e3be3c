/*
 * Deletes sequences, connections, batch blocks and triggers, and strips references to a block from
 * reactions. A deleter takes its object out of the chains, sequences or hierarchy that name it,
 * frees what the object owns through the shared steps, and frees the object's own record last,
 * because its words are read until then. Where the argument is signed, a negative ID leaves the
 * record itself in place.
 */
#include "editing/deletion/records.h"
#include "editing/deletion/steps.h"
#include "flowdeck/editing.h"
#include "flowdeck/hierarchy.h"
#include "flowdeck/input.h"
#include "platform/message_service.h"
#include "shared/records/batch.h"

namespace flowdeck {
namespace {

/// A sequence stands in other sequences as its ID plus this.
Word nested_sequence_offset() { return id_base() / 4; }

// Owned entries lie in the lowest quarter of each half of the ID base. If the base were 1000,
// entry 120 would pass (120 < 250), while 370, the nested form of 120, would not, so a nested
// sequence is not freed along with its parent.
bool is_owned_by_sequence(Word entry, Word flag) {
  return flag == node_kinds().sequence_owned() && entry > 0 &&
         entry % (id_base() / 2) < nested_sequence_offset();
}

void remove_references(const Reaction& reaction, Word block) {
  if (reaction.reference_count() <= 0) return;
  ReactionReferences list{reaction.references()};
  const auto references = list.first(reaction.reference_count());
  const auto end = std::remove_if(references.begin(), references.end(),
                                  [block](const ReactionReference& entry) { return entry.block == block; });
  if (end == references.end()) return;
  // The new count is taken before the resize, since both iterators point into the list that is
  // about to shrink. With one of three references removed, the size goes from 19 words to 13.
  reaction.reference_count() = end - references.begin();
  list.resize(ReactionReferences::size_for(reaction.reference_count()));
}

}  // namespace

void IU_DELEBS(const Word& object) noexcept {
  const LevelObject record{object};
  for (const Entry entry : record.entries()) release(entry.words().front());
  // The chain comes from the current level and is not looked up from the object, so the object's
  // level must be current at the call.
  const HIERDT level{current_level()};
  IU_RCHAIN(level.last_chained_object(), level.first_chained_object(), record.id(), record.location());
  release(record.id());
}

void IU_DELRXNR(const Name&, const Word& block) noexcept {
  const Word id = block;
  for (const Reaction reaction : Chain<Reaction>{glob2().first_reaction(), glob2().reaction_count()})
    remove_references(reaction, id);
}

void IU_DELSEQ(const Word& signed_sequence) noexcept {
  const SignedId target{signed_sequence};
  const SEQREC sequence{target.id};
  unregister(target.id, HDKIND::sequence, flowsheet_options().sequence_count());
  for (Word k = 0; k < sequence.count(); ++k) {
    if (is_owned_by_sequence(sequence.entries()[k], sequence.flags()[k])) release(sequence.entries()[k]);
  }
  // A kept record keeps its ID, so sequences that nest it may go on naming it.
  if (target.keep_record) return;
  FIXSEQ(target.id + nested_sequence_offset());
  release(target.id);
}

void IU_DLCNNB(const Word& block) noexcept {
  const Section section{BLKREC{block}.section()};
  // Points at the word that names the current entry: the section's head first, then the previous
  // entry's next word. Removing 8 from 5, 8, 9 therefore writes 9 into entry 5.
  Word* link = &section.first_connection();
  for (const BlockConnection entry : Chain<BlockConnection>{*link, section.connection_count()}) {
    if (entry.block() == block) {
      // The successor is read before the entry is freed, and the return stops the walk from
      // stepping on from a freed entry. Only the first match goes.
      release(std::exchange(*link, entry.next()));
      --section.connection_count();
      return;
    }
    link = &entry.next();
  }
}

void IU_FCNNCH(const Word& section) noexcept {
  const Section owner{section};
  // The head is zeroed before the chain is freed, so the section does not name freed entries.
  release_chain(std::exchange(owner.first_connection(), 0));
  owner.connection_count() = 0;
}

void IU_DLHECV(const Word& signed_batch_block) noexcept {
  const SignedId target{signed_batch_block};
  if (target.id == 0) return;
  IU_RESET_BATCH(0, kAlwaysRestore, 0, target.id);
  AFFNOD_FREENOD(target.id);
  const BATBLK block{target.id};
  // The kind is read from the record and must match the one it was registered under.
  unregister(target.id, block.is_sequential() ? HDKIND::batch_block : HDKIND::eo_batch_block);
  release_all(block.owned_records());
  release_messages(target.id, block.message_buffer());
  if (!target.keep_record) release(target.id);
}

void IU_DELTRNS(const Word& transition) noexcept {
  const Trigger record{transition};
  release(record.description());
  release_slots(record.first_slots());
  release_slots(record.second_slots());
  release(record.owned_record());
  unregister(record.id(), HDKIND::transition);
  release(record.id());
}

void IU_DELSNSR(const Word& sensor) noexcept {
  const Trigger record{sensor};
  IU_RESET_BATCH(1, code_of(record.kind()), 0, record.id());
  // A sensor may carry an affected node, which would be lost with it.
  AFFNOD_FREENOD(record.id());
  release(record.description());
  release_slots(record.first_slots());
  unregister(record.id(), HDKIND::sensor);
  DMS_MSTAD(record.id());
  release(record.id());
  edit_marks().input_changed() = 1;
}

}  // namespace flowdeck
