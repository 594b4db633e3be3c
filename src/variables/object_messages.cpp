#include "variables/object_messages.h"

namespace flowdeck {
namespace {

constexpr const char* kDefinitionFault = "PROBABLE SYSTEM DEFINITON FILE ERROR.";

}  // namespace

Outcome report_not_a_block(const Name& block) {
  return reject(13, Severity::severe, line("BLOCK: ", in_quotes(block), " IS NOT AN OSTREL UOS BLOCK."));
}

Outcome report_not_a_legacy_block(const Name& block) {
  return reject(14, Severity::severe, line("BLOCK: ", in_quotes(block), " IS NOT A BRANTHOL BLOCK."));
}

Outcome report_unknown_model(const Name& model) {
  return reject_short(15, Severity::table_fault,
                      line("UOS BLOCK TYPE: ", in_quotes(model), " NOT FOUND IN UOS TABLES."),
                      line(kDefinitionFault));
}

Outcome report_unknown_utility(const Name& utility) {
  return reject(16, Severity::severe, line("UTILITY UNIT: ", in_quotes(utility), " IS INVALID."));
}

Outcome report_unknown_cost_model(const Name& model) {
  return reject_short(17, Severity::table_fault,
                      line("COST BLOCK TYPE: ", in_quotes(model), " NOT FOUND IN COST TABLES."),
                      line("PROBABLE SYSTEM DEFINITION FILE ERROR."));
}

Outcome report_not_steam_system(const Name& block) {
  return reject_short(20, Severity::severe,
                      line("BLOCK: ", in_quotes(block), " IS NOT AN STEAM SYSTEM BLOCK."));
}

Outcome report_no_stream_prices() {
  return reject(32, Severity::severe, line("YOU CANNOT ACCESS A STREAM-COST VARIABLE UNLESS"),
                line("STREAM-PRICE INFORMATION IS SPECIFIED"));
}

Outcome report_unknown_price_keyword(const Keyword& keyword) {
  return reject(33, Severity::severe, line("VARIABLE ", keyword, " IS NOT A LEGAL"),
                line("STREAM-PRICE VARIABLE NAME"));
}

Outcome report_unknown_price_stream() {
  return reject(34, Severity::severe, line("STREAM USED AS ID FOR STREAM-COST"),
                line("IS NOT A LEGAL STREAM NAME"));
}

Outcome report_unknown_controller_model(Word model) {
  return reject(34, Severity::severe,
                line("CONTROLLER BLOCK MODEL NUMBER ", in_quotes(integer(model, 11)), " NOT FOUND IN"),
                line("CONTROLLER TABLES. ", kDefinitionFault));
}

Outcome report_hybrid_variable_missing(const std::string& name, const Name& block) {
  return reject_short(38, Severity::error,
                      line("VARIABLE ", name, " IN VORPEX ", block, " CANNOT BE FOUND."));
}

}  // namespace flowdeck
