// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A variant worked in rational arithmetic, from the givens exactly as the user
// typed them (a decimal, a fraction, a multiple of π, in the row's unit): once with π kept as a
// symbol, for the exact answers a teacher expects (30π, 10/π, 0,5√(6/π), 3√5), and once with π =
// 3,14, as textbook data is made for. A build without GMP has neither.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "calc/number_text.h"
#include "calc/variants.h"
#include "ui/form/exact_given.h"

namespace velmira {

inline constexpr bool kExactForms = VELMIRA_EXACT_FORMS != 0;

// An exact form with a fraction of longer terms gives way to the
// approximation, as no pupil writes it.
inline constexpr std::size_t kMostFractionDigits = 6;

// π in the second working: 3,14.
inline constexpr long kPi314Numerator = 157;
inline constexpr long kPi314Denominator = 50;

// The second working rounds as textbooks do: to hundredths, or to as many
// decimals as a given has, and to two significant digits at least.
inline constexpr int kLeastDecimals = 2;
inline constexpr int kLeastSignificantDigits = 2;

struct RationalResult {
  // With π: the exact value in the user's format, its square factors out of
  // the root; empty where there is none short enough. With π = 3,14: the
  // value as a pupil gets it from the shown numbers, rounded where it does
  // not end.
  std::string text;
  // A plain decimal with at most three decimals, all its approximation says.
  bool decimal = false;
  // With π = 3,14: the text is rounded.
  bool rounded = false;
  // Where the value is a square root, the step before the root is taken or
  // simplified: "√(125,6/π)", "√40"; empty where it shows nothing new. With
  // π = 3,14 the number under the root may be rounded.
  std::string rootStep;
  bool underRootRounded = false;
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

namespace velmira {

// A task's quantity worked exactly, as a short program in postfix order: the
// givens and the relations' numbers as typed, π, and the operations a
// reduction to R and H uses. A task's solution builds it; the module with
// GMP evaluates it.
struct ExactOp {
  enum class Kind : int { Number, Pi, Add, Sub, Mul, Div, Sqrt, Cbrt };
  Kind kind = Kind::Number;
  ExactGiven number;  // only for Number
};
using ExactProgram = std::vector<ExactOp>;

struct ExactValue {
  // With π: the exact value, as the variants' answers write it; empty where
  // there is none short enough. With π = 3,14: the value as a pupil gets it,
  // rounded where it does not end as the variants' working rounds (to the
  // data's decimals, `decimals`, and two significant digits at least).
  std::string text;
  bool decimal = false;  // a plain decimal of at most three decimals
  bool rounded = false;  // with π = 3,14: the text is rounded
  double value = 0.0;
};

// False where the program has no exact value (a sum of unlike terms, a root
// with no exact form) or in a build without GMP.
bool EvaluateExact(const ExactProgram& program, bool pi314, int decimals,
                   const NumberFormat& format, ExactValue& out);
using ExactEvaluator = bool (*)(const ExactProgram&, bool, int, const NumberFormat&, ExactValue&);

}  // namespace velmira
