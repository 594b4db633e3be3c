/*
 * Finds flowsheet objects by name and names by object. Lookups go through the shared tree of
 * levels, starting at the current one, and answer with record IDs, where 0 means not found. Names
 * are handed out as locations, which are offsets into `DMS_PLEX`, either inside the object's own
 * record or in pages kept here. The set of ignored objects and the directory of macro blocks are
 * kept beside the tree. `start_directories` has to run first, because it makes the blank name that
 * stands in for unknown objects.
 */
#include "platform/directories.h"

#include <unordered_set>

#include "shared/records/objects.h"
#include "shared/records/streams.h"
#include "shared/text.h"
#include "standin/calls.h"
#include "standin/flowsheet/parts.h"
#include "standin/flowsheet/tree.h"

namespace flowdeck {
namespace {

using standin::Header;
using standin::tree;

constexpr Word kNameWords = 2;
constexpr Word kNamesPerPage = 256;
// The one handle that `DMS_GETIGN` gives out and `DMS_CHKIGN` accepts.
constexpr Word kIgnoredObjectsHandle = 1;

struct DirectoryState {
  std::unordered_set<Word> ignored;
  // Stays 0 until `add_macro_block` is first called.
  Word model_directory = 0;
  /// The room left in the newest page of names. Pages never move.
  std::span<Word> name_room;
  Word blank_name = 0;
} state;

struct MacroBlock : Record {
  using Record::Record;
  Word& outer_block() const { return word(29); }
};

struct ModelEntry : Entry {
  static constexpr Word kWidth = 5;
  using Entry::Entry;
  Name& name() const { return field<Name>(1); }
  Word& first_owned() const { return word(3); }
  Word& second_owned() const { return word(4); }
  Word& macro_block() const { return word(5); }
};

struct ModelDirectory : Record {
  using Record::Record;
  Word& count() const { return word(0); }
  Entries<ModelEntry> entries() const { return {address(1), ModelEntry::kWidth, count()}; }
};

Word find_by_path(Word level, const std::string& path, HDKIND kind) {
  // The whole path is tried as one name first, so an object whose name contains a dot is found
  // before the dot is read as a separator. For "A.B.C" the search tries "A.B.C", then level "A"
  // and in it "B.C", then level "B" and in it "C".
  if (const Word id = tree().find(level, path, kind)) return id;
  const std::size_t dot = path.find('.');
  if (dot == std::string::npos) return 0;
  const Word inner = tree().find(level, path.substr(0, dot), HDKIND::level);
  return inner != 0 ? find_by_path(inner, path.substr(dot + 1), kind) : 0;
}

Word find_here(std::span<const Word> path, HDKIND kind) {
  return find_by_path(tree().current(), trimmed(unpack(path)), kind);
}

Word new_name_location() {
  if (state.name_room.empty()) state.name_room = standin::own_record(kNameWords * kNamesPerPage).words();
  // The location is the distance from the start of `DMS_PLEX`. It is handed to callers and stored
  // in headers, so the word it points to must stay in place. A page serves 256 names before the
  // next one is made.
  const Word location = state.name_room.data() - DMS_PLEX;
  state.name_room = state.name_room.subspan(kNameWords);
  return location;
}

Word kept_name_location(Header* header) {
  if (header == nullptr) return state.blank_name;
  // An object gets its place at the first request and keeps it, so repeated requests return the
  // same location. The text is written anew each time from the header.
  if (header->name_location == 0) header->name_location = new_name_location();
  as<Name>(word_at(header->name_location)) = Name{header->name};
  return header->name_location;
}

/// The records of these kinds use the word of the name area's offset for something else.
bool lacks_name_area(HDKIND kind) {
  return contains(std::array{HDKIND::level, HDKIND::stream, HDKIND::design_spec, HDKIND::constraint,
                             HDKIND::optimization, HDKIND::section, HDKIND::sequence},
                  kind);
}

/// 0 when the record is gone, has no name area or has no name in it.
Word own_name_location(Word id) {
  constexpr Word kShortestHeader = 8;
  if (DMS_ISBDNO(id) != 1) return 0;
  const FlowsheetObject object{id};
  // The last offset at which a two-word name still fits. A record of 20 words allows offsets 8 to
  // 18; one of 9 words allows none and is given up before its names offset is read.
  const Word last_offset = object.size() - kNameWords;
  if (last_offset < kShortestHeader) return 0;
  const Word offset = object.names_offset();
  if (offset < kShortestHeader || offset > last_offset || object.word(offset) == 0) return 0;
  return object.location() + offset;
}

}  // namespace

namespace standin {

void start_directories() {
  // Also drops the rest of the last run's page, so the blank name below begins a new page.
  state = {};
  state.blank_name = new_name_location();
  as<Name>(word_at(state.blank_name)) = Name{};
}

void set_ignored(Word id, bool ignored) {
  if (ignored) {
    state.ignored.insert(id);
  } else {
    state.ignored.erase(id);
  }
}

void add_macro_block(std::string_view name, Word macro_block, Word first_owned, Word second_owned) {
  add_object(name, HDKIND::macro_block, macro_block);
  if (state.model_directory == 0) state.model_directory = own_record(1).id();
  ModelDirectory directory{state.model_directory};
  // `entries()` takes its length from the count, so the count is raised before the new row is
  // asked for. Two entries need 1 + 2 * 5 = 11 words.
  const Word row = ++directory.count();
  directory.resize(1 + row * ModelEntry::kWidth);
  const ModelEntry entry = directory.entries()[row];
  entry.name() = Name{name};
  entry.first_owned() = first_owned;
  entry.second_owned() = second_owned;
  entry.macro_block() = macro_block;
}

}  // namespace standin

void DMS_FHRDIR(const Word* name, const Word& word_count, const Word& kind, Word& id, Word& status) {
  const Word found = find_here(span_of(name, word_count), HDKIND{kind});
  // The status is 0 even when nothing was found; an unknown name shows in `id` being 0.
  status = 0;
  id = found;
}

void DMS_FHBLK(const Word* name, const Word& word_count, Word& id, Word& status) {
  DMS_FHRDIR(name, word_count, code_of(HDKIND::block), id, status);
}

void DMS_FHSTRM(const Word* name, const Word& word_count, Word& id, Word& status) {
  DMS_FHRDIR(name, word_count, code_of(HDKIND::stream), id, status);
}

void DMS_FIBLK(const Name& name, Word& id) { id = find_here(name.words, HDKIND::block); }
void DMS_FISTRM(const Name& name, Word& id) { id = find_here(name.words, HDKIND::stream); }

Word DMS_AHIER(const Word& level, const Name& name, const Word& kind, const Word& id) {
  constexpr Word kNameInUse = -1;
  constexpr Word kBadRequest = -2;
  const Word container = tree().or_current(level);
  const std::string text = trimmed(name);
  if (text.empty() || !tree().is_level(container)) return kBadRequest;
  // Unlike `add_object`, which replaces, this refuses a name that the level already uses for the
  // same kind, and leaves the tree unchanged. The same name under another kind is accepted.
  if (tree().find(container, text, HDKIND{kind}) != 0) return kNameInUse;
  tree().enter(container, text, HDKIND{kind}, id);
  return 0;
}

void DMS_RHIER(const Word& id, const Word& kind) {
  standin::note_call("DMS_RHIER", {id, kind});
  Header* header = tree().header(id);
  // The call is noted in any case, but the object is removed only if it is known and of the given
  // kind.
  if (header != nullptr && header->kind == HDKIND{kind}) tree().remove(*header);
}

void DMS_BLKID(const Word& id, Word& location) {
  Header* header = tree().header(id);
  // For the kinds without a name area the record must not be asked, since its offset word means
  // something else. An ID without a header is still tried, and ends at the blank name if its
  // record holds none.
  const Word own = header != nullptr && lacks_name_area(header->kind) ? 0 : own_name_location(id);
  location = own != 0 ? own : kept_name_location(header);
}

void DMS_STRMID(const Word& id, Word& location) {
  // A stream whose record exists is answered with the place of the name inside that record;
  // otherwise the name comes from the header.
  location =
      DMS_ISBDNO(id) == 1 ? STRREC{id}.name().words.data() - DMS_PLEX : kept_name_location(tree().header(id));
}

void DMS_RSVID(const Name& name, Word& code) {
  static constexpr std::array<Name, 2> kReserved{"ALL", "NONE"};
  // "ALL" gives -1, "NONE" gives -2 and any other name 0.
  code = -position_in(kReserved, name);
}

void DMS_CHSBID(const Name& name, Word& flag) {
  // The block may have been removed already, and the name alone does not say from where.
  const std::string text = trimmed(name);
  const bool here = tree().find(tree().current(), text, HDKIND::block) != 0;
  const Word level = here ? tree().current() : tree().last_level_of_block(text);
  // 1 for a block in a level below the top. A block in the top level and one that was never known
  // both give 0.
  flag = level != 0 && level != tree().top() ? 1 : 0;
}

void DMS_FIANY(const Word& first, const Word& key, const Name& name, Word& id) {
  const auto found = first_of(Chain<Link>{first}, [&](const Link& record) {
    // A positive key is the word where the name begins. Otherwise word `-key` holds that place:
    // with key -3 and a 9 in word 3, the name is read from word 9.
    return record.field<Name>(key > 0 ? key : record.word(-key)) == name;
  });
  id = found ? found->id() : 0;
}

void DMS_GETIGN(Word& ignored_objects) { ignored_objects = kIgnoredObjectsHandle; }

void DMS_CHKIGN(const Word& ignored_objects, const Word& id, Word& ignored) {
  if (ignored_objects != kIgnoredObjectsHandle) standin::fail("DMS_CHKIGN", "no such list", ignored_objects);
  ignored = state.ignored.contains(id) ? 1 : 0;
}

Word DMS_GETMDR() { return state.model_directory; }

void DMS_FIMXBK(const Name& name, Word& found, Word& block, Word&, Word&, Word& entry) {
  const Word macro_block = find_here(name.words, HDKIND::macro_block);
  entry = 0;
  block = macro_block != 0 ? MacroBlock{macro_block}.outer_block() : 0;
  // Being found depends on the tree alone. A macro block that is in the tree but not in the
  // directory gives `found` 1 with `entry` 0.
  found = macro_block != 0 ? 1 : 0;
  if (macro_block == 0 || state.model_directory == 0) return;
  for (const ModelEntry candidate : ModelDirectory{state.model_directory}.entries()) {
    // The loop runs on after a match, so the newest of several entries for one macro block wins.
    if (candidate.macro_block() == macro_block) entry = candidate.row();
  }
}

}  // namespace flowdeck
