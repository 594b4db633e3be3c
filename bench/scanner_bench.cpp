/// Times reading and scanning a large input against a Fortran READ that only reads it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "flowdeck/input.h"
#include "host/engine.h"
#include "shared/messages.h"
#include "shared/records/input_item.h"
#include "standin/io_units.h"
#include "standin/messages.h"
#include "standin/standin.h"

// The length goes along because a Fortran string has no terminating null.
extern "C" flowdeck::Word count_lines_with_read(const char* path, std::size_t length);

namespace flowdeck {
namespace {

// Has to be a multiple of the six lines that stream_and_block makes: 50,000 calls give exactly
// this many. Both benchmarks check their result against it.
constexpr Word kLines = 300'000;
constexpr int kRepetitions = 7;

/// Six lines, with words, integers, reals, units, quoted text and a comment.
std::string stream_and_block(Word number) {
  const std::string id = std::to_string(number);
  // Cycles through 20 to 319: number 1 gives 21, number 299 gives 319, and number 300 is back at
  // 20.
  const std::string temperature = std::to_string(20 + number % 300);
  return joined("STREAM S", id, "\n",                                                       //
                "  SUBSTREAM MIXED TEMP=", temperature, ".5 <C> PRES=1.01325E5 <N/SQM>\n",  //
                "  MOLE-FLOW WATER 125.75 / METHANOL 40.2 / ETHANOL 3\n",                   //
                "BLOCK B", id, " HEATER ; warms the feed of the next column\n",             //
                "  DESCRIPTION \"Preheater of train ", id, "\"\n",                          //
                "  PARAM TEMP=", temperature, " PRES=-0.25 MAXIT=30 TOL=1D-6 PHASE=LIQUID\n");
}

/// A temporary file that both contestants read.
class InputFile {
 public:
  InputFile() {
    // Creates the file and writes its real name over the X's in `path_`, which therefore has to
    // end in them. The descriptor is not needed, as the file is opened again by name.
    const int descriptor = mkstemp(path_.data());
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), path_);
    close(descriptor);

    std::string text;
    for (const Word number : one_to(kLines / 6)) text += stream_and_block(number);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anyone reads it.
    std::ofstream{path_} << standin::numbered_lines(text);
  }
  // A copy's destructor would remove the file while the other object still names it.
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile() { std::remove(path_.c_str()); }

  const std::string& path() const { return path_; }

 private:
  std::string path_ = std::filesystem::temp_directory_path() / "flowdeck-bench-XXXXXX";
};

bool ends_input(const Item& item) {
  // The mask leaves the low byte alone, so that a sign bit or anything else above it cannot upset
  // the comparison.
  return item.type() == ItemType::paragraph_word && (item.slot_text().front() & 0xFF) == end_of_input_code();
}

void start_reading(const InputFile& file) {
  host::start_engine();
  standin_open_unit(input_unit(), file.path().c_str(), "r");
}

/// Takes the items from the window one by one, as the engine's parser does.
void scan(benchmark::State& state, const InputFile& file) {
  // One view serves the whole scan, because each IU_GETITM(1) brings the next item into this same
  // slot.
  const Item item = LITEM(1);
  Word items = 0;
  for ([[maybe_unused]] auto run : state) {
    // Starting the engine and opening the file stay out of the measured time.
    state.PauseTiming();
    start_reading(file);
    state.ResumeTiming();

    Word last_line = 0;
    for (IU_GETITM(1); !ends_input(item); IU_GETITM(1)) {
      last_line = item.line_number();
      // Frees the slot for the next item. Without this the loop would meet the same item again.
      item.consume();
      ++items;
    }
    // The last item before the end must lie on the last line, which shows that the scan got
    // through the whole file. The item that ends the input leaves the loop before its line is
    // noted.
    if (last_line != kLines || !standin::recorded_messages().empty()) state.SkipWithError("scanned wrongly");
  }
  state.SetItemsProcessed(items);
}

void read_only(benchmark::State& state, const InputFile& file) {
  for ([[maybe_unused]] auto run : state) {
    if (count_lines_with_read(file.path().data(), file.path().size()) != kLines)
      state.SkipWithError("read wrongly");
  }
}

/// Prints as usual, and keeps the median time of each benchmark that ran without an error.
struct MedianReporter : benchmark::ConsoleReporter {
  MedianReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // The time is in the benchmark's own unit. Both benchmarks use milliseconds, so the unit
      // cancels out in the ratio.
      if (run.aggregate_name == "median") medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
  }

  std::map<std::string, double> medians;
};

int compare() {
  const InputFile file;
  // The file is passed by reference since it cannot be copied, and it has to outlive the run
  // below. With one iteration, each repetition goes through the file once.
  for (auto* contestant : {benchmark::RegisterBenchmark("IU_GETITM", scan, std::cref(file)),
                           benchmark::RegisterBenchmark("READ", read_only, std::cref(file))}) {
    contestant->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(kRepetitions)
        ->DisplayAggregatesOnly();
  }

  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // A filter on the command line can leave one of the two out, and then there is no ratio to
  // print.
  if (reporter.medians.size() != 2) return EXIT_FAILURE;

  std::printf(
      "\n%ld lines, %.1f MB: scanning takes %.2f times as long as READ alone (the goal is at most 1).\n",
      kLines, static_cast<double>(std::filesystem::file_size(file.path())) / 1e6,
      reporter.medians["IU_GETITM"] / reporter.medians["READ"]);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace flowdeck

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  return flowdeck::compare();
}
