#include "flowsheet_fixture.h"

#include <stdexcept>

#include "convergence/records.h"
#include "editing/section_chains.h"
#include "host/convergence_language.h"
#include "host/design_specs.h"
#include "host/engine.h"
#include "host/reader.h"
#include "platform/message_service.h"
#include "shared/hierarchy.h"
#include "shared/messages.h"
#include "shared/records/objects.h"
#include "shared/variable_access.h"
#include "standin/flowsheet.h"
#include "standin/io_units.h"
#include "standin/messages.h"
#include "support/sample_stream_class.h"

namespace flowdeck::bench {
namespace {

constexpr Word kStreamValues = SampleStreamClass::kValues;
// The words of a block record that follow the library's: its names, its options, then its ports.
constexpr Word kNamesOffset = 60;
// With 20 words for the names and 30 for the options, the three offsets come to 60, 80 and 110.
constexpr Word kOptionsOffset = kNamesOffset + 20;
constexpr Word kPortsOffset = kOptionsOffset + 30;
constexpr Word kSpecWords = 20;

// The variable codes of the design specs.
constexpr Word kSampledCode = 10010;
constexpr Word kVariedCode = 10123;
enum VariableType : Word { kVaried = -1, kSampled = -2 };

Word message_buffer_of(Word object) {
  Word buffer = 0;
  DMS_MBUFI(object, 1, buffer);
  return buffer;
}

/// Appends an element to one of the vectors of the variable tables, and returns its position.
Word append(VectorKind kind, Word value = 0) {
  // The 1 asks for room for one element. Both calls of new_position() have to name that same
  // element, or the caller would get a position other than the one written.
  const AccessVector vector{kind, 1};
  vector.at(vector.new_position()) = value;
  return vector.new_position();
}

/// Makes the spec in `slot` access one element of a block's variable.
Word access(Word block, VariableType type, Word code, Word spec_object, Word slot) {
  const VariableTable table{AccessMode::add};
  const ACCTAB entry = table[table.new_row()];
  entry.object() = block;
  entry.accessor() = spec_object;
  entry.accessor_kind() = ACCKND::spec;
  entry.sub_number() = slot;
  entry.type() = type;
  entry.element_count() = entry.variable_count() = 1;
  // The entry covers one element, so it needs one code and one default, which is zero.
  entry.codes_position() = append(VectorKind::codes, code);
  entry.defaults_position() = append(VectorKind::defaults);
  return table.new_row();
}

}  // namespace

Plant::Plant(Word objects) {
  host::start_engine();
  standin::capture_all_units();
  standin::print_messages(false);
  host::add_sample_paragraphs(language_);
  host::add_design_spec_paragraph(language_);
  stream_class_ = make_sample_stream_class().id();

  const auto section = allocate<Section>(16);
  section_ = section.id();
  standin::add_object("FLOWSHEET", HDKIND::section, section_);
  problem().flowsheet_record() = section_;

  Word inlet = 0;
  // The division rounds down: 100 objects give 20 trains, and fewer than 5 give none. The first
  // train has no feed, so `inlet` starts at 0.
  for (const Word number : one_to(objects / kObjectsPerTrain)) {
    Train train = add_train(std::to_string(number), inlet);
    converge(train);
    inlet = train.outlet;
  }
  expect_no_messages("building a plant of " + std::to_string(objects) + " objects");
}

Train Plant::add_train(const std::string& tag, Word inlet) {
  Train train{.tag = tag};
  // The recycle takes one inlet and a feed adds a second. The record is sized to fit: 110 + 1 + 2
  // = 113 words without a feed, 114 with one.
  const Word inlet_count = inlet != 0 ? 2 : 1;
  const auto block = allocate<BLKREC>(kPortsOffset + inlet_count + 2);
  block.kind() = OBJKND::block;
  block.names_offset() = kNamesOffset;
  block.options_offset() = kOptionsOffset;
  block.name() = Name{"B" + tag};
  block.section() = section_;
  block.message_buffer() = message_buffer_of(block.id());
  block.inlet_count() = inlet_count;
  block.inlets_offset() = kPortsOffset;
  block.outlet_count() = 2;
  block.outlets_offset() = kPortsOffset + inlet_count;
  standin::add_object("B" + tag, HDKIND::block, block.id());
  ++problem().block_count();
  blocks_of(section_).append(block);
  train.block = block.id();

  train.outlet = add_stream("S" + tag, block.id());
  train.recycle = add_stream("R" + tag, block.id());
  STRREC{train.recycle}.destination() = block.id();
  // The recycle takes the last inlet. Without a feed that is also the first one, so the front is
  // written only when there is a feed.
  block.inlets().back() = train.recycle;
  if (inlet != 0) {
    // The train before left its outlet without a destination, because this block did not exist
    // yet.
    STRREC{inlet}.destination() = block.id();
    block.inlets().front() = inlet;
  }
  block.outlets()[0] = train.outlet;
  block.outlets()[1] = train.recycle;
  // Allocated once, ahead of the loop, so that both outlets name the same record.
  const Word shared = allocate(1).id();
  for (const Word outlet : block.outlets()) STRREC{outlet}.shared_record() = shared;

  train.spec = add_design_spec("D" + tag, block.id());
  return train;
}

std::string Plant::convergence_paragraph(const Train& train) {
  // The letters must match those that add_train puts before the tag: tag 7 gives C7, which tears
  // R7 and meets D7.
  return joined("CONVERGENCE C", train.tag, " JOINT\n",  //
                "  TEAR R", train.tag, " 0.001\n",       //
                "  SPEC D", train.tag, " 0.5\n");
}

void Plant::converge(Train& train) {
  host::Reader reader{convergence_paragraph(train)};
  const std::optional<Paragraph> paragraph = reader.next();
  if (!paragraph) throw std::runtime_error("CONVERGENCE C" + train.tag + " could not be read");
  train.convergence_block = host::translate_convergence(*paragraph);
  if (train.convergence_block == 0) throw std::runtime_error("CONVERGENCE C" + train.tag + " was refused");
}

// The class, the problem and the section's chain each keep track of the stream, so all three are
// updated here. The destination is left to the caller, as only the source is known at this point.
Word Plant::add_stream(const std::string& name, Word source) {
  const auto stream = allocate<STRREC>(STRREC::kSize, kStreamValues);
  stream.name() = Name{name};
  stream.source() = source;
  stream.section() = section_;
  stream.stream_class() = stream_class_;
  ++SCLREC{stream_class_}.stream_count();
  ++problem().stream_count();
  streams_of(section_).append(stream);
  return standin::add_object(name, HDKIND::stream, stream.id());
}

Word Plant::add_design_spec(const std::string& name, Word block) {
  const auto object = allocate<SpecObject>(kSpecWords);
  object.message_buffer() = message_buffer_of(object.id());
  // The slot is claimed before the two variables are entered, because each of their entries
  // records it.
  object.slot() = SpecTable{AccessMode::add}.new_row();
  const Word sampled = access(block, kSampled, kSampledCode, object.id(), object.slot());
  const Word varied = access(block, kVaried, kVariedCode, object.id(), object.slot());

  const SpecTable specs;
  const SPCTAB entry = specs[object.slot()];
  entry.slot_count() = 1;
  // Sampled variables are reached through a vector, given by its position and a count of one. The
  // varied variable is a single one, so its entry is stored directly.
  entry.slots_position() = append(VectorKind::slots, sampled);
  entry.varied_slot() = varied;
  entry.value_position() = append(VectorKind::reals);
  const SpecDetail detail = specs.details()[object.slot()];
  detail.name() = Name{name};
  detail.object() = object.id();
  // The two sides of the spec's equation and its target, which the spec owns.
  detail.left_side() = allocate(1).id();
  detail.right_side() = allocate(1).id();
  detail.lower_limit() = allocate(1).id();
  ++flowsheet_options().spec_count();
  standin::add_object(name, HDKIND::design_spec, object.id());
  return object.slot();
}

void expect_no_messages(const std::string& what) {
  auto& messages = standin::recorded_messages();
  if (messages.empty()) return;
  std::string text = what + " drew messages:";
  for (const standin::RecordedMessage& message : messages) text += "\n  " + message.text();
  // Cleared before the throw, so that a later check does not report the same messages again. The
  // text has been put together by then.
  messages.clear();
  throw std::runtime_error(text);
}

}  // namespace flowdeck::bench
