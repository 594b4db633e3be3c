#include <cstdlib>

#include "host/engine.h"
#include "host/stored_fortran.h"
#include "shared/areas.h"
#include "standin/io_units.h"

namespace flowdeck {
namespace {

/// Each call consumes input, so more calls than this mean a hang.
std::size_t most_items(std::string_view text) { return 10 * text.size() + 100; }

bool ends_input(const Item& item) {
  return item.type() == ItemType::paragraph_word &&
         code_at(item.slot_text().data(), 1) == end_of_input_code();
}

void scan_keywords(std::string_view text, bool numbered) {
  standin::feed_unit(input_unit(), numbered ? standin::numbered_lines(text) : std::string{text});
  // Free text is read again from the start of its line, so a parser asks for it once on a line.
  Word free_text_line = -1;
  for (std::size_t count = 0; count < most_items(text); ++count) {
    IU_GETITM(1);
    const Item item = LITEM(1);
    if (ends_input(item)) return;
    if (code_at(item.text().data(), 1) == '?' && item.line_number() != free_text_line) {
      free_text_line = item.line_number();
      Word free_text = 0;
      IU_RDLEXP(free_text);
    }
    item.consume();
  }
  std::abort();
}

void scan_fortran(std::string_view text, FortranMode mode) {
  host::start_label_table(20);
  host::enter_fortran(mode, text);
  for (std::size_t count = 0; count < most_items(text); ++count) {
    IU_GETITM(1);
    const Item item = LITEM(1);
    if (ends_input(item) || item.type() == ItemType::error) return;
    item.consume();
  }
  std::abort();
}

/// The first byte says what the others are.
void scan(std::string_view input) {
  host::start_engine();
  standin::capture_all_units();
  const int choice = static_cast<unsigned char>(input.front()) % 5;
  if (choice >= 1 && choice <= 3) {
    scan_fortran(input.substr(1), FortranMode{choice});
    IU_TOPUNC(0);
  } else {
    scan_keywords(input.substr(1), choice == 0);
  }
}

}  // namespace
}  // namespace flowdeck

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  if (size > 0) flowdeck::scan({data, size});
  return 0;
}
