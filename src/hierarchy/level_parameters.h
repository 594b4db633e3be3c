/// The parameter records of a level, which the engine fills from its input.
#pragma once

#include <optional>

#include "shared/hierarchy.h"
#include "shared/record.h"

namespace flowdeck {

/// Value p of a parameter record is integer word `integers + p` or real word `reals + p` of the store.
struct LevelValues {
  Word integers;
  Word reals;

  Word integer(Word position) const { return word_at(integers + position); }
  Real real(Word position) const { return real_at(reals + position); }
};

/// The values of the equation-oriented options, from word 0 of each part.
inline std::optional<LevelValues> equation_oriented_values(Word level) {
  const Word options = HIERDT{level}.eo_options();
  if (options <= 0) return std::nullopt;
  const Record values{Record{options}.word(4)};
  return LevelValues{values.location(), values.real_location()};
}

/// The batch parameters; the record says in which word of each part position 1 lies.
inline std::optional<LevelValues> batch_values(Word level) {
  const Word id = HIERDT{level}.batch_parameters();
  if (id <= 0) return std::nullopt;
  const Record values{id};
  return LevelValues{values.location() + values.word(1) - 1, values.real_location() + values.word(3) - 1};
}

}  // namespace flowdeck
