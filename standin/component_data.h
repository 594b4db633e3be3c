/// The constants of the run's components, as the engine's property data would give them.
#pragma once

#include <optional>
#include <vector>

#include "standin/flowsheet.h"

namespace flowdeck::standin {

struct ComponentData {
  Name name;
  std::optional<Real> molecular_weight;
  std::optional<Real> standard_volume;  ///< Of the liquid, per mole.
  Real charge = 0;
  std::vector<DeclaredAttribute> attributes;
};

/// Declares the conventional components, and the nonconventional ones, and gives the conventional ones their
/// constants: the tables of molecular weights and standard liquid volumes, and the parameters MW and CHARGE.
/// A constant left out is missing.
void declare_component_data(const std::vector<ComponentData>& conventional,
                            const std::vector<DeclaredComponent>& nonconventional = {});

}  // namespace flowdeck::standin
