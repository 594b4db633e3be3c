/// The message service of the data-management library.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

extern char DMS_ERROUT[10][80];  ///< The message buffer.
extern char DMS_MAXWRT[20][80];  ///< The terminal buffer.

/// Counts a message, and answers 1 when it is to be written at the given level.
Word DMS_IRRCHK(const Name& routine, const Word& severity, const Word& number, const Word& level,
                const Word& missing, const Word&, const Word&, const Word&);
/// Puts `name` in place of "%#1" in the first `lines` lines of the buffer; returns the new line count.
Word DMS_EXPWBUF(const Word& lines, const char* name, std::size_t name_length);
void DMS_ERRPRT(const Word& lines);
void DMS_WRTTRM(const Word& lines);
void DMS_ERROR(const Word&, const Word&);
/// Appends `text` and `tail` to the packed line after its first `length` characters, and advances `length`.
void DMS_ADDMES(Word* line, Word& length, const Word& count, const char* text, const char* tail,
                std::size_t text_length, std::size_t tail_length);

// Each object has a message buffer and a status.
void DMS_MBUFI(const Word& object, const Word& kind, Word& buffer);
void DMS_MBUFD(const Word& buffer);
void DMS_MSTAA(const Word& object, const Word& kind);
void DMS_MSTAD(const Word& object);
void DMS_PSOBJF(const Word& object);
void DMS_STAT02(const Word& status, Word& value);
void DMS_SSOBJA(const Word& code, const Word& object, const Word& value);
void DMS_SSOBJD(const Word& code, const Word& object);
void DMS_SSOBJS(const Word& code, const Word& object, const Word& value, const Word& count, const Real& real);

}  // extern "C"
}  // namespace flowdeck
