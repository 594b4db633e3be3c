/*
 * Records which convergence block owns a stream, variable or spec, and finds that block again. A
 * tear row links an object's key to a variable slot, and the variable's accessor names the owner.
 * ATRADD, IU_ATEARV, ADESPC and ACLAIM take in streams, variables, design specs and optimizations;
 * the members they claim mostly get kPendingOwner, while IU_ATEARV writes the owner it is given.
 * Claiming a spec that another block holds deletes that block first.
 */
#include "convergence/members.h"
#include "editing/deletion/steps.h"
#include "flowdeck/convergence.h"
#include "flowdeck/editing.h"
#include "input/readback_objects.h"
#include "shared/messages.h"
#include "shared/variable_access.h"

namespace flowdeck {
namespace {

constexpr Reporter kVariableReporter{"ATEARV"};

// Callers pass these values as plain numbers, for example 1 for a tear stream. A kind above
// kTearVariable means a spec.
enum ObjectKind : Word { kEither, kTearStream, kTearVariable };

// Keys are compared without their sign, and the last matching row wins. A key of 0 finds nothing.
std::optional<Tear> last_tear_of(Word key) {
  std::optional<Tear> found;
  for (const Tear tear : TearTable{}.entries()) {
    if (key != 0 && std::abs(tear.key()) == std::abs(key)) found = tear;
  }
  return found;
}

Word converging_block(Word kind, Word object) {
  const VariableTable variables;
  // Without a stated kind, a record ID is taken for a stream and another number for a variable
  // slot.
  if (kind == kEither) kind = is_record_id(object) ? kTearStream : kTearVariable;
  Word slot = 0;
  if (kind > kTearVariable) {
    if (const SpecTable specs; specs.entries().has(object)) slot = specs[object].varied_slot();
  } else if (const auto tear = last_tear_of(object)) {
    slot = tear->slot();
  }
  // Also catches the 0 that is left when no tear or spec was found.
  if (!variables.entries().has(slot)) return 0;
  const Word block = variables[slot].accessor();
  // IU_ATEARV sets the holder only if the owner is a different object. Without a holder, the
  // accessor of a torn variable does not name a block that converges it.
  if (!names_record(block) || (kind == kTearVariable && variables[slot].negated_holder() == 0)) return 0;
  return IgnoredObjects{}.has(block) ? 0 : block;
}

/// A variable that a TEAR-VAR entry names.
struct Wanted {
  Word holder;
  Name name;
  Entries<ACCTB2> details;

  // Slots outside the table are passed over, and 0 means that no slot has the name.
  Word slot_among(std::span<const Word> slots) const {
    return first_of(slots, [this](Word slot) { return details.has(slot) && details[slot].name() == name; })
        .value_or(0);
  }

  void refuse(Word number, std::string_view why) const {
    kVariableReporter.report(number, Severity::warning, line("TEAR-VAR ", marked(name), why),
                             line("BLOCK ", marked(name_of(holder)), ".  TEAR-VAR WILL BE IGNORED."));
  }

  Word slot_in_calculator(Word written_names) const {
    if (written_names == 0) {
      kVariableReporter.report(1, Severity::warning,
                               line("FORTRAN BLOCK ", marked(name_of(holder)), " DOES NOT HAVE WRITE-VARS."),
                               line("TEAR-VAR FOR THAT BLOCK IS IGNORED."));
      return 0;
    }
    const Record written{written_names};
    // A name takes two words, so a record of 6 words lists 3 names. This check comes first: a
    // variable that the block defines but does not write is refused too.
    if (!contains(written.fields<Name>(0, written.size() / 2), name)) {
      refuse(3, " IS NOT A WRITE-VAR OF FORTRAN");
      return 0;
    }
    const Word slot = slot_among(FDBREC{holder}.counts().slots());
    if (slot == 0) refuse(2, " IS NOT DEFINED IN FORTRAN");
    return slot;
  }

  // A holder that is not a controller gives 0 without a message.
  Word slot_in_controller() const {
    if (!names_record(holder) ||
        std::abs(code_of(CTLREC{holder}.kind())) != code_of(node_kinds().controller()))
      return 0;
    const Word slot = slot_among(CTLREC{holder}.output_slots());
    if (slot == 0) refuse(2, " IS NOT DEFINED IN CONTROLLER");
    return slot;
  }

