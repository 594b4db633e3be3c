/*
 * Feeds a text to the library's scanner and steps through its items in a lookahead window. Slot 1
 * holds the current item, which the tests examine without taking it. Moving on empties that slot
 * and refills the window; begin_input must come before any of this, and end_input frees what the
 * slots still hold.
 */
#include "host/items.h"

#include <algorithm>

#include "flowdeck/input.h"
#include "host/reader_messages.h"
#include "input/scanner/state.h"
#include "standin/io_units.h"

namespace flowdeck::host {
namespace {

constexpr std::size_t kLineLength = 256;

/// The scanner takes no empty lines, tabs or carriage returns.
std::string prepared(std::string_view text, Word level) {
  std::string lines;
  // Skipped lines are counted too, so messages keep the numbering of the text: after a first line
  // and a blank one, the next is 3.
  for (Word number = 1; !text.empty(); ++number) {
    std::string line{text.substr(0, text.find('\n'))};
    // The 1 is for the line feed, which the last line may lack; min keeps the removal within the
    // text.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    std::ranges::replace_if(
        line, [](char c) { return c == '\t' || c == '\r'; }, ' ');
    line = trimmed(line);
    // Measured after trimming: 256 characters pass, while a line of 257 is reported and left out.
    if (line.size() > kLineLength) {
      parser().item_line() = number;
      report_long_line(kLineLength);
    } else if (!line.empty()) {
      lines += joined(integer(number, 10), integer(level, 5), line, "\n");
    }
  }
  return lines;
}

void empty_slot(const Item& item) {
  if (!item.is_empty() && item.has_text_record()) release(item.text_record());
  item.consume();
}

void fill_window() {
  IU_GETITM(1);
  parser().item_line() = current_item().line_number();
}

// The cast keeps codes above 127 positive where char is signed.
Word first_code(const Item& item) { return static_cast<unsigned char>(character_at(item.text().data(), 1)); }

bool is_delimiter(const Item& item, Word code) {
  return item.type() == ItemType::delimiter && first_code(item) == code;
}

}  // namespace

void begin_input(std::string_view text, Word level) {
  standin::feed_unit(input_unit(), prepared(text, level));
  scanner().characters_left() = 0;
  scanner().line_number() = 0;
  // Consumed without releasing their texts, so an earlier input must have been closed with
  // end_input.
  for (const Word slot : one_to(kLastSlot)) LITEM(slot).consume();
  fill_window();
}

void end_input() {
  for (const Word slot : one_to(kLastSlot)) empty_slot(LITEM(slot));
}

std::string current_text() { return trimmed(unpack(current_item().text())); }

void advance() {
  empty_slot(current_item());
  fill_window();
}

bool at_end_of_input() { return at_paragraph_end() && first_code(current_item()) == end_of_input_code(); }

bool at_end_of_line() {
  // An ampersand can join a line to one that the scanner takes whole.
  return is_delimiter(current_item(), end_of_line_code()) || at_paragraph_end() ||
         current_item().type() == ItemType::whole_line;
}

bool at(char delimiter) { return is_delimiter(current_item(), delimiter); }

bool at_value() {
  switch (current_item().type()) {
    case ItemType::word:
    case ItemType::long_word:
    case ItemType::integer:
    case ItemType::real:
    case ItemType::real_with_exponent:
    case ItemType::malformed_number: return true;  // A dotted name is one of these.
    default: return false;
  }
}

// In "TO=H1" slot 1 holds TO and slot 2 the equals sign; neither is taken.
bool at_keyword() { return at_value() && is_delimiter(LITEM(2), '='); }

bool take(char delimiter) {
  if (!at(delimiter)) return false;
  advance();
  return true;
}

}  // namespace flowdeck::host
