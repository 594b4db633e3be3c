// Deleting the tasks, controllers and variable groups of batch levels, and finding groups by name.
#include "editing/deletion/steps.h"
#include "flowdeck/editing.h"
#include "flowdeck/hierarchy.h"
#include "flowdeck/input.h"
#include "platform/message_service.h"
#include "shared/records/batch.h"

namespace flowdeck {

void IU_DELTSK(const Word& task) noexcept {
  constexpr Word kTaskDeleted = 256;
  const TSKREC record{task};
  const Word level = current_level();
  IU_SET_HIERCHG(level, kTaskDeleted);
  IU_RESET_BATCH(1, kIfActiveTask, level, record.id());
  release_all(record.owned_records());
  release_slots(record.slots());
  release(record.value_store());
  unregister(record.id(), HDKIND::task);
  release(record.id());
}

void IU_DELCNT(const Word& controller) noexcept {
  const CTLREC record{controller};
  IU_RESET_BATCH(1, code_of(record.kind()), 0, record.id());
  // A controller carries an affected node, which would be lost with it.
  AFFNOD_FREENOD(record.id());
  release(record.description());
  release_slots(record.input_slots());
  release_slots(record.output_slots());
  unregister(record.id(), HDKIND::controller);
  DMS_MSTAD(record.id());
  release(record.id());
  edit_marks().input_changed() = 1;
}

void IU_DLVGRP(const Word& group) noexcept {
  const VARGRP record{group};
  release(record.owned_record());
  release_slots(record.slots());
  const ChainHead groups = glob3().variable_groups();
  --groups.count;
  // This chain links forwards through its first word, so head and tail change places.
  IU_RCHAIN(groups.first, groups.last, record.id(), record.location());
  release(record.id());
}

void IU_FIVGRP(const Name& name, Word& group) noexcept {
  Word found = given(name) ? std::min<Word>(reserved_code(name), 0) : 0;
  if (given(name) && found == 0 && glob3().variable_groups().count >= 1) {
    const auto match = first_of(variable_groups(), [&](const VARGRP& known) { return known.name() == name; });
    if (match) found = match->id();
  }
  group = found;
}

}  // namespace flowdeck
