/// Sizes the variables that a table describes, and gives them their room.
#include <optional>

#include "flowdeck/input.h"
#include "shared/records/keyword_tables.h"
#include "shared/scopes.h"

namespace flowdeck {
namespace {

struct VariableRow : TableRow {
  using TableRow::TableRow;
  Name& name() const { return cell<Name>(1); }
  Word& first_label() const { return cell(3); }
  Word& first_argument() const { return cell(4); }
  Word& second_label() const { return cell(5); }
  Word& second_argument() const { return cell(6); }
};

/// A variable whose elements start out as copies of a sub-table.
struct PatternRow : VariableRow {
  using VariableRow::VariableRow;
  Word& sub_table() const { return cell(2); }
};

/// Array 3 comes first in the layout; the others overlay one another after it.
constexpr Word kLeadingArray = 3;

/// A variable in a work array, or the marker that opens a group of variables which share their room.
struct WorkRow : VariableRow {
  using VariableRow::VariableRow;
  Word& type_code() const { return cell(2); }
  bool is_integer() const { return type_code() % 10 == 1; }
  /// Codes above 39 stay in array 3 too: moved with the overlaid arrays, they would end beyond the total.
  Word array() const { return std::clamp<Word>(type_code() / 10, 0, kLeadingArray); }
  bool opens_group() const { return first_label() / 10'000'000 == 6; }
  Word group_size() const { return first_argument(); }
};

struct Dimensions {
  Word first;
  Word second;
  Word size() const { return first * second; }
};

/// Evaluates dimension labels in the caller's context, and tells the engine whose they are meanwhile.
class Labels {
 public:
  Labels(const Word* values, Word value_count, Word context)
      : values_(values), value_count_(value_count), context_(context) {}

  Dimensions of(const VariableRow& row, Word selector) const {
    settings().labelled_variable() = row.name();
    return {count(row.first_label(), row.first_argument(), selector),
            count(row.second_label(), row.second_argument(), selector)};
  }

 private:
  Word count(const Word& label, const Word& argument, Word selector) const {
    return IVAB_IVALAB(label, argument, values_, value_count_, context_, selector);
  }

  Restored<Name> labelled_variable_{settings().labelled_variable()};
  const Word* values_;
  Word value_count_;
  Word context_;
};

/// Copies the pattern as many whole times as it fits into `length` words, the first dimension of a block.
void repeat(std::span<const Word> pattern, std::span<Word> block, Word length) {
  if (pattern.empty() || length <= 0) return;
  for (auto room = block.first(length); room.size() >= pattern.size(); room = room.subspan(pattern.size())) {
    std::ranges::copy(pattern, room.begin());
  }
}

Word reals_for(Word words) { return (words + words_per_real() - 1) / words_per_real(); }

class WorkArray {
 public:
  /// Makes room where the open group begins. Returns the position, from 1, in integers or in reals.
  Word place(Word size, bool is_integer) {
    reach_ = std::max(reach_, used_ + (is_integer ? size : size * words_per_real()));
    return (is_integer ? used_ : used_ / words_per_real()) + 1;
  }

  /// Moves past the largest member of the group; after an integer, on to where a real may begin.
  void end_group(bool align) { used_ = align ? reals_for(reach_) * words_per_real() : reach_; }

  /// In words. A group that the table leaves open has its room too, or its rows would end beyond the total.
  Word length() const { return reach_ > used_ ? reals_for(reach_) * words_per_real() : used_; }

 private:
  Word used_ = 0;
  Word reach_ = 0;
};

using WorkArrays = std::array<WorkArray, kLeadingArray + 1>;

WorkArrays place_variables(const Table<WorkRow>& table, const Labels& labels, NumberedWords<1> positions) {
  WorkArrays arrays;
  Word left_in_group = 1;
  for (const WorkRow row : table) {
    if (row.opens_group()) {
      left_in_group = row.group_size();
      continue;
    }
    WorkArray& array = arrays[row.array()];
    positions.word(row.number()) = array.place(labels.of(row, row.number()).size(), row.is_integer());
    if (--left_in_group <= 0) {
      array.end_group(row.is_integer());
      left_in_group = 1;
    }
  }
  return arrays;
}

}  // namespace

void IU_SIZRDR(const Word& table_location, Word& record, Word& location, const Word* values,
               const Word& value_count, const Word& context, Word& total) noexcept {
  constexpr Word kNoRow = -2;
  const Labels labels{values, value_count, context};
  std::optional<Record> blocks;
  Word sum = 0;
  Word next = 0;
  for (const PatternRow row : Table<PatternRow>{At{table_location}}) {
    const Dimensions dimensions = labels.of(row, kNoRow);
    const Word size = dimensions.size();
    sum += size;
    // A negative size lowers the total, but would move the next block back over this one.
    if (size <= 0 || row.sub_table() == 0) continue;

    const Borrowed<> pattern{row.sub_table()};
    const Word length = std::max(sum, next + size);
    if (blocks) {
      blocks->resize(length);
    } else {
      blocks = allocate(length);
    }
    repeat(pattern.words(), blocks->words(next, size), dimensions.first);
    next += size;
  }
  // Rows without a sub-table after the last one still count, and a caller may index up to the total.
  if (blocks && blocks->size() < sum) blocks->resize(sum);
  record = blocks ? blocks->id() : 0;
  location = blocks ? blocks->location() : 0;
  total = sum;
}

void IU_WARDR(const Word& table_location, const Word& positions_location, const Word* values,
              const Word& value_count, const Word& context, Word& total) noexcept {
  const Table<WorkRow> table{At{table_location}};
  const NumberedWords<1> positions{&word_at(positions_location)};
  const WorkArrays arrays = place_variables(table, Labels{values, value_count, context}, positions);

  const Word leading = arrays[kLeadingArray].length();
  for (const WorkRow row : table) {
    if (row.array() != kLeadingArray)
      positions.word(row.number()) += row.is_integer() ? leading : reals_for(leading);
  }
  total = leading + std::max({arrays[0].length(), arrays[1].length(), arrays[2].length()});
}

// The engine opens and closes the data files itself, so there is nothing to do for any of them.
void IU_CLDFMS() noexcept {}

}  // namespace flowdeck
