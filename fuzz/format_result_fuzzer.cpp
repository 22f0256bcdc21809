// SPDX-License-Identifier: GPL-3.0-or-later
// FormatResult over arbitrary regional formats and finite doubles. The text
// is taken apart under the same format and must show the value rounded to
// three decimals as std::to_chars writes it, with its groups where the format
// puts them, no exponent, and no minus sign on a value that rounds to zero;
// typed back, it reads as that value.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calc/number_text.h"
#include "calc/regional_reading.h"

namespace {

using velmira::NegativePattern;
using velmira::NumberFormat;

// Pieces that separators are made of: one to four bytes of UTF-8, never a
// digit, a minus sign or a parenthesis, so that the text can be taken apart.
constexpr std::array<std::string_view, 12> kPieces = {".",      ",",      " ",          "'",
                                                      "\u00A0", "\u202F", "\u066B",     "\u066C",
                                                      "\u2019", "\u00B7", "\U0001F4CF", "_"};

std::string Separator(FuzzedDataProvider& in) {
  std::string s;
  const int pieces = in.ConsumeIntegralInRange(0, 3);
  for (int i = 0; i < pieces; ++i)
    s += kPieces[in.ConsumeIntegralInRange<std::size_t>(0, kPieces.size() - 1)];
  return s;
}

NumberFormat Format(FuzzedDataProvider& in) {
  NumberFormat f;
  f.decimalSeparator = Separator(in);
  f.groupSeparator = Separator(in);
  f.groupSizes.clear();
  const int sizes = in.ConsumeIntegralInRange(0, 4);
  for (int i = 0; i < sizes; ++i) {
    // Sizes past the end of grouping too: zero, negative and CHAR_MAX.
    const int pick = in.ConsumeIntegralInRange(-2, 7);
    f.groupSizes.push_back(pick == 7 ? CHAR_MAX : pick);
  }
  f.leadingZero = in.ConsumeBool();
  f.negativePattern =
      in.ConsumeBool() ? NegativePattern::Parentheses : NegativePattern::LeadingMinus;
  return f;
}

[[noreturn]] void Mismatch(const char* what, double value, const NumberFormat& f,
                           std::string_view text) {
  std::fprintf(
      stderr, "FormatResult mismatch (%s): value %a, decimal \"%s\", group \"%s\", text \"%.*s\"\n",
      what, value, f.decimalSeparator.c_str(), f.groupSeparator.c_str(),
      static_cast<int>(text.size()), text.data());
  std::abort();
}

bool AllDigits(std::string_view s) {
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Group sizes from the right as the format asks for them, for a run of
// `digits` integer digits: the last size repeats, a size of zero or less, or
// CHAR_MAX, leaves the rest of the digits in one group.
std::vector<std::size_t> ExpectedGroups(std::size_t digits, const NumberFormat& f) {
  std::vector<std::size_t> groups;
  std::size_t left = digits;
  std::size_t index = 0;
  while (left > 0) {
    int size = 0;
    if (!f.groupSizes.empty() && !f.groupSeparator.empty()) {
      size = index < f.groupSizes.size() ? f.groupSizes[index] : f.groupSizes.back();
    }
    if (size <= 0 || size == CHAR_MAX || static_cast<std::size_t>(size) >= left) {
      groups.push_back(left);
      break;
    }
    groups.push_back(static_cast<std::size_t>(size));
    left -= static_cast<std::size_t>(size);
    ++index;
  }
  return groups;  // rightmost first
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const double value = std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
  if (!std::isfinite(value)) return 0;
  const NumberFormat f = Format(in);

  std::array<char, 400> buffer;
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                     std::chars_format::fixed, 3);
  const std::string_view reference(buffer.data(),
                                   static_cast<std::size_t>(written.ptr - buffer.data()));
  const std::string_view refInteger = reference.substr(0, reference.size() - 4);
  const std::string_view refFraction = reference.substr(reference.size() - 3);
  const bool roundsToZero = reference.find_first_not_of("0.") == std::string_view::npos;

  const std::string out = velmira::FormatResult(value, f);
  std::string_view text = out;

  // The sign.
  const bool negative = std::signbit(value) && !roundsToZero;
  if (negative && f.negativePattern == NegativePattern::Parentheses) {
    if (text.size() < 2 || text.front() != '(' || text.back() != ')')
      Mismatch("parentheses", value, f, out);
    text = text.substr(1, text.size() - 2);
  } else if (negative) {
    if (text.empty() || text.front() != '-') Mismatch("minus sign", value, f, out);
    text = text.substr(1);
  }

  // Three fraction digits after the decimal separator, at the very end.
  if (text.size() < 3 || !AllDigits(text.substr(text.size() - 3)))
    Mismatch("fraction", value, f, out);
  if (text.substr(text.size() - 3) != refFraction) Mismatch("fraction digits", value, f, out);
  text.remove_suffix(3);
  if (!EndsWith(text, f.decimalSeparator)) Mismatch("decimal separator", value, f, out);
  text.remove_suffix(f.decimalSeparator.size());

  // The integer part, taken apart at the group separators from the right.
  if (refInteger == "0" && !f.leadingZero) {
    if (!text.empty()) Mismatch("leading zero", value, f, out);
  } else {
    const auto groups = ExpectedGroups(refInteger.size(), f);
    std::string digits;
    for (std::size_t g = 0; g < groups.size(); ++g) {
      if (text.size() < groups[g]) Mismatch("group too short", value, f, out);
      const std::string_view group = text.substr(text.size() - groups[g]);
      if (!AllDigits(group)) Mismatch("group size", value, f, out);
      digits.insert(0, group);
      text.remove_suffix(groups[g]);
      if (g + 1 < groups.size()) {
        if (!EndsWith(text, f.groupSeparator)) Mismatch("group separator", value, f, out);
        text.remove_suffix(f.groupSeparator.size());
      }
    }
    if (!text.empty()) Mismatch("text before the number", value, f, out);
    if (digits != refInteger) Mismatch("integer digits", value, f, out);
  }

  // The value that the text shows, as the form logic keeps it.
  double shown = 0.0;
  std::from_chars(reference.data(), reference.data() + reference.size(), shown);
  if (std::signbit(value)) shown = -shown;
  const double rounded = velmira::RoundedToThreeDecimals(value);
  if (std::bit_cast<std::uint64_t>(rounded) != std::bit_cast<std::uint64_t>(shown)) {
    Mismatch("RoundedToThreeDecimals", value, f, out);
  }

  // Typed back, the text is read as the value it shows, wherever the format
  // can be told apart: a decimal separator that no group separator holds.
  const bool distinct =
      !f.decimalSeparator.empty() &&
      f.groupSeparator.find(f.decimalSeparator) == std::string::npos &&
      (f.groupSeparator.empty() || f.decimalSeparator.find(f.groupSeparator) == std::string::npos);
  if (distinct) {
    const auto read = velmira::ReadRegionalNumber(out, f);
    if (!read || !read->ok() ||
        std::bit_cast<std::uint64_t>(read->value()) !=
            std::bit_cast<std::uint64_t>(roundsToZero ? 0.0 : shown)) {
      Mismatch("read back", value, f, out);
    }
  }
  return 0;
}
