// After the last STREAM paragraph: feeds without a flow, and a flowsheet without inlets or outlets.
#include "shared/hierarchy.h"
#include "shared/records/objects.h"
#include "streams/stream_paragraph.h"
#include "streams/stream_paragraph_messages.h"

namespace flowdeck {
namespace {

constexpr Word kSimulationRun = 1;
/// The substream type whose components are nonconventional.
constexpr Word kNonconventionalType = 3;

/// The total flows of the substreams of a stream added up. A total that was never given adds nothing.
Real total_flow(Word stream) {
  const STRREC record{stream};
  const StreamLayout layout = StreamLayout::of_stream(stream);
  if (!record.has_class() || layout.class_key() == 0) return 0;
  const ComponentCounts counts = component_counts();
  Real total = 0;
  for (const Word substream : one_to(layout.substream_count())) {
    const Word components =
        layout.type_row(substream) == kNonconventionalType ? counts.nonconventional() : counts.conventional();
    const Real flow = record.real(layout.offset(substream) + components);
    if (is_set(flow)) total += flow;
  }
  return total;
}

struct Ends {
  Word sections = 0;
  Word feeds = 0;
  Word products = 0;
};

void check_section(const Section& section, Ends& ends) {
  ++ends.sections;
  for (const STRREC stream : Chain<STRREC>{section.first_stream()}) {
    if (stream.source() == 0) {
      ++ends.feeds;
      if (total_flow(stream.id()) < tiny()) report_feed_without_flow(stream.name());
    } else if (stream.destination() == 0) {
      ++ends.products;
    }
  }
}

}  // namespace

void check_feeds_and_products() {
  if (problem().stream_count() <= 0 || settings().run_mode() != kSimulationRun) return;
  Ends ends;
  for (const Word level : levels_from(top_level())) {
    for (const Word section : objects_in(level, HDKIND::section)) check_section(Section{section}, ends);
  }
  if (ends.sections == 0) return;
  if (ends.feeds == 0) report_no_inlets();
  if (ends.products == 0) report_no_outlets();
}

}  // namespace flowdeck
