// Whether a batch level can be solved in equation-oriented form, and its mixed-mode debug level.
#include <cstdlib>
#include <string>
#include <vector>

#include "flowdeck/hierarchy.h"
#include "hierarchy/check_context.h"
#include "hierarchy/level_parameters.h"
#include "shared/hierarchy.h"
#include "shared/loaded_routine.h"
#include "shared/messages.h"
#include "shared/records/batch.h"
#include "shared/variable_access.h"

namespace flowdeck {
namespace {

constexpr Packed<4> kBatchExport{"HESKOVAR"};

/// The slots that the batch export library leaves unread carry this word of ours.
Word& unread_slot() {
  static Word word = 0;
  return word;
}

void report_process_mode(const Reporter& reporter) {
  reporter.report(4, Severity::severe, line("NOT IMPLEMENTED FOR THIS PROCMODE"));
}

/// The equation-oriented name of an accessed variable; blank when it has none.
std::string batch_eo_name(Word slot) {
  constexpr std::size_t kLength = 256;
  std::string name(kLength, ' ');
  Word first_unread = 0;
  Word second_unread = 0;
  Word index = slot;
  LoadedRoutine::by_packed_names(kBatchExport, Packed<5>{"KVTOBATCHEONAME2_F"})
      .call_with_10_slots({&index, name.data(), &first_unread, &second_unread, by_value(kLength)});
  return name;
}

bool has_eo_equivalent(Word slot, Word process_mode) {
  Word result = 0;
  IU_CHKEONAM(slot, process_mode, result);
  return result != 0;
}

std::string name_in(Word level, Word id) { return path_of(id, 8, level); }

void report_missing_equivalent(const Reporter& reporter, const Name& variable, std::string_view holder_kind,
                               const std::string& holder) {
  reporter.report(1, Severity::severe,
                  line("THERE IS NO EQUIVALENT EO VARIABLE FOR SM DEFINE ", in_quotes(variable)),
                  line(holder_kind, in_quotes(holder)));
}

/// The variables that a task's actions name, area by area.
class TaskActions {
 public:
  explicit TaskActions(const TSKREC& task) : actions_(task.actions()) {}

  /// Each area's entries, a column of `rows` entries after another.
  template <class Visit>
  void for_each(Visit visit) const {
    const Word rows = actions_.row_count();
    for (Word area = 0; area < TaskActionArea::kAreas; ++area) {
      const Word start = actions_.first_entry(area) - 1;
      for (Word column = 0; column < actions_.column_count(area); ++column) {
        for (Word row = 0; row < rows; ++row)
          visit(actions_.field<Name>(start + 2 * row + 2 * rows * column));
      }
    }
  }

