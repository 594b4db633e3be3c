/*
 * Builds and issues the messages for failed unit conversions. Two of the functions go through a
 * `Reporter`, which carries the routine name and level they are issued under; the unknown-unit
 * message is instead written line by line to the output units, followed by a call to `DMS_ERROR`.
 * The helpers squeeze blanks out of padded labels and name the paragraph being read. None of the
 * functions returns a result, so the caller decides which value to go on with.
 */
#include "util/unit_messages.h"

#include "platform/message_service.h"
#include "platform/tables.h"
#include "shared/messages.h"

namespace flowdeck {
namespace {

constexpr Reporter kToUserUnits{"IU_SI2UU", Level::system};
constexpr Reporter kFactors{"UCONDT", Level::system};

/// With every run of blanks made one blank.
std::string tightened(std::string text) {
  // Both neighbours must be blank, so doubled letters survive: "FOOT   LB" becomes "FOOT LB".
  const auto both_blank = [](char left, char right) { return left == ' ' && right == ' '; };
  text.erase(std::unique(text.begin(), text.end(), both_blank), text.end());
  return text;
}

std::string current_paragraph() {
  // The keyword is paired with its object when the paragraph names one; otherwise it is printed
  // alone behind "PKW= ".
  if (parser().names_object() > 0) return joined(parser().paragraph_keyword(), "= ", parser().object());
  return joined("PKW= ", parser().paragraph_keyword());
}

}  // namespace

void report_unit_not_allowed(std::string_view label, Word type) {
  // Asked first, so that the type name is not looked up for a message nobody wants.
  if (!kToUserUnits.wants(1, Severity::error)) return;
  Keyword type_name;
  DMS_GETUROWNAME(type, type_name);
  Message{line(tightened(joined("UNITS STRING ", label, " IS NOT ALLOWED FOR PHYSICAL TYPE"))),
          line(tightened(joined(type_name, "- PROCEEDING WITH CALCULATIONS,"))),
          line("BUT UNITS MAY NOT BE CONSISTENT.")}
      .print();
}

void report_unknown_unit(std::string_view routine, std::string_view label, Word type) {
  const Lines lines{joined(" error-(", routine, ").  could not find symbol ", label, " in units table"),
                    joined(" row # ", integer(type, 5), ".  proceeding but units  may not be consistent")};
  for (const Word output : {settings().output_unit(), kDefaultOutputUnit}) {
    for (const std::string& text : lines) write_line(output, text);
  }
  DMS_ERROR(2, 2);
}

void report_missing_factor_table(Word table) {
  kFactors.report(1, Severity::severe, line("UNKNOWN OR UNDEFINED TABLE BEAD NUMBER -"),
                  joined(blanks(10), "REC# ", integer(parser().item_line(), 4), " - ", current_paragraph(),
                         " - SKW= ", parser().sentence_keyword(), " -"),
                  joined(blanks(10), "TABLE= ", integer(table, 11)));
}

}  // namespace flowdeck
