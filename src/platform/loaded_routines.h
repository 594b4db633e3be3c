/// Routines of libraries that the engine loads at run time. A handle of 0 means not found.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

void DMS_GETFNC(const Packed<4>& library, const Packed<5>& routine, Word& handle);
void DMS_FINDFUN(const char* library, const char* routine, Word& status, Word& handle,
                 std::size_t library_length, std::size_t routine_length);
void DMS_FPLDLB(Word& library_handle, const Packed<4>& library, const Word& word_count, const Word&,
                const Word& debug);
void DMS_FPFIND(Word& handle, const Packed<5>& routine, const Word& library_handle, const Word& debug,
                Word& status);
/// The routine of the given kind that belongs to a model entry.
void DMS_LOCVRT(const Word& kind, const Word& entry, Word&, Word&, Word& handle, Word&, Word&);
void DMS_GETVRT(const Word& kind, const Word& entry, Word& handle, const Word&);

/// Calls a routine with exactly 80 addresses.
void DMS_DOCALL(const Word* handle, ...);
void DMS_DOCALL_10(const Word& handle, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*);

}  // extern "C"
}  // namespace flowdeck
