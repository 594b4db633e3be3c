/// Resolving variables that VARY sentences name. The paragraph DEFINE holds one sentence,
/// `VARY <type> <keywords>`, whose keyword table is the variable type's.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "flowdeck/input.h"
#include "flowdeck/variables.h"
#include "resolved.h"
#include "shared/hierarchy.h"
#include "shared/records/keyword_tables.h"
#include "standin/flowsheet.h"
#include "standin/measures.h"
#include "standin/store.h"
#include "support/input_test.h"

namespace flowdeck {

inline standin::KeywordDefinition text_row(const char* keyword) {
  return {.keyword = keyword, .type = DataType::text_record};
}
inline standin::KeywordDefinition name_row(const char* keyword) {
  return {.keyword = keyword, .type = DataType::name};
}
inline standin::KeywordDefinition integer_row(const char* keyword) {
  return {.keyword = keyword, .type = DataType::integer, .integer_default = imiss()};
}
inline standin::KeywordDefinition real_row(const char* keyword) {
  return {.keyword = keyword, .default_rule = DefaultRule::use_default, .real_default = rmiss()};
}

/// The keywords that close every variable's description.
inline std::vector<standin::KeywordDefinition> with_common_rows(
    std::vector<standin::KeywordDefinition> rows) {
  for (const char* keyword : {"UOM", "EO-NAME", "DESCRIPTION"}) rows.push_back(text_row(keyword));
  for (const char* keyword : {"LOWER-VAL", "UPPER-VAL"}) rows.push_back(real_row(keyword));
  return rows;
}

class VariablesTest : public InputTest {
 protected:
  static constexpr Word kTypesCode = 20'000;

  VariablesTest() {
    host::add_sample_paragraphs(language);
    language.add_paragraph(
        {.keyword = "DEFINE", .sentences = {{.keyword = "VARY", .leading_ids = 1, .selected_table = -8}}});
  }

  /// Gives variable type `type` a keyword and its table; the other types are named TYPEn, without keywords.
  void define_type(Word type, const std::string& keyword,
                   const std::vector<standin::KeywordDefinition>& rows) {
    types_[type] = {keyword, language.add_keywords(with_common_rows(rows))};
    std::vector<standin::Row> table;
    for (Word number = 1; number <= 67; ++number) {
      const auto found = types_.find(number);
      table.push_back(found != types_.end()
                          ? standin::Row{{1, found->second.first}, {4, found->second.second}}
                          : standin::Row{{1, "TYPE" + std::to_string(number)}});
    }
    system_definition().variable_types() = kTypesCode;
    standin::define_table(kTypesCode, {3, 1, 1, 1}, table);
    tables().variable_types() = 0;
  }

  /// Reads `VARY <text>` and resolves it as a VARY sentence does.
  Resolved resolve(const std::string& text, Word read_access = 0) {
    const Paragraph paragraph = read("DEFINE\n VARY " + text);
    kept_.push_back(resolve_description(paragraph.first_sentence(), 1, {}, read_access));
    return kept_.back();
  }

  /// Checks that a rejected description leaves no record and no level behind, and has one message.
  void expect_rejected(const std::string& text,
                       const testing::Matcher<const standin::RecordedMessage&>& message) {
    const Paragraph paragraph = read("DEFINE\n VARY " + text);
    take_messages();
    const Word levels = standin::pushed_levels();
    Resolved r;
    const std::vector<Word> left =
        records_left_by([&] { r = resolve_description(paragraph.first_sentence(), 1); });
    EXPECT_EQ(r.error, 1) << text;
    EXPECT_THAT(left, testing::IsEmpty()) << text;
    EXPECT_EQ(standin::pushed_levels(), levels) << text;
    ASSERT_EQ(messages().size(), 1) << text << "\n" << message_text();
    EXPECT_THAT(messages().front(), message) << text;
  }

  ~VariablesTest() override {
    for (const Resolved& resolved : kept_) resolved.release();
  }

  /// A new mixed record whose integer words from `data_start` on, and whose reals, hold the values of the
  /// paragraph's sentences as the sentence reader lays them out.
  Record record_of_values(const std::string& input, Word data_start) {
    const Paragraph paragraph = read(input);
    Word integers = 0, integer_location = 0, integer_length = 0, reals = 0, real_location = 0,
         real_length = 0;
    Word status = 0;
    IU_CALGEN(imiss(), imiss(), paragraph.id(), 0, 0, 0, 0, integers, integer_location, integer_length, reals,
              real_location, real_length, status);
    EXPECT_EQ(status, 0) << message_text();
    const Record record = allocate(data_start + integer_length, real_length);
    std::ranges::copy(Record{integers}.words(0, integer_length), record.address(data_start));
    std::ranges::copy(RealRecord{reals}.reals(0, real_length), record.reals().begin());
    release(integers);
    release(reals);
    return record;
  }

  /// The real record that a whole vector names by its slot.
  static RealRecord reals_in_slot(Real slot) {
    for (const Word id : standin::live_record_ids()) {
      if (id % id_base() == static_cast<Word>(slot + 0.1)) return RealRecord{id};
    }
    throw std::runtime_error("No record has that slot.");
  }

  /// The real that a resolved variable addresses.
  static Real value_at(const Resolved& resolved) { return Record{resolved.object}.real(resolved.offset); }

 private:
  std::map<Word, std::pair<std::string, Word>> types_;
  std::vector<Resolved> kept_;
};

}  // namespace flowdeck
