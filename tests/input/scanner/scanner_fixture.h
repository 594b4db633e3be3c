#pragma once

#include "host/stored_fortran.h"
#include "support/engine_test.h"

namespace flowdeck {

using testing::ElementsAre;
using testing::IsEmpty;

class ScannerTest : public EngineTest {
 protected:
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
