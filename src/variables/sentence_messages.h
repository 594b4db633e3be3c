/// The messages of sentence-addressed variables. Those that reject return false.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {

bool report_mode_one_sentence(const Keyword& sentence);
bool report_unknown_keyword(const Keyword& keyword, const Keyword& sentence);
bool report_read_only(const Keyword& keyword);
bool report_not_numeric(const Keyword& keyword);
bool report_element_above(Word element, Word maximum, const Keyword& keyword);
bool report_element_below(Word element, const Keyword& keyword);
bool report_invalid_id(const Name& id, Word number, const Keyword& id_keyword);
bool report_no_sentence(const Keyword& sentence);
bool report_invalid_sentence(const Keyword& sentence);
bool report_no_keyword(const Keyword& sentence);
bool report_index_out_of_range(Word index, Word maximum, const Keyword& keyword);
bool report_no_elements(const Keyword& keyword);
bool report_unknown_steam_unit(const Name& unit);
bool report_too_few_streams(const Name& unit, Word stream, const Keyword& sentence);
bool report_not_steam_sentence(const Keyword& sentence);

}  // namespace flowdeck
