// The finders that search a chain, a list or a table of the system definition.
#include "flowdeck/input.h"
#include "platform/directories.h"
#include "shared/areas.h"
#include "shared/records/globals.h"
#include "shared/records/keyword_tables.h"

namespace flowdeck {
namespace {

// How DMS_FIANY finds the name in the records of each chain.
constexpr Word kAttributeKey = 4;
constexpr Word kStreamClassKey = 2;
constexpr Word kReactionKey = -4;
constexpr Word kChemistryKey = 3;

constexpr Word kAllAssays = -1;

struct NamedEntry : Entry {
  using Entry::Entry;
  Name& name() const { return field<Name>(1); }
  Word& value() const { return word(3); }
};

/// A count, followed by entries that begin with a name.
template <Word Width>
struct NameList : Record {
  using Record::Record;
  Entries<NamedEntry> entries() const { return {address(1), Width, word(0)}; }
};
using OptionSets = NameList<3>;
using ShortNameList = NameList<4>;
using PropertyNames = NameList<11>;

struct OptionSetHolder : Record {
  using Record::Record;
  Word& list() const { return word(3); }
};

struct AssayList : Record {
  using Record::Record;
  Entries<NamedEntry> entries() const { return {address(7), 4, word(2)}; }
};

/// Describes a table that holds nothing but names.
struct Descriptor : Record {
  using Record::Record;
  Word& count() const { return word(3); }
  Word& names_code() const { return word(4); }
  Word position_of(const Name& name, const Record& names) const {
    return position_in(names.fields<Name>(0, count()), name);
  }
};

struct PropertyList : Link {
  using Link::Link;
  Name& name() const { return field<Name>(2); }
};

Word position_of(const Name& name, const Entries<NamedEntry>& entries) {
  const auto found = first_of(entries, [&](const NamedEntry& entry) { return entry.name() == name; });
  return found ? found->row() : 0;
}

Word find_in_chain(Word first, Word key, const Name& name) {
  Word id = 0;
  DMS_FIANY(first, key, name, id);
  return id;
}

/// Read for one lookup, like every table that a finder reads.
struct Definition : Borrowed<SystemDefinition> {
  Definition() : Borrowed(SystemDefinition::kCode) {}
};

Word find_option_set(const Name& name) {
  const Word holder = glob2().assay_list();
  if (!names_record(holder) || !names_record(OptionSetHolder{holder}.list())) return 0;
  const Entries<NamedEntry> sets = OptionSets{OptionSetHolder{holder}.list()}.entries();
  const Word position = position_of(name, sets);
  return position != 0 ? sets[position].value() : 0;
}

Word find_property(const Name& name) {
  Word& copy = glob2().property_names();
  if (copy <= 0) copy = copy_table(Definition{}.property_names()).id();
  if (const Word position = position_of(name, PropertyNames{copy}.entries())) return position;

  if (settings().session_mode() == 1 && message_context().interactive() == 0) return 0;
  const Owned further{read_table<ShortNameList>(Definition{}.further_property_names())};
  return -position_of(name, further.entries());
}

}  // namespace

void IU_FISATR(const Name& name, Word& id) noexcept {
  id = find_in_chain(problem().stream_attributes().first, kAttributeKey, name);
}

void IU_FIPATR(const Name& name, Word& id) noexcept {
  id = find_in_chain(problem().substream_attributes().first, kAttributeKey, name);
}

void IU_FISTC(const Name& name, Word& id) noexcept {
  id = find_in_chain(problem().stream_classes().first, kStreamClassKey, name);
}

void IU_FIRXN(const Name& name, Word& id) noexcept {
  const Word reaction = find_in_chain(problem().first_reaction(), kReactionKey, name);
  id = reaction != 0 ? reaction : -find_in_chain(problem().first_chemistry(), kChemistryKey, name);
}

void IU_FIPLID(const Name& name, Word& id) noexcept {
  const auto found = first_of(Chain<PropertyList>{glob2().first_property_list()},
                              [&](const PropertyList& list) { return list.name() == name; });
  id = found ? found->id() : 0;
}

void IU_FIPOS(const Word& first, const Word& id, Word& position) noexcept {
  Word count = 0;
  const auto found = first_of(Chain<Link>{first}, [&](const Link& link) {
    ++count;
    return link.id() == id;
  });
  position = found ? count : 0;
}

void IU_FIASSY(const Name& name, Word& position) noexcept {
  const auto assays = names_record(assay_list()) ? AssayList{assay_list()}.entries() : Entries<NamedEntry>{};
  position = assays.count() > 0 && name == Name{"ALL"} ? kAllAssays : position_of(name, assays);
}

void IU_FIPCOP(const Name& name, Word& value) noexcept { value = find_option_set(name); }

void IU_FIPCPR(const Name& name, Word& position) noexcept {
  const Borrowed<ShortNameList> properties{Definition{}.pseudocomponent_properties()};
  position = position_of(name, properties.entries());
}

void IU_FIDCVT(const Name& name, Word& position) noexcept {
  const Borrowed<Descriptor> types{Definition{}.distillation_curve_types()};
  const Borrowed<> names{types.names_code()};
  position = types.position_of(name, names);
}

void IU_FISUBS(const Name& name, Word& position) noexcept {
  const Owned types{read_table<Descriptor>(Definition{}.property_substream_types())};
  const Owned names{read_table(types.names_code())};
  position = types.position_of(name, names);
}

void IU_FIPROP(const Name& name, Word& position) noexcept { position = find_property(name); }

}  // namespace flowdeck
