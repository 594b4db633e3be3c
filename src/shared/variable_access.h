/// The accessed-variable tables and vectors, as the variable-access library hands them out.
///
/// Adding a row or elements may move a table or vector, so locate it again afterwards.
#pragma once

#include "shared/records/accessed_variables.h"
#include "shared/records/globals.h"

namespace flowdeck {

enum class TablePart : Word { variables = 1, specs = 2, tears = 3, calculators = 5 };
enum class AccessMode : Word { locate = 1, add = 2 };

struct PartLayout {
  Word first = 0;
  Word width = 0;
  Word count = 0;
  Word second = 0;
  Word second_width = 0;
  Word second_count = 0;
  Word new_row = 0;  ///< Only after `AccessMode::add`.
};

PartLayout locate_part(TablePart part, AccessMode mode);

/// The two parallel tables of a part.
template <TablePart Part, class First, class Second>
struct AccessTable {
  explicit AccessTable(AccessMode mode = AccessMode::locate) : layout(locate_part(Part, mode)) {}

  Entries<First> entries() const { return {&word_at(layout.first), layout.width, layout.count}; }
  Entries<Second> details() const { return {&word_at(layout.second), layout.second_width, layout.count}; }
  First operator[](Word row) const { return entries()[row]; }
  Word new_row() const { return layout.new_row; }

  PartLayout layout;
};

using VariableTable = AccessTable<TablePart::variables, ACCTAB, ACCTB2>;
using SpecTable = AccessTable<TablePart::specs, SPCTAB, SpecDetail>;
using TearTable = AccessTable<TablePart::tears, Tear, Entry>;
using CalculatorTable = AccessTable<TablePart::calculators, Calculator, CalculatorDetail>;

enum class VectorKind : Word { slots = 1, offsets, codes, reals, defaults, conversions, directory };

/// Entries store a position: the number of elements that come before their own.
class AccessVector {
 public:
  explicit AccessVector(VectorKind kind) : AccessVector(kind, AccessMode::locate, 0) {}
  /// Appends `count` elements, at `new_position()`.
  AccessVector(VectorKind kind, Word count) : AccessVector(kind, AccessMode::add, count) {}

  Word location() const { return location_; }
  Word length() const { return length_; }
  Word new_position() const { return new_position_; }
  FSOPT descriptor() const { return FSOPT{At{descriptor_}}; }

  Word& at(Word position) const { return word_at(location_ + position); }
  std::span<Word> words(Word position, Word count) const { return span_of(&at(0) + position, count); }
  std::span<Real> reals(Word position, Word count) const {
    return span_of(&real_at(location_) + position, count);
  }

 private:
  AccessVector(VectorKind kind, AccessMode mode, Word count);

  Word location_ = 0;
  Word length_ = 0;
  Word new_position_ = 0;
  Word descriptor_ = 0;
};

/// A variable code taken apart.
struct DecodedVariable {
  explicit DecodedVariable(Word code);
  Word area = 0;
  Word type = 0;
  Word element = 0;
  Word convergence_class = 0;
};

/// Words that the engine's translators and ours exchange. Each family of routines has its own use for them.
struct SemanticWords : Words {
  using Words::Words;
  Word& added_row() const { return word(0); }
  Word& first_pending_deletion() const { return word(1); }
  Word& last_pending_deletion() const { return word(2); }
  Word& tear_variable_total() const { return word(16); }
};
inline SemanticWords semantic_words() { return SemanticWords{IU_WSEM}; }

}  // namespace flowdeck
