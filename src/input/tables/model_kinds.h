/// Where the system definition keeps the sentence tables of each kind of model.
#pragma once

#include <array>
#include <string_view>

#include "shared/records/keyword_tables.h"

namespace flowdeck {

enum class ModelKind : Word {
  block = 1,
  substream_attribute,
  stream_attribute,
  cost_block,
  utility,
  convergence,
  economic_evaluation,
  reaction,
  objective,
  controller,
  equipment,
};

/// The fields that end in `_word` are words of the system definition; 0 where the kind has none.
struct ModelKindLayout {
  std::string_view label;
  Word models_word;       ///< Holds the code of the table of models.
  Word key_columns;       ///< A model is known by any of so many leading columns.
  Word sentences_column;  ///< Holds the code of the model's own sentence table.
  Word common_word = 0;   ///< Holds the code of the sentences that all models of the kind share.
  Word count_word = 0;    ///< Holds the number of rows before a model's first sentence...
  Word uncounted = 0;     ///< ...less so many.
};

inline constexpr std::array<ModelKindLayout, 11> kModelKinds{{
    {"UOS MODEL", 0, 2, 5, 21, 19, 1},
    {"SUBSTREAM ATTR TYPE", 27, 1, 2},
    {"STREAM ATTR TYPE", 30, 1, 2},
    {"COST BLOCK MODEL", 15, 2, 4, 82, 80},
    {"UTILITY TYPE", 18, 2, 3, 88},
    {"CONVERGENCE MODEL", 79, 2, 5, 94, 92},
    {"ECON EVAL SKW", 108, 1, 2},
    {"REACTION MODEL", 152, 3, 4},
    {"OBJECTIVE", 165, 3, 4},
    {"CONTROLLER", 170, 3, 4, 173, 171},
    {"EQUIPMENT", 178, 3, 4, 181, 179},
}};

constexpr bool exists(ModelKind kind) { return kind >= ModelKind::block && kind <= ModelKind::equipment; }
constexpr const ModelKindLayout& layout_of(ModelKind kind) { return kModelKinds[code_of(kind) - 1]; }

/// The last request for a sentence table, and its answer.
struct LastRequest : Words {
  using Words::Words;
  Word& code() const { return word(0); }
  Name& first() const { return field<Name>(1); }
  Packed<4>& second() const { return field<Packed<4>>(3); }
  Word& row() const { return word(7); }
};
inline LastRequest last_request() { return LastRequest{IU_SKWSAV}; }

}  // namespace flowdeck
