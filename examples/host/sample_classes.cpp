// The tables of stream classes, substreams and attributes that an engine would load.
#include "host/sample_classes.h"

#include <bit>
#include <string>
#include <vector>

#include "shared/areas.h"
#include "shared/kinds.h"
#include "shared/text.h"

namespace flowdeck::host {
namespace {

using standin::Row;

/// The record of a list of names, which a cell of a table names.
Word name_list(Language& language, const std::vector<std::string>& names) {
  std::vector<Word> words;
  for (const std::string& name : names) {
    const Name packed{name};
    words.insert(words.end(), packed.words.begin(), packed.words.end());
  }
  return standin::define_record(language.new_code(), words);
}

Word real_list(Language& language, std::span<const Real> values) {
  std::vector<Word> words;
  for (const Real value : values) words.push_back(std::bit_cast<Word>(value));
  return standin::define_record(language.new_code(), words);
}

Word table(Language& language, const std::vector<Word>& widths, const std::vector<Row>& rows) {
  return standin::define_table(language.new_code(), widths, rows);
}

/// One dimension; the first value of its label list says how many elements it has.
Word counted_dimension(Language& language) {
  constexpr Word kEarlierValue = 3 * standin::kNoLimit;
  return table(language, {1, 1, 1, 1, 1}, {{{1, kEarlierValue}, {2, 1}, {3, 0.0}, {4, 1.0}, {5, 0.0}}});
}

/// One dimension of a fixed number of elements.
Word fixed_dimension(Language& language, Word elements) {
  return table(language, {1, 1, 1, 1, 1}, {{{1, elements}, {2, 0}, {3, 1.0}, {4, 2.0}, {5, 3.0}}});
}

void add_attributes(Language& language) {
  const std::vector<Word> type_widths{2, 1, 1, 1};
  tables().substream_attribute_types() =
      table(language, type_widths, {{{1, "PSD"}, {4, counted_dimension(language)}}});
  tables().stream_attribute_types() =
      table(language, type_widths, {{{1, "COST"}, {4, fixed_dimension(language, 2)}}});

  const std::vector<Word> attribute_widths{2, 2, 1, 1};
  const Word intervals = standin::define_record(language.new_code(), {std::ssize(kSizeLimits) - 1});
  tables().substream_attributes() =
      table(language, attribute_widths,
            {{{1, "PSD"}, {2, "PSD"}, {3, intervals}, {4, real_list(language, kSizeLimits)}}});
  tables().stream_attributes() = table(language, attribute_widths, {{{1, "COST"}, {2, "COST"}}});
}

void add_substreams(Language& language) {
  tables().substream_types() = table(language, {2, 1},
                                     {{{1, "MIXED"}, {2, ComponentKind::conventional}},
                                      {{1, "SOLID"}, {2, ComponentKind::conventional}},
                                      {{1, "NC"}, {2, ComponentKind::nonconventional}}});
  const Word sized = name_list(language, {"PSD"});
  tables().substream_classes() = table(language, {2, 2, 1},
                                       {{{1, "MIXED"}, {2, "MIXED"}},
                                        {{1, "SOLID"}, {2, "SOLID"}},
                                        {{1, "SIZED"}, {2, "SOLID"}, {3, sized}},
                                        {{1, "NCSOLID"}, {2, "NC"}, {3, sized}},
                                        {{1, "AQUEOUS"}, {2, "MIXED"}}});
  std::vector<Row> substreams;
  for (const char* name : {"MIXED", "SOLID", "SIZED", "NCSOLID", "AQUEOUS"})
    substreams.push_back({{1, name}, {2, name}});
  tables().substreams() = table(language, {2, 2}, substreams);
}

void add_stream_classes(Language& language) {
  const auto with = [&](const char* name, const std::vector<std::string>& substreams) {
    return Row{{1, name}, {3, name_list(language, substreams)}};
  };
  tables().stream_classes() = table(language, {2, 1, 1},
                                    {with("PLAIN", {"MIXED"}),
                                     with("SOLIDS", {"MIXED", "SOLID"}),
                                     with("SIZED", {"MIXED", "SIZED"}),
                                     with("NONCONV", {"MIXED", "NCSOLID"}),
                                     {{1, "PRICED"}, {2, name_list(language, {"COST"})}}});
}

standin::KeywordDefinition names(const char* keyword) {
  return {.keyword = keyword, .type = DataType::name, .list_flag = 1};
}

}  // namespace

void add_sample_classes(Language& language) {
  add_attributes(language);
  add_substreams(language);
  add_stream_classes(language);
  const standin::KeywordDefinition type{.keyword = "TYPE", .type = DataType::name};
  language.add_paragraph({.keyword = "SUBCLASS",
                          .heading = Heading::id,
                          .sentences = {{"LAYOUT", 0, {type, names("ATTRIBUTES")}}}});
  language.add_paragraph({.keyword = "STREAM-CLASS",
                          .heading = Heading::id,
                          .sentences = {{"LAYOUT", 0, {names("SUBSTREAMS"), names("ATTRIBUTES")}}}});
}

}  // namespace flowdeck::host
