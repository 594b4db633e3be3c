/// Variable descriptions made by hand, as the parser stores a DEFINE or VARY sentence, and the keyword
/// tables of the variable types that they use.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "flowdeck/variables.h"
#include "platform/conversion.h"
#include "resolved.h"
#include "shared/records/keyword_tables.h"
#include "shared/records/sentences.h"
#include "standin/tables.h"

namespace flowdeck::testing_variables {

/// The keywords of a type, from row 1; row 0 is the type's own keyword.
using TypeKeywords = std::map<Word, std::vector<std::string>>;

/// Defines the table of variable types with these keyword tables, under codes from `first_code` on.
inline void define_variable_types(const TypeKeywords& types, Word first_code = 20'000) {
  std::vector<standin::Row> rows(67);
  Word code = first_code;
  for (const auto& [type, keywords] : types) {
    std::vector<standin::KeywordDefinition> definitions;
    for (const std::string& keyword : keywords) definitions.push_back({.keyword = keyword});
    standin::define_keywords(++code, definitions);
    rows[type - 1] = {{1, "TYPE" + std::to_string(type)}, {4, code}};
  }
  standin::define_table(first_code, {3, 1, 1, 1}, rows);
  system_definition().variable_types() = first_code;
  tables().variable_types() = 0;
}

/// The keywords of user and local parameters: a number, a label, a spare row, an initial value, a physical
/// quantity and a unit, then the rows that every type may have.
inline std::vector<std::string> parameter_keywords() {
  return {"NUMBER", "LABEL",   "SPARE",       "INIT-VAL",  "PHYS-QTY",
          "UOM",    "EO-NAME", "DESCRIPTION", "LOWER-VAL", "UPPER-VAL"};
}

/// A sentence record with its integer and real value records. Integer values begin at word 4.
class Description {
 public:
  explicit Description(Word type) { integers_ = {type, 0, type, 0}; }

  Description& integer(Word row, Word value) { return words(row, {value}, 1); }
  Description& name(Word row, const Name& value) { return words(row, {value.words[0], value.words[1]}, 1); }
  Description& names(Word row, const std::vector<Name>& values) {
    std::vector<Word> all;
    for (const Name& value : values) all.insert(all.end(), value.words.begin(), value.words.end());
    return words(row, all, std::ssize(values));
  }
  /// A text record, which the description then owns.
  Description& text(Word row, const std::string& value) {
    Word record = 0;
    DMS_CS2NBS(value.data(), record, value.size());
    texts_.push_back(record);
    return integer(row, record);
  }
  Description& real(Word row, Real value) {
    rows_[row] = {1, -std::ssize(reals_)};
    reals_.push_back(value);
    return *this;
  }
  Description& without_reals() {
    no_reals_ = true;
    return *this;
  }

  /// Makes the records; `release` frees them again.
  Word make() {
    const auto sentence = allocate<Sentence>(Sentence::size_for(kRows));
    sentence.integers_id() = store(integers_).id();
    if (!no_reals_) {
      const RealRecord reals = allocate_reals(std::max<Word>(std::ssize(reals_), 1));
      std::ranges::copy(reals_, reals.reals().begin());
      sentence.reals_id() = reals.id();
    }
    for (const auto& [row, place] : rows_) {
      sentence.count(row) = place.first;
      sentence.position(row) = place.second;
    }
    id_ = sentence.id();
    return id_;
  }

  void release() const {
    const Sentence sentence{id_};
    flowdeck::release(sentence.integers_id());
    flowdeck::release(sentence.reals_id());
    release_all(texts_);
    flowdeck::release(id_);
  }

  static constexpr Word kRows = 20;

 private:
  Description& words(Word row, const std::vector<Word>& values, Word count) {
    rows_[row] = {count, std::ssize(integers_)};
    integers_.insert(integers_.end(), values.begin(), values.end());
    return *this;
  }

  std::vector<Word> integers_;
  std::vector<Real> reals_{0.0};
  std::map<Word, std::pair<Word, Word>> rows_;
  std::vector<Word> texts_;
  bool no_reals_ = false;
  Word id_ = 0;
};

using ::flowdeck::Resolved;

inline Resolved resolve(Word description, Word mode = 1, Word read_access = 0) {
  return resolve_description(description, mode, {}, read_access);
}

}  // namespace flowdeck::testing_variables
