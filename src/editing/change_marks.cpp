#include "flowdeck/editing.h"
#include "shared/hierarchy.h"
#include "shared/records/objects.h"
#include "shared/records/streams.h"

namespace flowdeck {
namespace {

constexpr Word kWholeWord = -1;
constexpr Word kBlockChanged = 1;

bool spreads(Word action) { return action != 2 && action != 6; }
bool changes_level(Word action) { return action == 4 || action == code_of(Action::edited); }

void mark_feeds(const BLKREC& block) {
  for (const Word inlet :
       block.words(block.inlets_offset(), block.inlet_count() - block.unmarked_inlet_count())) {
    if (inlet != 0 && STRREC{inlet}.source() == 0) mark_header(inlet, Action::edited);
  }
}

void mark_linked_objects(Word block) {
  const OBJKND linked = node_kinds().linked_end();
  for (const Connection connection : connections()) {
    if (connection.first_end().id != block && connection.second_end().id != block) continue;
    for (const ConnectionEnd& end : {connection.first_end(), connection.second_end()}) {
      if (end.kind == linked && DMS_ISBDNO(end.id) == 1 && FlowsheetObject{end.id}.kind() == linked)
        mark_header(end.id, Action::edited);
    }
  }
}

}  // namespace

void IU_BLKMARK(const Word& object, const Word& action) noexcept {
  KVBLKHDR_MARKACTION_F(object, action, 0);
  if (!spreads(action) || !settings().edit_run()) return;
  const BLKREC block{object};
  if (block.kind() != node_kinds().block()) return;

  if (changes_level(action)) IU_SET_HIERCHG(container_of(block.id()), kBlockChanged);
  mark_feeds(block);
  mark_linked_objects(block.id());
}

void IU_SET_HIERCHG(const Word& level, const Word& mask) noexcept {
  if (level == 0) return;
  Word& changes = HIERDT{level}.change_mask();
  changes = mask == kWholeWord ? 0 : changes | mask;
}

Word IU_GET_HIERCHG(const Word& level, const Word& mask) noexcept {
  return level == 0 ? 0 : HIERDT{level}.change_mask() & mask;
}

Word IU_GET_REC_HIERCHG(const Word& level, const Word& mask) noexcept {
  if (level == 0) return 0;
  Word changes = 0;
  for (const Word inner : levels_from(level)) changes |= IU_GET_HIERCHG(inner, mask);
  return changes;
}

void IU_CLR_ALL_HIERCHG() noexcept {
  for (const Word level : levels_from(top_level())) IU_SET_HIERCHG(level, kWholeWord);
}

}  // namespace flowdeck
