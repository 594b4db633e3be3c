/// Calling a routine of a library that the engine loads at run time.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>
#include <tuple>

#include "platform/loaded_routines.h"
#include "shared/areas.h"

namespace flowdeck {

/// A routine that was not found is never called.
class LoadedRoutine {
 public:
  explicit LoadedRoutine(Word handle = 0) : handle_(handle) {}

  static LoadedRoutine by_packed_names(const Packed<4>& library, const Packed<5>& routine) {
    Word handle = 0;
    DMS_GETFNC(library, routine, handle);
    return LoadedRoutine{handle};
  }

  static LoadedRoutine by_names(std::string_view library, std::string_view routine, Word& status) {
    Word handle = 0;
    DMS_FINDFUN(library.data(), routine.data(), status, handle, library.size(), routine.size());
    return LoadedRoutine{handle};
  }

  bool found() const { return handle_ != 0; }

  // The slots after the given arguments carry the address of `spare`.
  void call_with_10_slots(std::initializer_list<void*> arguments, Word& spare = dummy_argument()) const {
    if (found())
      std::apply([this](auto... slot) { DMS_DOCALL_10(handle_, slot...); }, slots<10>(arguments, spare));
  }

  void call_with_80_slots(std::initializer_list<void*> arguments) const {
    if (found())
      std::apply([this](auto... slot) { DMS_DOCALL(&handle_, slot...); },
                 slots<80>(arguments, dummy_argument()));
  }

 private:
  template <std::size_t N>
  static std::array<void*, N> slots(std::initializer_list<void*> arguments, Word& spare) {
    std::array<void*, N> all{};
    all.fill(&spare);
    std::ranges::copy(arguments, all.begin());
    return all;
  }

  Word handle_;
};

/// A slot that carries a number itself, as the length of a text does.
inline void* by_value(std::size_t number) { return reinterpret_cast<void*>(number); }

}  // namespace flowdeck
