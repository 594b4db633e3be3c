/// The steps of start-up, and the way they store their constants.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <numeric>

#include "flowdeck/types.h"

namespace flowdeck {

void fill_built_in_functions();
void fill_storage_classes();
void fill_regression_tables();
/// Fills the heat-exchanger index table and tells the user-model library.
void BMXINI();

/// The starting values of an area whose meaning is the engine's. Words not named keep their contents.
class Preset {
 public:
  explicit Preset(Word* area) : area_(area) {}

  Preset& at(Word number, Word value) { return from(number, {value}); }

  Preset& from(Word first, std::initializer_list<Word> values) {
    std::ranges::copy(values, area_ + first);
    return *this;
  }

  /// Words `first` to `last` count up from `value`.
  Preset& counting(Word first, Word last, Word value) {
    std::iota(area_ + first, area_ + last + 1, value);
    return *this;
  }

  Preset& zero(std::initializer_list<Word> numbers) {
    for (const Word number : numbers) area_[number] = 0;
    return *this;
  }

  Preset& zero_through(Word first, Word last) {
    std::fill(area_ + first, area_ + last + 1, 0);
    return *this;
  }

 private:
  Word* area_;
};

/// Fills an area word after word from its beginning.
class Filler {
 public:
  explicit Filler(Word* area) : next_(area) {}

  Filler& operator<<(Word value) {
    *next_++ = value;
    return *this;
  }

  template <std::size_t N>
  Filler& operator<<(const std::array<Word, N>& values) {
    next_ = std::ranges::copy(values, next_).out;
    return *this;
  }

  Filler& operator<<(const Name& name) { return *this << name.words; }

 private:
  Word* next_;
};

}  // namespace flowdeck
