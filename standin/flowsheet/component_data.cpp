/*
 * Turns a list of component data into three parallel lists of constants, declares the components
 * themselves, and then publishes the constants both in the global tables and, for MW and CHARGE,
 * in a freshly begun parameter directory.
 */
#include "standin/component_data.h"

#include "shared/areas.h"
#include "shared/records/globals.h"
#include "standin/flowsheet/parts.h"

namespace flowdeck::standin {
namespace {

Word constants_record(const std::vector<Real>& values) {
  const RealRecord record = allocate_reals(std::ssize(values));
  keep_record(record.id());
  std::ranges::copy(values, record.reals().begin());
  return record.id();
}

}  // namespace

void declare_component_data(const std::vector<ComponentData>& conventional,
                            const std::vector<DeclaredComponent>& nonconventional) {
  std::vector<DeclaredComponent> names;
  std::vector<Real> weights;
  std::vector<Real> volumes;
  std::vector<Real> charges;
  for (const ComponentData& component : conventional) {
    names.emplace_back(component.name, component.attributes);
    // A component without this value still takes its place, filled with `rmiss()`, so that entry i
    // of every list belongs to component i.
    weights.push_back(component.molecular_weight.value_or(rmiss()));
    volumes.push_back(component.standard_volume.value_or(rmiss()));
    charges.push_back(component.charge);
  }
  declare_components(names, nonconventional);
  tables().molecular_weights() = constants_record(weights);
  tables().standard_volumes() = constants_record(volumes);
  // The directory holds these two alone.
  glob2().parameter_directory() = 0;
  declare_parameter("MW", weights);
  declare_parameter("CHARGE", charges);
}

}  // namespace flowdeck::standin
