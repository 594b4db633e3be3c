/* Reads a numbered input file through the lookahead window, as an engine's parser does, and prints each
   item's line, type and text. */
#include <stdint.h>
#include <stdio.h>

#include "flowdeck/flowdeck_c.h"
#include "standin/standin.h"

/* The engine's areas, which the C header leaves to the engine. */
extern int64_t DMS_SYN[];
extern int64_t DMS_FLES[];
void DMS_ATFREE(const int64_t* id);

enum { kWindow = 894, kSlotWords = 26, kTextWords = 16, kParagraphWord = 6, kDelimiter = 9 };
static const int64_t kBlankWord = 0x2020202020202020; /* eight blanks: an empty slot */

int main(int argc, char** argv) {
  if (argc != 2) {
    fputs("usage: flowdeck-c-window FILE\n", stderr);
    return 2;
  }
  standin_start(); /* also empties the window's slots */
  IU_ITSIZE();
  if (!standin_open_unit(DMS_FLES[15], argv[1], "r")) {
    fprintf(stderr, "flowdeck-c-window: cannot open %s\n", argv[1]);
    return 2;
  }

  const int64_t records = standin_live_records();
  int64_t* const item = &DMS_SYN[kWindow + kSlotWords]; /* slot 1: the current item */
  const int64_t first = 1;
  for (IU_GETITM(&first);; IU_GETITM(&first)) {
    const unsigned char code = (unsigned char)item[10];
    if (item[0] == kParagraphWord && code == 255) break; /* the end of the input */
    if (item[0] == kDelimiter && code == 254) {
      printf("%3lld %2lld (end of line)\n", (long long)item[1], (long long)item[0]);
    } else if (item[2] > 4 * kTextWords) {
      printf("%3lld %2lld (%lld characters)\n", (long long)item[1], (long long)item[0], (long long)item[2]);
      DMS_ATFREE(&item[10]); /* a long text lies in a record, which the taker frees */
    } else {
      char text[4 * kTextWords];
      IU_I42STR(&item[10], &(const int64_t){kTextWords}, text, sizeof text);
      printf("%3lld %2lld %.*s\n", (long long)item[1], (long long)item[0], (int)item[2], text);
    }
    item[10] = kBlankWord; /* takes the item */
  }
  return standin_live_records() == records ? 0 : 1; /* every text record freed */
}
