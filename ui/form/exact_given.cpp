// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/exact_given.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>

#include "calc/cylinder.h"
#include "calc/readable_number.h"
#include "ui/form/solution/solution_texts.h"

namespace velmira {
namespace {

// Expects a count of zero or more; a negative exponent skips the loop and yields 1, so callers
// pass the magnitude and divide instead.
double PowerOfTen(int exponent) {
  double out = 1.0;
  for (int i = 0; i < exponent; ++i) out *= 10.0;  // exact up to 10²²
  return out;
}

// A whole number of at most 18 digits, where the decimal is one.
std::optional<std::uint64_t> Whole(const Scientific& s) {
  // The exponent belongs to the first digit: "25" with exponent 1 is 25, but with exponent 0 it is
  // 2.5 and is refused.
  const int length = s.exponent + 1;
  if (s.exponent < static_cast<int>(s.digits.size()) - 1 || length > 18) return std::nullopt;
  std::string digits = s.digits;
  digits.resize(static_cast<std::size_t>(length), '0');
  std::uint64_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

Scientific FromWhole(std::uint64_t value) {
  return ToScientific(static_cast<double>(value), -1);  // below 2⁵³ after reducing, or as close
}

std::string Decimal(const Scientific& s, const NumberFormat& format) {
  if (s.digits == "0") return "0";
  return DecimalText(s.digits, s.exponent, false, format);
}

}  // namespace

Outcome<double> ValueOf(const ExactGiven& given) {
  double value = given.numerator;
  if (given.piPower != 0) value = value * PiLiteral;
  if (given.denominator != 1.0) {
    if (given.denominator == 0.0) return CalculationFault::DivisionByZero;
    value = value / given.denominator;
  }
  if (given.tenPower > 0) value = value * PowerOfTen(given.tenPower);
  // Divides by an exact power, since 0.1 and its like have no exact double.
  if (given.tenPower < 0) value = value / PowerOfTen(-given.tenPower);
  // An infinity from an earlier step survives the later divisions, so one check at the end is
  // enough.
  if (!std::isfinite(value)) return CalculationFault::Overflow;
  return value;
}

std::string ExactGivenText(const ExactGiven& given, const NumberFormat& format) {
  Scientific top = ToScientific(std::fabs(given.numerator), -1);
  Scientific bottom = ToScientific(given.denominator, -1);
  const bool fraction = given.denominator != 1.0;
  // Moving the point keeps whole numbers whole: 1/2 cm is 1/20 dm and 10/2 mm.
  if (given.tenPower >= 0 || !fraction) {
    top.exponent += given.tenPower;
  } else {
    // The power is negative here, so the denominator grows: 1/2 with tenPower -1 becomes 1/20.
    bottom.exponent -= given.tenPower;
  }
  if (top.digits == "0") top.exponent = 0;
  if (fraction) {
    const auto n = Whole(top);
    const auto d = Whole(bottom);
    // Below 2⁵³ both numbers pass through FromWhole's double unchanged. A zero numerator reduces
    // too, as gcd(0, 5) is 5, giving 0/1.
    if (n && d && *d != 0 && *n < (std::uint64_t{1} << 53) && *d < (std::uint64_t{1} << 53)) {
      const std::uint64_t common = std::gcd(*n, *d);
      if (common > 1) {
        top = FromWhole(*n / common);
        bottom = FromWhole(*d / common);
      }
    }
  }
  // Tested after reducing, so that 10/2 ends as 5 without a bar.
  const bool overOne = bottom.digits != "1" || bottom.exponent != 0;
  std::string text = given.numerator < 0 ? "-" : "";
  const bool one = top.digits == "1" && top.exponent == 0;
  // A coefficient of 1 is dropped only before π: π/4, but 1/2.
  if (!(one && given.piPower != 0)) text += Decimal(top, format);
  if (given.piPower != 0) text += kPiSymbol;
  if (overOne) text += kFractionBar + Decimal(bottom, format);
  return text;
}

}  // namespace velmira
