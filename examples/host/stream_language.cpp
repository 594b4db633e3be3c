// The keyword tables of the STREAM paragraph.
#include "host/stream_language.h"

#include "shared/records/keyword_tables.h"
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

/// The IDs of the components of a kind: as many as there are.
constexpr Word kComponentsOfKind = 2 * standin::kNoLimit;

/// Gives each keyword its word among the results of a pass over the sentence alone, so that the sentence can
/// merge with earlier values: a name takes two integer words, and reals count down from -1.
Keywords placed(Keywords keywords) {
  Word next_integer = 1;
  Word next_real = 1;
  for (KeywordDefinition& keyword : keywords) {
    if (keyword.type == DataType::real) {
      keyword.position = -next_real++;
    } else {
      keyword.position = std::exchange(next_integer, next_integer + (keyword.type == DataType::name ? 2 : 1));
    }
  }
  return keywords;
}

/// The integers and reals land in the words that the substream specification reads. The reals come first,
/// since a VARY of a stream variable takes its code from the row of the name.
Keywords conventional_substream() {
  return {quantity("TEMP", kTemperature),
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
          quantity("VOLUME-REF", kTemperature),
          name("OPTION"),
          whole_number("SPEC-FLAG"),
          whole_number("NPHASE"),
          whole_number("PHASE"),
          whole_number("FREE-WATER"),
          whole_number("MAXIT"),
          whole_number("SOLVENT", DataType::conventional_component),
          name("PROP-SET")};
}

Keywords nonconventional_substream() {
  return {quantity("TEMP", kTemperature),
          quantity("PRES", kPressure),
          quantity("MASS-FLOW", kMassFlow),
          quantity("VFRAC", kDimensionless),
          quantity("LFRAC", kDimensionless),
          quantity("MASS-ENTH", kMassEnthalpy),
          quantity("MASS-ENTROPY", kMassHeatCapacity),
          quantity("MASS-DENSITY", kMassDensity),
          quantity("VOLUME-FLOW", kVolumeFlow),
          name("OPTION"),
          whole_number("SPEC-FLAG"),
          whole_number("NPHASE"),
          whole_number("PHASE"),
          whole_number("SOLVENT"),
          name("PROP-SET")};
}

/// The rule of IU_GTKWTN that chooses a SUBSTREAM sentence's table by the kind of its substream.
constexpr Word kBySubstreamKind = -1;

/// The component IDs of a kind.
constexpr DataType kComponentIds[] = {DataType::conventional_component, DataType{18}};

/// The attributed component IDs of a kind.
constexpr DataType kAttributedIds[] = {DataType{19}, DataType{18}};

/// A value for each component that is named, and 0 for the others. The values belong to the substream above
/// them, whose name they take as their ID, so that those of two substreams are never packed together.
SentenceForm component_values(const char* keyword, Word units_type, ComponentKind kind) {
  return {.keyword = keyword,
          .mode = 3,
          .keywords = {{.keyword = "COMPONENT",
                        .type = kComponentIds[code_of(kind) - 1],
                        .label = kComponentsOfKind,
                        .label_argument = code_of(kind),
                        .default_rule = DefaultRule::required,
                        .position = 1},
                       {.keyword = "VALUE",
                        .units_type = units_type,
                        .default_rule = DefaultRule::use_default,
                        .real_default = 0.0,
                        .position = 2}},
          .takes_previous_id = true};
}

KeywordDefinition values_list() {
  return {
      .keyword = "VALUES", .list_flag = 1, .default_rule = DefaultRule::use_default, .real_default = rmiss()};
}

}  // namespace

void add_stream_paragraph(Language& language, ComponentKind components) {
  system_definition().substream_keywords(ComponentKind::conventional) =
      language.add_keywords(placed(conventional_substream()));
  system_definition().substream_keywords(ComponentKind::nonconventional) =
      language.add_keywords(placed(nonconventional_substream()));
  const auto values = [&](const char* keyword, Word units_type) {
    return component_values(keyword, units_type, components);
  };
  language.add_paragraph(
      {.keyword = "STREAM",
       .heading = Heading::id,
       .sentences = {
           {.keyword = "SUBSTREAM", .leading_ids = 1, .selected_table = kBySubstreamKind},
           values("MOLE-FLOW", kMoleFlow),
           values("MASS-FLOW", kMassFlow),
           values("MOLE-FRAC", kDimensionless),
           values("MASS-FRAC", kDimensionless),
           {"COMP-ATTR",
            1,
            {whole_number("COMPONENT", kAttributedIds[code_of(components) - 1]), name("TYPE"), values_list()},
            1},
           {"SUBS-ATTR", 0, {values_list()}, 2},
           {"STREAM-ATTR", 0, {values_list()}, 1},
           values("STDVOL-FLOW", kVolumeFlow),
           values("STDVOL-FRAC", kDimensionless),
           values("MOLE-CONC", kMoleDensity),
           values("MASS-CONC", kMassDensity),
           {"PRICE", 0, {quantity("PRICE", kDimensionless)}}}});
}

}  // namespace flowdeck::host
