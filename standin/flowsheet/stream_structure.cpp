/// A substream's values are its components, its state, its component attributes and then its own attributes.
#include "platform/stream_structure.h"

#include <numeric>

#include "shared/records/components.h"
#include "shared/records/streams.h"
#include "standin/calls.h"
#include "standin/flowsheet.h"
#include "standin/flowsheet/parts.h"

namespace flowdeck {
namespace {

// Tells how the values of a stream are laid out by reading its class records in the store.
// SHS_LOCATS gives the location of a stream's layout; from such a location the helpers step down
// to a substream, its descriptor and an attribute, and the SHS routines pass on what they find
// there. A row that does not exist ends in fail, while a name that is not found gives 0.
// start_stream_structure has to run first, because it makes the layout for streams without a
// class.
struct StructureState {
  /// The layout of a stream that has no class yet.
  Word empty_layout = 0;
  /// Word n holds n, so any number can be located with its successor after it.
  std::span<Word> counting_words;
} state;

SCLREC class_at(Word layout) { return SCLREC{At{layout}}; }

// Tests the row before it is used as an index, so a wrong number from a caller is reported with
// that number instead of reading unrelated words.
template <class View>
View checked(const Entries<View>& entries, Word row, std::string_view trouble) {
  if (!entries.has(row)) standin::fail("SHS", trouble, row);
  return entries[row];
}

SubstreamEntry substream_of(Word layout, Word substream) {
  return checked(class_at(layout).substreams(), substream, "the class has no substream");
}

PSCREC descriptor_of(Word layout, Word substream) {
  return PSCREC{substream_of(layout, substream).substream_class()};
}

// Substream 0 stands for the stream as a whole, whose attributes are listed in the class itself
// and not in a descriptor.
Entries<AttributeEntry> attributes_of(Word layout, Word substream) {
  return substream == 0 ? class_at(layout).attributes() : descriptor_of(layout, substream).attributes();
}

AttributeEntry attribute_of(Word layout, Word substream, Word attribute) {
  return checked(attributes_of(layout, substream), attribute, "there is no attribute");
}

ATTREC attribute_record(Word layout, Word substream, Word attribute) {
  return ATTREC{attribute_of(layout, substream, attribute).record()};
}

// Gives the row of the first entry with that name, or 0 if there is none.
template <class View>
Word row_named(const Entries<View>& entries, const Name& name) {
  const auto found = first_of(entries, [&](const View& entry) { return entry.name() == name; });
  return found ? found->row() : 0;
}

// Follows the chain from the record first and gives the ID of the first match, not its row; 0 if
// there is none.
template <class View>
Word record_named(Word first, const Name& name) {
  const auto found = first_of(Chain<View>{first}, [&](const View& record) { return record.name() == name; });
  return found ? found->id() : 0;
}

/// Outgrown runs of numbers stay in the store, as callers may still hold locations in them.
Word location_of_number(Word number) {
  // The successor must fit as well. The first request, for 0, makes 64 words; 62 still fits, as 63
  // is below 64, but 63 calls for a new run of 2 * 63 + 64 = 190.
  if (number + 1 >= std::ssize(state.counting_words)) {
    state.counting_words = standin::own_record(2 * number + 64).words();
    std::iota(state.counting_words.begin(), state.counting_words.end(), 0);
  }
  // Turns the address into a distance in words from DMS_PLEX, the form in which callers take
  // locations.
  return &state.counting_words[number] - DMS_PLEX;
}

ComponentAttributes attributes_of_component(Word kind, Word component) {
  const ComponentLists lists = component_lists();
  // Any kind other than conventional is looked up in the nonconventional list.
  const bool conventional = ComponentKind{kind} == ComponentKind::conventional;
  const Record by_position{conventional ? lists.conventional_attributes()
                                        : lists.nonconventional_attributes()};
  return ComponentAttributes{by_position.word(component)};
}

ComponentAttribute entry_of(const ComponentAttributes& list, Word entry) {
  return checked(list.attributes(), entry, "the component has no attribute");
}

}  // namespace

void standin::start_stream_structure() {
  // Assigning the whole state also empties counting_words, so no location is given out from a run
  // made before this start.
  state = {.empty_layout = own_record(SCLREC::size_for(0, 0)).location()};
}

/// The class key is the ID of the class.
void SHS_LOCATS(const Word& stream, Word& integer_location, Word& real_location, Word& layout,
                Word& class_key) {
  const STRREC record{stream};
  // A stream without a class gets class key 0, real location 0 and the empty layout, which was
  // sized for no substreams and no attributes, so the layout location can be used in either case.
  const Word stream_class = record.has_class() ? record.stream_class() : 0;
  class_key = stream_class;
  real_location = stream_class != 0 ? record.real_location() : 0;
  integer_location = record.location();
  layout = stream_class != 0 ? DMS_LOCATI(stream_class) : state.empty_layout;
}

/// The class record itself says all that the other calls need.
void SHS_SSINFO(const Word& layout) { standin::note_call("SHS_SSINFO", {layout}); }

void SHS_SMISS(const Word& layout, const Word& real_location) {
  // Fills as many reals as the whole class counts, so real_location has to be that of the stream's
  // first value.
  std::ranges::fill(span_of(&real_at(real_location), SHS_NSVAR(layout)), rmiss());
}

Word SHS_NSVAR(const Word& layout) { return class_at(layout).value_count(); }
Word SHS_NSAT(const Word& layout) { return class_at(layout).attribute_count(); }
Word SHS_NPHASE(const Word& layout) { return class_at(layout).substream_count(); }

Word SHS_NPVAR(const Word& layout, const Word& substream) {
  return substream_of(layout, substream).value_count();
}

Word SHS_NPAT(const Word& layout, const Word& substream) { return attributes_of(layout, substream).count(); }
Word SHS_LPHASE(const Word& layout, const Word& substream) {
  return substream_of(layout, substream).offset();
}
Word SHS_IPTYPE(const Word& layout, const Word& substream) {
  return substream_of(layout, substream).type_row();
}

Word SHS_IPCNC(const Word& layout, const Word& substream) {
  return code_of(substream_of(layout, substream).component_kind());
}

Word SHS_LSSD(const Word& layout, const Word& substream) {
  return descriptor_of(layout, substream).location();
}

void SHS_PID(const Word& layout, const Word& substream, Name& name) {
  name = substream_of(layout, substream).name();
}

void SHS_FIPHN(const Name& name, const Word& layout, Word& substream) {
  substream = row_named(class_at(layout).substreams(), name);
}

// Goes from the name to the problem's substream, on to its class and to the component kind of that
// class; an unknown name gives 0.
Word SHS_IPHYS(const Name& name) {
  const Word substream = record_named<SUBREC>(problem().substreams().first, name);
  return substream != 0 ? code_of(PSCREC{SUBREC{substream}.substream_class()}.component_kind()) : 0;
}

void SHS_FIPH(const Name& name, Word& record) {
  record = record_named<SUBREC>(problem().substreams().first, name);
}

void SHS_FIPHID(const Name& name, Word& record) { SHS_FIPH(name, record); }

void SHS_FIPHC(const Name& name, Word& record) {
  // The problem's own list is searched only when the one in glob2 is empty, not when the name is
  // missing from it.
  const Word first = glob2().substream_classes().first;
  record = record_named<PSCREC>(first != 0 ? first : problem().substream_classes().first, name);
}

/// An attribute of that type will do too, since a size distribution may have any ID.
Word SHS_ISSAT(const Word& descriptor, const Name& name, const Word&) {
  const Entries<AttributeEntry> attributes = PSCREC{At{descriptor}}.attributes();
  // A match by name wins even if an attribute of that type stands in an earlier row.
  if (const Word row = row_named(attributes, name)) return row;
  const auto of_type = first_of(
      attributes, [&](const AttributeEntry& entry) { return ATTREC{entry.record()}.type() == name; });
  return of_type ? of_type->row() : 0;
}

void SHS_FIATT(const Word& layout, const Word& substream, const Name& name, Word& attribute) {
  attribute = row_named(attributes_of(layout, substream), name);
}

Word SHS_NAVAR(const Word& layout, const Word& substream, const Word& attribute) {
  return attribute_of(layout, substream, attribute).value_count();
}

Word SHS_LATT(const Word& layout, const Word& substream, const Word& attribute) {
  const Word offset = attribute_of(layout, substream, attribute).offset();
  // The offset of a stream attribute needs nothing added.
  if (substream == 0) return offset;
  // A descriptor counts attribute offsets from the end of the component values. A substream at 10
  // with 12 component values and an attribute offset of 3 gives 10 + 12 + 3 = 25.
  return SHS_LPHASE(layout, substream) + descriptor_of(layout, substream).component_value_count() + offset;
}

Word SHS_LDESC(const Word& layout, const Word& substream, const Word& attribute) {
  return attribute_record(layout, substream, attribute).location();
}

Word SHS_NBCONV(const Word& layout, const Word& substream, const Word& attribute) {
  return attribute_record(layout, substream, attribute).convergence_record();
}

void SHS_ATYPE(const Word& layout, const Word& substream, const Word& attribute, Name& type) {
  type = attribute_record(layout, substream, attribute).type();
}

void SHS_AID(const Word& layout, const Word& substream, const Word& attribute, Name& name) {
  name = attribute_of(layout, substream, attribute).name();
}

void SHS_LOCATA(const Word& layout, const Word& substream, const Word& attribute, Word& record,
                Word& location, Word& counts_location, Word& limits_location, Word&) {
  const ATTREC found = attribute_record(layout, substream, attribute);
  const Word last = found.dimension_count();
  // The last dimension sets the intervals: 2 by 5 elements make 5. Without dimensions each value
  // is an interval of its own.
  const Word intervals = last > 0 ? found.dimensions()[last].element_count() : found.value_count();
  location = found.location();
  // The caller wants a location where the count can be read, not the count itself. A negative
  // count is raised to 0, as it would index before the run.
  counts_location = location_of_number(std::max<Word>(intervals, 0));
  // Where the given limits do not fit the intervals, the work record still holds one more word than values.
  const bool limits_fit = found.listed_value_count() == intervals + 1 || !names_record(found.work_record());
  // Limits enclose the intervals, so 5 intervals need 6 limits. The listed ones are also used when
  // there is no work record to turn to.
  limits_location = limits_fit ? found.real_location() : DMS_LOCATR(found.work_record());
  record = found.id();
}

Word SHS_NCAVAR(const Word& kind, const Word& component, const Word& entry) {
  return entry_of(attributes_of_component(kind, component), entry).value_count();
}

Word SHS_LCAOFF(const Word& kind, const Word& component, const Word& entry) {
  const ComponentAttributes list = attributes_of_component(kind, component);
  // Covers the component values and the state, which precede the component attributes. The list's
  // offset then leads to this component and the entry's offset to the attribute within its list.
  const Word before = component_counts().of(ComponentKind{kind}) + SubstreamValues::kStateSize;
  return before + list.offset() + entry_of(list, entry).offset();
}

void SHS_FIPOLM(Word& has_polymers) {
  standin::note_call("SHS_FIPOLM");
  has_polymers = standin::hooks().has_polymers ? 1 : 0;
}

}  // namespace flowdeck
