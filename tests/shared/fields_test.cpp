#include <cmath>

#include "support/engine_test.h"

namespace flowdeck {

extern "C" void fortran_field(const char* layout, const Word& kind, const Word& whole, const Real& number,
                              char* field);

namespace {

enum Kind : Word { kInteger = 1, kReal, kText };

std::string by_fortran(const std::string& edit, int width, int decimals, Kind kind, Word whole, Real number) {
  const std::string layout =
      "(" + edit + std::to_string(width) + (kind == kReal ? "." + std::to_string(decimals) : "") + ")";
  std::string field(64, ' ');
  fortran_field(padded(layout, 32).data(), kind, whole, number, field.data());
  return field.substr(0, width);
}

TEST(Fields, IntegersAndTextsEqualGfortrans) {
  for (const int width : {1, 2, 4, 6, 12, 20}) {
    EXPECT_EQ(characters("TEXT", width), by_fortran("A", width, 0, kText, 0, 0));
    for (const Word value :
         {0L, 7L, -7L, 99L, -999L, 10000L, 4000000000L, std::numeric_limits<Word>::min()}) {
      EXPECT_EQ(integer(value, width), by_fortran("I", width, 0, kInteger, value, 0));
    }
  }
}

TEST(Fields, RealsEqualGfortrans) {
  for (const Real magnitude : {0.0, 0.5, 0.125, 0.375, 2.5, 1e-9, 0.99999996, 9.9999996, 1234.5678, 1e35,
                               1e100, 1e-100, 1e-320, HUGE_VAL, std::nan("")}) {
    for (const Real value : {magnitude, -magnitude}) {
      for (const auto& [width, decimals] :
           {std::pair{3, 2}, {4, 2}, {5, 0}, {7, 1}, {8, 2}, {9, 3}, {11, 4}, {12, 5}, {13, 6}, {15, 7}}) {
        EXPECT_EQ(fixed(value, width, decimals), by_fortran("F", width, decimals, kReal, 0, value));
        if (decimals == 0) continue;
        EXPECT_EQ(scientific(value, width, decimals, Scale::zero_point),
                  by_fortran("E", width, decimals, kReal, 0, value));
        EXPECT_EQ(scientific(value, width, decimals, Scale::one_digit),
                  by_fortran("1PE", width, decimals, kReal, 0, value));
      }
    }
  }
}

}  // namespace
}  // namespace flowdeck
