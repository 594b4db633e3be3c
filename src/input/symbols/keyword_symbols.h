/// Symbols that are keywords of the language, not names that the user has chosen.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {

// The row of a keyword in a list of the model whose paragraph is being read; 0 when there is none.
Word find_spec_type(const Keyword& keyword);
Word find_manipulated_type(const Keyword& keyword);

/// The number of a stream variable, by its short or its long keyword; 0 when there is none.
Word FIMVAR(const Keyword& keyword);

/// The number that a keyword spells, or else what the system definition holds for it; the missing marker
/// when it holds nothing. The qualifier is 100 times the wanted column (0: the keyword's position), plus
/// the number of the list within the data type's family.
Word FISYMI(const Keyword& keyword, Word data_type, Word qualifier);

}  // namespace flowdeck
