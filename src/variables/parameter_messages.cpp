/*
 * Builds the texts for property parameters and reactions that cannot be resolved as described, and
 * passes them on with a number and a severity. The functions that return an Outcome end the
 * resolving, as callers return their result directly. The void ones only report, and the caller
 * carries on with a fallback or with what it has.
 */
#include "variables/parameter_messages.h"

namespace flowdeck {

Outcome report_unneeded_parameter(const Name& name) {
  return reject_short(
      22, Severity::severe,
      line("PROPERTY NAME ", in_quotes(name), " IS NOT REQUIRED IN ANY PHYSICAL PROPERTY MODELS"),
      line("IN THIS SIMULATION."));
}

// The caller picks `number` by the ID's place: 23, 25 or 27 for the first, second or third.
Outcome report_missing_id(Word number, const char* keyword) {
  kResolverMessages.report(number, Severity::severe,
                           line("INSUFFICIENT INFORMATION GIVEN TO LOCATE VARIABLE."),
                           line("VALUE FOR ", marked(Keyword{keyword}), " IS REQUIRED."));
  return Outcome::rejected;
}

// `group` changes only the wording; `number` again follows the ID's place: 24, 26 or 28.
Outcome report_unknown_id(Word number, const Name& id, bool group) {
  kResolverMessages.report(
      number, Severity::severe,
      line(in_quotes(id), group ? " IS AN INVALID GROUP ID." : " IS AN INVALID COMPONENT ID."));
  return Outcome::rejected;
}

Outcome report_bad_data_set(Word data_set) {
  return reject(
      54, Severity::severe,
      line("DATA SET NUMBER ", marked(integer(data_set, 12)), " IS NOT VALID: DATA SETS BEGIN AT 1."));
}

Outcome report_bad_element(Word element, Word element_count) {
  return reject(55, Severity::severe,
                line("ELEMENT NUMBER ", marked(integer(element, 12)),
                     " IS NOT BETWEEN 1 AND THE PARAMETER'S ", integer(element_count, 12), " ELEMENTS."));
}

// Issued when the parameter has exactly one element; the given element is then ignored and 1 is
// used.
void report_element_not_wanted(const Name& name) {
  kResolverMessages.report(
      29, Severity::warning,
      line("PROPERTY ", in_quotes(name), " IS NOT THE CORRELATION PARAMETER, BUT ELEMENT WAS"),
      line("SPECIFIED. THE ELEMENT CANNOT BE SPECIFIED, PLEASE REMOVE IT FROM INPUT."));
}

// Issued when there are two or more elements and none is named; element 1 is used.
void report_element_wanted(const Name& name) {
  kResolverMessages.report(
      30, Severity::warning,
      line("PROPERTY ", in_quotes(name), " IS THE CORRELATION PARAMETER, BUT ELEMENT WAS NOT"),
      line("SPECIFIED. THE ELEMENT MUST BE SPECIFIED, PLEASE ADD IT INTO INPUT."));
}

// `offset` is the larger of the direct and transposed offsets. Both must stay below 40000 because
// the resolver can pack them as offset + 40000 * transposed: 12 and 30 give 1200012. The limit in
// the text is a literal, so it has to change together with kBinaryLimit.
Outcome report_binary_offset(Word offset) {
  kResolverMessages.report(
      21, Severity::error,
      line("Calculated binary parameter offset (", integer(offset, 8), ") is above the upper limit (39999)."),
      line("Contact customer support."));
  return Outcome::rejected;
}

Outcome report_not_a_reaction(const Name& id) {
  kResolverMessages.report(21, Severity::severe, line(in_quotes(id), " IS NOT A VALID REACTION ID."));
  return Outcome::rejected;
}

Outcome report_unknown_reaction_kind(Word kind) {
  return reject_short(53, Severity::table_fault,
                      line("REACTION TYPE ", in_quotes(integer(kind, 12)), " NOT FOUND IN REACTION TABLES."),
                      line("PROBABLE SYSTEM DEFINITION FILE ERROR."));
}

void report_unknown_reaction_variable(const std::string& name, const Name& reaction) {
  Reporter{"GETADD", Level::system}.report(31, Severity::severe, line(marked(name)),
                                           line(" IS AN INVALID NAME/ID IN REACTION: ", in_quotes(reaction)));
}

}  // namespace flowdeck
