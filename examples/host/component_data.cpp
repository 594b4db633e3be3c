#include "host/component_data.h"

#include "standin/component_data.h"
#include "standin/measures.h"

namespace flowdeck::host {
namespace {

enum Row : Word { kMolecularWeight = 1, kStandardVolume, kCharge };

std::optional<Real> value_of(const Sentence& sentence, Row row) {
  const std::span<Real> values = sentence.real_values(row);
  if (values.empty() || !is_set(values.front())) return std::nullopt;
  return values.front();
}

}  // namespace

void add_component_data_paragraph(Language& language) {
  using namespace standin::units_type;
  language.add_paragraph({.keyword = "COMP-DATA",
                          .sentences = {{"DATA",
                                         0,
                                         {quantity("MW", kDimensionless), quantity("VLSTD", kMoleVolume),
                                          quantity("CHARGE", kDimensionless)},
                                         1}}});
}

void declare_components(const Paragraph& paragraph) {
  std::vector<standin::ComponentData> components;
  for (const Sentence sentence : paragraph.sentences()) {
    components.push_back({.name = sentence.leading_ids()[0],
                          .molecular_weight = value_of(sentence, kMolecularWeight),
                          .standard_volume = value_of(sentence, kStandardVolume),
                          .charge = value_of(sentence, kCharge).value_or(0)});
  }
  standin::declare_component_data(components);
}

}  // namespace flowdeck::host
