// Reads a keyword input file of STREAM paragraphs, translates each into its stream, and prints the streams.
//
//     flowdeck-quickstart feed.inp

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "flowdeck/flowdeck.h"
#include "host/language.h"
#include "host/reader.h"
#include "host/stream_language.h"
#include "host/streams.h"
#include "shared/hierarchy.h"
#include "standin/component_data.h"
#include "standin/standin.h"

using namespace flowdeck;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: flowdeck-quickstart FILE\n";
    return 2;
  }
  std::ifstream file{argv[1]};
  std::stringstream input;
  input << file.rdbuf();
  if (!file) {
    std::cerr << "flowdeck-quickstart: cannot read " << argv[1] << '\n';
    return 2;
  }

  // 1. The engine first: the library keeps nothing of its own and reads its markers, settings and store
  //    from the engine's areas. Here the stand-in plays the engine.
  standin_start();

  // 2. Once, before any input is read: the scanner's tables and the constants of the library's areas.
  IU_ITSIZE();

  // 3. What the engine knows before it reads: the keyword tables (here the sample engine's STREAM paragraph
  //    and its substream sentences), the components, and a stream class laid out for them.
  host::Language language;
  host::add_stream_paragraph(language);
  standin::declare_component_data(
      {{.name = "WATER", .molecular_weight = 18.015}, {.name = "ETHANOL", .molecular_weight = 46.069}});
  const SCLREC stream_class = host::make_class("CONVEN", {{"MIXED"}});

  // 4. The engine's parser, which an engine writes itself: the sample engine's reader numbers the lines,
  //    takes the items through IU_GETITM, checks each sentence against its table, stores the paragraph
  //    and packs it with IU_PAKSEN. It releases a paragraph that it found faulty.
  host::Reader reader{input.str()};
  while (const std::optional<Paragraph> paragraph = reader.next()) {
    // 5. The stream must exist, with a class, before its paragraph is translated.
    if (find_stream(paragraph->object()) == 0) host::make_stream(paragraph->object(), stream_class);

    // 6. The translation writes the stream's values in SI units, then frees the paragraph with its
    //    sentences and sets `id` to 0.
    constexpr Word kTranslate = 1;
    Word id = paragraph->id();
    IU_SDSMPR(0, kTranslate, 0, id);
  }

  // 7. The stream lives in the engine's store, where the engine reads it.
  host::print_streams(std::cout);
  return 0;
}
