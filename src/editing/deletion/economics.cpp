/*
 * Deletes the economic records of a flowsheet: priced materials, cost sections, utilities and cost
 * blocks. Every entry point notes that the economics changed, and only kDelete goes on to
 * unregister and release the record itself; other modes stop earlier and leave it in place. A cost
 * block is also taken out of the lists of the records that use it.
 */
#include <tuple>

#include "editing/deletion/records.h"
#include "editing/deletion/steps.h"
#include "flowdeck/editing.h"
#include "platform/message_service.h"
#include "platform/models.h"

namespace flowdeck {
namespace {

constexpr Word kRedefine = 2;
/// By cost-block type, from 1.
constexpr std::array<Word, 13> kCostStatusCodes{-32, -33, -34, -27, -26, -28, -35,
                                                -36, -29, -30, -31, -37, -38};

// `kind` and `count` must belong together, since unregister receives both. In other modes the
// owned records are still released, and their words are cleared so that the surviving record holds
// no freed ids.
void delete_material(Word id, Word mode, HDKIND kind, Word& count) {
  note_economics_changed();
  CHKACC(id);
  FIXSEQ(id);
  for (Word& owned : PricedMaterial{id}.owned_records()) release_and_clear(owned);
  if (mode != kDelete) return;
  unregister(id, kind, count);
  release(id);
}

std::span<Word> users_of(const CostBlock& block) {
  constexpr std::size_t kUserCount = 18;
  constexpr std::size_t kUsersPosition = 19;
  std::array<Word, 44> layout{};
  std::apply([&](auto&... result) { ICHK_CBADRA(block.model(), block.data(), &result...); }, layout);
  // The routine's 44 results include the number of users and where they start, counted from 1:
  // data at 5000 and a start of 31 give a span from 5030.
  return span_of(block.data() + layout[kUsersPosition] - 1, layout[kUserCount]);
}

/// The lists keep their length, and the value that moves into a vacated place is not looked at.
void remove_cost_block(const CostBlockUser& user, Word block) {
  const auto blocks = words_of(user.cost_blocks());
  for (std::size_t k = 0; k < blocks.size(); ++k) {
    if (blocks[k] != block) continue;
    // Removing 9 from 7, 9, 4 leaves 7, 4, 4. The amounts run parallel to the blocks and are
    // shifted from the same place, so each block keeps its own amount.
    std::ranges::copy(blocks.subspan(k + 1), blocks.begin() + k);
    const auto amounts = RealRecord{user.amounts()}.reals(0, std::ssize(blocks));
    std::ranges::copy(amounts.subspan(k + 1), amounts.begin() + k);
  }
}

}  // namespace

void IU_DELBYP(const Word& byproduct, const Word& mode) noexcept {
  delete_material(byproduct, mode, HDKIND::byproduct, problem().byproduct_count());
}

void IU_DELPRD(const Word& product, const Word& mode) noexcept {
  delete_material(product, mode, HDKIND::product, problem().product_count());
}

void IU_DELRAW(const Word& raw_material, const Word& mode) noexcept {
  delete_material(raw_material, mode, HDKIND::raw_material, glob2().raw_material_count());
}

void IU_DELWAS(const Word& waste, const Word& mode) noexcept {
  delete_material(waste, mode, HDKIND::waste, problem().waste_count());
}

void IU_DELCSC(const Word& cost_section, const Word& mode) noexcept {
  const CostSection section{cost_section};
  const Word how = mode;
  note_economics_changed();
  if (how == kRedefine) release_and_clear(section.first_record());
  CHKACC(section.id());
  FIXSEQ(section.id());
  if (how != kDelete) return;
  // A section that was never defined again still owns its first record.
  release_and_clear(section.first_record());
  release_owned_records(section);
  unregister(section.id(), HDKIND::cost_section, problem().cost_section_count());
  release_with_messages(section);
}

void IU_DELUTL(const Word& utility, const Word& mode) noexcept {
  const DeletedUtility record{utility};
  const bool deleting = mode == kDelete;
  if (record.is_global()) KVGLB_DELETE_F(record.id(), "f");
  AFFNOD_FREENOD(record.id());
  note_economics_changed();
  // A utility that is only being redefined skips these two steps, unlike a material or a cost
  // block.
  if (deleting) {
    CHKACC(record.id());
    FIXSEQ(record.id());
  }
  // What the references own is released first, as it is reached through the record that the next
  // step frees.
  if (record.block_references() != 0) release_owned_records(BlockReferences{record.block_references()});
  release_and_clear(record.block_references());
  if (!deleting) return;
  release_owned_records(record);
  unregister(record.id(), HDKIND::utility, problem().utility_count());
  release_with_messages(record);
}

void IU_DELCBK(const Word& cost_block, const Word& mode) noexcept {
  const CostBlock block{cost_block};
  const bool deleting = mode == kDelete;
  note_economics_changed();
  AFFNOD_FREENOD(block.id());
  CHKACC(block.id());
  FIXSEQ(block.id());
  for (const Word owned : CostBlock::kOwnedRecordWords) release_and_clear(block.word(owned));
  for (const Word user : users_of(block)) {
    // Words that do not name a record are passed over.
    if (names_record(user)) remove_cost_block(CostBlockUser{user}, block.id());
  }
  if (!deleting) return;

  unregister(block.id(), HDKIND::cost_block, problem().cost_block_count());
  release_messages(block.id(), block.message_buffer());
  // Types count from 1, so type 4 uses the fourth code, -27. A type outside 1 to 13 has no code
  // and sets no status.
  if (block.type() >= 1 && block.type() <= std::ssize(kCostStatusCodes))
    DMS_SSOBJD(kCostStatusCodes[block.type() - 1], block.id());
  release(block.id());
}

}  // namespace flowdeck
