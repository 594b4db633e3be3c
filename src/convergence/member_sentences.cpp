/*
 * Reads the sentences of a convergence block's paragraph and claims the members that they name.
 * take_members goes through tear streams, tear variables, specs and the optimization in this
 * order, because the checks for a missing sentence look at what the earlier steps have put into
 * the definition; sections come last. Claimed rows carry kPendingOwner as their owner for the time
 * being. If the paragraph fails, give_up_members finds the rows by that mark and frees them.
 */
#include "convergence/paragraph.h"
#include "editing/deletion/steps.h"
#include "flowdeck/convergence.h"
#include "flowdeck/editing.h"
#include "platform/message_service.h"
#include "shared/loaded_routine.h"
#include "shared/messages.h"
#include "shared/records/components.h"
#include "shared/records/streams.h"
#include "shared/variable_access.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"ANBLK"};
constexpr Word kTearVariableStatus = -54;

/// Reports why the paragraph is rejected, and returns false.
template <class... Parts>
bool reject(Word number, Parts... parts) {
  kReporter.report(number, Severity::severe, std::move(parts)...);
  return false;
}

enum TearRow : Word { kStream = 1, kTolerance, kGroup, kOption, kTraceLimit };

// A stream needs both a source and a destination to be torn. It may not belong to another block
// either, unless that block's name is a generated one or is the name of this block.
bool can_be_torn(const STRREC& stream, const Name& block) {
  if (stream.source() == 0)
    return reject(1, line("SPECIFIED TEAR STREAM (", stream.name(), ") IS A INLET STREAM "),
                  line("TO THE FLOWSHEET.  CONVERGENCE BLOCK IGNORED."));
  if (stream.destination() == 0)
    return reject(2, line("SPECIFIED TEAR STREAM (", stream.name(), ") IS A OUTLET STREAM "),
                  line("FROM THE FLOWSHEET.  CONVERGENCE BLOCK IGNORED."));
  Word other = 0;
  Name other_name;
  // The 1 asks about a tear stream; other comes back as 0 if no block converges it.
  IU_AFLCVG(1, stream.id(), other, other_name);
  if (other == 0 || is_generated(other_name) || other_name == block) return true;
  return reject(15, line("TEAR STREAM (", stream.name(), ") FOR CONVERGENCE BLOCK ", block),
                line("IS ALSO A TEAR STREAM FOR CONVERGENCE BLOCK ", other_name),
                line("CONVERGENCE BLOCK IGNORED."));
}

// Gives 0 for the whole set of components, -2 for none, and otherwise the ID of the group. A name
// that is not given means the whole set.
Word group_named(const Name& name) {
  constexpr Word kAll = -1;
  constexpr Word kNone = -2;
  const Word reserved = given(name) ? reserved_code(name) : kAll;
  if (reserved == kAll) return 0;
  if (reserved == kNone) return kNone;
  if (const auto group = find_component_group(name)) return group->id();
  kReporter.report(3, Severity::warning, line("COMP-GROUP ", marked(name), " NOT FOUND.  SENTENCE IGNORED"));
  // An unknown group only causes a warning, and the tear goes on with the whole set.
  return 0;
}

// A value in the sentence comes before the block defaults, and those come before the built-in
// values.
TearSettings read_settings(const Sentence& sentence, Word entry, const std::optional<CVGDEF>& defaults) {
  Real tolerance = sentence.real_vector(kTolerance)[entry];
  Name group = sentence.vector<Name>(kGroup)[entry];
  Word option = sentence.vector(kOption)[entry];
  Real trace_limit = sentence.real_vector(kTraceLimit)[entry];
  if (defaults) {
    if (!given(tolerance)) tolerance = defaults->tolerance();
    if (!given(group)) group = defaults->tear_group();
    if (!given(option)) option = defaults->tear_option();
    if (!given(trace_limit)) trace_limit = defaults->trace_limit();
  }
  // Tolerances are stored negative; one that is entered negative is a percentage.
  tolerance = tolerance > 0 ? -tolerance : tolerance / 100;
  // The sign has just been turned, so it is turned back for the test on a missing value.
  if (tolerance == 0 || !is_set(-tolerance)) tolerance = -kDefaultTolerance;
  // Must follow the final tolerance, from which it is derived: -0.001 gives a trace limit of
  // 0.00001.
  if (trace_limit <= 0 || !is_set(trace_limit)) trace_limit = -tolerance / 100;
  return {tolerance, group_named(group), option, trace_limit};
}

