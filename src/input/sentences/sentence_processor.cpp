// Turns the sentences of a paragraph into an integer and a real record whose layout the tables fix.
#include "flowdeck/input.h"
#include "input/sentences/id_levels.h"
#include "input/sentences/value_messages.h"
#include "input/symbols/semantic_conversion.h"
#include "shared/messages.h"
#include "shared/scopes.h"

namespace flowdeck {
namespace {

// The phases build on each other: set_up creates the work records, read fills them sentence by
// sentence, and hand_over turns them into results.
enum class Phase : Word { set_up = 1, read, hand_over };

constexpr Word kSentenceFailed = 2;

struct SentenceRequest {
  Word sentence = 0;
  Word mode = 0;
  Word table = 0;
  Word number = 0;
};

/// What stays the same for all sentences of a paragraph.
class Pass {
 public:
  // The merge word carries two choices. Below 2 listed IDs may be sorted, from 2 on they keep
  // their order; what remains after taking off that 2 asks for merging when it is 1. So 3 means
  // unsorted and merging, 1 sorted and merging.
  Pass(Word context, Word merge_word, EarlierResults earlier)
      : context_(context),
        sorting_(merge_word < kUnsorted),
        merging_((sorting_ ? merge_word : merge_word - kUnsorted) == 1),
        earlier_(earlier) {}

  /// False when a sentence failed.
  bool run(Phase phase, const SentenceRequest& request) {
    const Restored ignoring{message_context().ignoring(), Ignoring::paragraph};
    if (diagnostics().sentence_calls() == 1) {
      trace(" GENSEN CALLED WITH IFLAG, NBSEN, IMODE, NBTKWT ", integer(code_of(phase), 12),
            integer(request.sentence, 12), integer(request.mode, 12), integer(request.table, 12));
    }
    if (phase == Phase::set_up) set_up();
    if (phase == Phase::hand_over) {
      results_ = GENRLC();
      forget_subobjects();
    }
    // Only the read phase can fail; the other two report success.
    return phase != Phase::read || read(request);
  }

  /// Ends the pass without results.
  void give_up() {
    // These text records have already left their sentences, and without results nothing else would
    // own them, so they are freed here.
    release_all(adopted_);
    discard_work_records();
    forget_subobjects();
  }

  void deliver(Word& integers, Word& integer_location, Word& integer_length, Word& reals, Word& real_location,
               Word& real_length) const {
    integers = results_.integers.id;
    integer_location = results_.integers.location;
    integer_length = results_.integers.length;
    reals = results_.reals.id;
    real_location = results_.reals.location;
    real_length = results_.reals.length;
  }

 private:
  /// Added to the merge word to keep listed IDs in the order entered.
  static constexpr Word kUnsorted = 2;

  static void set_up() {
    create_work_records();
    edit_marks().merge_forced() = 0;
    // Cleared first, so that the early return below leaves no sentence of a previous paragraph
    // behind.
    subobjects().sentence() = 0;
    const Word row = find_sentence_row("SUBOBJECTS");
    if (row <= 0 || subobjects().paragraph() == 0) return;
    if (const auto found = Paragraph{subobjects().paragraph()}.find(row))
      subobjects().sentence() = found->id();
  }

  static void forget_subobjects() { subobjects().paragraph() = subobjects().sentence() = 0; }

  /// The engine's routines look for the current sentence and its columns in the parser's state.
  static void announce(const SKWRow& row, const TKWTable& table) {
    parser().sentence_keyword() = row.keyword();
    // The call fills two arrays. The column starts stay in the parser's state, while the kinds are
    // dropped on return.
    std::vector<Word> column_kinds(table.column_count());
    DMS_DECODE(table.id(), parser().column_starts(), column_kinds.data());
  }

  static std::optional<Sentence> stored_sentence(Word id) {
    if (id == 0) return std::nullopt;
    return Sentence{id};
  }

