#include "editing/records.h"
#include "flowdeck/editing.h"
#include "platform/models.h"
#include "shared/hierarchy.h"
#include "shared/messages.h"

namespace flowdeck {
namespace {

constexpr Word kNoSlot = -1;

// Both by kind, from 1.
constexpr std::array<Word, 18> NODOFF{56, 16, 25, 17, 27, kNoSlot, 16, 20, 29,
                                      17, 21, 37, 36, 24, 16,      16, 15, 17};
constexpr std::array<std::string_view, 17> KNDNAM{
    "UOS-Block",   "Conv-Block",  "Cost-Block",   "Econ-Block",   "Sensitivity", "BRANTHOL",
    "Tranf-Block", "Calc-Block",  "Utility",      "Case-Study",   "Bal-Block",   "Presr-Block",
    "Regression",  "Measurement", "EOConv-Block", "BAConv-Block", "Controller"};

struct {
  bool sequence_dumped = false;
} dumps;

OBJKND normalised(OBJKND kind) { return kind == OBJKND::calculation_loop ? OBJKND::calculator_block : kind; }

/// The word of the object that names its node; null for a kind that has none.
Word* slot_of(Word id) {
  if (id == 0) return nullptr;
  const BLKREC object{id};
  const Word kind = code_of(normalised(object.kind()));
  if (kind < 1 || kind > std::ssize(NODOFF) || NODOFF[kind - 1] == kNoSlot) return nullptr;
  if (object.kind() == OBJKND::block && object.stands_for_hierarchy()) return nullptr;
  return object.address(NODOFF[kind - 1]);
}

std::optional<AFFNOD> node_of(Word id) {
  const Word* slot = slot_of(id);
  if (slot == nullptr || *slot <= 0) return std::nullopt;
  return AFFNOD{*slot};
}

Word new_node(OBJKND kind) {
  const auto node = allocate<AFFNOD>(AFFNOD::size_for(AFFNOD::kFirstCapacity));
  node.capacity() = AFFNOD::kFirstCapacity;
  const NodeKinds kinds = node_kinds();
  if (kind == kinds.convergence_block() || kind == kinds.eo_batch_block() || kind == kinds.batch_block()) {
    const auto list = allocate<AFFLST>(AFFLST::kSize);
    list.capacity() = AFFNOD::kFirstCapacity;
    node.secondary_list() = list.id();
  }
  return node.id();
}

std::string_view kind_name(OBJKND kind) {
  if (kind == OBJKND::calculation_loop) return "Calc-Loop";
  return code_of(kind) >= 1 && code_of(kind) <= std::ssize(KNDNAM) ? KNDNAM[code_of(kind) - 1] : "Unk-Block";
}

std::string_view status_text(const std::optional<AFFNOD>& node) {
  if (!node) return "(unknown)";
  if (node->status() == NodeStatus::affected) return "(affected)";
  return node->status() == NodeStatus::edited ? "(edited)" : "";
}

std::string display_text(Word id, OBJKND kind, const std::optional<AFFNOD>& node, std::size_t width) {
  std::string text{kind_name(kind)};
  if (normalised(kind) != node_kinds().case_study()) {
    Packed<20> id_text;
    ZREP_AF2IDS(code_of(normalised(kind)), id, std::ssize(id_text.words), id_text.words.data());
    text = trimmed(joined(text, " ", id_text));
  }
  return trimmed(padded(joined(text, " ", status_text(node)), width));
}

std::string dump_text(Word id) { return display_text(id, FlowsheetObject{id}.kind(), node_of(id), 80); }

void dump(Word id, bool with_pairs) {
  if (id <= 0) return;
  trace(" ", dump_text(id), with_pairs ? " affects:" : "");
  const auto node = node_of(id);
  if (!with_pairs || !node) return;
  for (const Affected& pair : node->pairs()) {
    if (pair.object > 0) trace(" ", integer(pair.code, 4), "  ", dump_text(pair.object));
  }
}

void dump_sequence(const CALSEQ& sequence, bool with_pairs) {
  constexpr std::string_view kRule = " ----------------------------";
  if (sequence.count() <= 0) return;
  trace(kRule);
  for (const Word id : sequence) dump(id, with_pairs);
  dump(glob2().case_study(), with_pairs);
  trace(kRule);
}

}  // namespace

void AFFNOD_CRTNOD(const Word& object, const Word& replaced) noexcept {
  const Word id = object;
  Word* slot = slot_of(id);
  if (slot == nullptr) return;
  Word* other_slot = slot_of(replaced);
  const Word taken = other_slot != nullptr ? std::exchange(*other_slot, 0) : 0;
  AFFNOD_FREENOD(id);
  *slot = taken > 0 ? taken : new_node(FlowsheetObject{id}.kind());
  AFFNOD{*slot}.status() = NodeStatus::edited;
}

void AFFNOD_FREENOD(const Word& object) noexcept {
  Word* slot = slot_of(object);
  if (slot == nullptr) return;
  if (*slot > 0) release(AFFNOD{*slot}.secondary_list());
  release_and_clear(*slot);
}

void AFFNOD_GETNOD(const Word& object, Word& node, Word& location, Word& pair_count,
                   Word& slot_location) noexcept {
  const Word* slot = slot_of(object);
  const auto found = node_of(object);
  node = slot != nullptr ? *slot : 0;
  location = found ? found->location() : 0;
  pair_count = found ? found->count() : 0;
  slot_location = slot != nullptr ? slot - DMS_PLEX : 0;
}

void AFFNOD_GETNAM(const Word& object, const Word& kind, const Word& node, const Word& location, char* text,
                   Word& length, std::size_t text_length) noexcept {
  const auto located = node != 0 ? std::optional{AFFNOD{At{location}, node}} : std::nullopt;
  const std::string shown = display_text(object, OBJKND{kind}, located, text_length);
  assign({text, text_length}, shown);
  length = std::ssize(shown);
}

void AFFNOD_SETAFFX(const Word& object, const Word& status, Word& before, Word& after) noexcept {
  const auto node = node_of(object);
  const NodeStatus wanted{status};
  before = after = code_of(wanted);
  if (!node) return;
  before = code_of(node->status());
  if (wanted == NodeStatus::clear) {
    node->status() = NodeStatus::none;
  } else if (node->status() != NodeStatus::edited) {
    node->status() = wanted;
  }
  after = code_of(node->status());
}

void AFFNOD_SETAFF(const Word& object, const Word& status) noexcept {
  Word unused = 0;
  AFFNOD_SETAFFX(object, status, unused, unused);
}

void AFFNOD_SETCHG(const Word& object, const Word& change) noexcept {
  if (const auto node = node_of(object)) node->change() = change;
}

void AFFNOD_ADDNOD(const Word& object, const Word& affected, const Word& code) noexcept {
  const Affected pair{affected, code};
  auto node = node_of(object);
  if (!node || affected == 0 || affected == object || contains(node->pairs(), pair)) return;
  if (node->count() >= node->capacity()) {
    node->capacity() = std::max(2 * node->capacity(), AFFNOD::kFirstCapacity);
    node->resize(AFFNOD::size_for(node->capacity()));
  }
  ++node->count();
  node->pairs().back() = pair;
}

void AFFNOD_CLRNOD(const Word& object) noexcept {
  const auto node = node_of(object);
  if (!node) return;
  std::ranges::fill(node->work_words(), 0);
  node->count() = 0;
}

void AFFNOD_HIEREDIT(const Word& level) noexcept {
  for (const HDKIND kind : {HDKIND::block, HDKIND::transfer_block, HDKIND::calculator_block,
                            HDKIND::balance_block, HDKIND::controller}) {
    for (const Word id : ObjectsBelow{level, kind, 1, 1}) AFFNOD_SETAFF(id, code_of(NodeStatus::edited));
  }
}

void AFFNOD_DUMPNOD(const Word& object) noexcept {
  if (diagnostics().affected_nodes() == 0 || glob2().calculation_sequence() <= 0) return;
  trace(" ");
  if (is_record_id(object) && diagnostics().affected_nodes() <= 1) {
    dump(object, true);
  } else {
    const bool first_time = !std::exchange(dumps.sequence_dumped, true);
    dump_sequence(CALSEQ{glob2().calculation_sequence()}, first_time || object > 0);
  }
}

}  // namespace flowdeck
