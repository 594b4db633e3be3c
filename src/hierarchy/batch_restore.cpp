// Putting back what a batch changed, and the timed assignments and controller outputs that change it.
#include <cmath>

#include "flowdeck/editing.h"
#include "flowdeck/hierarchy.h"
#include "platform/variable_access.h"
#include "shared/loaded_routine.h"
#include "shared/messages.h"
#include "shared/records/batch.h"
#include "shared/variable_access.h"

namespace flowdeck {
namespace {

constexpr Word kEdited = 2;

enum AssignmentMode : Word { kSteps = 1, kRestoreAssignments = 3 };
enum OutputMode : Word { kInitialise, kSave, kUpdate, kRestoreOutputs };

/// Reads and writes the current values of accessed variables.
class Values {
 public:
  bool has(Word slot) const { return table_.entries().has(slot); }
  Word element_count(Word slot) const { return has(slot) ? table_[slot].element_count() : 0; }
  const Name& name(Word slot) const { return table_.details()[slot].name(); }

  Real read(Word slot) const { return transfer(VAU_APLX2S, slot, 0); }
  void write(Word slot, Real value) const { transfer(VAU_AS2PLX, slot, value); }

  /// Writes `prior` unless somebody has changed the variable since it held `last`.
  bool restore(Word slot, Real last, Real prior) const {
    if (read(slot) != last) return false;
    write(slot, prior);
    return true;
  }

 private:
  Real transfer(ValueTransfer& move, Word slot, Real value) const {
    constexpr Word kOneElement = 1;
    constexpr Word kBatchTransfer = 7;  ///< What the batch routines always ask of the library.
    const PartLayout& part = table_.layout;
    Word work = 0;
    move(part.first, part.width, part.count, part.second, part.second_width, part.second_count,
         offsets_.location(), offsets_.length(), codes_.location(), codes_.length(), conversions_.location(),
         conversions_.length(), slot, kOneElement, kBatchTransfer, value, work, work, work, work, work, work);
    return value;
  }

