// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/readable_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace velmira {
namespace {

// The text must be to_chars' scientific form, since the exponent is looked up after an 'e'. Zeros
// from a fixed precision stay, so "1.500e-07" gives "1500" and -7.
Scientific Split(std::string_view text) {
  Scientific out;
  const std::size_t e = text.find('e');
  for (const char c : text.substr(0, e)) {
    if (c != '.') out.digits.push_back(c);
  }
  // from_chars takes a minus sign but no plus, so a plus is stepped over; otherwise the exponent
  // would stay 0.
  const std::size_t start = e + 1 + (text[e + 1] == '+' ? 1 : 0);
  std::from_chars(text.data() + start, text.data() + text.size(), out.exponent);
  return out;
}

}  // namespace

Scientific ToScientific(double magnitude, int precision) {
  std::array<char, 64> buffer;
  const auto [end, ec] = precision < 0
                             ? std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                             magnitude, std::chars_format::scientific)
                             : std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                             magnitude, std::chars_format::scientific, precision);
  // to_chars reports an error when the text outgrows the buffer, as with a precision of 60.
  if (ec != std::errc{}) return {"0", 0};
  return Split({buffer.data(), static_cast<std::size_t>(end - buffer.data())});
}

namespace {

bool Fixed(int exponent) { return exponent >= kMinFixedExponent && exponent <= kMaxFixedExponent; }

// Parentheses enclose the whole body, power of ten included: (1.5 · 10²⁰).
std::string Signed(std::string body, bool negative, const NumberFormat& format) {
  if (!negative) return body;
  if (format.negativePattern == NegativePattern::Parentheses) return "(" + body + ")";
  return "-" + body;
}

}  // namespace

std::string Superscript(int exponent) {
  std::string out = exponent < 0 ? kSuperscriptMinus : "";
  std::array<char, 16> decimal;
  // The minus is already written, so only the absolute value is turned into digits.
  const char* end =
      std::to_chars(decimal.data(), decimal.data() + decimal.size(), std::abs(exponent)).ptr;
  for (const char* d = decimal.data(); d != end; ++d) out += kSuperscriptDigits[*d - '0'];
  return out;
}

std::string DecimalText(std::string_view digitsIn, int exponent, bool negative,
                        const NumberFormat& format) {
  std::string digits(digitsIn);
  std::string integer;
  std::string fraction;
  int power = 0;
  if (!Fixed(exponent)) {
    integer = digits.substr(0, 1);
    fraction = digits.substr(1);
    power = exponent;
  } else if (exponent >= 0) {
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    // Zeros fill up to the units place: "15" with exponent 3 becomes "1500". This also keeps the
    // substr for the fraction within the string.
    if (digits.size() < integerDigits) digits.append(integerDigits - digits.size(), '0');
    integer = digits.substr(0, integerDigits);
    fraction = digits.substr(integerDigits);
  } else {
    integer = "0";
    // "15" with exponent -2 gets one zero, giving the fraction "015".
    fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  std::string out;
  // A lone zero is dropped only when a fraction follows, so the text is never empty.
  if (integer != "0" || format.leadingZero || fraction.empty()) {
    AppendGroupedDigits(out, integer, format);
  }
  if (!fraction.empty()) out += format.decimalSeparator + fraction;
  // Exponent 0 lies in the fixed range, so a power of 0 means that the number was written out in
  // full.
  if (power != 0) out += kTimesTenTo + Superscript(power);
  return Signed(std::move(out), negative, format);
}

std::string FullNumber(double value, const NumberFormat& format) {
  if (value == 0.0 || !std::isfinite(value)) return "0";
  const Scientific s = ToScientific(std::fabs(value), -1);
  return DecimalText(s.digits, s.exponent, value < 0, format);
}

std::string ApproximateNumber(double value, const NumberFormat& format) {
  if (value == 0.0 || !std::isfinite(value)) return FormatResult(value, format);
  // Small by the value itself, large by what it rounds to (999…9,9996).
  const double rounded = std::fabs(RoundedToThreeDecimals(value));
  // The lower limit tests the unrounded value: 0.0004 rounds to 0, whose exponent 0 would pass and
  // show a zero.
  if (ToScientific(std::fabs(value), -1).exponent >= kMinFixedExponent &&
      ToScientific(rounded, -1).exponent <= kMaxFixedExponent) {
    return FormatResult(value, format);
  }
  // Rounding can carry into the exponent: 0.00099996 becomes "1000" and -3, shown as 1.000 · 10⁻³.
  const Scientific s = ToScientific(std::fabs(value), 3);
  std::string out;
  AppendGroupedDigits(out, s.digits.substr(0, 1), format);
  out += format.decimalSeparator + s.digits.substr(1) + kTimesTenTo + Superscript(s.exponent);
  return Signed(std::move(out), value < 0, format);
}

}  // namespace velmira
