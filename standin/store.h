/// What a host may ask of the word store beyond the engine's calls.
#pragma once

#include <string_view>
#include <vector>

#include "flowdeck/types.h"

namespace flowdeck::standin {

/// Ends the run with one line that names the call, the trouble and the ID or number concerned.
[[noreturn]] void fail(std::string_view call, std::string_view trouble, Word value);

/// Makes a record the engine's own: freeing it does nothing, and it does not count as live.
void keep_record(Word id);

/// The IDs of the records that `standin_live_records` counts, by slot.
std::vector<Word> live_record_ids();

}  // namespace flowdeck::standin
