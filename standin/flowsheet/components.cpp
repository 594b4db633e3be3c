/// The run's components, their groups, attributes and parameters.
#include "shared/records/components.h"

#include <unordered_map>

#include "shared/records/streams.h"
#include "standin/flowsheet.h"
#include "standin/flowsheet/parts.h"

namespace flowdeck {
namespace {

using standin::DeclaredComponent;
using standin::own_record;
using Components = std::vector<DeclaredComponent>;

/// Remembers where names were found. A host may write the lists itself, so every memory is checked.
class NameIndex {
 public:
  // A remembered position counts only if it still lies inside `names` and the same name still
  // stands there; otherwise the list is searched again. A miss is not remembered, so a name that
  // is added later will be found.
  Word position(std::span<const Name> names, const Name& name) {
    const auto known = positions_.find(name);
    if (known != positions_.end() && known->second <= std::ssize(names) && names[known->second - 1] == name) {
      return known->second;
    }
    const Word found = position_in(names, name);
    if (found != 0) positions_[name] = found;
    return found;
  }

 private:
  struct Hash {
    std::size_t operator()(const Name& name) const {
      // Each word is cast to an unsigned type first, so a large product wraps around instead of
      // overflowing.
      return static_cast<std::size_t>(name.words[0]) * 1'000'003 + static_cast<std::size_t>(name.words[1]);
    }
  };
  std::unordered_map<Name, Word, Hash> positions_;
};

// Group names live here because the global counts take just their number. Each list has its own
// index, since one name may stand at different positions in different lists.
struct ComponentState {
  std::vector<Name> groups;
  NameIndex conventional_index;
  NameIndex nonconventional_index;
  NameIndex group_index;
} state;

std::span<Name> names_of(ComponentKind kind) {
  return names_in(component_lists().names(kind), component_counts().of(kind));
}

/// A record that begins with the number of its entries.
template <class View>
struct CountedEntries : Record {
  using Record::Record;
  Word& count() const { return word(0); }
  // Rows count from 1 and follow the count in word 0. With a width of 6, row 1 starts at word 1
  // and row 2 at word 7.
  Entries<View> entries() const { return {address(1), View::kWidth, count()}; }

