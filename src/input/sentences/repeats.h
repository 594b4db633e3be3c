/// What the two ways of packing share: finding the repeats of a sentence and taking them out of the chain.
#pragma once

#include "shared/records/sentences.h"

namespace flowdeck {

/// The no-ID value twice for a sentence without integer values.
LeadingIds entered_ids(const Sentence& sentence);

/// The same keyword with the same leading IDs.
bool repeats(const Sentence& later, const Sentence& earlier);

/// The keyword table of the sentence at `place` in the chain, from 1; 0 for a place beyond the list.
Word table_at(const Paragraph& paragraph, Word place);

/// Unlinks the sentence that `link` names, which stands at `place`, and takes its table out of the list. The
/// sentence itself is left to the caller.
void take_out(const Paragraph& paragraph, Word& link, Word place);

/// Stores the count and the last sentence, and sizes the list of tables to the count.
void close(const Paragraph& paragraph, Word count, Word last_sentence);

}  // namespace flowdeck
