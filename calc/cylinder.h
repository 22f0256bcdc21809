// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Solving a right circular cylinder from two of its four quantities.
//
// Each of the six variants fixes which two quantities are given; the other two
// are computed with fixed formulas in a fixed order of operations and with two
// fixed decimal literals for pi and 2pi, so that the results are the same bits
// everywhere (they deliberately differ from what the true pi would give).

#include <array>

#include "calc/fault.h"

namespace velmira {

// The order of the four quantities, also the column order of the window's grid.
enum class Quantity : int { R = 0, H = 1, S = 2, V = 3 };

using VariantIndex = int;  // 0 to 5, shown as "Вариант 1" to "Вариант 6"

inline constexpr int kVariantCount = 6;
inline constexpr int kQuantityCount = 4;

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

constexpr bool IsVariant(int v) { return v >= 0 && v < kVariantCount; }

// The two given quantities of a variant, lower cell first.
constexpr std::array<Quantity, 2> GivenQuantities(VariantIndex v) {
  constexpr std::array<std::array<Quantity, 2>, kVariantCount> kGiven{{
      {Quantity::R, Quantity::H},
      {Quantity::R, Quantity::V},
      {Quantity::H, Quantity::V},
      {Quantity::H, Quantity::S},
      {Quantity::R, Quantity::S},
      {Quantity::S, Quantity::V},
  }};
  return kGiven.at(static_cast<std::size_t>(v));
}

// `first` and `second` are the variant's given quantities in the order of
// GivenQuantities(). Zero and negative givens are computed as they stand; the
// only failures are the three faults, checked after every operation.
Outcome<CylinderValues> SolveCylinder(VariantIndex variant, double first, double second);

}  // namespace velmira
