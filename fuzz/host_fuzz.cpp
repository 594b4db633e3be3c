#include <cstdio>
#include <ostream>

#include "host/program.h"
#include "host_inputs.h"

// The engine's messages go to standard output by their own road; nobody reads them here.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::freopen("/dev/null", "w", stdout) == nullptr) return 1;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  // A stream without a buffer takes every write and keeps none of it.
  std::ostream discarded{nullptr};
  // run_inputs starts a fresh engine, so nothing of one input reaches the next.
  flowdeck::host::run_inputs(flowdeck::host::inputs_from_bytes({data, size}), discarded);
  return 0;
}