  // Bundles the sentence with the pass's settings, announces it to the engine, checks that its
  // form suits the mode, and hands it to the plain or the indexed reader.
  bool read(const SentenceRequest& request) {
    const SKWRow row = current_sentences()[request.number];
    const Reading reading{
        stored_sentence(request.sentence), TKWTable{request.table}, context_, earlier_, merging_, adopted_};
    announce(row, reading.table);

    const bool indexed = request.mode >= 1 && request.mode <= kLastSentenceMode;
    // After the message an invalid mode is treated like mode 0.
    if (!indexed && request.mode != 0) report_invalid_mode(request.mode);
    // Faulty tables can leave a sentence in the other form, where its words mean something else.
    const bool has_vectors =
        reading.sentence && reading.sentence->is_packed() && reading.sentence->entry_count() > 0;
    // The form is compared only for a sentence that was entered, the row count for any indexed
    // one, defaults included. The layout is asked for only once the mode is known to be in range.
    if ((reading.sentence && has_vectors != indexed) ||
        (indexed && reading.table.count() < layout_of(request.mode).id_rows)) {
      report_sentence_unfit_for_mode(request.mode);
      return false;
    }
    if (!indexed) return read_plain_sentence(reading);
    // Sorting needs both the merge word's consent and a row without a restriction.
    return read_indexed_sentence(reading, layout_of(request.mode), sorting_ && row.restriction() == 0);
  }

  Word context_;
  // Must stay declared before merging_, whose initializer reads it.
  bool sorting_;
  bool merging_;
  EarlierResults earlier_;
  // The readers add to this through the reference in Reading; give_up frees what it lists.
  std::vector<Word> adopted_;
  SentenceResults results_;
};

/// Reads one sentence of the paragraph, or its defaults when it was not entered.
bool read_sentence(Pass& pass, const Paragraph& paragraph, Word number, SentenceRequest& request) {
  const SKWRow row = current_sentences()[number];
  if (const auto found = paragraph.find(number)) {
    // The mode comes from the row of the sentence table, but the keyword table from the
    // paragraph's own list, by the sentence's place in the chain.
    request = {found->id(), row.mode(), paragraph.keyword_table(found->place), number};
    return pass.run(Phase::read, request);
  }
  // Held in a local so that the table stays borrowed until the sentence has been read.
  const Borrowed table{row.keyword_table()};
  // Sentence 0 becomes an empty optional in read, which leaves the rows to their earlier values or
  // defaults.
  request = {0, row.mode(), table.id(), number};
  return pass.run(Phase::read, request);
}

}  // namespace

void IU_GENSEN(const Word& phase, Word& status, const Word& sentence, const Word& mode, const Word& table,
               const Word&, const Word& sentence_number, const Word& context, Word& integers,
               Word& integer_location, Word& integer_length, Word& reals, Word& real_location,
               Word& real_length, const Word& merge, const Word& earlier_integers,
               const Word& earlier_reals) noexcept {
  const auto step = static_cast<Phase>(phase);
  // Each call builds a new Pass, so what must last from one phase to the next lives in the shared
  // work records and the parser's state, not in this object.
  Pass pass{context, merge, {earlier_integers, earlier_reals}};
  status = pass.run(step, {sentence, mode, table, sentence_number}) ? 0 : kSentenceFailed;
  // In the other phases the caller's six result words stay untouched.
  if (step == Phase::hand_over) {
    pass.deliver(integers, integer_location, integer_length, reals, real_location, real_length);
  }
}

void IU_CALGEN(const Word& first, const Word& last, const Word& paragraph, const Word& context,
               const Word& merge, const Word& earlier_integers, const Word& earlier_reals, Word& integers,
               Word& integer_location, Word& integer_length, Word& reals, Word& real_location,
               Word& real_length, Word& status) noexcept {
  const Word rows = current_sentences().count();
  // Bounds that are not given mean the whole table, and given ones are cut to it: with 10 rows, 0
  // and 15 become 1 and 10. If the first then exceeds the last, no sentence is read and the pass
  // goes straight to hand_over.
  const Word from = given(first) ? std::max<Word>(first, 1) : 1;
  const Word to = given(last) ? std::min(last, rows) : rows;
  const Paragraph stored{paragraph};

  Pass pass{context, merge, {earlier_integers, earlier_reals}};
  SentenceRequest request;
  bool good = pass.run(Phase::set_up, request);
  // The first failed sentence ends the loop, and the pass is then given up as a whole.
  for (Word number = from; good && number <= to; ++number)
    good = read_sentence(pass, stored, number, request);
  if (good) {
    pass.run(Phase::hand_over, request);
  } else {
    pass.give_up();
  }
  // Runs after a failure too: results_ is then still as constructed, so the caller's words are
  // overwritten rather than left with old IDs.
  pass.deliver(integers, integer_location, integer_length, reals, real_location, real_length);
  status = good ? 0 : kSentenceFailed;
}

}  // namespace flowdeck
