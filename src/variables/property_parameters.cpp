// Property-parameter variables: one element, or all elements, of a physical-property parameter for a
// component, a pair or triple of components, a nonconventional component or a group, in one data set. The
// offset indexes the parameter's value store; the models that use the parameter are recorded on the way.

#include <array>
#include <optional>

#include "flowdeck/streams.h"
#include "flowdeck/variables.h"
#include "platform/conversion.h"
#include "shared/records/components.h"
#include "shared/records/keyword_tables.h"
#include "variables/parameter_messages.h"
#include "variables/parameters.h"

namespace flowdeck {
namespace {

enum class Lookup { conventional, nonconventional, group };

/// A type of the family: how many IDs it names and in which rows, and where its data set and element are.
struct ParameterType {
  Word type;
  Word id_count;
  Lookup lookup;
  Word set_row;
  Word element_row;  ///< 0: all elements are returned.
  Word label_row;
};

constexpr auto kTypes = std::to_array<ParameterType>({
    {51, 1, Lookup::conventional, 3, 4, 5},
    {52, 1, Lookup::conventional, 3, 0, 4},
    {53, 2, Lookup::conventional, 4, 5, 6},
    {54, 2, Lookup::conventional, 4, 0, 5},
    {55, 3, Lookup::conventional, 5, 0, 6},
    {56, 2, Lookup::conventional, 4, 5, 6},
    {58, 1, Lookup::nonconventional, 3, 4, 5},
    {59, 1, Lookup::nonconventional, 3, 0, 4},
    {61, 1, Lookup::group, 3, 4, 5},
    {62, 2, Lookup::group, 4, 5, 6},
});

constexpr Word kElectrolytePair = 56;
constexpr std::array<Word, 2> kBinaryTypes{53, 62};
constexpr Word kBinaryLimit = 39999;
constexpr Word kBinaryStride = 40000;
constexpr Word kFirstIdRow = 2;

/// How a parameter's values are stored: per component, per pair, or per electrolyte pair.
enum class StorageKind : Word {
  component = 1,
  component_pair,
  nonconventional,
  nonconventional_pair,
  member,
  member_pair,
  unlaid,
  electrolyte_pair
};

Word position_of(Lookup lookup, const Name& id) {
  switch (lookup) {
    case Lookup::nonconventional: return component_position(id, ComponentKind::nonconventional);
    case Lookup::group: return group_position(id);
    default: return component_position(id, ComponentKind::conventional);
  }
}

/// The keyword that names ID `number`, from 1, in messages and labels.
const char* id_keyword(const ParameterType& type, Word number) {
  const bool group = type.lookup == Lookup::group;
  if (number == 1)
    return type.id_count == 1 ? (group ? "GROUP" : "COMPONENT") : (group ? "GROUP1" : "COMPONENT1");
  if (number == 2) return group ? "GROUP2" : "COMPONENT2";
  return "COMPONENT3";
}

/// The positions of the IDs; for an electrolyte pair also those of each pair's second ID.
struct Positions {
  std::array<Word, 3> first{};
  std::array<Word, 2> second{};
};

Outcome find_positions(const ParameterType& type, const VariableDescription& description,
                       Positions& positions) {
  constexpr std::array<Word, 3> kMissing{23, 25, 27};
  constexpr std::array<Word, 3> kUnknown{24, 26, 28};
  for (Word k = 0; k < type.id_count; ++k) {
    const Word row = kFirstIdRow + k;
    if (!description.has(row)) return report_missing_id(kMissing[k], id_keyword(type, k + 1));
    const std::span<Word> given = name_words(description, row, 4);
    const Name id = given.size() >= 2 ? as<Name>(given[0]) : no_id();
    positions.first[k] = position_of(type.lookup, id);
    if (positions.first[k] < 1)
      return report_unknown_id(kUnknown[k], id, type.lookup == Lookup::group && k < 2);
    if (type.type == kElectrolytePair) {
      const Word second = given.size() == 4 ? position_of(type.lookup, as<Name>(given[2])) : 0;
      positions.second[k] = second >= 1 ? second : imiss();
    }
  }
  return Outcome::resolved;
}

struct Address {
  Word offset = 0;
  Word transposed = 0;
};

Address address_of(StorageKind kind, Word e, Word count, Word s, const Positions& p, Word property_table) {
  const Word i1 = p.first[0];
  const Word i2 = p.first[1];
  const ComponentCounts counts = component_counts();
  const Word n = kind == StorageKind::component || kind == StorageKind::component_pair ? counts.conventional()
                 : kind == StorageKind::nonconventional || kind == StorageKind::nonconventional_pair
                     ? counts.nonconventional()
                     : counts.groups();
  switch (kind) {
    case StorageKind::component:
    case StorageKind::nonconventional:
    case StorageKind::member: return {.offset = e + count * ((s - 1) * n + i1 - 1)};
    case StorageKind::component_pair:
    case StorageKind::nonconventional_pair:
    case StorageKind::member_pair:
      return {.offset = e + count * (i1 - 1) + count * n * (i2 - 1) + count * n * n * (s - 1),
              .transposed = e + count * (i2 - 1) + count * n * (i1 - 1) + count * n * n * (s - 1)};
    case StorageKind::electrolyte_pair: {
      std::array<Word, 3> order{};
      std::array<Word, 3> places{};
      Word status = 0;
      Word role = 0;
      IU_ORDER({i1, p.second[0], i2, p.second[1]}, places[0], places[1], places[2], status, role, 0,
               property_table, order[0], order[1], order[2]);
      Word place = 0;
      std::array<Word, 6> sizes{};
      IU_STORE(role, places[0], places[1], places[2], place, property_table, sizes[0], sizes[1], sizes[2],
               sizes[3], sizes[4], sizes[5]);
      const Word n13 = counts.molecules();
      const Word n14 = counts.cations();
      const Word n15 = counts.anions();
      return {.offset = place + 1 + (s - 1) * n14 * n15 * (n14 + n15 + 2 * n13 - 2)};
    }
    default: return {};
  }
}

/// The data set's binary parameters: the record of codes, then four words for each parameter.
struct BinaryParameterList : Record {
  using Record::Record;
  Word& codes() const { return word(0); }
  bool has(Word entry) const { return 4 * entry < size(); }
  Name& name(Word entry) const { return field<Name>(4 * entry - 3); }
  /// The word of the codes record that holds the parameter's first element.
  Word& first_code(Word entry) const { return word(4 * entry); }
};

/// The code that the data set gives a binary parameter's element; 0 when it lists no such parameter.
Word binary_code(const Name& name, Word element) {
  const Word data_sets = glob2().data_sets();
  if (!names_record(data_sets) || !names_record(DataSets{data_sets}.binary_parameters())) return 0;
  const BinaryParameterList list{DataSets{data_sets}.binary_parameters()};
  Word code = 0;
  for (Word entry = 1; list.has(entry); ++entry) {
    if (list.name(entry) != name) continue;
    const Record codes{list.codes()};
    const Word word = list.first_code(entry) + element - 1;
    code = word >= 0 && word < codes.size() ? codes.word(word) : 0;
  }
  return code;
}

/// A record of the items that the models using the parameter need, in the data set's list of them.
class ParameterUse {
 public:
  ParameterUse(Word data_set, Word capacity) : record_(allocate<Items>(Items::size_for(capacity))) {
    record_.capacity() = capacity;
    record_.data_set() = data_set;
  }

