/// The tree of levels, its directory and its walks.
#pragma once

#include <optional>
#include <string>

#include "platform/directories.h"
#include "platform/hierarchy.h"
#include "shared/kinds.h"
#include "shared/ranges.h"
#include "shared/scopes.h"
#include "shared/words.h"

namespace flowdeck {

inline Word top_level() { return KVHIER_GETTOPCNTR_F(); }
inline Word current_level() { return KVHIERSTK_PEEK_F(); }
inline Word container_of(Word id) { return KVBLKHDR_GETCNTR_F(id); }

inline constexpr Word kBatchProcess = 1;
inline bool is_batch(Word level) { return KVHIER_CNTRGETPROCMODE_F(level) == kBatchProcess; }

/// The data words of a level.
struct HIERDT : Words {
  explicit HIERDT(Word level);
  Word& default_stream_class() const { return word(0); }
  Word& block() const { return word(1); }  ///< Stands for the level in its container.
  Word& last_chained_object() const { return word(3); }
  /// By report kind, from 1 to 4.
  Word& report_options(Word kind) const { return word(4 + kind); }
  Word& property_options() const { return word(9); }
  Word& first_chained_object() const { return word(10); }
  Word& eo_options() const { return word(17); }
  Word& batch_block() const { return word(22); }
  Word& change_mask() const { return word(28); }
  Word& batch_parameters() const { return word(32); }
};

/// Makes a level the current one.
class [[nodiscard]] InLevel : Scope {
 public:
  explicit InLevel(Word level) { KVHIERSTK_PUSH_F(level); }
  ~InLevel() { KVHIERSTK_POP_F(); }
};

class ObjectsIn : public Fetched<ObjectsIn>, Scope {
 public:
  ObjectsIn(Word level, HDKIND kind) : level_(level) { KVHIER_BEGNEXT_F(level_, code_of(kind), walk_); }
  ~ObjectsIn() { KVHIER_ENDNEXT_F(level_, walk_); }
  std::optional<Word> fetch();

 private:
  Word level_;
  Word walk_ = 0;
};

class ObjectsBelow : public Fetched<ObjectsBelow>, Scope {
 public:
  ObjectsBelow(Word level, HDKIND kind, Word option, Word with_start) : level_(level) {
    KVHIER_BEGRECNEXT_F(level_, code_of(kind), option, with_start, walk_);
  }
  ~ObjectsBelow() { KVHIER_ENDRECNEXT_F(level_, walk_); }
  std::optional<Word> fetch();

 private:
  Word level_;
  Word walk_ = 0;
};

class LevelsAbove : public Fetched<LevelsAbove> {
 public:
  explicit LevelsAbove(Word level) : next_(level) {}
  std::optional<Word> fetch();

 private:
  Word next_;
};

/// The objects of one kind directly in a level.
inline ObjectsIn objects_in(Word level, HDKIND kind) { return {level, kind}; }
/// The objects of one kind in a level and in all levels below it.
inline ObjectsBelow objects_below(Word level, HDKIND kind) { return {level, kind, 0, 0}; }
/// A level and all levels below it.
inline ObjectsBelow levels_from(Word level) { return {level, HDKIND::level, 0, 1}; }
/// A level, then its container, and so on up to the top; nothing for a level below 1.
inline LevelsAbove levels_up_from(Word level) { return LevelsAbove{level}; }

// From the current level; 0 when there is none.
Word find_object(std::span<const Word> path, HDKIND kind);
inline Word find_object(const Name& name, HDKIND kind) { return find_object(std::span{name.words}, kind); }
Word find_block(const Name& name);
Word find_stream(const Name& name);

/// Where the name of a block, or of any object with a name area, begins.
Word name_location(Word id);
inline Name name_of(Word id) { return as<Name>(word_at(name_location(id))); }
Name stream_name(Word stream);

// These are padded with blanks to `width`.
std::string level_name(Word level, std::size_t width);
std::string path_of(Word id, std::size_t width, Word seen_from = 0);
std::string local_name(Word id, std::size_t width);

/// The negative code of a reserved name, else 0.
Word reserved_code(const Name& name);

inline void mark_header(Word id, Action action) { KVBLKHDR_MARKACTION_F(id, code_of(action), 0); }

/// The objects that the user has switched off.
class IgnoredObjects {
 public:
  IgnoredObjects() { DMS_GETIGN(handle_); }
  /// The engine's answer: 0 for an object that takes part.
  Word flag(Word id) const;
  bool has(Word id) const { return flag(id) != 0; }

 private:
  Word handle_ = 0;
};

}  // namespace flowdeck
