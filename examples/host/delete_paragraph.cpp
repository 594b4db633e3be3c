#include "host/delete_paragraph.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "flowdeck/editing.h"
#include "flowdeck/input.h"
#include "shared/areas.h"
#include "shared/hierarchy.h"
#include "shared/messages.h"
#include "shared/records/globals.h"
#include "shared/records/streams.h"
#include "shared/text.h"
#include "shared/variable_access.h"
#include "standin/messages.h"

namespace flowdeck::host {
namespace {

using standin::KeywordDefinition;

constexpr Reporter kReporter{"HOSTDEL"};
constexpr Word kIds = 1;
/// As when an object goes with one that it accesses: a convergence block that loses a spec or an
/// optimization is marked to be made again, and stays.
constexpr Word kMarkConvergence = 1;
constexpr Word kWithSequences = 1;
constexpr Word kAlsoUserTears = 1;
// The host lists what went, so the deleter need not trace it.
constexpr Word kNoNotes = 0;
enum SpecForm : Word { kDesignSpec = 1, kConstraint = 2 };

/// Who carries out a sentence of the kind.
enum class Handling { library, host, nobody };

/// A kind that a DELETE paragraph can name. The finder gives 0 for a name that is absent.
struct Deletable {
  DeleteSentence sentence;
  const char* keyword;
  Handling handling;
  /// Where its objects are listed; `level` for a kind that is not in the directory.
  HDKIND kind = HDKIND::level;
  Word (*find)(const Name& name) = nullptr;
  void (*remove)(Word found) = nullptr;
  /// There is one object of the kind at most, and the sentence names none.
  bool single = false;
};

template <HDKIND kind>
Word in_directory(const Name& name) {
  return std::max<Word>(find_object(name, kind), 0);
}

template <SpecForm form>
Word spec_slot(const Name& name) {
  constexpr Word kSlotInTables = 0;
  constexpr Word kAnyOwner = 0;
  Word slot = 0;
  IU_FISPEC(name, slot, kSlotInTables, kAnyOwner, form);
  return slot;
}

bool is_stream_key(Word key) { return names_record(std::abs(key)); }

/// The tears of streams, by stream.
std::vector<Word> torn_streams() {
  std::vector<Word> streams;
  if (glob2().flowsheet_options_id() == 0 || flowsheet_options().tears_id() == 0) return streams;
  for (const Tear tear : flowsheet_options().tears()) {
    if (is_stream_key(tear.key())) streams.push_back(std::abs(tear.key()));
  }
  return streams;
}

Word tear_stream(const Name& name) {
  const Word stream = find_stream(name);
  return stream > 0 && contains(torn_streams(), stream) ? stream : 0;
}

constexpr std::array<Deletable, 15> kDeletables{{
    {DeleteSentence::sequence, "SEQUENCE", Handling::host, HDKIND::sequence, in_directory<HDKIND::sequence>,
     [](Word id) { IU_DELSEQ(id); }},
    {DeleteSentence::block, "BLOCK", Handling::library, HDKIND::block},
    {DeleteSentence::stream, "STREAM", Handling::library, HDKIND::stream},
    {DeleteSentence::design_spec, "DESIGN-SPEC", Handling::host, HDKIND::design_spec, spec_slot<kDesignSpec>,
     [](Word slot) { IU_DELDSP(slot, kMarkConvergence, kDesignSpec); }},
    {DeleteSentence::calculator, "CALCULATOR", Handling::host, HDKIND::calculator_block,
     in_directory<HDKIND::calculator_block>, [](Word id) { IU_DELFOR(id, kWithSequences); }},
    {DeleteSentence::sensitivity, "SENSITIVITY", Handling::host, HDKIND::sensitivity_block,
     in_directory<HDKIND::sensitivity_block>, [](Word id) { IU_DELSEN(id); }},
    {DeleteSentence::case_study, "CASE-STUDY", Handling::host, HDKIND::level,
     [](const Name&) { return glob2().case_study(); }, [](Word id) { IU_DELCAS(id); }, true},
    {DeleteSentence::convergence, "CONVERGENCE", Handling::host, HDKIND::convergence_block,
     in_directory<HDKIND::convergence_block>, [](Word id) { IU_DELCVG(id, kNoNotes); }},
    {DeleteSentence::tear, "TEAR", Handling::host, HDKIND::level, tear_stream,
     [](Word stream) { IU_DELTRS(kAlsoUserTears, stream); }},
    {DeleteSentence::transfer, "TRANSFER", Handling::host, HDKIND::transfer_block,
     in_directory<HDKIND::transfer_block>, [](Word id) { IU_DELTRF(id); }},
    {DeleteSentence::report_scale, "REPORT-SCALE", Handling::host, HDKIND::level,
     [](const Name&) { return glob2().report_scale(); }, [](Word) { IU_DELSCL(); }, true},
    // The objects that only readback names have no deleter.
    {DeleteSentence::object, "OBJECT", Handling::nobody},
    {DeleteSentence::optimization, "OPTIMIZATION", Handling::host, HDKIND::optimization,
     in_directory<HDKIND::optimization>, [](Word id) { IU_DELOPT(id, kMarkConvergence); }},
    {DeleteSentence::constraint, "CONSTRAINT", Handling::host, HDKIND::constraint, spec_slot<kConstraint>,
     [](Word slot) { IU_DELDSP(slot, kMarkConvergence, kConstraint); }},
    {DeleteSentence::measurement, "MEASUREMENT", Handling::host, HDKIND::measurement,
     in_directory<HDKIND::measurement>, [](Word id) { IU_DLMSMT(id); }},
}};

/// A spare row, or the CONNECT sentence, is no kind.
const Deletable* deletable(Word sentence) {
  const auto found =
      std::ranges::find(kDeletables, sentence, [](const Deletable& each) { return code_of(each.sentence); });
  return found != kDeletables.end() ? &*found : nullptr;
}

std::string keyword_of(const Sentence& sentence) {
  return trimmed(current_sentences()[sentence.number()].keyword());
}

void refuse(const Sentence& sentence) {
  kReporter.report(1, Severity::severe, line(keyword_of(sentence), " CANNOT BE DELETED BY THIS ENGINE."),
                   line("SENTENCE IGNORED."));
}

void report_missing_id(const Deletable& kind) {
  kReporter.report(2, Severity::severe, line(kind.keyword, " ID IS MISSING IN DELETE SENTENCE."),
                   line(kind.keyword, " WILL NOT BE DELETED."));
}

void report_not_found(const Deletable& kind, const std::string& name) {
  if (kind.single) {
    kReporter.report(3, Severity::warning, line("THERE IS NO ", kind.keyword, " TO DELETE."));
  } else {
    kReporter.report(3, Severity::warning,
                     line(kind.keyword, ": ", in_quotes(name), " TO BE DELETED IS NOT FOUND."));
  }
}

/// What a DELETE paragraph names, and what there was before its first sentence.
struct Named {
  Objects objects;
  Objects before = objects_of_flowsheet();
};

void remove(const Deletable& kind, const Name& name, Named& named) {
  if (!given(name)) return report_missing_id(kind);
  const std::string text = kind.single ? "" : trimmed(name);
  const Word found = kind.find(name);
  // What went with an object named above it went as this sentence asks; only a second mention is amiss.
  const std::pair<std::string, std::string> object{kind.keyword, text};
  if (found == 0 && named.before.contains(object) && !named.objects.contains(object)) {
    named.objects.insert(object);
    return;
  }
  if (found == 0) return report_not_found(kind, text);
  named.objects.insert(object);
  kind.remove(found);
}

/// Carries out a sentence that the library does not; returns whether it did.
bool carry_out(const Sentence& sentence, Named& named) {
  const Deletable* kind = deletable(sentence.number());
  if (kind != nullptr && kind->handling == Handling::library) {
    if (!sentence.has(kIds)) {
      report_missing_id(*kind);
      return true;
    }
    for (const Name& name : sentence.values<Name>(kIds)) named.objects.emplace(kind->keyword, trimmed(name));
    return false;
  }
  if (kind == nullptr || kind->handling == Handling::nobody) {
    if (sentence.number() == code_of(DeleteSentence::connect)) return false;
    refuse(sentence);
  } else if (kind->single && !sentence.has(kIds)) {
    remove(*kind, Name{}, named);
  } else if (!sentence.has(kIds)) {
    report_missing_id(*kind);
  } else {
    for (const Name& name : sentence.values<Name>(kIds)) remove(*kind, name, named);
  }
  return true;
}

/// Takes the sentences that are done with out of the paragraph, and frees them with the tables that no
/// other sentence uses.
void drop_carried_out(const Paragraph& paragraph, const std::vector<bool>& carried_out) {
  std::vector<Word> dropped_tables;
  std::size_t place = 0;
  for (const auto& [sentence, table] : paragraph.take_sentences()) {
    if (carried_out[place++]) {
      release_all(std::array{sentence.reals_id(), sentence.integers_id(), sentence.id()});
      dropped_tables.push_back(table);
    } else {
      paragraph.add(sentence, table);
    }
  }
  release_tables_left(std::move(dropped_tables), paragraph);
}

KeywordDefinition names(const char* keyword) {
  return {.keyword = keyword, .type = DataType::name, .list_flag = 1};
}

}  // namespace

bool deletes_in_this_run() {
  if (settings().any_edit_mode()) return true;
  kReporter.report(4, Severity::severe, line("A DELETE PARAGRAPH TAKES EFFECT ONLY IN AN EDIT OF THE INPUT."),
                   line("PARAGRAPH IGNORED."));
  return false;
}

Word add_delete_paragraph(Language& language) {
  Sentences sentences;
  for (Word row = 1; row <= code_of(kDeletables.back().sentence); ++row) {
    const Deletable* kind = deletable(row);
    sentences.push_back(
        {kind != nullptr ? kind->keyword : "SPARE-" + std::to_string(row), 0, {names("IDS")}});
  }
  sentences.push_back({"CONNECT", 0, {{.keyword = "ID", .type = DataType::name}, names("IN"), names("OUT")}});
  return language.add_paragraph({.keyword = "DELETE", .sentences = sentences});
}

Objects objects_of_flowsheet() {
  Objects objects;
  for (const Deletable& each : kDeletables) {
    if (each.kind == HDKIND::level) continue;
    for (const Word id : objects_below(top_level(), each.kind)) {
      objects.emplace(each.keyword, trimmed(local_name(id, 8)));
    }
  }
  for (const Word stream : torn_streams()) objects.emplace("TEAR", trimmed(STRREC{stream}.name()));
  return objects;
}

Removed carry_out_deletions(const Paragraph& paragraph, Word section, const Connector& connect) {
  Named named;
  std::vector<bool> carried_out;
  for (const Sentence sentence : paragraph.sentences()) {
    // What is said of a sentence that the host carries out itself is said at its line.
    standin::take_in_hand(sentence.id());
    carried_out.push_back(carry_out(sentence, named));
  }
  drop_carried_out(paragraph, carried_out);
  constexpr Word kBlocks = 1;
  constexpr Word kStreams = 2;
  IU_DLBKST(kBlocks, paragraph.id(), section);
  // Before the streams go, so that a stream that a block has again is not taken for one left over.
  if (connect) connect(paragraph);
  IU_DLBKST(kStreams, paragraph.id(), 0);

  Removed removed;
  const Objects after = objects_of_flowsheet();
  for (const auto& object : named.before) {
    if (!after.contains(object))
      (named.objects.contains(object) ? removed.named : removed.with_them).insert(object);
  }
  return removed;
}

}  // namespace flowdeck::host
