/*
 * Words the messages about faulty stream class and substream class definitions and hands each to a
 * reporter with its number and severity. The functions do not depend on one another and keep no
 * state, so they may be called in any order. The caller detects the condition, picks the function
 * and passes the names to print. Nothing is returned and no definition is changed, so what a text
 * announces, such as ignoring an attribute, has to be carried out by the caller.
 */
#include "streams/class_messages.h"

#include "shared/messages.h"

namespace flowdeck::class_messages {
namespace {

// Each reporter has its own run of numbers. Number 1 is an undefined attribute under the first and
// an unknown type under the second, so a number identifies a message only together with its
// reporter.
constexpr Reporter kStreamClasses{"SCSMPR"};
constexpr Reporter kSubstreamClasses{"PCSMPR"};
/// A type name, printed in quotes like the IDs around it.
constexpr Name kMixed = "MIXED";

}  // namespace

void undefined_attribute(const Name& attribute) {
  kStreamClasses.report(1, Severity::severe,
                        line("STREAM ATTRIBUTE ", in_quotes(attribute), " HAS NOT BEEN DEFINED."),
                        line("THIS STREAM ATTRIBUTE WILL BE IGNORED."));
}

// Functions with two names take the offending one first and the class second. Both have the same
// type, so swapped arguments would compile and merely print a misleading message.
void attribute_given_twice(const Name& attribute, const Name& stream_class) {
  kStreamClasses.report(2, Severity::warning,
                        line("DUPLICATE ASSIGNMENT OF STREAM ATTRIBUTE: ", in_quotes(attribute)),
                        line("TO STREAM CLASS: ", in_quotes(stream_class), "."));
}

void undefined_substream(const Name& substream) {
  kStreamClasses.report(3, Severity::severe,
                        line("SUBSTREAM ID: ", in_quotes(substream), " IS NEITHER BUILT-IN OR"),
                        line("PREVIOUSLY DEFINED.  IT WILL BE IGNORED."));
}

void substream_given_twice(const Name& substream, const Name& stream_class) {
  kStreamClasses.report(4, Severity::warning,
                        line("DUPLICATE ASSIGNMENT OF SUBSTREAM: ", in_quotes(substream)),
                        line("TO STREAM CLASS: ", in_quotes(stream_class), "."));
}

// Covers a MIXED substream in the wrong place, while second_mixed covers more than one of them;
// the two have separate numbers, so the caller must tell the cases apart.
void mixed_not_first(const Name& stream_class) {
  kStreamClasses.report(5, Severity::error,
                        line("SUBSTREAM WITH TYPE ", in_quotes(kMixed), " MUST BE THE FIRST"),
                        line("SUBSTREAM IN STREAM CLASS: ", in_quotes(stream_class), ".  INPUT"),
                        line("TRANSLATION WILL CONTINUE, BUT SIMULATION WILL"), line("NOT BE EXECUTED."));
}

void second_mixed(const Name& stream_class) {
  kStreamClasses.report(6, Severity::error,
                        line("MORE THAN ONE SUBSTREAM WITH TYPE ", in_quotes(kMixed), " IS ASSIGNED"),
                        line("TO STREAM CLASS: ", in_quotes(stream_class), ".  INPUT TRANSLATION WILL"),
                        line("CONTINUE, BUT SIMULATION WILL NOT BE EXECUTED."));
}

// Only the two redefinition messages, this one and its substream class counterpart, are fatal; the
// others are warnings, errors or severe errors.
void stream_class_redefined(const Name& stream_class) {
  kStreamClasses.report(7, Severity::fatal,
                        line("STREAM CLASS: ", in_quotes(stream_class), " HAS ALREADY BEEN DEFINED."),
                        line("YOU CANNOT REDEFINE A STREAM CLASS IN AN EDIT RUN."));
}

// Here the text gives up the whole class definition, not just one entry of it as with an undefined
// attribute or substream.
void substreams_and_attributes(const Name& stream_class) {
  kStreamClasses.report(8, Severity::severe, line("BOTH SUBSTREAMS AND ATTRIBUTES HAVE BEEN DEFINED FOR"),
                        line("STREAM CLASS: ", in_quotes(stream_class), ".  THIS IS NOT VALID, SO STREAM"),
                        line("CLASS DEFINITION IS IGNORED."));
}

// Names a single substream and belongs to the stream class messages; the general case without a
// name is nonconventional_without_components, under the other reporter.
void no_nonconventional_components(const Name& substream) {
  kStreamClasses.report(9, Severity::error,
                        line("SUBSTREAM ", in_quotes(substream), " HAS NO NONCONVENTIONAL COMPONENT."),
                        line("IT WILL BE IGNORED."));
}

// The text announces MIXED as the replacement type, so the caller has to go on with that type for
// the message to hold.
void unknown_substream_type(const Name& type, const Name& substream_class) {
  kSubstreamClasses.report(1, Severity::error,
                           line(in_quotes(type), " IS NOT A SYSTEM DEFINED SUBSTREAM TYPE IN"),
                           line("IN SUBSTREAM CLASS: ", in_quotes(substream_class), ".  DEFAULT SUBSTREAM"),
                           line("TYPE MIXED WILL BE USED."));
}

void undefined_substream_attribute(const Name& attribute) {
  kSubstreamClasses.report(2, Severity::severe,
                           line("SUBSTREAM ATTRIBUTE: ", in_quotes(attribute), " IS NEITHER BUILT-IN"),
                           line("OR PREVIOUSLY DEFINED.  IT WILL BE IGNORED."));
}

void substream_attribute_given_twice(const Name& attribute, const Name& substream_class) {
  kSubstreamClasses.report(3, Severity::warning,
                           line("DUPLICATE ASSIGNMENT OF SUBSTREAM ATTRIBUTE: ", in_quotes(attribute)),
                           line("TO SUBSTREAM CLASS: ", in_quotes(substream_class), "."),
                           line("DUPLICATE SUBSTREAM ATTRIBUTE IGNORED."));
}

void substream_class_redefined(const Name& substream_class) {
  kSubstreamClasses.report(
      4, Severity::fatal, line("SUBSTREAM CLASS: ", in_quotes(substream_class), " HAS ALREADY BEEN DEFINED."),
      line("YOU CANNOT REDEFINE A SUBSTREAM CLASS IN AN EDIT RUN."));
}

void nonconventional_without_components() {
  kSubstreamClasses.report(
      5, Severity::error, line("MUST EITHER INCLUDE ", in_quotes("NC-COMPS"), " FOR NC-TYPE SUBSTREAMS, "),
      line("OR DROP THE NC-TYPE SUBSTREAM IF THERE ARE NO "), line("NONCONVENTIONAL COMPONENTS."));
}

}  // namespace flowdeck::class_messages
