// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers as a solution writes them: in the user's regional format, and as a
// power of ten (1,5 · 10¹⁰⁰) where the digits would fill a line, with more
// than fifteen digits before the separator or a value below 0,001.

#include <string>
#include <string_view>

#include "calc/number_text.h"

namespace velmira {

// The decimal exponents written out in full; outside them, a power of ten.
inline constexpr int kMinFixedExponent = -3;
inline constexpr int kMaxFixedExponent = 14;

inline constexpr std::string_view kSuperscriptDigits[] = {"⁰", "¹", "²", "³", "⁴",
                                                          "⁵", "⁶", "⁷", "⁸", "⁹"};
inline constexpr char kSuperscriptMinus[] = "⁻";
// Before the power in "1,5 · 10¹⁰⁰".
inline constexpr char kTimesTenTo[] = " · 10";

// A double's significant digits (ASCII) and the decimal exponent of the
// first, as to_chars writes it in scientific form: "6.283e+100" is "6283"
// and 100.
struct Scientific {
  std::string digits;
  int exponent = 0;
};
// With `precision` digits after the first; the shortest that give the double
// back where it is negative.
Scientific ToScientific(double magnitude, int precision);

// "²", "⁻¹⁰⁰": an exponent in superscript digits.
std::string Superscript(int exponent);

// A number given as its significant digits (ASCII, the first not zero) and
// the decimal exponent of the first, so that "15" and 1 is 15 and "15" and
// -2 is 0,015.
std::string DecimalText(std::string_view digits, int exponent, bool negative,
                        const NumberFormat& format);

// A value with the shortest digits that give back its double. "0" for zero.
std::string FullNumber(double value, const NumberFormat& format);

// A value rounded to three decimals, as the grid shows it; as a power of
// ten, the three decimals are those of its first digit (6,283 · 10¹⁰⁰).
std::string ApproximateNumber(double value, const NumberFormat& format);

}  // namespace velmira
