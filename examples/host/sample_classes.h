/// The example host's built-in stream classes, substreams and attributes, and the paragraphs that define
/// further ones.
///
///     SUBCLASS FINES                    ; a substream class: its type and its substream attributes
///       LAYOUT TYPE=SOLID ATTRIBUTES=PSD
///     STREAM-CLASS DUSTY                ; a stream class: substreams or stream attributes, not both
///       LAYOUT SUBSTREAMS=MIXED FINES STREAMS=FEED DUST
///
/// A substream class is also a substream of its name. The streams that a LAYOUT sentence names get the class
/// when the flowsheet makes them, so the paragraph comes before the FLOWSHEET paragraph; a stream that exists
/// already keeps its class.
///
/// Built in are the substream types MIXED, SOLID and NC (nonconventional); the substream attribute PSD of
/// four size intervals, with the limits 0.1, 1, 10, 100 and 1000; the stream attribute COST of two values;
/// the substream classes and substreams MIXED, SOLID, SIZED (a solid with PSD), NCSOLID (nonconventional,
/// with PSD) and AQUEOUS (a second one of type MIXED); and the stream classes PLAIN (MIXED), SOLIDS (MIXED
/// SOLID), SIZED (MIXED SIZED), NONCONV (MIXED NCSOLID) and PRICED (the attribute COST).
#pragma once

#include "host/language.h"
#include "shared/records/sentences.h"

namespace flowdeck::host {

/// The size limits of the built-in PSD.
inline constexpr std::array<Real, 5> kSizeLimits{0.1, 1, 10, 100, 1000};

void add_sample_classes(Language& language);

/// Translates a SUBCLASS paragraph, and enters the substream of its name.
void define_substream_class(const Paragraph& paragraph);
/// Translates a STREAM-CLASS paragraph, and gives the class to the streams that it names.
void define_stream_class(const Paragraph& paragraph);

}  // namespace flowdeck::host
