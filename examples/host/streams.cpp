/*
 * Builds the streams and blocks of the flowsheet, fills blocks with their input, and prints both.
 * `connect_blocks` checks each FLOWSHEET sentence and makes its block, and streams come into being
 * when a block first names them, in the class passed along. `enter_block_input` later adds the
 * values of a block's own paragraph, and `reconnect_blocks` replaces the ports. A connection is
 * written twice, in the block's port list and in the stream's source or destination, so both must
 * change together. Everything that sizes a block record keeps one order: fixed words, names,
 * options, values, ports.
 */
#include "host/streams.h"

#include <algorithm>
#include <cstdio>

#include "flowdeck/editing.h"
#include "flowdeck/input.h"
#include "platform/directories.h"
#include "shared/areas.h"
#include "shared/hierarchy.h"
#include "shared/messages.h"
#include "shared/records/components.h"
#include "shared/records/keyword_tables.h"
#include "shared/records/objects.h"
#include "shared/text.h"
#include "standin/flowsheet.h"
#include "standin/messages.h"

namespace flowdeck::host {
namespace {

/// Whole, since a class that the input defines may take the substream too.
PSCREC make_descriptor(const SubstreamForm& form, Word type_row) {
  const ComponentCounts counts = component_counts();
  const auto descriptor = allocate<PSCREC>(PSCREC::size_for(std::ssize(form.attributes)));
  descriptor.name() = form.name;
  descriptor.type_row() = type_row;
  descriptor.component_kind() = form.kind;
  descriptor.component_value_count() = counts.plain_values(form.kind) + counts.attribute_values(form.kind);
  for (const Word attribute : form.attributes) {
    const ATTREC record{attribute};
    // Entries are numbered from 1, so the count goes up before it serves as the index. This relies
    // on the count of a new record being 0.
    const AttributeEntry entry = descriptor.attributes()[++descriptor.attribute_count()];
    entry.name() = record.name();
    entry.record() = record.id();
    entry.value_count() = record.value_count();
    // The offset is taken before the attribute's own values are added: attributes of 4 and 2
    // values get the offsets 0 and 4, and the sum ends at 6.
    entry.offset() = descriptor.attribute_value_count();
    descriptor.attribute_value_count() += record.value_count();
  }
  descriptor.value_count() = descriptor.component_value_count() + descriptor.attribute_value_count();
  enter_substream(form.name, Name{}, descriptor.id());
  return descriptor;
}

/// The section of the current level that the host puts its blocks and streams in.
Section section() {
  constexpr Word kSectionSize = 16;
  // The first stream of a level makes the section, and later ones find it by its name.
  if (const Word found = find_object(Name{"GLOBAL"}, HDKIND::section)) return Section{found};
  const auto made = allocate<Section>(kSectionSize);
  standin::add_object("GLOBAL", HDKIND::section, made.id());
  return made;
}

// Appends to a singly linked chain, so the stream must not be in one yet; `stream_named` calls
// this only for a stream it has just made.
void chain_stream(const STRREC& stream) {
  const Section into = section();
  if (into.first_stream() == 0) {
    into.first_stream() = stream.id();
  } else {
    STRREC{into.last_stream()}.next() = stream.id();
  }
  into.last_stream() = stream.id();
  stream.section() = into.id();
}

Word stream_named(const Name& name, const SCLREC& stream_class) {
  Word id = 0;
  DMS_FISTRM(name, id);
  // A stream that exists keeps its class, and `stream_class` matters only for a new one. It is
  // also how two blocks come to share a stream: the second to name it finds the one made for the
  // first.
  if (id >= 1) return id;
  const STRREC made = make_stream(name, stream_class);
  chain_stream(made);
  return made.id();
}

std::string number(Real value) {
  // Missing values print as blanks. Both signs are tested because `is_set` alone would let a large
  // negative number through.
  if (!is_set(value) || !is_set(-value)) return "";
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

// The words that the engine and the library read in every block come first, then its names, its options
// (which the library counts in during an edit), the values of its paragraph and its ports, so that deleting
// the block reads only its own words.
constexpr Word kNamesOffset = 60;
// The names begin at offset 60, the options at 80, and what follows at 110: the ports at first,
// and later the values with the ports behind them.
constexpr Word kNameWords = 20;
constexpr Word kOptionsOffset = kNamesOffset + kNameWords;
constexpr Word kOptionWords = 30;
constexpr Word kPortsOffset = kOptionsOffset + kOptionWords;

constexpr Reporter kReporter{"HOSTFLOW"};

// The result is false in every case, so that a check can report and fail in one return.
bool refuse(Word number, const std::string& fault) {
  kReporter.report(number, Severity::severe, line(fault), line("SENTENCE IGNORED."));
  return false;
}

/// A stream has one source and one destination at most; `block` may be the one it has.
bool ends_are_free(Word block, std::span<const Name> inlets, std::span<const Name> outlets) {
  // Inlets are matched against a stream's destination and outlets against its source. The lists
  // are counted apart, so a stream may be both an inlet and an outlet of the same block, but not
  // twice in one list.
  const auto free_end = [block](std::span<const Name> ends, const Name& stream, bool as_inlet) {
    if (std::ranges::count(ends, stream) > 1)
      return refuse(3, joined("STREAM ", in_quotes(trimmed(stream)), " IS NAMED TWICE AS ",
                              as_inlet ? "AN INLET" : "AN OUTLET", " OF THE BLOCK."));
    // A stream that does not exist yet has both ends free, since connecting the block will make
    // it.
    const Word found = find_stream(stream);
    const Word end = found > 0 ? (as_inlet ? STRREC{found}.destination() : STRREC{found}.source()) : 0;
    if (end == 0 || end == block) return true;
    return refuse(
        1, joined("STREAM ", in_quotes(trimmed(stream)), as_inlet ? " HAS A DESTINATION" : " HAS A SOURCE",
                  " ALREADY: BLOCK ", in_quotes(trimmed(BLKREC{end}.name())), "."));
  };
  // The first fault ends the check, so a sentence gets one message, and the outlets are looked at
  // only when all inlets pass.
  return std::ranges::all_of(inlets, [&](const Name& inlet) { return free_end(inlets, inlet, true); }) &&
         std::ranges::all_of(outlets, [&](const Name& outlet) { return free_end(outlets, outlet, false); });
}

/// A block has one sentence.
bool can_connect(const Name& block, std::span<const Name> inlets, std::span<const Name> outlets) {
  if (find_block(block) > 0)
    return refuse(1, joined("BLOCK ", in_quotes(trimmed(block)), " IS CONNECTED ALREADY."));
  // The block has no ID yet, and 0 matches no owner, so any end that is in use is refused.
  return ends_are_free(0, inlets, outlets);
}

/// Points the streams of a block's lists at it.
void point_streams_at(const BLKREC& block) {
  for (const Word inlet : block.inlets()) STRREC{inlet}.destination() = block.id();
  for (const Word outlet : block.outlets()) STRREC{outlet}.source() = block.id();
}

/// Gives a block new lists of streams, in place of its old ones at the end of its record.
void give_streams(const Word block, std::span<const Name> inlets, std::span<const Name> outlets,
                  const SCLREC& stream_class) {
  // The ports are the tail of the record, so the resize changes the words after this offset and
  // the values before it stay. With ports at 122, two inlets and one outlet give a length of 125
  // and put the outlets at 124.
  const Word ports = BLKREC{block}.inlets_offset();
  BLKREC{block}.resize(ports + std::ssize(inlets) + std::ssize(outlets));
  const BLKREC resized{block};
  resized.inlet_count() = std::ssize(inlets);
  resized.outlet_count() = std::ssize(outlets);
  resized.outlets_offset() = ports + std::ssize(inlets);
  std::ranges::transform(inlets, resized.inlets().begin(),
                         [&](const Name& name) { return stream_named(name, stream_class); });
  std::ranges::transform(outlets, resized.outlets().begin(),
                         [&](const Name& name) { return stream_named(name, stream_class); });
  // Only the streams of the new lists are touched. The ends of streams that the block no longer
  // names are left as the caller had them.
  point_streams_at(resized);
}

}  // namespace

void enter_substream(const Name& name, const Name& class_name, Word descriptor) {
  Word known = 0;
  SHS_FIPH(name, known);
  // The first entry of a name wins: a class that uses the same substream again makes its own
  // descriptor, but the substream keeps the earlier one.
  if (known != 0) return;
  const auto substream = allocate<SUBREC>(SUBREC::kSize);
  substream.name() = name;
  substream.class_name() = class_name;
  substream.substream_class() = descriptor;
  problem().substreams().append(substream);
}

SCLREC make_class(const Name& name, const std::vector<SubstreamForm>& substreams) {
  const auto made = allocate<SCLREC>(SCLREC::size_for(std::ssize(substreams), 0));
  made.name() = name;
  made.substream_count() = std::ssize(substreams);
  for (const Word position : one_to(std::ssize(substreams))) {
    const SubstreamForm& form = substreams[position - 1];
    // The type row depends on the place in the class and not on the kind: 1 for the first
    // substream and 2 for each later one. Reordering the list therefore changes the descriptors.
    const PSCREC descriptor = make_descriptor(form, position == 1 ? 1 : 2);
    const SubstreamEntry entry = made.substreams()[position];
    entry.name() = form.name;
    entry.substream_class() = descriptor.id();
    entry.type_row() = descriptor.type_row();
    entry.component_kind() = form.kind;
    entry.value_count() = descriptor.value_count();
    // Substreams lie one after the other in a stream's values. If the first has 9 values and the
    // second 13, their offsets are 0 and 9 and the class ends up with 22.
    entry.offset() = made.value_count();
    made.value_count() += entry.value_count();
  }
  problem().stream_classes().append(made);
  return made;
}

STRREC make_stream(const Name& name, const SCLREC& stream_class) {
  // The engine's stream creation gives a new stream the level's default class.
  Word& default_class = HIERDT{current_level()}.default_stream_class();
  const Word earlier = std::exchange(default_class, stream_class.id());
  Word stream = 0;
  IU_CREDAN(name, stream);
  // The default is put back at once, so that streams created in other ways still get the level's
  // own class.
  default_class = earlier;
  return STRREC{stream};
}

// Checks nothing itself: a block of this name must not exist and the ends of the streams must be
// free, which `can_connect` establishes for `connect_blocks`.
void connect(const Name& block, const std::vector<Name>& inlets, const std::vector<Name>& outlets,
             const SCLREC& stream_class) {
  // With no values yet, the ports directly follow the options. The values offset is left unset,
  // and `enter_block_input` takes an offset other than 0 as the sign that the block has had its
  // paragraph.
  constexpr Word kPorts = kPortsOffset;
  const Word count = std::ssize(inlets) + std::ssize(outlets);
  // Two inlets and one outlet make 113 words, with the inlets at 110 and the outlets at 112.
  auto made = allocate<BLKREC>(kPorts + count);
  made.kind() = node_kinds().block();
  made.names_offset() = kNamesOffset;
  made.options_offset() = kOptionsOffset;
  made.name() = block;
  made.inlet_count() = std::ssize(inlets);
  made.inlets_offset() = kPorts;
  made.outlet_count() = std::ssize(outlets);
  made.outlets_offset() = kPorts + std::ssize(inlets);
  standin::add_object(trimmed(block), HDKIND::block, made.id());
  ++problem().block_count();
  const Word id = made.id();
  for (const Word i : one_to(std::ssize(inlets))) {
    const Word stream = stream_named(inlets[i - 1], stream_class);
    STRREC{stream}.destination() = id;
    BLKREC{id}.inlets()[i - 1] = stream;
  }
  for (const Word i : one_to(std::ssize(outlets))) {
    // An outlet that is also an inlet of this block is found here, not made again, and so gets
    // both its ends.
    const Word stream = stream_named(outlets[i - 1], stream_class);
    STRREC{stream}.source() = id;
    BLKREC{id}.outlets()[i - 1] = stream;
  }
}

void enter_block_input(const Paragraph& paragraph) {
  const Word id = find_block(paragraph.object());
  // A block that the flowsheet does not have is passed over without a message here, so the
  // FLOWSHEET paragraph has to be handled before those of its blocks.
  if (id <= 0) return;
  // An edit may give a block its paragraph anew; the input gives it once.
  if (!settings().any_edit_mode() && BLKREC{id}.values_offset() != 0) {
    kReporter.report(4, Severity::severe,
                     line("BLOCK ", in_quotes(trimmed(paragraph.object())), " HAS ITS PARAGRAPH ALREADY."),
                     line("PARAGRAPH IGNORED."));
    return;
  }
  Word integers = 0, integer_location = 0, integer_length = 0, reals = 0, real_location = 0, real_length = 0;
  Word status = 0;
  // The translator leaves the paragraph's values in two records, one of integers and one of reals,
  // and returns their IDs and lengths. They are this function's to release once copied.
  IU_CALGEN(imiss(), imiss(), paragraph.id(), 0, 0, 0, 0, integers, integer_location, integer_length, reals,
            real_location, real_length, status);
  // The translator has said what was wrong; the block keeps what it had.
  constexpr Word kSentenceFailed = 2;
  if (status == kSentenceFailed) return;

  // The values go between the names and the ports, so that new ports leave them in place.
  BLKREC block{id};
  // The ports are copied out before the resize, because the values will be written where the ports
  // may lie now.
  const std::vector<Word> inlets{block.inlets().begin(), block.inlets().end()};
  const std::vector<Word> outlets{block.outlets().begin(), block.outlets().end()};
  const Word values = kPortsOffset;
  // Twelve integer words move the ports from 110 to 122. If an edit then gives twenty, they move
  // to 130.
  const Word ports = values + integer_length;
  block.resize(ports + std::ssize(inlets) + std::ssize(outlets), real_length);
  const BLKREC resized{id};
  // With a length of 0 there is nothing to copy, and the record is not looked up.
  if (integer_length > 0)
    std::ranges::copy(Record{integers}.words(0, integer_length),
                      resized.words(values, integer_length).begin());
  if (real_length > 0) std::ranges::copy(RealRecord{reals}.reals(0, real_length), resized.reals().begin());
  // Set even if the paragraph gave no integers, since it also marks the paragraph as entered.
  resized.values_offset() = values;
  resized.inlets_offset() = ports;
  resized.outlets_offset() = ports + std::ssize(inlets);
  std::ranges::copy(inlets, resized.inlets().begin());
  std::ranges::copy(outlets, resized.outlets().begin());
  // The parser has put the model's row in place of its name.
  const BlockModelRow model = Table<BlockModelRow>{tables().block_models()}[paragraph.model_row()];
  resized.model_name() = model.short_name();
  resized.model_keyword() = model.keyword();
  release(integers);
  release(reals);
}

void add_flowsheet_paragraph(Language& language) {
  const auto names = [](const char* keyword) {
    return standin::KeywordDefinition{.keyword = keyword, .type = DataType::name, .list_flag = 1};
  };
  // The block's name is the one leading ID of the sentence and not a row, which makes IN row 1 and
  // OUT row 2, as `connect_blocks` reads them.
  language.add_paragraph(
      {.keyword = "FLOWSHEET", .sentences = {{"BLOCK", 0, {names("IN"), names("OUT")}, 1}}});
}

void reconnect_blocks(const Paragraph& paragraph, const SCLREC& stream_class) {
  // Here the block's name is a row of its own, so the streams are one row further on than in
  // `connect_blocks`.
  enum Row : Word { kBlock = 1, kInlets, kOutlets };
  for (const Sentence sentence : paragraph.sentences()) {
    standin::take_in_hand(sentence.id());
    const Name name = sentence.value<Name>(kBlock);
    const Word block = find_block(name);
    if (block <= 0) {
      refuse(2, joined("BLOCK ", in_quotes(trimmed(name)), " IS NOT IN THE FLOWSHEET."));
      // One unknown block does not keep the remaining sentences from being carried out.
      continue;
    }
    const std::span<Name> inlets = sentence.values<Name>(kInlets);
    const std::span<Name> outlets = sentence.values<Name>(kOutlets);
    // Refused, the block keeps the streams that the library took from it.
    if (ends_are_free(block, inlets, outlets)) {
      give_streams(block, inlets, outlets, stream_class);
    } else {
      point_streams_at(BLKREC{block});
    }
  }
}

void connect_blocks(const Paragraph& paragraph, const SCLREC& stream_class) {
  enum Row : Word { kInlets = 1, kOutlets };
  for (const Sentence sentence : paragraph.sentences()) {
    // What is said of a sentence is said at its line.
    standin::take_in_hand(sentence.id());
    const Name block = sentence.leading_ids()[0];
    const std::span<Name> inlets = sentence.values<Name>(kInlets);
    const std::span<Name> outlets = sentence.values<Name>(kOutlets);
    // Sentences take effect in order, and each check sees what the earlier ones connected. After
    // `A OUT=S` and `B IN=S`, a third block with `IN=S` is refused, because B is the destination
    // of S by then.
    if (!can_connect(block, inlets, outlets)) continue;
    connect(block, {inlets.begin(), inlets.end()}, {outlets.begin(), outlets.end()}, stream_class);
  }
}

// Gives three lines for each block. MODEL is left out while the model name is blank, as it is
// until `enter_block_input` has filled it in.
std::vector<std::string> describe_blocks() {
  const auto names_of = [](std::span<const Word> streams) {
    std::string text;
    for (const Word stream : streams) text += " " + trimmed(STRREC{stream}.name());
    return text;
  };
  std::vector<std::string> lines;
  for (const Word id : objects_below(top_level(), HDKIND::block)) {
    const BLKREC block{id};
    const std::string model = trimmed(block.model_name());
    lines.push_back("BLOCK " + trimmed(block.name()) + (model.empty() ? "" : " MODEL " + model));
    lines.push_back("  IN" + names_of(block.inlets()));
    lines.push_back("  OUT" + names_of(block.outlets()));
  }
  return lines;
}

void print_streams(std::ostream& out) {
  const ComponentCounts counts = component_counts();
  for (const Word id : objects_below(top_level(), HDKIND::stream)) {
    const STRREC stream{id};
    // Without a class there is no layout to find the values by.
    if (!stream.has_class()) continue;
    const StreamLayout layout{SCLREC{stream.stream_class()}};
    out << "STREAM " << trimmed(stream.name()) << '\n' << padded("", 12);
    for (const Word substream : one_to(layout.substream_count())) {
      out << padded(trimmed(layout.substream_name(substream)), 14);
    }
    out << '\n';
    // Prints one line of the table, a label of 12 columns and then 14 for each substream, the same
    // widths as in the heading above.
    const auto row = [&](const std::string& label, auto value_of) {
      out << padded(label, 12);
      for (const Word substream : one_to(layout.substream_count())) {
        out << padded(number(value_of(layout.values(stream, substream), substream)), 14);
      }
      out << '\n';
    };
    for (const ComponentKind kind : {ComponentKind::conventional, ComponentKind::nonconventional}) {
      for (const Word component : one_to(counts.of(kind))) {
        row(trimmed(component_name(kind, component)), [&](const SubstreamValues& values, Word substream) {
          // A substream holds values for components of its own kind only. Under the other kind the
          // same index would pick the wrong component, so the cell gets a missing value, which
          // prints as a blank.
          return layout.component_kind(substream) == kind ? values.components()[component - 1] : rmiss();
        });
      }
    }
    row("TOTAL", [](const SubstreamValues& values, Word) { return values.total_flow(); });
    row("TEMP", [](const SubstreamValues& values, Word) { return values.temperature(); });
    row("PRES", [](const SubstreamValues& values, Word) { return values.pressure(); });
    row("MW", [](const SubstreamValues& values, Word) { return values.molecular_weight(); });
  }
}

}  // namespace flowdeck::host
