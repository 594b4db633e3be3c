/// The small records that name a resolved variable: its name after a header, and the label record that
/// reports show for it.
#pragma once

#include <algorithm>
#include <span>

#include "shared/record.h"

namespace flowdeck {

/// A name after a header of five words.
struct NameRecord : Record {
  using Record::Record;
  static constexpr Word kTextStart = 5;
  /// 1 for an equation-oriented name.
  Word& equation_oriented() const { return word(4); }
  std::span<Word> text() const { return words(kTextStart, size() - kTextStart); }
};

/// A new name record of `text`, blank-padded to `least_words`; `flag`, when set, marks it
/// equation-oriented.
inline Word make_name_record(std::span<const Word> text, Word least_words = 0, Word flag = 0) {
  const Word size = std::max<Word>(std::ssize(text), least_words) + NameRecord::kTextStart;
  const NameRecord record = allocate<NameRecord>(size);
  std::ranges::fill(record.text(), kBlankWord);
  std::ranges::copy(text, record.text().begin());
  if (flag != 0) record.equation_oriented() = flag;
  return record.id();
}

/// The 26-word record that labels a variable in reports.
struct LabelRecord : Record {
  using Record::Record;
  static constexpr Word kSize = 26;
  static constexpr Word kMaxLabels = 4;

  Word& id_count() const { return word(0); }
  Keyword& sentence() const { return field<Keyword>(1); }
  Keyword& keyword() const { return field<Keyword>(4); }
  /// The element number, as text.
  Word& element() const { return word(7); }
  Name& entered_id(Word index) const { return field<Name>(8 + 2 * index); }
  /// Lies between the IDs and the labels, and is never text.
  Word& separator() const { return word(14); }
  Name& label(Word index) const { return field<Name>(15 + 3 * index); }

  std::span<Word> text_before_separator() const { return words(1, 13); }
  std::span<Word> label_area() const { return words(15, 11); }
};

}  // namespace flowdeck
