// Writes plausible input from the host's own language: a plant of paragraphs and sentences that the host
// defines, with names shared across kinds and the odd wrong value or unit, then an edit with DELETE
// sentences of every kind. The input bytes make each choice, so that the corpus and minimising still work.
// After each run the flowsheet must hold together.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "host/engine.h"
#include "host/program.h"
#include "host/translators.h"
#include "platform/tables.h"
#include "shared/records/keyword_tables.h"
#include "shared/text.h"
#include "support/consistency.h"

namespace flowdeck::host {
namespace {

// A units_type of 0 marks a keyword whose value never gets a unit in Writer::value.
struct KeywordWords {
  std::string keyword;
  Word units_type = 0;
};

// Writer::sentence picks one of the forms without a check, so a sentence kept in the word lists
// must have at least one.
struct SentenceWords {
  std::string keyword;
  /// Each choice of the sentence's table, with the leading ID that chooses it; one with no ID when the
  /// sentence has a table of its own.
  std::vector<std::pair<std::string, std::vector<KeywordWords>>> forms;
};

// What Writer::any_paragraph needs to write one paragraph. The strings are copies, so they do not
// depend on the engine's tables once they are read.
struct ParagraphWords {
  std::string keyword;
  Heading heading = Heading::plain;
  /// The models or methods that a heading may name.
  std::vector<std::string> models;
  std::vector<SentenceWords> sentences;
};

std::string text_of(const Keyword& keyword) { return trimmed(keyword); }

// A code of 0 or less names no table and gives an empty list, for which Writer::sentence writes no
// KEYWORD=value items.
std::vector<KeywordWords> keywords_of(Word code) {
  std::vector<KeywordWords> words;
  if (code <= 0) return words;
  for (const TKWRow row : read_table<TKWTable>(code))
    words.push_back({text_of(row.keyword()), row.units_type()});
  return words;
}

/// The tables that a sentence's leading ID chooses: its substreams, variable types or block models.
std::vector<std::pair<std::string, std::vector<KeywordWords>>> chosen_forms(Word rule) {
  constexpr Word kBySubstreamKind = -1;
  std::vector<std::pair<std::string, std::vector<KeywordWords>>> forms;
  if (rule == kBySubstreamKind) {
    // Both substreams get the keywords of the conventional kind; only the leading ID differs.
    const auto conventional =
        keywords_of(system_definition().substream_keywords(ComponentKind::conventional));
    forms = {{"MIXED", conventional}, {"CISOLID", conventional}};
  } else if (system_definition().variable_types() != 0) {
    for (const VariableTypeRow row :
         read_table<Table<VariableTypeRow>>(system_definition().variable_types())) {
      // A variable type without a keyword table is left out, so it is never written as a leading
      // ID.
      if (row.keyword_table() > 0)
        forms.emplace_back(text_of(row.keyword()), keywords_of(row.keyword_table()));
    }
  }
  return forms;
}

std::vector<SentenceWords> sentences_of(Word code) {
  std::vector<SentenceWords> sentences;
  if (code <= 0) return sentences;
  for (const SKWRow row : read_table<SKWTable>(code)) {
    SentenceWords sentence{text_of(row.keyword()), {}};
    // A code of 0 still gives one form, with no chooser and no keywords, so the sentence stays in
    // the list and can be written bare. Only a negative code lets a leading ID choose the table.
    if (row.keyword_table() >= 0) {
      sentence.forms.emplace_back("", keywords_of(row.keyword_table()));
    } else {
      sentence.forms = chosen_forms(row.keyword_table());
    }
    // A sentence whose rule yields no table is dropped here, since pick cannot choose from an
    // empty list.
    if (!sentence.forms.empty()) sentences.push_back(std::move(sentence));
  }
  return sentences;
}

/// The host's language as its tables give it, read once.
std::vector<ParagraphWords> language_words() {
  // The engine must run before define_language, which enters the paragraphs in the engine's tables
  // that the loop below reads.
  start_engine();
  Language language;
  define_language(language);
  std::vector<ParagraphWords> paragraphs;
  for (const PKWRow row : PKWTable{tables().paragraphs()}) {
    ParagraphWords paragraph{text_of(row.keyword()), row.cell<Heading>(kHeadingColumn), {}, {}};
    paragraph.sentences = sentences_of(row.sentence_table());
    if (paragraph.keyword == "BLOCK") {
      // The sentences of all models go into one list, so a block of one model may be given a
      // sentence that belongs to another.
      for (const BlockModelRow model : Table<BlockModelRow>{tables().block_models()}) {
        paragraph.models.push_back(text_of(model.keyword()));
        paragraph.sentences.push_back({text_of(model.keyword()), {}});
        for (SentenceWords& sentence : sentences_of(model.sentence_table()))
          paragraph.sentences.push_back(std::move(sentence));
      }
      std::erase_if(paragraph.sentences, [](const SentenceWords& each) { return each.forms.empty(); });
    }
    if (paragraph.keyword == "CONVERGENCE") {
      for (const MethodRow method : Table<MethodRow>{tables().convergence_methods()})
        paragraph.models.push_back(text_of(method.keyword()));
    }
    paragraphs.push_back(std::move(paragraph));
  }
  return paragraphs;
}

// The first call starts an engine and reads its tables; later calls return the same list, so
// pointers and references into it stay good for the whole process.
const std::vector<ParagraphWords>& language() {
  static const std::vector<ParagraphWords> words = language_words();
  return words;
}

/// Names that blocks, streams, specs and convergence blocks share.
constexpr const char* kNames[] = {"B1", "B2", "S1", "S2", "S3", "FEED", "RATE", "LOOP", "MIXED", "WATER"};
// The COMP-DATA paragraph that plant() writes declares the first two only, so METHANOL can name a
// component which that paragraph lacks.
constexpr const char* kComponents[] = {"WATER", "ETHANOL", "METHANOL"};
constexpr const char* kNumbers[] = {"0", "1", "25", "-3", "0.5", "1.5E5", "1E36", "HALF", "*", "\"PFLOW\""};
/// Units of several quantities, one that none has, and gauge pressures.
constexpr const char* kUnits[] = {"C", "K", "BAR", "PSIG", "BARG", "KMOL/HR", "KW", "PERCENT", "FOO", "F"};

// Turns the fuzzer's bytes into text, each choice taking its share of them. Once they run out,
// choose returns its least value, so loops that start from choose(0, n) write nothing more and the
// text comes to an end.
class Writer {
 public:
  explicit Writer(FuzzedDataProvider& bytes) : bytes_(bytes) {}

