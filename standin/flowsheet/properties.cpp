/*
 * Makes option set and chemistry records for a host and lets them be found by name. Each function
 * fills a new record that belongs to the engine, then wraps the current finder hook in one that
 * also knows the new name. Since start_models drops the hooks, declarations have to follow it.
 */
#include "standin/flowsheet/properties.h"

#include <functional>

#include "shared/records/properties.h"
#include "standin/flowsheet.h"
#include "standin/flowsheet/parts.h"

namespace flowdeck::standin {
namespace {

/// Lets a finder also know `name`, and ask the earlier finder about any other.
void teach(std::function<Word(const Name&)>& finder, const Name& name, Word id) {
  // The newest finder is asked first, so a name declared twice leads to the later record.
  finder = [earlier = finder, name, id](const Name& asked) {
    if (asked == name) return id;
    return earlier ? earlier(asked) : 0;
  };
}

}  // namespace

Word add_option_set(std::string_view name, Word reference_state) {
  const auto record = own_record<OptionSetRecord>(OptionSetRecord::kSize);
  record.name() = Name{name};
  if (reference_state != 0) {
    const auto basis = own_record<MethodBasis>(MethodBasis::kSize);
    basis.state() = ReferenceState{reference_state};
    record.basis_record() = basis.id();
  }
  teach(hooks().find_option_set, Name{name}, record.id());
  return record.id();
}

Word add_chemistry(std::string_view name) {
  const auto record = own_record<Chemistry>(Chemistry::kSize);
  record.name() = Name{name};
  teach(hooks().find_chemistry, Name{name}, record.id());
  return record.id();
}

}  // namespace flowdeck::standin
