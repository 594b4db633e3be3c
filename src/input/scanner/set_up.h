#pragma once

namespace flowdeck {

/// Writes the character classes and constants of the run's character set and the parser's punctuation,
/// and forgets what the scanner remembered of an earlier input.
void set_up_scanner();

/// Writes the state tables, which are the same in every character set.
void set_up_state_tables();

}  // namespace flowdeck
