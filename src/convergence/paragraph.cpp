/*
 * Turns one CONVERGENCE paragraph into a block record and enters that block in the directory.
 * IU_ANBLK sets up a Definition and build carries it through: members first, then plots and
 * parameters, then the record, then its work areas. Each step uses what the earlier ones left in
 * the Definition, so their order matters. When build returns 0 the members are given up. A block
 * that the directory refuses is discarded instead.
 */
#include "convergence/paragraph.h"
#include "convergence/work_area.h"
#include "flowdeck/convergence.h"
#include "flowdeck/editing.h"
#include "flowdeck/input.h"
#include "platform/loaded_routines.h"
#include "shared/hierarchy.h"
#include "shared/messages.h"
#include "shared/variable_access.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"ANBLK"};
constexpr RecordShape kShape{17, 26, 10, 50, 6};
constexpr Word kKind = code_of(OBJKND::convergence_block);

// The values are sentence numbers and go as they are to Paragraph::find, IU_BDESPR and IU_BSUBPR.
enum CommonSentence : Word { kDescription = 1, kBlockOption, kSubroutine };

// A keyword's default comes from the BLOCK-OPTION keyword table. Without that sentence row, or
// without the keyword in its table, the result is the missing marker.
void write_default_options(const BlockOptions& options) {
  const Word row = find_sentence_row("BLOCK-OPTION");
  const auto default_of = [row](const Keyword& keyword) {
    if (row == 0) return imiss();
    const Borrowed<TKWTable> table{current_sentences()[row].keyword_table()};
    const Word keyword_row = find_keyword_row(table, keyword);
    return keyword_row != 0 ? table[keyword_row].integer_default() : imiss();
  };
  options.set_fixed();
  // Only the convergence level falls back on the general settings; the other three levels may stay
  // missing.
  const Word level = default_of("CONV-LEVEL");
  options.convergence_level() = given(level) ? level : settings().convergence_level();
  options.terminal_level() = default_of("TERM-LEVEL");
  options.variable_level() = default_of("VAR-LEVEL");
  options.terminal_variable_level() = default_of("TVAR-LEVEL");
}

// Defaults go in first, so a value from the sentence replaces its default and a keyword entered
// without a value leaves the default standing.
void write_options(const BlockRecord& block, const Paragraph& paragraph) {
  const BlockOptions options{block.options().address()};
  write_default_options(options);
  const auto sentence = paragraph.find(kBlockOption);
  if (!sentence) return;
  // Rows count from 1 and kByRow from 0: row 3 is stored in the word that kByRow[2] gives.
  for (const Word row : one_to(std::ssize(BlockOptions::kByRow))) {
    if (sentence->has(row) && given(sentence->value(row)))
      options.word(BlockOptions::kByRow[row - 1]) = sentence->value(row);
  }
}

// Returns nothing unless IU_ADFBLK reports kDone; the ID it hands back is used only then.
std::optional<BlockRecord> make_record(const Definition& definition, const Parameters& parameters) {
  const MethodRow& method = definition.method;
  const PartLayout variables = VariableTable{}.layout;
  const PartLayout specs = SpecTable{}.layout;
  const AccessVector codes{VectorKind::codes};
  Word id = 0;
  Word status = 0;
  Word torn_elements = 0;
  Word unused = 0;
  // The members go in under kPendingOwner, the same accessor that Plots::add_default looks for in
  // the tear table. IU_ADFBLK also counts the torn elements, which are stored in the record below.
  IU_ADFBLK(definition.name, method.model_name(), method.routine_name(), 2, &word_at(variables.first),
            variables.width, variables.count, &word_at(specs.first), specs.width, specs.count, &codes.at(0),
            codes.length(), id, unused, 0, status, method.number(), method.method_class(), kPendingOwner,
            kKind, &kShape.header, parameters.integer_record.address(), parameters.integer_count,
            parameters.real_record.reals().data(), parameters.real_count, unused, unused, torn_elements,
            Record{tables().convergence_methods()}.location(), &word_at(specs.second), specs.second_width, 0);
  if (status != kDone) return std::nullopt;

  const BlockRecord block{id};
  block.model_entry() = method.model_entry();
  block.model_keyword() = method.keyword();
  const Counts counts = block.counts();
  counts.written_by_user() = definition.by_user ? 1 : 0;
  // An optimization of 0 means the paragraph has none, and then there is nothing to describe.
  if (definition.optimization != 0) counts.describe(Optimization{definition.optimization});
  counts.method_family() = method.family();
  counts.torn_element_count() = torn_elements;
  counts.constraint_elements() = definition.claimed.constraints;
  counts.equality_elements() = definition.claimed.equalities;
  counts.section_count() = definition.section_count;
  // A block that this one replaced has taken their common variables out of the tear table.
  for (const Word slot : definition.members.variables) restore_tear_variable(slot);
  return block;
}

