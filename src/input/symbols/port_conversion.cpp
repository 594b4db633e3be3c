#include "input/symbols/port_conversion.h"

#include <vector>

#include "input/symbols/conversion_messages.h"
#include "shared/hierarchy.h"
#include "shared/records/objects.h"
#include "shared/records/streams.h"
#include "shared/variable_access.h"

namespace flowdeck {
namespace {

namespace report = conversion_messages;
using report::Side;

/// The list in which a stream is sought. Any other qualifier means the inlets, or if negative the outlets.
enum class StreamList : Word {
  outlets = 2,
  of_calculator = 3,
  of_spec = 4,
  tears = 5,
  all_ports = 6,
  listed_outlets = 7,
  listed_streams = 8,
  listed_streams_too = 9,
  heater_position = 10,
  heater_mapped_position = 11,
  heater_stream = 12,
  heater_stream_too = 13,
};

struct HeaterRecord : BLKREC {
  using BLKREC::BLKREC;
  std::span<Word> mapped_positions() const { return list(16, 37); }
};

struct TearOwner : FDBREC {
  using FDBREC::FDBREC;

  /// Empty for a record that is not laid out with this list.
  std::span<Word> tear_slots() const {
    if (!holds(counts_offset(), kCountWords)) return {};
    const BlockCounts area{address(counts_offset())};
    const Word holder = counts_offset() + area.entries_offset();
    if (!holds(holder, 1) || !holds(word(holder), area.tear_count())) return {};
    return words(word(holder), area.tear_count());
  }

