#pragma once

namespace flowdeck {

/// Writes the character classes and constants of the run's character set, the state tables and the
/// parser's punctuation, and forgets what the scanner remembered of an earlier input.
void set_up_scanner();

}  // namespace flowdeck
