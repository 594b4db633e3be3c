#include <cstdio>
#include <cstring>

#include "flowdeck/flowdeck.h"
#include "flowdeck/platform/conversion.h"
#include "flowdeck/platform/directories.h"
#include "flowdeck/platform/engine_areas.h"
#include "flowdeck/platform/hierarchy.h"
#include "flowdeck/platform/loaded_routines.h"
#include "flowdeck/platform/message_service.h"
#include "flowdeck/platform/models.h"
#include "flowdeck/platform/runtime.h"
#include "flowdeck/platform/store.h"
#include "flowdeck/platform/stream_structure.h"
#include "flowdeck/platform/tables.h"
#include "flowdeck/platform/variable_access.h"
#include "standin/standin.h"

int main() {
  using namespace flowdeck;
  standin_start();
  IU_ITSIZE();
  char text[] = "heater  ";
  IU_STRUPR(text, std::strlen(text));
  Word used = 0;
  IU_STRLEN(used, text, std::strlen(text));
  std::printf("%.*s\n", static_cast<int>(used), text);

  // The engine's side, through the declarations that the package installs for it.
  const Word live = standin_live_records();
  Word id = 0;
  Word location = 0;
  DMS_ALLOCI(3, id, location);
  DMS_PLEX[location + 2] = 42;
  const bool stored = DMS_LOCATI(id) == location && DMS_LENTHI(id) == 3 && DMS_PLEX[location + 2] == 42;
  DMS_ATFREE(id);
  const bool freed = standin_live_records() == live;

  return used == 6 && std::strncmp(text, "HEATER", 6) == 0 && stored && freed ? 0 : 1;
}
