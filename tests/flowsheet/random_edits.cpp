/*
 * Drives the engine with random but repeatable edits on a flowsheet of three nested levels. Each
 * call of edit() draws a weighted choice and a level, runs the edit, tallies whether it could be
 * done, and then updates the fixture's own books. Those books, keyed by record IDs, remember what
 * belongs to each convergence block and which blocks the solver made, so that records outliving
 * their block can be told from leaks and kept blocks can be taken back. delete_everything()
 * finally empties the levels and the directories of kept objects.
 */
#include "random_edits.h"

#include <algorithm>
#include <cstdlib>

#include "convergence/records.h"
#include "flowdeck/convergence.h"
#include "flowdeck/editing.h"
#include "host/convergence_language.h"
#include "host/delete_paragraph.h"
#include "host/design_specs.h"
#include "host/sample_classes.h"
#include "shared/hierarchy.h"
#include "shared/records/accessed_variables.h"
#include "shared/records/globals.h"
#include "shared/records/objects.h"
#include "shared/records/streams.h"
#include "shared/variable_access.h"
#include "standin/flowsheet.h"
#include "support/block_belongings.h"

namespace flowdeck {
namespace {

constexpr Word kKeepStream = 1;
constexpr Word kDeleteKeptStream = 2;
constexpr Word kUserBlock = 2;
constexpr Word kBySolver = -2;
constexpr Word kDesignSpec = 1;
constexpr Word kEditRecordWords = 60;

// A block record as the engine makes it without its model's data: the library's words, the names, the
// options and the ports.
constexpr Word kNamesOffset = 60;
constexpr Word kOptionsOffset = kNamesOffset + 20;
constexpr Word kPortsOffset = kOptionsOffset + 30;

// The IDs are copied out first, so a caller can delete objects while it goes through the list
// without disturbing the walk over the level.
std::vector<Word> objects_of(Word level, HDKIND kind) {
  std::vector<Word> found;
  for (const Word id : objects_in(level, kind)) found.push_back(id);
  return found;
}

// The lookup works in the current level, which is switched for the length of this call. Callers
// take a result above 0 as found.
Word find_in(Word level, const std::string& name, HDKIND kind) {
  const InLevel here{level};
  return find_object(Name{name}, kind);
}

std::string name_text(Word id) { return trimmed(unpack(name_of(id))); }

// An unset or empty variable gives the fallback, but text that does not start with a number gives
// 0.
Word env_number(const char* variable, Word fallback) {
  const char* text = std::getenv(variable);
  return text != nullptr && *text != '\0' ? std::strtoll(text, nullptr, 10) : fallback;
}

/// A stream whose ends are both blocks can be torn.
bool between_blocks(Word stream) { return STRREC{stream}.source() != 0 && STRREC{stream}.destination() != 0; }

/// The engine deletes or keeps only streams that no block is connected to; the DELETE paragraph refuses
/// the others.
bool detached(Word stream) { return STRREC{stream}.source() == 0 && STRREC{stream}.destination() == 0; }

std::vector<Word> detached_streams(Word level) {
  std::vector<Word> streams = objects_of(level, HDKIND::stream);
  std::erase_if(streams, [](Word stream) { return !detached(stream); });
  return streams;
}

}  // namespace

RandomEditsTest::RandomEditsTest() {
  standin::declare_components({"WATER", "METHANOL"});
  host::add_sample_paragraphs(language);
  host::add_sample_classes(language);
  host::add_design_spec_paragraph(language);
  host::add_delete_paragraph(language);
  // A directory that is already there is left in use; 0 means that none has been made yet.
  if (kept_streams() == 0) kept_streams() = standin::new_kept_directory();
  if (kept_convergence_blocks() == 0) kept_convergence_blocks() = standin::new_kept_directory();
  edit_marks().record_id() = allocate(kEditRecordWords).id();

  const Word top = top_level();
  const Word plant = standin::add_level("PLANT", top);
  const Word train = standin::add_level("TRAIN", plant);
  // Outermost first: delete_everything() relies on this order when it goes through the levels
  // backwards.
  levels = {top, plant, train};
  level_names_ = {{top, "the top level"}, {plant, "PLANT"}, {train, "PLANT.TRAIN"}};
  // make_block() and define_stream() look up the section of their level with at(), so every level
  // needs one before the first edit.
  for (const Word level : levels) {
    const auto section = allocate<Section>(16);
    standin::add_object("MAIN", HDKIND::section, section.id(), level);
    sections_[level] = section.id();
  }
}

// The same seed and edit count repeat a run; both can be set from the environment to replay or
// lengthen one.
std::uint64_t RandomEditsTest::seed() {
  return static_cast<std::uint64_t>(env_number("FLOWDECK_SEED", 20261229));
}
Word RandomEditsTest::edit_count() { return env_number("FLOWDECK_EDITS", 10'000); }

Word RandomEditsTest::pick_level() { return pick(levels); }

// The counts passed in are small on purpose of the callers' logic: with names such as S1 to S6,
// definitions soon meet an existing name and take the path that replaces it.
std::string RandomEditsTest::pick_name(const char* prefix, int count) {
  return prefix + std::to_string(std::uniform_int_distribution<int>(1, count)(random));
}

void RandomEditsTest::edit() {
  struct Choice {
    const char* name;
    bool (*run)(RandomEditsTest& test, Word level);
    // The chance of a choice is its weight over the sum of all weights, which is 41 here: a stream
    // is defined in 8 of 41 edits on average.
    int weight;
  };
  static const std::vector<Choice> kChoices{
      {"define block", [](RandomEditsTest& test, Word level) { return test.define_block(level); }, 6},
      {"define stream", [](RandomEditsTest& test, Word level) { return test.define_stream(level); }, 8},
      {"vary", [](RandomEditsTest& test, Word level) { return test.vary(level); }, 4},
      {"tear", [](RandomEditsTest& test, Word level) { return test.tear(level, false); }, 4},
      {"tear by solver", [](RandomEditsTest& test, Word level) { return test.tear(level, true); }, 3},
      {"delete block", [](RandomEditsTest& test, Word level) { return test.delete_block(level); }, 2},
      {"delete stream", [](RandomEditsTest& test, Word level) { return test.delete_stream(level); }, 2},
      {"delete spec", [](RandomEditsTest& test, Word level) { return test.delete_spec(level); }, 1},
      {"delete convergence block",
       [](RandomEditsTest& test, Word level) { return test.delete_convergence_block(level, false); }, 1},
      {"delete by paragraph",
       [](RandomEditsTest& test, Word level) { return test.delete_by_paragraph(level); }, 2},
      {"keep stream", [](RandomEditsTest& test, Word level) { return test.keep_stream(level); }, 1},
      {"keep convergence block",
       [](RandomEditsTest& test, Word level) { return test.delete_convergence_block(level, true); }, 2},
      {"keep dangling streams", [](RandomEditsTest& test, Word) { return test.keep_dangling_streams(); }, 1},
      {"delete kept stream", [](RandomEditsTest& test, Word) { return test.delete_kept_stream(); }, 1},
      {"take back", [](RandomEditsTest& test, Word) { return test.take_back(); }, 3},
  };
  static const std::discrete_distribution<std::size_t> kWeights = [] {
    std::vector<int> weights;
    for (const Choice& choice : kChoices) weights.push_back(choice.weight);
    return std::discrete_distribution<std::size_t>(weights.begin(), weights.end());
  }();
  // Drawing from a distribution is not a const operation, so the shared constant one is copied for
  // each draw.
  std::discrete_distribution<std::size_t> weights = kWeights;
  const Choice& choice = kChoices[weights(random)];
  const Word level = pick_level();
  // Set before the edit runs, so that it names the edit at work if something fails inside it. The
  // level is named even for choices that ignore it.
  last_edit = std::string{choice.name} + " in " + level_names_.at(level);
  Tally& counted = tally[choice.name];
  ++counted.tried;
  // An edit that finds nothing to work on returns false and counts as tried but not done.
  if (choice.run(*this, level)) ++counted.done;
  take_messages();
  // The books are keyed by record IDs, so blocks that died in this edit are dropped before the
  // next one can make new records.
  forget_dead_blocks();
}

// Makes a block without the engine's help, so everything that a definition touches is set here:
// the record, both ends of its streams, the directory, the block count and the section's chain.
Word RandomEditsTest::make_block(Word level, const std::string& name) {
  // An inlet that no block feeds yet, and an outlet that no block makes yet, where there are some.
  std::vector<Word> inlets;
  std::vector<Word> outlets;
  for (const Word stream : objects_of(level, HDKIND::stream)) {
    if (STRREC{stream}.destination() == 0) inlets.push_back(stream);
    if (STRREC{stream}.source() == 0) outlets.push_back(stream);
  }
  const Word inlet = inlets.empty() || chance(0.1) ? 0 : pick(inlets);
  // A stream with neither end is in both lists; without this the block could feed itself.
  std::erase(outlets, inlet);
  const Word outlet = outlets.empty() || chance(0.1) ? 0 : pick(outlets);
  const Word inlet_count = inlet != 0 ? 1 : 0;
  const Word outlet_count = outlet != 0 ? 1 : 0;

  // With both ports the record has 110 + 2 = 112 words, the inlet at 110 and the outlet at 111.
  // Without an inlet the outlet moves up to 110.
  const auto block = allocate<BLKREC>(kPortsOffset + inlet_count + outlet_count);
  block.kind() = OBJKND::block;
  block.names_offset() = kNamesOffset;
  block.options_offset() = kOptionsOffset;
  block.name() = Name{name};
  block.inlet_count() = inlet_count;
  block.inlets_offset() = kPortsOffset;
  block.outlet_count() = outlet_count;
  block.outlets_offset() = kPortsOffset + inlet_count;
  if (inlet != 0) {
    // The link is held on both sides, and the two must agree: the block's port names the stream
    // and the stream's end names the block.
    block.inlets().front() = inlet;
    STRREC{inlet}.destination() = block.id();
  }
  if (outlet != 0) {
    block.outlets().front() = outlet;
    STRREC{outlet}.source() = block.id();
  }
  standin::add_object(name, HDKIND::block, block.id(), level);
  ++problem().block_count();

  const Section section{sections_.at(level)};
  block.section() = section.id();
  // Appends to the section's chain; a last block of 0 means that the chain is empty, and the new
  // block becomes its first as well.
  if (section.last_block() != 0) {
    BLKREC{section.last_block()}.next() = block.id();
  } else {
    section.first_block() = block.id();
  }
  section.last_block() = block.id();
  return block.id();
}

bool RandomEditsTest::define_block(Word level) {
  const std::string name = pick_name("B", 4);
  // A block defined again replaces the old one, as the engine does with all that refers to it.
  if (const Word old = find_in(level, name, HDKIND::block); old > 0) IU_DLBLK(old);
  return make_block(level, name) != 0;
}

bool RandomEditsTest::define_stream(Word level) {
  const std::string name = pick_name("S", 6);
  if (const Word old = find_in(level, name, HDKIND::stream); old > 0) {
    // A stream that a block still uses is not replaced, since the engine deletes detached streams
    // only.
    if (!detached(old)) return false;
    IU_DLSTRM(0, old);
  }
  Word stream = 0;
  {
    // The stream is made in the current level, so the level is switched for this call alone.
    const InLevel here{level};
    IU_CREDAN(Name{name}, stream);
  }
  if (stream <= 0) return false;
  // The new stream comes from no section, hence the 0.
  IU_CHSEC2(stream, sections_.at(level), 0);
  return true;
}

bool RandomEditsTest::vary(Word level) {
  const std::vector<Word> streams = objects_of(level, HDKIND::stream);
  if (streams.empty()) return false;
  const std::string name = pick_name("DS", 3);
  // A spec defined again replaces the old one, which goes with its convergence block.
  if (const Word old = find_in(level, name, HDKIND::design_spec); old > 0) {
    IU_DELDSP(SpecObject{old}.slot(), 2, kDesignSpec);
  }
  static const std::vector<std::string> kVariables{"TEMP", "PRES", "MOLE-FLOW"};
  // The engine's parser looks the names up in the paragraph's level.
  const InLevel here{level};
  const Paragraph paragraph = read_as_entered(
      "DESIGN-SPEC " + name + "\n  DEFINE P STREAM-VAR STREAM=" + name_text(pick(streams)) +
      " VARIABLE=" + pick(kVariables) + "\n  VARY STREAM-VAR STREAM=" + name_text(pick(streams)) +
      " VARIABLE=" + pick(kVariables) + "\n  LIMITS 1 1E6");
  // The paragraph stays the caller's whether the spec was accepted or not, so it is freed either
  // way. An entry of 0 means refused.
  const host::VariedVariable varied = host::translate_design_spec(paragraph);
  Word id = paragraph.id();
  IU_FCFI(id);
  return varied.entry != 0;
}

bool RandomEditsTest::tear(Word level, bool generated) {
  std::vector<Word> streams = objects_of(level, HDKIND::stream);
  // Streams that are already torn are not left out, so the engine may still refuse the paragraph;
  // the returned 0 then counts the edit as not done.
  std::erase_if(streams, [](Word stream) { return !between_blocks(stream); });
  if (streams.empty()) return false;
  const std::string torn = name_text(pick(streams));
  if (generated) return solve(level, torn) != 0;

  const std::vector<Word> specs = objects_of(level, HDKIND::design_spec);
  const bool with_spec = !specs.empty() && chance(0.5);
  // A text with a spec reads, for example, CONVERGENCE C1 JOINT, TEAR S3 0.001, SPEC DS2 0.5, one
  // sentence to a line.
  std::string text =
      "CONVERGENCE " + pick_name("C", 2) + (with_spec ? " JOINT" : " RELAX") + "\n  TEAR " + torn + " 0.001";
  if (with_spec) text += "\n  SPEC " + name_text(pick(specs)) + " 0.5";
  const Word block = converge(level, text, kUserBlock);
  if (block != 0) note_belongings(block);
  return block != 0;
}

// Returns the block's ID, or 0 if the paragraph was refused. The paragraph is freed here only if
// it is still live, because the ID returned does not tell who owns it.
Word RandomEditsTest::converge(Word level, const std::string& text, Word kind) {
  const InLevel here{level};
  const Paragraph paragraph = read(text);
  const Word block = host::translate_convergence(paragraph, kind);
  // A paragraph refused before its block was registered stays the caller's.
  if (is_live(paragraph.id())) {
    Word id = paragraph.id();
    IU_FCFI(id);
  }
  return block;
}

// The counter gives each generated block a name of its own. Level and torn stream are noted so
// that take_back() can ask for the same block again; the ID returned may then be that of a kept
// block.
Word RandomEditsTest::solve(Word level, const std::string& torn) {
  const std::string text =
      "CONVERGENCE $OLV" + std::to_string(++generated_) + " RELAX\n  TEAR " + torn + " 0.001";
  const Word block = converge(level, text, kBySolver);
  if (block == 0) return 0;
  note_belongings(block);
  generated_blocks_[block] = {level, torn};
  return block;
}

bool RandomEditsTest::delete_block(Word level) {
  const std::vector<Word> blocks = objects_of(level, HDKIND::block);
  if (blocks.empty()) return false;
  IU_DLBLK(pick(blocks));
  return true;
}

bool RandomEditsTest::delete_stream(Word level) {
  const std::vector<Word> streams = detached_streams(level);
  if (streams.empty()) return false;
  IU_DLSTRM(0, pick(streams));
  return true;
}

bool RandomEditsTest::delete_spec(Word level) {
  const std::vector<Word> specs = objects_of(level, HDKIND::design_spec);
  if (specs.empty()) return false;
  const Word cascade = std::uniform_int_distribution<Word>(0, 2)(random);
  // The engine wants the spec's slot here, not its record ID. The random cascade covers the values
  // 0 to 2.
  IU_DELDSP(SpecObject{pick(specs)}.slot(), cascade, kDesignSpec);
  return true;
}

bool RandomEditsTest::delete_convergence_block(Word level, bool keep) {
  std::vector<Word> blocks = objects_of(level, HDKIND::convergence_block);
  if (blocks.empty()) return false;
  const Word block = pick(blocks);
  const InLevel here{level};
  // A negative ID asks the engine to keep the block instead of freeing it.
  IU_DELCVG(keep ? -block : block, 0);
  return true;
}

bool RandomEditsTest::delete_by_paragraph(Word level) {
  std::vector<Word> blocks = objects_of(level, HDKIND::block);
  std::vector<Word> streams = objects_of(level, HDKIND::stream);
  std::string text = "DELETE";
  if (!blocks.empty() && chance(0.7)) text += "\n  BLOCK " + name_text(pick(blocks));
  if (!streams.empty() && chance(0.7)) text += "\n  STREAM " + name_text(pick(streams));
  // Nothing was chosen, so leave before a paragraph is made that would have to be freed.
  if (text == "DELETE") return false;
  const InLevel here{level};
  const Paragraph paragraph = read_as_entered(text);
  // Step 1 finds the sentences and step 2 deletes what they name, so both need the same paragraph,
  // in this order, and it may be freed only afterwards. The edit mode is on for just these two
  // calls.
  settings().edit_mode() = 1;
  IU_DLBKST(1, paragraph.id(), 0);
  IU_DLBKST(2, paragraph.id(), 0);
  settings().edit_mode() = 0;
  Word id = paragraph.id();
  IU_FCFI(id);
  return true;
}

bool RandomEditsTest::keep_stream(Word level) {
  const std::vector<Word> streams = detached_streams(level);
  if (streams.empty()) return false;
  IU_DLSTRM(kKeepStream, pick(streams));
  return true;
}

bool RandomEditsTest::keep_dangling_streams() {
  IU_DELDAN();
  // True whenever the directory holds a stream, also one that an earlier edit kept.
  return !standin::kept_objects(kept_streams()).empty();
}

bool RandomEditsTest::delete_kept_stream() {
  const std::vector<Word> kept = standin::kept_objects(kept_streams());
  if (kept.empty()) return false;
  IU_DLSTRM(kDeleteKeptStream, pick(kept));
  return true;
}

bool RandomEditsTest::take_back() {
  // A kept block that the solver made comes back when it makes an identical one in the same level.
  // A stream that another block tears now cannot be torn again.
  std::set<Word> torn_now;
  // A tear's key can carry a sign, which is dropped to compare it with stream IDs.
  for (const Tear tear : flowsheet_options().tears()) torn_now.insert(std::abs(tear.key()));
  std::vector<Word> kept = standin::kept_objects(kept_convergence_blocks());
  std::erase_if(kept, [&](Word block) {
    const auto made = generated_blocks_.find(block);
    if (made == generated_blocks_.end()) return true;
    // The stream is looked up by name, so one that was deleted and defined again under its old
    // name will do.
    const Word stream = find_in(made->second.level, made->second.torn, HDKIND::stream);
    return stream <= 0 || torn_now.contains(stream);
  });
  if (kept.empty()) return false;
  const Word block = pick(kept);
  // A copy, because solve() writes to this same map while it still uses the name passed to it.
  const Generated made = generated_blocks_.at(block);
  // Another ID means that the engine made a new block instead of bringing back the kept one, which
  // does not count as done.
  return solve(made.level, made.torn) == block;
}

// Must run while the block is live: once it is gone, its record can no longer be asked what
// belonged to it.
void RandomEditsTest::note_belongings(Word block) {
  belongings_[block] = plots_and_description_of(BlockRecord{block});
}

void RandomEditsTest::forget_dead_blocks() {
  for (auto it = belongings_.begin(); it != belongings_.end();) {
    if (is_live(it->first)) {
      ++it;
      continue;
    }
    // What is still live although its block is dead was left behind by the deletion, and is
    // remembered as such.
    for (const Word record : it->second) {
      if (is_live(record)) left_by_deleters_.insert(record);
    }
    // The key is read from the iterator, so this has to come before the entry itself is erased.
    generated_blocks_.erase(it->first);
    it = belongings_.erase(it);
  }
}

void RandomEditsTest::delete_everything() {
  // Innermost level first. Within a level the streams go last, since they can be deleted only once
  // no block is connected to them.
  for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
    const InLevel here{*level};
    for (const Word block : objects_of(*level, HDKIND::convergence_block)) IU_DELCVG(block, 0);
    for (const Word spec : objects_of(*level, HDKIND::design_spec)) {
      // The list was taken before the first of these deletions, so a spec that went along with an
      // earlier one is passed over.
      if (is_live(spec)) IU_DELDSP(SpecObject{spec}.slot(), 0, kDesignSpec);
    }
    for (const Word block : objects_of(*level, HDKIND::block)) IU_DLBLK(block);
    for (const Word stream : objects_of(*level, HDKIND::stream)) IU_DLSTRM(0, stream);
  }
  for (const Word stream : standin::kept_objects(kept_streams())) IU_DLSTRM(kDeleteKeptStream, stream);
  // The engine frees kept convergence blocks as it frees any other: their record and message buffer.
  for (const Word block : standin::kept_objects(kept_convergence_blocks())) {
    Word work = 0;
    // The block leaves the directory before its record is freed, so that the directory never names
    // a dead record.
    HADIR_REMOVENB(kept_convergence_blocks(), block, work);
    IU_ZAPCVG(block);
  }
  take_messages();
  forget_dead_blocks();
}

// Filtered again at each call, because a record noted as left behind may have been freed since.
std::set<Word> RandomEditsTest::plots_and_descriptions() const {
  std::set<Word> live;
  for (const Word record : left_by_deleters_) {
    if (is_live(record)) live.insert(record);
  }
  return live;
}

std::set<Word> RandomEditsTest::loaded_classes() {
  std::set<Word> records;
  // Follows a chain through word 0 of its records and collects each record with the one it owns,
  // if any. The walk ends at ID 0 or at a record that is no longer live.
  const auto chained = [&](ChainHead head, auto&& owned_by) {
    for (Word id = head.first; id != 0 && is_live(id); id = Record{id}.word(0)) {
      records.insert(id);
      if (const Word owned = owned_by(id); names_record(owned)) records.insert(owned);
    }
  };
  const auto nothing = [](Word) { return Word{0}; };
  // A stream class keeps a template stream, and a substream class a record of its values.
  chained(problem().stream_classes(), [](Word id) { return SCLREC{id}.template_record(); });
  chained(problem().substream_classes(), [](Word id) { return PSCREC{id}.values_record(); });
  chained(glob2().substream_classes(), [](Word id) { return PSCREC{id}.values_record(); });
  // Substreams have no further record to collect, so just the chain itself is added.
  chained(problem().substreams(), nothing);
  return records;
}

}  // namespace flowdeck
