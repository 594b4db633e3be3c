/*
 * Turns findings about a varied variable into numbered messages, all sent through one constant
 * reporter. Each reporting function fixes the number, the severity and the text; where a context
 * is passed, it selects the wording. Nothing is returned or stored, so dropping a sentence that a
 * message calls ignored is left to the caller.
 */
#include "variables/vary_messages.h"

#include "shared/messages.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"AVARY"};

std::string sentence_line(Word sentence) {
  return line("VARY SENTENCE NUMBER ", marked(integer(sentence, 12)));
}

std::string ending_of_fraction_message(VaryContext context) {
  switch (context) {
    case VaryContext::design_spec: return "IN DESIGN SPECS.  SENTENCE IGNORED.";
    case VaryContext::case_study: return "IN A CASE-STUDY BLOCK.  SENTENCE IGNORED.";
    case VaryContext::sensitivity_block: return "IN SENSITIVITY BLOCKS.  SENTENCE IGNORED.";
    // Takes whatever has no case above. A new context would be described as an optimization block
    // unless it gets a case here or in report_fraction_type.
    default: return "IN OPTIMIZATION BLOCKS.  SENTENCE IGNORED.";
  }
}

}  // namespace

// The one message here with severity severe. The count is printed so that the user can see how
// many variables the reference covers.
void report_vector(Word element_count, Word sentence) {
  kReporter.report(1, Severity::severe,
                   line("THIS SENTENCE REFERENCES A VECTOR OF ", marked(integer(element_count, 12))),
                   line("VARIABLES.  ONLY ONE VARIABLE CAN BE MANIPULATED"),
                   line("IN A VARY SENTENCE.  SENTENCE IGNORED."), sentence_line(sentence));
}

void report_product_stream() {
  kReporter.report(2, Severity::warning, line("THIS VARIABLE IS IN A PRODUCT STREAM.  THEREFORE,"),
                   line("IT WILL HAVE NO EFFECT ON THE RESULTS."));
}

// Shares number 2 and the warning severity with the product stream message, so only the text tells
// the two apart.
void report_intermediate_stream() {
  kReporter.report(2, Severity::warning, line("YOU ARE VARYING A VARIABLE OF AN INTERMEDIATE STREAM"),
                   line("STREAM RESULTS MAY BE INCONSISTENT WITH THE BLOCK UPSTREAM"));
}

void report_fraction_type(VaryContext context) {
  constexpr const char* kCannotHave = "YOU CANNOT HAVE -FRAC OR STREAM-PROP VARIABLE TYPES ";
  switch (context) {
    // Has to return by itself, since the default branch below would name optimization blocks for
    // this context.
    case VaryContext::other: return;
    case VaryContext::data_fit:
      kReporter.report(3, Severity::error, line(kCannotHave),
                       line("AS PARAMETERS IN DATA-FIT BLOCKS. SENTENCE IGNORED."));
      return;
    case VaryContext::controller:
      kReporter.report(3, Severity::error, line(kCannotHave),
                       line("AS OUTPUTS OF CONTROLLER BLOCKS. SENTENCE IGNORED."));
      return;
    default:
      kReporter.report(3, Severity::error, line("YOU CANNOT VARY -FRAC OR STREAM-PROP VARIABLE TYPES "),
                       line(ending_of_fraction_message(context)));
  }
}

void report_unset_block_value(VaryContext context, Word sentence) {
  // The controller text carries no sentence number, so the sentence argument has no effect in this
  // context.
  if (context == VaryContext::controller) {
    kReporter.report(4, Severity::error, line("THIS VARIABLE IS NOT INITIALIZED IN REFERRED OBJECT."),
                     line("OUTPUT VARIABLE FOR A CONTROLLER MUST BE INITIALIZED "),
                     line("IN THE REFERRED OBJECT."));
    return;
  }
  kReporter.report(4, Severity::error, line("THIS VARIABLE IS NOT SPECIFIED IN THE BLOCK."),
                   line("YOU CAN PROVIDE AN INITIAL VALUE IN THE BLOCK OR USE ANOTHER VARIABLE."),
                   sentence_line(sentence));
}

void report_integer_variable(VaryContext context, Word sentence) {
  // Only two contexts are matched and the rest read as CONVERGENCE: design_spec, for example,
  // gives "THE CONVERGENCE BLOCK TO FAIL OR".
  const char* block = context == VaryContext::optimization ? "OPTIMIZATION"
                      : context == VaryContext::data_fit   ? "DATA-FIT"
                                                           : "CONVERGENCE";
  kReporter.report(5, Severity::warning,
                   line("YOU ARE VARYING AN INTEGER VARIABLE. THIS MAY CAUSE CALCULATED"),
                   line("GRADIENTS TO BE WRONG AND THE ", block, " BLOCK TO FAIL OR"),
                   line("GIVE BAD RESULTS."), sentence_line(sentence));
}

void report_result_variable(Word sentence) {
  kReporter.report(6, Severity::warning, line("THIS VARIABLE IS A RESULT VARIABLE.  THEREFORE,"),
                   line("IT WILL HAVE NO EFFECT ON THE RESULTS."), sentence_line(sentence));
}

}  // namespace flowdeck
