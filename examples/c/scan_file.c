/* Starts the library, scans a numbered input file, and prints each value that has a unit in SI: the same
   program as the Fortran example, through flowdeck/flowdeck_c.h. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "flowdeck/flowdeck_c.h"
#include "standin/standin.h"

enum { kCapacity = 20, kInputUnit = 5 };
enum ItemType {
  kWord = 1,
  kLongWord = 2,
  kInteger = 3,
  kReal = 4,
  kRealWithExponent = 5,
  kParagraphWord = 6,
  kUnits = 11
};
/* The cast makes it compare equal to a char of the text whether or not plain char is signed. */
static const char kEndOfInput = (char)255;

int main(int argc, char** argv) {
  if (argc != 2) {
    fputs("usage: flowdeck-c FILE\n", stderr);
    return 2;
  }
  standin_start();
  IU_ITSIZE();
  if (!standin_open_unit(kInputUnit, argv[1], "r")) {
    fprintf(stderr, "flowdeck-c: cannot open %s\n", argv[1]);
    return 2;
  }

  const int64_t capacity = kCapacity;
  const int64_t any_quantity = 0;
  int64_t words[kCapacity];
  /* Each word holds four characters, so 20 words need 80. The text is printed by its length, not
     up to a terminating null. */
  char text[4 * kCapacity];
  char keyword[4 * kCapacity] = "";
  int64_t type = 0, length = 0, whole = 0, line = 0, level = 0;
  double number = 0, latest = 0;
  for (;;) {
    IU_NXTITM(&capacity, &type, words, &length, &whole, &number, &line, &level);
    IU_I42STR(words, &capacity, text, sizeof text);
    const int shown = (int)length;
    switch (type) {
      case kParagraphWord:
        if (text[0] == kEndOfInput) return 0;
        printf("%.*s\n", shown, text);
        break;
      case kWord:
      case kLongWord:
        /* Copied because the items that follow overwrite `text` before the value is printed. */
        snprintf(keyword, sizeof keyword, "%.*s", shown, text);
        break;
      case kInteger:
        /* A number is held back until a unit follows; one without a unit is overwritten by the
           next and never printed. TEMP=25 <C> sets the keyword to TEMP and `latest` to 25, and the
           unit then turns it into 298.15. */
        latest = (double)whole;
        break;
      case kReal:
      case kRealWithExponent:
        latest = number;
        break;
      case kUnits:
        latest = IU_UU2SI(&latest, &any_quantity, text, (size_t)length);
        printf("  line %lld: %s = %.2f\n", (long long)line, keyword, latest);
        break;
      default:
        break;
    }
  }
}