  // Another block stands in the way only if its name is not generated and differs from the given
  // one. An empty name skips the check.
  bool is_free_for(Word slot, const Name& block) const {
    const Word other = converging_block(kTearVariable, slot);
    if (other == 0 || is_generated(name_of(other)) || block == Name{} || block == name_of(other)) return true;
    kVariableReporter.report(
        4, Severity::error,
        line("TEAR-VAR (", marked(name_of(holder)), " ", marked(name), ") FOR CONVERGENCE BLOCK ", block),
        line("IS ALSO A TEAR-VAR FOR CONVERGENCE BLOCK ", name_of(other)), line("TEAR-VAR WILL BE IGNORED."));
    return false;
  }
};

using VariableSettings = std::array<Real, 6>;

/// The tolerance is stored negated, and a lower bound is missing at either end.
void store_settings(const ACCTAB& entry, const VariableSettings& values) {
  // The first call adds six reals, filled with the missing value, and stores their position
  // negated. Later calls use the same place.
  if (entry.negated_reals_position() >= 0) {
    const AccessVector added{VectorKind::reals, std::ssize(values)};
    std::ranges::fill(added.reals(added.new_position(), std::ssize(values)), rmiss());
    entry.negated_reals_position() = -added.new_position();
  }
  const auto stored =
      AccessVector{VectorKind::reals}.reals(-entry.negated_reals_position(), std::ssize(values));
  for (std::size_t k = 0; k < values.size(); ++k) {
    // A value that is not given leaves the stored one alone, so a second entry can change some
    // settings and keep the rest.
    if (given(k == 1 ? std::abs(values[k]) : values[k])) stored[k] = k == 0 ? -values[k] : values[k];
  }
}

/// The last digit of a torn variable's code is 4.
void mark_code_torn(const ACCTAB& entry) {
  // A former code shows that the variable is marked already. Going on would save the torn code
  // over the former one.
  if (entry.negated_former_code() != 0) return;
  Word& code = AccessVector{VectorKind::codes}.at(entry.codes_position());
  entry.negated_former_code() = -std::abs(code);
  // The division cuts towards zero, so -1231 becomes -1230 - 4 = -1234, and 1231 becomes 1234.
  code = code / 10 * 10 + (code < 0 ? -4 : 4);
}

void claim_variables(std::span<const Word> slots) {
  const auto variables = VariableTable{}.entries();
  for (const Word slot : slots) {
    if (variables.has(slot)) variables[slot].accessor() = kPendingOwner;
  }
}

// Takes the spec and the variables in its slots. The variable that it varies is not included, so
// ADESPC claims that one itself.
void claim(const SPCTAB& spec) {
  if (const Word owner = spec.convergence_block(); names_record(owner)) {
    // The echo needs the name of the block, so it comes before the deletion.
    if (readback_settings().echoes_removals() != 0) MMDOBJ(DeleteRow::convergence_block, name_of(owner));
    IU_DELCVG(owner, 1);
    if (settings().any_edit_mode())
      edit_marks().input_changed() = edit_marks().record().sequence_changed() = 1;
  }
  // Written after the deletion of the former owner, so that the mark is the last word on who holds
  // the spec.
  spec.convergence_block() = kPendingOwner;
  claim_variables(AccessVector{VectorKind::slots}.words(spec.slots_position(), spec.slot_count()));
}

/// Makes sure that the tear table has a variable. The count of torn variables goes down again when the
/// tear is deleted.
void enter_tear_variable(Word slot, bool signed_positive, Word origin) {
  // A row that exists is used again, and the count goes up only for a new one.
  auto tear = last_tear_of(slot);
  if (!tear) {
    const TearTable tears{AccessMode::add};
    tear = tears[tears.new_row()];
    ++flowsheet_options().tear_variable_count();
  }
  tear->key() = signed_positive ? slot : -slot;
  tear->slot() = slot;
  // Origins are collected as bits, so a tear that is entered in two ways keeps both.
  if (signed_positive) tear->origin() |= origin;
}

}  // namespace

// The sign of the object does not matter. If no block is found, block is 0 and name is empty.
void IU_AFLCVG(const Word& kind, const Word& object, Word& block, Name& name) noexcept {
  const Word found = converging_block(kind, std::abs(object));
  name = found != 0 ? name_of(found) : Name{};
  block = found;
}

Word ATRADD(Word signed_stream, const TearSettings& tear) {
  constexpr Word kAlways = 2;
  // An older tear of the stream is removed first, so that its settings do not live on beside the
  // new ones.
  if (last_tear_of(signed_stream)) IU_DELTRS(kAlways, signed_stream);
  Word attribute_record = 0;
  if (AUSTRV(signed_stream, tear, kByParagraph, attribute_record))
    VariableTable{}[last_tear_of(signed_stream)->slot()].accessor() = kPendingOwner;
  return attribute_record;
}

// Does nothing if the variable still has a tear row, whatever its sign.
void restore_tear_variable(Word slot) {
  if (!last_tear_of(slot)) enter_tear_variable(slot, true, kByParagraph);
}

void IU_ATEARV(const Word& owner, const Word& signed_holder, const Name& variable, const Real& tolerance,
               const Real& lower, const Real& upper, const Real& scale, const Real& step,
               const Real& max_step, Word* calculators, const Word& calculator_width,
               const Word& calculator_count, Word* calculator_details, const Word& calculator_detail_width,
               const Word&, Word* variables, const Word& variable_width, const Word& variable_count,
               Word* variable_details, const Word& variable_detail_width, const Word&, Word& slot,
               const Name& owner_name) noexcept {
  const Wanted wanted{
      std::abs(signed_holder), variable, {variable_details, variable_detail_width, variable_count}};
  // Calculators without slots are skipped; a holder that is not found here is tried as a
  // controller.
  const auto calculator = first_of(
      Entries<Calculator>{calculators, calculator_width, calculator_count},
      [&](const Calculator& known) { return known.slot_count() != 0 && known.block() == wanted.holder; });
  const Entries<CalculatorDetail> details{calculator_details, calculator_detail_width, calculator_count};
  const Word found = calculator ? wanted.slot_in_calculator(details[calculator->row()].written_names())
                                : wanted.slot_in_controller();
  // Both checks come before the first change, so a refused variable leaves the tables untouched.
  // The second one also has to read the accessor before it is overwritten below.
  if (found == 0 || !wanted.is_free_for(found, owner_name)) {
    slot = 0;
    return;
  }

  const ACCTAB entry = Entries<ACCTAB>{variables, variable_width, variable_count}[found];
  // When the holder itself is the owner, accessor and holder stay as they are, and only the
  // settings, the code and the tear row are entered.
  const bool by_holder = wanted.holder == owner;
  store_settings(entry, {tolerance, lower, upper, scale, step, max_step});
  if (!by_holder) {
    entry.accessor() = owner;
    entry.negated_holder() = -wanted.holder;
  }
  mark_code_torn(entry);
  enter_tear_variable(found, signed_holder > 0, by_holder ? 1 : kByParagraph);
  slot = found;
}

// Returns the slot of the spec, or 0 after a message if it is not defined.
Word ADESPC(Word name, Word number, Real value) {
  const auto text = names_record(name) ? stored_text(name) : std::span<Word>{};
  const Word object = text.empty() ? 0 : find_object(text, HDKIND::design_spec);
  const Word slot = object > 0 ? SpecObject{object}.slot() : 0;
  if (slot == 0) {
    Reporter{"ADESPC"}.report(1, Severity::error, line("DESIGN SPEC %#1 NOT PREVIOUSLY DEFINED"),
                              line("IT WILL BE IGNORED"), LongName{unpack(text)});
    return 0;
  }
  const SPCTAB spec = SpecTable{}[slot];
  // A spec that is pending has been named before and keeps its number. The test must stand before
  // claim, which makes the spec pending.
  if (spec.convergence_block() != kPendingOwner) spec.number_in_block() = number;
  claim(spec);
  claim_variables({&spec.varied_slot(), 1});
  // For a spec named twice, the last value stays.
  AccessVector{VectorKind::reals}.reals(spec.value_position(), 1).front() = value;
  return slot;
}

ClaimedElements ACLAIM(const ConvergedOptimization& optimization) {
  constexpr Word kEquality = 1;
  constexpr Word kAtLeast = 2;
  const SpecTable specs;
  ClaimedElements claimed;
  Word equalities = 0;
  // Inequalities are numbered after the equalities. With 2 equalities, specs in the order
  // inequality, equality, inequality, equality get the numbers 3, 1, 4 and 2.
  Word inequalities = optimization.equality_count();
  for (const Word slot : optimization.specs()) {
    const SPCTAB spec = specs[slot];
    const SpecDetail detail = specs.details()[slot];
    claim(spec);
    if (detail.constraint_kind() == kAtLeast) {
      // The sides change places so that the constraint reads the other way round. The negative
      // kind remembers this, and a second claim does not swap them back.
      detail.constraint_kind() = -kAtLeast;
      std::swap(detail.left_side(), detail.right_side());
    }
    const bool is_equality = detail.constraint_kind() == kEquality;
    spec.number_in_block() = is_equality ? ++equalities : ++inequalities;
    // Counts the elements of both sorts, so the equalities are a part of this number.
    claimed.constraints += spec.element_count();
    if (is_equality) claimed.equalities += spec.element_count();
  }
  claim_variables(optimization.varied_slots());
  // These specs only get the mark; they do not go through claim, so no other block is deleted on
  // their account.
  for (const Word slot : optimization.vary_specs()) specs[slot].convergence_block() = kPendingOwner;
  claim_variables(optimization.sampled_slots());
  return claimed;
}

}  // namespace flowdeck
