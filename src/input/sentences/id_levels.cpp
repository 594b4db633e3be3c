#include "input/sentences/id_levels.h"

#include <unordered_map>

#include "input/sentences/value_messages.h"

namespace flowdeck {
namespace {

constexpr IdLayout kLayouts[kLastSentenceMode] = {{0, 0}, {1, 1}, {1, 0}, {2, 1}, {2, 2},
                                                  {2, 0}, {3, 1}, {3, 2}, {3, 0}};
constexpr Word kMostIdRows = 3;

/// An ID can set the size of its array, so a slip of the pen must not ask for all memory.
constexpr Word kMostSlots = Word{1} << 24;

/// Stops just above `kMostSlots`, and so cannot overflow.
Word times(Word a, Word b) {
  constexpr Word kTooMany = kMostSlots + 1;
  return std::min(std::min(a, kTooMany) * std::min(b, kTooMany), kTooMany);
}

/// One number for each ID row; 1 for a row that is no array.
struct PerRow {
  std::array<Word, kMostIdRows> numbers{1, 1, 1};

  Word& operator[](Word row) { return numbers[row - 1]; }
  Word operator[](Word row) const { return numbers[row - 1]; }
};

/// The sizes of the arrays, which together make the slots of one listed ID.
struct Grid : PerRow {
  Word cells() const { return times(times(numbers[0], numbers[1]), numbers[2]); }

  /// From 0; none for IDs outside the grid.
  std::optional<Word> cell_of(const PerRow& ids) const {
    Word cell = 0;
    for (Word row = kMostIdRows; row >= 1; --row) {
      if (ids[row] < 1 || ids[row] > (*this)[row]) return std::nullopt;
      cell = cell * (*this)[row] + ids[row] - 1;
    }
    return cell;
  }

  PerRow ids_of(Word cell) const {
    PerRow ids;
    for (const Word row : one_to(kMostIdRows)) {
      ids[row] = cell % (*this)[row] + 1;
      cell /= (*this)[row];
    }
    return ids;
  }
};

struct Groups {
  /// For each distinct ID, in the order of first appearance, the last position that holds it.
  std::vector<Word> last_positions;
  /// For each position, the rank of its ID, from 0.
  std::vector<Word> ranks;
};

Groups GSNGRP(const Source<Word>& ids) {
  Groups groups;
  std::unordered_map<Word, Word> rank_of;
  for (const std::span<const Word> part : {ids.earlier, std::span<const Word>{ids.entered}}) {
    for (const Word id : part) {
      const Word rank = rank_of.try_emplace(id, std::ssize(rank_of)).first->second;
      groups.ranks.push_back(rank);
      groups.last_positions.resize(rank_of.size());
      groups.last_positions[rank] = std::ssize(groups.ranks);
    }
  }
  return groups;
}

/// It follows the word of the last row.
Word earlier_count_word(const Reading& reading) {
  const Word rows = reading.table.count();
  return rows > 0 ? std::max<Word>(reading.earlier.word_of(reading.table[rows], 1), 0) : 0;
}

class IdLevels {
 public:
  IdLevels(const Reading& reading, IdLayout layout) : reading_(reading), layout_(layout) {
    for (const Word row : one_to(layout.id_rows)) {
      if (reading.sentence) ids_[row - 1] = reading.sentence->vector(row);
      if (row == layout.list_row) {
        list_limit_ = list_limit();
      } else {
        array_rows_.push_back(row);
        own_[row] = std::max<Word>(reading.label_count(reading.table[row], layout.first_keyword_row()), 0);
      }
    }
  }

  std::optional<Slots> assign() {
    if (reading_.sentence && !check_ids()) return std::nullopt;
    grid_ = own_;
    if (reading_.merging) take_earlier_sizes();
    if (!ids_fit()) return std::nullopt;
    if (layout_.has_list()) groups_ = GSNGRP(listed_ids());

    const Word group_count = layout_.has_list() ? std::ssize(groups_.last_positions) : 1;
    const Word slot_count = times(group_count, grid_.cells());
    const Word earlier_count = times(earlier_groups_, earlier_.cells());
    if (std::max(slot_count, earlier_count) > kMostSlots) {
      report_too_many_slots(kMostSlots);
      return std::nullopt;
    }

    Slots slots{std::vector<Word>(slot_count), earlier_count, layout_.has_list() ? group_count : slot_count};
    slots.blank = slots.count_word == 0 && (!reading_.sentence || layout_.id_rows > 1);
    if (slot_count > 0) {
      place_earlier_values(slots);
      place_entries(slots);
    }
    store_id_words();
    return slots;
  }

 private:
  std::span<Word> ids(Word row) const { return ids_[row - 1]; }
  bool sized_by_ids(Word row) const { return reading_.table[row].label() == kLargestValueLabel; }

  Word list_limit() const {
    if (layout_.id_rows == 1 && sized_by_ids(layout_.list_row)) return no_limit();
    return reading_.upper_limit(reading_.table[layout_.list_row], layout_.first_keyword_row());
  }

