/// The variable-access library: the accessed-variable tables and their vectors.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

/// Locates a table part (mode 1), or also adds a row to both its views and gives it in `row` (mode 2).
/// `first` and `second` are the locations of entry 1 of the part's two views.
void VAU_AUUCNV(Word& first, Word& width, Word& count, Word& second, Word& second_width, Word& second_count,
                const Word& part, const Word& mode, Word& row, Word& work, Word& global_location,
                Word& descriptor_location, Word& first_record, Word& second_record, const Word& output_unit,
                const Word& option);

/// Locates a vector (mode 1), or also appends `count` elements (mode 2), which then lie at `location` +
/// `position` and after. The descriptor is the record of the flowsheet options.
void VAU_AUUVEC(Word& location, Word& length, const Word& vector, const Word& mode, const Word& count,
                Word& position, Word& work, Word& global_location, Word& descriptor_location, Word& record);

/// Takes a variable code apart and returns its class; classes 1, 2 and 4 converge.
Word VAU_IVTDEC(const Word& code, Word& area, Word& type, Word& element);
/// The four ID words of a variable and the kind of its object.
void VAU_VARIDS(const Word& code, const Word& units_type, Packed<4>& ids, Word& work, Word& object_kind,
                Word& more_work, const Word&);

/// Moves the current value of an accessed variable, given the layouts of part 1 and of vectors 2, 3 and 6.
using ValueTransfer = void(const Word& first, const Word& width, const Word& count, const Word& second,
                           const Word& second_width, const Word& second_count, const Word& offsets,
                           const Word& offsets_length, const Word& codes, const Word& codes_length,
                           const Word& conversions, const Word& conversions_length, const Word& row,
                           const Word& elements, const Word& option, Real& value, Word&, Word&, Word&, Word&,
                           Word&, Word&);
ValueTransfer VAU_APLX2S;  ///< Reads.
ValueTransfer VAU_AS2PLX;  ///< Writes.

}  // extern "C"
}  // namespace flowdeck
