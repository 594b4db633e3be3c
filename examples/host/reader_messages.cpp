/*
 * Words the reader's complaints and sends them all out through one Reporter at the same severity.
 * Each function adds a message number and the name of what is dropped. Much of the text comes from
 * the parser's state at the time of the call, that is, the current item and the paragraph and
 * sentence keywords, so a report has to be made before the reader moves past the offending item.
 */
#include "host/reader_messages.h"

#include "host/items.h"
#include "platform/tables.h"

namespace flowdeck::host {
namespace {

constexpr Reporter kReporter{"READER"};

// Builds two lines: number 8 for PRES gives "PRES IS GIVEN TWICE." and then "SENTENCE IGNORED."
template <class... Pieces>
void report(Word number, std::string_view ignored, const Pieces&... pieces) {
  kReporter.report(number, Severity::severe, line(pieces...), line(ignored, " IGNORED."));
}

// At the end of a line there is no item to quote, so plain words take its place.
std::string found() { return at_end_of_line() ? "THE END OF THE LINE" : in_quotes(current_text()); }
std::string sentence() { return trimmed(parser().sentence_keyword()); }

}  // namespace

void report_unknown_paragraph() { report(1, "PARAGRAPH", in_quotes(current_text()), " IS NOT A PARAGRAPH."); }

void report_bad_heading(std::string_view expected) {
  report(2, "PARAGRAPH", trimmed(parser().paragraph_keyword()), " NEEDS ", expected, ", NOT ", found(), ".");
}

void report_text_outside_paragraph() {
  report(3, "TEXT", found(), " BELONGS TO NO PARAGRAPH. A PARAGRAPH BEGINS IN COLUMN 1.");
}

// Names the paragraph, because no sentence was recognised and the parser's sentence keyword could
// still be that of an earlier one.
void report_unknown_sentence() {
  report(4, "SENTENCE", found(), " IS NOT A SENTENCE OF ", trimmed(parser().paragraph_keyword()), ".");
}

void report_bad_leading_id() {
  report(5, "SENTENCE", sentence(), " NEEDS AN ID OF UP TO 8 CHARACTERS, NOT ", found(), ".");
}

void report_sentence_without_table() {
  report(6, "SENTENCE", sentence(), " CANNOT BE USED WITH ", found(), ".");
}

void report_unknown_keyword() { report(7, "SENTENCE", found(), " IS NOT A KEYWORD OF ", sentence(), "."); }

void report_repeated_keyword(const Keyword& keyword) {
  report(8, "SENTENCE", trimmed(keyword), " IS GIVEN TWICE.");
}

void report_wrong_value(const Keyword& keyword, std::string_view expected) {
  report(9, "SENTENCE", trimmed(keyword), " NEEDS ", expected, ", NOT ", found(), ".");
}

void report_surplus_item() { report(10, "SENTENCE", sentence(), " HAS NO PLACE FOR ", found(), "."); }

// Type 0 is not looked up, so its name stays blank and picks the first wording. Both wordings
// share number 11.
void report_unknown_unit(const Keyword& keyword, Word units_type) {
  Keyword quantity;
  if (units_type != 0) DMS_GETUROWNAME(units_type, quantity);
  if (trimmed(quantity).empty()) {
    report(11, "SENTENCE", trimmed(keyword), " TAKES NO UNITS, NOT ", found(), ".");
  } else {
    report(11, "SENTENCE", found(), " IS NOT A UNIT OF ", trimmed(quantity), " (", trimmed(keyword), ").");
  }
}

void report_long_line(std::size_t limit) {
  report(12, "LINE", "THE LINE IS LONGER THAN ", std::to_string(limit), " CHARACTERS.");
}

// The keyword above must be passed in: the parser already holds that of the follower.
void report_follower_of_ignored(const Keyword& naming) {
  report(14, "SENTENCE", "SENTENCE ", sentence(), " BELONGS TO THE ", trimmed(naming),
         " SENTENCE ABOVE IT, WHICH WAS IGNORED.");
}

void report_fortran_line() { report(13, "LINE", "IN-LINE FORTRAN BELONGS IN A PARAGRAPH THAT TAKES IT."); }

}  // namespace flowdeck::host
