#include "standin/store.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <utility>

#include "shared/messages.h"
#include "shared/records/globals.h"
#include "standin/calls.h"
#include "standin/fresh.h"
#include "standin/messages.h"
#include "standin/space.h"
#include "standin/standin.h"

namespace flowdeck {
namespace {

using standin::fail;
using standin::note_call;
using standin::Run;

constexpr int kSlotBits = 32;
/// The last one whose IDs have 12 digits.
constexpr Word kLastGeneration = 231;

/// The words of a record. A record of one kind answers the calls for the other kind as well.
struct Contents {
  enum class Kind { integers, reals, mixed };

  Kind kind = Kind::integers;
  Run first;
  Run second;  ///< The real part of a mixed record.

  Run& integers() { return first; }
  Run& reals() { return kind == Kind::mixed ? second : first; }

  /// The same words, as a mixed record has them.
  Contents as_mixed() const {
    return kind == Kind::reals ? Contents{Kind::mixed, {}, first} : Contents{Kind::mixed, first, second};
  }
};
using Kind = Contents::Kind;

struct Slot {
  Word id = 0;  ///< 0 while the slot is free.
  Word generation = 0;
  bool kept = false;
  Contents contents;

  bool counts() const { return id != 0 && !kept; }
};

struct {
  standin::Space space;
  std::vector<Slot> slots;
  std::deque<Word> free_slots;  ///< Oldest first, so that a stale ID stays dead for long.
  Word live_count = 0;
  Word identifiers_given = 0;
} state;

Word slot_number(Word id) { return id & ((Word{1} << kSlotBits) - 1); }

Slot* used_slot(Word number) {
  return number > 0 && number < std::ssize(state.slots) && state.slots[number].id != 0 ? &state.slots[number]
                                                                                       : nullptr;
}

Slot* find_slot(Word id) {
  Slot* slot = used_slot(slot_number(id));
  return slot != nullptr && slot->id == id ? slot : nullptr;
}

Slot& slot_of(const char* call, Word id) {
  Slot* slot = find_slot(id);
  if (slot == nullptr) fail(call, "no record has the ID", id);
  return *slot;
}

Contents& contents_of(const char* call, Word id) { return slot_of(call, id).contents; }

Run take(const char* call, Word size) {
  if (size < 0) fail(call, "a record cannot have the size", size);
  const std::optional<Run> run = state.space.take(size);
  if (!run) fail(call, "the store has no room for a record of size", size);
  return *run;
}

/// Returns the new location.
Word resize(const char* call, Word id, Run& run, Word size) {
  if (size < 0) fail(call, "a negative size for the record", id);
  const std::optional<Run> resized = state.space.resize(run, size);
  if (!resized) fail(call, "the store has no room to grow the record", id);
  run = *resized;
  return run.location;
}

/// Returns the new record's ID.
Word enter(const Contents& contents) {
  if (state.free_slots.empty()) {
    state.free_slots.push_back(std::ssize(state.slots));
    state.slots.emplace_back();
  }
  const Word number = state.free_slots.front();
  state.free_slots.pop_front();
  Slot& slot = state.slots[number];
  slot.generation = slot.generation % kLastGeneration + 1;
  slot.id = (slot.generation << kSlotBits) + number;
  slot.contents = contents;
  ++state.live_count;
  return slot.id;
}

void free_record(const char* call, Word id_or_slot) {
  if (id_or_slot == 0 || !given(id_or_slot)) return;
  Slot* by_number = used_slot(id_or_slot);
  Slot& slot = by_number != nullptr ? *by_number : slot_of(call, id_or_slot);
  if (slot.kept) return;
  state.space.release(slot.contents.first);
  state.space.release(slot.contents.second);
  state.free_slots.push_back(slot_number(std::exchange(slot.id, 0)));
  --state.live_count;
}

void replace_in_chain(const ChainHead& chain, Word existing, Word replacement) {
  for (Word* link = &chain.first; names_record(*link); link = &Link{*link}.next()) {
    if (*link == existing) *link = replacement;
  }
  if (chain.last == existing) chain.last = replacement;
}

}  // namespace

namespace standin {

void fail(std::string_view call, std::string_view trouble, Word value) {
  std::fflush(nullptr);
  std::fputs(joined(call, ": ", trouble, " ", std::to_string(value), "\n").c_str(), stderr);
  std::abort();
}

void start_store() {
  constexpr Word kGlobalRecordSize = 256;
  constexpr Word kEditRecordSize = 128;
  state.space.clear();
  state.free_slots.clear();
  state.slots.assign(GLOB3::kId + 1, {});
  state.live_count = state.identifiers_given = 0;
  for (const Word id : {GLOB2::kId, GLOB3::kId}) {
    state.slots[id] = {.id = id, .kept = true, .contents = {.first = take(__func__, kGlobalRecordSize)}};
  }
  edit_marks().record_id() = allocate(kEditRecordSize).id();
  keep_record(edit_marks().record_id());
}

void keep_record(Word id) {
  if (!std::exchange(slot_of(__func__, id).kept, true)) --state.live_count;
}

std::vector<Word> live_record_ids() {
  std::vector<Word> ids;
  for (const Slot& slot : state.slots) {
    if (slot.counts()) ids.push_back(slot.id);
  }
  return ids;
}

}  // namespace standin

Word standin_live_records() { return state.live_count; }

void DMS_ALLOCI(const Word& size, Word& id, Word& location) {
  const Run run = take(__func__, size);
  id = enter({Kind::integers, run});
  location = run.location;
}

void DMS_ALLOCR(const Word& size, Word& id, Word& location) {
  const Run run = take(__func__, size);
  id = enter({Kind::reals, run});
  location = run.location;
}

void DMS_ALLOCM(const Word& integers, const Word& reals, Word& id, Word& integer_location,
                Word& real_location, Word&) {
  const Contents contents{Kind::mixed, take(__func__, integers), take(__func__, reals)};
  id = enter(contents);
  integer_location = contents.first.location;
  real_location = contents.second.location;
}

void DMS_RALOCI(const Word& id, const Word& size, Word& location) {
  location = resize(__func__, id, contents_of(__func__, id).integers(), size);
}

void DMS_RALOCR(const Word& id, const Word& size, Word& location) {
  location = resize(__func__, id, contents_of(__func__, id).reals(), size);
}

void DMS_RALOCM(const Word& id, const Word& integers, const Word& reals, Word& integer_location,
                Word& real_location, Word&) {
  // Any of these may be a word of the record, which is about to move.
  const Word record = id;
  const Word real_count = reals;
  Contents& contents = contents_of(__func__, record);
  contents = contents.as_mixed();
  resize(__func__, record, contents.first, integers);
  real_location = resize(__func__, record, contents.second, real_count);
  integer_location = contents.first.location;
}

Word DMS_LOCATI(const Word& id) { return contents_of(__func__, id).integers().location; }
Word DMS_LOCATR(const Word& id) { return contents_of(__func__, id).reals().location; }
// A translator that walks a paragraph's chain asks of each sentence whether it is still a record.
Word DMS_LENTHI(const Word& id) {
  standin::take_in_hand(id);
  return contents_of(__func__, id).integers().size;
}
Word DMS_LENTHR(const Word& id) { return contents_of(__func__, id).reals().size; }

void DMS_LOCATM(const Word& id, Word& integer_location, Word& real_location, Word&) {
  const Contents contents = contents_of(__func__, id).as_mixed();
  integer_location = contents.first.location;
  real_location = contents.second.location;
}

void DMS_LENTHM(const Word& id, Word& integers, Word& reals) {
  const Contents contents = contents_of(__func__, id).as_mixed();
  integers = contents.first.size;
  reals = contents.second.size;
}

void DMS_ATFREE(const Word& id) { free_record(__func__, id); }

// No record owns another in the eyes of this store.
void DMS_FREEBD(const Word& id) { free_record(__func__, id); }

void DMS_BDSWAP(const Word& first, const Word& second) {
  std::swap(contents_of(__func__, first), contents_of(__func__, second));
}

Word DMS_ISBDNO(const Word& id) { return find_slot(id) != nullptr ? 1 : 0; }

void DMS_ATLOOK(const Word& slot, Word&, Word& in_use, Word&, Word&, Word&, Word&, Word&) {
  in_use = used_slot(slot) != nullptr ? 1 : 0;
}

void DMS_ACHAIN(Word& first, Word& last, const Word& id, const Word& location) {
  const Link link{At{location}, id};
  link.next() = 0;
  (names_record(first) ? Link{last}.next() : first) = link.id();
  last = link.id();
}

// Streams may still carry the earlier definition, so it stays allocated, as the engine's own.
void DMS_ABEAD(const Word& existing, const Word& replacement) {
  const Link earlier{existing};
  const Link later{replacement};
  note_call(__func__, {earlier.id(), later.id()});
  later.next() = earlier.next();
  const Problem chains = problem();
  for (const ChainHead& chain :
       {chains.stream_attributes(), chains.substream_attributes(), chains.substream_classes(),
        chains.substreams(), chains.stream_classes(), glob2().substream_classes()}) {
    replace_in_chain(chain, earlier.id(), later.id());
  }
  standin::keep_record(earlier.id());
}

void DMS_SIMBEAD(const Word& on) { note_call(__func__, {on}); }

void DMS_UNLOCK(const Word& id) { note_call(__func__, {id}); }

void DMS_GETGUID(Word* identifier) {
  constexpr Word kIdentifierWords = 4;
  std::fill_n(identifier, kIdentifierWords, ++state.identifiers_given);
}

}  // namespace flowdeck
