// Folding a repeated sentence into its first occurrence: keyword by keyword, the last value entered wins.

#include <algorithm>
#include <optional>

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
  if (row.owns_records()) release_entered(row, &sentence.value(row.number), sentence.count(row.number));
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
class KeptApart {
 public:
  explicit KeptApart(std::span<const Word> numbers) : numbers_(numbers) {}
  bool operator()(const Sentence& sentence) const {
    return !numbers_.empty() && PPUTL_KIVEC(sentence.number(), numbers_.data(), 1, std::ssize(numbers_)) != 0;
  }

 private:
  std::span<const Word> numbers_;
};

/// One paragraph on its way through folding. Only the sentences within its count take part, and the
/// count shrinks as repeats go.
struct Folding {
  Paragraph paragraph;
  KeptApart kept_apart;
  const Reporter& reporter;
  Word count = paragraph.sentence_count();

  /// Folds into the sentence at `place` every later repeat of it. The engine's routines find the keyword
  /// of the last sentence compared where they look for the current one.
  void fold_into(const Sentence& first, Word place) {
    // A sentence beyond the list of tables has no rows to fold by.
    const Word table = table_at(paragraph, place);
    if (table == 0) return;
    std::optional<RowShapes> rows;
    Word* link = &first.next();
    for (Word later = place + 1; *link != 0 && later <= count;) {
      const Sentence candidate{*link};
      if (!kept_apart(candidate)) {
        parser().sentence_keyword() = current_sentences()[candidate.number()].keyword();
        if (candidate.integers_id() != 0 && repeats(candidate, first)) {
          if (!rows) rows = shapes_of(table);
          take_out(paragraph, *link, later);
          --count;
          fold(candidate, first, *rows, reporter);
          continue;
        }
      }
      link = &candidate.next();
      ++later;
    }
  }

  void run() {
    if (count == 0) return;
    Word last = 0;
    Word place = 1;
    for (Word id = paragraph.first_sentence(); id != 0; id = Sentence{id}.next(), ++place) {
      const Sentence sentence{id};
      if (sentence.integers_id() != 0) fold_into(sentence, place);
      if (place >= count) {
        last = id;
        break;
      }
    }
    close(paragraph, count, last);
  }
};

}  // namespace

void IU_PACKS0(const Word& paragraph_location) noexcept {
  Folding{Paragraph{At{paragraph_location}}, KeptApart{{}}, kPacks0}.run();
}

void IU_PACS0N(const Word& paragraph_location, const Word& count, const Word* kept_apart) noexcept {
  Folding{Paragraph{At{paragraph_location}}, KeptApart{span_of(kept_apart, count)}, kPacs0n}.run();
}

}  // namespace flowdeck