  bool check_row(Word row, Word label, Word& limit) const {
    check_id_type(reading_.table[row]);
    return CHKID(ids(row), reading_.table[row], reading_.context, label, limit);
  }

  bool check_ids() {
    if (layout_.has_list()) {
      // Beside a single array, the list's limit stands whatever its label.
      const Word label = layout_.id_rows == 2 ? -1 : reading_.table[layout_.list_row].label();
      if (!check_row(layout_.list_row, label, list_limit_)) return false;
    }
    for (const Word row : array_rows_) {
      if (!check_row(row, reading_.table[row].label(), own_[row])) return false;
      own_[row] = std::max<Word>(own_[row], 0);
    }
    return true;
  }

  /// Arrays keep their earlier size, but under a list only those whose size no label dictates.
  void take_earlier_sizes() {
    const EarlierResults& earlier = reading_.earlier;
    for (const Word row : array_rows_) {
      earlier_[row] = std::max<Word>(earlier.word_of(reading_.table[row]), 0);
      if (layout_.arrays_only() || sized_by_ids(row)) grid_[row] = std::max(own_[row], earlier_[row]);
    }
    if (earlier_.cells() == 0) return;
    earlier_groups_ = layout_.has_list() ? earlier_count_word(reading_) : 1;
  }

  /// Capping lets negative and missing IDs through, and some types are never capped.
  bool ids_fit() const {
    for (const Word row : array_rows_) {
      for (const Word id : ids(row)) {
        if (id >= 0 && id <= grid_[row]) continue;
        report_id_without_slot(reading_.table[row].keyword(), id, grid_[row]);
        return false;
      }
    }
    return true;
  }

  Source<Word> listed_ids() const {
    Source<Word> source{.entered = ids(layout_.list_row)};
    if (earlier_groups_ > 0) {
      const Word position = reading_.earlier.word_of(reading_.table[layout_.list_row]);
      source.earlier = reading_.earlier.values(position, earlier_groups_);
    }
    return source;
  }

  /// `holder` counts from 0 through the earlier listed IDs and on through the entries.
  void place(Slots& slots, Word holder, const PerRow& array_ids, Word position) const {
    const Word group = layout_.has_list() ? groups_.ranks[holder] : 0;
    if (const auto cell = grid_.cell_of(array_ids)) slots.positions[group * grid_.cells() + *cell] = position;
  }

  void place_earlier_values(Slots& slots) const {
    const Word cells = earlier_.cells();
    for (Word slot = 0; slot < slots.earlier_count; ++slot) {
      place(slots, slot / cells, earlier_.ids_of(slot % cells), slot + 1);
    }
  }

  void place_entries(Slots& slots) const {
    for (Word entry = 0; entry < std::ssize(ids(1)); ++entry) {
      PerRow array_ids;
      for (const Word row : array_rows_) array_ids[row] = ids(row)[entry];
      place(slots, earlier_groups_ + entry, array_ids, slots.earlier_count + entry + 1);
    }
  }

  void store_id_words() const {
    for (const Word row : one_to(layout_.id_rows)) {
      if (row == layout_.list_row) {
        store_listed_ids();
      } else {
        const bool shows_merged_size = layout_.has_list() || (sized_by_ids(row) && !reading_.sentence);
        index_words().append(shows_merged_size ? grid_[row] : own_[row]);
      }
    }
  }

  void store_listed_ids() const {
    const Word count = std::ssize(groups_.last_positions);
    if (count == 0) return index_words().append(0);
    const Pointer list = reserve_vector<Word>(count);
    reading_.fill(vector_at<Word>(list, count), listed_ids(), groups_.last_positions,
                  reading_.table[layout_.list_row]);
    index_words().append(list);
  }

  const Reading& reading_;
  IdLayout layout_;
  std::array<std::span<Word>, kMostIdRows> ids_;
  std::vector<Word> array_rows_;
  Word list_limit_ = 0;
  Grid own_;      ///< By the labels and this sentence's IDs.
  Grid earlier_;  ///< Of the earlier results.
  Grid grid_;     ///< Of the slots.
  Word earlier_groups_ = 0;
  Groups groups_;
};

/// Without IDs every entry has a slot, and entries replace the earlier values as a whole.
Slots slots_by_entry(const Reading& reading) {
  const Word earlier = !reading.sentence && reading.merging ? earlier_count_word(reading) : 0;
  const Word count = reading.sentence ? reading.sentence->entry_count() : earlier;
  return {first_positions(count), earlier, count, count == 0};
}

}  // namespace

IdLayout layout_of(Word mode) { return kLayouts[mode - 1]; }

std::optional<Slots> assign_slots(const Reading& reading, IdLayout layout) {
  if (layout.id_rows == 0) return slots_by_entry(reading);
  return IdLevels{reading, layout}.assign();
}

}  // namespace flowdeck