  // The order follows the host's rules: components are refused once a stream class exists, and
  // STREAM and BLOCK paragraphs are admitted only for objects that the flowsheet already has. With
  // no bytes left the flowsheet is the single sentence "BLOCK B1 IN=B1 OUT=B1".
  std::string plant() {
    std::string text;
    if (chance(4)) text += "COMP-DATA\n  DATA WATER MW=18.015\n  DATA ETHANOL MW=46.069\n";
    text += "FLOWSHEET\n";
    for (int block = choose(1, 4); block > 0; --block) {
      text += "  BLOCK " + name() + " IN=" + names(2) + " OUT=" + names(2) + "\n";
    }
    for (int paragraph = choose(0, 8); paragraph > 0; --paragraph) text += any_paragraph();
    return text;
  }

  std::string edit() {
    std::string text = "DELETE\n";
    const ParagraphWords* deletion = paragraph_named("DELETE");
    for (int sentence = choose(1, 4); sentence > 0 && deletion != nullptr; --sentence) {
      const SentenceWords& chosen = pick(deletion->sentences);
      // CONNECT alone takes streams after its names, as in "CONNECT B1 S1 IN=FEED"; the other
      // sentences are just a keyword and one or two names.
      text += "  " + chosen.keyword + " " + names(2) +
              (chosen.keyword == "CONNECT" ? " IN=" + names(2) : "") + "\n";
    }
    for (int paragraph = choose(0, 2); paragraph > 0; --paragraph) text += any_paragraph();
    return text;
  }

 private:
  // Both ends are included, and least must not exceed most, or the provider aborts the process.
  int choose(int least, int most) { return bytes_.ConsumeIntegralInRange(least, most); }
  // True for one value in one_in. It is also true when the bytes have run out, because choose then
  // returns 1.
  bool chance(int one_in) { return choose(1, one_in) == 1; }
  // The list must not be empty: choose(0, -1) would abort, which would look like a finding in the
  // host. Callers test for an empty list first or rely on sentences_of having dropped it.
  template <class T>
  const T& pick(const std::vector<T>& from) {
    return from[static_cast<std::size_t>(choose(0, static_cast<int>(from.size()) - 1))];
  }
  template <class T, std::size_t N>
  T pick(const T (&from)[N]) {
    return from[static_cast<std::size_t>(choose(0, N - 1))];
  }

