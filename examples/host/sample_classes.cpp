// The tables of stream classes, substreams and attributes that an engine would load.
#include "host/sample_classes.h"

#include <bit>
#include <string>
#include <vector>

#include "editing/records.h"
#include "flowdeck/input.h"
#include "flowdeck/streams.h"
#include "host/streams.h"
#include "platform/conversion.h"
#include "platform/stream_structure.h"
#include "shared/areas.h"
#include "shared/hierarchy.h"
#include "shared/kinds.h"
#include "shared/messages.h"
#include "shared/records/globals.h"
#include "shared/text.h"
#include "standin/messages.h"

namespace flowdeck::host {
namespace {

using standin::Row;

/// The record of a list of names, which a cell of a table names.
Word name_list(Language& language, const std::vector<std::string>& names) {
  // The names are laid end to end, two words each and without a count: MIXED and SOLID make a
  // record of four words.
  std::vector<Word> words;
  for (const std::string& name : names) {
    const Name packed{name};
    words.insert(words.end(), packed.words.begin(), packed.words.end());
  }
  return standin::define_record(language.new_code(), words);
}

// Keeps the bit pattern of each real; a plain conversion to Word would cut off the fraction.
Word real_list(Language& language, std::span<const Real> values) {
  std::vector<Word> words;
  for (const Real value : values) words.push_back(std::bit_cast<Word>(value));
  return standin::define_record(language.new_code(), words);
}

// The code is drawn inside the call, after the arguments are worked out, so a record or table
// named in a cell is defined before the table that refers to it.
Word table(Language& language, const std::vector<Word>& widths, const std::vector<Row>& rows) {
  return standin::define_table(language.new_code(), widths, rows);
}

/// One dimension; the first value of its label list says how many elements it has.
Word counted_dimension(Language& language) {
  constexpr Word kEarlierValue = 3 * standin::kNoLimit;
  return table(language, {1, 1, 1, 1, 1}, {{{1, kEarlierValue}, {2, 1}, {3, 0.0}, {4, 1.0}, {5, 0.0}}});
}

/// One dimension of a fixed number of elements.
Word fixed_dimension(Language& language, Word elements) {
  // Here column 1 is the count itself, 2 for COST, where counted_dimension has a marker made from
  // kNoLimit.
  return table(language, {1, 1, 1, 1, 1}, {{{1, elements}, {2, 0}, {3, 1.0}, {4, 2.0}, {5, 3.0}}});
}

// The rows give column numbers, not word offsets. With widths 2, 1, 1, 1 the first column takes
// two words, so column 4 is the fifth word. An attribute finds its type by the name in its second
// column.
void add_attributes(Language& language) {
  const std::vector<Word> type_widths{2, 1, 1, 1};
  tables().substream_attribute_types() =
      table(language, type_widths, {{{1, "PSD"}, {4, counted_dimension(language)}}});
  tables().stream_attribute_types() =
      table(language, type_widths, {{{1, "COST"}, {4, fixed_dimension(language, 2)}}});

  const std::vector<Word> attribute_widths{2, 2, 1, 1};
  // Limits bound the intervals between them, so there is one interval fewer: five limits would
  // make four. The cell needs a record, even for this single number.
  const Word intervals = standin::define_record(language.new_code(), {std::ssize(kSizeLimits) - 1});
  tables().substream_attributes() =
      table(language, attribute_widths,
            {{{1, "PSD"}, {2, "PSD"}, {3, intervals}, {4, real_list(language, kSizeLimits)}}});
  tables().stream_attributes() = table(language, attribute_widths, {{{1, "COST"}, {2, "COST"}}});
}

// Three layers linked by name: a substream names its class, the class names its type, and the type
// gives the kind of component. SIZED, for instance, leads to class SIZED, then to type SOLID,
// which is conventional; the PSD attribute is attached at the class.
void add_substreams(Language& language) {
  tables().substream_types() = table(language, {2, 1},
                                     {{{1, "MIXED"}, {2, ComponentKind::conventional}},
                                      {{1, "SOLID"}, {2, ComponentKind::conventional}},
                                      {{1, "NC"}, {2, ComponentKind::nonconventional}}});
  const Word sized = name_list(language, {"PSD"});
  tables().substream_classes() = table(language, {2, 2, 1},
                                       {{{1, "MIXED"}, {2, "MIXED"}},
                                        {{1, "SOLID"}, {2, "SOLID"}},
                                        {{1, "SIZED"}, {2, "SOLID"}, {3, sized}},
                                        {{1, "NCSOLID"}, {2, "NC"}, {3, sized}},
                                        {{1, "AQUEOUS"}, {2, "MIXED"}}});
  std::vector<Row> substreams;
  // Each substream bears the name of its class, as define_substream_class also does for a class
  // read from the input.
  for (const char* name : {"MIXED", "SOLID", "SIZED", "NCSOLID", "AQUEOUS"})
    substreams.push_back({{1, name}, {2, name}});
  tables().substreams() = table(language, {2, 2}, substreams);
}

// Column 3 lists substreams and column 2 stream attributes. PRICED fills only column 2, so it
// names no substreams here.
void add_stream_classes(Language& language) {
  const auto with = [&](const char* name, const std::vector<std::string>& substreams) {
    return Row{{1, name}, {3, name_list(language, substreams)}};
  };
  tables().stream_classes() = table(language, {2, 1, 1},
                                    {with("PLAIN", {"MIXED"}),
                                     with("SOLIDS", {"MIXED", "SOLID"}),
                                     with("SIZED", {"MIXED", "SIZED"}),
                                     with("NONCONV", {"MIXED", "NCSOLID"}),
                                     {{1, "PRICED"}, {2, name_list(language, {"COST"})}}});
}

standin::KeywordDefinition names(const char* keyword) {
  return {.keyword = keyword, .type = DataType::name, .list_flag = 1};
}

constexpr Reporter kReporter{"HOSTCLS"};

constexpr Word kTranslate = 2;
// The position of STREAMS in the LAYOUT sentence of STREAM-CLASS, after SUBSTREAMS and ATTRIBUTES.
// It must change along with the keyword order in add_sample_classes.
enum LayoutRow : Word { kStreams = 3 };

/// Gives the stream the class when the engine makes it, in place of a class given it before.
void assign_class(const Name& stream, Word stream_class) {
  // A reference into the global record, so the ID of a newly allocated list is kept there for
  // later calls.
  Word& list = glob3().class_assignments();
  if (list == 0) list = allocate(1).id();
  const Word count = ClassAssignments{list}.count();
  // Gives the entry that already holds the stream, or 0. A stream named again thus has its class
  // overwritten and gets no second entry.
  Word entry = DMS_KIDVEC(stream, ClassAssignments{list}.entries(), ClassAssignments::kWidth, 1, 2, 1, count);
  if (entry == 0) {
    entry = count + 1;
    // One word for the count, then kWidth words an entry. The record grows before the count does,
    // so the count does not cover words that are not there yet.
    Record{list}.resize(1 + ClassAssignments::kWidth * entry);
    ClassAssignments{list}.count() = entry;
  }
  const ClassAssignments assignments{list};
  assignments.field<Name>(ClassAssignments::kWidth * entry - 2) = stream;
  assignments.stream_class(entry) = stream_class;
}

/// The streams that a LAYOUT sentence names, as long as none of them has been made.
std::vector<Name> streams_to_assign(const Paragraph& paragraph) {
  std::vector<Name> streams;
  const std::optional<Sentence> layout = paragraph.sentences().fetch();
  if (!layout || !layout->has(kStreams)) return streams;
  // Makes the message below appear at the line of this sentence.
  standin::take_in_hand(layout->id());
  for (const Name& stream : layout->values<Name>(kStreams)) {
    // A stream that exists is reported and left out, while the others in the sentence are still
    // assigned.
    if (find_stream(stream) <= 0) {
      streams.push_back(stream);
      continue;
    }
    kReporter.report(1, Severity::severe,
                     line("STREAM ", in_quotes(trimmed(stream)), " IS MADE ALREADY, OF ANOTHER CLASS."),
                     line("A STREAM-CLASS PARAGRAPH MUST COME BEFORE THE FLOWSHEET THAT MAKES ITS STREAMS."),
                     line("STREAM IGNORED."));
  }
  return streams;
}

}  // namespace

// The name is taken first, because translating may release the paragraph. Whether a class came of
// it is then asked by name; if none did, `made` stays 0 and no substream is entered.
void define_substream_class(const Paragraph& paragraph) {
  const Name name = paragraph.object();
  Word id = paragraph.id();
  Word status = 0;
  IU_PCSMPR(0, kTranslate, 0, id, 0, status);
  Word made = 0;
  SHS_FIPHC(name, made);
  if (made != 0) enter_substream(name, name, made);
}

// The streams are collected before the translation for the same reason, and assigned only once the
// class is found, since an assignment needs its row.
void define_stream_class(const Paragraph& paragraph) {
  const Name name = paragraph.object();
  const std::vector<Name> streams = streams_to_assign(paragraph);
  Word id = paragraph.id();
  Word status = 0;
  IU_SCSMPR(0, kTranslate, 0, id, 0, status);
  Word made = 0;
  IU_FISTC(name, made);
  if (made == 0) return;
  for (const Name& stream : streams) assign_class(stream, made);
}

void add_sample_classes(Language& language) {
  add_attributes(language);
  add_substreams(language);
  add_stream_classes(language);
  // A single name, without the list flag that names() sets: TYPE takes one value, ATTRIBUTES all
  // up to the next keyword.
  const standin::KeywordDefinition type{.keyword = "TYPE", .type = DataType::name};
  language.add_paragraph({.keyword = "SUBCLASS",
                          .heading = Heading::id,
                          .sentences = {{"LAYOUT", 0, {type, names("ATTRIBUTES")}}}});
  language.add_paragraph(
      {.keyword = "STREAM-CLASS",
       .heading = Heading::id,
       .sentences = {{"LAYOUT", 0, {names("SUBSTREAMS"), names("ATTRIBUTES"), names("STREAMS")}}}});
}

}  // namespace flowdeck::host
