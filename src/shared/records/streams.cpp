/*
 * Turns the stream-structure library's routines, which answer through output arguments, into
 * functions that return values, each working on the class at the layout's stored location.
 */
#include "shared/records/streams.h"

#include "shared/records/components.h"

namespace flowdeck {

// Starts from an empty layout that the call fills in place, class key included; the integer and
// real results are dropped.
StreamLayout StreamLayout::of_stream(Word stream) {
  StreamLayout layout;
  Word integers = 0;
  Word reals = 0;
  SHS_LOCATS(stream, integers, reals, layout.location_, layout.class_key_);
  return layout;
}

Word StreamLayout::find_substream(const Name& name) const {
  Word substream = 0;
  SHS_FIPHN(name, location_, substream);
  return substream;
}

Name StreamLayout::substream_name(Word substream) const {
  Name name;
  SHS_PID(location_, substream, name);
  return name;
}

// The result points into the stream's own vector, so writing through it changes the stream. The
// layout must fit that stream's class: with 3 components, total flow is read 3 values past the
// substream's offset.
SubstreamValues StreamLayout::values(const STRREC& stream, Word substream) const {
  return {&stream.real(offset(substream)), component_counts().of(component_kind(substream))};
}

Word StreamLayout::find_attribute(Word substream, const Name& name) const {
  Word attribute = 0;
  SHS_FIATT(location_, substream, name, attribute);
  return attribute;
}

Name StreamLayout::attribute_name(Word substream, Word attribute) const {
  Name name;
  SHS_AID(location_, substream, attribute, name);
  return name;
}

StreamLayout::LocatedAttribute StreamLayout::locate_attribute(Word substream, Word attribute) const {
  LocatedAttribute found;
  // These two only receive results that callers don't get.
  Word location = 0;
  Word work = 0;
  SHS_LOCATA(location_, substream, attribute, found.record, location, found.counts_location,
             found.limits_location, work);
  return found;
}

}  // namespace flowdeck
