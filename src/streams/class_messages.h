/// What the translation of stream classes and substream classes says of their input.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck::class_messages {

// Stream classes.
void undefined_attribute(const Name& attribute);
// Both parameters are of type Name, so swapped arguments still compile and print a misleading
// message: the repeated item goes first, the class that holds it second.
void attribute_given_twice(const Name& attribute, const Name& stream_class);
void undefined_substream(const Name& substream);
void substream_given_twice(const Name& substream, const Name& stream_class);
void mixed_not_first(const Name& stream_class);
void second_mixed(const Name& stream_class);
void stream_class_redefined(const Name& stream_class);
void substreams_and_attributes(const Name& stream_class);
void no_nonconventional_components(const Name& substream);

// Substream classes.
void unknown_substream_type(const Name& type, const Name& substream_class);
void undefined_substream_attribute(const Name& attribute);
void substream_attribute_given_twice(const Name& attribute, const Name& substream_class);
void substream_class_redefined(const Name& substream_class);
// This message alone takes no name, so its text cannot tell which substream class it concerns.
void nonconventional_without_components();

}  // namespace flowdeck::class_messages
