/* A C program against the installed C header. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "flowdeck/flowdeck_c.h"
#include "standin/standin.h"

int main(void) {
  standin_start();
  IU_ITSIZE();
  char text[] = "heater  ";
  IU_STRUPR(text, strlen(text));
  int64_t used = 0;
  IU_STRLEN(&used, text, strlen(text));
  printf("%.*s from C\n", (int)used, text);

  const double kilowatts = 1.5;
  const int64_t any_type = 0;
  const double watts = IU_UU2SI(&kilowatts, &any_type, "KW", 2);
  return used == 6 && strncmp(text, "HEATER", 6) == 0 && watts == 1500.0 ? 0 : 1;
}
