// Mode 1 packing: the repeats of a sentence become one sentence with a vector for each keyword.

#include "flowdeck/input.h"
#include "input/sentences/packing_messages.h"
#include "input/sentences/repeats.h"
#include "input/sentences/sentence_values.h"

namespace flowdeck {
namespace {

using Entered = std::span<const Sentence>;

std::optional<TypeFault> fault_of(const RowShape& row) {
  if (row.first() == Storage::none) return TypeFault::first_type;
  if (row.has_bad_second_type()) return TypeFault::second_type;
  if (row.is_real() && row.paired && !row.is_list && row.second() != Storage::real) return TypeFault::pair;
  return std::nullopt;
}

/// Reports the first faulty row.
bool can_pack(const RowShapes& rows) {
  return std::ranges::all_of(rows, [](const RowShape& row) {
    const std::optional<TypeFault> fault = fault_of(row);
    if (fault) report_packing_bypassed(*fault, row);
    return !fault;
  });
}

// The words of a row's first `count` values.
std::span<Word> integers_of(const Sentence& sentence, const RowShape& row, Word count) {
  return sentence.integers().words(std::abs(sentence.position(row.number)), count * row.width());
}

std::span<Real> reals_of(const Sentence& sentence, const RowShape& row, Word count) {
  return sentence.real_values().reals(std::abs(sentence.position(row.number)), count * row.width());
}

Word list_vector(Entered sentences, const RowShape& row) {
  const Record vector = allocate(2 * std::ssize(sentences));
  ValueList* entry = &vector.field<ValueList>(0);
  for (const Sentence& sentence : sentences) {
    if (const Word count = sentence.count(row.number); count > 0) {
      *entry = {count, row.is_real() ? store_reals(reals_of(sentence, row, count)).id()
                                     : store(integers_of(sentence, row, count)).id()};
    }
    ++entry;
  }
  return vector.id();
}

Word real_vector(Entered sentences, const RowShape& row) {
  const Word width = row.width();
  const RealRecord vector = allocate_reals(std::ssize(sentences) * width);
  Real* entry = vector.reals().data();
  for (const Sentence& sentence : sentences) {
    entry = sentence.has(row.number) ? std::ranges::copy(reals_of(sentence, row, 1), entry).out
                                     : std::fill_n(entry, width, rmiss());
  }
  return vector.id();
}

Word integer_vector(Entered sentences, const RowShape& row) {
  std::vector<Word> empty;
  append_empty(row.first(), empty);
  append_empty(row.second(), empty);

  const Record vector = allocate(std::ssize(sentences) * row.width());
  Word* entry = vector.address();
  for (const Sentence& sentence : sentences) {
    const Word count = sentence.count(row.number);
    const std::span<const Word> value = count > 0 ? integers_of(sentence, row, 1) : std::span{empty};
    entry = std::ranges::copy(value, entry).out;
    // An entry has room for the first value only.
    if (row.owns_records()) release_entered(row, value.data() + value.size(), count - 1);
  }
  return vector.id();
}

Word vector_of(Entered sentences, const RowShape& row) {
  if (row.is_list) return list_vector(sentences, row);
  return row.is_real() ? real_vector(sentences, row) : integer_vector(sentences, row);
}

/// Uses up the sentences. The records that their values name pass to the result.
Sentence pack(Entered sentences, const RowShapes& rows) {
  const auto packed = allocate<Sentence>(Sentence::packed_size_for(std::ssize(rows)));
  packed.number() = sentences.front().number();
  packed.creator_word() = sentences.front().creator_word();
  packed.entry_count() = std::ssize(sentences);
  packed.leading_ids() = entered_ids(sentences.front());
  for (const RowShape& row : rows) packed.vector_id(row.number) = vector_of(sentences, row);
  for (const Sentence& sentence : sentences) {
    release_value_records(sentence);
    release(sentence.id());
  }
  return packed;
}

bool awaits_packing(const Sentence& sentence) {
  return !sentence.is_packed() && current_sentences()[sentence.number()].mode() != 0;
}

/// Takes out of the chain, up to the paragraph's count, the later sentences that `first` at `place` is
/// packed with.
std::vector<Sentence> take_group(const Paragraph& paragraph, const Sentence& first, Word place, Word& count) {
  std::vector<Sentence> group{first};
  Word* link = &first.next();
  for (Word later = place + 1; *link != 0 && later <= count;) {
    const Sentence candidate{*link};
    if (awaits_packing(candidate) && repeats(candidate, first)) {
      take_out(paragraph, *link, later);
      --count;
      group.push_back(candidate);
    } else {
      link = &candidate.next();
      ++later;
    }
  }
  return group;
}

Word last_of_chain(const Paragraph& paragraph) {
  Word last = 0;
  for (const Sentence sentence : Chain<Sentence>{paragraph.first_sentence()}) last = sentence.id();
  return last;
}

}  // namespace

// The whole chain is walked, for as many sentences as are said to await packing; the repeats of a sentence
// are looked for within the paragraph's count.
void IU_PAKSEN(const Word& paragraph_id) noexcept {
  const Paragraph paragraph{paragraph_id};
  Word& left = parser().sentences_to_pack();
  Word count = paragraph.sentence_count();
  Word* link = &paragraph.first_sentence();
  for (Word place = 1; left != 0 && *link != 0; ++place) {
    const Sentence first{*link};
    // A sentence beyond the list of tables has no rows to pack by.
    const Word table = table_at(paragraph, place);
    if (!awaits_packing(first) || table == 0) {
      link = &first.next();
      continue;
    }
    const RowShapes rows = shapes_of(table);
    if (!can_pack(rows)) break;
    const std::vector<Sentence> group = take_group(paragraph, first, place, count);
    const Word after = first.next();
    const Sentence packed = pack(group, rows);
    packed.next() = after;
    *link = packed.id();
    link = &packed.next();
    left -= std::ssize(group);
  }
  close(paragraph, count, last_of_chain(paragraph));
}

}  // namespace flowdeck
