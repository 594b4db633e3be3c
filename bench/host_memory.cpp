/// Prints the peak resident memory of the host on a plant of sample size, or of a program given on the
/// command line with its arguments.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "flowdeck/editing.h"
#include "flowsheet_fixture.h"

namespace flowdeck::bench {
namespace {

constexpr double kGoalMiB = 30;
constexpr Word kSampleObjects = 25;

double mebibytes(const rusage& usage) { return static_cast<double>(usage.ru_maxrss) / 1024; }

/// Five converged trains, and an edit that deletes one of their blocks with its streams.
int run_sample() {
  try {
    Plant plant{kSampleObjects};
    Train train = plant.add_train("X");
    plant.converge(train);
    IU_DLBLK(train.block);
    IU_DLSTRM(0, train.recycle);
    IU_DLSTRM(0, train.outlet);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf(
      "\nThe host library on a plant of %ld objects with an edit: peak resident memory %.1f MiB "
      "(the goal is under %.0f MiB).\n",
      kSampleObjects + Plant::kObjectsPerTrain, mebibytes(usage), kGoalMiB);
  return EXIT_SUCCESS;
}

int run_program(char** command) {
  const pid_t child = fork();
  if (child < 0) return EXIT_FAILURE;
  if (child == 0) {
    // Only its memory is of interest here.
    if (std::freopen("/dev/null", "w", stdout) == nullptr) _exit(127);
    execv(command[0], command);
    std::perror(command[0]);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return EXIT_FAILURE;
  std::string run = std::filesystem::path{command[0]}.filename().string();
  for (char** argument = command + 1; *argument != nullptr; ++argument)
    run += " " + std::filesystem::path{*argument}.filename().string();
  std::printf("\n%s: peak resident memory %.1f MiB (the goal is under %.0f MiB).\n", run.c_str(),
              mebibytes(usage), kGoalMiB);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace flowdeck::bench

int main(int argc, char** argv) {
  return argc > 1 ? flowdeck::bench::run_program(argv + 1) : flowdeck::bench::run_sample();
}
