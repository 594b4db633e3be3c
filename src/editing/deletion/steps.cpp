/*
 * Empties table slots, shortens sequences and pair lists, and raises edit marks on behalf of the
 * deleters. Slots are cleared in place, while lists are rebuilt as new records and then put where
 * the old ones stood. Records named by a slot are freed before the slot is cleared, because
 * clearing wipes the only words read here that name them.
 */
#include <vector>

#include "editing/deletion/records.h"
#include "editing/deletion/steps.h"
#include "platform/message_service.h"

namespace flowdeck {
namespace {

constexpr Word kBlockVariable = 2;

// Compares magnitudes, so a negated entry goes too: removing 4 from 7, -4, 9 leaves 7, 9. The copy
// is completed before it is swapped in under the sequence's own ID, and a sequence without the ID
// is left untouched.
void remove_from(const SEQREC& sequence, Word id) {
  const auto entries = sequence.entries();
  const Word kept = std::ranges::count_if(entries, [id](Word entry) { return std::abs(entry) != id; });
  if (kept == std::ssize(entries)) return;

  const Owned shorter{allocate<SEQREC>(SEQREC::size_for(kept))};
  std::ranges::copy(sequence.header(), shorter.address());
  // Must come before the loop, because entries() and flags() take their length, and flags() its
  // position, from this count.
  shorter.count() = kept;
  for (std::size_t from = 0, to = 0; from < entries.size(); ++from) {
    if (std::abs(entries[from]) == id) continue;
    shorter.entries()[to] = entries[from];
    // The target index advances here, after both writes, so an entry and its flag stay at the same
    // place.
    shorter.flags()[to++] = sequence.flags()[from];
  }
  DMS_BDSWAP(sequence.id(), shorter.id());
}

}  // namespace

void CLRACC(Word slot) {
  const FSOPT options = flowsheet_options();
  // Slots outside the table and slots already free are ignored, so lists that share a slot can
  // both be released.
  if (!options.variables().has(slot) || options.variables()[slot].is_free()) return;
  const ACCTAB entry = options.variables()[slot];
  const ACCTB2 detail = options.variable_details()[slot];
  if (detail.object_kind() == kBlockVariable) release(detail.label_record());
  release_all(
      std::array{detail.eo_name_record(), detail.description_record(), detail.variable_name_record()});

  // Saved because clear() wipes it; it is written back below as the former object, next to the
  // released marks.
  const Word object = entry.object();
  entry.clear();
  detail.clear();
  entry.object() = detail.object_kind() = ACCTAB::kReleased;
  entry.former_object() = object;
}

void CLRSPC(Word slot) {
  const FSOPT options = flowsheet_options();
  if (!options.specs().has(slot)) return;
  const SPCTAB spec = options.specs()[slot];
  const SpecDetail detail = options.spec_details()[slot];
  release_owned_records(spec);
  release_chain(detail.first_statement());
  // These words may hold negated IDs, so the magnitude is what gets released.
  for (const Word owned : SpecDetail::kOwnedRecordWords) release(std::abs(detail.word(owned)));
  spec.clear();
  detail.clear();
}

// `from` should be a real owner: with 0, every entry without an owner would match and pass to
// `to`.
void hand_over(Word from, Word to) {
  for (const SPCTAB spec : flowsheet_options().specs()) {
    if (spec.convergence_block() == from) spec.convergence_block() = to;
  }
  for (const ACCTAB entry : flowsheet_options().variables()) {
    if (entry.accessor() == from) entry.accessor() = to;
  }
}

void FIXSEQ(Word id) {
  for (const Word sequence : objects_below(top_level(), HDKIND::sequence)) remove_from(SEQREC{sequence}, id);
}

void release_slots(std::span<const Word> slots) {
  for (const Word slot : slots) CLRACC(slot);
}

// For ID 8, the list 5,1, 0,0, -8,2, 6,3 becomes 5,1, 6,3, 0,0: one pair is removed, so the new
// list has room for three. An odd word at the end would not be carried over.
void drop_pairs_of(Word id) {
  Word& list = flowsheet_options().pair_list();
  if (list == 0) return;
  const auto words = words_of(list);
  const std::size_t pairs = words.size() / 2;
  std::size_t removed = 0;
  std::vector<Word> kept;
  for (std::size_t k = 0; k < 2 * pairs; k += 2) {
    if (std::abs(words[k]) == id) {
      ++removed;
    } else if (words[k] != 0) {
      kept.insert(kept.end(), {words[k], words[k + 1]});
    }
  }
  // Only the object's own pairs leave; a pair emptied before keeps its room, as zeros at the end.
  kept.resize(2 * (pairs - removed));
  // The new list is stored and its ID put in place before the old record is freed.
  release(std::exchange(list, store(kept).id()));
}

void unregister(Word id, HDKIND kind) { DMS_RHIER(id, code_of(kind)); }

// The count falls without a test, so call this once for an object that was counted.
void unregister(Word id, HDKIND kind, Word& count) {
  unregister(id, kind);
  --count;
}

void release_messages(Word id, Word buffer) {
  DMS_MBUFD(buffer);
  DMS_MSTAD(id);
}

void note_economics_changed() {
  if (settings().any_edit_mode())
    edit_marks().input_changed() = edit_marks().record().economics_changed() = 1;
}

void note_flowsheet_changed() {
  // Narrower than note_economics_changed(), which acts in any edit mode.
  if (!settings().edit_run()) return;
  const EditRecord record = edit_marks().record();
  edit_marks().input_changed() = record.connections_changed() = record.sequence_changed() =
      record.streams_changed() = 1;
}

}  // namespace flowdeck
