#include "standin/routines.h"

#include <array>
#include <cstdarg>
#include <string>
#include <vector>

#include "platform/loaded_routines.h"
#include "shared/text.h"
#include "shared/words.h"
#include "standin/calls.h"
#include "standin/fresh.h"

namespace flowdeck {
namespace {

struct Provided {
  std::string library;
  std::string name;
  standin::Routine routine;  ///< Empty when it was provided before the last start.
};

/// A handle is a position in this list, from 1. Entries outlive a fresh start, as kept handles do.
std::vector<Provided> provided;

/// Routines of model entries are filed like the others, under a name that no library can have.
std::string model_library(Word kind) { return " " + std::to_string(kind); }

template <class Test>
Word first_handle(Test test) {
  const auto found = std::ranges::find_if(provided, test);
  return found != provided.end() ? found - provided.begin() + 1 : 0;
}

const Provided* entry_of(Word handle) {
  return handle >= 1 && handle <= std::ssize(provided) ? &provided[handle - 1] : nullptr;
}

Word find_routine(std::string_view library, std::string_view name) {
  return first_handle(
      [&](const Provided& entry) { return entry.routine && entry.library == library && entry.name == name; });
}

void call(Word handle, standin::Slots slots) {
  const Provided* entry = entry_of(handle);
  if (entry == nullptr || !entry->routine) return;
  const standin::Routine routine = entry->routine;  // It may provide others, which moves the list.
  routine(slots);
}

}  // namespace

namespace standin {

void start_routines() {
  for (Provided& entry : provided) entry.routine = nullptr;
}

void provide_routine(std::string_view library, std::string_view name, Routine routine) {
  const Word handle =
      first_handle([&](const Provided& entry) { return entry.library == library && entry.name == name; });
  Provided& entry = handle != 0 ? provided[handle - 1] : provided.emplace_back();
  entry = {std::string{library}, std::string{name}, std::move(routine)};
}

void provide_model_routine(Word kind, Word entry, Routine routine) {
  provide_routine(model_library(kind), std::to_string(entry), std::move(routine));
}

}  // namespace standin

void DMS_GETFNC(const Packed<4>& library, const Packed<5>& routine, Word& handle) {
  handle = find_routine(trimmed(library), trimmed(routine));
}

void DMS_FINDFUN(const char* library, const char* routine, Word&, Word& handle, std::size_t library_length,
                 std::size_t routine_length) {
  handle = find_routine(trimmed({library, library_length}), trimmed({routine, routine_length}));
}

// The handle of a library is that of its first routine.
void DMS_FPLDLB(Word& library_handle, const Packed<4>& library, const Word&, const Word&, const Word&) {
  const std::string name = trimmed(library);
  library_handle =
      first_handle([&](const Provided& entry) { return entry.routine && entry.library == name; });
}

void DMS_FPFIND(Word& handle, const Packed<5>& routine, const Word& library_handle, const Word&,
                Word& status) {
  const Provided* sibling = entry_of(library_handle);
  const Word found = sibling != nullptr ? find_routine(sibling->library, trimmed(routine)) : 0;
  status = found != 0 ? 0 : 1;
  handle = found;
}

void DMS_LOCVRT(const Word& kind, const Word& entry, Word&, Word&, Word& handle, Word&, Word&) {
  standin::note_call(__func__, {kind, entry});
  handle = find_routine(model_library(kind), std::to_string(entry));
}

void DMS_GETVRT(const Word& kind, const Word& entry, Word& handle, const Word&) {
  standin::note_call(__func__, {kind, entry});
  handle = find_routine(model_library(kind), std::to_string(entry));
}

void DMS_DOCALL(const Word* handle, ...) {
  std::array<void*, 80> slots{};
  std::va_list arguments;
  va_start(arguments, handle);
  for (void*& slot : slots) slot = va_arg(arguments, void*);
  va_end(arguments);
  call(*handle, slots);
}

void DMS_DOCALL_10(const Word& handle, void* a, void* b, void* c, void* d, void* e, void* f, void* g, void* h,
                   void* i, void* j) {
  const std::array slots{a, b, c, d, e, f, g, h, i, j};
  call(handle, slots);
}

}  // namespace flowdeck
