/// The digits of a variable code: the element, two for the type, one for the area and one for the class.
#pragma once

#include <cstdlib>

#include "flowdeck/types.h"

namespace flowdeck::standin {

struct VariableCode {
  static constexpr Word kIntegerArea = 1;
  static constexpr Word kRealArea = 2;

  Word element;  ///< Gives the code its sign.
  Word type;
  Word area;
  Word convergence_class;

  static VariableCode decoded(Word code) {
    const Word digits = std::abs(code % 10000);
    return {code / 10000, digits / 100, digits / 10 % 10, digits % 10};
  }

  Word encoded() const {
    const Word digits = 100 * type + 10 * area + convergence_class;
    return 10000 * element + (element < 0 ? -digits : digits);
  }
};

}  // namespace flowdeck::standin
