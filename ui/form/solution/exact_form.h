// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A variant worked in rational arithmetic, from the givens exactly as the user
// typed them (a decimal, a fraction, a multiple of π, in the row's unit): once with π kept as a
// symbol, for the exact answers a teacher expects (30π, 10/π, √(1,5/π), 3√5), and once with π =
// 3,14, as textbook data is made for. A build without GMP has neither.

#include <array>
#include <cstddef>
#include <string>

#include "calc/number_text.h"
#include "calc/variants.h"
#include "ui/form/exact_given.h"

namespace velmira {

inline constexpr bool kExactForms = VELMIRA_EXACT_FORMS != 0;

// Longer exact forms give way to the approximation, as no pupil writes them.
inline constexpr std::size_t kMaxExactLength = 40;

// π in the second working: 3,14.
inline constexpr long kPi314Numerator = 157;
inline constexpr long kPi314Denominator = 50;

struct RationalResult {
  // The exact value in the user's format; empty where there is none short
  // enough (with π = 3,14: where it is no decimal).
  std::string text;
  // A plain decimal with at most three decimals, all its approximation says.
  bool decimal = false;
  // Its value, for an approximation where there is no text.
  double value = 0.0;
};

struct RationalSolution {
  std::array<RationalResult, 2> withPi;     // the computed quantities, in order
  std::array<RationalResult, 2> withPi314;  // the same with π = 3,14
};

// False where a given is not positive, or in a build without GMP.
bool SolveInRationals(VariantIndex variant, const ExactGiven& first, const ExactGiven& second,
                      const NumberFormat& format, RationalSolution& out);

// SolveInRationals, or the same from the module the program loads it from.
using RationalSolver = bool (*)(VariantIndex, const ExactGiven&, const ExactGiven&,
                                const NumberFormat&, RationalSolution&);

}  // namespace velmira
