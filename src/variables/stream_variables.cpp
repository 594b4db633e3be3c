// Variables in a stream's vector of values: whole vectors, named state values, component values, and
// the attributes of streams, substreams and components.

#include <algorithm>
#include <array>

#include "flowdeck/streams.h"
#include "shared/attribute_lists.h"
#include "shared/records/components.h"
#include "shared/records/keyword_tables.h"
#include "shared/records/streams.h"
#include "shared/text.h"
#include "variables/stream_messages.h"

namespace flowdeck {
namespace {

// The numbers are compared with the type held in the resolved variable, so they must not be
// renumbered. Types 1, 2 and 33 are handled by resolve_stream_vector, the others by
// resolve_in_stream.
enum Type : Word {
  kStreamVector = 1,
  kSubstreamVector = 2,
  kStateValue = 3,
  kMoleFlow = 4,
  kMassFlow = 5,
  kSubstreamAttribute = 6,
  kSubstreamAttributeElement = 7,
  kStreamAttribute = 8,
  kStreamAttributeElement = 9,
  kComponentAttribute = 10,
  kComponentAttributeElement = 11,
  kMoleFraction = 29,
  kMassFraction = 30,
  kVolumeFlow = 31,
  kVolumeFraction = 32,
  kComponentVector = 33,
};

constexpr Word kSubstreamRow = 2;
/// Words of a units-label record: up to four names.
constexpr Word kUnitsLabelSize = 8;

/// The units type of each kind of component value; 0 leaves it to the user's unit alone.
constexpr Word units_type_of(Word type) {
  // Fractions fall to the default, as does any type that is not a component flow.
  switch (type) {
    case kMoleFlow: return 11;
    case kMassFlow: return 10;
    case kVolumeFlow: return 12;
    default: return 0;
  }
}

/// The codes of the named state values, by their rows in the keyword table of the substream's kind. The
/// code's size is the value's place after the component values; its sign says how the engine treats it.
constexpr std::array<Word, 15> kConventionalCodes{2, 3, 1, -1, 5, 6, -4, 4, -7, 7, -8, 8, 0, 0, 15};
// Rows differ from the conventional table: row 3 gives -1 here but 1 there, so a row must be
// looked up in the array of the same kind as its keyword table.
constexpr std::array<Word, 8> kNonconventionalCodes{2, 3, -1, 5, 6, -4, -7, -8};
/// A code above this stands for the whole substream.
constexpr Word kLastPlainCode = 9;

// Returns 0 for a row outside the array, including row 0 of a keyword that was not found, and for
// the rows whose entry is 0. The caller treats all of these as an invalid name.
Word state_code(ComponentKind kind, Word row) {
  const std::span<const Word> codes = kind == ComponentKind::nonconventional
                                          ? std::span<const Word>{kNonconventionalCodes}
                                          : std::span<const Word>{kConventionalCodes};
  return row >= 1 && row <= std::ssize(codes) ? codes[row - 1] : 0;
}

/// The stream, and the substream that the description names (the first one when it names none).
struct StreamPlace {
  STRREC stream;
  StreamLayout layout;
  Word substream = 0;
  Word lphase = 0;  ///< The first value of the substream, among the stream's reals from 0.
  ComponentKind kind = ComponentKind::conventional;
  Word component_count = 0;
};

// Fills only the stream and its layout. The substream fields keep their defaults until
// find_substream succeeds, and for stream attributes they stay that way.
StreamPlace locate_stream(Word stream) { return {STRREC{stream}, StreamLayout::of_stream(stream)}; }

// Attributes of the stream itself belong to no substream, so their descriptions hold the attribute
// in row 2, where the other types hold the substream.
bool names_substream(Word type) { return type != kStreamAttribute && type != kStreamAttributeElement; }

/// Finds the substream; false after its message.
bool find_substream(Resolution& resolution, StreamPlace& place) {
  // Must run before anything that reads lphase, kind or component_count, since it sets all three.
  // A failure leaves them at their defaults.
  const VariableDescription& description = resolution.description;
  const Name name = description.name(kSubstreamRow);
  place.substream = description.has_name(kSubstreamRow) ? place.layout.find_substream(name) : 1;
  // A stream of attributes alone has no first substream either.
  if (place.substream < 1 || place.substream > place.layout.substream_count()) {
    report_unknown_substream(name, place.stream.name());
    return false;
  }
  // Kept from the layout rather than the description, so it is filled in even when the first
  // substream was taken by default. The unknown-component message prints it later.
  resolution.variable.first_name = place.layout.substream_name(place.substream);
  place.lphase = place.layout.offset(place.substream);
  place.kind = place.layout.component_kind(place.substream);
  place.component_count = component_counts().of(place.kind);
  return true;
}

/// The row of the description that carries unit labels, by type; 0 for a type without one.
Word units_label_row(Word type) {
  // The label row follows the last row that addresses the value: 4 after a component or state
  // name, 5 or 6 after an element's index.
  switch (type) {
    case kStateValue:
    case kMoleFlow:
    case kMassFlow:
    case kVolumeFlow: return 4;
    case kSubstreamAttributeElement:
    case kComponentAttributeElement: return 6;
    case kStreamAttributeElement: return 5;
    default: return 0;
  }
}

void make_units_label_record(Resolution& resolution) {
  const Word row = units_label_row(resolution.variable.type);
  const VariableDescription& description = resolution.description;
  // Without labels no record is allocated and units_label_record is left as it was.
  if (row == 0 || !description.has(row)) return;
  const Record labels = allocate(kUnitsLabelSize);
  // Blanks first, because fewer than four names leave the tail of the record unwritten below.
  std::ranges::fill(labels.words(), kBlankWord);
  // Names of two words, as many as the count gives and the integer record holds.
  const std::span<Name> names = description.values<Name>(row);
  // Each name takes two words, so the eight words hold four; a fifth name and those after it are
  // dropped.
  const Word count = std::min<Word>(std::ssize(names), kUnitsLabelSize / 2);
  std::copy_n(names.begin(), count, labels.fields<Name>(0, count).begin());
  resolution.variable.units_label_record = labels.id();
}

/// The keyword that a text record of the description holds.
Keyword keyword_in(Word text) { return leading<3>(stored_text(text)); }
// Takes two words where keyword_in takes three. It serves the messages only, so a long keyword is
// matched on three words but reported by its first two.
Name name_in(Word text) { return leading<2>(stored_text(text)); }

// Looks the keyword up in the table of the substream's kind, turns its row into a signed code and
// derives the offset from the code's size.
Outcome resolve_state_value(Resolution& resolution, const StreamPlace& place) {
  constexpr Word kNameRow = 3;
  ResolvedVariable& variable = resolution.variable;
  const Word text = resolution.description.text(kNameRow);
  if (text == 0) return reject_missing("VARIABLE");

  const Borrowed<TKWTable> keywords{system_definition().substream_keywords(place.kind)};
  const Word row = find_keyword_row(keywords, keyword_in(text));
  const Word code = state_code(place.kind, row);
  // Code 0 covers a keyword missing from the table as well as a row that has no code, such as rows
  // 13 and 14 of the conventional table.
  if (code == 0) return report_invalid_name(name_in(text));
  variable.element = code;
  // State values follow the component values. With lphase 0 and 3 components, code 1 lies at
  // offset 3 and code -4 at 6. Code 15 is above 9 and gives lphase, the substream's start.
  variable.offset = std::abs(code) > kLastPlainCode
                        ? place.lphase
                        : place.component_count + place.lphase - 1 + std::abs(code);
  // Must be set before find_units, which works from the variable's units type.
  variable.units_type = keywords[row].units_type();
  find_units(resolution);
  return Outcome::resolved;
}

// Places one component's flow or fraction. Mole and mass flow share the same offset, so for them
// the sign of the element carries the difference.
Outcome resolve_component_value(Resolution& resolution, const StreamPlace& place) {
  constexpr Word kComponentRow = 3;
  const VariableDescription& description = resolution.description;
  ResolvedVariable& variable = resolution.variable;
  const Word type = variable.type;
  // A missing name becomes position 0 and is rejected together with names that the kind does not
  // know.
  const Word component = description.has_name(kComponentRow)
                             ? component_position(description.name(kComponentRow), place.kind)
                             : 0;
  if (component < 1) return report_unknown_component(description.name(kComponentRow), variable.first_name);

  // For a conventional substream, component 2 gives element 2 for mole flow and -2 for mass flow.
  // A nonconventional mass flow stays positive; mole flow is refused there, so nothing needs
  // telling apart.
  const bool negated =
      type == kMassFraction || (type == kMassFlow && place.kind == ComponentKind::conventional);
  variable.element = negated ? -component : component;
  // Components count from 1 and offsets from 0: with lphase 12, component 3 lies at 14.
  const Word value = place.lphase - 1 + component;
  switch (type) {
    case kMoleFraction:
    // Packs two numbers into one offset: the component's value below, and 10000 times the place of
    // state code 1 above. With lphase 0, 3 components and component 2 this gives 1 + 30000 =
    // 30001. The parts separate again only while the value's offset is below 10000.
    case kMassFraction: variable.offset = value + 10000 * (place.lphase + place.component_count); break;
    case kVolumeFlow:
    // Here the upper part is the component's position instead: component 2 with lphase 0 gives
    // 20000 + 1 = 20001.
    case kVolumeFraction: variable.offset = component * 10000 + value; break;
    default: variable.offset = value;
  }
  variable.units_type = units_type_of(type);
  find_units(resolution);
  return Outcome::resolved;
}

/// The element keyword table of an attribute type, from the table of substream or stream attribute types.
Word element_keywords(const Name& attribute_type, bool of_substream) {
  const Table<AttributeTypeRow> types{of_substream ? tables().substream_attribute_types()
                                                   : tables().stream_attribute_types()};
  // Row 0 means the type is not in the table; the 0 passed on makes the caller report a table
  // fault.
  const Word row = types.find(attribute_type);
  return row != 0 ? types[row].keyword_table() : 0;
}

// Handles four types: whole attributes and single elements, of a substream or of the stream. A
// whole attribute returns early with its vector; an element goes on through the keyword table and
// the dimension of its attribute type.
Outcome resolve_attribute(Resolution& resolution, const StreamPlace& place) {
  const bool of_substream = names_substream(resolution.variable.type);
  // Stream attributes have no substream row, so their attribute, element and index rows all come
  // one earlier: 2, 3, 4 instead of 3, 4, 5.
  const Word attribute_row = of_substream ? 3 : 2;
  const VariableDescription& description = resolution.description;
  ResolvedVariable& variable = resolution.variable;
  if (!description.has(attribute_row)) return reject_missing("ATTRIBUTE");
  // The row is there but holds no name, which is a different rejection from an absent row.
  if (!description.has_name(attribute_row)) return reject_missing();

  // Substream 0 addresses the attributes of the stream itself in the layout calls below.
  const Word substream = of_substream ? place.substream : 0;
  const Name attribute_name = description.name(attribute_row);
  const Word attribute = place.layout.find_attribute(substream, attribute_name);
  if (attribute == 0) return report_unknown_attribute(attribute_name, of_substream);
  variable.second_name = attribute_name;
  const Word start = place.layout.attribute_offset(substream, attribute);

  const Word type = variable.type;
  if (type == kSubstreamAttribute || type == kStreamAttribute) {
    variable.element_count = place.layout.attribute_size(substream, attribute);
    variable.offset = start;
    variable.vector = WholeVector::make(variable.element_count, type, AreaType::reals);
    return Outcome::resolved;
  }

  const Word element_row = attribute_row + 1;
  const Word index_row = attribute_row + 2;
  if (description.text(element_row) == 0) return reject_missing("VARIABLE");
  const ATTREC record{place.layout.locate_attribute(substream, attribute).record};
  // The attribute's record gives its type, and the type gives the keywords that name its elements.
  // The attribute's own name is not used for this lookup.
  const Word table = element_keywords(record.type(), of_substream);
  if (table == 0) return report_unknown_attribute_type(record.type());
  const Word text = description.text(element_row);
  const Borrowed<TKWTable> elements{table};
  const Word element = find_keyword_row(elements, keyword_in(text));
  // A keyword of the type may have no dimension in this particular record, so this is tested
  // before the dimension is fetched below.
  if (element == 0 || !record.dimensions().has(element)) return report_invalid_name(name_in(text));
  variable.units_type = elements[element].units_type();

  // An index that is absent, not an integer or not given means the first entry of the element.
  const Word index = description.holds_integers(index_row) && given(description.first(index_row))
                         ? description.first(index_row)
                         : 1;
  const Dimension dimension = record.dimensions()[element];
  if (const Outcome outcome = check_element(index, dimension.element_count()); outcome != Outcome::resolved) {
    return outcome;
  }
  // The dimension's start and the index both count from 1, hence the 2 taken off. With the
  // attribute at 20, a dimension starting at 4 and index 2, the offset is 24.
  variable.offset = start + dimension.start() + index - 2;
  find_units(resolution);
  return Outcome::resolved;
}

/// The units type of each element of a component attribute, as the attribute-type list of the run says.
struct AttributeTypeList : Record {
  using Record::Record;
  // Word 0 holds the number of entries, and four words follow for each: entry 1 has its name in
  // words 1 and 2 and the ID of its units record in word 4; entry 2 uses 5, 6 and 8.
  Word count() const { return word(0); }
  Name& name(Word entry) const { return field<Name>(4 * entry - 3); }
  // In the units record each element takes three words, with the type in the second: element 1
  // reads word 2 and element 2 reads word 5.
  Word units_type(Word entry, Word element) const { return Record{word(4 * entry)}.word(3 * element - 1); }
  Word find(const Name& attribute) const {
    for (const Word entry : one_to(count())) {
      if (name(entry) == attribute) return entry;
    }
    // Entries count from 1, so 0 can stand for not found.
    return 0;
  }
};

// Checks the component, then its attribute, then the element. The attribute must be known twice:
// in the component's own list, which gives place and size, and in the run's type list, which gives
// the units.
Outcome resolve_component_attribute(Resolution& resolution, const StreamPlace& place) {
  constexpr Word kComponentRow = 3;
  constexpr Word kAttributeRow = 4;
  constexpr Word kElementRow = 5;
  const VariableDescription& description = resolution.description;
  ResolvedVariable& variable = resolution.variable;
  if (!description.has_name(kComponentRow)) return reject_missing("COMPONENT");
  const Name component_name = description.name(kComponentRow);
  Word attributed = 0;
  IU_NSQAC(component_name, attributed);
  // A component without attributes gets position 0, so it is rejected with the same message as an
  // unknown one.
  const Word component = attributed != 0 ? component_position(component_name, place.kind) : 0;
  if (component < 1) return report_unattributed_component(component_name);
  if (!description.has_name(kAttributeRow)) return reject_missing("ATTRIBUTE");

  const Name attribute = description.name(kAttributeRow);
  variable.second_name = attribute;
  const Word list = place.kind == ComponentKind::nonconventional ? PPCEL5(component) : PPCEL4(component);
  // The list is searched only when its ID names a record; a component without one yields no entry
  // and ends in the rejection below.
  const auto entry = names_record(list)
                         ? first_of(ComponentAttributes{list}.attributes(),
                                    [&](const ComponentAttribute& each) { return each.type() == attribute; })
                         : std::nullopt;
  const AttributeTypeList types{glob2().component_attribute_labels()};
  const Word type_entry = names_record(types.id()) ? types.find(attribute) : 0;
  if (!entry || type_entry == 0) return report_invalid_component_attribute(attribute);

  const Word kind = code_of(place.kind);
  if (variable.type == kComponentAttribute) {
    const Word count = SHS_NCAVAR(kind, component, entry->row());
    variable.element_count = count;
    variable.offset = SHS_LCAOFF(kind, component, entry->row()) + place.lphase;
    const WholeVector vector = WholeVector::make(count, variable.type, AreaType::reals);
    // Elements of one attribute can differ in units, so find_units runs for each and its factor
    // and offset are saved before the next pass overwrites them. After the loop the variable's own
    // units fields are those of the last element.
    for (const Word element : one_to(count)) {
      variable.units_type = types.units_type(type_entry, element);
      find_units(resolution);
      vector.factor_entries()[element - 1] = variable.factor;
      vector.offset_entries()[element - 1] = variable.units_offset;
    }
    variable.vector = vector;
    return Outcome::resolved;
  }

  // Besides the cases that default to 1 for other attributes, the first word of no_id() also
  // counts as no element given.
  const Word element = description.holds_integers(kElementRow) && given(description.first(kElementRow)) &&
                               description.first(kElementRow) != no_id().words[0]
                           ? description.first(kElementRow)
                           : 1;
  if (const Outcome outcome = check_element(element, entry->value_count()); outcome != Outcome::resolved) {
    return outcome;
  }
  const ComponentAttributes attributes{list};
  // Attributes lie after the component values and the state values. With an attributes offset of
  // 0, an entry offset of 4 and element 3, the value is 6 words past the end of the state values.
  variable.offset = place.lphase + place.component_count + SubstreamValues::kStateSize + attributes.offset() +
                    entry->offset() + element - 1;
  variable.units_type = types.units_type(type_entry, element);
  find_units(resolution);
  return Outcome::resolved;
}

/// Types 1 to 11 and 29 to 33 share the start; the whole vectors need nothing more.
Outcome resolve_in_stream(Resolution& resolution, StreamPlace& place) {
  ResolvedVariable& variable = resolution.variable;
  variable.area = AreaType::reals;
  const Word type = variable.type;
  // Comes first because it sets the kind that the checks below test. Its message is already out on
  // failure, so only the outcome is returned.
  if (names_substream(type) && !find_substream(resolution, place)) return Outcome::rejected;
  make_units_label_record(resolution);

  // For stream attributes no substream was sought and the kind is still the default, conventional,
  // so the checks below let them pass.
  const bool conventional = place.kind == ComponentKind::conventional;
  if (type == kMoleFraction && !conventional) return report_mole_fraction_not_allowed();
  if ((type == kMoleFlow || type == kVolumeFlow || type == kVolumeFraction) && !conventional) {
    return report_mole_flow_not_allowed();
  }
  switch (type) {
    case kStateValue: return resolve_state_value(resolution, place);
    case kSubstreamAttribute:
    case kSubstreamAttributeElement:
    case kStreamAttribute:
    case kStreamAttributeElement: return resolve_attribute(resolution, place);
    case kComponentAttribute:
    case kComponentAttributeElement: return resolve_component_attribute(resolution, place);
    // Takes the component values, types 4, 5 and 29 to 32. The whole vectors have no case here and
    // must come through resolve_stream_vector, or they would be treated as component values.
    default: return resolve_component_value(resolution, place);
  }
}

}  // namespace

// Sets the count, and for a single substream the offset, then makes the vector last because it is
// sized by that count.
Outcome resolve_stream_vector(Resolution& resolution) {
  ResolvedVariable& variable = resolution.variable;
  StreamPlace place = locate_stream(variable.object);
  variable.area = AreaType::reals;
  if (variable.type == kSubstreamVector) {
    if (!find_substream(resolution, place)) return Outcome::rejected;
    variable.element_count = place.layout.value_count(place.substream);
    variable.offset = place.lphase;
  } else if (variable.type == kComponentVector) {
    variable.element_count = 0;
    for (const Word substream : one_to(place.layout.substream_count())) {
      // Seven values come off every substream before the sum: two substreams of 10 and 12 values
      // give 3 + 5 = 8.
      variable.element_count += place.layout.value_count(substream) - 7;
    }
  } else {
    variable.element_count = place.layout.value_count();
  }
  variable.vector = WholeVector::make(variable.element_count, variable.type, AreaType::reals);
  return Outcome::resolved;
}

// The variable's object must already hold the stream, since the layout is found from it.
Outcome resolve_stream_value(Resolution& resolution) {
  StreamPlace place = locate_stream(resolution.variable.object);
  return resolve_in_stream(resolution, place);
}

// Attributes need no path of their own, as the type alone leads resolve_in_stream to the right
// resolver.
Outcome resolve_stream_attribute(Resolution& resolution) { return resolve_stream_value(resolution); }

}  // namespace flowdeck
