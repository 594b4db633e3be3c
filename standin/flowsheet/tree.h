/// The tree of levels and the headers of their objects. Entering, removing and finding take constant time.
#pragma once

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "standin/flowsheet.h"

namespace flowdeck::standin {

/// Outlives its object's removal, until another object gets the same slot of the store.
struct Header {
  Word id = 0;
  HDKIND kind{};
  Word container = 0;
  std::string name;
  bool listed = false;
  std::list<Header*>::iterator place;
  /// Where the name lies in the store; 0 until somebody asks.
  Word name_location = 0;
};

/// The objects of one kind in one level.
struct Members {
  std::list<Header*> in_order;
  std::unordered_map<std::string, Header*> by_name;
};

struct LevelNode {
  LevelModes modes;
  std::unordered_map<HDKIND, Members> members;
};

class Tree {
 public:
  /// Leaves only a new top level.
  void reset();

  Word top() const { return top_; }
  Word current() const { return stack_.empty() ? top_ : stack_.back(); }
  Word or_current(Word level) const { return level != 0 ? level : current(); }
  std::vector<Word>& stack() { return stack_; }

  bool is_level(Word id) const { return levels_.contains(id); }
  /// Ends the run, in the name of `call`, when there is no such level.
  LevelNode& level(Word id, std::string_view call);
  Word add_level(std::string_view name, Word container);

  void enter(Word level, std::string_view name, HDKIND kind, Word id);
  void remove(Header& header);
  /// Null for an ID that was never entered.
  Header* header(Word id);

  const std::list<Header*>& members(Word level, HDKIND kind) const;
  /// 0 when there is none.
  Word find(Word level, const std::string& name, HDKIND kind) const;
  /// The level in which a block of that name was entered last; 0 when none ever was.
  Word last_level_of_block(const std::string& name) const;
  /// The dotted path that leads from a level to an object, or from the top if it lies elsewhere.
  std::string path(Word id, Word seen_from);

 private:
  const Members* members_of(Word level, HDKIND kind) const;
  Word new_level();

  Word top_ = 0;
  std::vector<Word> stack_;
  std::unordered_map<Word, LevelNode> levels_;
  std::unordered_map<Word, Header> headers_;
  std::unordered_map<std::string, Word> block_levels_;
};

Tree& tree();

}  // namespace flowdeck::standin
