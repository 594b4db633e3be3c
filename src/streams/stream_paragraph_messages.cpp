#include "streams/stream_paragraph_messages.h"

#include "shared/messages.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"SDSMPR"};

constexpr std::string_view kConvergenceProblems = "FLOWSHEET CONVERGENCE PROBLEMS MAY RESULT.";

std::string substream_of(const Name& substream) { return joined("SUBSTREAM: ", in_quotes(substream)); }

constexpr const char* kUsedTotals[] = {"MOLE-FLOW IS USED.  ", "VOLUME-FLOW IS USED.",
                                       "STDVOL-FLOW IS USED."};

}  // namespace

void report_feed_without_flow(const Name& stream) {
  kReporter.report(
      1, Severity::warning, line("STREAM ", marked(stream), " IS A FEED STREAM TO THE FLOWSHEET"),
      line("BUT THE FLOWRATE FOR THE STREAM HAS NOT BEEN SPECIFIED"), line("IN A STREAM PARAGRAPH."));
}

void report_no_inlets() {
  kReporter.report(2, Severity::warning, line("THERE ARE NO INLET STREAMS TO THE FLOWSHEET."),
                   line(kConvergenceProblems));
}

void report_no_outlets() {
  kReporter.report(3, Severity::warning, line("THERE ARE NO OUTLET STREAMS FROM THE FLOWSHEET."),
                   line(kConvergenceProblems));
}

void report_stream_not_found() {
  kReporter.report(4, Severity::severe, line("THIS STREAM DOES NOT APPEAR IN ANY FLOWSHEET"),
                   line("PARAGRAPH.  STREAM PARAGRAPH IGNORED."));
}

void report_foreign_substream(const Name& substream, const Name& stream) {
  kReporter.report(5, Severity::error,
                   line(substream_of(substream), " IS NOT PART OF STREAM: ", in_quotes(stream), "."),
                   line("THIS SENTENCE, AND ALL FOLLOWING SENTENCES WHICH"),
                   line("REFER TO THIS SUBSTREAM, WILL BE IGNORED."));
}

void report_several_totals(const Name& substream, Word used) {
  kReporter.report(6, Severity::error, line("MORE THAN ONE TYPE OF TOTAL FLOW IS SPECIFIED FOR"),
                   line(substream_of(substream), ".  TOTAL ", kUsedTotals[used]));
}

void report_without_substream(Word number, const Keyword& sentence) {
  kReporter.report(number, Severity::severe, line(marked(sentence), " SENTENCE ENTERED WITHOUT PRECEEDING"),
                   line("SUBSTREAM SENTENCE.  THEREFORE, THIS INFORMATION"),
                   line("CANNOT BE ASSOCIATED WITH A SPECIFIC SUBSTREAM."), line("SENTENCE IGNORED."));
}

void report_second_flow(const Name& substream) {
  kReporter.report(8, Severity::error, line("MORE THAN ONE TYPE OF COMPONENT FLOW INFORMATION"),
                   line("IS GIVEN FOR ", substream_of(substream), "."),
                   line("PREVIOUS FLOW VALUES WILL BE IGNORED."));
}

void report_not_allowed(Word number, const Keyword& sentence, const Name& substream) {
  const Severity severity = number == 18 ? Severity::severe : Severity::error;
  kReporter.report(number, severity,
                   line(marked(sentence), " SENTENCE NOT ALLOWED FOR ", substream_of(substream), "."),
                   line("SENTENCE IGNORED."));
}

void report_no_total(const Keyword& sentence, const Name& substream) {
  kReporter.report(10, Severity::error,
                   line(marked(sentence), " SENTENCE ENTERED FOR ", substream_of(substream), "."),
                   line("HOWEVER, NO TOTAL FLOW IS DEFINED FOR THIS SUBSTREAM."), line("SENTENCE IGNORED."));
}

void report_fractions_normalised(Word number, const Name& substream, bool first) {
  const char* basis = number == 11 ? "MOLE" : "MASS";
  if (first) {
    kReporter.report(number, Severity::warning,
                     line("COMPONENT ", basis, " FRACTIONS ARE NORMALIZED TO UNITY."));
  } else {
    kReporter.report(number, Severity::warning,
                     line("COMPONENT ", basis, " FRACTIONS OF ", substream_of(substream)),
                     line("ARE NORMALIZED TO UNITY."));
  }
}

void report_missing_molecular_weight(const Name& component) {
  kReporter.report(13, Severity::error,
                   line("MOLECULAR WEIGHT MISSING FOR COMPONENT: ", in_quotes(component), "."),
                   line("STREAM FLOW NOT CALCULATED."));
}

void report_missing_standard_volume(const Name& component) {
  kReporter.report(13, Severity::error,
                   line("STANDARD VOLUME MISSING FOR COMPONENT: ", in_quotes(component), "."),
                   line("STREAM FLOW NOT CALCULATED."));
}

void report_standard_volume_total(const Name& substream) {
  kReporter.report(17, Severity::error,
                   line("STANDARD VOLUME FLOW IS NOT ALLOWED FOR ", substream_of(substream), "."),
                   line("SENTENCE IGNORED."));
}

void report_unknown_assay(const Name& assay) {
  kReporter.report(18, Severity::error,
                   line("ASSAY ID= ", assay, " HAS NOT BEEN DEFINED IN ASSAY", " DIRECTORY"));
}

}  // namespace flowdeck
