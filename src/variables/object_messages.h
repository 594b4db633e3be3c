/// The messages of block and paragraph variables. Each that returns an Outcome rejects the variable.
#pragma once

#include <string>

#include "variables/stream_messages.h"

namespace flowdeck {

Outcome report_not_a_block(const Name& block);
Outcome report_not_a_legacy_block(const Name& block);
Outcome report_unknown_model(const Name& model);
Outcome report_unknown_utility(const Name& utility);
Outcome report_unknown_cost_model(const Name& model);
Outcome report_not_steam_system(const Name& block);
Outcome report_no_stream_prices();
Outcome report_unknown_price_keyword(const Keyword& keyword);
Outcome report_unknown_price_stream();
Outcome report_unknown_controller_model(Word model);
Outcome report_hybrid_variable_missing(const std::string& name, const Name& block);

}  // namespace flowdeck
