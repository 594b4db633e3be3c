/*
 * Deletes one block of the flowsheet, by name or by id. IU_DELUOS resolves a name and either
 * removes a macro block, with the blocks and streams inside it, or hands an ordinary block to
 * IU_DLBLK. IU_DLBLK frees the block's own data, gives the model its turn, detaches the streams
 * through IU_ZEROST and takes the block out of the hierarchy. These steps read ids from the
 * block's record, so the record itself is released last.
 */
#include <tuple>

#include "editing/deletion/records.h"
#include "editing/deletion/steps.h"
#include "editing/section_chains.h"
#include "flowdeck/editing.h"
#include "flowdeck/hierarchy.h"
#include "flowdeck/input.h"
#include "platform/message_service.h"
#include "shared/loaded_routine.h"
#include "shared/messages.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"DELUOS"};

struct ModelDeleter {
  Word model_type;
  Packed<4> library;
  Packed<5> routine;
};
// A model type that is not listed has no routine to call; type 12, for example, leads to
// KRNL_DELBLK in GASNOR.
constexpr std::array<ModelDeleter, 6> kModelDeleters{{{3, "DALNEP", "BMX_DHXBLK"},
                                                      {12, "GASNOR", "KRNL_DELBLK"},
                                                      {44, "MELDAK", "USR2_DUSER2"},
                                                      {50, "PADVIK", "USR3_DUSER3"},
                                                      {68, "SORBIN", "PIPE_DUPL02"},
                                                      {171, "TORVAQ", "HYM_DHYBLK"}}};

void release_own_data(const DeletedBlock& block) {
  Word id = block.id();
  AFFNOD_FREENOD(id);
  IU_REMBLKREF(id);
  if (block.utility_list() != 0) DMS_FREEBD(std::exchange(block.utility_list(), 0));
  // The word positions expand into the eight arguments of IU_DLEOSENT from `first` to `lists`, so
  // their order must match that parameter list.
  std::apply([&](auto... owned) { IU_DLEOSENT(id, 1, block.word(owned)...); },
             DeletedBlock::kEquationOrientedWords);
  for (const Port port : Entries<Port>::in_record(block.port_list())) release_owned_records(port);
  release_and_clear(block.port_list());
  if (block.slot_list() != 0) release_slots(CountedList{block.slot_list()}.items());
  release_and_clear(block.slot_list());
  release_and_clear(block.vary_list());
}

/// The routine is looked up on every deletion, and called for a block that has model data.
void let_model_delete(Word id) {
  const BLKREC block{id};
  const auto model = first_of(
      kModelDeleters, [&](const ModelDeleter& known) { return known.model_type == block.model_type(); });
  if (!model) return;
  const LoadedRoutine routine = LoadedRoutine::by_packed_names(model->library, model->routine);
  if (!block.stands_for_hierarchy()) routine.call_with_80_slots({&id});
}

using StreamEnd = Word& (STRREC::*)() const;

// Clears the end chosen by `end` in the stream and, when it has a class and a snapshot, in the
// snapshot too, so that both agree. Ids of zero or below are ignored.
void disconnect(Word id, StreamEnd end) {
  if (id <= 0) return;
  const STRREC stream{id};
  (stream.*end)() = 0;
  if (stream.has_class() && stream.snapshot() > 0) (STRREC{stream.snapshot()}.*end)() = 0;
}

/// A port that is not connected yet holds the stream's name.
Word stream_at(const Name& port) {
  return IU_ISBDNO(port.words.front()) == 1 ? port.words.front() : find_stream(port);
}

void disconnect(const BLKREC& block, std::span<Word> ports, StreamEnd end) {
  const Word* last_word = &block.words().back();
  for (const Word& port : ports) {
    Name entry;
    // Two words are taken because the entry may be a name; a port in the record's very last word
    // gives only one, so the copy does not read past the record.
    std::copy_n(&port, &port == last_word ? 1 : 2, entry.words.begin());
    if (port != 0) disconnect(stream_at(entry), end);
  }
}

