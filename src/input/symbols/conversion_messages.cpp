#include "input/symbols/conversion_messages.h"

#include "shared/messages.h"

namespace flowdeck::conversion_messages {
namespace {

constexpr Reporter kReporter{"SMCNVT", Level::system};
constexpr Reporter kSubobjectReporter{"PSMCV2", Level::system};

template <class... Texts>
void reject(Word number, Texts... lines) {
  const bool in_definition = message_context().ignoring() == Ignoring::variable_definition;
  kReporter.always_printing().report(
      number, Severity::error, lines...,
      Closing{line(in_definition ? "VARIABLE DEFINITION IGNORED." : "PARAGRAPH IGNORED.")});
}

std::string_view text_of(Side side) {
  switch (side) {
    case Side::inlet: return "INLET";
    case Side::outlet: return "OUTLET";
    default: return "INLET OR OUTLET";
  }
}

void reject_stream(Word number, const Name& stream, Side side) {
  reject(number, line("STREAM: ", in_quotes(stream), " IS NOT AN ", marked(padded(text_of(side), 16)),
                      " OF THIS BLOCK."));
}

void reject_part(Word number, const Name& name, std::string_view part, const Name& stream) {
  reject(number, line(in_quotes(name), " IS NOT A VALID ", part, " OF STREAM: ", in_quotes(stream), "."));
}

std::string kind_text(bool conventional) { return marked(conventional ? "    " : "NON-") + "CONVENTIONAL"; }

}  // namespace

void stream_is_no_port(const Name& stream, Side side) { reject_stream(1, stream, side); }
void stream_is_not_listed(const Name& stream, Side side) { reject_stream(6, stream, side); }
void stream_is_not_torn(const Name& stream) { reject_stream(7, stream, Side::either); }

void too_few_ports(Word port, Side side) {
  reject(2,
         line("AT LEAST ", marked(integer(port, 12)), " ", marked(padded(text_of(side), 8)), "STREAMS ARE"),
         line("REQUIRED FOR THIS BLOCK."));
}

void unknown_attribute(const Name& attribute, const Name& stream) {
  reject_part(3, attribute, "ATTRIBUTE", stream);
}

void unknown_substream(const Name& substream, const Name& stream) {
  reject_part(4, substream, "SUBSTREAM", stream);
}

void wrong_substream_kind(const Name& substream, ComponentKind required) {
  const bool conventional_required = required == ComponentKind::conventional;
  reject(5, line("SUBSTREAM: ", in_quotes(substream), " IS ", kind_text(!conventional_required), "."),
         line("A ", kind_text(conventional_required), " SUBSTREAM IS REQUIRED."));
}

void spec_of_another_block(const Name& spec) {
  reject(8, line("DESIGN SPEC: ", in_quotes(spec), " IS NOT ASSOCIATED WITH THIS"),
         line("CONVERGENCE BLOCK."));
}

void unknown_heater(const Name& block) {
  kReporter.report(1, Severity::error, line("MHEATER BLOCK ", block, " NOT FOUND."));
}

void unknown_heater_stream(const Name& block) {
  kReporter.report(1, Severity::error, line("INVALID STREAM ID SPECIFIED FOR MHEATER ", block));
}

void invalid_subobject(const Name& subobject) {
  kSubobjectReporter.report(1, Severity::fatal, line(" INVALID SUBOBJECT ID ENTERED "),
                            line(" ID IS  ", subobject));
}

}  // namespace flowdeck::conversion_messages
