#include "input/sentences/value_messages.h"

#include "shared/messages.h"

namespace flowdeck {
namespace {

constexpr Reporter reporter(Name routine) { return Reporter{routine, Level::system}.always_printing(); }

constexpr Reporter kSentenceReporter = reporter("GENSEN");
constexpr Reporter kIdReporter = reporter("CHKID");
constexpr std::string_view kParagraphIgnored = "PARAGRAPH IGNORED.";

std::string number(Word value) { return marked(integer(value, 12)); }

void report_required(Name routine, const Keyword& keyword, std::string_view outcome) {
  reporter(routine).report(1, Severity::error, line("VALUE IS REQUIRED FOR TERTIARY KEYWORD: ", keyword),
                           line("BUT WAS NOT ENTERED.  ", outcome));
}

Lines invalid_id_type(const Keyword& keyword) {
  return {line("TERTIARY KEYWORD: ", in_quotes(keyword), " HAS AN INVALID"),
          line("DATA TYPE FOR A SENTENCE ID.")};
}

}  // namespace

void report_missing_value(const Keyword& keyword, const Name& used) {
  report_required("PCTKW", keyword, joined(in_quotes(used), " USED."));
}

void report_missing_value(const Keyword& keyword, Real used) {
  report_required("PRTKW", keyword, joined(marked(fixed(used, 12, 5)), " USED."));
}

void report_missing_value(const Keyword& keyword, Word /*used*/) {
  report_required("PITKW", keyword, kParagraphIgnored);
}

void report_unfilled_value(const Keyword& keyword) { report_required("DEFINT", keyword, kParagraphIgnored); }

void report_value_above_limit(const Keyword& keyword, Word value, Word limit) {
  reporter("ULINT").report(1, Severity::error, line("VALUE ENTERED FOR TERTIARY KEYWORD: ", keyword),
                           line("IS: ", number(value), ", WHICH IS GREATER THAN THE UPPER"),
                           line("LIMIT OF: ", number(limit), ".  VALUE SET TO UPPER LIMIT."));
}

void report_excess_values(const Keyword& keyword, Word limit, Word entered) {
  kSentenceReporter.report(2, Severity::error, line("NUMBER OF VALUES ENTERED FOR TERTIARY KEYWORD:"),
                           line(in_quotes(keyword), " SHOULD BE NO GREATER THAN ", number(limit), "."),
                           line("YOU HAVE ENTERED ", number(entered), " VALUES.  EXCESS VALUES IGNORED."));
}

void report_id_without_slot(const Keyword& keyword, Word id, Word size) {
  kSentenceReporter.report(
      3, Severity::error, line("VALUE ENTERED FOR TERTIARY KEYWORD: ", keyword),
      line("IS: ", number(id), ", WHICH IS NOT IN THE RANGE OF 1 TO ", number(size), "."),
      line(kParagraphIgnored));
}

void report_too_many_slots(Word limit) {
  kSentenceReporter.report(4, Severity::error, line("THE IDS OF SENTENCE: ", parser().sentence_keyword()),
                           line("CALL FOR MORE THAN ", number(limit), " VALUES OF EACH KEYWORD."),
                           line(kParagraphIgnored));
}

void report_invalid_id_type(const Keyword& keyword, Word type) {
  kIdReporter.report(3, Severity::table_fault, invalid_id_type(keyword),
                     line("DATA TYPE = ", number(type), ".  PROBABLE SDF ERROR."));
}

void report_invalid_id_types(const Keyword& keyword, Word type, Word second_type) {
  kIdReporter.report(4, Severity::table_fault, invalid_id_type(keyword),
                     line("DATA TYPE1 = ", number(type), " DATA TYPE2 = ", number(second_type), "."),
                     line("PROBABLE SDF ERROR."));
}

void report_invalid_mode(Word mode) {
  kSentenceReporter.report(1, Severity::table_fault, line("SENTENCE MODE IS NOT IN THE RANGE OF 1 TO 8."),
                           line("PROBABLE ERROR IN SYSTEM DEFINITION FILE."), line("MODE = ", number(mode)));
}

void report_sentence_unfit_for_mode(Word mode) {
  kSentenceReporter.report(
      5, Severity::table_fault,
      line("SENTENCE: ", parser().sentence_keyword(), " IS NOT IN THE FORM OF ITS MODE."),
      line("PROBABLE ERROR IN SYSTEM DEFINITION FILE."), line("MODE = ", number(mode)));
}

}  // namespace flowdeck
