/*
 * Carries one session from start to exit status: the engine is started, the input is translated
 * and finished, and the result is printed; an edit then runs on the same engine. One Plant goes
 * through both translations and gathers what the translators note, while the streams, blocks and
 * messages are asked of the engine. The order of calls matters, since each report shows the
 * engine's state at that moment.
 */
#include "host/program.h"

#include <algorithm>

#include "flowdeck/flowdeck.h"
#include "host/convergence_language.h"
#include "host/engine.h"
#include "host/streams.h"
#include "host/translators.h"
#include "shared/hierarchy.h"
#include "shared/markers.h"
#include "shared/messages.h"
#include "shared/text.h"
#include "standin/io_units.h"
#include "standin/messages.h"

namespace flowdeck::host {
namespace {

/// Messages reach the standard output by another road, so what comes before them goes out first.
void heading(std::ostream& out, std::string_view title) { out << "\n=== " << title << std::endl; }

void print_plant(const Plant& plant, std::ostream& out) {
  heading(out, "STREAMS");
  print_streams(out);
  heading(out, "CONVERGENCE BLOCKS");
  for (const Name& name : plant.convergence_blocks) {
    // A noted name can outlive its block, so each is looked up again and passed over when nothing
    // is found.
    const Word block = find_object(name, HDKIND::convergence_block);
    if (block == 0) continue;
    for (const std::string& text : describe_convergence_block(block)) out << text << '\n';
  }
  heading(out, "VARIABLES");
  for (const std::string& variable : plant.variables) out << "  " << variable << '\n';
}

void print_objects(const Objects& objects, std::ostream& out) {
  for (const auto& [kind, name] : objects) out << "  " << padded(kind, 12) << name << '\n';
}

/// What the edit's DELETE sentences removed, and what went with it.
void print_removed(const Plant& plant, std::ostream& out) {
  heading(out, "DELETED");
  print_objects(plant.removed.named, out);
  heading(out, "WENT WITH THEM");
  print_objects(plant.removed.with_them, out);
}

/// What the flowsheet holds: its blocks with their streams, and its convergence blocks.
void print_flowsheet(std::ostream& out) {
  heading(out, "FLOWSHEET");
  for (const std::string& text : describe_blocks()) out << text << '\n';
  // Walks the hierarchy instead of the names in Plant, so the list shows what is there after the
  // edit.
  for (const Word block : objects_below(top_level(), HDKIND::convergence_block)) {
    for (const std::string& text : describe_convergence_block(block)) out << text << '\n';
  }
}

void print_readback(std::ostream& out) {
  IU_MMDOUT(imiss(), 0, nullptr, 0.0);
  heading(out, "READBACK");
  // Lines of 80 columns, shown without the blanks that fill them.
  for (const std::string& text : standin::captured_lines(kReadbackUnit)) {
    // For "AB  " the last non-blank is at 1, so 2 characters are kept. In a blank line npos + 1
    // wraps to 0, which gives an empty line.
    out << std::string_view{text}.substr(0, text.find_last_not_of(' ') + 1) << '\n';
  }
}

// Severity codes fall as messages get worse, hence `<=`.
bool drew_an_error() {
  return std::ranges::any_of(standin::recorded_messages(), [](const standin::RecordedMessage& message) {
    return message.severity <= code_of(Severity::error);
  });
}

}  // namespace

Outcome run_inputs(const Inputs& inputs, std::ostream& out) {
  start_simulation_run();
  const Translators translators;
  Plant plant;
  heading(out, "INPUT");
  translators.translate(inputs.input, plant);
  heading(out, "END OF INPUT");
  finish_input();
  print_plant(plant, out);

  if (inputs.edit) {
    begin_edit_run();
    heading(out, "EDIT");
    // The same `plant` as before, so the edit starts from the stream class and the component
    // declaration that the input left there.
    translators.translate(*inputs.edit, plant);
    print_removed(plant, out);
    print_flowsheet(out);
    print_readback(out);
  }
  out.flush();
  return drew_an_error() ? Outcome::error : Outcome::sound;
}

}  // namespace flowdeck::host
