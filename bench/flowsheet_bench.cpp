/// Times a CONVERGENCE paragraph, deleting a block and resolving a variable in plants of 100, 1,000 and
/// 10,000 objects, and prints how each grows with the plant.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

#include "flowdeck/editing.h"
#include "flowdeck/input.h"
#include "flowsheet_fixture.h"
#include "host/convergence_language.h"
#include "host/design_specs.h"
#include "host/reader.h"
#include "shared/hierarchy.h"
#include "shared/messages.h"
#include "standin/messages.h"

namespace flowdeck::bench {
namespace {

constexpr std::array<Word, 3> kSizes{100, 1'000, 10'000};
constexpr int kRepetitions = 7;

/// Small plants are quick to build, so they can give more samples.
Word iterations_in_plants_of(Word objects) { return std::clamp<Word>(50'000 / objects, 20, 500); }

bool is_live(Word id) { return IU_ISBDNO(id) == 1; }

/// One iteration's work on a fresh plant: it prepares a train, times `act` on it alone, and checks what came
/// of it, throwing when something went wrong.
struct Step {
  std::function<Train(Plant&)> prepare;
  std::function<void(Train&)> act;
  std::function<void(const Train&)> check;
};

/// A fresh plant for each iteration keeps out what earlier iterations left behind.
void in_fresh_plants(benchmark::State& state, const Step& step) {
  try {
    for ([[maybe_unused]] auto run : state) {
      Plant plant{state.range(0)};
      Train train = step.prepare(plant);
      const auto start = std::chrono::steady_clock::now();
      step.act(train);
      const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
      state.SetIterationTime(taken.count());
      step.check(train);
    }
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
  }
}

Train fresh_train(Plant& plant) { return plant.add_train("X"); }

Train fresh_converged_train(Plant& plant) {
  Train train = plant.add_train("X");
  plant.converge(train);
  return train;
}

void convergence_paragraph(benchmark::State& state) {
  const auto translate = [](Train& train) {
    host::Reader reader{Plant::convergence_paragraph(train)};
    if (const std::optional<Paragraph> paragraph = reader.next())
      train.convergence_block = host::translate_convergence(*paragraph);
  };
  const auto check = [](const Train& train) {
    if (train.convergence_block == 0) throw std::runtime_error("the paragraph was refused");
    expect_no_messages("the paragraph");
  };
  in_fresh_plants(state, {fresh_train, translate, check});
}

/// The block goes with its streams; the design spec on the block and the tear of its recycle go with them.
void block_deletion(benchmark::State& state) {
  const auto remove = [](Train& train) {
    IU_DLBLK(train.block);
    IU_DLSTRM(0, train.recycle);
    IU_DLSTRM(0, train.outlet);
  };
  const auto check = [](const Train& train) {
    if (is_live(train.block) || is_live(train.recycle) || is_live(train.outlet) ||
        find_object(Name{"D" + train.tag}, HDKIND::design_spec) > 0)
      throw std::runtime_error("the block was not deleted with all that refers to it");
    standin::recorded_messages().clear();
  };
  in_fresh_plants(state, {fresh_converged_train, remove, check});
}

/// A design spec's VARY of the fresh train's outlet temperature, read and resolved through IU_AVARY, which
/// finds the variable with IU_GETADD and enters it in the accessed-variable tables.
void variable_resolution(benchmark::State& state) {
  struct Varied {
    Word entry = 0;
  };
  auto varied = std::make_shared<Varied>();
  const auto resolve = [varied](Train& train) {
    host::Reader reader{joined("DESIGN-SPEC V", train.tag, "\n  DEFINE P STREAM-VAR STREAM=S", train.tag,
                               " VARIABLE=PRES\n  VARY STREAM-VAR STREAM=S", train.tag, " VARIABLE=TEMP\n")};
    const std::optional<Paragraph> paragraph = reader.next_as_entered();
    varied->entry = paragraph ? host::translate_design_spec(*paragraph).entry : 0;
    if (paragraph) {
      Word id = paragraph->id();
      IU_FCFI(id);
    }
  };
  const auto check = [varied](const Train&) {
    if (varied->entry == 0) throw std::runtime_error("the VARY was refused");
    // The outlet is a product stream, which draws a warning and nothing worse.
    standin::recorded_messages().clear();
  };
  in_fresh_plants(state, {fresh_train, resolve, check});
}

struct Measure {
  const char* name;
  const char* what;
  void (*function)(benchmark::State&);
  bool ready = true;
};

constexpr std::array<Measure, 3> kMeasures{{
    {"CONVERGENCE", "a CONVERGENCE paragraph read and translated", convergence_paragraph},
    {"IU_DLBLK", "deleting a block with its streams, spec and tear", block_deletion},
    {"IU_GETADD", "resolving a variable named by a VARY", variable_resolution},
}};

/// Prints as usual, and keeps the median time of each benchmark and plant size that ran without an error.
struct MedianReporter : benchmark::ConsoleReporter {
  MedianReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.aggregate_name == "median" && !run.error_occurred)
        medians[run.run_name.function_name][run.run_name.args] = run.GetAdjustedRealTime();
    }
  }

  std::map<std::string, std::map<std::string, double>> medians;
};

int compare() {
  for (const Measure& measure : kMeasures) {
    if (!measure.ready) continue;
    for (const Word size : kSizes) {
      benchmark::RegisterBenchmark(measure.name, measure.function)
          ->Arg(size)
          ->UseManualTime()
          ->Unit(benchmark::kMicrosecond)
          ->Iterations(iterations_in_plants_of(size))
          ->Repetitions(kRepetitions)
          ->DisplayAggregatesOnly();
    }
  }

  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\nTime is of the call alone, CPU of the call and of building its plant.\n");
  std::printf("Growth from 100 to 10,000 objects (only scans that the record layouts force may grow):\n");
  for (const Measure& measure : kMeasures) {
    const auto& times = reporter.medians[measure.name];
    if (times.size() != kSizes.size()) {
      std::printf("  %-50s not measured\n", measure.what);
      continue;
    }
    const double first = times.at(std::to_string(kSizes.front()));
    std::printf("  %-50s", measure.what);
    for (const Word size : kSizes) std::printf(" %8.2f us", times.at(std::to_string(size)));
    std::printf("   10,000 : 100 = %.2f\n", times.at(std::to_string(kSizes.back())) / first);
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace flowdeck::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  return flowdeck::bench::compare();
}
