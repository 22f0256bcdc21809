// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A given as the book writes it, 70π, 25π/2, 1/2, ½ or 2,5, kept exactly
// beside its double: numerator / denominator · π^piPower, brought to the
// calculation's unit by a whole power of ten. The parts are plain values so
// that the exact answers' module takes them across its C boundary.

#include <string>

#include "calc/fault.h"
#include "calc/number_text.h"
#include "ui/form/length_unit.h"

namespace velmira {

struct ExactGiven {
  // The decimals as typed, each as its double: the shortest digits that give
  // the double back are the digits typed.
  double numerator = 0.0;
  double denominator = 1.0;
  int piPower = 0;   // 0 or 1
  int tenPower = 0;  // the unit's conversion: 20 cm in dm is 20 · 10⁻¹
};

// The most a conversion moves the decimal point: mm³ to m³.
inline constexpr int kMostTenPower = 9;

// The double as the solver would compute it: the numerator times the
// solver's π, divided by the denominator, then the unit's factor. Fails with
// DivisionByZero for a zero denominator and Overflow past the double range.
Outcome<double> ValueOf(const ExactGiven& given);

// "70π", "25π/2", "π/4", "1/2", "2,5", "0,7π" in the format, after the unit's
// factor; a fraction of whole numbers in lowest terms.
std::string ExactGivenText(const ExactGiven& given, const NumberFormat& format);

// A given as a solution states it: exactly, in the row's unit, and as it
// was typed.
struct SolutionGiven {
  ExactGiven exact;
  std::string written;  // "70π", "½"; empty for a plain decimal
  TypedUnit typed;      // the unit typed after it; none for none
};

// Whether it is more than a decimal: a multiple of π or a fraction.
constexpr bool IsBookForm(const ExactGiven& given) {
  return given.piPower != 0 || given.denominator != 1.0;
}

}  // namespace velmira
