/*
 * Keeps the levels of the hierarchy with the named objects in them and builds dotted paths. Each
 * level files its members by kind, both in order and by name, and a header per object points back
 * to its container. enter and remove change the header and both member indexes together, so a
 * listed header is in both. reset has to run before objects are entered, because it makes the top
 * level.
 */
#include "standin/flowsheet/tree.h"

#include "standin/flowsheet/parts.h"

namespace flowdeck::standin {
namespace {

constexpr Word kLevelDataWords = 48;

/// Headers are filed by slot, so that they take no more room than the store has slots in use.
Word header_key(Word id) { return is_record_id(id) ? id % id_base() : id + id_base(); }

}  // namespace

Tree& tree() {
  static Tree the_tree;
  return the_tree;
}

void Tree::reset() {
  *this = {};
  top_ = new_level();
  // Filed by hand, because enter would need a level to contain it.
  headers_[header_key(top_)] = {.id = top_, .kind = HDKIND::level};
}

Word Tree::new_level() {
  const Word id = own_record(kLevelDataWords).id();
  levels_.try_emplace(id);
  return id;
}

LevelNode& Tree::level(Word id, std::string_view call) {
  const auto found = levels_.find(id);
  if (found == levels_.end()) fail(call, "no such level", id);
  return found->second;
}

Word Tree::add_level(std::string_view name, Word container) {
  const Word id = new_level();
  enter(container, name, HDKIND::level, id);
  return id;
}

void Tree::enter(Word level_id, std::string_view name, HDKIND kind, Word id) {
  Members& list = level(level_id, "KVHIER_ADDBLK_F").members[kind];
  Header& entry = headers_[header_key(id)];
  // The header may still describe an earlier object of this slot or an earlier place of this one.
  // It must leave that list before the fields that lead to the list are overwritten.
  remove(entry);
  entry.id = id;
  entry.kind = kind;
  entry.container = level_id;
  entry.name = name;
  if (const auto namesake = list.by_name.find(entry.name); namesake != list.by_name.end()) {
    // The newcomer displaces its namesake, which keeps its header but is no longer listed.
    remove(*namesake->second);
  }
  entry.listed = true;
  entry.place = list.in_order.insert(list.in_order.end(), &entry);
  list.by_name.emplace(entry.name, &entry);
  if (kind == HDKIND::block) block_levels_[entry.name] = level_id;
}

void Tree::remove(Header& header) {
  if (!std::exchange(header.listed, false)) return;
  Members& list = levels_.at(header.container).members.at(header.kind);
  list.in_order.erase(header.place);
  list.by_name.erase(header.name);
}

Header* Tree::header(Word id) {
  const auto found = headers_.find(header_key(id));
  // A later record can take over a slot, so the full ID is compared and an outdated one gives
  // null.
  return found != headers_.end() && found->second.id == id ? &found->second : nullptr;
}

const Members* Tree::members_of(Word level, HDKIND kind) const {
  const auto node = levels_.find(level);
  if (node == levels_.end()) return nullptr;
  const auto list = node->second.members.find(kind);
  return list != node->second.members.end() ? &list->second : nullptr;
}

const std::list<Header*>& Tree::members(Word level, HDKIND kind) const {
  static const std::list<Header*> none;
  const Members* list = members_of(level, kind);
  return list != nullptr ? list->in_order : none;
}

Word Tree::find(Word level, const std::string& name, HDKIND kind) const {
  const Members* list = members_of(level, kind);
  if (list == nullptr) return 0;
  const auto found = list->by_name.find(name);
  return found != list->by_name.end() ? found->second->id : 0;
}

// Removal does not touch block_levels_, so this still answers for a block that is no longer
// listed.
Word Tree::last_level_of_block(const std::string& name) const {
  const auto found = block_levels_.find(name);
  return found != block_levels_.end() ? found->second : 0;
}

std::string Tree::path(Word id, Word seen_from) {
  const Header* object = header(id);
  if (object == nullptr) return "";
  // Ends the climb. For B in H2 in H1 under the top, the path is H1.H2.B, but only H2.B when seen
  // from H1.
  if (object->container == seen_from || object->container == top_ || id == top_) return object->name;
  return path(object->container, seen_from) + '.' + object->name;
}

}  // namespace flowdeck::standin
