/*
 * Carries out the deletions and connection changes of an input paragraph, in phases chosen through
 * IU_DLBKST. The first phase deletes blocks, compares stated connections with the present ones and
 * chains the stream deletions for later. The second walks that chain, once the blocks that held
 * the streams have gone. The ends of the chain live in two semantic words and are saved in and
 * restored from `saved_pending`, because those words also serve others in between.
 */
#include <utility>
#include <vector>

#include "editing/deletion/records.h"
#include "editing/section_chains.h"
#include "flowdeck/editing.h"
#include "flowdeck/input.h"
#include "shared/hierarchy.h"
#include "shared/messages.h"
#include "shared/records/sentences.h"
#include "shared/variable_access.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"DLBKST"};

enum Phase : Word { kDeleteBlocks = 1, kDeleteStreams, kSavePending };
enum SentenceNumber : Word { kDeleteBlock = 2, kDeleteStream = 3, kConnectLevels = 5 };
enum Row : Word { kObjects = 1, kInlets, kOutlets };

/// The model whose inlets may be stated in any order.
constexpr Word kHeatExchanger = 3;

/// The first and last DELETE-STREAM sentence, while others use the words that hold them.
struct {
  // Zero in both members stands for an empty chain; add_pending tests `last` to tell whether a
  // sentence is the first.
  Word first = 0;
  Word last = 0;
} saved_pending;

void save_pending() {
  saved_pending = {semantic_words().first_pending_deletion(), semantic_words().last_pending_deletion()};
}

void restore_pending() {
  semantic_words().first_pending_deletion() = saved_pending.first;
  semantic_words().last_pending_deletion() = saved_pending.last;
}

/// The names of a row; none when the sentence's record is too short to hold the row, as the record of a
/// sentence of another kind may be.
std::span<Name> stated(const Sentence& sentence, Row row) {
  if (sentence.size() < Sentence::size_for(row)) return {};
  return sentence.values<Name>(row);
}

void release_sentence(const Sentence& sentence) {
  // The three ids are gathered into the array before anything is released, so none is read from a
  // sentence that is already gone.
  release_all(std::array{sentence.reals_id(), sentence.integers_id(), sentence.id()});
}

void delete_block(const Name& name) {
  if (!given(name)) {
    kReporter.report(1, Severity::severe, line("BLOCK ID IS MISSING IN DELETE-BLOCK SENTENCE."),
                     line("BLOCK WILL NOT BE DELETED."));
  } else if (const Word block = find_block(name); block > 0) {
    IU_DLBLK(block);
  } else {
    kReporter.report(2, Severity::warning, line("BLOCK: ", in_quotes(name), " TO BE DELETED IS NOT FOUND."));
  }
}

// Needs at least one end to be set, which delete_stream has checked; with a single end it names
// whichever one is not zero.
std::string attachment(const STRREC& stream) {
  if (stream.source() != 0 && stream.destination() != 0)
    return line("TO BLOCKS: ", in_quotes(name_of(stream.source())), " AND ",
                in_quotes(name_of(stream.destination())), ".");
  return line("TO BLOCK: ", in_quotes(name_of(stream.source() != 0 ? stream.source() : stream.destination())),
              ".");
}

void delete_stream(const Name& name) {
  if (!given(name)) {
    kReporter.report(3, Severity::severe, line("STREAM ID IS MISSING IN DELETE-STREAM SENTENCE."),
                     line("STREAM WILL NOT BE DELETED."));
  } else if (const Word id = find_stream(name); id <= 0) {
    kReporter.report(4, Severity::warning, line("STREAM: ", in_quotes(name), " TO BE DELETED IS NOT FOUND."));
  } else if (const STRREC stream{id}; stream.source() != 0 || stream.destination() != 0) {
    kReporter.report(5, Severity::severe,
                     line("STREAM: ", in_quotes(name), ", TO BE DELETED, IS STILL ATTACHED"),
                     attachment(stream));
  } else {
    IU_DLSTRM(0, id);
  }
}

/// Moves a block with its feeds and its outlets.
void CHBKHR(const DeletedBlock& block, Word section) {
  if (block.section() != 0) blocks_of(block.section()).take_out(block);
  blocks_of(section).append(block);
  block.section() = section;
  const auto bring = [section](const STRREC& stream) { move_stream(stream, stream.section(), section); };
  for (const Word inlet : block.inlets()) {
    // Only a feed, which has no source, comes along here. An inlet with a source is another
    // block's outlet and moves when that block does.
    if (inlet != 0 && STRREC{inlet}.source() == 0) bring(STRREC{inlet});
  }
  for (const Word outlet : block.outlets()) {
    if (outlet != 0) bring(STRREC{outlet});
  }
  block.reset_section_options();
  IU_BLKMARK(block.id(), code_of(Action::reassigned));
}

