/// Looking a unit up in the engine's units table, whose rows are the quantity types.
#pragma once

#include "platform/tables.h"
#include "shared/markers.h"

namespace flowdeck {

inline constexpr Word kAnyType = -1;
inline constexpr Word kPressureType = 20;
inline constexpr Word kDifferenceType = 31;
inline constexpr Word kHeadType = 33;

/// A units code is a type, with or without this flag added.
inline constexpr Word kCodeFlag = 1000;
constexpr Word type_of_code(Word code) { return code % kCodeFlag; }

/// In place of a location: the engine finds the table itself.
inline constexpr Word kEnginesUnitsTable = 0;

struct Unit {
  Word type = 0;
  Word number = imiss();
  Real factor = 1;
  Real offset = 0;

  /// Whether the unit was found.
  explicit operator bool() const { return type >= 1; }
  Real to_si(Real value) const { return offset + value * factor; }
  Real from_si(Real value) const { return (value - offset) / factor; }
};

inline Unit find_unit(Word table_location, Word type, const UnitLabel& label) {
  Unit unit;
  DMS_FIND_UOM(table_location, type, label, unit.type, unit.number, unit.factor, unit.offset);
  return unit;
}

}  // namespace flowdeck
