// The keyword tables of the STREAM paragraph.
#include "host/stream_language.h"

#include "shared/text.h"
#include "standin/measures.h"

namespace flowdeck::host {
namespace {

using standin::KeywordDefinition;
using namespace standin::units_type;

/// An integer or a name that is missing unless it is entered.
KeywordDefinition whole_number(const char* keyword, DataType type = DataType::integer) {
  return {
      .keyword = keyword, .type = type, .default_rule = DefaultRule::use_default, .integer_default = imiss()};
}

KeywordDefinition name(const char* keyword) {
  return {.keyword = keyword,
          .type = DataType::name,
          .default_rule = DefaultRule::use_default,
          .name_default = unpack(no_id())};
}

/// The IDs of the conventional components: as many as there are.
constexpr Word kConventionalComponents = 2 * standin::kNoLimit;

/// The integers and reals land in the words that the substream specification reads.
SentenceForm substream() {
  return {"SUBSTREAM",
          0,
          {name("OPTION"),
           whole_number("SPEC-FLAG"),
           whole_number("NPHASE"),
           whole_number("PHASE"),
           whole_number("FREE-WATER"),
           whole_number("MAXIT"),
           whole_number("SOLVENT", DataType::conventional_component),
           name("PROP-SET"),
           quantity("TEMP", kTemperature),
           quantity("PRES", kPressure),
           quantity("MOLE-FLOW", kMoleFlow),
           quantity("MASS-FLOW", kMassFlow),
           quantity("VFRAC", kDimensionless),
           quantity("LFRAC", kDimensionless),
           quantity("MOLE-ENTH", kMoleEnthalpy),
           quantity("MASS-ENTH", kMassEnthalpy),
           quantity("MOLE-ENTROPY", kMoleHeatCapacity),
           quantity("MASS-ENTROPY", kMassHeatCapacity),
           quantity("MOLE-DENSITY", kMoleDensity),
           quantity("MASS-DENSITY", kMassDensity),
           quantity("STDVOL-FLOW", kVolumeFlow),
           quantity("TOL", kDimensionless),
           quantity("VOLUME-FLOW", kVolumeFlow),
           quantity("CONC-REF", kTemperature),
           quantity("VOLUME-REF", kTemperature)},
          1};
}

/// A value for each component that is named, and 0 for the others.
SentenceForm component_values(const char* keyword, Word units_type) {
  return {keyword,
          3,
          {{.keyword = "COMPONENT",
            .type = DataType::conventional_component,
            .label = kConventionalComponents,
            .label_argument = 1,
            .default_rule = DefaultRule::required},
           {.keyword = "VALUE",
            .units_type = units_type,
            .default_rule = DefaultRule::use_default,
            .real_default = 0.0}}};
}

KeywordDefinition values_list() {
  return {
      .keyword = "VALUES", .list_flag = 1, .default_rule = DefaultRule::use_default, .real_default = rmiss()};
}

}  // namespace

void add_stream_paragraph(Language& language) {
  language.add_paragraph(
      {.keyword = "STREAM",
       .heading = Heading::id,
       .sentences = {
           substream(),
           component_values("MOLE-FLOW", kMoleFlow),
           component_values("MASS-FLOW", kMassFlow),
           component_values("MOLE-FRAC", kDimensionless),
           component_values("MASS-FRAC", kDimensionless),
           {"COMP-ATTR", 1, {whole_number("COMPONENT", DataType{19}), name("TYPE"), values_list()}, 1},
           {"SUBS-ATTR", 0, {values_list()}, 2},
           {"STREAM-ATTR", 0, {values_list()}, 1},
           component_values("STDVOL-FLOW", kVolumeFlow),
           component_values("STDVOL-FRAC", kDimensionless),
           component_values("MOLE-CONC", kMoleDensity),
           component_values("MASS-CONC", kMassDensity),
           {"PRICE", 0, {quantity("PRICE", kDimensionless)}}}});
}

}  // namespace flowdeck::host