/// Where levels are connected, a value may be the text record of a name such as LEVEL.STREAM.
std::optional<Name> stated_name(const Sentence& sentence, const Name& value) {
  const Word text = value.words.front();
  if (sentence.number() != kConnectLevels || IU_ISBDNO(text) != 1) return value;
  std::vector<Word> name(stored_text(text).size() + value.words.size());
  Word word_count = 0;
  Word stream = 0;
  Word level = 0;
  IU_CNNSTR(current_level(), text, word_count, name.data(), stream, level, 0);
  // An empty result differs from every name, so states_same_streams then reports a difference.
  if (stream == 0) return std::nullopt;
  return level > 0 ? Name{local_name(stream, 8)} : leading<2>(name);
}

// Both lists must have the same length. With streams S1 and S2 connected, the statement S2, S1
// matches only when `any_order` is set. A port that holds no record id counts as a difference.
bool states_same_streams(const Sentence& sentence, Row row, std::span<const Word> streams, bool any_order) {
  const auto names = stated(sentence, row);
  if (names.size() != streams.size()) return false;
  for (std::size_t k = 0; k < streams.size(); ++k) {
    if (DMS_ISBDNO(streams[k]) != 1) return false;
    const Name name = STRREC{streams[k]}.name();
    if (any_order ? !contains(names, name) : stated_name(sentence, names[k]) != name) return false;
  }
  return true;
}

/// Returns whether the engine has still to apply the sentence.
bool settle_connections(const Sentence& sentence, Word section) {
  const auto names = stated(sentence, kObjects);
  // A sentence that names no block has nothing to apply, so the caller releases it.
  if (names.empty()) return false;
  const Name name = names.front();
  Word in_macro = 0;
  Word id = 0;
  Word unused = 0;
  DMS_FIMXBK(name, in_macro, id, unused, unused, unused);
  if (in_macro <= 0) id = find_block(name);
  // An unknown block, or one that stands for a hierarchy, is left untouched and its sentence stays
  // for the engine.
  if (id <= 0 || BLKREC{id}.stands_for_hierarchy()) return true;

  const DeletedBlock block{id};
  // The comparison counts only in an edit mode; otherwise the sentence is treated as a change even
  // if it states the same streams.
  const bool unchanged =
      settings().any_edit_mode() &&
      states_same_streams(sentence, kInlets, block.inlets(), block.model_type() == kHeatExchanger) &&
      states_same_streams(sentence, kOutlets, block.outlets(), false);
  // The section is changed even when the connections are not, so a sentence that is then dropped
  // has still moved its block.
  if (section != 0 && section != block.section()) CHBKHR(block, section);
  // The old ends are cleared first, so the sentence that stays is applied to a detached block. A
  // block inside a macro keeps its connections.
  if (!unchanged && in_macro <= 0) IU_ZEROST(id);
  return !unchanged;
}

// Appends at the tail: after sentences 210 and 215, `first` is 210, the next of 210 is 215 and
// `last` is 215. The link has to be written before `last` moves on.
void add_pending(const Sentence& sentence) {
  (saved_pending.last == 0 ? saved_pending.first : Sentence{saved_pending.last}.next()) = sentence.id();
  saved_pending.last = sentence.id();
}

/// Empties the paragraph and adds again the sentences that stay.
void delete_blocks(const Paragraph& paragraph, Word section) {
  saved_pending = {};
  // Writes the zeros into the semantic words too, so that no earlier chain is left there while
  // this paragraph is read.
  restore_pending();
  std::vector<Word> keyword_tables;
  for (const auto& [sentence, table] : paragraph.take_sentences()) {
    keyword_tables.push_back(table);
    if (sentence.number() == kDeleteBlock) {
      std::ranges::for_each(stated(sentence, kObjects), delete_block);
      release_sentence(sentence);
    } else if (sentence.number() == kDeleteStream) {
      add_pending(sentence);
    } else if (settle_connections(sentence, section)) {
      paragraph.add(sentence, table);
    } else {
      release_sentence(sentence);
    }
  }
  // Left until the end, when it is settled which sentences went back into the paragraph with their
  // tables.
  release_tables_left(std::move(keyword_tables), paragraph);
  // Puts the new chain into the semantic words, from which delete_streams takes it.
  restore_pending();
}

void delete_streams() {
  save_pending();
  for (const Sentence sentence : Chain<Sentence>{saved_pending.first}) {
    std::ranges::for_each(stated(sentence, kObjects), delete_stream);
    release_sentence(sentence);
  }
  restore_pending();
}

}  // namespace

void IU_DLBKST(const Word& phase, const Word& paragraph, const Word& section) noexcept {
  // Without flowsheet options every phase is ignored, including saving and restoring.
  if (glob2().flowsheet_options_id() == 0) return;
  switch (phase) {
    case kDeleteBlocks: delete_blocks(Paragraph{paragraph}, section); break;
    case kDeleteStreams: delete_streams(); break;
    case kSavePending: save_pending(); break;
    default: restore_pending();
  }
}

}  // namespace flowdeck
