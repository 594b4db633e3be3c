#include "editing/records.h"
#include "flowdeck/editing.h"
#include "flowdeck/input.h"
#include "shared/messages.h"
#include "shared/records/sentences.h"

namespace flowdeck {
namespace {

bool is_selected(OBJKND kind, Word selector) {
  const NodeKinds kinds = node_kinds();
  const auto chosen = [selector](Word place) { return selector / place % 10 == 1; };
  if (kind == kinds.sensitivity_block() || kind == kinds.relief_block()) return chosen(1);
  if (kind == kinds.convergence_block() || kind == kinds.eo_batch_block() || kind == kinds.batch_block())
    return chosen(10);
  return code_of(kind) == -code_of(kinds.convergence_block()) && chosen(100);
}

/// 0 when the object is not in the sequence.
Word entry_of(const CALSEQ& sequence, Word object) {
  const Word guess = sequence.remembered_entry();
  if (guess >= 1 && guess < sequence.count() && sequence[guess] == object) return guess;
  return first_of(one_to(sequence.count()), [&](Word entry) { return sequence[entry] == object; })
      .value_or(0);
}

constexpr Reporter kReporter{"PREXEC"};

enum Row : Word { kOption = 1, kBlockOrClass, kBlock };

struct Timing {
  Name name;
  Word value;
  bool needs_block() const { return std::abs(value) == 1; }
};
constexpr std::array<Timing, 5> kTimings{
    {{"BEFORE", -1}, {"AFTER", 1}, {"FIRST", 1111}, {"LAST", 2222}, {"REPORT", 3333}}};
constexpr Word kAllowsReport = 1;

struct BlockClass {
  Name name;
  Name short_name;
  Word code;
};
constexpr std::array<BlockClass, 12> kBlockClasses{{{"BLOCK", "BLK", 1},
                                                    {"COST", "COST", 2},
                                                    {"ECONOMIC", "ECON", 3},
                                                    {"FORTRAN", "FORT", 4},
                                                    {"TRANSFER", "TRAN", 5},
                                                    {"CONVERGE", "CONV", 6},
                                                    {"UTILITY", "UTIL", 7},
                                                    {"SENSITIV", "SENS", 8},
                                                    {"BALANCE", "BAL", 9},
                                                    {"REGRESSI", "REGR", 10},
                                                    {"PRES-REL", "PRES", 11},
                                                    {"CALCULAT", "CALC", 4}}};

std::optional<Timing> read_timing(const Sentence& sentence, Word mode) {
  if (!sentence.has(kOption)) {
    kReporter.report(1, Severity::error, line("MISSING EXECUTE SPECIFICATION.  SENTENCE IGNORED."));
    return std::nullopt;
  }
  const Name option = sentence.value<Name>(kOption);
  const auto allowed = std::span{kTimings}.first(kTimings.size() - (mode == kAllowsReport ? 0 : 1));
  const auto timing = first_of(allowed, [&](const Timing& known) { return known.name == option; });
  if (!timing)
    kReporter.report(2, Severity::error, line("INVALID EXECUTE SPECIFICATION: ", in_quotes(option), "."),
                     line("EXECUTE SENTENCE IGNORED."));
  return timing;
}

std::optional<Word> read_class(const Sentence& sentence) {
  const Name text = leading<2>(stored_text(sentence.value(kBlockOrClass)));
  const auto found = first_of(
      kBlockClasses, [&](const BlockClass& known) { return text == known.name || text == known.short_name; });
  if (found) return found->code;
  kReporter.report(4, Severity::error, line("UNKNOWN BLOCK CLASS ", in_quotes(text), " IN EXECUTE SENTENCE."),
                   line("EXECUTE SENTENCE IGNORED."));
  return std::nullopt;
}

/// A name that names no block yet is fine.
bool check_block_name(std::span<const Word> name) {
  Word id = 0;
  Word kind = 0;
  IU_FHABLK(name.data(), std::ssize(name), id, kind);
  if (id < 0)
    kReporter.report(5, Severity::error, line(R"(INVALID BLOCK NAME %#1"" IN EXECUTE SENTENCE)"),
                     line("EXECUTE SENTENCE IGNORED."), LongName{unpack(name)});
  return id >= 0;
}

bool take_block(const Sentence& sentence, const Timing& timing, Word* block) {
  if (!sentence.has(kBlockOrClass) || !names_record(sentence.value(kBlockOrClass))) {
    kReporter.report(3, Severity::error,
                     line("BLOCK MUST BE SPECIFIED WHEN ", in_quotes(timing.name), " OPTION IS USED"),
                     line("IN EXECUTE SENTENCE. EXECUTE SENTENCE IGNORED."));
    return false;
  }
  const bool has_class = sentence.has(kBlock) && names_record(sentence.value(kBlock));
  const std::optional<Word> block_class = has_class ? read_class(sentence) : 0;
  Word& name = sentence.value(has_class ? kBlock : kBlockOrClass);
  if (!block_class || !check_block_name(stored_text(name))) return false;
  std::ranges::copy(std::array<Word, 3>{std::exchange(name, 0), 0, *block_class}, block);
  return true;
}

}  // namespace

Word IU_CHKNEST(const Word& object, const Word& selector) noexcept {
  if (glob2().calculation_sequence() <= 0) return -1;
  const CALSEQ sequence{glob2().calculation_sequence()};
  const Word start = entry_of(sequence, object);
  if (start == 0) return -1;
  Word count = 0;
  for (Word entry = start + 1; entry <= sequence.count(); ++entry) {
    if (sequence[entry] == -start) return count;
    if (sequence[entry] > 0 && is_selected(FlowsheetObject{sequence[entry]}.kind(), selector)) ++count;
  }
  return -1;
}

void IU_PREXEC(const Word& mode, const Word& paragraph_location, const Word& sentence_number,
               const Word& multiplier, Word& result, Word* block) noexcept {
  const auto sentence = Paragraph{At{paragraph_location}}.find(sentence_number);
  const auto timing = sentence ? read_timing(*sentence, mode) : std::nullopt;
  const Word factor = multiplier;
  result = 0;
  std::ranges::copy(std::array<Word, 3>{kBlankWord, kBlankWord, 0}, block);
  if (!timing) return;
  if (!timing->needs_block()) {
    result = timing->value;
  } else if (take_block(*sentence, *timing, block)) {
    result = timing->value * factor;
  }
}

}  // namespace flowdeck
