#include "shared/hierarchy.h"

#include <utility>

namespace flowdeck {
namespace {

Word* level_data(Word level) {
  Word location = 0;
  Word work = 0;
  KVHIER_GETHIEROFFSET_F(level, location, work);
  return &word_at(location);
}

}  // namespace

HIERDT::HIERDT(Word level) : Words(level_data(level)) {}

std::optional<Word> ObjectsIn::fetch() {
  Word id = 0;
  Name name;
  Word work = 0;
  if (KVHIER_NEXTITEM_F(level_, id, name, work, walk_) == 0) return std::nullopt;
  return id;
}

std::optional<Word> ObjectsBelow::fetch() {
  Word container = 0;
  Word id = 0;
  Name name;
  Word work = 0;
  while (KVHIER_RECNEXTITEM_F(level_, container, id, name, work, walk_) != 0) {
    if (id != 0) return id;
  }
  return std::nullopt;
}

std::optional<Word> LevelsAbove::fetch() {
  if (next_ <= 0) return std::nullopt;
  return std::exchange(next_, container_of(next_));
}

Word find_object(std::span<const Word> path, HDKIND kind) {
  Word id = 0;
  Word status = 0;
  DMS_FHRDIR(path.data(), std::ssize(path), code_of(kind), id, status);
  return id;
}

Word find_block(const Name& name) {
  Word id = 0;
  DMS_FIBLK(name, id);
  return id;
}

Word find_stream(const Name& name) {
  Word id = 0;
  DMS_FISTRM(name, id);
  return id;
}

Word name_location(Word id) {
  Word location = 0;
  DMS_BLKID(id, location);
  return location;
}

Name stream_name(Word stream) {
  Word location = 0;
  DMS_STRMID(stream, location);
  return as<Name>(word_at(location));
}

std::string level_name(Word level, std::size_t width) {
  std::string name(width, ' ');
  KVHIER_GETCNTRNAME_F(level, name.data(), width);
  return name;
}

std::string path_of(Word id, std::size_t width, Word seen_from) {
  std::string name(width, ' ');
  KVHIER_GETNAME_F(seen_from, id, name.data(), width);
  return name;
}

std::string local_name(Word id, std::size_t width) {
  std::string name(width, ' ');
  KVBLKHDR_GETNAME_F(id, name.data(), width);
  return name;
}

Word reserved_code(const Name& name) {
  Word code = 0;
  DMS_RSVID(name, code);
  return code;
}

Word IgnoredObjects::flag(Word id) const {
  Word ignored = 0;
  DMS_CHKIGN(handle_, id, ignored);
  return ignored;
}

}  // namespace flowdeck
