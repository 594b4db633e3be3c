/*
 * Adds two paragraphs, each with one OPTIONS sentence, whose keyword lists come from the same
 * function and differ only in a leading KEY.
 */
#include "host/sample_properties.h"

namespace flowdeck::host {
namespace {

constexpr DataType kOptionSet{8};
constexpr DataType kChemistry{38};

// KEY has to be the first row, since values without a keyword fill the rows in order: in `3
// SET=IDEAL` the 3 becomes KEY.
Keywords option_keywords(bool keyed) {
  Keywords keywords;
  if (keyed) keywords.push_back({.keyword = "KEY", .type = DataType::integer});
  // The first pair spells out its type, which the braced ones after it take.
  for (const auto& [keyword, type] : {std::pair{"SET", kOptionSet},
                                      {"OPTION-2", DataType::integer},
                                      {"CHEMISTRY", kChemistry},
                                      {"TRUE-COMPS", DataType::integer},
                                      {"OPTION-5", DataType::integer},
                                      {"OPTION-6", DataType::integer}}) {
    keywords.push_back({.keyword = keyword, .type = type});
  }
  return keywords;
}

}  // namespace

void add_sample_property_options(Language& language) {
  language.add_paragraph({.keyword = "PROP-OPTIONS", .sentences = {{"OPTIONS", 1, option_keywords(false)}}});
  language.add_paragraph({.keyword = "KEY-OPTIONS", .sentences = {{"OPTIONS", 1, option_keywords(true)}}});
}

}  // namespace flowdeck::host
