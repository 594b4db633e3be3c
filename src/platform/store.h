/// The word store of the data-management library.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

/// Word k of a record at location L is DMS_PLEX[L + k]. Reals lie in the same words.
extern Word DMS_PLEX[];

// New and grown words are 0. A record stays where it is until it is re-sized itself.
void DMS_ALLOCI(const Word& size, Word& id, Word& location);
void DMS_ALLOCR(const Word& size, Word& id, Word& location);
void DMS_ALLOCM(const Word& integers, const Word& reals, Word& id, Word& integer_location,
                Word& real_location, Word& work);
void DMS_RALOCI(const Word& id, const Word& size, Word& location);
void DMS_RALOCR(const Word& id, const Word& size, Word& location);
void DMS_RALOCM(const Word& id, const Word& integers, const Word& reals, Word& integer_location,
                Word& real_location, Word& work);

// The integer calls also serve the integer part of a mixed record.
Word DMS_LOCATI(const Word& id);
Word DMS_LOCATR(const Word& id);
void DMS_LOCATM(const Word& id, Word& integer_location, Word& real_location, Word& work);
Word DMS_LENTHI(const Word& id);
Word DMS_LENTHR(const Word& id);
void DMS_LENTHM(const Word& id, Word& integers, Word& reals);

/// Takes a record's ID or its slot.
void DMS_ATFREE(const Word& id);
/// Frees a data record together with what it owns.
void DMS_FREEBD(const Word& id);
/// Exchanges the contents of two records.
void DMS_BDSWAP(const Word& first, const Word& second);
/// 1 when `id` names a live record.
Word DMS_ISBDNO(const Word& id);
/// Describes a slot; `in_use` is above 0 when a record holds it.
void DMS_ATLOOK(const Word& slot, Word&, Word& in_use, Word&, Word&, Word&, Word&, Word&);
/// Appends a record to a chain that is linked through word 0.
void DMS_ACHAIN(Word& first, Word& last, const Word& id, const Word& location);
/// Lets the definition in `replacement` take the place of the chained record `existing`.
void DMS_ABEAD(const Word& existing, const Word& replacement);
/// 1 before and 0 after allocating records that belong to the calculation.
void DMS_SIMBEAD(const Word& on);
/// Says that the caller no longer holds the location of the record.
void DMS_UNLOCK(const Word& id);
void DMS_GETGUID(Word* identifier);

}  // extern "C"
}  // namespace flowdeck
