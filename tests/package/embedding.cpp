// Runs an input, and an edit of it, by the sample engine's road as flowdeck-host does, with the messages in a
// sink of the program's own, between the headings that flowdeck-host prints around them.
//
//     embedding INPUT EDIT

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "host/engine.h"
#include "host/translators.h"
#include "standin/messages.h"

using namespace flowdeck;

namespace {

std::optional<std::string> contents_of(const char* path) {
  std::ifstream file{path};
  std::stringstream text;
  text << file.rdbuf();
  return file ? std::optional{text.str()} : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: embedding INPUT EDIT\n";
    return 2;
  }
  const std::optional<std::string> input = contents_of(argv[1]);
  const std::optional<std::string> edit = contents_of(argv[2]);
  if (!input || !edit) {
    std::cerr << "embedding: cannot read the inputs\n";
    return 2;
  }

  host::start_simulation_run();
  // After the start, which gives the messages back to the output unit.
  standin::print_messages_to([](const std::string& line) { std::cout << line << '\n'; });
  const host::Translators translators;
  host::Plant plant;

  std::cout << "\n=== INPUT\n";
  translators.translate(*input, plant);
  std::cout << "\n=== END OF INPUT\n";
  host::finish_input();

  host::begin_edit_run();
  std::cout << "\n=== EDIT\n";
  translators.translate(*edit, plant);
  return 0;
}
