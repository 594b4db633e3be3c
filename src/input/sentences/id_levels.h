/// From the IDs that a sentence's entries bear to the slots of its vectors.
#pragma once

#include "input/sentences/reading.h"

namespace flowdeck {

/// The ID rows come first in the keyword table. One of them may be a list of the IDs that were entered;
/// the others are arrays that the ID indexes. The first array varies fastest and the list slowest.
struct IdLayout {
  Word id_rows;
  Word list_row;  ///< 0: none.

  bool has_list() const { return list_row != 0; }
  bool arrays_only() const { return id_rows > 0 && !has_list(); }
  Word first_keyword_row() const { return id_rows + 1; }
};

inline constexpr Word kLastSentenceMode = 9;

/// For modes 1 to 9.
IdLayout layout_of(Word mode);

struct Slots {
  /// For each slot, the position of its value in a row's Source.
  std::vector<Word> positions;
  /// The values that the earlier results hold for each row.
  Word earlier_count = 0;
  /// The listed IDs, or without a list the slots.
  Word count_word = 0;
  /// The sentence has nothing to store but its array sizes.
  bool blank = false;

  Word count() const { return std::ssize(positions); }
};

/// Checks the IDs, appends a word for each ID row to the index, and assigns the slots. None after an error.
std::optional<Slots> assign_slots(const Reading& reading, IdLayout layout);

/// Stores a vector for each keyword, with a slot for every combination of IDs. False when the sentence
/// failed.
bool read_indexed_sentence(Reading reading, IdLayout layout, bool sort_ids);

}  // namespace flowdeck
