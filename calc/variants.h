// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six variants, the ways of choosing the two known quantities of a
// cylinder: for each, its two givens in the order they are read, and the two
// quantities it computes, in the order it computes them, each by its formula.
// The solver, the grid's given and result cells and every text about a
// variant's formulas derive from this one table.

#include <array>
#include <cstddef>

namespace velmira {

// The order of the four quantities, also the column order of the window's grid
// (cell 4·v + q). kCount sizes the tables that follow the quantities.
enum class Quantity : int { R = 0, H = 1, S = 2, V = 3, kCount };

using VariantIndex = int;  // 0 to 5, shown as "Вариант 1" to "Вариант 6"

inline constexpr int kVariantCount = 6;
inline constexpr int kQuantityCount = static_cast<int>(Quantity::kCount);

constexpr bool IsVariant(int v) { return v >= 0 && v < kVariantCount; }

// How a missing quantity is got from two others; calc/formula_arithmetic.h
// fixes each one's grouping and order of operations. kCount sizes the tables
// that follow the formulas.
enum class Formula {
  LateralFromRadiusHeight,  // S = 2πRH
  VolumeFromRadiusHeight,   // V = πR²H
  HeightFromRadiusVolume,   // H = V ÷ (πR²)
  RadiusFromHeightVolume,   // R = √(V ÷ (πH))
  RadiusFromHeightLateral,  // R = S ÷ (2πH)
  HeightFromRadiusLateral,  // H = S ÷ (2πR)
  RadiusFromLateralVolume,  // R = 2V ÷ S
  kCount,
};

struct ComputedQuantity {
  Quantity quantity;
  Formula formula;
};

struct Variant {
  std::array<Quantity, 2> given;             // in reading order, the lower cell first
  std::array<ComputedQuantity, 2> computed;  // in order of computation; the second uses the first
};

inline constexpr std::array<Variant, kVariantCount> kVariants{{
    {{Quantity::R, Quantity::H},
     {{{Quantity::S, Formula::LateralFromRadiusHeight},
       {Quantity::V, Formula::VolumeFromRadiusHeight}}}},
    {{Quantity::R, Quantity::V},
     {{{Quantity::H, Formula::HeightFromRadiusVolume},
       {Quantity::S, Formula::LateralFromRadiusHeight}}}},
    {{Quantity::H, Quantity::V},
     {{{Quantity::R, Formula::RadiusFromHeightVolume},
       {Quantity::S, Formula::LateralFromRadiusHeight}}}},
    {{Quantity::H, Quantity::S},
     {{{Quantity::R, Formula::RadiusFromHeightLateral},
       {Quantity::V, Formula::VolumeFromRadiusHeight}}}},
    {{Quantity::R, Quantity::S},
     {{{Quantity::H, Formula::HeightFromRadiusLateral},
       {Quantity::V, Formula::VolumeFromRadiusHeight}}}},
    {{Quantity::S, Quantity::V},
     {{{Quantity::R, Formula::RadiusFromLateralVolume},
       {Quantity::H, Formula::HeightFromRadiusLateral}}}},
}};

constexpr const Variant& VariantOf(VariantIndex v) {
  return kVariants.at(static_cast<std::size_t>(v));
}

// The two given quantities of a variant, lower cell first.
constexpr std::array<Quantity, 2> GivenQuantities(VariantIndex v) { return VariantOf(v).given; }

constexpr bool IsGiven(VariantIndex v, Quantity q) {
  const auto given = GivenQuantities(v);
  return q == given[0] || q == given[1];
}

}  // namespace velmira