// A paragraph without this sentence passes; whether the block can do without streams is decided in
// the later steps.
bool take_streams(Definition& definition) {
  const auto sentence = definition.find(definition.sentences.tear());
  if (!sentence || sentence->entry_count() < 1) return true;
  definition.last_entry_count = sentence->entry_count();
  const Record attribute_records = allocate(sentence->entry_count());
  // Stored before the loop, so that give_up_members can reach the attribute records made so far if
  // a later stream is rejected.
  definition.TEARWK = attribute_records.id();
  for (Word entry = 0; entry < sentence->entry_count(); ++entry) {
    const Word stream = sentence->vector(kStream)[entry];
    // Symbol lookup has reported a stream that does not exist.
    if (!names_record(std::abs(stream))) return false;
    if (!can_be_torn(STRREC{std::abs(stream)}, definition.name)) return false;
    // The sign of the stream is passed on, although the checks above use the bare ID.
    attribute_records.word(entry) = ATRADD(stream, read_settings(*sentence, entry, definition.defaults));
    definition.members.streams.push_back(stream);
  }
  return true;
}

// Returns 0 for a variable that is ignored. The six reals are rows 3 to 8 of the sentence.
Word take_variable(const Sentence& sentence, Word entry, const Name& block) {
  enum Row : Word { kHolder = 1, kVariable, kFirstReal };
  const auto real = [&](Word k) { return sentence.real_vector(kFirstReal + k)[entry]; };
  const PartLayout calculators = CalculatorTable{}.layout;
  const PartLayout variables = VariableTable{}.layout;
  Word slot = 0;
  IU_ATEARV(kPendingOwner, sentence.vector(kHolder)[entry], sentence.vector<Name>(kVariable)[entry], real(0),
            real(1), real(2), real(3), real(4), real(5), &word_at(calculators.first), calculators.width,
            calculators.count, &word_at(calculators.second), calculators.second_width,
            calculators.second_count, &word_at(variables.first), variables.width, variables.count,
            &word_at(variables.second), variables.second_width, variables.second_count, slot, block);
  return slot;
}

bool take_variables(Definition& definition) {
  if (definition.sentences.tear_variable() < 1) return true;
  const auto sentence = definition.find(definition.sentences.tear_variable());
  if (!sentence) {
    // Only a method of the pure tear class needs this sentence, and only if take_streams has found
    // nothing.
    if (definition.method.method_class() != kTears || !definition.members.streams.empty()) return true;
    return reject(
        4, line(R"(NO "TEAR" OR "TEAR-TEAR" IS SPECIFIED FOR THE CONVERGENCE BLOCK.)"),
        line("SUCH SPECIFICATION IS REQUIRED FOR THE ", marked(definition.method.keyword()), " METHOD."),
        line("CONVERGENCE BLOCK IGNORED."));
  }
  definition.last_entry_count = sentence->entry_count();
  for (Word entry = 0; entry < sentence->entry_count(); ++entry) {
    // An ignored variable does not reject the block; it is just left out of the members.
    if (const Word slot = take_variable(*sentence, entry, definition.name); slot != 0)
      definition.members.variables.push_back(slot);
  }
  // The status is set only if at least one variable was really taken.
  if (!definition.members.variables.empty()) DMS_SSOBJA(kTearVariableStatus, 0, imiss());
  return true;
}

// A method for one spec cannot do without it. A method for tears and specs needs at least one
// member of some sort, so streams and variables must have been taken before.
bool can_do_without_specs(const Definition& definition) {
  const Word method_class = definition.method.method_class();
  if (method_class == kOneSpec)
    return reject(5, line(R"(NO "SPEC" SPECIFIED FOR THE CONVERGENCE BLOCK.)"),
                  line("A DESIGN SPECIFICATION MUST BE SPECIFIED FOR THE"),
                  line(marked(definition.method.keyword()), " METHOD.  CONVERGENCE BLOCK IGNORED."));
  if (method_class != kTearsAndSpecs || !definition.members.streams.empty() ||
      !definition.members.variables.empty())
    return true;
  return reject(6, line("MISSING TEAR STREAM, FORTRAN TEAR, OR DESIGN SPECIFICATION FOR "),
                line("CONVERGENCE BLOCK. CONVERGENCE BLOCK IGNORED."));
}

