/// The steps from which the deleters are written.
#pragma once

#include "shared/hierarchy.h"
#include "shared/records/objects.h"

namespace flowdeck {

/// The argument of a deleter that keeps the object's record when its ID is negated.
struct SignedId {
  explicit SignedId(Word signed_id) : id(std::abs(signed_id)), keep_record(signed_id < 0) {}
  /// What IU_RESET_BATCH is told.
  Word batch_code() const { return keep_record ? 2 : 1; }
  Word id;
  bool keep_record;
};

/// The mode in which a deleter deletes; in any other it only cleans up.
inline constexpr Word kDelete = 1;

// What happens to the convergence block of a spec that goes away.
inline constexpr Word kMarkBlock = 1;
inline constexpr Word kDeleteBlock = 2;
// The forms of a spec.
inline constexpr Word kDesignSpec = 1;
inline constexpr Word kConstraint = 2;
inline constexpr Word kReportScaleSlot = 1;
// The modes in which a tear is deleted.
inline constexpr Word kSpareUserTear = 0;
inline constexpr Word kForgetUserTear = 1;
inline constexpr Word kDropTear = 2;
// What the user tear-stream list is asked to do.
inline constexpr Word kRemoveUserTear = -2;

/// Deletes every object that accesses a variable of `object`.
void CHKACC(Word object);
/// Releases an accessed-variable slot.
void CLRACC(Word slot);
/// Releases a spec slot.
void CLRSPC(Word slot);
/// Gives every accessed variable and spec of one owner to another; an owner of 0 is none.
void hand_over(Word from, Word to);
/// Removes an ID from every sequence.
void FIXSEQ(Word id);

void release_slots(std::span<const Word> slots);
void drop_pairs_of(Word id);
void unregister(Word id, HDKIND kind);
void unregister(Word id, HDKIND kind, Word& count);
/// Frees an object's message buffer and status.
void release_messages(Word id, Word buffer);

template <class Object>
void release_with_messages(const Object& object) {
  release_messages(object.id(), object.message_buffer());
  release(object.id());
}

template <class Object>
void release_owned_records(const Object& object) {
  release_words(object, Object::kOwnedRecordWords);
}

// These mark the edit record in an edit run.
void note_economics_changed();
void note_flowsheet_changed();

}  // namespace flowdeck
