/// What semantic conversion says of a value that does not fit.
#pragma once

#include "shared/kinds.h"
#include "shared/records/keyword_tables.h"

namespace flowdeck::conversion_messages {

enum class Side { inlet, outlet, either };

void stream_is_no_port(const Name& stream, Side side);
void stream_is_not_listed(const Name& stream, Side side);
void stream_is_not_torn(const Name& stream);
void too_few_ports(Word port, Side side);
void unknown_attribute(const Name& attribute, const Name& stream);
void unknown_substream(const Name& substream, const Name& stream);
void wrong_substream_kind(const Name& substream, ComponentKind required);
void spec_of_another_block(const Name& spec);
void unknown_heater(const Name& block);
void unknown_heater_stream(const Name& block);
void invalid_subobject(const Name& subobject);

}  // namespace flowdeck::conversion_messages
