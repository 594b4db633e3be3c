#include "host/delete_paragraph.h"

#include <algorithm>
#include <array>
#include <string>

namespace flowdeck::host {
namespace {

using standin::KeywordDefinition;

KeywordDefinition names(const char* keyword) {
  return {.keyword = keyword, .type = DataType::name, .list_flag = 1};
}

SentenceForm naming(const std::string& keyword) { return {keyword, 0, {names("IDS")}}; }

}  // namespace

Word add_delete_paragraph(Language& language) {
  // The rows that name a kind of object; the others are spare.
  static constexpr std::array<std::pair<Word, const char*>, 15> kKinds{{{1, "SEQUENCE"},
                                                                        {2, "BLOCK"},
                                                                        {3, "STREAM"},
                                                                        {4, "DESIGN-SPEC"},
                                                                        {5, "CALCULATOR"},
                                                                        {6, "SENSITIVITY"},
                                                                        {7, "CASE-STUDY"},
                                                                        {8, "CONVERGENCE"},
                                                                        {16, "TEAR"},
                                                                        {18, "TRANSFER"},
                                                                        {19, "REPORT-SCALE"},
                                                                        {21, "OBJECT"},
                                                                        {22, "OPTIMIZATION"},
                                                                        {23, "CONSTRAINT"},
                                                                        {36, "MEASUREMENT"}}};
  Sentences sentences;
  for (Word row = 1; row <= kKinds.back().first; ++row) {
    const auto named = std::ranges::find(kKinds, row, &std::pair<Word, const char*>::first);
    sentences.push_back(naming(named != kKinds.end() ? named->second : "SPARE-" + std::to_string(row)));
  }
  sentences.push_back({"CONNECT", 0, {{.keyword = "ID", .type = DataType::name}, names("IN"), names("OUT")}});
  return language.add_paragraph({.keyword = "DELETE", .sentences = sentences});
}

}  // namespace flowdeck::host
