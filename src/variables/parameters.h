/// The values that belong to no flowsheet object: user parameters and local parameters.
#pragma once

#include "shared/record.h"
#include "shared/records/globals.h"
#include "variables/description.h"

namespace flowdeck {

/// The pool of local-parameter slots: four integer words, then one real word for each slot.
struct LocalParameterPool : Record {
  static constexpr Word kIntegerWords = 4;
  static constexpr Word kFirstCapacity = 10;

  using Record::Record;
  /// The real words.
  Word& capacity() const { return word(0); }
  /// Slots 1 to this number have been handed out; some may be free again.
  Word& used_count() const { return word(1); }
  /// Free slots below the used count, each marked by minus the real missing value.
  Word& freed_count() const { return word(2); }
  /// No free slot lies below it.
  Word& lowest_freed() const { return word(3); }
  Real& slot(Word number) const { return real(number - 1); }
};

/// The current value of user parameter P is word P - 1.
inline RealRecord user_parameter_values() { return RealRecord{glob2().user_parameters()}; }

/// The words of a row whose values are two-word names, up to `at_most`, and never beyond the values record.
inline std::span<Word> name_words(const VariableDescription& description, Word row, Word at_most) {
  if (!description.holds_integers(row)) return {};
  const Record values = description.integers();
  const Word first = description.position(row);
  const Word count = std::min({2 * description.count(row), at_most, values.size() - first});
  return values.words(first, count);
}

/// Makes `value` the initial value of parameter `number` that the object being read gives.
void record_initial_value(Word number, Real value);

}  // namespace flowdeck
