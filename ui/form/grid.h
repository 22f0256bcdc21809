// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's six-by-four grid of value cells: one row per variant, one
// column per quantity. Cell 4 * v + q holds quantity q of variant v.

#include <cstddef>

#include "calc/variants.h"

namespace velmira {

inline constexpr int kCellCount = kVariantCount * kQuantityCount;

constexpr int CellIndex(VariantIndex v, Quantity q) {
  return kQuantityCount * v + static_cast<int>(q);
}

// The cell of a variant's first (0) or second (1) given.
constexpr int GivenCell(VariantIndex v, int which) {
  return CellIndex(v, GivenQuantities(v).at(static_cast<std::size_t>(which)));
}

constexpr VariantIndex CellVariant(int cell) { return cell / kQuantityCount; }
constexpr Quantity CellQuantity(int cell) { return static_cast<Quantity>(cell % kQuantityCount); }

// A result cell shows a quantity its row computes; the user types only into
// the two given cells of a row.
constexpr bool IsResultCell(int cell) { return !IsGiven(CellVariant(cell), CellQuantity(cell)); }

}  // namespace velmira
