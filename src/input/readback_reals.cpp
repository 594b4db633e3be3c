#include "input/readback_reals.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "flowdeck/input.h"
#include "shared/areas.h"
#include "shared/ranges.h"
#include "shared/text.h"

namespace flowdeck {
namespace {

constexpr std::string_view kZero = "0.0";
constexpr std::string_view kMissing = "*";
/// "E", a sign and two digits take the place of so many digits.
constexpr int kExponentColumns = 4;

/// The digits of a fixed-point text, which serves from 10^lowest to below 10^limit.
struct Precision {
  int digits;
  int lowest;
  int limit;
};

constexpr Precision precision_of(RealForm form, bool negative) {
  const Precision with_sign = form == RealForm::longer ? Precision{13, -6, 8} : Precision{10, -4, 6};
  return negative ? with_sign : Precision{with_sign.digits + 1, with_sign.lowest - 1, with_sign.limit + 1};
}

/// d.ddd times ten to the exponent. The first digit is 0 for a value just short of a power of ten.
struct Decimal {
  std::string digits;
  int exponent = 0;

  /// The exponent of the first digit that is not 0.
  int magnitude() const { return digits.front() == '0' ? exponent - 1 : exponent; }
};

/// A double's binary fraction ends within so many decimal digits.
constexpr int kExactDigits = 767;

/// Works on the exact digits of the value, since scaling by a power of ten would be inexact and fails for the
/// smallest values, and the shortest digits that read back as the value may lie on the other side of a half.
Decimal decimal_of(Real size) {
  std::array<char, kExactDigits + 16> buffer{};
  const char* end =
      std::to_chars(buffer.begin(), buffer.end(), size, std::chars_format::scientific, kExactDigits).ptr;
  const std::string text{buffer.cbegin(), end};
  const std::size_t mark = text.find('e');
  Decimal decimal{text.substr(0, mark), std::stoi(text.substr(mark + 1))};
  std::erase(decimal.digits, '.');

  constexpr Real kAllowance = 0.00001;
  const int exponent = static_cast<int>(std::log10(size) + kAllowance) - (size < 1 ? 1 : 0);
  return exponent > decimal.exponent ? Decimal{'0' + decimal.digits, exponent} : decimal;
}

/// To exactly `count` digits, halves upwards.
Decimal rounded(Decimal decimal, int count) {
  std::string& digits = decimal.digits;
  digits.resize(count + 1, '0');
  bool carry = digits.back() >= '5';
  digits.pop_back();
  for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
    carry = *digit == '9';
    *digit = carry ? '0' : static_cast<char>(*digit + 1);
  }
  if (carry) {
    digits.front() = '1';
    ++decimal.exponent;
  }
  return decimal;
}

/// Leaves one of the trailing zeros, and `least` characters in any case.
void cut_zeros(std::string& text, std::size_t least) {
  text.resize(std::clamp(text.find_last_not_of('0') + 2, least, text.size()));
}

std::string fixed_text(std::string text, const Decimal& decimal) {
  const std::size_t point = text.size() + std::max(decimal.exponent + 1, 0);
  text.append(std::max(-decimal.exponent - 1, 0), '0').append(decimal.digits).insert(point, ".");
  cut_zeros(text, point + 2);
  return text;
}

std::string exponent_text(std::string text, const Decimal& decimal, RealForm form) {
  constexpr std::size_t kShortestMantissa = 4;
  const std::size_t point = text.size() + 1;
  text.append(decimal.digits).insert(point, ".");
  if (form == RealForm::longer) cut_zeros(text, kShortestMantissa);
  const int power = std::abs(decimal.exponent);
  text += decimal.exponent < 0 ? "E-" : "E+";
  if (power < 10) text += '0';
  return text + std::to_string(power);
}

}  // namespace

Word real_width(Real value, RealForm form) {
  if (value == 0) return std::ssize(kZero);
  if (!is_set(std::abs(value))) return std::ssize(kMissing);
  return precision_of(form, false).digits + 1;
}

std::string real_text(Real value, RealForm form, Word width) {
  if (value == 0) return std::string{kZero};
  if (!is_set(std::abs(value))) return std::string{kMissing};

  const std::string sign = value < 0 ? "-" : "";
  const Precision precision = precision_of(form, value < 0);
  const Decimal exact = decimal_of(std::abs(value));
  const Decimal fixed = rounded(exact, precision.digits);
  if (fixed.magnitude() >= precision.lowest && fixed.magnitude() < precision.limit) {
    // Leading zeros can push digits out of the text; the last digit that stays is rounded, not cut.
    std::string text = fixed_text(sign, fixed);
    for (int digits = precision.digits; std::ssize(text) > width && digits > 1;) {
      digits -= static_cast<int>(std::ssize(text) - width);
      text = fixed_text(sign, rounded(exact, std::max(digits, 1)));
    }
    return text.substr(0, width);
  }
  return exponent_text(sign, rounded(exact, precision.digits - kExponentColumns), form);
}

void IU_MMDFMT(const Real& value, const Word& form, Packed<4>& text) noexcept {
  const std::string written = real_text(value, RealForm{form}, std::ssize(text.words) * kCharactersPerWord);
  // The text goes in character by character over the filler, which the last word it reaches keeps after it.
  text.words.fill(readback_settings().filler());
  text.words.front() = kBlankWord;
  for (const Word position : one_to(std::ssize(written)))
    character_at(text.words.data(), position) = written[position - 1];
}

}  // namespace flowdeck
