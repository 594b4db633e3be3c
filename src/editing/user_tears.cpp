#include <cstdlib>

#include "editing/records.h"
#include "flowdeck/editing.h"

namespace flowdeck {
namespace {

constexpr Word kCount = 0;
constexpr Word kAdd = -1;
constexpr Word kRemove = -2;

TEARLS user_tears() {
  Word& id = flowsheet_options().user_tears();
  if (id == 0) {
    id = allocate(TEARLS::size_for(TEARLS::kFirstCapacity)).id();
    TEARLS{id}.capacity() = TEARLS::kFirstCapacity;
  }
  return TEARLS{id};
}

UserTear* last_tear_of(const TEARLS& list, Word stream) {
  UserTear* found = nullptr;
  for (UserTear& tear : list.tears()) {
    if (std::abs(tear.stream) == std::abs(stream)) found = &tear;
  }
  return found;
}

void add(TEARLS& list, Word stream) {
  if (last_tear_of(list, stream) != nullptr) return;
  if (list.count() >= list.capacity()) {
    list.capacity() *= 2;
    list.resize(TEARLS::size_for(list.capacity()));
  }
  ++list.count();
  list.tears().back() = {stream, 0};
}

void remove(const TEARLS& list, Word stream) {
  if (UserTear* tear = last_tear_of(list, stream)) {
    *tear = list.tears().back();
    --list.count();
  }
}

}  // namespace

void IU_USRTRS(const Word& action, Word& value) noexcept {
  TEARLS list = user_tears();
  switch (action) {
    case kCount: value = list.count(); break;
    case kAdd: add(list, value); break;
    case kRemove: remove(list, value); break;
    default:
      if (action > 0) value = action <= list.count() ? list.tears()[action - 1].stream : 0;
  }
}

void IU_USTINFO(const Word& mode, const Word& stream, Word& info) noexcept {
  UserTear* tear = last_tear_of(user_tears(), stream);
  if (mode == 0) {
    info = tear != nullptr ? tear->info : -1;
  } else if (tear != nullptr) {
    tear->info = info;
  }
}

}  // namespace flowdeck
