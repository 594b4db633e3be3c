/// In-line Fortran as an engine stores it, and its road through the scanner.
#pragma once

#include <string_view>

#include "flowdeck/input.h"
#include "input/scanner/fortran_text.h"

namespace flowdeck::host {

/// Stores each line of `text` with the tag, in front of the chain `rest`. Returns the first line.
inline Word store_fortran_lines(std::string_view text, Word tag, Word rest = 0) {
  for (;;) {
    const std::size_t start = text.rfind('\n') + 1;
    const std::string_view last = text.substr(start);
    const auto stored = allocate<StoredLine>(StoredLine::kHeaderWords + words_for(std::ssize(last)));
    pack(last, stored.text());
    stored.tag() = tag;
    stored.next() = std::exchange(rest, stored.id());
    if (start == 0) return rest;
    text = text.substr(0, start - 1);
  }
}

/// Makes an empty label table the compiler's, and returns its ID.
inline Word start_label_table(Word capacity) {
  constexpr Word kHeader = 4;
  constexpr Word kWidth = 5;
  const Record table = allocate(kHeader + capacity * kWidth);
  std::ranges::copy(std::array{kHeader, kWidth, capacity}, table.address());
  compiler().label_table_location() = table.location();
  compiler().code_location() = table.location();  // Nothing is compiled here, so any live word will do.
  return compiler().label_table() = table.id();
}

/// Turns the scanner to a stored text; IU_TOPUNC(0) turns it back. Only an expression needs its length.
inline void enter_fortran(FortranMode mode, Word first_record, Word length = 0) {
  IU_TOPUNC(code_of(mode));
  scanner().stored_line() = first_record;
  scanner().text_location() = 0;
  scanner().column() = 0;
  scanner().last_column() = length;
  compile_progress().error() = CompileError::none;
}

/// Stores `text` as its mode wants it and turns the scanner to it. The caller owns the records.
inline Word enter_fortran(FortranMode mode, std::string_view text) {
  const Word tag = mode == FortranMode::labelled ? StoredLine::kLabelledTag : StoredLine::kUnlabelledTag;
  const Word first =
      mode == FortranMode::expression ? store(pack(text)).id() : store_fortran_lines(text, tag);
  enter_fortran(mode, first, std::ssize(text));
  return first;
}

/// Shows `visit` each item of the window in turn. False when the input has not ended after `at_most`.
template <class Visit>
bool scan_to_end(std::size_t at_most, Visit visit) {
  for (const Word slot : one_to(kLastSlot)) LITEM(slot).consume();
  for (std::size_t count = 0; count <= at_most; ++count) {
    IU_GETITM(1);
    const Item item = LITEM(1);
    if (item.type() == ItemType::paragraph_word && item.slot_text().front() == end_of_input_code())
      return true;
    visit(item);
    if (item.has_text_record()) release(item.text_record());
    item.consume();
  }
  return false;
}

}  // namespace flowdeck::host