bool take_specs(Definition& definition) {
  enum Row : Word { kSpec = 1, kValue };
  if (definition.sentences.spec() < 1) return true;
  const auto sentence = definition.find(definition.sentences.spec());
  if (!sentence) return can_do_without_specs(definition);
  definition.last_entry_count = sentence->entry_count();
  // A spec that is ignored or repeated leaves no gap in the numbers, since the block has no room for one.
  Word taken = 0;
  for (Word entry = 0; entry < sentence->entry_count(); ++entry) {
    // For the specs A, an unknown one, A again and B, the numbers are 1 for A and 2 for B. ADESPC
    // leaves the number of the repeated A alone.
    const Word slot = ADESPC(sentence->vector(kSpec)[entry], taken + 1, sentence->real_vector(kValue)[entry]);
    if (slot != 0 && !contains(definition.members.specs, slot)) ++taken;
    // The list keeps a 0 for an ignored spec and repeats a slot named twice, so its length is not
    // the number of specs taken. The test for a repeat has to come before this line.
    definition.members.specs.push_back(slot);
  }
  return true;
}

bool take_optimization(Definition& definition) {
  if (definition.sentences.optimization() < 1) return true;
  const auto sentence = definition.find(definition.sentences.optimization());
  if (!sentence || !sentence->has(1) || !names_record(sentence->value(1))) {
    return reject(7, line(R"(NO "OPTIMIZATION" SENTENCE SPECIFIED FOR THE CONVERGENCE BLOCK.)"),
                  line("AN OPTIMIZATION SENTENCE MUST BE SPECIFIED FOR THE ",
                       marked(definition.method.keyword()), " METHOD."),
                  line("CONVERGENCE BLOCK IGNORED."));
  }
  const auto name = stored_text(sentence->value(1));
  definition.optimization = find_object(name, HDKIND::optimization);
  if (definition.optimization <= 0)
    return reject(8, line("OPTIMIZATION %#1 HAS NOT BEEN DEFINED."), line("PARAGRAPH IGNORED."),
                  LongName{unpack(name)});
  // Claims the constraints and variables at once and keeps the numbers of elements.
  definition.claimed = ACLAIM(ConvergedOptimization{definition.optimization});
  return true;
}

void take_sections(Definition& definition, Word& status) {
  LoadedRoutine define;
  Word work = 9;
  Word paragraph_state = 0;
  Word spare = 0;
  for (const Sentence sentence : definition.paragraph.sentences()) {
    if (sentence.number() != definition.sentences.section()) continue;
    // The routine is loaded at the first section and used again for the others, so a paragraph
    // without sections does not load it.
    if (!define.found()) define = LoadedRoutine::by_names("GOLBRAN", "FTS_ADEFIN", status);
    if (!define.found()) return;
    Word id = sentence.id();
    define.call_with_10_slots({&id, &status, &work, &paragraph_state}, spare);
    ++definition.section_count;
    // The called routine reports the row that it added through the semantic words, not through an
    // argument.
    const Word slot = semantic_words().added_row();
    // The mark lets the section's row change owner, or be given up, together with the other
    // members.
    if (const VariableTable table; table.entries().has(slot)) table[slot].accessor() = kPendingOwner;
  }
}

}  // namespace

// The first step that fails ends the work. Trouble with the sections shows only in status and the
// result is still true, so a caller has to look at both.
bool take_members(Definition& definition, Word& status) {
  if (!take_streams(definition) || !take_variables(definition) || !take_specs(definition) ||
      !take_optimization(definition))
    return false;
  take_sections(definition, status);
  return true;
}

// The tears must go before hand_over, because they are recognized by the pending owner that
// hand_over replaces with 0.
void give_up_members(Definition& definition) {
  const FSOPT options = flowsheet_options();
  for (const Tear tear : options.tears()) {
    if (tear.key() != 0 && options.variables()[tear.slot()].accessor() == kPendingOwner)
      IU_DELTRS(kSpareUserTear, tear.key());
  }
  hand_over(kPendingOwner, 0);
  // The words of TEARWK name the attribute records, so those are released before the record that
  // lists them.
  release_all(words_of(definition.TEARWK));
  release_and_clear(definition.TEARWK);
}

}  // namespace flowdeck
