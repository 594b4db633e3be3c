// The five records that stand for a whole vector of values.

#include <algorithm>

#include "variables/resolution.h"

namespace flowdeck {

// Allocates five parallel records of count entries each. Types, areas and factors start out
// uniform, with 1.0 as the factor that leaves a value unscaled, while the elements are left for
// the caller to fill in.
WholeVector WholeVector::make(Word count, Word type, AreaType area) {
  const WholeVector vector{.elements = allocate(count).id(),
                           .types = allocate(count).id(),
                           .areas = allocate(count).id(),
                           .factors = allocate_reals(count).id(),
                           .offsets = allocate_reals(count).id()};
  std::ranges::fill(vector.type_entries(), type);
  std::ranges::fill(vector.area_entries(), code_of(area));
  std::ranges::fill(vector.factor_entries(), 1.0);
  return vector;
}

// The object holds record IDs alone, so each accessor looks its record up again.
std::span<Word> WholeVector::element_entries() const { return Record{elements}.words(); }
std::span<Word> WholeVector::type_entries() const { return Record{types}.words(); }
std::span<Word> WholeVector::area_entries() const { return Record{areas}.words(); }
std::span<Real> WholeVector::factor_entries() const { return RealRecord{factors}.reals(); }
std::span<Real> WholeVector::offset_entries() const { return RealRecord{offsets}.reals(); }

// Copies of a WholeVector name the same five records, so one release ends them for every copy.
void WholeVector::release() const { release_all(std::array{elements, types, areas, factors, offsets}); }

}  // namespace flowdeck
