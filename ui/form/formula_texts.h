// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text about one of the formulas, one row each, and the fault hints,
// which say the formulas of each variant in prose. The arithmetic itself is in
// calc/formula_arithmetic.h.

#include <array>
#include <cstddef>

#include "calc/fault.h"
#include "calc/variants.h"

namespace velmira {

struct FormulaTexts {
  // As the window writes it, in a result cell's tooltip.
  const char* symbols;
  // The same in words, as a screen reader says it: "пи", "на квадрат", each
  // letter with its quantity's name.
  const char* words;
  // How it follows from the two base formulas, in the school solution;
  // empty for the base formulas themselves.
  const char* derivation;
  // The formula the school solution works with; the letters stand for the
  // numbers put in.
  const char* substitution;
};

inline constexpr auto kFormulas = std::to_array<FormulaTexts>({
    // LateralFromRadiusHeight
    {"S = 2π·R·H", "околната повърхнина S е равна на 2 по пи по радиуса R по височината H", "",
     "2π · R · H"},
    // VolumeFromRadiusHeight
    {"V = π·R²·H", "обемът V е равен на пи по радиуса R на квадрат по височината H", "",
     "π · R² · H"},
    // HeightFromRadiusVolume
    {"H = V ÷ (π·R²)", "височината H е равна на обема V, делен на пи по радиуса R на квадрат",
     "От V = πR²H следва H = V : (πR²).", "V : (π · R²)"},
    // RadiusFromHeightVolume
    {"R = √(V ÷ (π·H))",
     "радиусът R е равен на корен квадратен от обема V, делен на пи по височината H",
     "От V = πR²H следва R² = V : (πH) и R = √(V : (πH)).", "√(V : (π · H))"},
    // RadiusFromHeightLateral
    {"R = S ÷ (2π·H)",
     "радиусът R е равен на околната повърхнина S, делена на 2 по пи по височината H",
     "От S = 2πRH следва R = S : (2πH).", "S : (2π · H)"},
    // HeightFromRadiusLateral
    {"H = S ÷ (2π·R)",
     "височината H е равна на околната повърхнина S, делена на 2 по пи по радиуса R",
     "От S = 2πRH следва H = S : (2πR).", "S : (2π · R)"},
    // RadiusFromLateralVolume
    {"R = 2V ÷ S", "радиусът R е равен на 2 по обема V, делено на околната повърхнина S",
     "От V : S = πR²H : (2πRH) = R : 2 следва R = 2V : S.", "2 · V : S"},
});
static_assert(kFormulas.size() == std::size_t(Formula::kCount));

constexpr const FormulaTexts& TextsOf(Formula formula) {
  return kFormulas.at(static_cast<std::size_t>(formula));
}

// The fault report, in words a pupil understands, with what to check.
struct FaultMessage {
  const char* text;
  const char* hint;
};
// The hint depends on the variant: it says which step of that variant's
// formulas can fail so and what in its givens makes it fail, true for every
// input that leads there.
FaultMessage FaultMessageFor(CalculationFault fault, VariantIndex variant);

}  // namespace velmira
