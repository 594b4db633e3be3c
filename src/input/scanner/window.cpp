// The lookahead window, and the free text that is taken past it.

#include <cstdio>
#include <vector>

#include "flowdeck/input.h"
#include "input/scanner/characters.h"
#include "input/scanner/fortran_text.h"
#include "input/scanner/items.h"
#include "input/scanner/line_reader.h"
#include "shared/messages.h"

namespace flowdeck {
namespace {

void copy_item(const Word* from, const Item& to) { std::copy_n(from, Item::kSize, to.address()); }

void take_pushed_back_item() {
  const Word left = --window().push_back_count();
  const Record items{window().push_back_record()};
  copy_item(items.address(), window().scratch());
  std::ranges::copy(items.words(Item::kSize, left * Item::kSize), items.address());
}

bool is_for_parser(ItemType type) {
  return type != ItemType::empty && type != ItemType::blanks && type != ItemType::skipped;
}

/// A quoted text of in-line Fortran may be blank, as ' ' is. Where its first word has room after the text,
/// NULs fill that room in place of blanks, so that the slot does not pass for an empty one.
void keep_blank_text_visible(const Item& item) {
  for (Word position = item.length() + 1; position <= kCharactersPerWord; ++position) {
    put_code(item.slot_text().data(), position, 0);
  }
}

void scan_into_scratch() {
  const Item scratch = window().scratch();
  const ItemFields item{scratch.type(), window().scratch_text(), scratch.length(), scratch.integer(),
                        scratch.real(), scratch.line_number(),   scratch.level()};
  scratch.capacity() = std::ssize(item.text);
  blank_out(item.text);
  for (;;) {
    scanner().item_length() = 0;
    scan_item(item);
    if (is_for_parser(item.type)) break;
    LEXCLR(item.text);
  }
  if (item.type == ItemType::error) item.length = scanner().item_length();
  if (item.type == ItemType::fortran_text && scratch.is_empty()) keep_blank_text_visible(scratch);
}

void refill(const Item& slot) {
  const Item scratch = window().scratch();
  if (window().push_back_count() > 0) {
    take_pushed_back_item();
    return copy_item(scratch.address(), slot);
  }
  scan_into_scratch();
  copy_item(scratch.address(), slot);
  if (slot.has_text_record()) {
    blank_out(slot.slot_text());
    slot.text_record() = store(window().scratch_text().first(words_for(slot.length()))).id();
  }
}

std::string hexadecimal(Word text) {
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08X", static_cast<std::uint32_t>(text));
  return digits;
}

void trace_window() {
  trace("  AFTER GETITM LITEM1-4 : LEXTPN,IRECNMN,IHIER,ICVALN(1),ICVAL");
  for (const Word slot : one_to(kLastSlot)) {
    const Item item = LITEM(slot);
    trace(integer(code_of(item.type()), 6), integer(item.line_number(), 6), integer(item.level(), 6),
          blanks(2), hexadecimal(item.slot_text().front()), blanks(5), item.slot_text());
  }
}

/// The start of a free text, which the window has read already.
struct WindowText {
  std::vector<Word> words;
  Word delimiters = 0;
  Word stopped_at = 0;  ///< The slot with the next paragraph's word; 0 for none.
};

/// Empties the window up to the next paragraph, and gathers what stands between its first two delimiters.
WindowText take_window_text() {
  WindowText text;
  bool needs_gap = true;
  for (const Word slot : one_to(kLastSlot)) {
    const Item item = LITEM(slot);
    if (item.is_empty()) continue;
    if (item.type() == ItemType::paragraph_word || item.type() == ItemType::foreign) {
      text.stopped_at = slot;
      break;
    }
    if (item.type() == ItemType::delimiter) {
      ++text.delimiters;
    } else if (text.delimiters == 1) {
      if (needs_gap) text.words.push_back(kBlankWord);
      std::ranges::copy(item.text(), std::back_inserter(text.words));
      needs_gap = item.length() % kCharactersPerWord == 0;
    }
    if (item.has_text_record()) release(item.text_record());
    item.consume();
  }
  return text;
}

class TextChain {
 public:
  Word first() const { return first_; }

  void append(std::span<const Word> text) {
    const Link link = allocate<Link>(1 + std::ssize(text));
    std::ranges::copy(text, &link.next() + 1);
    (last_ == 0 ? first_ : Link{last_}.next()) = link.id();
    last_ = link.id();
  }

 private:
  Word first_ = 0;
  Word last_ = 0;
};

bool line_continues_text() {
  const char first = ascii_of(line_code(1));
  return (first == ' ' || first == ';' || line_code(1) == end_of_line_code()) &&
         ascii_word(scanner().line().front()) != text_word(";PFS");
}

/// Takes lines as they stand, and leaves the scanner at the start of the first that is not part of the text.
void take_raw_lines(TextChain& chain, bool from_next_line) {
  constexpr Word kMostLines = 999'999;
  const ScannerState state = scanner();
  state.characters_left() += std::exchange(state.position(), 0);
  if (from_next_line) RDLINE();
  window().push_back_count() = 0;
  for (Word lines = 0; lines < kMostLines && line_continues_text(); ++lines) {
    chain.append(fresh_line_text());
    RDLINE();
  }
  next_keyword_character();
}

}  // namespace

void IU_GETITM(const Word& first_slot) noexcept {
  for (Word slot = std::max<Word>(first_slot, 0); slot <= kLastSlot; ++slot) {
    while (LITEM(slot).is_empty()) {
      std::copy(LITEM(slot + 1).address(), LITEM(kLastSlot + 1).address(), LITEM(slot).address());
      refill(LITEM(kLastSlot));
    }
  }
  if (diagnostics().window() != 0) trace_window();
  const Item next = LITEM(1);
  if (next.type() == ItemType::delimiter && code_at(next.slot_text().data(), 1) == end_of_line_code()) {
    scanner().line_mark() = 0;
  }
}

void IU_RDLEXP(Word& first_record) noexcept {
  const WindowText text = take_window_text();
  TextChain chain;
  // Otherwise the window has no whole line of the text, and what it has is read again with its line.
  if (text.delimiters > 1 || text.stopped_at > 2) chain.append(text.words);
  if (text.stopped_at == 0) take_raw_lines(chain, text.delimiters == 0);
  first_record = chain.first();
}

}  // namespace flowdeck
