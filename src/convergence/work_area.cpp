/*
 * Moves the specs and variables gathered for a block from the access tables into the block's own
 * work area. IU_ABINTL lets large_enough extend the record, then has a Filler claim the table
 * entries that bear the marker by writing the block's ID over it, and finally releases the
 * attribute records. The Filler handles specs before variables and keeps a counter for each list,
 * with places counted from 1. IU_AFLDR2 starts from a block's counts and fills in lists that can
 * be derived, such as which tear owns each torn variable.
 */
#include "convergence/work_area.h"
#include "flowdeck/convergence.h"
#include "shared/messages.h"
#include "shared/records/streams.h"
#include "shared/variable_access.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"ABINTL"};
constexpr ACCKND kSectionAccess{11};
constexpr Word kTearVariableClass = 4;

struct Sources {
  Entries<ACCTAB> variables;
  Entries<SPCTAB> specs;
  // Positions in the table entries are offsets from these three pointers.
  const Real* reals;
  const Word* codes;
  const Real* defaults;
  std::span<const Word> attribute_records;
  // Entries carry this as their owner until the Filler replaces it with the block's ID.
  Word marker;
  OBJKND kind;
  Word method_class;

  std::span<const Word> codes_of(const ACCTAB& entry) const {
    return span_of(codes + entry.codes_position(), entry.element_count());
  }
};

/// The sizing formulas fall short for some mixes; the positions stay and the record grows.
BlockRecord large_enough(BlockRecord block, const Sources& from) {
  // Only convergence blocks have the torn values and attribute slots that are measured here.
  if (from.kind != OBJKND::convergence_block) return block;
  Word slots = 0;
  for (const ACCTAB entry : from.variables) {
    // Counts the attribute elements of the torn streams by the same type test that link() uses
    // when it hands out slots, so the two must change together.
    if (entry.accessor() == from.marker && entry.is_tear_stream())
      slots += std::ranges::count_if(
          from.codes_of(entry), [](Word code) { return is_attribute(DecodedVariable{std::abs(code)}.type); });
  }
  const WorkArea area{block.counts()};
  // Taking the larger value means that the record can grow but never shrink.
  const Word integers = std::max(block.size(), block.data_offset() + area.integers_needed(slots));
  const Word reals = std::max<Word>(std::ssize(block.reals()), area.reals_needed());
  if (integers > block.size() || reals > std::ssize(block.reals())) {
    block.resize(integers, reals);
    // The header repeats sizes of the record, so it has to be brought up to date after a resize.
    block.note_size();
  }
  return block;
}

class Filler {
 public:
  Filler(const BlockRecord& block, const Sources& from) : block_(block), from_(from), area_(block.counts()) {}

  BuildStatus fill() {
    if (from_.kind != OBJKND::transfer_block && from_.method_class != kTears) {
      for (const SPCTAB spec : from_.specs) {
        if (spec.convergence_block() == from_.marker && !add_spec(spec)) return full(1, "LSPEC", kSpecsFull);
      }
    }
    for (const ACCTAB entry : from_.variables) {
      if (entry.accessor() == from_.marker && !add_entry(entry)) return full(2, "LCNVR", kVariablesFull);
    }
    // Stores the number of slots in use, known only after all variables have been linked.
    if (converges() && has_links(from_.method_class)) block_.counts().word(area_.slot_count()) = slots_;
    return kDone;
  }

 private:
  bool converges() const { return from_.kind == OBJKND::convergence_block; }

  BuildStatus full(Word number, std::string_view directory, BuildStatus status) const {
    kReporter.report(number, Severity::severe,
                     line("NO ROOM FOR FURTHER ENTRIES IN DIRECTORY ", directory, " OF"),
                     line("BLOCK ", block_.name()));
    return status;
  }

  bool add_spec(const SPCTAB& spec) {
    // A convergence block claims a spec without slots but gives it no place in the directory.
    const bool listed = !converges() || spec.slot_count() > 0;
    if (listed) ++specs_;
    // A convergence block uses the number that the spec already has; other blocks number their
    // specs in the order found.
    Word place = converges() ? spec.number_in_block() : specs_;
    if (converges() && spec.is_list_entry()) {
      place = ++list_entries_;
      put(area_.words(area_.list_entries()), place, spec.row());
    }
    // LSPEC and the list entries are treated as one run: sizes 4 and 2 admit places 1 to 6, though
    // no more than 4 specs may be listed.
    const Extent directory{area_.LSPEC().first, area_.LSPEC().size + area_.list_entries().size};
    if (specs_ > area_.LSPEC().size || place > directory.size) return false;

    spec.convergence_block() = block_.id();
    if (listed) put(area_.words(directory), place, spec.row());
    if (listed && converges()) add_spec_values(spec, place);
    return true;
  }

