/*
 * Removes specs and optimizations, together with the table slots they hold and the links between
 * them. Deleting a constraint leads on to its optimization, and the cascade argument decides what
 * becomes of a convergence block: 0 leaves it, 1 marks it, 2 or more deletes it. Slots in the
 * shared flowsheet tables are emptied and not removed, so slot numbers elsewhere stay valid. Names
 * and links must be read before CLRSPC() runs, since it clears the spec and its detail together.
 */
#include "editing/deletion/records.h"
#include "editing/deletion/steps.h"
#include "flowdeck/editing.h"
#include "flowdeck/input.h"
#include "platform/message_service.h"
#include "shared/messages.h"

namespace flowdeck {
namespace {

constexpr Word kOptimizationsStatus = -16;
constexpr Word kDesignSpecsStatus = -17;
constexpr Word kWithNotes = 1;

void release_spec_object(const DeletedSpec& object, Word form) {
  unregister(object.id(), form == kDesignSpec ? HDKIND::design_spec : HDKIND::constraint);
  DMS_MBUFD(object.message_buffer());
  release_owned_records(object);
  // Only a constraint has this list freed; it is not one of the owned record words.
  if (form == kConstraint) release(object.optimization_list());
  DMS_MSTAD(object.id());
  release(object.id());
}

// Marking and deleting exclude each other: 1 writes the mark, 2 or more deletes the block without
// touching it first, and 0 does neither.
void cascade_to(Word block, Word cascade) {
  if (cascade == kMarkBlock) FDBREC{block}.counts().lost_member() = 1;
  if (cascade >= kDeleteBlock) IU_DELCVG(block, kWithNotes);
}

void finish_design_spec(const SPCTAB& spec, const Name& name, Word cascade) {
  CLRACC(spec.varied_slot());
  if (const Word block = spec.convergence_block(); cascade > 0 && names_record(block)) {
    // Copied now, because the trace below runs after the block may have been deleted.
    const Name block_name = name_of(block);
    cascade_to(block, cascade);
    if (cascade >= kDeleteBlock && settings().traces_deletions())
      trace(" CONVERGENCE BLOCK ", block_name, " FOR DESIGN SPEC ", name, " IS DELETED");
  }
  Word& count = flowsheet_options().spec_count();
  // The guard keeps the count from going below 0, and the status call comes only on the step from
  // 1 to 0.
  if (count > 0 && --count == 0) DMS_SSOBJD(kDesignSpecsStatus, 0);
}

void finish_constraint(const SPCTAB& spec, const Name& name, Word cascade) {
  --flowsheet_options().constraint_count();
  if (!names_record(spec.optimization())) return;
  // Traced before the deletion, since the name is read from the optimization's record.
  if (settings().traces_deletions())
    trace(" OPTIMIZATION BLOCK ", Optimization{spec.optimization()}.name(), " FOR CONSTRAINT ", name,
          " IS DELETED");
  IU_DELOPT(spec.optimization(), cascade);
}

/// The first varied variable leads to the convergence block. False when it has passed to another
/// optimization.
bool leave_convergence_block(const Optimization& optimization, Word cascade) {
  // Reads the front entry without a test, so there must be at least one varied variable. The loop
  // in release_varied_variables() ensures that by calling only from its first pass.
  const SPCTAB first = flowsheet_options().specs()[optimization.vary_specs().front()];
  if (first.optimization() != optimization.id()) return false;
  if (const Word block = first.convergence_block(); names_record(block)) {
    // The link is cut first, because cascade_to() may delete the block that holds it.
    FDBREC{block}.counts().optimization() = 0;
    cascade_to(block, cascade);
  }
  return true;
}

void release_varied_variables(const Optimization& optimization, Word cascade) {
  const auto variables = flowsheet_options().variables();
  for (Word k = 0; k < optimization.vary_count(); ++k) {
    // The convergence block is handled once, with the first variable. If that variable's spec
    // belongs to another optimization, only this entry is skipped and the loop goes on.
    if (k == 0 && cascade > 0 && !leave_convergence_block(optimization, cascade)) continue;
    const Word slot = optimization.varied_slots()[k];
    const Word spec = optimization.vary_specs()[k];
    // A slot may since have been given to another spec, so it is cleared only while it still names
    // this one.
    if (variables.has(slot) && variables[slot].sub_number() == spec) CLRACC(slot);
    CLRSPC(spec);
  }
}

void forget_optimization(const SpecObject& constraint, Word optimization) {
  if (constraint.optimization_count() <= 0) return;
  const auto list = words_of(constraint.optimization_list());
  // Positions count from 1, and 0 means not found. Removing 41 from 30, 41, 52 leaves 30, 0, 52
  // and lowers the count from 3 to 2, so the count is the number of live entries and not the
  // length of the list.
  if (const Word place = position_in(list, optimization); place != 0) {
    list[place - 1] = 0;
    --constraint.optimization_count();
  }
}

}  // namespace

void IU_DELDSP(const Word& spec_slot, const Word& cascade, const Word& form) noexcept {
  // The arguments are references and could name words that the steps below overwrite, so their
  // values are copied first.
  const auto [slot, depth, kind] = std::array{spec_slot, cascade, form};
  const FSOPT options = flowsheet_options();
  if (!options.specs().has(slot)) return;
  const SPCTAB spec = options.specs()[slot];
  const SpecDetail detail = options.spec_details()[slot];
  const Name name = detail.name();

  if (names_record(detail.object()))
    release_spec_object(DeletedSpec{std::exchange(detail.object(), 0)}, kind);
  // Needs the spec's contents, as do the two finishing steps; that is why the slot itself is
  // cleared last.
  release_slots(options.slots_of(spec));
  if (kind == kDesignSpec) finish_design_spec(spec, name, depth);
  if (kind == kConstraint) finish_constraint(spec, name, depth);
  CLRSPC(slot);
}

void IU_DELOPT(const Word& signed_optimization, const Word& cascade) noexcept {
  const SignedId target{signed_optimization};
  const Word depth = cascade;
  const DeletedOptimization optimization{target.id};
  const FSOPT options = flowsheet_options();

  release(optimization.first_record());
  for (const Link statement : optimization.statements()) release(statement.id());
  release(optimization.objective());
  release_owned_records(optimization);
  // The list can name slots that now serve another optimization, so ownership is tested before
  // each is cleared. The spec loop further down makes the same test.
  for (const Word slot : optimization.sampled_slots()) {
    if (options.variables().has(slot) && options.variables()[slot].optimization() == target.id) CLRACC(slot);
  }
  release_varied_variables(optimization, depth);
  for (const Word slot : optimization.specs()) {
    if (options.specs().has(slot) && options.specs()[slot].optimization() == target.id)
      options.specs()[slot].optimization() = 0;
  }
  // Reads the spec list from the optimization's record, so it has to run before that record is
  // released.
  IU_RMOPT(target.id);

  unregister(target.id, HDKIND::optimization, glob2().optimization_count());
  if (glob2().optimization_count() <= 0) DMS_SSOBJD(kOptimizationsStatus, 0);
  if (!target.keep_record) release_with_messages(optimization);
}

// Goes from spec slot to name and from name to constraint object. A slot outside the table or a
// name without a constraint is passed over.
void IU_RMOPT(const Word& optimization) noexcept {
  const Optimization record{optimization};
  const auto details = flowsheet_options().spec_details();
  for (const Word slot : record.specs()) {
    const Word constraint = details.has(slot) ? find_object(details[slot].name(), HDKIND::constraint) : 0;
    if (names_record(constraint)) forget_optimization(SpecObject{constraint}, record.id());
  }
}

void IU_DELSCL() noexcept {
  const FSOPT options = flowsheet_options();
  if (options.specs().has(kReportScaleSlot)) {
    const SPCTAB scale = options.specs()[kReportScaleSlot];
    release_slots(options.slots_of(scale));
    CLRSPC(kReportScaleSlot);
    // Written after CLRSPC(), which would otherwise clear it.
    scale.slot_count() = -1;
  }
  --options.spec_count();
  glob2().report_scale() = 0;
  // 1.0 is the neutral factor: multiplying by it changes nothing.
  report_scale_factor() = 1.0;
}

}  // namespace flowdeck
