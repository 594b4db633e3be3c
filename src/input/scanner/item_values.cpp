/*
 * Derives values from an item's text once the scan has found its end, and checks the length of a
 * Fortran statement line. It also remembers whether the current paragraph treats the underscore as
 * a letter: follow_paragraph_word keeps this flag, and trim_text_for_paragraph acts on it for the
 * texts that follow.
 */
#include "input/scanner/item_values.h"

#include <cmath>

#include "flowdeck/input.h"
#include "input/scanner/characters.h"
#include "input/scanner/item_messages.h"
#include "input/scanner/state.h"
#include "platform/conversion.h"
#include "shared/scopes.h"

namespace flowdeck {
namespace {

constexpr Real kLargestInteger = 2147483647;

struct CurrentParagraph {
  bool has_free_names = false;
} paragraph;

}  // namespace

bool exceeds_integer(std::span<const Word> text) {
  constexpr Word kAlwaysFits = 9;
  const Word length = scanner().item_length();
  // Nine characters make 999999999 at most, which fits. A longer item, its sign included, is
  // converted and compared: 3000000000 is over the limit and becomes a real.
  if (length <= kAlwaysFits) return false;
  Real value = 0;
  ZREP_RLCNVT(text.data(), 1, -length, value);
  return std::abs(value) > kLargestInteger;
}

void convert_integer(const ItemFields& item) {
  DMS_INCNVT(item.text.data(), 1, item.length, item.integer);
  item.real = static_cast<Real>(item.integer);
}

void convert_real(const ItemFields& item) {
  // The input may name the missing marker itself, so a failure is told by a larger one.
  const Real marker = rmiss() * 10000;
  {
    const Restored raised{rmiss_word(), marker};
    ZREP_RLCNVT(item.text.data(), 1, -item.length, item.real);
  }
  if (item.real == -marker && !scanner().in_fortran()) {
    item.type = ItemType::malformed_number;
    item.integer = 0;
    item.real = 0;
  } else if (std::abs(item.real) <= kLargestInteger) {
    // The cast cuts the fraction, so -2.75 gives -2. A value beyond the limit would not fit, and
    // the integer then keeps what it held.
    item.integer = static_cast<Word>(item.real);
  }
}

void check_statement_length(std::span<const Word> line) {
  constexpr std::size_t kStatementWords = 18;
  const Packed<kStatementWords + 2> card = leading<kStatementWords + 2>(line);
  // The two words after the first 18 hold columns 73 to 80.
  const bool overflows = card.words[kStatementWords] != kBlankWord || card.words.back() != kBlankWord;
  const bool is_comment = scanner().class_of(code_at(line.data(), 1)) == CharacterClass::letter_c;
  if (overflows && !is_comment) report_long_statement(line.first(kStatementWords));
}

void follow_paragraph_word(Word first_word) {
  constexpr Word kWithFreeNames[] = {text_word("EB-S"), text_word("EBSC"), text_word("EBS")};
  if (contains(kWithFreeNames, ascii_word(first_word))) {
    IU_TOPUNC(kUnderscoreIsLetter);
    paragraph.has_free_names = true;
  } else if (std::exchange(paragraph.has_free_names, false)) {
    // The exchange lets the switch back happen once, at the first other paragraph.
    IU_TOPUNC(kUnderscoreAsBefore);
  }
}

void trim_text_for_paragraph(const ItemFields& item) {
  if (!paragraph.has_free_names) return;
  const auto first = std::ranges::find_if(item.text, [](Word word) { return word != kBlankWord; });
  const Word removed = first - item.text.begin();
  if (removed == 0) return;
  std::fill(std::copy(first, item.text.end(), item.text.begin()), item.text.end(), kBlankWord);
  // Only whole blank words go: five blanks and AB have length 7, lose four characters and keep one
  // blank, which leaves 3. The max covers a text that is all blank.
  item.length = std::max<Word>(item.length - removed * kCharactersPerWord, 0);
}

void forget_paragraph() { paragraph = {}; }

}  // namespace flowdeck
