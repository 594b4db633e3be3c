/// Stored lines of in-line Fortran, as the engine hands them to the scanner.
#pragma once

#include <string_view>

#include "flowdeck/input.h"
#include "input/scanner/fortran_text.h"
#include "input/scanner/state.h"

namespace flowdeck {

/// Stores each line of the text; returns the first.
inline Word store_fortran(std::string_view text, Word tag) {
  Word first = 0;
  Word* link = &first;
  while (!text.empty()) {
    const std::string_view source = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(source.size() + 1, text.size()));
    const auto stored = allocate<StoredLine>(4 + words_for(std::ssize(source)));
    stored.tag() = tag;
    pack(source, stored.text());
    *link = stored.id();
    link = &stored.next();
  }
  return first;
}

/// An empty label table with room for one label.
inline void start_label_table() {
  const Record labels = store(std::array<Word, 9>{4, 5, 1, 0});
  compiler().label_table() = labels.id();
  compiler().code_location() = compiler().label_table_location() = labels.location();
}

/// Makes the text the one that IU_NXTITM reads.
inline void begin_fortran(std::string_view text, FortranMode mode) {
  start_label_table();
  compile_progress().error() = CompileError::none;
  scanner().stored_line() =
      mode == FortranMode::expression
          ? store(pack(text)).id()
          : store_fortran(
                text, mode == FortranMode::labelled ? StoredLine::kLabelledTag : StoredLine::kUnlabelledTag);
  scanner().last_column() = std::ssize(text);
  scanner().text_location() = scanner().column() = 0;
  IU_TOPUNC(code_of(mode));
}

struct ScannedItem {
  ItemType type;
  std::string text;
  Word integer;
  Real real;
  Word line_number;

  bool ends_input() const {
    return type == ItemType::paragraph_word && !text.empty() &&
           static_cast<unsigned char>(text[0]) == end_of_input_code();
  }
};

inline ScannedItem next_item() {
  std::array<Word, 200> text{};
  ScannedItem item{};
  Word type = 0;
  Word length = 0;
  Word level = 0;
  IU_NXTITM(std::ssize(text), type, text.data(), length, item.integer, item.real, item.line_number, level);
  item.type = ItemType{type};
  item.text = unpack(text).substr(0, length);
  return item;
}

}  // namespace flowdeck
