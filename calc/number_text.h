// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cell text to number and number to display text.
//
// The two directions follow different rules on purpose: reading always takes
// the period as the decimal separator, whatever the regional settings say,
// while display follows the user's regional number format. Neither depends on
// the C locale, which the toolkit sets from the environment at start-up.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calc/fault.h"

namespace velmira {

// Reads the longest decimal number at the start of `text` (UTF-8), after
// dropping every blank, tab and line feed wherever they stand: an optional
// sign, digits, an optional period with digits, an optional exponent. Digits
// may be missing on one side of the period. Anything else ends the number;
// text that does not begin with one reads as 0. There are no radix prefixes,
// no "inf" and no "nan". Fails only with Overflow, for a number beyond the
// double range; a number too small for a double reads as zero.
Outcome<double> ReadNumber(std::string_view text);

// Where ReadNumber's reading of `text` ends: the offset just after the last
// character of the number it reads, or 0 where the text does not begin with
// a number. Blanks after the number are not part of it.
std::size_t ReadNumberEnd(std::string_view text);

enum class NegativePattern {
  LeadingMinus,  // -1.5
  Parentheses,   // (1.5)
};

// The parts of a regional number format that results are shown with.
struct NumberFormat {
  std::string decimalSeparator = ".";  // UTF-8, may be several bytes
  std::string groupSeparator = ",";    // UTF-8; empty means no grouping
  // Sizes of the digit groups from the decimal separator leftwards, as
  // std::numpunct::grouping() gives them: the last size repeats, and a size
  // of zero or less (or CHAR_MAX) ends grouping. Empty means no grouping.
  std::vector<int> groupSizes = {3};
  bool leadingZero = true;  // "0.500" rather than ".500"
  NegativePattern negativePattern = NegativePattern::LeadingMinus;

  friend bool operator==(const NumberFormat&, const NumberFormat&) = default;
};

// Writes a finite value rounded to three decimals (ties to even on the exact
// binary value), with every digit of its integer part and never an exponent.
// A value that rounds to zero gets no minus sign.
std::string FormatResult(double value, const NumberFormat& format);

// The value that FormatResult's text shows: `value` rounded to three decimals.
double RoundedToThreeDecimals(double value);

// Appends a run of integer digits with the format's group separators, as
// FormatResult writes them; for text of other numbers in the same format.
void AppendGroupedDigits(std::string& out, std::string_view digits, const NumberFormat& format);

}  // namespace velmira
