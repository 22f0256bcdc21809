// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six variants as the tests know them, written out by hand apart from
// calc/variants.h: which two quantities are given, in reading order, which
// cells they sit in, what the row computes and how the window writes its
// formulas. Every suite that needs a variant takes it from here, so that a
// wrong entry in the product's table fails them instead of agreeing with
// itself.

#include <array>
#include <string>
#include <vector>

#include "calc/variants.h"

namespace velmira::test {

struct VariantRow {
  const char* caption;                  // the option button's
  std::array<Quantity, 2> given;        // in reading order, the lower cell first
  std::array<int, 2> givenCells;        // the same, as cell numbers
  std::array<Quantity, 2> computed;     // in the order the solver works
  std::array<const char*, 2> formulas;  // of the computed two, as their cells' tooltips say
};

inline constexpr std::array<VariantRow, 6> kVariantRows = {{
    {"Вариант 1",
     {Quantity::R, Quantity::H},
     {0, 1},
     {Quantity::S, Quantity::V},
     {"S = 2π·R·H", "V = π·R²·H"}},
    {"Вариант 2",
     {Quantity::R, Quantity::V},
     {4, 7},
     {Quantity::H, Quantity::S},
     {"H = V ÷ (π·R²)", "S = 2π·R·H"}},
    {"Вариант 3",
     {Quantity::H, Quantity::V},
     {9, 11},
     {Quantity::R, Quantity::S},
     {"R = √(V ÷ (π·H))", "S = 2π·R·H"}},
    {"Вариант 4",
     {Quantity::H, Quantity::S},
     {13, 14},
     {Quantity::R, Quantity::V},
     {"R = S ÷ (2π·H)", "V = π·R²·H"}},
    {"Вариант 5",
     {Quantity::R, Quantity::S},
     {16, 18},
     {Quantity::H, Quantity::V},
     {"H = S ÷ (2π·R)", "V = π·R²·H"}},
    {"Вариант 6",
     {Quantity::S, Quantity::V},
     {22, 23},
     {Quantity::R, Quantity::H},
     {"R = 2V ÷ S", "H = S ÷ (2π·R)"}},
}};

inline const VariantRow& RowOf(int variant) {
  return kVariantRows.at(static_cast<std::size_t>(variant));
}

// The cell of a variant's first (0) or second (1) given.
inline int GivenCellOf(int variant, int which) {
  return RowOf(variant).givenCells.at(static_cast<std::size_t>(which));
}

// Both given cells of a variant, lower first.
inline std::vector<int> GivenCellsOf(int variant) {
  return {GivenCellOf(variant, 0), GivenCellOf(variant, 1)};
}

// The first cell of a variant's row; the row's four cells follow it.
constexpr int RowStart(int variant) { return 4 * variant; }

// "Variant1" to "Variant6", for the names of rows of parameterised tests.
inline std::string VariantName(int variant) { return "Variant" + std::to_string(variant + 1); }

}  // namespace velmira::test
