/*
 * Turns nested forms of paragraphs, sentences and keywords into the library's tables, from the
 * inside out: each inner table is defined first, and the outer row refers to it by its code. A
 * form that names a selected table uses that one instead. Rows of paragraphs and block models are
 * kept, and their whole table is defined again at each addition.
 */
#include "host/language.h"

#include <algorithm>

namespace flowdeck::host {
namespace {

using standin::KeywordDefinition;

// Such a value takes two integer words instead of one; a port type does so only without a second
// type.
bool is_kept_as_name(const KeywordDefinition& row) {
  switch (row.type) {
    case DataType::name:
    case DataType::quoted_name: return true;
    case DataType::port_substream:
    case DataType::port_attribute: return row.second_type == 0;
    default: return false;
  }
}

/// Works out where IU_GENSEN puts each keyword when it reads all of a paragraph's sentences in order.
class ResultLayout {
 public:
  Keywords place(const SentenceForm& sentence) {
    Keywords rows = sentence.keywords;
    for (KeywordDefinition& row : rows) {
      // In a mode other than 0 each keyword takes one integer word, whatever its type.
      const Word position = sentence.mode == 0 ? place_value(row) : next_integer_++;
      // A position given in the form wins, but the counters have moved on all the same.
      if (row.position == 0) row.position = position;
    }
    if (sentence.mode != 0) ++next_integer_;  // The number of slots.
    return rows;
  }

 private:
  Word place_value(const KeywordDefinition& row) {
    const bool is_list = row.list_flag != 0;
    // Single reals are counted apart, as negative positions: a name, a real and an integer get 1,
    // -1 and 3. A list of reals takes two integer words.
    if (row.type == DataType::real && !is_list) return -next_real_++;
    return std::exchange(next_integer_, next_integer_ + (is_list || is_kept_as_name(row) ? 2 : 1));
  }

  Word next_integer_ = 1;
  Word next_real_ = 1;
};

}  // namespace

// A quantity left out reads as rmiss(), which tells it from an entered 0.
KeywordDefinition quantity(const char* keyword, Word units_type) {
  return {.keyword = keyword,
          .units_type = units_type,
          .default_rule = DefaultRule::use_default,
          .real_default = rmiss()};
}

Word Language::add_keywords(const Keywords& keywords) {
  const Word code = new_code();
  standin::define_keywords(code, keywords);
  return code;
}

Word Language::add_sentences(const Sentences& sentences) {
  // One layout serves all the sentences of a call, so their results do not overlap.
  ResultLayout layout;
  std::vector<standin::SentenceDefinition> rows;
  for (const SentenceForm& form : sentences) {
    rows.push_back(
        {.keyword = form.keyword,
         .mode = form.mode,
         .keyword_table = form.selected_table != 0 ? form.selected_table : add_keywords(layout.place(form)),
         .restriction = form.restriction,
         .result_flag = form.result_flag,
         .other_cells = {{kLeadingIdsColumn, form.leading_ids},
                         {kPreviousIdColumn, form.takes_previous_id ? 1 : 0}}});
  }
  const Word code = new_code();
  standin::define_sentences(code, rows);
  return code;
}

Word Language::add_paragraph(const ParagraphForm& paragraph) {
  // A keyword defined before has its row replaced in place; a new one is appended. Without a
  // number of its own, a paragraph takes its place counted from 1, so the third gets 3.
  auto row = std::ranges::find(paragraphs_, paragraph.keyword, &standin::ParagraphDefinition::keyword);
  if (row == paragraphs_.end()) row = paragraphs_.emplace(row);
  *row = {.keyword = paragraph.keyword,
          .number = paragraph.number != 0 ? paragraph.number : row - paragraphs_.begin() + 1,
          .sentence_table =
              paragraph.selected_table != 0 ? paragraph.selected_table : add_sentences(paragraph.sentences),
          .other_cells = {{kHeadingColumn, paragraph.heading},
                          {kFortranColumn, paragraph.takes_fortran ? 1 : 0}}};
  standin::define_paragraphs(paragraph_table_, paragraphs_);
  return row->number;
}

Word Language::add_block_model(const std::string& keyword, const Sentences& sentences) {
  enum Column : Word { kKeyword = 1, kShortName, kSentenceTable = 5, kLast = 25 };
  block_models_.push_back(
      {{kKeyword, keyword}, {kShortName, keyword}, {kSentenceTable, add_sentences(sentences)}});
  tables().block_models() =
      standin::define_table(model_table_, standin::column_widths({3, 2}, kLast), block_models_);
  // The new model's row, counted from 1; repeated keywords are not merged, unlike those of
  // paragraphs.
  return std::ssize(block_models_);
}

}  // namespace flowdeck::host