/// Frees the record that the block's outlets share.
void DLBREF(const BLKREC& block) {
  if (block.outlets().empty() || IU_ISBDNO(block.outlets().front()) != 1) return;
  const STRREC outlet{block.outlets().front()};
  if (!outlet.has_class() || IU_ISBDNO(outlet.shared_record()) != 1) return;
  // Held as a value because the loop below also clears this field in the outlet itself, and the
  // streams after it must still be compared with the old id.
  const Word shared = outlet.shared_record();
  release(shared);
  for (const Word id : objects_below(top_level(), HDKIND::stream)) {
    if (const STRREC stream{id}; stream.has_class() && stream.shared_record() == shared)
      stream.shared_record() = 0;
  }
}

void delete_macro_block(const ModelDirectory& directory, Word number) {
  const ModelEntry entry = directory.entries()[number - 1];
  const MacroBlock macro{entry.macro_block};
  DMS_MSTAD(macro.status_object());
  DMS_PSOBJF(macro.status_object());
  IU_DLBLK(macro.main_block());
  for (const Word block : macro.inner_blocks()) IU_DLBLK(block);
  for (const Word stream : macro.inner_streams()) IU_DLSTRM(0, stream);

  const auto entries = directory.entries();
  // Closes the gap: with 5 entries and `number` 2, entries 3 to 5 move to places 2 to 4, place 5
  // is zeroed and the count becomes 4. The local `entry` keeps the removed values for the releases
  // below.
  std::ranges::copy(entries.subspan(number), entries.begin() + number - 1);
  std::ranges::fill(std::as_writable_bytes(entries.last(1)), std::byte{0});
  --directory.count();

  release_messages(macro.id(), macro.message_buffer());
  unregister(macro.id(), HDKIND::macro_block);
  release_all(entry.owned_records);
  release(macro.id());
}

void report_missing_block(const Name& name) {
  kReporter.report(1, Severity::warning, line("BLOCK: ", name, " NOT FOUND"), line("BLOCK NOT DELETED"));
}

}  // namespace

// A negative id asks for the data only: -57 frees what block 57 owns, runs the model's routine and
// releases the record, but leaves streams, sections, hierarchy and block count as they are.
void IU_DLBLK(const Word& signed_block) noexcept {
  const Word id = std::abs(signed_block);
  const bool data_only = signed_block < 0;
  if (!data_only) IU_RESET_BATCH(1, code_of(BLKREC{id}.kind()), 0, id);
  if (!BLKREC{id}.stands_for_hierarchy()) release_own_data(DeletedBlock{id});
  let_model_delete(id);
  if (data_only) {
    release(id);
    return;
  }

  // Located only now, since the model may have re-sized it.
  const BLKREC block{id};
  if (block.section() != 0) blocks_of(block.section()).drop(block);
  IU_ZEROST(id);
  unregister(id, HDKIND::block);
  CHKACC(id);
  FIXSEQ(id);
  --problem().block_count();
  note_flowsheet_changed();
  release(block.description());
  if (!block.stands_for_hierarchy()) {
    DMS_MBUFD(block.message_buffer());
    // IU_ZEROST changed the streams, not the block's port words, so the outlets can still be read
    // here.
    DLBREF(block);
  }
  DMS_MSTAD(id);
  release(id);
}

// The ends are crossed: an inlet stream ends at the block, so its destination is cleared, while an
// outlet stream starts there and loses its source.
void IU_ZEROST(const Word& block) noexcept {
  const BLKREC record{block};
  if (record.stands_for_hierarchy()) {
    for (const Name& port : record.inlet_ports()) disconnect(stream_at(port), &STRREC::destination);
    for (const Name& port : record.outlet_ports()) disconnect(stream_at(port), &STRREC::source);
  } else {
    disconnect(record, record.inlets(), &STRREC::destination);
    disconnect(record, record.outlets(), &STRREC::source);
  }
}

void IU_DELUOS(const Name& name) noexcept {
  const Name wanted = name;
  Word found = 0;
  Word unused = 0;
  Word entry = 0;
  DMS_FIMXBK(wanted, found, unused, unused, unused, entry);
  if (found == 0) {
    const Word block = find_block(wanted);
    if (block <= 0) return report_missing_block(wanted);
    IU_DELRXNR(wanted, block);
    IU_DLBLK(block);
  } else if (const Word directory = DMS_GETMDR(); directory != 0) {
    // Entries count from 1, so 0 must not reach delete_macro_block, which subtracts 1 to index the
    // directory.
    if (entry == 0) return report_missing_block(wanted);
    delete_macro_block(ModelDirectory{directory}, entry);
  }
}

}  // namespace flowdeck
