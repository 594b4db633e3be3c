#include "editing/records.h"
#include "flowdeck/editing.h"
#include "shared/messages.h"
#include "shared/records/sentences.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"UTRSM1", Level::system};

constexpr Word kReadSentence = 2;
constexpr Word kUnits = 2;
constexpr Word kWithoutLists = 3;

enum Row : Word { kOptions = 1, kIncluded, kExcluded, kFirstSetting, kSecondSetting };

/// Switches all flags after it too.
constexpr Word kAllFlag = 2;

UNITSEL default_selection(Word kind) {
  const auto selection = allocate<UNITSEL>(UNITSEL::kSize);
  std::ranges::fill(selection.flags(), 1);
  selection.option_words()[kAllFlag] = 0;
  selection.first_setting() = selection.second_setting() = kind == kWithoutLists ? 3 : 2;
  if (kind == kWithoutLists) selection.list_or_value() = 3;
  return selection;
}

/// Each flag has two codes: the odd one clears it and the even one sets it. A code beyond the flags would
/// reach the lists, or lie outside the record, and is passed over.
void apply_option(std::span<Word> flags, Word code) {
  const Word flag = (code + 1) / 2;
  if (flag < 0 || flag >= std::ssize(flags)) return;
  std::ranges::fill(flag == kAllFlag ? flags.subspan(flag) : flags.subspan(flag, 1), code % 2 == 0 ? 1 : 0);
}

void read_lists(const UNITSEL& selection, const Sentence& sentence, Word kind) {
  const Row row = sentence.has(kIncluded) ? kIncluded : kExcluded;
  if (!sentence.has(row)) return;
  selection.list_or_value() = store(sentence.values(row)).id();
  (row == kIncluded ? selection.included_count() : selection.excluded_count()) = sentence.count(row);
  if (row == kIncluded && sentence.has(kExcluded)) {
    const std::string_view what = kind == kUnits ? "UNITS" : "UTILITIES";
    kReporter.report(1, Severity::warning,
                     line("BOTH INCL-", what, " AND EXCL-", what, " TKWS ARE SPECIFIED"),
                     line("EXCL-", what, " SENTENCE IS IGNORED"));
  }
}

void read_selection(const UNITSEL& selection, const Sentence& sentence, Word kind) {
  for (const Word code : sentence.values(kOptions)) apply_option(selection.option_words(), code);
  if (kind != kWithoutLists) {
    read_lists(selection, sentence, kind);
  } else if (sentence.has(kExcluded)) {
    selection.list_or_value() = sentence.value(kExcluded);
  }
  if (sentence.has(kFirstSetting)) selection.first_setting() = sentence.value(kFirstSetting);
  if (sentence.has(kSecondSetting)) selection.second_setting() = sentence.value(kSecondSetting);
}

}  // namespace

void IU_UTRSM1(const Word& mode, const Word& kind, const Word& sentence, Word& selection) noexcept {
  if (selection != 0 && UNITSEL{selection}.has_list()) release(UNITSEL{selection}.list_or_value());
  release(selection);
  const UNITSEL made = default_selection(kind);
  if (mode == kReadSentence && sentence != 0) read_selection(made, Sentence{sentence}, kind);
  selection = made.id();
}

}  // namespace flowdeck
