/*
 * Builds the convergence variables of one torn stream: for each a code, a tolerance with two
 * bounds, a scale and an offset, and after them one trace limit per substream. AUSTRV and
 * IU_ATEARS create a StreamVariables and pass it to enter_stream, which adds rows to the tear and
 * variable tables only once build() has succeeded. The running count made_ ties the steps of
 * build() together: a step writes behind made_ and then moves it on, so the order of steps is the
 * order of variables. Directory variables of the stream come first, then its attributes, then its
 * substreams, and the total must equal the stream's value count.
 */
#include <cmath>

#include "convergence/members.h"
#include "flowdeck/convergence.h"
#include "platform/message_service.h"
#include "shared/attribute_lists.h"
#include "shared/messages.h"
#include "shared/records/components.h"
#include "shared/records/streams.h"
#include "shared/variable_access.h"

namespace flowdeck {
namespace {

constexpr Word kTearStreamStatus = -15;
// Replaces the directory's code when a group is given that does not name the substream; a single
// variable, the one just after the components, then stands for the substream.
constexpr Word kTotalFlowCode = 10321;
constexpr Word kStreamVariable = 1;

/// The second generation also describes each variable, and applies a group to component attributes.
struct Generation {
  // Messages about the whole stream and about one substream are reported under different names.
  Reporter stream;
  Reporter substream;
  bool second;
};
// IU_ATEARS builds with this one, AUSTRV with the next.
constexpr Generation kFirst{Reporter{"AU23", Level::system}, Reporter{"APHTER"}, false};
constexpr Generation kSecond{Reporter{"AU24", Level::system}, Reporter{"APHTER2"}, true};

// Finds the entry whose three keys all match. Word 0 of the directory holds the number of entries
// and the first entry starts at word 1. Entries differ in length, so the length of one leads to
// the next: lengths 12 and 9 put the second entry at 13 and the third at 22.
std::optional<DefaultVariables> ASRCV(const std::array<Word, 3>& keys) {
  const AccessVector directory{VectorKind::directory};
  const Word count = directory.length() > 0 ? directory.at(0) : 0;
  if (count <= 0)
    Reporter{"ASRCV", Level::system}.report(1, Severity::severe, line("BAD DEFAULT CONVERGENCE VARIABLES"),
                                            line("REENTER CONV-STREAM, VAR-STREAM, OR SCALE-STREAM"));
  for (Word k = 0, position = 1; k < count; ++k) {
    const DefaultVariables entry{&directory.at(position)};
    if (entry.keys() == keys) return entry;
    position += entry.length();
  }
  return std::nullopt;
}

// The second set of keys is searched only when the first finds nothing, so a specific entry hides
// the general one.
std::optional<DefaultVariables> defaults_for(const std::array<Word, 3>& keys,
                                             const std::array<Word, 3>& otherwise) {
  const auto entry = ASRCV(keys);
  return entry ? entry : ASRCV(otherwise);
}

/// What a component group says of one substream.
struct Selection {
  bool restricted = false;
  bool listed = true;
  std::span<const Word> members;
};

// Group 0 restricts nothing. A negative group restricts with an empty member list but leaves the
// substream listed, while a positive group that does not name the substream leaves it unlisted.
// add_directory_variables treats these last two cases differently, so they must stay distinct.
Selection selection_of(Word group, const Name& substream) {
  if (group <= 0) return {.restricted = group < 0};
  const CMPGRP record{group};
  const auto entry =
      first_of(record.substreams(), [&](const GroupSubstream& known) { return known.name() == substream; });
  return entry ? Selection{true, true, record.members(*entry)} : Selection{true, false};
}

bool selects(const Selection& selection, const Name& component, ComponentKind kind) {
  if (!selection.restricted) return true;
  if (!selection.listed || glob2().component_table() == 0) return false;
  const auto entry = first_of(ComponentTable{glob2().component_table()}.entries(),
                              [&](const ComponentEntry& known) { return known.name() == component; });
  // The third name of its kind is sought among the members as 3 when conventional() is above 0 and
  // as -3 when it is 0. A negative conventional(), or a name missing from either list, selects
  // nothing.
  const Word position =
      position_in(names_in(component_lists().names(kind), component_counts().of(kind)), component);
  return entry && position != 0 && entry->conventional() >= 0 &&
         contains(selection.members, entry->conventional() > 0 ? position : -position);
}

/// An attribute, or all those of one component.
struct Attribute {
  AttributeType type;
  /// Three lists with a value per element.
  Word values;
  // In the second generation a 0 here drops the whole attribute, not just its labels.
  Word label_holder;
  // When false, the elements still take up their places but get code 0, so the variable count is
  // unaffected.
  bool converges = true;
  Name component;
  /// Each attribute's name and how many of the elements are its own.
  std::vector<std::pair<Name, Word>> parts;
};

/// Builds the convergence variables of one stream. They count from 1.
class StreamVariables {
 public:
  // Reserves room for size_ variables in four vectors and marks the offsets -1 until set_offset
  // gives them a value. layout_ and size_ must stay declared ahead of the vectors, whose
  // initializers use them.
  StreamVariables(Word stream, const TearSettings& tear, const Generation& generation)
      : stream_(stream),
        tear_(tear),
        generation_(generation),
        layout_(StreamLayout::of_stream(stream)),
        size_(layout_.value_count()) {
    std::ranges::fill(offsets_.words(offsets_.new_position(), size_), -1);
  }