  void add_items(std::span<const Name> items) {
    Word count = record_.count();
    if (count + std::ssize(items) > record_.capacity()) {
      record_.resize(Items::size_for(count + std::ssize(items)));
      record_.capacity() = count + std::ssize(items);
    }
    const std::span<Name> held = record_.items(count);
    const std::vector<Name> before(held.begin(), held.end());
    for (const Name& item : items) {
      if (contains(before, item)) continue;
      record_.item(count) = item;
      ++count;
    }
    record_.count() = count;
  }

  Word id() const { return record_.id(); }

 private:
  struct Items : Record {
    static constexpr Word kFirstItem = 3;
    static Word size_for(Word capacity) { return 2 * capacity + kFirstItem; }

    using Record::Record;
    Word& count() const { return word(0); }
    Word& capacity() const { return word(1); }
    Word& data_set() const { return word(2); }
    /// Item `k`, from 0.
    Name& item(Word k) const { return field<Name>(2 * k + kFirstItem); }
    std::span<Name> items(Word count) const { return fields<Name>(kFirstItem, count); }
  };

  Items record_;
};

/// A table of two-word names after their count.
struct NameTable : Record {
  using Record::Record;
  Word& count() const { return word(0); }
  std::span<Name> names() const { return fields<Name>(1, count()); }
};

/// The models of the run, three words each after their count.
struct ModelList : Record {
  using Record::Record;
  Word& count() const { return word(0); }
  Name& name(Word model) const { return field<Name>(3 * model - 2); }
};

/// The system's table of property models, eighteen words a row after the row count.
struct ModelTable : Record {
  using Record::Record;
  Word& count() const { return word(0); }
  Name& name(Word row) const { return field<Name>(18 * (row - 1) + 3); }
  /// The table of the items that the model needs.
  Word& items(Word row) const { return word(18 * (row - 1) + 6); }
  /// The table of the parameters that the model uses.
  Word& parameters(Word row) const { return word(18 * (row - 1) + 8); }
};

/// Records which models use the parameter; returns the use record's place in the list, or 0.
Word record_models(const Name& name, Word data_set) {
  const Word models_id = glob2().property_models();
  const Word data_sets = glob2().data_sets();
  const Word model_table = system_definition().property_models();
  if (!names_record(models_id) || !names_record(data_sets) || model_table == 0) return 0;
  const ModelList models{models_id};
  const Borrowed<ModelTable> table{model_table};
  std::optional<ParameterUse> use;
  Word place = 0;
  for (Word model = 1; model <= models.count(); ++model) {
    const Name model_name = models.name(model);
    Word row = 0;
    for (Word r = 1; r <= table.count() && row == 0; ++r) {
      if (table.name(r) == model_name) row = r;
    }
    if (row == 0) continue;
    const Borrowed<NameTable> parameters{table.parameters(row)};
    if (!contains(parameters.names(), name)) continue;
    const Borrowed<NameTable> items{table.items(row)};
    if (!use) {
      use.emplace(data_set, items.count());
      const DataSets sets{data_sets};
      if (sets.parameter_uses() == 0) {
        sets.parameter_uses() = store(std::array{use->id()}).id();
      } else {
        Record{sets.parameter_uses()}.append(use->id());
      }
      place = Record{sets.parameter_uses()}.size();
    }
    use->add_items(items.names());
  }
  return place;
}

/// The label made for a parameter: its name and data set, five words for each ID, then its element.
struct GeneratedLabel : Record {
  static Word size_for(Word ids, bool with_element) { return 5 * ids + (with_element ? 15 : 12); }

