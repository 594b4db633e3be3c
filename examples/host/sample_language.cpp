// The keyword tables of the example host.

#include "host/convergence_language.h"
#include "host/language.h"
#include "standin/measures.h"

namespace flowdeck::host {
namespace {

using standin::KeywordDefinition;
using namespace standin::units_type;

KeywordDefinition required(const char* keyword, DataType type) {
  return {.keyword = keyword, .type = type, .default_rule = DefaultRule::required};
}

// A value left out becomes `usual`: a SOLVER sentence of a DRUM without ITERATIONS gives 30.
KeywordDefinition count(const char* keyword, Word usual) {
  return {.keyword = keyword,
          .type = DataType::integer,
          .default_rule = DefaultRule::use_default,
          .integer_default = usual};
}

// HEATER and DRUM share this form, so a keyword added here reaches both. MIXER has a CONDITIONS
// sentence of its own, which takes PRES alone.
SentenceForm conditions() {
  return {"CONDITIONS",
          0,
          {quantity("TEMP", kTemperature), quantity("PRES", kPressure), quantity("DUTY", kEnthalpyFlow)}};
}

void add_block_models(Language& language) {
  language.add_block_model("MIXER", {{"CONDITIONS", 0, {quantity("PRES", kPressure)}}});
  language.add_block_model("HEATER", {conditions()});
  language.add_block_model("DRUM", {conditions(), {"SOLVER", 0, {count("ITERATIONS", 30)}}});
  // OUTLET has to be entered with each share.
  language.add_block_model(
      "SPLITTER",
      {{"SHARE", 2, {required("OUTLET", DataType::integer), quantity("FRACTION", kDimensionless)}}});
}

}  // namespace

void add_sample_paragraphs(Language& language) {
  language.add_paragraph(
      {.keyword = "COMPONENTS", .sentences = {{"COMPONENT", 1, {required("ID", DataType::name)}}}});
  // BLOCK lists no sentences here. Its heading gives an ID and a model, and kByBlockModel selects
  // the sentences that add_block_models enters for that model.
  language.add_paragraph(
      {.keyword = "BLOCK", .heading = Heading::id_and_model, .selected_table = kByBlockModel});
  add_block_models(language);
  add_convergence_paragraph(language);
}

}  // namespace flowdeck::host