  // Must run before build() in the second generation, because label_elements relies on attributes_
  // having size_ entries.
  Word start_attribute_record() {
    const Record record = allocate(kAttributeWords * size_);
    std::ranges::fill(record.words(), imiss());
    attributes_ = attributes_in(record);
    for (VariableAttributes& variable : attributes_) variable.stream = stream_;
    return record.id();
  }

  /// False when the variables do not match the stream's values.
  bool build() {
    add_stream_entry();
    for (const Word a : one_to(layout_.attribute_count()))
      add_attribute(own_attribute(kStreamAttribute, 0, a));
    // Variable 1 gets offset 0 even when the steps before gave it none.
    set_offset(1);
    bool complete = true;
    for (const Word substream : one_to(layout_.substream_count())) {
      complete = add_substream(substream);
      // The trace limits stand behind all the triples. With 10 variables and 2 substreams they are
      // reals 30 and 31 of the 32 reserved.
      own_reals()[3 * size_ + substream - 1] = tear_.trace_limit;
    }
    if (made_ == size_) return complete;
    generation_.stream.report(1, Severity::severe,
                              line("PROCESSED ONLY ", integer(made_, 5), " OF THE ", integer(size_, 5),
                                   " STREAM VARIABLES FOR STREAM ", STRREC{stream_}.name()),
                              line("REENTER CONV-STREAM"));
    return false;
  }

  void describe(const ACCTAB& entry) const {
    entry.object() = stream_;
    entry.element_count() = made_;
    // The sign carries a flag: the position is negated when no component group applies.
    entry.offsets_position() = tear_.group == 0 ? -offsets_.new_position() : offsets_.new_position();
    // For a stream the type field holds the position of the reals, and Filler::stream_values reads
    // it back as such.
    entry.type() = reals_.new_position();
    entry.codes_position() = codes_.new_position();
    entry.defaults_position() = defaults_.new_position();
    // Only classes 1 and 2 count here, whereas element_count() covers every variable made,
    // including those with code 0.
    entry.variable_count() = std::ranges::count_if(codes_.words(codes_.new_position(), size_), [](Word code) {
      const Word variable_class = DecodedVariable{std::abs(code)}.convergence_class;
      return variable_class == 1 || variable_class == 2;
    });
    entry.component_group() = tear_.group;
    entry.tear_option() = tear_.option;
  }

 private:
  std::span<Real> own_reals() const {
    return reals_.reals(reals_.new_position(), 3 * size_ + layout_.substream_count());
  }

