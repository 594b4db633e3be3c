/*
 * Words the messages for a faulty data type in a keyword table row, in two forms: fatal ones
 * through the caller's reporter, and severe ones through a fixed PAKSEN reporter. Both choose the
 * heading by the kind of fault and share one helper for the line that says where the fault lies.
 * That helper reads the paragraph line, keyword and object from the parser's state, which must
 * still describe the paragraph at hand when either is called.
 */
#include "input/sentences/packing_messages.h"

namespace flowdeck {
namespace {

constexpr Reporter kPaksen{"PAKSEN", Level::system};

bool names_object() { return parser().names_object() > 0; }

std::string field(Word value) { return integer(value, 4); }

template <class... Pieces>
std::string further_line(const Pieces&... pieces) {
  return joined(blanks(10), pieces...);
}

/// A line that begins with the paragraph being read.
template <class... Pieces>
std::string paragraph_line(const Pieces&... pieces) {
  const Keyword& keyword = parser().paragraph_keyword();
  // With an object the text is the keyword, an equals sign and the object; without one the keyword
  // itself follows "PKW= ".
  const std::string paragraph =
      names_object() ? joined(keyword, "= ", parser().object()) : joined("PKW= ", keyword);
  return further_line("REC# ", field(parser().paragraph_line()), " - ", paragraph, " - ", pieces...);
}

}  // namespace

void report_while_folding(const Reporter& reporter, TypeFault fault, const RowShape& row) {
  // Only a first-type fault within a named object puts the blank before the equals sign.
  const char* row_label = fault == TypeFault::first_type && names_object() ? " - TKW ROW =" : " - TKW ROW= ";
  const std::string where =
      paragraph_line("SKW= ", parser().sentence_keyword(), row_label, field(row.number), " -");
  const auto report = [&](const char* heading, const std::string& types) {
    // The message number follows the order of TypeFault, so reordering that enum would renumber
    // these messages.
    reporter.report(code_of(fault), Severity::fatal, line(heading), where, further_line(types));
  };
  switch (fault) {
    case TypeFault::first_type:
      return report("FIRST DATA TYPE FROM TKW TABLE IS INVALID -", "DATA TYPE= " + field(row.first_type));
    case TypeFault::second_type:
      return report("SECOND DATA TYPE FROM TKW TABLE IS INVALID -", "DATA TYPE= " + field(row.second_type));
    case TypeFault::pair:
      return report("COMBINATIONS OF FIRST AND SECOND DATA TYPES ARE INVALID -",
                    joined("TYPE 1= ", field(row.first_type), " - TYPE 2= ", field(row.second_type)));
  }
}

void report_packing_bypassed(TypeFault fault, const RowShape& row) {
  const auto report = [](const char* heading, const Lines& details) {
    // All three faults share number 1 here; the heading and details tell them apart.
    kPaksen.report(1, Severity::severe, line(heading, " - MODE 1 PACKING BYPASSED -"), details);
  };
  const std::string both =
      joined("DATATYPE 1= ", field(row.first_type), " - DATATYPE 2= ", field(row.second_type));
  switch (fault) {
    case TypeFault::first_type:
      return report("ILLEGAL DATA TYPE FOUND", {paragraph_line("DATATYPE= ", field(row.first_type))});
    case TypeFault::second_type:
      return report("ILLEGAL SECOND DATA TYPE FOUND", {paragraph_line("DATATYPE= ", field(row.second_type))});
    case TypeFault::pair:
      // With a named object the two types go on a line of their own; otherwise they end the
      // paragraph line.
      return report("ILLEGAL PAIRED DATA TYPES FOUND", names_object()
                                                           ? Lines{paragraph_line(), further_line(both)}
                                                           : Lines{paragraph_line(both)});
  }
}

}  // namespace flowdeck
