/// Describing an input language as plain data, from which the engine's keyword tables are made.
#pragma once

#include <string>
#include <vector>

#include "standin/tables.h"

namespace flowdeck::host {

using Keywords = std::vector<standin::KeywordDefinition>;

struct SentenceForm {
  std::string keyword;
  Word mode = 0;
  /// The ID rows of the mode come first. A position that is left 0 is worked out.
  Keywords keywords;
  /// How many names, up to 2, follow the sentence's keyword and tell its occurrences apart.
  Word leading_ids = 0;
  /// The first leading ID is not entered but taken from the sentence above that named one, as the
  /// flows of a stream belong to the substream above them.
  bool takes_previous_id = false;
  /// In place of `keywords`: a code of IU_GTKWTN. The leading ID that it looks at is implied.
  Word selected_table = 0;
  Word restriction = 0;
  Word result_flag = 0;
};
using Sentences = std::vector<SentenceForm>;

/// The names that follow a paragraph's keyword. The model may be left out.
enum class Heading : Word { plain, id, id_and_model };

/// The code of IU_GSKWTN for the sentences of the block model that a heading names.
inline constexpr Word kByBlockModel = -101;

struct ParagraphForm {
  std::string keyword;
  Heading heading = Heading::plain;
  Sentences sentences;
  /// In place of `sentences`: a code of IU_GSKWTN.
  Word selected_table = 0;
  /// 0 stands for the paragraph's row in the table.
  Word number = 0;
  /// Whether its body may hold lines of in-line Fortran; see Reader::take_fortran.
  bool takes_fortran = false;
};

// The columns that only the parser reads.
inline constexpr Word kHeadingColumn = 5;
inline constexpr Word kFortranColumn = 6;
inline constexpr Word kLeadingIdsColumn = 5;
inline constexpr Word kPreviousIdColumn = 11;

/// Defines tables in the running engine, under codes from 10000 on.
class Language {
 public:
  /// Returns the paragraph's number. It replaces an earlier one with the same keyword.
  Word add_paragraph(const ParagraphForm& paragraph);
  /// Returns the model's row.
  Word add_block_model(const std::string& keyword, const Sentences& sentences);

  // For tables that other tables refer to. Each returns the new code.
  Word add_sentences(const Sentences& sentences);
  Word add_keywords(const Keywords& keywords);
  Word new_code() { return next_code_++; }

 private:
  Word next_code_ = 10'000;
  Word paragraph_table_ = new_code();
  Word model_table_ = new_code();
  std::vector<standin::ParagraphDefinition> paragraphs_;
  std::vector<standin::Row> block_models_;
};

/// A real that is missing unless it is entered.
standin::KeywordDefinition quantity(const char* keyword, Word units_type);

/// The paragraphs of the example host.
void add_sample_paragraphs(Language& language);

}  // namespace flowdeck::host
