/*
 * Keeps the flowsheet's levels and answers questions about them: which level is current, what lies
 * in it or below it, and what an object is called. The objects are in a tree shared with the
 * directory lookups, while walks and header marks are kept here. A walk is begun to get a handle,
 * asked for items until it answers 0, and then ended by its handle. Pushing and popping move the
 * current level, which is used wherever a caller passes level 0. `start_hierarchy` clears all of
 * this and comes before any level or object is added.
 */
#include "platform/hierarchy.h"

#include "shared/text.h"
#include "standin/calls.h"
#include "standin/flowsheet/parts.h"
#include "standin/flowsheet/tree.h"

namespace flowdeck {
namespace {

using standin::Header;
using standin::tree;

/// Delivers the objects that were there when it began and still are.
class Walk {
 public:
  void add(Word id) { ids_.push_back(id); }

  void add_members(Word level, HDKIND kind) {
    for (const Header* member : tree().members(level, kind)) add(member->id);
  }

  // Takes a level's own members first and then goes through its inner levels one by one, each to
  // its full depth. The given level itself is not added.
  void add_all_below(Word level, HDKIND kind) {
    add_members(level, kind);
    for (const Header* inner : tree().members(level, HDKIND::level)) add_all_below(inner->id, kind);
  }

  const Header* next() {
    while (delivered_ < ids_.size()) {
      // The walk stores IDs and looks each one up again on delivery, so an object removed
      // meanwhile is passed over instead of leaving a dangling pointer. Objects entered after the
      // start are not delivered.
      const Header* header = tree().header(ids_[delivered_++]);
      // The top level is let through even if it is not listed, so a walk that includes its start
      // can deliver it.
      if (header != nullptr && (header->listed || header->id == tree().top())) return header;
    }
    return nullptr;
  }

