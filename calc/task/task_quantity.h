// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ten quantities a cylinder task speaks of, and each one's value from the
// radius and the height. The main grid keeps its own four (calc/variants.h).

#include <array>
#include <cstddef>

namespace velmira {

enum class TaskQuantity : int {
  R,   // радиус
  d,   // диаметър
  C,   // обиколка на основата
  B,   // лице на основата
  H,   // височина
  S,   // околна повърхнина
  S1,  // пълна повърхнина
  V,   // обем
  Q,   // лице на осното сечение
  D,   // диагонал на осното сечение
  kCount,
};

inline constexpr std::size_t kTaskQuantityCount = static_cast<std::size_t>(TaskQuantity::kCount);

// One value for each quantity, indexed by TaskQuantity.
using TaskValues = std::array<double, kTaskQuantityCount>;

constexpr std::size_t IndexOf(TaskQuantity q) { return static_cast<std::size_t>(q); }

// All ten from R and H, with the main solver's literal π and its order of
// operations for S and V, so that both windows show the same bits.
TaskValues TaskValuesOf(double R, double H);

}  // namespace velmira
