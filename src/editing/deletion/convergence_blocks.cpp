/*
 * Deletes convergence blocks and the tears they solve. IU_DELCVG removes the block's tears one by
 * one through DELTRC, takes the block out of the sequences, the convergence order and the
 * hierarchy, and then either files its record among the kept blocks or frees it with IU_ZAPCVG.
 * IU_DELTRS sends a single tear through the same DELTRC. A tear's key is either a stream's record
 * id or a number within the variable table, and is_record_id tells them apart.
 */
#include "editing/deletion/records.h"
#include "editing/deletion/steps.h"
#include "flowdeck/editing.h"
#include "shared/messages.h"
#include "shared/variable_access.h"

namespace flowdeck {
namespace {

constexpr Word kAnyBlock = 0;

// Signs are ignored in the match, so key -7 finds an entry holding 7 or -7. Key 0 finds nothing,
// because DELTRC leaves 0 in the entries it erases.
std::optional<Tear> find_tear(Word key, bool traced) {
  const FSOPT options = flowsheet_options();
  const bool is_stream = is_record_id(std::abs(key));
  if (!is_stream && std::abs(key) > options.variables().count()) {
    if (traced && key != ACCTAB::kReleased)
      trace(" STREAM #", integer(key, 10), " IS NOT A STREAM OR FORTRAN TEAR.IT WILL NOT BE DELETED.");
    return std::nullopt;
  }
  const auto tear = first_of(options.tears(), [key](const Tear& entry) {
    return key != 0 && std::abs(entry.key()) == std::abs(key);
  });
  if (!tear && is_stream && traced)
    trace(" STREAM ", stream_name(std::abs(key)), " IS NOT A TEAR STREAM.IT WILL NOT BE DELETED.");
  return tear;
}

/// Hands a tear variable back to the block that holds it, with the code it had.
void untear_variable(const ACCTAB& entry) {
  if (entry.negated_holder() < 0) entry.accessor() = -entry.negated_holder();
  entry.negated_holder() = 0;
  if (entry.negated_former_code() < 0) {
    Word& code = AccessVector{VectorKind::codes}.at(entry.codes_position());
    // The code keeps its present sign and takes back its former size: with -5 saved, a negative
    // code becomes -5 and any other becomes 5. The saved value is then zeroed, so a second call
    // changes nothing.
    code = code < 0 ? entry.negated_former_code() : -entry.negated_former_code();
  }
  entry.negated_former_code() = 0;
}

/// The variable's entry is left alone when it belongs to another block than `block`.
void DELTRC(Word mode, Word key, Word block, bool traced) {
  if (mode == kForgetUserTear) IU_USRTRS(kRemoveUserTear, key);
  const auto tear = find_tear(key, traced);
  if (!tear) return;
  const FSOPT options = flowsheet_options();
  // Looked up before the tear is erased, since erasing it zeroes the slot that leads here.
  const ACCTAB entry = options.variables()[tear->slot()];
  // In this mode a tear with a positive key and an odd origin stays in the list: origin 3 becomes
  // 1, whereas a tear of origin 2 is erased.
  const bool survives = mode == kSpareUserTear && tear->key() > 0 && tear->origin() % 2 != 0;
  if (survives) {
    tear->origin() = 1;
  } else {
    tear->key() = tear->slot() = 0;
  }
  // The holder is marked before the code below can change or clear the accessor that names it.
  if (names_record(entry.accessor())) FDBREC{entry.accessor()}.counts().lost_member() = 1;

  const bool is_stream = is_record_id(std::abs(key));
  --(is_stream ? options.tear_stream_count() : options.tear_variable_count());
  if (block != kAnyBlock && entry.accessor() != block) return;
  if (!is_stream) {
    untear_variable(entry);
  } else if (survives) {
    entry.accessor() = 0;
  } else {
    CLRACC(entry.row());
  }
}

/// Afterwards the tear list holds the streams themselves, by which a kept block is recognised.
/// A caller that asks for no notes gets none from the tears either.
void delete_tears(const FDBREC& block, bool traced) {
  for (Word& tear : block.counts().tears()) {
    // A negative entry holds the key itself, so -40 removes the tear with key 40 and the entry
    // stays -40. A positive entry is a row of the variable table.
    if (tear < 0) DELTRC(kSpareUserTear, -tear, block.id(), traced);
    if (tear <= 0) continue;
    const ACCTAB entry = flowsheet_options().variables()[tear];
    const bool released = entry.object() == ACCTAB::kReleased;
    // A row is replaced by the object it refers to: row 6 with object 2210 turns the entry into
    // 2210. A released variable gives its former object and is not removed a second time.
    tear = released ? entry.former_object() : entry.object();
    if (!released && tear != 0) DELTRC(kSpareUserTear, tear, block.id(), traced);
  }
}

void disown_specs_and_variables(const FDBREC& block, const Name& name, bool traced) {
  const FSOPT options = flowsheet_options();
  const BlockCounts counts = block.counts();
  const auto specs = options.specs();
  for (const Word slot : counts.specs()) {
    if (!specs.has(slot)) continue;
    if (traced && !counts.optimizes() && specs[slot].slot_count() != 0)
      trace(" CONVERGENCE BLOCK ", name, " FOR DESIGN SPEC ", options.spec_details()[slot].name(),
            " IS DELETED");
  }
  hand_over(block.id(), 0);
  if (traced && counts.optimizes() && counts.optimization() != 0)
    trace(" CONVERGENCE BLOCK ", name, " FOR OPTIMIZATION ", Optimization{counts.optimization()}.name(),
          " IS DELETED");
}

// The whole order is released as soon as it names the block, not just the block's place in it. An
// order without the block is left alone.
void leave_convergence_order(Word block, const Name& name, bool traced) {
  Word& order = flowsheet_options().convergence_order();
  if (!contains(words_of(order), block)) return;
  release_and_clear(order);
  if (!traced) return;
  trace(" CONVERGENCE BLOCK ", name, " APPEARS IN CONVERGENCE ORDER.");
  trace(" THE CONVERGENCE ORDER IS DELETED");
}

void keep(Word block, const Name& name, Word level) {
  const std::string container = level_name(level, 100);
  Word entry = 0;
  HADIR_ADDOBJ(kept_convergence_blocks(), container.data(), name, block, entry, container.size());
}

}  // namespace

void IU_DELCVG(const Word& signed_block, const Word& notes) noexcept {
  const SignedId target{signed_block};
  const bool traced = notes == 1 && settings().traces_deletions();
  const Name name = name_of(target.id);
  const FDBREC block{target.id};
  const BlockCounts counts = block.counts();
  // A block without entries is left entirely as it is, still registered.
  if (counts.entry_count() == 0) return;

  if (counts.method_family() == 1) release_and_clear(counts.family_record());
  AFFNOD_FREENOD(target.id);
  delete_tears(block, traced);
  disown_specs_and_variables(block, name, traced);
  drop_pairs_of(target.id);
  FIXSEQ(target.id);
  leave_convergence_order(target.id, name, traced);

  // Read while the block is still registered, because keep() needs the level it was in.
  const Word level = container_of(target.id);
  unregister(target.id, HDKIND::convergence_block, problem().convergence_block_count());
  // Copied after unregister has been given the problem's count, so that both counts agree.
  glob2().convergence_block_count() = problem().convergence_block_count();
  if (target.keep_record) {
    keep(target.id, name, level);
  } else {
    IU_ZAPCVG(target.id);
  }
}

void IU_ZAPCVG(const Word& block) noexcept {
  const ConvergenceRecord record{block};
  if (record.message_buffer() > 0) release_messages(record.id(), record.message_buffer());
  release(record.id());
}

void IU_DELTRS(const Word& mode, const Word& key) noexcept {
  // With kAnyBlock the variable's entry is restored or cleared whichever block holds it.
  DELTRC(mode, key, kAnyBlock, settings().traces_deletions());
}

}  // namespace flowdeck
