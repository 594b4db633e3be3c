/// Records of the property library: property option sets and chemistries.
#pragma once

#include "shared/markers.h"
#include "shared/record.h"

namespace flowdeck {

/// Says on which reference state for ionic species a property method or a chemistry's constants stand.
enum class ReferenceState : Word { unknown = 0, unsymmetric = 1, symmetric = 2 };

/// Says on which reference state a property method's models stand.
struct MethodBasis : Record {
  static constexpr Word kSize = 3;
  using Record::Record;
  ReferenceState& state() const { return field<ReferenceState>(2); }
};

/// The record of a property option set.
struct OptionSetRecord : Record {
  static constexpr Word kSize = 8;
  using Record::Record;
  Name& name() const { return field<Name>(0); }
  Word& basis_record() const { return word(7); }
  ReferenceState basis() const {
    return names_record(basis_record()) ? MethodBasis{basis_record()}.state() : ReferenceState::unknown;
  }
};

struct Chemistry : Record {
  static constexpr Word kSize = 5;
  using Record::Record;
  Name& name() const { return field<Name>(3); }
};

}  // namespace flowdeck
