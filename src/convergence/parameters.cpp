/*
 * Reads the PLOT sentence and the method's parameter sentences, and completes the values with the
 * method's defaults. A SentencePass wraps a cycle of IU_GENSEN calls: one to open, one for each
 * sentence, one to close. PLOT has a pass of its own, so its values go to the plots and stay out
 * of the block's parameter records. The history default is entered in the paragraph before either
 * pass, and the default plot is added last because it depends on the completed integers.
 */
#include "convergence/paragraph.h"
#include "flowdeck/input.h"

namespace flowdeck {
namespace {

/// One cycle of IU_GENSEN.
class SentencePass {
 public:
  explicit SentencePass(const Paragraph& paragraph) : paragraph_(paragraph) { call(1, 0, 0, 0, 0); }

  /// Reads a sentence, or takes its defaults when it was not entered.
  void read(Word number, Word mode) {
    // After a failure the remaining sentences are skipped, but finish still makes the closing
    // call.
    if (failed_) return;
    if (const auto sentence = paragraph_.find(number)) {
      call(2, sentence->id(), mode, paragraph_.keyword_table(sentence->place), number);
    } else {
      // Sentence ID 0 stands for one that was not entered. The Borrowed temporary lasts until the
      // call returns, so the table stays held while it is read.
      call(2, 0, mode, Borrowed{current_sentences()[number].keyword_table()}.id(), number);
    }
  }

  std::optional<Parameters> finish() {
    call(3, 0, 0, 0, 0);
    // The records get their owners before the failure test, so returning nothing does not leave
    // them without one.
    Parameters values{Owned{Record{integers_}}, Owned{RealRecord{reals_}}, integer_count_, real_count_};
    if (failed_) return std::nullopt;
    return values;
  }

 private:
  void call(Word phase, Word sentence, Word mode, Word table, Word number) {
    constexpr Word kFailed = 2;
    Word status = 0;
    Word location = 0;
    IU_GENSEN(phase, status, sentence, mode, table, paragraph_.number(), number, kPendingOwner, integers_,
              location, integer_count_, reals_, location, real_count_, 0, 0, 0);
    // One failed call marks the whole pass as failed, and a later good status does not undo it.
    failed_ = failed_ || status == kFailed;
  }

  Paragraph paragraph_;
  Word integers_ = 0;
  Word integer_count_ = 0;
  Word reals_ = 0;
  Word real_count_ = 0;
  bool failed_ = false;
};

// Makes a sentence with room for each keyword row but with no values. Its keyword table goes into
// the paragraph too, since SentencePass::read asks the paragraph for the table of a sentence it
// finds there.
Sentence add_empty_sentence(const Paragraph& paragraph, Word number) {
  const auto table = read_table<TKWTable>(current_sentences()[number].keyword_table());
  const auto sentence = allocate<Sentence>(Sentence::size_for(table.count()));
  sentence.integers_id() = allocate(Sentence::kFirstValue).id();
  sentence.reals_id() = allocate_reals(1).id();
  sentence.number() = number;
  paragraph.add(sentence, table.id());
  return sentence;
}

/// Other sizes depend on this parameter, so its default must stand in the sentence itself.
void enter_history_default(const Definition& definition) {
  // Reads definition.defaults without a test, so the caller must have checked that they exist.
  const Word method = definition.method.number();
  const Word number = definition.sentences.first_parameter();
  const auto defaults = words_of(definition.defaults->integers_of(method));
  const Word place = history_parameter(method);
  if (number < 1 || place >= std::ssize(defaults)) return;

  const auto found = definition.find(number);
  const Sentence sentence = found ? Sentence{*found} : add_empty_sentence(definition.paragraph, number);
  const Word row = place + 1;
  // A value the user entered wins; a packed sentence, or one too short for the row, is left as it
  // is.
  if (sentence.is_packed() || sentence.size() < Sentence::size_for(row) || sentence.has(row)) return;
  sentence.count(row) = 1;
  // The position is taken before the append: with 5 words in the record, the value lands at index
  // 5 and the size becomes 6.
  sentence.position(row) = sentence.integers().size();
  sentence.integers().append(defaults[place]);
}

template <class T>
void fill_missing(std::span<T> values, std::span<T> defaults) {
  // The shorter list sets the limit. Values {missing, 7} with defaults {3, 4, 5} become {3, 7}.
  for (std::size_t k = 0; k < std::min(values.size(), defaults.size()); ++k) {
    if (!given(values[k])) values[k] = defaults[k];
  }
}

void complete(Parameters& values, const Definition& definition) {
  if (const auto& defaults = definition.defaults) {
    const Word method = definition.method.number();
    fill_missing(values.integer_record.words(0, values.integer_count),
                 words_of(defaults->integers_of(method)));
    // 0 means that the method has no real defaults.
    if (defaults->reals_of(method) != 0)
      fill_missing(values.real_record.reals(0, values.real_count),
                   RealRecord{defaults->reals_of(method)}.reals());
  }
  // The block gets a real record even without real parameters: after a last sentence with 3
  // entries, it holds 3 missing values.
  if (values.real_count == 0) {
    values.real_count = definition.last_entry_count;
    values.real_record.resize(values.real_count);
    std::ranges::fill(values.real_record.reals(), rmiss());
  }
}

// A paragraph without a PLOT sentence is no failure; false means that reading the sentence failed.
bool read_plots(const Definition& definition, Plots& plots) {
  constexpr Word kListedIds = 2;
  if (!definition.find(definition.sentences.plot())) return true;
  SentencePass pass{definition.paragraph};
  pass.read(definition.sentences.plot(), kListedIds);
  const auto values = pass.finish();
  if (values) plots.add_entered(PlotValues{values->integer_record.id()});
  return values.has_value();
}

}  // namespace

std::optional<Parameters> read_parameters(const Definition& definition, Plots& plots) {
  if (definition.defaults) enter_history_default(definition);
  if (!read_plots(definition, plots)) return std::nullopt;

  SentencePass pass{definition.paragraph};
  const Word first = definition.sentences.first_parameter();
  for (const SKWRow row : current_sentences()) {
    // Sentences from the first parameter sentence on are read even when not entered, so that their
    // defaults get into the records too.
    if (first >= 1 && row.number() >= first) pass.read(row.number(), row.mode());
  }
  auto values = pass.finish();
  if (values) {
    // Must precede the default plot, whose choice may rest on a parameter that only the method's
    // defaults supply.
    complete(*values, definition);
    plots.add_default(definition.method.number(), values->integer_record.words(0, values->integer_count));
  }
  return values;
}

}  // namespace flowdeck
