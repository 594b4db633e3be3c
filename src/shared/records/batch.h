/// The state of a batch level, which the engine makes and fills.
#pragma once

#include <array>

#include "shared/hierarchy.h"
#include "shared/records/objects.h"

namespace flowdeck {

struct BatchDependency {
  Word object;
  Word companion;
};

/// A batch block, or an equation-oriented one, which keeps its records in other words.
struct BATBLK : FlowsheetObject {
  using FlowsheetObject::FlowsheetObject;
  bool is_sequential() const { return kind() == node_kinds().batch_block(); }
  Word& message_buffer() const { return word(15); }

  Word& restored() const { return data().word(6); }
  std::span<Word> owned_records() const { return data().words(40, 10); }
  Word& sequential_tasks() const { return data().word(44); }
  Word& group_pairs() const { return data().word(45); }
  Word active_tasks() const { return is_sequential() ? sequential_tasks() : data().word(41); }
  Word timed_assignments() const { return is_sequential() ? data().word(46) : 0; }
  Word controller_outputs() const { return data().word(is_sequential() ? 49 : 40); }
  std::span<BatchDependency> dependencies() const {
    return data().fields<BatchDependency>(50, data().word(9));
  }

  // What the conversion library is handed.
  Word& index_count() const { return data().word(10); }
  Word& value_count() const { return data().word(11); }
  Word saved_values() const { return data().word(is_sequential() ? 47 : 42); }
  Word* first_indexes() const { return data().address(50 + 2 * data().word(9)); }
  Word* second_indexes() const { return first_indexes() + index_count(); }
  Real* first_values() const { return &real(20 + 4 * value_count()); }
  Real* second_values() const { return &real(20 + 5 * value_count()); }
};

/// What a task does: three areas of actions, each a grid of variables named by their two words.
struct TaskActionArea : Words {
  static constexpr Word kAreas = 3;

  using Words::Words;
  Word& row_count() const { return word(10); }
  /// From 1: the word where the entries of `area` (0 to 2) begin.
  Word& first_entry(Word area) const { return word(kFirstEntryWords[area]); }
  Word& column_count(Word area) const { return word(kColumnCountWords[area]); }

 private:
  static constexpr std::array<Word, kAreas> kFirstEntryWords{19, 26, 34};
  static constexpr std::array<Word, kAreas> kColumnCountWords{23, 31, 38};
};

struct TSKREC : Record {
  using Record::Record;
  Name& name() const { return field<Name>(2); }
  std::span<Word> slots() const { return list(5, 6); }
  TaskActionArea actions() const { return TaskActionArea{address(word(8))}; }
  bool is_active() const { return actions().word(2) != 0; }
  std::array<Word, 3> owned_records() const { return {word(4), actions().word(0), actions().word(3)}; }
  Word& changed() const { return word(9); }
  Word& element_count() const { return word(10); }
  Word& value_store() const { return word(11); }
};

/// What a task set its variables to, and what they held before.
class TSKSTO : public Record {
 public:
  explicit TSKSTO(const TSKREC& task) : Record(task.value_store()), elements_(task.element_count()) {}
  /// Variables and elements count from 0.
  bool has_changed(Word variable) const { return word(elements_ + variable) > 0; }
  Real& value_set(Word element) const { return real(element); }
  Real& value_before(Word element) const { return real(elements_ + element); }

 private:
  Word elements_;
};

struct TimedAssignment {
  Words integers;
  Words reals;

  Word& slot() const { return integers.word(0); }
  bool is_step() const { return integers.word(2) == 0; }
  bool is_linear() const { return integers.word(2) == 1; }
  /// Negative until the assignment has started.
  Real& start_time() const { return reals.field<Real>(0); }
  Real& start_value() const { return reals.field<Real>(1); }
  Real& target() const { return reals.field<Real>(2); }
  Real& duration() const { return reals.field<Real>(3); }
  Real& last_value() const { return reals.field<Real>(4); }
  Real& prior_value() const { return reals.field<Real>(5); }
};

struct ControllerOutput {
  Words integers;
  Words reals;

  Word& slot() const { return integers.word(0); }
  Real& prior_value() const { return reals.field<Real>(0); }
  Real& last_value() const { return reals.field<Real>(1); }
};

/// Rows with an integer and a real part. The header ends with the widths of the two.
template <class Row, Word Header>
struct BatchTable : Record, Numbered<BatchTable<Row, Header>> {
  using Record::Record;
  Word& count() const { return word(0); }
  Row operator[](Word row) const {
    return {Words{address(Header + (row - 1) * word(Header - 2))},
            Words{&word_at(real_location() + (row - 1) * word(Header - 1))}};
  }
};
using ASGTAB = BatchTable<TimedAssignment, 4>;
using OUTTAB = BatchTable<ControllerOutput, 3>;

// The selectors of IU_RESET_BATCH that are no object kind.
inline constexpr Word kIfActiveTask = -1;
inline constexpr Word kAlwaysRestore = -99;

}  // namespace flowdeck
