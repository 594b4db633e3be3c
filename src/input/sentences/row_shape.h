/// How the values of a tertiary keyword are stored: storage classes, widths and empty values.
#pragma once

#include <vector>

#include "shared/records/keyword_tables.h"

namespace flowdeck {

enum class Storage : Word { none, integer, short_text, name, owned_record, real, reference, table_symbol };

/// `none` also for a code that is no data type.
inline Storage storage_of(Word data_type) {
  const std::span<const Word> classes = span_of(&IU_ISTORN[1], IU_ISTORN[0]);
  return data_type >= 1 && data_type <= std::ssize(classes) ? Storage{classes[data_type - 1]} : Storage::none;
}

constexpr Word width_of(Storage storage) {
  if (storage == Storage::none) return 0;
  return storage == Storage::name ? 2 : 1;
}

/// Whether a sentence as entered can hold the pair. Only a record pairs with a real, and in that order.
constexpr bool can_pair(Storage first, Storage second) {
  if (second == Storage::none) return true;
  if (first == Storage::real || second == Storage::owned_record) return false;
  return (first == Storage::owned_record) == (second == Storage::real);
}

/// Appends what stands for "not entered" among integer words.
inline void append_empty(Storage storage, std::vector<Word>& words) {
  const bool is_text = storage == Storage::short_text || storage == Storage::name;
  for (Word k = 0; k < width_of(storage); ++k) words.push_back(is_text ? no_id().words[k] : imiss());
}

/// What a row of a keyword table says about the storage of its values.
struct RowShape {
  Word number;
  Word first_type;
  Word second_type;
  bool paired;
  bool is_list;

  Storage first() const { return storage_of(first_type); }
  Storage second() const { return paired ? storage_of(second_type) : Storage::none; }
  bool has_bad_second_type() const { return paired && second() == Storage::none; }
  bool is_real() const { return first() == Storage::real; }
  /// Each value begins with the ID of a record that belongs to the sentence. A subobject's text record
  /// gives way to a number once the name is converted.
  bool owns_records() const {
    const DataType type{first_type};
    return type == DataType::text_record || type == DataType::subobject;
  }
  /// The words of one value.
  Word width() const { return width_of(first()) + width_of(second()); }
};

using RowShapes = std::vector<RowShape>;

/// The rows of a keyword table.
inline RowShapes shapes_of(const TKWTable& table) {
  std::vector<Word> layout(2 * table.column_count());
  DMS_DECODE(table.id(), layout.data(), layout.data() + table.column_count());

  enum Column : Word { kFirstType = 4, kSecondType, kPairsFlag, kListFlag };
  RowShapes shapes;
  shapes.reserve(table.count());
  for (const Word row : one_to(table.count())) {
    const auto cell = [&](Column column) { return word_at(layout[column - 1] + row - 1); };
    shapes.push_back({row, cell(kFirstType), cell(kSecondType), cell(kPairsFlag) == 1, cell(kListFlag) == 1});
  }
  return shapes;
}

/// The rows of a keyword table that is known by its ID or its code; none for 0. A table read by its code is
/// the engine's copy, and goes back at once.
inline RowShapes shapes_of(Word table_id_or_code) {
  if (table_id_or_code == 0) return {};
  if (is_record_id(table_id_or_code)) return shapes_of(TKWTable{table_id_or_code});
  return shapes_of(Borrowed<TKWTable>{table_id_or_code});
}

/// Frees the records named by `count` values that lie `stride` words apart, each by its first word.
inline void release_owned(const Word* values, Word count, Word stride) {
  for (Word k = 0; k < count; ++k) {
    if (is_record_id(values[k * stride])) release(values[k * stride]);
  }
}

/// The same for a row as entered, where a paired value that begins with a record takes two words.
inline void release_entered(const RowShape& row, const Word* values, Word count) {
  release_owned(values, count, row.paired ? 2 : 1);
}

}  // namespace flowdeck
