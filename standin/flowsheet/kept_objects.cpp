/// The directories of deleted objects that are kept whole.
#include <deque>
#include <list>
#include <unordered_map>

#include "platform/directories.h"
#include "shared/text.h"
#include "standin/flowsheet.h"
#include "standin/flowsheet/parts.h"

namespace flowdeck {
namespace {

// Keeps copies of deleted objects in numbered directories, where callers add, find, remove and
// walk them. A directory holds one list in order of addition and two indexes, one from ID to list
// entry and one from name and level to ID. A walk takes down the IDs when it begins and looks each
// one up again when its turn comes, so objects may be removed while it is open. Directories, walks
// and the counters that number them share one state, which start_kept_objects clears.
struct KeptObject {
  std::string level;
  Name name;
  Word id;

  /// A name has a fixed length, so no two keys run together.
  std::string key() const { return unpack(name) + level; }
};

class KeptDirectory {
 public:
  /// An earlier object of the same key stays in the directory, but is no longer found by that key.
  void add(const KeptObject& object) {
    // Taking out the old entry first leaves one list entry per ID; an ID added again moves to the
    // end under its new name and level.
    remove(object.id);
    by_id_[object.id] = objects_.insert(objects_.end(), object);
    by_key_[object.key()] = object.id;
  }

  void remove(Word id) {
    // The extracted node keeps the list iterator usable after the index entry is gone, for the key
    // and for the last erase.
    const auto entry = by_id_.extract(id);
    if (entry.empty()) return;
    const std::string key = entry.mapped()->key();
    // The key may lead to a later object by now. If 7 and then 9 were added under one key,
    // removing 7 must leave the key with 9.
    if (find(key) == id) by_key_.erase(key);
    objects_.erase(entry.mapped());
  }

  Word find(const std::string& key) const {
    const auto found = by_key_.find(key);
    return found != by_key_.end() ? found->second : 0;
  }

  const KeptObject* object(Word id) const {
    const auto found = by_id_.find(id);
    return found != by_id_.end() ? &*found->second : nullptr;
  }

  std::vector<Word> ids() const {
    std::vector<Word> all;
    all.reserve(objects_.size());
    for (const KeptObject& kept : objects_) all.push_back(kept.id);
    return all;
  }

 private:
  // A list, because by_id_ holds iterators into it that must survive additions and the removal of
  // other objects.
  std::list<KeptObject> objects_;
  std::unordered_map<Word, std::list<KeptObject>::iterator> by_id_;
  std::unordered_map<std::string, Word> by_key_;
};

struct KeptState {
  /// A handle that was never made names an empty directory, to which nothing can be added.
  std::unordered_map<Word, KeptDirectory> directories;
  Word last_directory = 0;
  /// What each open walk has yet to deliver.
  std::unordered_map<Word, std::deque<Word>> walks;
  Word last_walk = 0;
} state;

}  // namespace

namespace standin {

void start_kept_objects() { state = {}; }
// A walk that has delivered its last object still counts here until HADIR_ENDNEXT erases it.
Word open_kept_walks() { return std::ssize(state.walks); }

Word new_kept_directory() { return ++state.last_directory; }
std::vector<Word> kept_objects(Word directory) { return state.directories[directory].ids(); }

}  // namespace standin

void HADIR_ADDOBJ(const Word& directory, const char* level, const Name& name, const Word& id, Word& entry,
                  std::size_t level_length) {
  if (directory < 1 || directory > state.last_directory) {
    standin::fail("HADIR_ADDOBJ", "no such directory", directory);
  }
  state.directories[directory].add({trimmed({level, level_length}), name, id});
  entry = id;
}

void HADIR_FINDOBJ(const Word& directory, const char* level, const Name& name, Word& id, Word& entry,
                   std::size_t level_length) {
  // The level is trimmed as in HADIR_ADDOBJ, so that both build the same key.
  const KeptObject wanted{trimmed({level, level_length}), name, 0};
  id = entry = state.directories[directory].find(wanted.key());
}

void HADIR_REMOVENB(const Word& directory, const Word& id, Word&) { state.directories[directory].remove(id); }

void HADIR_BEGNEXT(const Word& directory, Word& walk) {
  const std::vector<Word> ids = standin::kept_objects(directory);
  walk = ++state.last_walk;
  state.walks[walk].assign(ids.begin(), ids.end());
}

Word HADIR_NEXTOBJ(const Word& directory, char* level, Word& id, Name& name, Word& walk,
                   std::size_t level_length) {
  const auto open = state.walks.find(walk);
  if (open == state.walks.end()) standin::fail("HADIR_NEXTOBJ", "no such walk", walk);
  std::deque<Word>& waiting = open->second;
  while (!waiting.empty()) {
    // An object removed since the walk began gives null and is passed over.
    const KeptObject* object = state.directories[directory].object(waiting.front());
    waiting.pop_front();
    if (object == nullptr) continue;
    assign({level, level_length}, object->level);
    id = object->id;
    name = object->name;
    return 1;
  }
  return 0;
}

void HADIR_ENDNEXT(const Word&, Word& walk) { state.walks.erase(walk); }

}  // namespace flowdeck
