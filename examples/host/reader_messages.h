/// What the reader says about bad input. Most messages are about the current item.
#pragma once

#include <string_view>

#include "shared/messages.h"

namespace flowdeck::host {

void report_unknown_paragraph();
/// `expected` is, for instance, "AN ID OF UP TO 8 CHARACTERS".
void report_bad_heading(std::string_view expected);
void report_text_outside_paragraph();

void report_unknown_sentence();
void report_bad_leading_id();
void report_sentence_without_table();

void report_unknown_keyword();
void report_repeated_keyword(const Keyword& keyword);
void report_wrong_value(const Keyword& keyword, std::string_view expected);
void report_surplus_item();
/// Names the quantity of the units type, or says that the keyword takes no units (type 0).
void report_unknown_unit(const Keyword& keyword, Word units_type);

void report_long_line(std::size_t limit);
/// Of a sentence that takes its ID from the one above that names it, which was refused.
void report_follower_of_ignored(const Keyword& naming);
void report_fortran_line();

}  // namespace flowdeck::host
