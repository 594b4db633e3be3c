// Finding the word of a value entered in a paragraph, from the sentence, keyword, IDs and element named.

#include "variables/sentence_variables.h"

namespace flowdeck {

SentenceResult GENVAR(const Resolution&, SentenceAddress&) { return {.error = 1}; }

}  // namespace flowdeck
