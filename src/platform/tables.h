/// Keyword tables, units tables and stored sentences, from the data-management libraries.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

/// Reads the table with the given code or ID; DMS_TFREE releases it.
void DMS_TREAD(const Word& code, Word& id, Word& location, Word&, Word&);
/// Makes a private copy, which may be changed.
void DMS_TCOPY(const Word& code, Word& id, Word& location, Word&, Word&);
void DMS_TFREE(const Word& id);
/// The location of a cell.
Word DMS_IKWTXY(const Word& table_location, const Word& row, const Word& column);
/// The location of each column's first cell, and each column's kind.
void DMS_DECODE(const Word& table, Word* starts, Word* kinds);
/// Adds empty rows at the end; gives the location of each column's first cell and each column's width.
void DMS_ADTOTB(const Word& table, const Word& rows, Word* starts, Word* widths);
/// The first row whose cell in `column` begins with the `width` words of `key`; 0 when there is none.
Word DMS_LOCROW(const Word& table_location, const Word* key, const Word& column, const Word& width);
/// The row of a sentence in the current paragraph's table; 0 when there is none.
Word DMS_LOCSKW(const Keyword& keyword, const Word&);
/// The row of a tertiary keyword in the table with that ID; 0 when there is none.
Word DMS_LOCTKW(const Keyword& keyword, const Word& table, const Word&);
/// The first stored sentence of that row (0: none), its location and its place in the chain, from 1.
void DMS_FINSEN(const Word& paragraph_location, const Word& row, Word& sentence, Word& location, Word& place);

/// Finds a unit by label within a type (-1: any). `found_type` is below 1 when there is none. A table
/// location of 0 stands for the units table.
void DMS_FIND_UOM(const Word& table_location, const Word& type, const UnitLabel& label, Word& found_type,
                  Word& unit, Real& factor, Real& offset);
/// The label index of unit k is 3k - 2.
void DMS_GET_UOMLAB(const Word& table_location, const Word& type, const Word& label_index, UnitLabel& label);
void DMS_GETUROWNAME(const Word& type, Keyword& name);
/// Converts to SI from the units set in force, or from the named one.
void DMS_UCONV1(const Word& code, Real& value);
void DMS_UCONV2(const Word& code, Real& value, const Name& units_set);
/// Supplies factor and offset of a gauge unit.
void DMS_MISS_RAB(const Word& type, const Word& unit, const UnitLabel& label, Real& factor, Real& offset,
                  Word& work, const Word&);
/// The units type of a named physical quantity; -1 when there is none.
Word PT_LOOKUP_F(const char* quantity, std::size_t length);

/// The element count that a label stands for, given the values read so far and the object being read.
Word IVAB_IVALAB(const Word& label, const Word& label_argument, const Word* values, const Word& value_count,
                 const Word& context, const Word& row);

}  // extern "C"
}  // namespace flowdeck