  /// Makes the record first if `owner` names none.
  static View append_to(Word& owner) {
    // The new record's ID is written back through `owner`, so the next call extends the same list.
    if (owner == 0) owner = own_record(1).id();
    CountedEntries list{owner};
    // The record grows before the count is raised, so the count never promises a row that has no
    // room. With a width of 6 and one entry present, the size goes from 7 to 13 words.
    list.resize(1 + (list.count() + 1) * View::kWidth);
    const Word row = ++list.count();
    return list.entries()[row];
  }
};

// The name fills words 1 and 2. `declare_parameter` leaves words 3 and 5 as they are.
struct ParameterEntry : Entry {
  static constexpr Word kWidth = 6;
  using Entry::Entry;
  Name& name() const { return field<Name>(1); }
  Word& value_record() const { return word(4); }
  Word& position() const { return word(6); }
};

struct LabelledAttribute : Entry {
  static constexpr Word kWidth = 4;
  using Entry::Entry;
  Name& name() const { return field<Name>(1); }
  Word& labels() const { return word(3); }
  Word& units() const { return word(4); }
};

/// Element e has its units type in word 3e - 1.
struct ElementUnits : Record {
  static constexpr Word kWidth = 3;
  using Record::Record;
  // Element 1 has its type in word 2 and element 2 in word 5, so three words per element are
  // enough for the last one.
  Word& units_type(Word element) const { return word(kWidth * element - 1); }
};

RealRecord own_reals(Word size) {
  const RealRecord record = allocate_reals(size);
  standin::keep_record(record.id());
  return record;
}

// An empty span still gets a record; callers that want 0 for an empty list must test for it, as
// `name_list` does.
Word own_copy(std::span<const Word> words) {
  const Record record = own_record(std::ssize(words));
  std::ranges::copy(words, record.address());
  return record.id();
}

/// 0 for no components.
Word name_list(const Components& components) {
  std::vector<Word> words;
  for (const DeclaredComponent& component : components) {
    words.insert(words.end(), component.name.words.begin(), component.name.words.end());
  }
  return words.empty() ? 0 : own_copy(words);
}

/// Three lists with a value per element. The second holds the convergence class, here always 1.
Word convergence_values(Word elements) {
  // For 4 elements this makes 12 reals, of which those at offsets 4 to 7 are set to 1. The first
  // and third lists are not written here.
  const RealRecord values = own_reals(3 * elements);
  std::ranges::fill(values.reals(elements, elements), 1.0);
  return values.id();
}

/// `total` counts the attribute values of the components so far.
Word attribute_list(const DeclaredComponent& component, Word& total) {
  // Two offsets are kept: an entry's offset counts from the component's own first value, the
  // list's offset from the first value of the whole kind. If a component's attributes have 3 and 2
  // values and `total` is 0, the entries get 0 and 3, the list gets 0, and the next component's
  // list gets 5.
  const Word count = std::ssize(component.attributes);
  const auto list = own_record<ComponentAttributes>(4 + 4 * count);
  list.count() = count;
  list.offset() = total;
  Word values = 0;
  for (const ComponentAttribute entry : list.attributes()) {
    const standin::DeclaredAttribute& attribute = component.attributes[entry.row() - 1];
    entry.type() = attribute.type;
    entry.value_count() = attribute.value_count;
    entry.offset() = values;
    values += attribute.value_count;
  }
  list.convergence_record() = convergence_values(values);
  total += values;
  return list.id();
}

/// Returns the attribute list of each position, after an unused word 0.
std::vector<Word> declare_kind(ComponentKind kind, const Components& components) {
  const ComponentCounts counts = component_counts();
  const Word count = std::ssize(components);
  // The conventional kind has state values even without components, while the nonconventional kind
  // counts none until it has a component. Three components of either kind give 3 + `kStateSize`
  // plain values.
  const bool has_substreams = kind == ComponentKind::conventional || count > 0;
  counts.of(kind) = count;
  counts.plain_values(kind) = has_substreams ? count + SubstreamValues::kStateSize : 0;
  // Must be zeroed before the loop below, which passes this very word to `attribute_list` as its
  // running total.
  counts.attribute_values(kind) = 0;
  component_lists().names(kind) = name_list(components);

  std::vector<Word> lists{0};
  for (const DeclaredComponent& component : components) {
    // A component without attributes gets a 0 rather than no entry, which keeps the index equal to
    // the position.
    lists.push_back(component.attributes.empty() ? 0
                                                 : attribute_list(component, counts.attribute_values(kind)));
  }
  return lists;
}

// Works on its own copy and keeps the order, so the caller's list stays complete.
Components with_attributes(Components components) {
  std::erase_if(components, [](const DeclaredComponent& component) { return component.attributes.empty(); });
  return components;
}

Components both(Components first, const Components& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

namespace standin {

void start_components() {
  state = {};
  // The same number that `declare_kind` gives for an empty conventional list, so a run that
  // declares no components still has its state values.
  component_counts().plain_values(ComponentKind::conventional) = SubstreamValues::kStateSize;
  make_default_convergence_variables();
}

void declare_components(const Components& conventional, const Components& nonconventional) {
  const ComponentLists lists = component_lists();
  std::vector<Word> by_position = declare_kind(ComponentKind::conventional, conventional);
  lists.conventional_attributes() = own_copy(by_position);
  // The full list was copied out above, so it can now be squeezed in place. Starting at index 1
  // spares the unused word 0: {0, 71, 0, 72} becomes {0, 71, 72}.
  by_position.erase(std::remove(by_position.begin() + 1, by_position.end(), 0), by_position.end());
  lists.attributed_conventional_attributes() = own_copy(by_position);
  lists.nonconventional_attributes() =
      own_copy(declare_kind(ComponentKind::nonconventional, nonconventional));

  const Components attributed_conventional = with_attributes(conventional);
  // Conventional components come first. The names in `attributed_conventional_names` thus run
  // parallel to the squeezed list of attribute records, and also open the joint list.
  const Components attributed = both(attributed_conventional, with_attributes(nonconventional));
  lists.attributed_conventional_names() = name_list(attributed_conventional);
  lists.attributed_names() = name_list(attributed);
  // There are no assays here, as the count below says, so the conventional names alone make up
  // this list.
  lists.component_and_assay_names() = name_list(conventional);

  const ComponentCounts counts = component_counts();
  counts.total() = counts.conventional() + counts.nonconventional();
  counts.attributed_conventional() = std::ssize(attributed_conventional);
  counts.attributed() = std::ssize(attributed);
  counts.assays() = 0;
  // Comes last, when the lists and counts of the new components are all in place.
  make_default_convergence_variables();
}

void declare_groups(const std::vector<Name>& groups) {
  // The group index needs no clearing, because `NameIndex` checks each remembered position against
  // the list it is given.
  state.groups = groups;
  component_counts().groups() = std::ssize(groups);
}

void declare_parameter(const Name& name, const std::vector<Real>& values) {
  const RealRecord record = own_reals(std::ssize(values));
  std::ranges::copy(values, record.reals().begin());
  // Always appends, without looking for an entry of the same name. To replace parameters, a caller
  // first sets the directory word to 0, which makes `append_to` begin a new record.
  const ParameterEntry entry = CountedEntries<ParameterEntry>::append_to(glob2().parameter_directory());
  entry.name() = name;
  entry.value_record() = record.id();
  // The values have a record to themselves and begin at its first place.
  entry.position() = 1;
}

Word add_component_group(const Name& name, const std::vector<GroupMembers>& substreams) {
  // Has room for the fixed part and the substream entries; the members are appended behind them.
  auto group = own_record<CMPGRP>(5 + 4 * std::ssize(substreams));
  group.name() = name;
  group.substream_count() = std::ssize(substreams);
  for (const Word row : one_to(std::ssize(substreams))) {
    const GroupMembers& given_members = substreams[row - 1];
    const GroupSubstream entry = group.substreams()[row];
    entry.name() = given_members.substream;
    entry.member_count() = std::ssize(given_members.members);
    // The current size is where the next member will land, so it must be read before the members
    // are appended. With two substreams of 3 and 2 members the record begins with 13 words, the
    // offsets are 13 and 16, and it ends with 18 words.
    entry.members_offset() = group.size();
    for (const Word member : given_members.members) group.append(member);
  }

  // `link` points at the word to be filled, be it the head of the chain or the last record's
  // `next`, so an empty chain needs no case of its own. Groups stay in the order of their
  // declaration.
  Word* link = &glob2().first_component_group();
  while (*link != 0) link = &CMPGRP{*link}.next();
  ++glob2().component_group_count();
  return *link = group.id();
}

void declare_attribute_elements(Word& holder, const Name& attribute,
                                const std::vector<AttributeElement>& elements) {
  const auto units = own_record<ElementUnits>(ElementUnits::kWidth * std::ssize(elements));
  std::vector<Word> labels;
  for (const Word number : one_to(std::ssize(elements))) {
    const AttributeElement& element = elements[number - 1];
    // The labels lie one after the other without separators, in the order of the elements.
    labels.insert(labels.end(), element.label.words.begin(), element.label.words.end());
    units.units_type(number) = element.units_type;
  }
  const LabelledAttribute entry = CountedEntries<LabelledAttribute>::append_to(holder);
  entry.name() = attribute;
  entry.labels() = own_copy(labels);
  entry.units() = units.id();
}

}  // namespace standin

void DMS_NSQCC(const Name& name, Word& position, const Word& list) {
  constexpr Word kGroupList = 2;
  constexpr Word kAllComponents = -1;
  // The group list is tested first, so there "ALL" is looked up like any other name. Elsewhere it
  // gives -1. An unknown name gives position 0.
  if (list == kGroupList) {
    position = state.group_index.position(state.groups, name);
  } else if (name == Name{"ALL"}) {
    position = kAllComponents;
  } else {
    position = state.conventional_index.position(names_of(ComponentKind::conventional), name);
  }
}

void DMS_NSQNCC(const Name& name, Word& position) {
  // The position counts within the nonconventional list alone, and "ALL" has no special meaning
  // here.
  position = state.nonconventional_index.position(names_of(ComponentKind::nonconventional), name);
}

void DMS_FICOMP(const Word& kind, const Word& position, Name& name) {
  const std::span<Name> names = names_of(ComponentKind{kind});
  // Any position outside 1 to the number of names yields a default name instead of a read beyond
  // the list.
  name = position >= 1 && position <= std::ssize(names) ? names[position - 1] : Name{};
}

/// The source is a real record, and the position counts from 1.
void DMS_RLOAD(Real* values, const Word& source, const Word& count, const Word& position) {
  const RealRecord record{source};
  // With 5 values, position 4 and count 2 pass because 3 + 2 = 5, while count 3 fails.
  if (position < 1 || position - 1 + count > record.size()) {
    standin::fail("DMS_RLOAD", "too few values in record", source);
  }
  std::ranges::copy(record.reals(position - 1, count), values);
}

void SHS_FIALBL(const Word& label_holder, const Name& attribute, Word& labels) {
  // A holder that names no record gives an empty list, so the search below ends with `labels` at
  // 0, as it does for an unknown attribute.
  const Entries<LabelledAttribute> entries = names_record(label_holder)
                                                 ? CountedEntries<LabelledAttribute>{label_holder}.entries()
                                                 : Entries<LabelledAttribute>{};
  const auto found =
      first_of(entries, [&](const LabelledAttribute& entry) { return entry.name() == attribute; });
  labels = found ? found->labels() : 0;
}

}  // namespace flowdeck
