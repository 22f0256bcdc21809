// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Solving a right circular cylinder from two of its four quantities.
//
// Each of the six variants (calc/variants.h) fixes which two quantities are
// given; the other two are computed with fixed formulas in a fixed order of
// operations and with two fixed decimal literals for pi and 2pi, so that the
// results are the same bits everywhere (they deliberately differ from what
// the true pi would give).

#include "calc/fault.h"
#include "calc/variants.h"

namespace velmira {

// The 15-digit literal, seven units in the last place below the double
// nearest to pi; the solver uses it, not the library's pi.
inline constexpr double PiLiteral = 3.14159265358979;
inline constexpr double TwoPiLiteral = 6.28318530717958;

struct CylinderValues {
  double R = 0.0;
  double H = 0.0;
  double S = 0.0;
  double V = 0.0;

  double operator[](Quantity q) const;
  friend bool operator==(const CylinderValues&, const CylinderValues&) = default;
};

// `first` and `second` are the variant's given quantities in the order of
// GivenQuantities(). Zero and negative givens are computed as they stand; the
// only failures are the three faults, checked after every operation.
Outcome<CylinderValues> SolveCylinder(VariantIndex variant, double first, double second);

}  // namespace velmira
