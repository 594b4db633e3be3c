// Inputs that once failed under the host's fuzzer, and its seeds, each run through the whole program.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "host/program.h"
#include "host_inputs.h"
#include "standin/messages.h"

namespace flowdeck::host {
namespace {

struct Result {
  Outcome outcome;
  std::string printed;
  std::vector<std::string> messages;
};

Result run_file(const std::filesystem::path& path) {
  std::ifstream file{path, std::ios::binary};
  const std::string bytes{std::istreambuf_iterator<char>{file}, {}};
  std::ostringstream printed;
  const Outcome outcome = run_inputs(inputs_from_bytes(bytes), printed);
  std::vector<std::string> messages;
  for (const standin::RecordedMessage& message : standin::recorded_messages())
    messages.push_back(message.text());
  return {outcome, std::move(printed).str(), std::move(messages)};
}

std::vector<std::filesystem::path> inputs_in(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator{folder}) {
    if (entry.is_regular_file() && entry.path().filename() != "README.md") paths.push_back(entry.path());
  }
  std::ranges::sort(paths);
  return paths;
}

/// Each file runs twice, the second time after all the others, so an engine that kept anything of an
/// earlier input would print something else.
void expect_each_runs_twice_alike(const std::vector<std::filesystem::path>& paths) {
  std::vector<Result> first;
  for (const auto& path : paths) {
    first.push_back(run_file(path));
    EXPECT_NE(first.back().outcome, Outcome::unreadable) << path;
  }
  for (std::size_t k = paths.size(); k-- > 0;) {
    const Result again = run_file(paths[k]);
    EXPECT_EQ(again.outcome, first[k].outcome) << paths[k];
    EXPECT_EQ(again.printed, first[k].printed) << paths[k];
    EXPECT_EQ(again.messages, first[k].messages) << paths[k];
  }
}

TEST(FuzzInputs, EachRunsToAnOutcomeAndAgainToTheSameOne) {
  std::vector<std::filesystem::path> paths = inputs_in(FLOWDECK_FUZZ_INPUTS);
  const std::vector<std::filesystem::path> seeds = inputs_in(FLOWDECK_FUZZ_SEEDS);
  ASSERT_FALSE(seeds.empty());
  paths.insert(paths.end(), seeds.begin(), seeds.end());
  expect_each_runs_twice_alike(paths);
}

}  // namespace
}  // namespace flowdeck::host
