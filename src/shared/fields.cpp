#include "shared/fields.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace flowdeck {
namespace {

std::string right_aligned(std::string_view text, int width) {
  return std::ssize(text) > width ? std::string(width, '*') : characters(text, width);
}

/// The zero before the point is written only when there is room for it.
std::string number_field(bool negative, std::string digits, int width) {
  if (digits.starts_with("0.") && digits.size() > 2 && std::ssize(digits) + (negative ? 1 : 0) > width)
    digits.erase(0, 1);
  return right_aligned(negative ? "-" + digits : digits, width);
}

std::string not_finite(Real value, int width) {
  if (std::isnan(value)) return right_aligned("NaN", width);
  const std::string sign = value < 0 ? "-" : "";
  const std::string spelled_out = sign + "Infinity";
  return right_aligned(std::ssize(spelled_out) <= width ? spelled_out : sign + "Inf", width);
}

std::string digits_of(Real magnitude, std::chars_format format, int decimals) {
  constexpr int kLongestIntegerPart = 320;
  std::string digits(kLongestIntegerPart + decimals, ' ');
  const char* end =
      std::to_chars(digits.data(), digits.data() + digits.size(), magnitude, format, decimals).ptr;
  digits.resize(end - digits.data());
  return digits;
}

/// An exponent of three digits takes the place of the letter.
std::string exponent_text(int exponent) {
  const std::string digits = std::to_string(std::abs(exponent));
  const std::string sign = exponent < 0 ? "-" : "+";
  if (digits.size() > 2) return sign + digits;
  return "E" + sign + (digits.size() < 2 ? "0" : "") + digits;
}

}  // namespace

std::string integer(Word value, int width) { return right_aligned(std::to_string(value), width); }

std::string fixed(Real value, int width, int decimals) {
  if (!std::isfinite(value)) return not_finite(value, width);
  std::string digits = digits_of(std::abs(value), std::chars_format::fixed, decimals);
  if (decimals == 0) digits += '.';
  return number_field(std::signbit(value), digits, width);
}

std::string scientific(Real value, int width, int decimals, Scale scale) {
  if (!std::isfinite(value)) return not_finite(value, width);
  const bool shifted = scale == Scale::zero_point;
  const std::string plain =
      digits_of(std::abs(value), std::chars_format::scientific, shifted ? decimals - 1 : decimals);
  const std::size_t letter = plain.find('e');
  std::string mantissa = plain.substr(0, letter);
  std::erase(mantissa, '.');
  mantissa.insert(shifted ? 0 : 1, shifted ? "0." : ".");
  const int exponent = std::stoi(plain.substr(letter + 1)) + (shifted && value != 0 ? 1 : 0);
  const std::string digits = mantissa + exponent_text(exponent);
  if (shifted) return number_field(std::signbit(value), digits, width);
  return right_aligned(std::signbit(value) ? "-" + digits : digits, width);
}

std::string characters(std::string_view text, int width) {
  if (std::ssize(text) >= width) return std::string{text.substr(0, width)};
  return blanks(width - static_cast<int>(text.size())).append(text);
}

}  // namespace flowdeck