  VariableTable table_;
  AccessVector offsets_{VectorKind::offsets};
  AccessVector codes_{VectorKind::codes};
  AccessVector conversions_{VectorKind::conversions};
};

void restore_task(const TSKREC& task, const Values& values, bool traced) {
  if (task.value_store() == 0) return;
  const TSKSTO saved{task};
  Word next_element = 0;
  Word variable = 0;
  for (const Word slot : task.slots()) {
    const Word element = std::exchange(next_element, next_element + values.element_count(slot));
    if (next_element > task.element_count()) return;
    if (!saved.has_changed(variable++) || values.element_count(slot) != 1) continue;
    const Real prior = saved.value_before(element);
    if (!given(prior) || prior == saved.value_set(element)) continue;
    if (values.restore(slot, saved.value_set(element), prior) && traced)
      trace(line("Task ", task.name(), " restore ", values.name(slot), " to ",
                 scientific(prior, 13, 6, Scale::one_digit)));
  }
}

bool restore_assignment(const TimedAssignment& row, const Values& values) {
  return given(row.prior_value()) && row.prior_value() != row.last_value() &&
         values.restore(row.slot(), row.last_value(), row.prior_value());
}

void start(const TimedAssignment& row, Real time, Real value) {
  row.start_time() = time;
  row.start_value() = row.last_value() = value;
  if (!given(row.prior_value())) row.prior_value() = value;
}

Real ramp_value(const TimedAssignment& row, Real time) {
  constexpr Real kHalfTurn = 3.14159265359;
  if (time <= row.start_time()) return row.start_value();
  const Real elapsed = time - row.start_time();
  if (elapsed >= row.duration()) return row.target();
  const Real rise = row.target() - row.start_value();
  if (row.is_linear()) return row.start_value() + rise * elapsed / row.duration();
  return row.start_value() + rise * 0.5 * (1 - std::cos(kHalfTurn * elapsed / row.duration()));
}

bool advance(const TimedAssignment& row, bool steps, Real time, const Values& values) {
  if (row.is_step() != steps || (steps && row.start_time() != time)) return false;
  const Real value = steps ? row.target() : ramp_value(row, time);
  if (value == row.last_value()) return false;
  row.last_value() = value;
  values.write(row.slot(), value);
  return true;
}

std::optional<BATBLK> batch_block_above(Word start_level) {
  for (const Word level : levels_up_from(start_level)) {
    if (HIERDT{level}.batch_block() <= 0) continue;
    const BATBLK block{HIERDT{level}.batch_block()};
    if (block.is_sequential() || (block.kind() == node_kinds().eo_batch_block() && is_batch(level)))
      return block;
    break;
  }
  return std::nullopt;
}

bool depends_on(const BATBLK& block, Word selector, Word object) {
  if (selector == kIfActiveTask) return contains(words_of(block.active_tasks()), object);
  if (selector <= 0) return selector == kAlwaysRestore;
  return std::ranges::any_of(block.dependencies(),
                             [object](const BatchDependency& entry) { return entry.object == object; });
}

void hand_to_conversion(const BATBLK& block) {
  if (block.value_count() <= 0 || block.saved_values() <= 0) return;
  Word status = 0;
  auto [indexes, count, first, second, third] =
      std::array<Word, 5>{block.index_count(), block.value_count(), 1, 0, 1};
  LoadedRoutine::by_names("WENTOSK", "ECV_PUTSMX2", status)
      .call_with_10_slots({&indexes, &count, block.first_indexes(), block.second_indexes(),
                           RealRecord{block.saved_values()}.reals().data(), block.first_values(),
                           block.second_values(), &first, &second, &third});
}

}  // namespace

void IU_RESET_BATCH(const Word&, const Word& selector, const Word& level, const Word& object) noexcept {
  Word start_level = level;
  if (start_level == 0 && object != 0) start_level = container_of(object);
  const auto block = batch_block_above(start_level != 0 ? start_level : current_level());
  if (!block || block->restored() == 1 || !depends_on(*block, selector, object)) return;

  if (names_record(block->active_tasks())) {
    const auto tasks = words_of(block->active_tasks());
    IU_TASK_RESET(std::ssize(tasks), tasks.data(), settings().system_level());
  }
  Word writes = 0;
  IU_TMP_ASSIGN(kRestoreAssignments, block->timed_assignments(), 0.0, writes);
  IU_CONT_OUTV(kRestoreOutputs, block->controller_outputs());
  hand_to_conversion(*block);
  block->restored() = 1;
  AFFNOD_SETAFF(block->id(), kEdited);
}

void IU_TASK_RESET(const Word& count, const Word* tasks, const Word& print_level) noexcept {
  const Values values;
  for (const Word task : span_of(tasks, count)) {
    if (DMS_ISBDNO(task) == 1) restore_task(TSKREC{task}, values, print_level > 2);
  }
}

void IU_TMP_ASSIGN(const Word& mode, const Word& table, const Real& time, Word& writes) noexcept {
  if (table == 0 || ASGTAB{table}.count() == 0) return;
  const ASGTAB rows{table};
  const Real now = time;
  const bool restoring = mode == kRestoreAssignments;
  const Values values;
  for (const TimedAssignment row : rows) {
    if (!restoring && values.has(row.slot()) && row.start_time() < 0)
      start(row, now, values.read(row.slot()));
  }
  Word written = 0;
  for (const TimedAssignment row : rows) {
    if (!values.has(row.slot())) continue;
    if (restoring ? restore_assignment(row, values) : advance(row, mode == kSteps, now, values)) ++written;
  }
  writes = written;
}

void IU_CONT_OUTV(const Word& mode, const Word& table) noexcept {
  if (table == 0 || OUTTAB{table}.count() == 0) return;
  if (mode == kInitialise) {
    for (const ControllerOutput row : OUTTAB{table}) row.prior_value() = row.last_value() = -rmiss();
    return;
  }
  const Values values;
  for (const ControllerOutput row : OUTTAB{table}) {
    if (!values.has(row.slot())) continue;
    if (mode == kSave || mode == kUpdate) row.last_value() = values.read(row.slot());
    if (mode == kSave) row.prior_value() = row.last_value();
    if (mode == kRestoreOutputs && row.prior_value() != -rmiss())
      values.restore(row.slot(), row.last_value(), row.prior_value());
  }
}

}  // namespace flowdeck
