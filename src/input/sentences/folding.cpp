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
class KeptApart {
 public:
  explicit KeptApart(std::span<const Word> numbers) : numbers_(numbers) {}
  bool operator()(const Sentence& sentence) const {
    return !numbers_.empty() && PPUTL_KIVEC(sentence.number(), numbers_.data(), 1, std::ssize(numbers_)) != 0;
  }

 private:
  std::span<const Word> numbers_;
};

/// Packing compares each sentence with every later one still in the chain, and leaves the keyword of the last
/// one it compared where the engine's routines look for the current sentence. Those kept apart are not
/// compared; one without values is, though it never joins another.
std::optional<Sentence> last_compared(const std::vector<Sentence>& chain, const std::vector<Repeats>& groups,
                                      const KeptApart& kept_apart) {
  const auto places = std::ssize(chain);
  // Each sentence is compared with the sentences before it up to the one it joins, which takes it out of
  // the chain; one that stays, with all of them.
  std::vector<std::ptrdiff_t> reach(chain.size());
  std::vector<bool> stays(chain.size(), true);
  for (std::ptrdiff_t place = 0; place < places; ++place) reach[place] = place - 1;
  for (const Repeats& group : groups) {
    if (kept_apart(group.sentences.front())) continue;
    const auto first = static_cast<std::ptrdiff_t>(group.places.front());
    for (const std::size_t place : group.places) reach[place] = std::min(reach[place], first);
    for (const std::size_t place : group.places) stays[place] = place == group.places.front();
  }
  // The last comparison is made by the last sentence that stays and compares anything.
  std::ptrdiff_t farthest = -1;
  for (std::ptrdiff_t place = 0; place < places; ++place) {
    if (!kept_apart(chain[place])) farthest = std::max(farthest, reach[place]);
  }
  std::ptrdiff_t target = farthest;
  const auto is_target = [&](std::ptrdiff_t place) {
    return stays[place] && chain[place].integers_id() != 0;
  };
  while (target >= 0 && !is_target(target)) --target;
  if (target < 0) return std::nullopt;
  for (std::ptrdiff_t place = places; place-- > target + 1;) {
    if (reach[place] >= target && !kept_apart(chain[place])) return chain[place];
  }
  return std::nullopt;
}

void fold_repeats(const Paragraph& paragraph, std::span<const Word> kept_apart_numbers,
                  const Reporter& reporter) {
  if (paragraph.sentence_count() == 0) return;
  const KeptApart kept_apart{kept_apart_numbers};
  Regrouping regrouping{paragraph};
  const auto has_integers = [](const Sentence& sentence) { return sentence.integers_id() != 0; };
  const std::vector<Repeats> groups = regrouping.groups(has_integers);
  const auto compared = last_compared(regrouping.chain(), groups, kept_apart);
  const std::optional<Word> compared_number = compared ? std::optional{compared->number()} : std::nullopt;
  for (const Repeats& group : groups) {
    if (group.sentences.size() == 1 || kept_apart(group.sentences.front())) continue;
    const Sentence& first = group.sentences.front();
    const RowShapes rows = shapes_of(group.table);
    for (const Sentence& repeat : std::span{group.sentences}.subspan(1)) fold(repeat, first, rows, reporter);
    regrouping.replace(group, first);
  }
  if (compared_number) parser().sentence_keyword() = current_sentences()[*compared_number].keyword();
}

}  // namespace

void IU_PACKS0(const Word& paragraph_location) noexcept {
  fold_repeats(Paragraph{At{paragraph_location}}, {}, kPacks0);
}

void IU_PACS0N(const Word& paragraph_location, const Word& count, const Word* kept_apart) noexcept {
  fold_repeats(Paragraph{At{paragraph_location}}, span_of(kept_apart, count), kPacs0n);
}

}  // namespace flowdeck