 private:
  static constexpr Word kCountWords = 23;
  Word counts_offset() const { return word(8); }
  bool holds(Word first, Word count) const { return first >= 0 && first <= size() - count; }
};

/// Blank for what an undefined symbol has left in the place of a stream.
Name name_of_stream(Word stream) { return is_record_id(stream) ? STRREC{stream}.name() : Name{}; }

template <class Reject>
bool to_positions(std::span<Word> streams, std::span<const Word> list, Reject reject) {
  return convert_each(streams, [&](Word stream) -> std::optional<Word> {
    if (const Word position = stream != 0 ? position_in(list, stream) : 0) return position;
    reject(name_of_stream(stream));
    return std::nullopt;
  });
}

bool is_hierarchy(const BLKREC& block) { return block.option_count() < 0; }

std::vector<Word> streams_at(const BLKREC& block, Side side) {
  if (!is_hierarchy(block)) {
    const std::span<Word> ports = side == Side::outlet ? block.outlets() : block.inlets();
    return {ports.begin(), ports.end()};
  }
  std::vector<Word> streams;
  const auto add = [&](std::span<const Name> ports) {
    for (const Name& port : ports) streams.push_back(port.words.front());
  };
  if (side != Side::outlet) add(block.inlet_ports());
  if (side != Side::inlet) add(block.outlet_ports());
  return streams;
}

bool to_ports(std::span<Word> streams, StreamList list, const BLKREC& block) {
  Side side = list == StreamList::outlets || code_of(list) < 0 ? Side::outlet : Side::inlet;
  if (list == StreamList::all_ports && is_hierarchy(block)) side = Side::either;
  return to_positions(streams, streams_at(block, side),
                      [&](const Name& stream) { report::stream_is_no_port(stream, side); });
}

/// Without a list the streams stay as they are.
bool to_listed(std::span<Word> streams, Word list, Side side = Side::either) {
  return !names_record(list) || to_positions(streams, words_of(list), [&](const Name& stream) {
    report::stream_is_not_listed(stream, side);
  });
}

Word stream_list_of_calculator(Word block) {
  const auto entry = first_of(CalculatorTable{}.entries(),
                              [&](const Calculator& calculator) { return calculator.block() == block; });
  return entry ? entry->stream_list() : 0;
}

Word stream_list_of_spec(Word slot) {
  const Entries<SPCTAB> specs = SpecTable{}.entries();
  return specs.has(slot) ? specs[slot].stream_list() : 0;
}

bool to_tears(std::span<Word> streams, const TearOwner& block) {
  const Entries<ACCTAB> variables = VariableTable{}.entries();
  std::vector<Word> torn;
  for (const Word slot : block.tear_slots())
    torn.push_back(variables.has(slot) ? variables[slot].object() : 0);
  return to_positions(streams, torn, report::stream_is_not_torn);
}

Word find_heater(const Name& name, Word level) {
  if (level <= 0) return 0;
  const InLevel in_level{level};
  Word record = 0;
  Word work = 0;
  DMS_CHSBID(name, work);
  DMS_FIMTBK(name, work, record, work, work, work);
  return record;
}

/// Streams are matched by name, since the heater may hold its own copies of them.
std::optional<Word> heater_position(const HeaterRecord& heater, StreamList list, Word value) {
  const std::span<Word> inlets = heater.inlets();
  if (value >= 1 && value <= std::ssize(inlets)) {
    if (list == StreamList::heater_position) return value;
    if (list == StreamList::heater_mapped_position) return heater.mapped_positions()[value - 1];
  }
  if (!is_record_id(value)) return std::nullopt;
  const Name name = name_of_stream(value);
  return first_of(one_to(std::ssize(inlets)),
                  [&](Word port) { return name_of_stream(inlets[port - 1]) == name; });
}

bool to_heater_positions(std::span<Word> values, StreamList list, Word block) {
  const Name name = name_of(block);
  const Word record = find_heater(name, container_of(block));
  if (record == 0) {
    report::unknown_heater(name);
    return false;
  }
  const HeaterRecord heater{record};
  const bool converted =
      convert_each(values, [&](Word value) { return heater_position(heater, list, value); });
  if (!converted) report::unknown_heater_stream(name);
  return converted;
}

std::optional<Word> position_in_stream(const Name& name, DataType type, const StreamLayout& layout,
                                       Word stream) {
  if (type == DataType::port_attribute) {
    if (const Word attribute = layout.find_attribute(0, name); attribute > 0) return attribute;
    report::unknown_attribute(name, name_of_stream(stream));
    return std::nullopt;
  }
  const Word substream = layout.find_substream(name);
  if (substream <= 0) {
    report::unknown_substream(name, name_of_stream(stream));
    return std::nullopt;
  }
  if (type == DataType::port_substream) return substream;

  // The other types that come this way accept neither kind, and the message asks for the other one.
  const ComponentKind kind = layout.component_kind(substream);
  ComponentKind required =
      kind == ComponentKind::conventional ? ComponentKind::nonconventional : ComponentKind::conventional;
  if (type == DataType::conventional_substream) required = ComponentKind::conventional;
  if (type == DataType::nonconventional_substream) required = ComponentKind::nonconventional;
  if (kind == required) return substream;
  report::wrong_substream_kind(name, required);
  return std::nullopt;
}

}  // namespace

bool convert_streams(std::span<Word> streams, Word qualifier, Word context) {
  switch (const StreamList list{qualifier}) {
    case StreamList::of_calculator: return to_listed(streams, stream_list_of_calculator(context));
    case StreamList::of_spec: return to_listed(streams, stream_list_of_spec(context));
    case StreamList::tears: return to_tears(streams, TearOwner{context});
    case StreamList::listed_outlets:
      locate_part(TablePart::calculators, AccessMode::locate);
      return to_listed(streams, FDBREC{context}.counts().outlet_list(), Side::outlet);
    case StreamList::listed_streams:
    case StreamList::listed_streams_too: return to_listed(streams, FDBREC{context}.counts().stream_list());
    case StreamList::heater_position:
    case StreamList::heater_mapped_position:
    case StreamList::heater_stream:
    case StreamList::heater_stream_too: return to_heater_positions(streams, list, context);
    default: return to_ports(streams, list, BLKREC{context});
  }
}

bool convert_port_names(std::span<Word> words, DataType type, Word port, Word block) {
  const Side side = port < 0 ? Side::outlet : Side::inlet;
  const Word number = std::abs(port);
  const std::vector<Word> streams = streams_at(BLKREC{block}, side);
  // A port that is not connected holds 0 or, in a sub-hierarchy, only a name.
  if (number > std::ssize(streams) || DMS_ISBDNO(streams[number - 1]) != 1) {
    report::too_few_ports(number, side);
    return false;
  }

  const Word stream = streams[number - 1];
  const StreamLayout layout = StreamLayout::of_stream(stream);
  for (std::size_t k = 0; k < words.size() / 2; ++k) {
    const Name name = as<Name>(words[2 * k]);
    const std::optional<Word> position =
        given(name) ? position_in_stream(name, type, layout, stream) : imiss();
    if (!position) return false;
    words[k] = *position;
  }
  return true;
}

}  // namespace flowdeck