  void add_spec_values(const SPCTAB& spec, Word place) const {
    const auto set = [&](WorkArea::Block values, Real value) {
      put(reals_of(block_, area_.spec_values(values)), place, value);
    };
    if (spec.varied_slot() > 0) {
      const ACCTAB varied = from_.variables[spec.varied_slot()];
      put(area_.words(area_.spec_codes()), place, from_.codes[varied.codes_position()]);
      put(area_.words(area_.tied_variables()), place, varied.row());
      set(WorkArea::kSpecScales, from_.defaults[varied.defaults_position()]);
    }
    set(WorkArea::kLowerBounds, from_.reals[spec.value_position()]);
    // Position 0 means that the spec has no limits. Otherwise the upper bound and the scale are
    // neighbours: position 40 gives reals 40 and 41.
    if (spec.limits_position() != 0) {
      set(WorkArea::kUpperBounds, from_.reals[spec.limits_position()]);
      set(WorkArea::kScales, from_.reals[spec.limits_position() + 1]);
    }
  }

  bool add_entry(const ACCTAB& entry) {
    const bool is_variable = !is_only_sampled(entry, from_.kind);
    // The test precedes the claim, so an entry that does not fit keeps its marker. Every variable
    // counts towards LCNVR's size, even one that enter_in_directory puts in another list or in
    // none.
    if (is_variable && ++entries_ > area_.LCNVR().size) return false;
    entry.accessor() = block_.id();
    if (!is_variable) return true;
    enter_in_directory(entry);
    if (converges() && entry.type() != kSection) add_variables(entry);
    return true;
  }

  void enter_in_directory(const ACCTAB& entry) {
    if (entry.type() == kVaried || entry.type() == kOptimized) return;
    if (converges() && entry.negated_reals_position() < 0) {
      // The row is stored negated, the sign by which IU_AFLDR2 tells a tear variable from a
      // stream.
      put(area_.words(area_.tear_variables()), ++tear_variables_, -entry.row());
    } else if (converges() && entry.accessor_kind() == kSectionAccess) {
      put(area_.words(area_.sections()), ++sections_, entry.row());
    } else {
      put(area_.words(area_.LCNVR()), ++listed_, entry.row());
    }
  }

  /// The next place, from 1, among the torn variables; 0 for a class that has none.
  Word next_place(Word variable_class) {
    const Counts counts = block_.counts();
    // class2_count() includes the torn elements, which get the last places. With counts of 3 for
    // class 1, 5 for class 2 and 2 torn elements, class 1 has places 1 to 3, class 2 has 4 to 6
    // and class 4 has 7 and 8.
    const Word stream_class2 = counts.class2_count() - counts.torn_element_count();
    if (variable_class == 2) return class2_ < stream_class2 ? counts.class1_count() + ++class2_ : 0;
    if (variable_class == kTearVariableClass)
      return class4_ < counts.torn_element_count() ? counts.class1_count() + stream_class2 + ++class4_ : 0;
    // Classes above 4 share the places of class 1. Classes 0 and 3 get none, and neither does a
    // class whose places are used up.
    const bool first_class = variable_class == 1 || variable_class > kTearVariableClass;
    return first_class && class1_ < counts.class1_count() ? ++class1_ : 0;
  }

  void add_variables(const ACCTAB& entry) {
    const auto codes = from_.codes_of(entry);
    for (Word j = 0; j < std::ssize(codes); ++j) {
      const DecodedVariable variable{std::abs(codes[j])};
      const Word place = next_place(variable.convergence_class);
      if (place == 0) continue;
      // The code keeps its sign here; only the decoding works on the absolute value.
      put(area_.words(area_.codes()), place, codes[j]);
      const bool is_tear_variable = variable.convergence_class == kTearVariableClass;
      if (!is_tear_variable && !entry.is_tear_stream()) continue;
      set_values(place, is_tear_variable ? tear_variable_values(entry, j) : stream_values(entry, j));
      if (has_links(from_.method_class)) link(entry, j, place, variable.type);
    }
    if (entry.is_tear_stream()) add_substream_values(entry);
  }

  using Values = std::array<Real, 4>;

  // The order is tolerance, lower bound, upper bound, scale, as StreamVariables::set wrote them.
  // Element j = 2 starts 6 reals after the stream's first.
  Values stream_values(const ACCTAB& entry, Word j) const {
    const Real* own = from_.reals + entry.type() + 3 * j;
    return {own[0], own[1], own[2], from_.defaults[entry.defaults_position() + j]};
  }

  // All elements of the entry share the same reals; just the fallback scale differs with j. A
  // default tolerance is stored negated, so 0.0001 becomes -0.0001, while a given one keeps its
  // sign.
  Values tear_variable_values(const ACCTAB& entry, Word j) const {
    const Real* own = from_.reals + std::abs(entry.negated_reals_position());
    const auto defaults = method_defaults();
    const Real tolerance = defaults ? defaults->tolerance() : kDefaultTolerance;
    return {given(own[0]) ? own[0] : -tolerance, given(own[1]) ? own[1] : -rmiss(), own[2],
            given(own[3]) ? own[3] : from_.defaults[entry.defaults_position() + j]};
  }

  // The array index plus 1 serves as the WorkArea::Block number, so the order of Values must
  // follow that enumeration.
  void set_values(Word place, const Values& values) const {
    for (const Word block : one_to(std::ssize(values)))
      put(reals_of(block_, area_.torn_values(WorkArea::Block{block})), place, values[block - 1]);
  }

