/// Providing the routines that the library looks up at run time. None exists at the start.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "flowdeck/types.h"

namespace flowdeck::standin {

/// The 10 or 80 argument slots of a call, from 0.
struct Slots : std::span<void* const> {
  using span::span;

  template <class T = Word>
  T& at(std::size_t slot) const {
    return *static_cast<T*>((*this)[slot]);
  }
  /// For a slot that carries a number itself, as the length of a text does.
  std::size_t by_value(std::size_t slot) const { return reinterpret_cast<std::size_t>((*this)[slot]); }
};

using Routine = std::function<void(Slots)>;

void provide_routine(std::string_view library, std::string_view name, Routine routine);
/// The routine of a kind that belongs to a model entry, for DMS_LOCVRT and DMS_GETVRT.
void provide_model_routine(Word kind, Word entry, Routine routine);

}  // namespace flowdeck::standin