  // A directory that does not match the stream may describe more variables than there is room for.
  void set_code(Word variable, Word code) const {
    if (variable <= size_) codes_.at(codes_.new_position() + variable - 1) = code;
  }

  void set_offset(Word variable) const {
    if (variable <= size_) offsets_.at(offsets_.new_position() + variable - 1) = variable - 1;
  }

  // A variable past size_ is dropped without a message here. made_ still counts it, so build()
  // finds the mismatch and reports it.
  void set(Word variable, Word code, Real lower, Real upper, Real scale) const {
    if (variable > size_) return;
    set_code(variable, code);
    std::ranges::copy(std::array{tear_.tolerance, lower, upper}, own_reals().begin() + 3 * (variable - 1));
    defaults_.reals(defaults_.new_position(), size_)[variable - 1] = scale;
  }

  // Counting k from 1, this reads the last two reals of the entry's triple, for k = 2 those at
  // reals_position() + 4 and + 5. The first is passed over because set() puts the tear's own
  // tolerance there.
  void copy_default(const DefaultVariables& entry, Word k) const {
    const auto bounds = reals_.reals(entry.reals_position() + 3 * k - 2, 2);
    set(made_ + k, entry.code(k), bounds.front(), bounds.back(),
        defaults_.reals(entry.defaults_position() + k - 1, 1).front());
  }

  void add_stream_entry() {
    constexpr Word kAny = DefaultVariables::kAny;
    const auto entry = defaults_for({kAny, stream_, 0}, {kAny, kAny, layout_.class_key()});
    if (!entry) return;
    for (const Word k : one_to(entry->count())) copy_default(*entry, k);
    made_ = entry->count();
    // After 5 variables this is real 15, just behind their triples. If another variable follows,
    // its tolerance overwrites the limit.
    if (3 * made_ < std::ssize(own_reals())) own_reals()[3 * made_] = tear_.trace_limit;
  }

  void add_directory_variables(const DefaultVariables& entry, const Selection& selection, Word components) {
    for (const Word k : one_to(entry.count())) {
      const bool member =
          contains(selection.members, k) || (generation_.second && contains(selection.members, -k));
      // Take a substream with 3 components. An unrestricted selection takes every k; a restricted
      // one takes the members among 1 to 3 and all from 4 on; an unlisted substream takes only k =
      // 4.
      const bool taken =
          selection.listed ? !selection.restricted || k > components || member : k == components + 1;
      if (!taken) continue;
      copy_default(entry, k);
      if (selection.restricted) set_offset(made_ + k);
      if (!selection.listed) set_code(made_ + k, kTotalFlowCode);
    }
    // These codes are cleared after the loop, as copy_default would otherwise write the
    // directory's codes over the zeros. With 3 components, option 2 clears the fifth code of the
    // substream, option 1 the sixth and option 3 both.
    if (tear_.option == 2 || tear_.option == 3) set_code(made_ + components + 2, 0);
    if (tear_.option == 1 || tear_.option == 3) set_code(made_ + components + 3, 0);
    // Advances by the full count, so variables that were not taken still occupy their places and
    // later ones do not shift.
    made_ += entry.count();
    semantic_words().tear_variable_total() += entry.count();
  }

