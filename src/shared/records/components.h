/// The run's components: their counts, lists, groups, attributes and property parameters.
#pragma once

#include <optional>

#include "platform/directories.h"
#include "shared/kinds.h"
#include "shared/record.h"
#include "shared/records/globals.h"

namespace flowdeck {

struct ComponentCounts : Words {
  using Words::Words;
  Word& conventional() const { return word(0); }
  Word& nonconventional() const { return word(1); }
  Word& of(ComponentKind kind) const { return word(second(kind)); }
  Word& total() const { return word(2); }
  Word& attributed() const { return word(3); }
  Word& attributed_conventional() const { return word(4); }
  /// The values of a substream before, and in, its component attributes.
  Word& plain_values(ComponentKind kind) const { return word(5 + second(kind)); }
  Word& attribute_values(ComponentKind kind) const { return word(7 + second(kind)); }
  Word& assays() const { return word(9); }
  Word& groups() const { return word(12); }
  Word& molecules() const { return word(13); }
  Word& cations() const { return word(14); }
  Word& anions() const { return word(15); }

 private:
  static Word second(ComponentKind kind) { return kind == ComponentKind::nonconventional ? 1 : 0; }
};
inline ComponentCounts component_counts() { return ComponentCounts{DMS_NCOMP}; }

/// The first `count` names of a record that holds nothing else; none without a record.
inline std::span<Name> names_in(Word list, Word count) {
  return list != 0 ? Record{list}.fields<Name>(0, count) : std::span<Name>{};
}

/// The IDs of the component lists; 0 for a list that does not exist.
struct ComponentLists : Words {
  using Words::Words;
  Word& names(ComponentKind kind) const { return word(kind == ComponentKind::nonconventional ? 1 : 0); }
  Word& attributed_names() const { return word(2); }  ///< The conventional ones first.
  Word& attributed_conventional_names() const { return word(3); }
  // In these three, word n names the attribute list of the component at position n.
  Word& conventional_attributes() const { return word(4); }
  Word& nonconventional_attributes() const { return word(5); }
  Word& attributed_conventional_attributes() const { return word(6); }
  Word& component_and_assay_names() const { return word(7); }
};
inline ComponentLists component_lists() { return ComponentLists{DMS_PPCTBL}; }

/// The position among the components of its kind; below 1 when it is none of them.
inline Word component_position(const Name& name, ComponentKind kind) {
  Word position = 0;
  if (kind == ComponentKind::nonconventional) {
    DMS_NSQNCC(name, position);
  } else {
    DMS_NSQCC(name, position, 1);
  }
  return position;
}

/// The position among the functional groups; 0 when it is none of them.
inline Word group_position(const Name& name) {
  Word position = 0;
  DMS_NSQCC(name, position, 2);
  return position;
}

inline Name component_name(ComponentKind kind, Word position) {
  Name name;
  DMS_FICOMP(code_of(kind), position, name);
  return name;
}

struct ComponentAttribute : Entry {
  using Entry::Entry;
  Name& type() const { return field<Name>(1); }
  Word& value_count() const { return word(3); }
  Word& offset() const { return word(4); }  ///< Within the component's values.
};

/// The attributes of one component.
struct ComponentAttributes : Record {
  using Record::Record;
  Word& count() const { return word(0); }
  /// Of the component's values, within the component attributes of a substream.
  Word& offset() const { return word(2); }
  Word& convergence_record() const { return word(3); }
  Entries<ComponentAttribute> attributes() const { return {address(4), 4, count()}; }
};

struct GroupSubstream : Entry {
  using Entry::Entry;
  Name& name() const { return field<Name>(1); }
  Word& member_count() const { return word(3); }
  Word& members_offset() const { return word(4); }
};

/// A component group. A member is a conventional component's position, or minus a nonconventional one's.
struct CMPGRP : Link {
  using Link::Link;
  Name& name() const { return field<Name>(2); }
  Word& substream_count() const { return word(4); }
  Entries<GroupSubstream> substreams() const { return {address(5), 4, substream_count()}; }
  std::span<Word> members(const GroupSubstream& entry) const {
    return words(entry.members_offset(), entry.member_count());
  }
};

inline std::optional<CMPGRP> find_component_group(const Name& name) {
  const GLOB2 global = glob2();
  return first_of(Chain<CMPGRP>{global.first_component_group(), global.component_group_count()},
                  [&](const CMPGRP& group) { return group.name() == name; });
}

struct PropertyParameter : Entry {
  using Entry::Entry;
  Name& name() const { return field<Name>(1); }
  Word& element_count() const { return word(3); }
  Word& storage_kind() const { return word(4); }
  /// The value for component k is real word `position() + k - 1`.
  Word& position() const { return word(8); }
};

struct PropertyTable : Record {
  using Record::Record;
  Word& count() const { return word(0); }
  Word& index_record() const { return word(1); }
  Word& value_record() const { return word(2); }
  Entries<PropertyParameter> parameters() const { return {address(3), 11, count()}; }
  std::optional<PropertyParameter> find(const Name& name) const {
    return first_of(parameters(), [&](const PropertyParameter& entry) { return entry.name() == name; });
  }
};

/// An entry of the property-parameter directory.
struct DirectoryParameter : Entry {
  static constexpr Word kWidth = 6;
  using Entry::Entry;
  Name& name() const { return field<Name>(1); }
  Word& value_record() const { return word(4); }
  Word& position() const { return word(6); }  ///< Of the value for the first component, from 1.
};

struct ParameterDirectory : Record {
  using Record::Record;
  Word& count() const { return word(0); }
  Word* first_entry() const { return address(1); }
  Entries<DirectoryParameter> entries() const { return {first_entry(), DirectoryParameter::kWidth, count()}; }
};

}  // namespace flowdeck
