// SPDX-License-Identifier: GPL-3.0-or-later
// ReadNumber against a second, deliberately plain reading of the grammar:
// drop the blanks, tabs and line feeds, scan the longest number one character
// at a time, and let the C library convert that text. Both must give the same
// bits, and Overflow exactly when the number rounds to infinity.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/number_text.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number at the start of `text` as plain decimal text, or "" if none.
std::string NumberText(std::string_view text) {
  std::string s;
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);
  }

  std::size_t i = 0;
  std::string out;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) out.push_back(s[i++]);
  bool digits = false;
  while (i < s.size() && IsDigit(s[i])) {
    out.push_back(s[i++]);
    digits = true;
  }
  if (i < s.size() && s[i] == '.') {
    std::string fraction = ".";
    ++i;
    while (i < s.size() && IsDigit(s[i])) {
      fraction.push_back(s[i++]);
      digits = true;
    }
    out += fraction;
  }
  if (!digits) return "";
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::string exponent = "e";
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent.push_back(s[j++]);
    bool exponentDigits = false;
    while (j < s.size() && IsDigit(s[j])) {
      exponent.push_back(s[j++]);
      exponentDigits = true;
    }
    if (exponentDigits) out += exponent;
  }
  return out;
}

[[noreturn]] void Mismatch(std::string_view input, const char* what, double expected, double got) {
  std::fprintf(stderr, "ReadNumber mismatch (%s) on %zu bytes: expected %a, got %a\n", what,
               input.size(), expected, got);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string text = NumberText(input);

  // The fuzzer runs in the C locale, where strtod takes the period; the text
  // holds only signs, digits, a period and an exponent, nothing else it knows.
  const double expected = text.empty() ? 0.0 : std::strtod(text.c_str(), nullptr);
  const auto got = velmira::ReadNumber(input);

  if (std::isinf(expected)) {
    if (got.ok()) Mismatch(input, "overflow expected", expected, got.value());
    if (got.fault() != velmira::CalculationFault::Overflow)
      Mismatch(input, "wrong fault", expected, 0);
    return 0;
  }
  if (!got.ok()) Mismatch(input, "unexpected fault", expected, 0);
  if (std::bit_cast<std::uint64_t>(got.value()) != std::bit_cast<std::uint64_t>(expected)) {
    Mismatch(input, "value", expected, got.value());
  }
  return 0;
}
