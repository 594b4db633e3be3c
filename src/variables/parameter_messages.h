/// The messages of the reaction and property-parameter families of the resolver.
#pragma once

#include <string>

#include "variables/resolution.h"

namespace flowdeck {

Outcome report_unneeded_parameter(const Name& name);
/// A component, group or second ID that the description does not give.
Outcome report_missing_id(Word number, const char* keyword);
Outcome report_unknown_id(Word number, const Name& id, bool group);
Outcome report_bad_data_set(Word data_set);
Outcome report_bad_element(Word element, Word element_count);
void report_element_not_wanted(const Name& name);
void report_element_wanted(const Name& name);
Outcome report_binary_offset(Word offset);

Outcome report_not_a_reaction(const Name& id);
Outcome report_unknown_reaction_kind(Word kind);
void report_unknown_reaction_variable(const std::string& name, const Name& reaction);

}  // namespace flowdeck