 private:
  std::vector<Word> ids_;
  std::size_t delivered_ = 0;
};

struct HierarchyState {
  std::unordered_map<Word, Walk> walks;
  Word last_walk = 0;
  std::unordered_map<Word, std::vector<Word>> marks;
} state;

Walk& begin_walk(Word& handle) {
  // Handles start at 1 and are not used again within a run, so the handle of an ended walk is not
  // mistaken for a newer one.
  handle = ++state.last_walk;
  return state.walks[handle];
}

Word deliver(Word handle, Word& container, Word& id, Name& name) {
  const auto walk = state.walks.find(handle);
  if (walk == state.walks.end()) standin::fail("KVHIER_NEXTITEM_F", "no such walk", handle);
  const Header* header = walk->second.next();
  // At the end the outputs keep their old values. The walk stays open, and is counted by
  // `open_walks`, until its end call erases it.
  if (header == nullptr) return 0;
  container = header->container;
  id = header->id;
  name = Name{header->name};
  return 1;
}

Word find_at_or_below(Word level, const std::string& name, HDKIND kind) {
  if (const Word id = tree().find(level, name, kind)) return id;
  // A match in the level itself wins over deeper ones. After that the order is depth first, so an
  // object deep inside the first inner level comes before one directly in the second.
  for (const Header* inner : tree().members(level, HDKIND::level)) {
    if (const Word id = find_at_or_below(inner->id, name, kind)) return id;
  }
  return 0;
}

}  // namespace

namespace standin {

void start_hierarchy() {
  state = {};
  tree().reset();
}

Word add_level(std::string_view name, Word container) {
  return tree().add_level(name, tree().or_current(container));
}

Word add_object(std::string_view name, HDKIND kind, Word id, Word level) {
  tree().enter(tree().or_current(level), trimmed(name), kind, id);
  return id;
}

// The reference leads to the tree's own modes, so what is set through it is what the
// `KVHIER_CNTRGET` functions return.
LevelModes& level_modes(Word level) { return tree().level(tree().or_current(level), "level_modes").modes; }

std::vector<Word> header_marks(Word id) {
  // Uses `find` rather than `[]`, so asking about an unmarked header adds no entry.
  const auto found = state.marks.find(id);
  return found != state.marks.end() ? found->second : std::vector<Word>{};
}

void clear_header_marks() { state.marks.clear(); }

// Walks over kept objects are counted along with those of the tree.
Word open_walks() { return std::ssize(state.walks) + open_kept_walks(); }
Word pushed_levels() { return std::ssize(tree().stack()); }

}  // namespace standin

Word KVHIER_GETTOPCNTR_F() { return tree().top(); }
Word KVHIERSTK_PEEK_F() { return tree().current(); }

/// Level 0, the container of an object that was never entered, leaves the current level current.
void KVHIERSTK_PUSH_F(const Word& level) { tree().stack().push_back(tree().or_current(level)); }

void KVHIERSTK_POP_F() {
  // The stack holds just the levels that were pushed, so an empty one means more pops than pushes.
  if (tree().stack().empty()) standin::fail("KVHIERSTK_POP_F", "no level was pushed over", tree().top());
  tree().stack().pop_back();
}

void KVHIER_GETHIEROFFSET_F(const Word& level, Word& location, Word&) {
  const Word id = tree().or_current(level);
  // Called for its check that `id` is a level; the result is not used.
  tree().level(id, "KVHIER_GETHIEROFFSET_F");
  location = DMS_LOCATI(id);
}

Word KVHIER_CNTRGETMODE_F(const Word& level) { return standin::level_modes(level).mode; }
Word KVHIER_CNTRGETPROCMODE_F(const Word& level) { return standin::level_modes(level).process; }
Word KVHIER_CNTRGETUSERPROCMODE_F(const Word& level) { return standin::level_modes(level).user_process; }

void KVHIER_GETCNTRNAME_F(const Word& level, char* name, std::size_t length) {
  // The level's path as seen from the top, whereas `KVHIER_GETNAME_F` gives the path as seen from
  // the level passed in.
  assign({name, length}, tree().path(tree().or_current(level), tree().top()));
}

void KVHIER_GETNAME_F(const Word& level, const Word& id, char* name, std::size_t length) {
  assign({name, length}, tree().path(id, level));
}

void KVHIER_ADDBLK_F(const Word& level, const char* name, const Word& kind, const Word& id,
                     std::size_t length) {
  standin::add_object({name, length}, HDKIND{kind}, id, level);
}

Word KVHIER_FINDITEM_F(const Word& level, const char* name, const Word& kind, Word&, std::size_t length) {
  // Searches the inner levels too, while `KVHIER_FINDIMMITEM_F` stops at the given level.
  return find_at_or_below(tree().or_current(level), trimmed({name, length}), HDKIND{kind});
}

Word KVHIER_FINDIMMITEM_F(const Word& level, const char* name, const Word& kind, Word&, std::size_t length) {
  return tree().find(tree().or_current(level), trimmed({name, length}), HDKIND{kind});
}

void KVHIER_BEGNEXT_F(const Word& level, const Word& kind, Word& walk) {
  begin_walk(walk).add_members(tree().or_current(level), HDKIND{kind});
}

Word KVHIER_NEXTITEM_F(const Word&, Word& id, Name& name, Word&, Word& walk) {
  // This form of the call has no output for the container, so it is received here and dropped.
  Word container = 0;
  return deliver(walk, container, id, name);
}

void KVHIER_ENDNEXT_F(const Word&, Word& walk) { state.walks.erase(walk); }

void KVHIER_BEGRECNEXT_F(const Word& level, const Word& kind, const Word&, const Word& with_start,
                         Word& walk) {
  const Word start = tree().or_current(level);
  Walk& objects = begin_walk(walk);
  // The start can be delivered only in a walk over levels, and is added before the rest so that it
  // comes first.
  if (HDKIND{kind} == HDKIND::level && with_start != 0) objects.add(start);
  objects.add_all_below(start, HDKIND{kind});
}

Word KVHIER_RECNEXTITEM_F(const Word&, Word& container, Word& id, Name& name, Word&, Word& walk) {
  return deliver(walk, container, id, name);
}

void KVHIER_ENDRECNEXT_F(const Word&, Word& walk) { state.walks.erase(walk); }

Word KVBLKHDR_GETCNTR_F(const Word& id) {
  const Header* header = tree().header(id);
  // 0 for an object that was never entered; `KVHIERSTK_PUSH_F` takes that as the current level.
  return header != nullptr ? header->container : 0;
}

Word KVBLKHDR_GETTYPE_F(const Word& id) {
  const Header* header = tree().header(id);
  return header != nullptr ? code_of(header->kind) : 0;
}

void KVBLKHDR_GETNAME_F(const Word& id, char* name, std::size_t length) {
  const Header* header = tree().header(id);
  assign({name, length}, header != nullptr ? std::string_view{header->name} : "");
}

void KVBLKHDR_MARKACTION_F(const Word& id, const Word& action, const Word&) {
  standin::note_call("KVBLKHDR_MARKACTION_F", {id, action});
  // The first mark creates the list, and repeated actions are kept, in the order of the calls.
  state.marks[id].push_back(action);
}

// Only the call is noted; the tree and its records are left as they are.
void KVGLB_DELETE_F(const Word& id, const char*) { standin::note_call("KVGLB_DELETE_F", {id}); }

}  // namespace flowdeck
