// The sentences that give an object its description and its user routines.
#include "flowdeck/input.h"
#include "shared/messages.h"
#include "shared/records/keyword_tables.h"
#include "shared/records/objects.h"
#include "shared/records/sentences.h"

namespace flowdeck {
namespace {

constexpr Word kMostModelRoutines = 5;

class RoutineSentence {
 public:
  RoutineSentence(Word paragraph_location, Word number, Name reporting_as)
      : table_(read_table<TKWTable>(current_sentences()[number].keyword_table())),
        sentence_(Paragraph{At{paragraph_location}}.find(number)),
        reporter_(reporting_as) {}
  RoutineSentence(const RoutineSentence&) = delete;
  RoutineSentence& operator=(const RoutineSentence&) = delete;
  /// The table was read afresh, whether or not the paragraph holds the sentence, and so goes back.
  ~RoutineSentence() { DMS_TFREE(table_.id()); }

  Word row_count() const { return table_.count(); }

  /// The name entered, or else the row's default.
  Name routine(Word row) const {
    if (sentence_ && sentence_->has(row) && given(sentence_->value<Name>(row))) {
      return sentence_->value<Name>(row);
    }
    if (table_[row].default_rule() != DefaultRule::use_default) {
      reporter_.report(1, Severity::error,
                       line("SUBROUTINE FOR: ", in_quotes(table_[row].keyword()), " MUST BE SUPPLIED."),
                       line("PROCESSING WILL CONTINUE BUT SIMULATION CANNOT BE"), line(" EXECUTED."));
    }
    return table_[row].name_default();
  }

 private:
  TKWTable table_;
  std::optional<FoundSentence> sentence_;
  Reporter reporter_;
};

}  // namespace

void IU_BDESPR(const Word& paragraph_location, const Word& sentence_number, Word& description) noexcept {
  const auto sentence = Paragraph{At{paragraph_location}}.find(sentence_number);
  description = sentence && sentence->has(1) ? std::exchange(sentence->value(1), 0) : 0;
}

void IU_BSUBPR(const Word& paragraph_location, const Word& sentence_number,
               const Word& block_location) noexcept {
  const FlowsheetObject block{At{block_location}};
  const RoutineSentence sentence{paragraph_location, sentence_number, "BSUBPR"};
  for (const Word row : one_to(sentence.row_count())) block.user_routine(row) = sentence.routine(row);
}

void IU_PSUBPR(const Word& paragraph_location, const Word& sentence_number,
               const Word& name_location) noexcept {
  Name& name = as<Name>(word_at(name_location));
  const RoutineSentence sentence{paragraph_location, sentence_number, "SUBADD"};
  name = no_id();
  for (const Word row : one_to(std::min(sentence.row_count(), kMostModelRoutines)))
    name = sentence.routine(row);
}

}  // namespace flowdeck