  std::string name() { return pick(kNames); }
  // Gives from one to most names, and the same name may come twice: names(2) can give "S1", "S1
  // FEED" or "S1 S1".
  std::string names(int most) {
    std::string text = name();
    for (int more = choose(0, most - 1); more > 0; --more) text += " " + name();
    return text;
  }

  const ParagraphWords* paragraph_named(const std::string& keyword) const {
    for (const ParagraphWords& paragraph : language()) {
      if (paragraph.keyword == keyword) return &paragraph;
    }
    return nullptr;
  }

  std::string value(const KeywordWords& keyword) {
    std::string text = chance(3) ? name() : pick(kNumbers);
    // The unit is picked without regard to the keyword's quantity, so "25 <BAR>" may follow a
    // keyword that takes no pressure.
    if (keyword.units_type != 0 && chance(3)) text += " <" + std::string{pick(kUnits)} + ">";
    return text;
  }

  std::string sentence(const SentenceWords& words) {
    const auto& [chooser, keywords] = pick(words.forms);
    std::string text = "  " + words.keyword;
    // In a DEFINE sentence a name comes before the chooser; in others the chooser follows the
    // keyword directly.
    if (!chooser.empty()) text += words.keyword == "DEFINE" ? " " + name() + " " + chooser : " " + chooser;
    if (chooser.empty() && chance(3)) text += " " + name();
    // Flows and fractions are written by component, not as KEYWORD=value, so they return early
    // with text such as "WATER 25 / ETHANOL 1".
    if (words.keyword.ends_with("FLOW") || words.keyword.ends_with("FRAC")) {
      return text + " " + pick(kComponents) + " " + pick(kNumbers) +
             (chance(2) ? " / " + std::string{pick(kComponents)} + " 1" : "") + "\n";
    }
    // Each keyword is picked afresh, so one sentence may give the same keyword twice.
    for (int item = keywords.empty() ? 0 : choose(0, 3); item > 0; --item) {
      const KeywordWords& keyword = pick(keywords);
      text += " " + keyword.keyword + "=" + value(keyword);
    }
    return text + "\n";
  }

  std::string any_paragraph() {
    const ParagraphWords& words = pick(language());
    std::string text = words.keyword;
    if (words.heading != Heading::plain) text += " " + name();
    if (words.heading == Heading::id_and_model && !words.models.empty()) {
      text += " " + (chance(6) ? std::string{"FLASHER"} : pick(words.models));
    }
    // The host refuses a CONVERGENCE paragraph that names no method, so one from the engine's
    // table goes into the heading.
    if (words.keyword == "CONVERGENCE" && !words.models.empty()) text += " " + pick(words.models);
    text += "\n";
    for (int line = words.sentences.empty() ? 0 : choose(0, 4); line > 0; --line) {
      text += sentence(pick(words.sentences));
    }
    return text;
  }

  // Held by reference, so plant() and edit() draw on the same bytes in turn; the provider must
  // outlive the writer.
  FuzzedDataProvider& bytes_;
};

}  // namespace
}  // namespace flowdeck::host

// The engine's messages go to standard output by their own road; nobody reads them here.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::freopen("/dev/null", "w", stdout) == nullptr) return 1;
  // Fills the word list before the first input, so that no input bears the cost of starting an
  // engine for it.
  flowdeck::host::language();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider bytes{data, size};
  flowdeck::host::Writer writer{bytes};
  // Initialisers in braces are evaluated in order, so the plant takes its bytes before the edit
  // does.
  flowdeck::host::Inputs inputs{.input = writer.plant(), .edit = writer.edit()};
  std::ostream discarded{nullptr};
  flowdeck::host::run_inputs(inputs, discarded);
  // The check takes no argument and looks at the state that run_inputs leaves behind, so it must
  // come before another run starts.
  if (const testing::AssertionResult consistent = flowdeck::flowsheet_is_consistent(); !consistent) {
    // The bytes alone do not show what was written, so both texts go to standard error, which
    // stays open when standard output is discarded. The edit is always set here, so it can be
    // dereferenced; the abort then makes the fuzzer keep the input.
    std::cerr << consistent.message() << "\n--- input\n" << inputs.input << "--- edit\n" << *inputs.edit;
    std::abort();
  }
  return 0;
}
