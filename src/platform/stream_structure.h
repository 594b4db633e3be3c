/// The stream-structure library: the layout of stream vectors.
///
/// `layout` is the location of a stream class. Substreams and attributes count from 1; in the attribute
/// calls, substream 0 is the stream itself. Offsets into the stream vector count from 0.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

void SHS_LOCATS(const Word& stream, Word& integer_location, Word& real_location, Word& layout,
                Word& class_key);
/// Completes a class once its record is written.
void SHS_SSINFO(const Word& layout);
void SHS_SMISS(const Word& layout, const Word& real_location);

Word SHS_NSVAR(const Word& layout);   ///< Values of the stream.
Word SHS_NSAT(const Word& layout);    ///< Attributes of the stream.
Word SHS_NPHASE(const Word& layout);  ///< Substreams.

Word SHS_NPVAR(const Word& layout, const Word& substream);   ///< Values.
Word SHS_NPAT(const Word& layout, const Word& substream);    ///< Attributes.
Word SHS_LPHASE(const Word& layout, const Word& substream);  ///< Offset.
Word SHS_IPTYPE(const Word& layout, const Word& substream);  ///< Row of its type; 1 is MIXED.
Word SHS_IPCNC(const Word& layout, const Word& substream);   ///< 1 conventional, 2 nonconventional.
Word SHS_LSSD(const Word& layout, const Word& substream);    ///< Location of its descriptor.
void SHS_PID(const Word& layout, const Word& substream, Name& name);
void SHS_FIPHN(const Name& name, const Word& layout, Word& substream);

/// The component kind of the substream with that name; 0 for any other name.
Word SHS_IPHYS(const Name& name);
// The record of a substream or a substream class; 0 when there is none.
void SHS_FIPH(const Name& name, Word& record);
void SHS_FIPHID(const Name& name, Word& record);
void SHS_FIPHC(const Name& name, Word& record);

Word SHS_ISSAT(const Word& descriptor, const Name& name, const Word&);
void SHS_FIATT(const Word& layout, const Word& substream, const Name& name, Word& attribute);
Word SHS_NAVAR(const Word& layout, const Word& substream, const Word& attribute);  ///< Values.
Word SHS_LATT(const Word& layout, const Word& substream, const Word& attribute);   ///< Offset.
Word SHS_LDESC(const Word& layout, const Word& substream,
               const Word& attribute);  ///< Location of its record.
/// A real record of three lists, each with a value per element; 0 when there is none.
Word SHS_NBCONV(const Word& layout, const Word& substream, const Word& attribute);
void SHS_ATYPE(const Word& layout, const Word& substream, const Word& attribute, Name& type);
void SHS_AID(const Word& layout, const Word& substream, const Word& attribute, Name& name);
/// At `counts_location` stands the number of size intervals, and after it the number of size limits.
void SHS_LOCATA(const Word& layout, const Word& substream, const Word& attribute, Word& record,
                Word& location, Word& counts_location, Word& limits_location, Word&);
/// The record of an attribute's element labels, three words each.
void SHS_FIALBL(const Word& label_holder, const Name& attribute, Word& labels);

// Count and offset, within the substream, of the values of a component's attribute.
Word SHS_NCAVAR(const Word& kind, const Word& component, const Word& entry);
Word SHS_LCAOFF(const Word& kind, const Word& component, const Word& entry);

void SHS_FIPOLM(Word& has_polymers);

}  // extern "C"
}  // namespace flowdeck
