#include <cstdio>
#include <cstring>

#include "flowdeck/flowdeck.h"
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
  return used == 6 && std::strncmp(text, "HEATER", 6) == 0 ? 0 : 1;
}
