/// The index table of the heat-exchanger model.
#include "flowdeck/areas.h"
#include "input/set_up/steps.h"
#include "platform/models.h"

namespace flowdeck {
namespace {

struct Run {
  Word first;
  Word last;
};

/// The table holds these runs of consecutive indices, one after the other.
constexpr Run kIndexRuns[] = {{1, 1},     {1, 9},     {15, 16},   {36, 37},   {17, 35}, {38, 57},
                              {63, 64},   {84, 85},   {65, 83},   {86, 96},   {1, 1},   {97, 97},
                              {2, 5},     {98, 101},  {6, 9},     {102, 104}, {10, 15}, {105, 133},
                              {135, 135}, {155, 156}, {165, 208}, {210, 210}};

}  // namespace

void BMXINI() {
  Filler table{IU_CMBMX};
  for (const Run& run : kIndexRuns) {
    for (Word index = run.first; index <= run.last; ++index) table << index;
  }
  UMOD_IMBMXU(0, 217, 15);
}

}  // namespace flowdeck