  bool add_substream(Word substream) {
    constexpr Word kAny = DefaultVariables::kAny;
    const Name name = layout_.substream_name(substream);
    const ComponentKind kind = layout_.component_kind(substream);
    const Reporter& reporter = generation_.substream;
    const auto entry = defaults_for({code_of(kind), kAny, layout_.class_key()}, {code_of(kind), kAny, kAny});
    if (!entry) {
      reporter.report(1, Severity::severe, line("SUBSTREAM ", marked(name), " NOT FOUND IN DIRECTORY OF"),
                      line("CONVERGENCE VARIABLES.  RESPECIFY CONV-STREAM."));
      return false;
    }

    const Word before = made_;
    const Selection selection = selection_of(tear_.group, name);
    add_directory_variables(*entry, selection, component_counts().of(kind));
    if (kind == ComponentKind::nonconventional && component_counts().nonconventional() <= 0) {
      reporter.report(2, Severity::severe, line("NO ATTRIBUTED NONCONVENTIONAL COMPONENTS EXIST."));
      return false;
    }
    if (!generation_.second || tear_.group >= 0) add_component_attributes(substream, kind, selection);
    for (const Word a : one_to(layout_.attribute_count(substream))) {
      Attribute attribute = own_attribute(kSubstreamAttribute, substream, a);
      attribute.converges = !generation_.second || selection.listed;
      add_attribute(attribute);
    }
    // made_ can pass the end of the record when the directory describes too many variables, hence
    // the minimum. In the first generation attributes_ is empty and nothing is written.
    for (Word k = before; k < std::min<Word>(made_, std::ssize(attributes_)); ++k)
      attributes_[k].substream = substream;

    const Word expected = layout_.value_count(substream);
    if (made_ - before == expected) return true;
    reporter.report(3, Severity::severe,
                    line("PROCESSED ONLY ", marked(integer(made_ - before, 12)), " OF THE ",
                         marked(integer(expected, 12))),
                    line("SUBSTREAM VARIABLES FOR SUBSTREAM ", marked(name), "."),
                    line("RESPECIFY CONV-STREAM."));
    return false;
  }

  // The component stays blank and there is a single part, since the attribute belongs to the
  // stream or substream as a whole. A stream attribute passes 0 as its substream.
  Attribute own_attribute(AttributeType type, Word substream, Word number) const {
    return {
        .type = type,
        .values = SHS_NBCONV(layout_.location(), substream, number),
        .label_holder = type == kStreamAttribute ? glob2().stream_attribute_labels()
                                                 : glob2().substream_attribute_labels(),
        .parts = {{layout_.attribute_name(substream, number), layout_.attribute_size(substream, number)}}};
  }

  void add_component_attributes(Word substream, ComponentKind kind, const Selection& selection) {
    const ComponentCounts counts = component_counts();
    const bool conventional = kind == ComponentKind::conventional;
    const auto lists = words_of(conventional ? component_lists().attributed_conventional_attributes()
                                             : component_lists().nonconventional_attributes());
    const auto names = names_in(component_lists().attributed_names(), counts.attributed());
    for (const Word c : one_to(conventional ? counts.attributed_conventional() : counts.nonconventional())) {
      // The lists are indexed from 1 here, so c itself must be below the size. A 0 means that the
      // component has no attributes to add.
      if (c >= std::ssize(lists) || lists[c] == 0) continue;
      Attribute attribute{kComponentAttribute, PPCCLS(layout_, substream, c),
                          glob2().component_attribute_labels()};
      // The names of conventional components come first. With 3 of those, nonconventional
      // component 2 has place 5.
      const Word place = c + (conventional ? 0 : counts.attributed_conventional());
      if (place <= std::ssize(names)) attribute.component = names[place - 1];
      attribute.converges = !generation_.second || selects(selection, attribute.component, kind);
      for (const ComponentAttribute part : ComponentAttributes{lists[c]}.attributes())
        attribute.parts.emplace_back(part.type(), part.value_count());
      add_attribute(attribute);
    }
  }

  void add_attribute(const Attribute& attribute) {
    if (!names_record(attribute.values) || (generation_.second && attribute.label_holder == 0)) return;
    // For 2 elements the record has 6 reals, of which reals 2 and 3 give the roles and 4 and 5 the
    // scales. A converging stream attribute (type 9) with role 1 gets code 900 + 20 + 1 = 921.
    const auto values = RealRecord{attribute.values}.reals();
    const Word count = std::ssize(values) / 3;
    for (const Word j : one_to(count)) {
      const Word role = attribute.type == kSubstreamAttribute ? 1 : std::llround(values[count + j - 1]);
      set(made_ + j, attribute.converges ? 100 * attribute.type + 20 + role : 0, -rmiss(), rmiss(),
          values[2 * count + j - 1]);
      set_offset(made_ + j);
    }
    // Has to come before made_ moves on, because label_elements starts writing at made_.
    if (generation_.second) label_elements(attribute, std::min(made_ + count, size_));
    made_ += count;
  }

