/// What can be wrong with the values of a sentence.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {

// A required value was not entered.
void report_missing_value(const Keyword& keyword, const Name& used);
void report_missing_value(const Keyword& keyword, Real used);
void report_missing_value(const Keyword& keyword, Word used);
void report_unfilled_value(const Keyword& keyword);

void report_value_above_limit(const Keyword& keyword, Word value, Word limit);
void report_excess_values(const Keyword& keyword, Word limit, Word entered);
void report_id_without_slot(const Keyword& keyword, Word id, Word size);
void report_too_many_slots(Word limit);

// Faults of the tables.
void report_invalid_id_type(const Keyword& keyword, Word type);
void report_invalid_id_types(const Keyword& keyword, Word type, Word second_type);
void report_invalid_mode(Word mode);
void report_sentence_unfit_for_mode(Word mode);

}  // namespace flowdeck
