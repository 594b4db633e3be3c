// Stream classes: their translation, the built-in ones, and the built-in substreams they name.
#include <algorithm>
#include <vector>

#include "flowdeck/input.h"
#include "flowdeck/streams.h"
#include "platform/conversion.h"
#include "shared/records/components.h"
#include "streams/class_messages.h"
#include "streams/class_paragraphs.h"
#include "streams/class_tables.h"

namespace flowdeck {
namespace {

namespace messages = class_messages;

// Translates stream class paragraphs into class records and enters them among the problem's
// classes. A built-in class is first written out as a paragraph, so it takes the same path through
// IU_SCSMPR and translate as one from the input. On the way, attributes and substreams that the
// problem does not know yet are loaded from the built-in tables. The record is filled in a fixed
// order: attributes, substreams, template stream, layout, size mesh, and at last its entry in the
// list.
constexpr Word kTableParagraphSize = 9;
constexpr Word kSubstreamsRow = 1;
constexpr Word kAttributesRow = 2;
constexpr Name kSizeDistribution = "PSD";
// Compared with a substream's type row, not with its name, so a substream of this type counts
// whatever it is called.
constexpr Word kMixed = 1;

template <class Entries>
bool lists(const Entries& entries, const Name& name) {
  return first_of(entries, [&](const auto& entry) { return entry.name() == name; }).has_value();
}

/// A name that the sentence leaves blank stands for row 1 of a built-in table, and is written back.
Name& filled_in(Name& given_name, const Name& first_row) {
  if (!given(given_name)) given_name = first_row;
  return given_name;
}

/// The attribute, loaded from the built-in table when it is there; 0 when there is none to use.
Word defined_attribute(const Name& name) {
  // Looks among the attributes already defined first, so a built-in one is loaded only when no
  // definition of that name exists.
  Word attribute = 0;
  IU_FISATR(name, attribute);
  if (attribute != 0) return attribute;
  Word row = 0;
  IU_BULIN(tables().stream_attributes(), name, row);
  // A built-in attribute that cannot be loaded has said why.
  if (row != 0) return LDAT(AttributeKind::stream, row);
  messages::undefined_attribute(name);
  return 0;
}

// A name not yet defined is loaded through LDSSCL, which brings in the class as well. Callers may
// read the class of a nonzero result without a further check.
Word defined_substream(const Name& name) {
  Word substream = 0;
  SHS_FIPH(name, substream);
  if (substream == 0) {
    Word row = 0;
    IU_BULIN(tables().substreams(), name, row);
    if (row != 0) substream = LDSSCL(row);
  }
  // A substream is of use only with its class.
  return substream != 0 && names_record(SUBREC{substream}.substream_class()) ? substream : 0;
}

/// Fills in the entries that the sentence names, and says how many values they take.
Word add_attributes(const SCLREC& record, std::span<Name> names) {
  const Name default_name = built_in_attributes(AttributeKind::stream)[1].name();
  // The running sum doubles as the offset of the next entry: attributes of 2 and 3 values get
  // offsets 0 and 2, and the function returns 5.
  Word values = 0;
  // The loop variable is a reference into the sentence, so a default name put in for a blank is
  // kept there.
  for (Name& given_name : names) {
    const Name name = filled_in(given_name, default_name);
    const Word attribute = defined_attribute(name);
    if (attribute == 0) continue;
    // Checked against the entries already made. A repeat takes no entry and no values, so the
    // offsets stay contiguous.
    if (lists(record.attributes(), name)) {
      messages::attribute_given_twice(name, record.name());
      continue;
    }
    const AttributeEntry entry = record.attributes()[++record.attribute_count()];
    entry.name() = name;
    entry.record() = attribute;
    entry.value_count() = ATTREC{attribute}.value_count();
    entry.offset() = values;
    values += entry.value_count();
  }
  return values;
}

// Starts at the offset where the attributes end and returns the total value count. From offset 5,
// substreams of 12 and 9 values are placed at 5 and 17, and the result is 26.
Word add_substreams(const SCLREC& record, std::span<Name> names, Word offset) {
  const Name default_name = substream_table()[1].name();
  // A repeat is one whatever became of the first, even when it was dropped for want of components.
  std::vector<Name> named;
  for (Name& given_name : names) {
    const Name name = filled_in(given_name, default_name);
    const Word substream = defined_substream(name);
    if (substream == 0) {
      messages::undefined_substream(name);
      continue;
    }
    if (contains(named, name)) {
      messages::substream_given_twice(name, record.name());
      continue;
    }
    named.push_back(name);
    const PSCREC substream_class{SUBREC{substream}.substream_class()};
    // Such a substream would have no components to hold. It takes no entry and leaves the offset
    // as it was, so the next one closes up.
    if (substream_class.component_kind() == ComponentKind::nonconventional &&
        component_counts().nonconventional() == 0) {
      messages::no_nonconventional_components(name);
      continue;
    }
    const SubstreamEntry entry = record.substreams()[++record.substream_count()];
    entry.name() = name;
    entry.class_name() = SUBREC{substream}.class_name();
    entry.substream_class() = substream_class.id();
    entry.type_row() = substream_class.type_row();
    entry.component_kind() = substream_class.component_kind();
    entry.value_count() = substream_class.value_count();
    entry.offset() = offset;
    offset += entry.value_count();
  }
  return offset;
}

/// The size limits of every substream that carries a size distribution, merged into one mesh.
void merge_size_meshes(const SCLREC& record) {
  // Reads the layout that SHS_SSINFO has filled in, so it must run after that call. Without a size
  // distribution the record gets no mesh.
  const StreamLayout layout{record};
  std::vector<Real> limits;
  for (const Word substream : one_to(layout.substream_count())) {
    const Word attribute = SHS_ISSAT(SHS_LSSD(layout.location(), substream), kSizeDistribution, 1);
    if (attribute == 0) continue;
    const auto located = layout.locate_attribute(substream, attribute);
    const Word intervals = std::max<Word>(word_at(located.counts_location), 0);
    // A distribution of n intervals has n + 1 limits.
    const std::span<const Real> own = span_of(&real_at(located.limits_location), intervals + 1);
    limits.insert(limits.end(), own.begin(), own.end());
  }
  if (limits.empty()) return;
  DMS_RSORT2(limits.data(), std::ssize(limits));
  // std::unique drops only neighbouring equals, hence the sort before it. Limits 0, 10, 20 and 0,
  // 5, 20 merge into 0, 5, 10, 20. Limits that differ at all, even by rounding, both stay.
  limits.erase(std::unique(limits.begin(), limits.end()), limits.end());

  const Word count = std::ssize(limits);
  const auto mesh = allocate<PSDMSH>(PSDMSH::kSize, count);
  mesh.limit_count() = count;
  mesh.first_work_record() = allocate_reals(count).id();
  mesh.second_work_record() = allocate_reals(count).id();
  std::ranges::copy(limits, mesh.limits().begin());
  record.size_mesh() = mesh.id();
}

/// A substream of type MIXED belongs first, and only once. The class stands all the same.
void check_mixed_substreams(const SCLREC& record) {
  const StreamLayout layout{record};
  Word mixed_seen = 0;
  for (const Word substream : one_to(layout.substream_count())) {
    if (layout.type_row(substream) != kMixed) continue;
    // With MIXED types at places 2 and 3, place 2 is reported as not first and place 3 as a second
    // one. One at place 1 is counted without a message.
    if (substream > 1) (mixed_seen > 0 ? messages::second_mixed : messages::mixed_not_first)(record.name());
    ++mixed_seen;
  }
}

// Compares names in their order, so the same members listed differently make a different class.
// Offsets and value counts are not looked at.
bool same_members(const SCLREC& first, const SCLREC& second) {
  const auto names = [](const auto& entries) {
    std::vector<Name> listed;
    for (const auto& entry : entries) listed.push_back(entry.name());
    return listed;
  };
  return names(first.attributes()) == names(second.attributes()) &&
         names(first.substreams()) == names(second.substreams());
}

/// Frees a class that was never entered, with the records that only it names.
void release_class(const SCLREC& record) {
  // The mesh names its two work records and the class names the mesh and the template, so the
  // inner records go first, while their ids can still be read.
  if (names_record(record.size_mesh())) {
    const PSDMSH mesh{record.size_mesh()};
    release(mesh.first_work_record());
    release(mesh.second_work_record());
    release(mesh.id());
  }
  release(record.template_record());
  release(record.id());
}

void enter_class(const SCLREC& record, Word existing) {
  // A class without an earlier record goes to the end of the list, which IU_LDSC relies on.
  if (existing == 0) return problem().stream_classes().append(record);
  if (settings().edit_run()) {
    // An edit run that repeats a class unchanged keeps the existing record and frees the new one,
    // so ids that name the class remain valid. Outside an edit run the new record is taken without
    // comparison or message.
    if (same_members(SCLREC{existing}, record)) return release_class(record);
    messages::stream_class_redefined(record.name());
  }
  DMS_ABEAD(existing, record.id());
}

// The class name is copied first, as the lookup, the messages and the record all need it. An
// earlier class is looked for only when the source is the input; otherwise existing stays 0 and
// the class is appended.
void translate(Word paragraph_id, ClassSource source) {
  Paragraph paragraph{paragraph_id};
  const Name name = paragraph.object();
  Word existing = 0;
  if (source == ClassSource::input) {
    IU_FISTC(name, existing);
    IU_PACKS0(paragraph.location());
    // Taken anew from its id, because IU_PACKS0 has worked on the paragraph by its location.
    paragraph = Paragraph{paragraph_id};
  }
  const std::optional<Sentence> sentence = class_sentence(paragraph);
  const std::span<Name> substreams = sentence ? listed_names(*sentence, kSubstreamsRow) : std::span<Name>{};
  const std::span<Name> attributes = sentence ? listed_names(*sentence, kAttributesRow) : std::span<Name>{};
  // A class may list substreams or attributes but not both. The check stands before the first
  // allocation, so nothing has to be released on this way out.
  if (!substreams.empty() && !attributes.empty()) return messages::substreams_and_attributes(name);

  // Sized for all the names listed. Names dropped later leave room unused, and the counts in the
  // record tell how many entries were made.
  const auto record = allocate<SCLREC>(SCLREC::size_for(std::ssize(substreams), std::ssize(attributes)));
  record.name() = name;
  // Attributes come before substreams because their value count is the offset of the first
  // substream.
  const Word attribute_values = add_attributes(record, attributes);
  record.attribute_value_count() = attribute_values;
  record.value_count() = add_substreams(record, substreams, attribute_values);
  record.last_header_word() = SCLREC::kLastHeaderWord;

  // The template has a stream's layout, which the stream-structure library fills in.
  const auto template_record = allocate<STRREC>(STRREC::kSize, record.value_count());
  template_record.stream_class() = record.id();
  record.template_record() = template_record.id();
  // Needs the value counts and the template in place, and the two steps below need the layout that
  // it produces.
  SHS_SSINFO(record.location());
  if (record.substream_count() > 0) {
    merge_size_meshes(record);
    check_mixed_substreams(record);
  }
  enter_class(record, existing);
}

}  // namespace

// Modes 3 and 4 return with all arguments untouched, and mode 5 only sets the status to 5. Any
// other mode translates the paragraph, releases it and clears the caller's id, so that the id no
// longer names a released paragraph; the status is not written then.
void IU_SCSMPR(const Word& source, const Word& mode, const Word&, Word& paragraph, const Word&,
               Word& status) noexcept {
  const Word own_mode = mode;
  const ClassSource own_source = source_of(source);
  if (own_mode == 3 || own_mode == 4) return;
  if (own_mode == 5) {
    status = 5;
    return;
  }
  Word own_paragraph = paragraph;
  translate(own_paragraph, own_source);
  release_class_paragraph(own_paragraph, own_source);
  paragraph = 0;
}

void IU_LDSC(const Word& row, Word& stream_class) noexcept {
  const Table<StreamClassRow> table = stream_class_table();
  if (!table.has(row)) {
    stream_class = 0;
    return;
  }
  const StreamClassRow entry = table[row];
  const std::vector<Word> substreams = built_in_list(entry.substream_list());
  std::vector<Word> values = built_in_list(entry.attribute_list());
  const Word attribute_words = std::ssize(values);
  const Word substream_words = std::ssize(substreams);
  // Substream words go in front of the attribute words, after both lengths have been taken. A name
  // fills two words: with 4 substream words and 2 attribute words the row figures below are 2
  // names from offset 0 and 1 name from offset 4.
  values.insert(values.begin(), substreams.begin(), substreams.end());

  Word paragraph = class_paragraph(entry.name(), kTableParagraphSize, values,
                                   {substream_words / 2, 0, attribute_words / 2, substream_words});
  Word status = 0;
  IU_SCSMPR(-1, 2, 0, paragraph, 0, status);
  // enter_class appends a class that has no earlier record, so the new one is read from the end of
  // the list.
  stream_class = problem().stream_classes().last;
}

// Loads a built-in substream together with its class, which is looked up first and loaded from its
// own table when not yet defined. The row is not checked here; defined_substream calls this only
// with a row that it has found.
Word LDSSCL(Word row) {
  const SubstreamRow entry = substream_table()[row];
  const Name class_name = entry.class_name();
  Word substream_class = 0;
  SHS_FIPHC(class_name, substream_class);
  if (substream_class == 0) {
    Word class_row = 0;
    IU_BULIN(tables().substream_classes(), class_name, class_row);
    if (class_row != 0) IU_LDPC(class_row, substream_class);
  }
  // A substream whose class is not built in either is not defined.
  if (substream_class == 0) return 0;

  const auto record = allocate<SUBREC>(SUBREC::kSize);
  record.name() = entry.name();
  record.class_name() = class_name;
  record.substream_class() = substream_class;
  problem().substreams().append(record);
  return record.id();
}

}  // namespace flowdeck
