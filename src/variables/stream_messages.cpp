/*
 * Turns the faults found while resolving stream and attribute variables into numbered messages and
 * hands back the outcome of the rejection, so a caller can return it directly. Every function but
 * check_element rejects without a test of its own, so call it only once the fault is established.
 * Input faults go out as severe, while a type lacking from the tables goes out as a table fault
 * through reject_short.
 */
#include "variables/stream_messages.h"

namespace flowdeck {
namespace {

constexpr const char* kTableFault = "PROBABLE ERROR IN SYSTEM DEFINITION FILE.";

}  // namespace

Outcome report_unknown_substream(const Name& substream, const Name& stream) {
  return reject(3, Severity::severe,
                line(in_quotes(substream), " IS NOT A SUBSTREAM OF STREAM ", in_quotes(stream), "."));
}

Outcome report_invalid_name(const Name& name) {
  return reject(4, Severity::severe, line(in_quotes(name), " IS AN INVALID VARIABLE NAME."));
}

Outcome report_mole_flow_not_allowed() {
  return reject(5, Severity::severe, line("MOLE FLOW NOT ALLOWED FOR A NON-CONVENTIONAL SUBSTREAM."));
}

Outcome report_mole_fraction_not_allowed() {
  return reject(6, Severity::severe, line("MOLE FRAC NOT ALLOWED FOR A NON-CONVENTIONAL SUBSTREAM."));
}

Outcome report_unknown_component(const Name& component, const Name& substream) {
  return reject(
      7, Severity::severe,
      line(in_quotes(component), " IS AN UNKNOWN COMPONENT IN SUBSTREAM: ", in_quotes(substream), "."));
}

// Shares number 7 with the unknown component, so the number alone does not tell the two apart. The
// flag picks SUBSTREAM or STREAM, with three blanks holding the place of SUB.
Outcome report_unknown_attribute(const Name& attribute, bool of_substream) {
  return reject(7, Severity::severe,
                line(in_quotes(attribute), " IS NOT A VALID ATTRIBUTE FOR THIS ",
                     marked(of_substream ? "SUB" : "   "), "STREAM."));
}

Outcome report_unknown_attribute_type(const Name& type) {
  return reject_short(8, Severity::table_fault,
                      line("ATTRIBUTE: ", in_quotes(type), " NOT FOUND IN ATTRIBUTE TYPE TABLE."),
                      line(kTableFault));
}

// The maximum is tested first. With a maximum of 0, element 1 is therefore reported as too great
// and element 0 as too small, and no element passes.
Outcome check_element(Word element, Word maximum) {
  if (element > maximum) {
    return reject(9, Severity::severe, line("ELEMENT: ", marked(integer(element, 12)), " IS GREATER THAN"),
                  line("MAXIMUM (", integer(maximum, 12), ")."));
  }
  if (element < 1) {
    return reject(9, Severity::severe, line("ELEMENT: ", marked(integer(element, 12)), " IS LESS THAN"),
                  line("MINIMUM (", integer(1, 12), ")."));
  }
  // Reached for 1 <= element <= maximum, both ends included; no message has gone out.
  return Outcome::resolved;
}

Outcome report_unattributed_component(const Name& component) {
  return reject(10, Severity::severe,
                line(in_quotes(component), " IS AN UNKNOWN OR NON-ATTRIBUTED COMPONENT."));
}

Outcome report_invalid_component_attribute(const Name& attribute) {
  return reject(10, Severity::severe,
                line(in_quotes(attribute), " IS NOT A VALID ATTRIBUTE FOR THIS COMPONENT."));
}

Outcome report_attribute_object_type(const Name& type) {
  return reject_short(11, Severity::table_fault,
                      line("STREAM ATTRIBUTE: ", in_quotes(type), " NOT FOUND IN TABLES."),
                      line("PROBABLE SYSTEM DEFINITION FILE ERROR."));
}

Outcome report_no_descriptive_table(const Name& type) {
  return reject(12, Severity::severe,
                line("NO DESCRIPTIVE INFORMATION EXISTS FOR ATTRIBUTE: ", in_quotes(type), "."));
}

}  // namespace flowdeck