  void label_elements(const Attribute& attribute, Word end) const {
    // Runs on across the parts, which share one stretch of elements.
    Word next = made_;
    for (const auto& [name, count] : attribute.parts) {
      Word record = 0;
      SHS_FIALBL(attribute.label_holder, name, record);
      const auto labels = words_of(record);
      for (Word k = 0; k < count && next < end; ++k) {
        VariableAttributes& variable = attributes_[next++];
        variable.component = attribute.component;
        variable.attribute = name;
        // Each element has three label words, so element k = 2 starts at word 6. The minimum keeps
        // the start within the labels when there are fewer than the elements need.
        variable.label = leading<3>(labels.subspan(std::min<std::size_t>(3 * k, labels.size())));
      }
    }
  }

  Word stream_;
  TearSettings tear_;
  // Only a reference is kept, so the generation must outlive this object; kFirst and kSecond are
  // constants that do.
  const Generation& generation_;
  StreamLayout layout_;
  Word size_;
  AccessVector codes_{VectorKind::codes, size_};
  AccessVector reals_{VectorKind::reals, 3 * size_ + layout_.substream_count()};
  AccessVector defaults_{VectorKind::defaults, size_};
  AccessVector offsets_{VectorKind::offsets, size_};
  std::span<VariableAttributes> attributes_;
  // The number of variables made so far, and therefore the index from 0 of the next one in
  // attributes_.
  Word made_ = 0;
};

bool enter_stream(Word signed_stream, StreamVariables& variables, Word origin) {
  constexpr Word kBothOrigins = 3;
  const TearTable tears{AccessMode::add};
  const VariableTable table{AccessMode::add};
  // Leaving here on failure keeps a half-built stream out of both tables.
  if (!variables.build()) return false;

  ++AccessVector{VectorKind::directory}.descriptor().tear_stream_count();
  const Tear tear = tears[tears.new_row()];
  // The key keeps the sign that the caller gave; the stream itself is looked up by the absolute
  // value.
  tear.key() = signed_stream;
  tear.slot() = table.new_row();
  // An origin that differs from the one already noted turns into 3: 1 followed by 2 gives 3. A
  // negative stream leaves the origin alone.
  if (signed_stream > 0)
    tear.origin() = tear.origin() == 0 || tear.origin() == origin ? origin : kBothOrigins;

  variables.describe(table[table.new_row()]);
  const ACCTB2 detail = table.details()[table.new_row()];
  detail.object_kind() = kStreamVariable;
  detail.name() = STRREC{std::abs(signed_stream)}.name();
  DMS_SSOBJA(kTearStreamStatus, 0, imiss());
  return true;
}

}  // namespace

// attribute_record is set before the build, so the caller receives the record's ID even when the
// result is false.
bool AUSTRV(Word signed_stream, const TearSettings& tear, Word origin, Word& attribute_record) {
  StreamVariables variables{std::abs(signed_stream), tear, kSecond};
  attribute_record = variables.start_attribute_record();
  return enter_stream(signed_stream, variables, origin);
}

void IU_ATEARS(const Word& signed_stream, const Real& tolerance, const Word& group, const Word& option,
               Word& status, const Real& trace_limit, const Word& origin) noexcept {
  // Copied first, so that a write through storage shared with these references cannot change them
  // midway.
  const auto [stream, from] = std::array{signed_stream, origin};
  StreamVariables variables{std::abs(stream), {tolerance, group, option, trace_limit}, kFirst};
  // -1 reports success and 1 failure.
  status = enter_stream(stream, variables, from) ? -1 : 1;
}

}  // namespace flowdeck
