/*
 * Prepares the scanner in two separate steps: what depends on the run or on earlier input, and the
 * fixed state tables.
 */
#include "input/scanner/set_up.h"

#include "input/scanner/characters.h"
#include "input/scanner/grammar.h"
#include "input/scanner/items.h"
#include "input/scanner/line_reader.h"

namespace flowdeck {

void set_up_scanner() {
  set_up_characters();
  forget_lines();
  forget_paragraph();

  constexpr Word kPunctuation[] = {text_word("/"), kBlankWord,     text_word("("),
                                   text_word(")"), text_word("="), text_word("*")};
  // The destination has exactly six words, and the copy checks no bounds.
  std::ranges::copy(kPunctuation, window().punctuation().begin());
}

void set_up_state_tables() { set_up_grammar(); }

}  // namespace flowdeck
