#include "variables/sentence_messages.h"

#include "shared/messages.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"GENVAR", Level::system};
constexpr const char* kIgnoredHere = "VARIABLE DEFINITION IGNORED.";

template <class... Lines>
bool reject(Word number, Severity severity, Lines... lines) {
  kReporter.report(number, severity, std::move(lines)...);
  return false;
}

}  // namespace

bool report_mode_one_sentence(const Keyword& sentence) {
  return reject(1, Severity::severe, line(in_quotes(sentence), " IS AN INVALID SECONDARY KEYWORD BECAUSE"),
                line("IT IS A MODE 1 SENTENCE. ", kIgnoredHere));
}

bool report_unknown_keyword(const Keyword& keyword, const Keyword& sentence) {
  return reject(2, Severity::severe, line(in_quotes(keyword), " IS NOT A SPECIFIED TERTIARY KEYWORD IN"),
                line("A ", in_quotes(sentence), " SENTENCE.  ", kIgnoredHere));
}

bool report_read_only(const Keyword& keyword) {
  return reject(3, Severity::severe, line(in_quotes(keyword), " IS A READ ONLY TERTIARY KEYWORD AND CANNOT"),
                line("BE ACCESSED BY A VARIABLE DEFINITION.  DEFINITION IGNORED."));
}

bool report_not_numeric(const Keyword& keyword) {
  return reject(4, Severity::severe,
                line("TERTIARY KEYWORD: ", in_quotes(keyword), " DOES NOT HAVE A NUMERIC"),
                line("VALUE, SO CANNOT BE ACCESSED BY A VARIABLE DEFINITION."), line("DEFINITION IGNORED."));
}

bool report_element_above(Word element, Word maximum, const Keyword& keyword) {
  return reject(5, Severity::severe,
                line("ELEMENT NUMBER: ", in_quotes(integer(element, 12)), " IS LARGER THAN THE"),
                line("MAXIMUM (", integer(maximum, 12), ") FOR TERTIARY KEYWORD: ", in_quotes(keyword), "."),
                line(kIgnoredHere));
}

bool report_element_below(Word element, const Keyword& keyword) {
  return reject(5, Severity::severe,
                line("ELEMENT NUMBER: ", in_quotes(integer(element, 12)), " IS SMALLER THAN THE"),
                line("MINIMUM (", integer(1, 12), ") FOR TERTIARY KEYWORD: ", in_quotes(keyword), "."),
                line(kIgnoredHere));
}

bool report_invalid_id(const Name& id, Word number, const Keyword& id_keyword) {
  return reject(6, Severity::error,
                line(in_quotes(id), " (ID", integer(number, 1), ") IS NOT A VALID ", marked(id_keyword), "."),
                line(kIgnoredHere));
}

bool report_no_sentence(const Keyword& sentence) {
  return reject(7, Severity::error,
                line("NO ", in_quotes(sentence), " SENTENCE WAS ENTERED IN THE REFERENCED"),
                line("PARAGRAPH.  ", kIgnoredHere));
}

bool report_unknown_steam_unit(const Name& unit) {
  return reject(8, Severity::error, line("UNIT NAME ", marked(unit), " DOES NOT MATCH"),
                line("ANY OF THE STEAM SYSTEM UNIT NAMES,"));
}

bool report_too_few_streams(const Name& unit, Word stream, const Keyword& sentence) {
  return reject(9, Severity::error, line("UNIT NAME ", marked(unit), " DOES NOT HAVE"),
                line("(", integer(stream, 12), ") STREAMS AS IN ITS ", marked(sentence), "."));
}

bool report_not_steam_sentence(const Keyword& sentence) {
  return reject(10, Severity::error, line(marked(sentence), " CANNOT BE ENTERED AS A SB-STREAM VAR"),
                line("SENTENCE. ONLY ", in_quotes("OUTLETS"), " AND ", in_quotes("INLETS"), " ARE ALLOWED."));
}

bool report_invalid_sentence(const Keyword& sentence) {
  return reject(11, Severity::severe, line(in_quotes(sentence), " IS AN INVALID SECONDARY KEYWORD."),
                line(kIgnoredHere));
}

bool report_no_keyword(const Keyword& sentence) {
  return reject(13, Severity::severe,
                line("TERTIARY KEYWORD NOT SPECIFIED FOR ", in_quotes(sentence), " SENTENCE."),
                line(kIgnoredHere));
}

bool report_index_out_of_range(Word index, Word maximum, const Keyword& keyword) {
  const bool above = index > maximum;
  return reject(14, Severity::severe,
                line("INDEX NUMBER: ", in_quotes(integer(index, 12)),
                     above ? " IS LARGER THAN THE" : " IS SMALLER THAN THE"),
                line(above ? "MAXIMUM (" : "MINIMUM (", integer(above ? maximum : 1, 12),
                     ") FOR TERTIARY KEYWORD: ", in_quotes(keyword), "."),
                line(kIgnoredHere));
}

bool report_no_elements(const Keyword& keyword) {
  return reject(15, Severity::severe,
                line("NO ELEMENTS ENTERED FOR TERTIARY KEYWORD: ", in_quotes(keyword), "."),
                line(kIgnoredHere));
}

}  // namespace flowdeck
