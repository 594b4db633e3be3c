/// Text and number conversion, searching and sorting. Columns of a packed text count from 1.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

/// The words of a text record, without trailing blank words.
void DMS_NB2INT(const Word& text_record, Word& location, Word& word_count);
/// Stores a text as a new text record.
void DMS_CS2NBS(const char* text, Word& text_record, std::size_t length);

/// The first run of non-blank characters in the given columns; `length` is 0 when there is none.
void DMS_DEFLD(const Word* text, const Word& first, const Word& last, Word& start, Word& length);
void ZREP_DEFLD1(const Word* text, const Word& first, const Word& last, Word& start, Word& length);
/// Converts |length| characters. With a negative length, a text that is no integer silently gives -IMISS.
void DMS_INCNVT(const Word* text, const Word& start, const Word& length, Word& value);
/// Likewise for a real, with -RMISS.
void ZREP_RLCNVT(const Word* text, const Word& start, const Word& length, Real& value);
/// The integer written in a text; -IMISS when there is none.
Word DMS_INTEGT(const Word* text, const Word& word_count, const Word& data_type, const Word& qualifier);
/// Writes a number as one text word.
void DMS_NUM2CH(const Word& number, Word& text);
/// Writes a number right-aligned into `width` columns from column `start`.
void DMS_INTCHR(Word* text, const Word& start, const Word& width, const Word& number);
void DMS_RJUST(Name& name);

// Between character strings and words of 4 or 8 characters; `count` characters are moved.
void RTO_I42STR(char* text, const Word* words, const Word& count, std::size_t length);
void RTO_STR2I4(const char* text, Word* words, const Word& count, std::size_t length);
void RTO_R82STR(char* text, const Real* words, const Word& count, std::size_t length);
void RTO_STR2R8(const char* text, Real* words, const Word& count, std::size_t length);

/// The number of the first entry, from `first` to `last`, that holds `key` from its word `key_position`
/// on; 0 when there is none.
Word DMS_KIDVEC(const Name& key, const Word* entries, const Word& width, const Word& key_position,
                const Word& key_words, const Word& first, const Word& last);
/// The position of `value` among the words `first` to `last` of `list`; 0 when it is absent.
Word PPUTL_KIVEC(const Word& value, const Word* list, const Word& first, const Word& last);
Word DMS_IMAX(const Word* values, const Word& count);
/// The position, from 1, at which `value` belongs among sorted values.
void DMS_GMSRCH(const Word* sorted, const Word& count, const Word& value, Word& found, Word& position,
                const Word&, const Word&, const Word&);
void DMS_RSORT2(Real* values, const Word& count);
/// Compares two entries; `shape` holds the entry width, the first key word and the last.
Word DMS_QKMCMPI(const Word* first, const Word* second, const Word* shape);
/// Fills `order` with the entries' numbers, from 1, in sorted order.
void DMS_QKSORT(const Word* entries, const Word& count, Word* order, decltype(DMS_QKMCMPI)* compare,
                const Word* shape);

}  // extern "C"
}  // namespace flowdeck
