/// Times a STREAM paragraph among few and among many streams, and weighs a stream of five components.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "flowdeck/input.h"
#include "flowdeck/streams.h"
#include "host/engine.h"
#include "host/reader.h"
#include "host/stream_language.h"
#include "host/streams.h"
#include "platform/directories.h"
#include "shared/messages.h"
#include "standin/component_data.h"
#include "standin/messages.h"

namespace flowdeck {
namespace {

constexpr Word kParagraphs = 2000;
constexpr int kRepetitions = 7;

// paragraph_for names all five of these, so the two have to change together.
const std::vector<standin::ComponentData> kComponents = {{"WATER", 18.015, 0.018068},
                                                         {"METHANOL", 32.042, 0.040476},
                                                         {"ETHANOL", 46.069, 0.058679},
                                                         {"PROPANOL", 60.096, 0.074780},
                                                         {"BUTANOL", 74.123, 0.091520}};

std::string paragraph_for(Word stream) {
  return joined("STREAM S", std::to_string(stream), "\n  SUBSTREAM MIXED TEMP=300 PRES=1E5\n",
                "  MOLE-FLOW WATER 5 / METHANOL 4 / ETHANOL 3 / PROPANOL 2 / BUTANOL 1\n");
}

/// A fresh engine whose flowsheet has so many streams, all of one class.
SCLREC start(host::Language& language, Word streams) {
  host::start_engine();
  // Empties the caller's language, so that the paragraph is not added to one that already has it.
  language = {};
  host::add_stream_paragraph(language);
  standin::declare_component_data(kComponents);
  const SCLREC stream_class = host::make_class("CONVEN", {{"MIXED"}});
  for (const Word number : one_to(streams))
    host::make_stream(Name{"S" + std::to_string(number)}, stream_class);
  return stream_class;
}

/// Seconds for one STREAM paragraph, the median of the repetitions; the streams are spread over the
/// flowsheet.
double seconds_per_paragraph(Word streams) {
  host::Language language;
  start(language, streams);
  std::string text;
  // 7919 shares no factor with 1,000 or 100,000, so the numbers scatter without early repeats.
  // Among 1,000 streams the first paragraphs go to S920 and S839, and each stream gets two; among
  // 100,000 the 2,000 paragraphs go to different streams.
  for (const Word number : one_to(kParagraphs)) text += paragraph_for(1 + (number * 7919) % streams);

  std::vector<double> times;
  // The engine and its streams stay as they are between repetitions, so from the second one on the
  // paragraphs go to streams that were specified before.
  for (int repetition = 0; repetition < kRepetitions; ++repetition) {
    double total = 0;
    host::Reader reader{text};
    while (const std::optional<Paragraph> paragraph = reader.next()) {
      Word id = paragraph->id();
      // The clock covers the translation alone; reading the paragraph happens in the loop's
      // condition, outside it.
      const auto begin = std::chrono::steady_clock::now();
      IU_SDSMPR(0, 1, 0, id);
      total += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    times.push_back(total / kParagraphs);
  }
  if (!standin::recorded_messages().empty()) std::fprintf(stderr, "unexpected messages\n");
  std::ranges::sort(times);
  // With seven repetitions this is index 3, the fourth smallest, so a few slow runs do not shift
  // the result.
  return times[times.size() / 2];
}

Word words_of_record(Word id) {
  // An id that names no record counts as zero words, and its length is not asked for.
  if (!names_record(id)) return 0;
  Word integers = 0;
  Word reals = 0;
  DMS_LENTHM(id, integers, reals);
  return integers + reals;
}

/// The words of the stream record and of the records that it names, once its paragraph is translated.
Word words_of_stream() {
  host::Language language;
  start(language, 1);
  host::Reader reader{paragraph_for(1)};
  Word id = reader.next()->id();
  IU_SDSMPR(0, 1, 0, id);
  Word stream = 0;
  DMS_FISTRM(Name{"S1"}, stream);
  const STRREC record{stream};
  Word words = words_of_record(stream);
  for (const Word owned : STRREC::kOwnedRecordWords) {
    // Skips word 7 and words that hold no record id. The sum goes one level deep: records named by
    // these records are not added.
    if (owned != 7 && is_record_id(record.word(owned))) words += words_of_record(record.word(owned));
  }
  return words;
}

}  // namespace
}  // namespace flowdeck

int main() {
  using namespace flowdeck;
  // Work in step with the number of streams would bring the ratio near 100, while a lookup of
  // steady cost keeps it near 1.
  const double few = seconds_per_paragraph(1'000);
  const double many = seconds_per_paragraph(100'000);
  std::printf(
      "STREAM paragraph among 1,000 streams: %.2f us; among 100,000: %.2f us; ratio %.2f (goal: at most "
      "1.5)\n",
      few * 1e6, many * 1e6, many / few);
  // Integers and reals are both taken to fill one Word each.
  const Word bytes = words_of_stream() * static_cast<Word>(sizeof(Word));
  std::printf("A stream of five components holds %ld bytes (goal: at most 4096)\n", bytes);
  return EXIT_SUCCESS;
}
