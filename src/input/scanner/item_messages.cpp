/*
 * Words the scanner's complaints about ill-formed input and passes each to one Reporter with a
 * number, a severity and its lines. Most of them take the offending character from the scanner's
 * state, so ItemScan has to call them before it moves on or clears the stored text. None of them
 * changes that state; recovery is left to the caller.
 */
#include "input/scanner/item_messages.h"

#include "input/scanner/state.h"
#include "shared/messages.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"NXTITM"};

/// A character's name, in five columns.
std::string CHTOKN(Word code) {
  // The special codes are tested first, since the last line would put them out as raw characters.
  // An A gives A and four blanks.
  if (code == scanner().blank()) return "BLANK";
  if (code == end_of_line_code()) return "EOL  ";
  if (code == end_of_input_code()) return "EOF  ";
  return static_cast<char>(code) + blanks(4);
}

std::string current_name() { return in_quotes(CHTOKN(scanner().current())); }
std::string current_code() { return integer(scanner().current(), 12); }

std::string character_line() {
  return line("CHARACTER = ", current_name(), ".  (DECIMAL EQUIVALENT = ", current_code(), ")");
}

std::string single_quote_line() { return line("END OF FILE REACHED WITHOUT CLOSING SINGLE QUOTE."); }

}  // namespace

void report_bad_start() {
  kReporter.report(1, Severity::error, line("INVALID CHARACTER AT BEGINNING OF STRING."), character_line(),
                   line("CHARACTER IGNORED."));
}

void report_bad_column_1() {
  kReporter.report(2, Severity::error, line("INVALID CHARACTER AT BEGINNING OF LINE."), character_line());
}

void report_bad_after_plus() {
  kReporter.report(3, Severity::error, line("INVALID CHARACTER FOLLOWING A PLUS SIGN."),
                   line("(SHOULD BE A DIGIT OR DECIMAL POINT.)"), character_line());
}

void report_bad_after_point(std::span<const Word> text) {
  // Only a sign and the point can be stored by now, so two characters show them all.
  kReporter.report(7, Severity::error,
                   line("INVALID CHARACTER FOLLOWING A DECIMAL POINT.  (SHOULD BE A DIGIT)."),
                   character_line(), line(in_quotes(characters(unpack(text.first(1)), 2)), " IGNORED."));
}

void report_bad_ending(std::span<const Word> text) {
  std::string shown = unpack(leading<4>(text));
  const Word stored = scanner().item_position();
  // Adds the refused character, which the item does not hold, to this copy: after -12 the position
  // is 3, and an A shows as -12A. Beyond the four words shown it is left out.
  if (stored < std::ssize(shown)) shown[stored] = static_cast<char>(scanner().current());
  kReporter.report(11, Severity::error,
                   line("THE CHARACTER: ", current_name(), " (DECIMAL ", current_code(), ")"),
                   line("IS INVALID AT THE END OF THE STRING: ", shown),
                   line("DELIMITER IS ASSUMED TO PRECEDE THIS CHARACTER."));
}

void report_bad_exponent() {
  kReporter.report(14, Severity::error, line("EXPONENT SYMBOL D OR E FOLLOWED BY INVALID"),
                   line("CHARACTER: ", current_name(), "   (DECIMAL EQUIVALENT = ", current_code(), ")"),
                   line("ZERO EXPONENT ASSUMED."));
}

void report_unclosed_quoted() {
  kReporter.report(9, Severity::fatal, line("END OF FILE REACHED WITHOUT CLOSING DOUBLE QUOTE."));
}

void report_unclosed_literal() { kReporter.report(10, Severity::fatal, single_quote_line()); }

// Comes from the states that follow a line end inside a text, when the next character is neither a
// line start nor forbidden.
void report_unclosed_at_line_end() { kReporter.report(11, Severity::table_fault, single_quote_line()); }

void report_unclosed_units() {
  kReporter.report(17, Severity::error, line("UNBALANCED UNITS SPECIFICATION BRACKETS ON THIS LINE."),
                   line("ALL DATA FROM FIRST BRACKET TO END OF LINE IGNORED."));
}

// The caller passes the first 18 words, so the line is shown up to column 72, without the part
// that runs over.
void report_long_statement(std::span<const Word> statement) {
  kReporter.report(18, Severity::error, line("FORTRAN STATEMENT LONGER THAN 72 CHARS. LINE IS:"),
                   line(statement));
}

}  // namespace flowdeck