  using Record::Record;
  Packed<5>& title() const { return field<Packed<5>>(0); }
  Name& parameter() const { return field<Name>(5); }
  Packed<3>& data_set_text() const { return field<Packed<3>>(7); }
  Word* data_set() const { return address(10); }
  /// ID `k`, from 1: its keyword, then its name.
  Keyword& id_keyword(Word k) const { return field<Keyword>(5 * k + 7); }
  Word* id_name(Word k) const { return address(5 * k + 10); }
  Name& element_text(Word ids) const { return field<Name>(5 * ids + 12); }
  Word* element(Word ids) const { return address(5 * ids + 14); }
};

/// What the label says when the description gives none.
Word generated_label(const ParameterType& type, const VariableDescription& description, const Name& name,
                     Word data_set, Word element) {
  const Word c = type.id_count;
  const bool with_element = type.element_row != 0;
  const auto label = allocate<GeneratedLabel>(GeneratedLabel::size_for(c, with_element));
  std::ranges::fill(label.words(), kBlankWord);
  label.title() =
      type.lookup == Lookup::group ? Packed<5>{"GROUP PARAMETER"} : Packed<5>{"PROPERTY PARAMETER"};
  Name justified = name;
  DMS_RJUST(justified);
  label.parameter() = justified;
  label.data_set_text() = Packed<3>{", DATA SET"};
  DMS_INTCHR(label.data_set(), 1, 4, data_set);
  for (Word k = 1; k <= c; ++k) {
    label.id_keyword(k) = Keyword{id_keyword(type, k)};
    std::ranges::copy(name_words(description, k + 1, 2), label.id_name(k));
  }
  if (with_element) {
    label.element_text(c) = Name{"ELEMENT"};
    DMS_INTCHR(label.element(c), 1, 4, element);
  }
  return label.id();
}

Word given_label(const VariableDescription& description, Word row) {
  constexpr Word kLabelWords = 8;
  const Record label = allocate(kLabelWords);
  std::ranges::fill(label.words(), kBlankWord);
  std::ranges::copy(name_words(description, row, kLabelWords), label.address());
  return label.id();
}

/// The element that the description names, or 1 after a warning where it names none or needs none.
Word element_of(const ParameterType& type, const VariableDescription& description, const Name& name,
                Word element_count) {
  if (type.element_row == 0) return 1;
  const bool given_element = description.has(type.element_row);
  if (!given_element && element_count >= 2) report_element_wanted(name);
  if (given_element && element_count == 1) report_element_not_wanted(name);
  return given_element && element_count >= 2 ? description.first(type.element_row) : 1;
}

}  // namespace

Outcome resolve_property_parameter(Resolution& resolution) {
  const VariableDescription& description = resolution.description;
  ResolvedVariable& variable = resolution.variable;
  const ParameterType& type =
      *std::ranges::find_if(kTypes, [&](const ParameterType& each) { return each.type == variable.type; });

  Name& stored_name = description.value<Name>(VariableDescription::kObjectRow);
  Word unused = 0;
  Word element_unused = 0;
  IU_GMWARN(unused, unused, unused, unused, unused, stored_name.words[0], stored_name.words[1],
            element_unused, 3);
  const Name name = stored_name;
  const Word table_id = glob2().property_table();
  const auto parameter = names_record(table_id) ? PropertyTable{table_id}.find(name) : std::nullopt;
  if (!parameter) return report_unneeded_parameter(name);
  const Word element_count = parameter->element_count();
  const StorageKind kind{parameter->storage_kind()};

  Positions positions;
  if (find_positions(type, description, positions) == Outcome::rejected) return Outcome::rejected;
  const Word data_set = description.has(type.set_row) ? description.first(type.set_row) : 1;
  if (data_set < 1) return report_bad_data_set(data_set);
  const Word element = element_of(type, description, name, element_count);
  if (element != 1 && (element < 1 || element > element_count))
    return report_bad_element(element, element_count);

  Address address = address_of(kind, element, element_count, data_set, positions, table_id);
  if (contains(kBinaryTypes, type.type)) {
    const Word code = binary_code(name, element);
    if (std::max(address.offset, address.transposed) > kBinaryLimit) {
      return report_binary_offset(std::max(address.offset, address.transposed));
    }
    if (code >= 2) address.offset += kBinaryStride * address.transposed;
    variable.element = code;
  }

  variable.object = store(name.words).id();
  variable.offset = address.offset;
  variable.area = AreaType::reals;
  variable.factor = 1.0;
  variable.units_offset = 0.0;
  variable.units_type = 0;
  variable.second_name.words[0] = record_models(name, data_set);
  variable.units_label_record = description.has(type.label_row)
                                    ? given_label(description, type.label_row)
                                    : generated_label(type, description, name, data_set, element);
  if (type.element_row == 0) {
    variable.element_count = element_count;
    const WholeVector vector = WholeVector::make(element_count, variable.type, AreaType::reals);
    std::ranges::fill(vector.element_entries(), variable.element);
    variable.vector = vector;
  }
  return Outcome::resolved;
}

}  // namespace flowdeck