// Needs the block that make_record has made, and the tear records collected in TEARWK. On false
// the block still exists and is already counted, so build has to discard it.
bool fill_work_areas(Word block, Definition& definition) {
  const PartLayout variables = VariableTable{}.layout;
  const PartLayout specs = SpecTable{}.layout;
  const AccessVector reals{VectorKind::reals};
  const AccessVector codes{VectorKind::codes};
  const AccessVector defaults{VectorKind::defaults};
  Word status = 0;
  IU_ABINTL(&word_at(variables.first), variables.width, variables.count, &word_at(specs.first), specs.width,
            specs.count, block, kPendingOwner, kKind, status, &real_at(reals.location()), reals.length(),
            &codes.at(0), codes.length(), &real_at(defaults.location()), defaults.length(),
            definition.method.method_class(), definition.TEARWK);
  if (status != kDone) return false;
  const BlockRecord filled{block};
  IU_AFLDR2(filled.location() + filled.data_offset());
  return true;
}

/// Deletes a block that has been counted but is not in the directory.
void discard(const BlockRecord& block) {
  // Plots and description are reached through the block record, so they must go before the record
  // does.
  release_plots_and_description(block);
  if (block.counts().entry_count() != 0) return IU_DELCVG(block.id(), 0);
  // The deleter leaves a block without entries alone.
  --problem().convergence_block_count();
  // Reached only for a block without entries: the count that build raised has been taken back by
  // hand, and the node and the ID's remains are cleared here in place of the deleter.
  AFFNOD_FREENOD(block.id());
  IU_ZAPCVG(block.id());
}

/// Returns the finished block, or 0.
Word build(Definition& definition, Word& status) {
  if (!take_members(definition, status)) return 0;
  // Plots keeps a reference to the members, so they must be complete by now. Its destructor frees
  // the plots on each early return below.
  Plots plots{definition.members};
  const auto parameters = read_parameters(definition, plots);
  const auto made = parameters ? make_record(definition, *parameters) : std::nullopt;
  if (!made) return 0;
  // Counted before the work areas are filled, because discard expects a block that is in the
  // count.
  ++problem().convergence_block_count();
  if (!fill_work_areas(made->id(), definition)) {
    discard(BlockRecord{made->id()});
    return 0;
  }

  const BlockRecord block{made->id()};
  // From here the block record owns the plot list, and the destructor of plots has nothing left to
  // free.
  block.counts().plot_list() = plots.hand_on();
  // Only a mark of 0 is raised to 1; any other value is kept.
  if (settings().any_edit_mode() && edit_marks().input_changed() == 0) edit_marks().input_changed() = 1;
  IU_BDESPR(definition.paragraph.location(), kDescription, block.description());
  write_options(block, definition.paragraph);
  IU_BSUBPR(definition.paragraph.location(), kSubroutine, block.location());
  // Comes last, when the description, options and subroutine are in place. The ID may differ from
  // the one made above, so callers must use the returned one.
  return reuse_kept_block(block);
}

// True when the name leads to this block, whether by a new entry or by one that already held its
// ID.
bool enter_in_directory(const BlockRecord& block) {
  constexpr Word kNameInUse = -1;
  const Word refusal = DMS_AHIER(0, block.name(), code_of(HDKIND::convergence_block), block.id());
  if (refusal == 0) return true;
  // A block without entries that was defined again kept its entry and its place in the count, since its
  // deleter leaves such a block alone; the new block stands under its ID now.
  if (refusal == kNameInUse && find_object(block.name(), HDKIND::convergence_block) == block.id()) {
    // With 4 blocks counted, the old one among them, build made it 5. Both share one entry, so the
    // count goes back to 4.
    --problem().convergence_block_count();
    return true;
  }
  // Only reports; the deletion that the message announces is done by IU_ANBLK when this returns
  // false.
  kReporter.report(17, Severity::error,
                   line("Error encountered adding convergence block (", block.name(), ")"),
                   line("Reason: ", refusal == kNameInUse ? "Duplicated convergence block ID"
                                                          : "Bad block ID or some other reason"),
                   line("It will be deleted."));
  return false;
}

}  // namespace

void IU_ANBLK(const Word&, const Word& kind, const Word&, Word& paragraph, const Word&, Word& block,
              Word& status) noexcept {
  constexpr Word kRefused = 2;
  // The sign of kind tells who wrote the block: positive for the user, negative for a generated
  // one. With another kind, block and status are left untouched.
  if (std::abs(kind) != kKind) return;
  const bool by_user = kind > 0;
  const Paragraph input{paragraph};
  // Stays 0 on each path except a successful registration.
  block = 0;
  IU_PACKS0(input.location());
  const MethodRow method = Table<MethodRow>{tables().convergence_methods()}[input.model_row()];
  Word unused = 0;
  DMS_GETVRT(kKind, method.model_entry(), unused, 0);

  Definition definition{input,   input.object(),
                        method,  ClassSentences{method.method_class()},
                        by_user, by_user ? method_defaults() : std::nullopt};
  const Word id = build(definition, status);
  // The paragraph itself is not passed to IU_FCFI on this path.
  if (id == 0) return give_up_members(definition);

  const bool registered = enter_in_directory(BlockRecord{id});
  // Runs whether or not the block was registered; nothing reads the definition after it.
  IU_FCFI(paragraph);
  if (registered) {
    block = id;
  } else {
    status = kRefused;
    discard(BlockRecord{id});
  }
}

}  // namespace flowdeck