 private:
  TaskActionArea actions_;
};

void check_task(const TSKREC& task, Word level, Word process_mode, const VariableTable& table) {
  constexpr Reporter kReporter{"CKCNTRTS"};
  enum Tested : Word { kNotTested = -1, kHasEquivalent = 0, kHasNone = 1 };
  const std::span<Word> slots = task.slots();
  std::vector<Word> tested(slots.size(), kNotTested);
  TaskActions{task}.for_each([&](const Name& named) {
    const auto variable = std::ranges::find_if(
        slots, [&](Word slot) { return table.entries().has(slot) && table.details()[slot].name() == named; });
    if (variable == slots.end()) return;
    Word& state = tested[variable - slots.begin()];
    if (state == kNotTested) state = has_eo_equivalent(*variable, process_mode) ? kHasEquivalent : kHasNone;
  });
  for (std::size_t k = 0; k < slots.size(); ++k) {
    if (tested[k] == kHasNone)
      report_missing_equivalent(kReporter, table.details()[slots[k]].name(), "IN UNIT PROCEDURE ",
                                name_in(level, task.id()));
  }
}

/// An output variable of a controller, known by its object and its code.
struct DrivenOutput {
  Word controller;
  Word object;
  Word code;
};

/// The library answers in `result`, which one check hands on to the next as it stands.
bool batch_block_form(const LoadedRoutine& test, Word object, Word& result) {
  Word id = object;
  test.call_with_10_slots({&id, &result}, unread_slot());
  return is_true(result);
}

/// A batch level takes the first level that is set on the way up through batch levels; any other level
/// takes the environment's word.
Word debug_level_of(Word level) {
  constexpr Word kDebugPosition = 33;
  if (KVHIER_CNTRGETMODE_F(level) == 0) return imiss();
  if (KVHIER_CNTRGETPROCMODE_F(level) == 0) {
    const char* wanted = std::getenv("KVMIXEDMODEDEBUGGING");
    const bool on = wanted != nullptr && (wanted[0] == '1' || wanted[0] == 'Y' || wanted[0] == 'y');
    return on ? 1 : imiss();
  }
  for (Word at = level; at > 0;) {
    if (const auto values = batch_values(at); values && given(values->integer(kDebugPosition)))
      return values->integer(kDebugPosition);
    at = container_of(at);
    if (at > 0 && !is_batch(at)) break;
  }
  return imiss();
}

}  // namespace

void IU_EO_DEBUG(const Word& level, Word& debug) noexcept {
  const Word found = debug_level_of(level);
  if (found == imiss() || found == 0 || settings().equation_oriented() == 0) {
    debug = 0;
  } else {
    debug = interactive_mode() == 1 ? 2 : 1;
  }
}

void IU_CHKEONAM(const Word& slot, const Word& process_mode, Word& result) noexcept {
  constexpr Reporter kReporter{"CHKEONAM"};
  if (process_mode == kBatchProcess) {
    result = trimmed(batch_eo_name(slot)).empty() ? 0 : 1;
    return;
  }
  result = 0;
  report_process_mode(kReporter);
}

void IU_CKCNTRTSK(const Word& level) noexcept {
  constexpr Word kEquationOriented = 1;
  const Word checked = level;
  if (KVHIER_CNTRGETMODE_F(checked) != kEquationOriented) return;
  const Word process_mode = KVHIER_CNTRGETPROCMODE_F(checked);
  const VariableTable table;
  for (const Word id : objects_in(checked, HDKIND::task)) {
    const TSKREC task{id};
    if (task.is_active() && !task.slots().empty()) check_task(task, checked, process_mode, table);
  }
}

void IU_CKCNTREOFRM(const Word& level) noexcept {
  constexpr Reporter kReporter{"CHKEOFRM"};
  constexpr Word kForBatchForms = 11;
  constexpr Word kBlocks = 1;
  constexpr Word kStreams = 16;
  const Word checked = level;
  if (!is_batch(checked)) report_process_mode(kReporter);
  const CheckContext context = check_context();
  const Restored kept{context.message_class(), kForBatchForms};
  const LoadedRoutine test = LoadedRoutine::by_packed_names(kBatchExport, Packed<5>{"BATCHBLKIMPLEXSTS_F"});
  Word result = logical(false);
  context.object_class() = kBlocks;
  for (const Word block : objects_in(checked, HDKIND::block)) batch_block_form(test, block, result);
  context.object_class() = kStreams;
  for (const Word stream : objects_in(checked, HDKIND::stream)) {
    if (!batch_block_form(test, stream, result)) break;
  }
}

void IU_CKCNTRCNTRL(const Word& level, const Word& mode) noexcept {
  constexpr Reporter kReporter{"CHKCNTRL"};
  constexpr Word kWithEquivalents = 1;
  constexpr Word kOutputsOnly = 2;
  const Word checked = level;
  const Word wanted = mode;
  const Word process_mode = KVHIER_CNTRGETPROCMODE_F(checked);
  if (process_mode != kBatchProcess) report_process_mode(kReporter);
  const VariableTable table;
  const AccessVector offsets{VectorKind::offsets};
  const IgnoredObjects ignored;
  std::vector<DrivenOutput> outputs;
  for (const Word id : objects_in(checked, HDKIND::controller)) {
    if (ignored.flag(id) == 1) continue;
    const CTLREC controller{id};
    const auto check = [&](Word slot) {
      if (table.entries().has(slot) && wanted == kWithEquivalents && !has_eo_equivalent(slot, process_mode))
        report_missing_equivalent(kReporter, table.details()[slot].name(), "IN CONTROLLER ",
                                  name_in(checked, id));
    };
    for (const Word slot : controller.output_slots()) {
      if (!table.entries().has(slot)) continue;
      const ACCTAB entry = table[slot];
      outputs.push_back({id, entry.object(), offsets.at(std::abs(entry.offsets_position()))});
      check(slot);
    }
    if (wanted == kOutputsOnly) continue;
    for (const Word slot : controller.input_slots()) check(slot);
  }
  for (auto first = outputs.begin(); first != outputs.end(); ++first) {
    for (auto second = first + 1; second != outputs.end(); ++second) {
      if (first->controller == second->controller || first->object != second->object ||
          first->code != second->code)
        continue;
      kReporter.report(2, Severity::error,
                       line("THESE TWO CONTROLLERS MANIPULATE THE SAME OUTPUT ", "VARIABLE:"),
                       line(in_quotes(name_in(checked, first->controller)), " AND ",
                            in_quotes(name_in(checked, second->controller))));
    }
  }
}

}  // namespace flowdeck
