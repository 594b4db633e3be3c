// Sentences without IDs, read row by row from the form in which they were entered.
#include "input/sentences/reading.h"
#include "input/sentences/value_messages.h"

namespace flowdeck {
namespace {

// Empty when the sentence was not entered. The span is writable, as conversion and capping alter
// the words in place before they are copied to the results.
template <class T>
std::span<T> entered_values(const Reading& reading, const TKWRow& row) {
  if (!reading.sentence) return {};
  if constexpr (std::is_same_v<T, Real>) {
    return reading.sentence->real_values(row.number());
  } else {
    return reading.sentence->values<T>(row.number());
  }
}

bool is_capped(const TKWRow& row) {
  return row.label() != kUnlimitedLabel && row.data_type() != DataType::subobject;
}

/// Without a port to look it up at, a substream or attribute stays a name.
bool stays_a_name(const TKWRow& row) {
  const DataType type = row.data_type();
  return (type == DataType::port_substream || type == DataType::port_attribute) && row.second_type() == 0;
}

/// How many of the entered values the row can take.
Word accepted_length(const Reading& reading, const TKWRow& row, Word entered) {
  // Only labels from 50,000,000 to 59,999,999 limit the length.
  if (!limits_list_length(row.label())) return entered;
  const Word limit = reading.label_count(row, row.number());
  if (limit == no_limit() || limit >= entered) return entered;
  report_excess_values(row.keyword(), limit, entered);
  // A negative limit cannot be a span length, so it becomes 0. With 5 values entered, a limit of 3
  // keeps the first 3.
  return std::max<Word>(limit, 0);
}

template <class T>
bool read_list(const Reading& reading, const TKWRow& row, bool merging) {
  // Reserved before any value is read, so that the row takes up its two words even when the list
  // is empty and store_list leaves them unset.
  const Word pair = index_words().reserve(2);
  const EarlierResults& earlier = reading.earlier;
  if (merging && !reading.sentence && earlier.exist() && earlier.exist<T>()) {
    // The row's own word holds the earlier length and the next one the position, as store_list
    // wrote them: 3 and 17 give values 17 to 19. Both are integer words even for a list of reals,
    // hence the two tests above.
    const Source<T> list{.earlier = earlier.values<T>(earlier.word_of(row, 1), earlier.word_of(row))};
    return reading.store_list(list, row, index_words(), pair);
  }

  const std::span<T> values = entered_values<T>(reading, row);
  const Word length = accepted_length(reading, row, std::ssize(values));
  if constexpr (std::is_same_v<T, Word>) {
    if (length > 0 && !convert_and_fill(values, row, reading.context)) return false;
    if (length > 0 && is_capped(row)) ULINT(values, row.label_argument(), row.keyword());
  }
  return reading.store_list(Source<T>{.entered = values.first(length)}, row, index_words(), pair);
}

template <class T>
bool read_scalar(const Reading& reading, const TKWRow& row, bool merging) {
  const std::span<T> values = entered_values<T>(reading, row);
  // Unlike a list, a scalar left out of a sentence that was entered can still take its earlier
  // value.
  if (values.empty() && merging && reading.earlier.exist<T>()) {
    reserve_scalar<T>() = reading.earlier.values<T>(std::abs(row.position()), 1).front();
    return true;
  }

  if constexpr (std::is_same_v<T, Word>) {
    if (!values.empty()) {
      if (!convert_and_fill(values, row, reading.context)) return false;
      if (is_capped(row)) ULINT(values, reading.label_count(row, row.number()), row.keyword());
    }
  }
  // The count serves as the position, so the last value entered wins: of three values, the third.
  // With none it is 0, which makes the slot a missing value.
  const Word last_entered[] = {std::ssize(values)};
  return reading.fill(std::span{&reserve_scalar<T>(), 1}, Source<T>{.entered = values}, last_entered, row);
}

bool read_row(const Reading& reading, const TKWRow& row) {
  // forces_merge stands first because it also sets the engine's mark, which must happen even when
  // the whole pass merges.
  const bool merging = reading.forces_merge(row) || reading.merging;
  if (row.list_flag() != 0) {
    return with_value_type(row, [&]<class T>(T) { return read_list<T>(reading, row, merging); });
  }
  // Must come before with_value_type, which would read these two types as integer words.
  if (stays_a_name(row)) return read_scalar<Name>(reading, row, merging);
  return with_value_type(row, [&]<class T>(T) { return read_scalar<T>(reading, row, merging); });
}

}  // namespace

bool read_plain_sentence(const Reading& reading) {
  // Rows go in table order, since a label may depend on values read before it.
  return !first_of(reading.table, [&](const TKWRow& row) { return !read_row(reading, row); });
}

}  // namespace flowdeck
