// Folding a repeated sentence into its first occurrence: keyword by keyword, the last value entered wins.

#include "flowdeck/input.h"
#include "input/sentences/packing_messages.h"
#include "input/sentences/repeats.h"
#include "input/sentences/sentence_values.h"
#include "platform/conversion.h"

namespace flowdeck {
namespace {

constexpr Reporter kPacks0{"PACKS0", Level::system};
constexpr Reporter kPacs0n{"PACS0N", Level::system};

/// Reports the row's faults. A row with only a bad second type can still be stored, as unpaired.
bool can_store(const RowShape& row, const Reporter& reporter) {
  const bool has_storage = row.first() != Storage::none;
  if (!has_storage) report_while_folding(reporter, TypeFault::first_type, row);
  if (row.has_bad_second_type()) report_while_folding(reporter, TypeFault::second_type, row);
  if (!has_storage) return false;
  if (can_pair(row.first(), row.second())) return true;
  report_while_folding(reporter, TypeFault::pair, row);
  return false;
}

void discard(const Sentence& sentence, const RowShape& row) {
  if (!sentence.has(row.number)) return;
  if (row.owns_records()) release_owned(row, &sentence.value(row.number), sentence.count(row.number));
  sentence.count(row.number) = 0;
}

void copy_row(const Sentence& source, const RowShape& row, SentenceValues& values) {
  const Word count = source.count(row.number);
  const Word position = source.position(row.number);
  if (position > 0) {
    values.set(row.number, count, source.integers().words(position, count * row.width()));
  } else {
    values.set(row.number, count, source.real_values().reals(-position, count * row.width()));
  }
}

void fold(const Sentence& repeat, const Sentence& first, const RowShapes& rows, const Reporter& reporter) {
  parser().sentence_keyword() = current_sentences()[repeat.number()].keyword();
  SentenceValues values{first, first.leading_ids()};
  for (const RowShape& row : rows) {
    const bool overridden = repeat.has(row.number);
    if (overridden) discard(first, row);
    const Sentence& source = overridden ? repeat : first;
    if (!source.has(row.number)) continue;
    if (can_store(row, reporter)) {
      copy_row(source, row, values);
    } else {
      discard(source, row);
    }
  }
  values.finish();
  release_value_records(repeat);
  release(repeat.id());
}

/// Sentences whose number is among `kept_apart` are not folded.
void fold_repeats(const Paragraph& paragraph, std::span<const Word> kept_apart, const Reporter& reporter) {
  if (paragraph.sentence_count() == 0) return;
  Regrouping regrouping{paragraph};
  const auto has_integers = [](const Sentence& sentence) { return sentence.integers_id() != 0; };
  for (const Repeats& group : regrouping.groups(has_integers)) {
    if (group.sentences.size() == 1) continue;
    const Sentence& first = group.sentences.front();
    if (!kept_apart.empty() &&
        PPUTL_KIVEC(first.number(), kept_apart.data(), 1, std::ssize(kept_apart)) != 0) {
      continue;
    }
    const RowShapes rows = shapes_of(group.table);
    for (const Sentence& repeat : std::span{group.sentences}.subspan(1)) fold(repeat, first, rows, reporter);
    regrouping.replace(group, first);
  }
}

}  // namespace

void IU_PACKS0(const Word& paragraph_location) noexcept {
  fold_repeats(Paragraph{At{paragraph_location}}, {}, kPacks0);
}

void IU_PACS0N(const Word& paragraph_location, const Word& count, const Word* kept_apart) noexcept {
  fold_repeats(Paragraph{At{paragraph_location}}, span_of(kept_apart, count), kPacs0n);
}

}  // namespace flowdeck