  void link(const ACCTAB& entry, Word j, Word place, Word type) {
    const auto records = from_.attribute_records;
    const auto found = std::ranges::find_if(records, [&](Word id) {
      // The test for an empty record must come first, since front() needs at least one element.
      return !words_of(id).empty() && attributes_in(Record{id}).front().stream == entry.object();
    });
    if (found == records.end() || j >= std::ssize(attributes_in(Record{*found}))) return;
    const VariableAttributes& attributes = attributes_in(Record{*found})[j];
    // Slot 0 marks a variable that is not an attribute and has no names stored.
    const Word slot = is_attribute(type) ? ++slots_ : 0;
    if (slot != 0)
      std::copy_n(attributes.component.words.data(), WorkArea::kSlotSize,
                  area_.words(area_.slot(slot)).begin());
    // Holds the record's number from 1, the substream and the slot. The triple for place 4 goes to
    // words 10 to 12 of the links.
    const std::array<Word, 3> triple{found - records.begin() + 1, attributes.substream, slot};
    for (const Word k : one_to(3)) put(area_.words(area_.links()), 3 * (place - 1) + k, triple[k - 1]);
  }

  void add_substream_values(const ACCTAB& entry) {
    // The trace limits follow the stream's triples, one per substream. substreams_ runs on from
    // stream to stream, so the values line up in the order the streams are added.
    const Real* own = from_.reals + entry.type() + 3 * entry.element_count();
    for (const Real value : span_of(own, StreamLayout::of_stream(entry.object()).substream_count()))
      put(reals_of(block_, area_.substream_values()), ++substreams_, value);
  }

  BlockRecord block_;
  // A reference, so the Sources must outlive the Filler.
  const Sources& from_;
  WorkArea area_;
  // How many of each have been placed.
  Word specs_ = 0, list_entries_ = 0;
  Word entries_ = 0, listed_ = 0, tear_variables_ = 0, sections_ = 0;
  Word class1_ = 0, class2_ = 0, class4_ = 0, slots_ = 0, substreams_ = 0;
};

/// What the solver is told about a variable; nothing for most.
std::optional<Word> solver_kind(Word code) {
  constexpr Word kStateVariable = 3;
  constexpr Word kComponentFlow = 4;
  const DecodedVariable variable{std::abs(code)};
  // Tested first, so that a tear variable gets 4 whatever its type. Below, elements 3 and 4 of a
  // state variable give 1 and 2.
  if (variable.convergence_class == kTearVariableClass) return 4;
  if (variable.type == kStateVariable && (variable.element == 3 || variable.element == 4))
    return variable.element - 2;
  if (variable.type == kComponentFlow) return 0;
  if (variable.type == kStreamAttribute) return 3;
  return std::nullopt;
}

}  // namespace

void IU_ABINTL(Word* variables, const Word& variable_width, const Word& variable_count, Word* specs,
               const Word& spec_width, const Word& spec_count, const Word& block, const Word& marker,
               const Word& kind, Word& status, const Real* reals, const Word& /*real_count*/,
               const Word* codes, const Word& /*code_count*/, const Real* defaults,
               const Word& /*default_count*/, const Word& method_class, Word& attribute_records) noexcept {
  const Sources from{{variables, variable_width, variable_count},
                     {specs, spec_width, spec_count},
                     reals,
                     codes,
                     defaults,
                     words_of(attribute_records),
                     marker,
                     OBJKND{kind},
                     method_class};
  // The record must have its final size before the Filler is built, because the Filler takes its
  // view of the counts from it.
  const BuildStatus outcome = Filler{large_enough(BlockRecord{block}, from), from}.fill();
  // link() reads these records, so they are released only after the fill, whether or not it
  // succeeded. The list of their IDs goes last because the span still points into it.
  release_all(from.attribute_records);
  release_and_clear(attribute_records);
  status = outcome;
}

void IU_AFLDR2(const Word& counts_location) noexcept {
  const Counts counts{&word_at(counts_location)};
  const WorkArea area{counts};
  for (const Word k : one_to(area.sequence().size)) put(area.words(area.sequence()), k, k);
  if (counts.tear_count() <= 0) return;

  const VariableTable variables;
  Word filled = 0;
  for (const Word place : one_to(counts.tear_count())) {
    const Word tear = counts.tears()[place - 1];
    if (!variables.entries().has(std::abs(tear))) continue;
    // Each tear writes its place once per variable: tears with 3 and 2 variables give the owners 1
    // 1 1 2 2. Streams contribute their class-2 variables, tear variables all of theirs.
    const Word end = filled + (tear > 0 ? variables[tear].class2_count() : variables[-tear].variable_count());
    while (filled < end) put(area.words(area.owners()), ++filled, place);
  }
  std::ranges::fill(area.words(area.units()), 1);
  Word kinds = 0;
  for (const Word code : area.words(area.codes())) {
    // Kinds are packed: a code without a kind takes no place, so the position in this list can
    // differ from that in the codes.
    if (const auto kind = solver_kind(code)) put(area.words(area.kinds()), ++kinds, *kind);
  }
}

}  // namespace flowdeck
