#include "host/component_data.h"

#include <algorithm>

#include "shared/messages.h"
#include "shared/text.h"
#include "standin/component_data.h"
#include "standin/measures.h"
#include "standin/messages.h"

namespace flowdeck::host {
namespace {

// Counted from 1 in the order of the quantities in add_component_data_paragraph, so the two have
// to change together.
enum Row : Word { kMolecularWeight = 1, kStandardVolume, kCharge };

constexpr Reporter kReporter{"HOSTCOMP"};

/// A keyword given twice keeps the value given last, as in the library's sentences.
std::optional<Real> value_of(const Sentence& sentence, Row row) {
  const std::span<Real> values = sentence.real_values(row);
  // A keyword that was not given and one whose last value is unset look the same to the caller.
  if (values.empty() || !is_set(values.back())) return std::nullopt;
  return values.back();
}

bool is_new(const std::vector<standin::ComponentData>& components, const Name& name) {
  // Compares with the sentences accepted so far in this paragraph. A name dropped for want of a
  // molecular weight can therefore be declared again further down.
  if (std::ranges::none_of(components, [&](const auto& each) { return each.name == name; })) return true;
  kReporter.report(1, Severity::severe, line("COMPONENT ", in_quotes(trimmed(name)), " IS DECLARED ALREADY."),
                   line("SENTENCE IGNORED."));
  return false;
}

/// The sample engine has no other source of a molecular weight, and a stream's mean weight needs every one.
bool has_molecular_weight(const Sentence& sentence, const Name& name) {
  if (value_of(sentence, kMolecularWeight)) return true;
  kReporter.report(2, Severity::severe,
                   line("COMPONENT ", in_quotes(trimmed(name)), " NEEDS A MOLECULAR WEIGHT (MW)."),
                   line("SENTENCE IGNORED."));
  return false;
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
    standin::take_in_hand(sentence.id());
    const Name name = sentence.leading_ids()[0];
    // The second check runs only when the first passes, so a sentence draws at most one of the two
    // messages.
    if (!is_new(components, name) || !has_molecular_weight(sentence, name)) continue;
    // A missing standard volume stays unset, while a missing charge counts as zero.
    components.push_back({.name = name,
                          .molecular_weight = value_of(sentence, kMolecularWeight),
                          .standard_volume = value_of(sentence, kStandardVolume),
                          .charge = value_of(sentence, kCharge).value_or(0)});
  }
  standin::declare_component_data(components);
}

}  // namespace flowdeck::host
