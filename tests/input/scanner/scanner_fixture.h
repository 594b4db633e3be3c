#pragma once

#include <optional>

#include "host/stored_fortran.h"
#include "support/engine_test.h"

namespace flowdeck {

using testing::ElementsAre;
using testing::IsEmpty;

class ScannerTest : public EngineTest {
 protected:
  static constexpr Word kWindowCapacity = 200;

  struct Case {
    std::string text;
    std::string items;
    std::vector<Word> messages = {};
  };

  /// The rest of the input as "type:text" for each item, with "|" for an end of line.
  static std::string scanned() {
    std::string items;
    const bool ended = host::scan_to_end(100'000, [&](const Item& item) {
      const std::string text = trimmed(unpack(item.text()));
      if (!items.empty()) items += ' ';
      items += text == "\xFE" ? "|" : std::to_string(code_of(item.type())) + ":" + text;
    });
    EXPECT_TRUE(ended);
    return items;
  }

  /// As `scanned()`, but asks the scanner itself for at most `calls` items; nothing when the input has not
  /// ended by then. The window passes over empty items for as long as they come, so where they might never
  /// end a case reads this way and fails, where the window would not return.
  static std::optional<std::string> scanned_directly(std::size_t calls = 100) {
    std::vector<Word> text(kWindowCapacity);
    Word type = 0, length = 0, whole = 0, number = 0, level = 0;
    Real real = 0;
    std::string items;
    for (std::size_t call = 0; call < calls; ++call) {
      IU_NXTITM(kWindowCapacity, type, text.data(), length, whole, real, number, level);
      if (type == code_of(ItemType::paragraph_word) && text.front() == end_of_input_code()) return items;
      // The window passes these over, and so an item whose first word is blank.
      if (type == code_of(ItemType::empty) || type == code_of(ItemType::blanks) ||
          type == code_of(ItemType::skipped) || text.front() == kBlankWord) {
        continue;
      }
      const std::string shown = trimmed(unpack(text));
      if (!items.empty()) items += ' ';
      items += shown == "\xFE" ? "|" : std::to_string(type) + ":" + shown;
    }
    return std::nullopt;
  }

  static std::string scanned(std::string_view text) {
    restart();
    feed(text);
    return scanned();
  }

  static void restart() {
    scanner().line_number() = 0;
    messages().clear();
    IU_ITSIZE();
  }
};

}  // namespace flowdeck
