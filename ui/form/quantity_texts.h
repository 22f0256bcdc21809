// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text about one of the four quantities, one row each: the grid's
// column heads, what a screen reader says, the solution's headings and notes.

#include <array>
#include <cstddef>

#include "calc/variants.h"

namespace velmira {

struct QuantityTexts {
  // As the solution and the copied row write it; a screen reader says a
  // cell's quantity with it too, a plain S rather than the column's "Sок".
  const char* letter;
  // Said with the letter, so that no voice has to guess how to say it.
  const char* words;
  // The name with its article, in a note: "… а радиусът трябва да е …".
  const char* articled;
  // Heads the quantity's part of the program's steps.
  const char* title;
  // Its line of the drawing's legend.
  const char* legend;
  // The grid's column head.
  const char* caption;
  // Where a given that is not positive makes no cylinder.
  const char* mustBePositive;
};

inline constexpr auto kQuantities = std::to_array<QuantityTexts>({
    {"R", "радиус", "радиусът", "Радиус на основата R", "R – радиус на основата", "R",
     "радиусът на основата трябва да е по-голям от нула."},
    {"H", "височина", "височината", "Височина H", "H – височина", "H",
     "височината трябва да е по-голяма от нула."},
    {"S", "околна повърхнина", "околната повърхнина", "Околна повърхнина S",
     "S – околна повърхнина", "Sок", "околната повърхнина трябва да е по-голяма от нула."},
    {"V", "обем", "обемът", "Обем V", "V – обем", "V", "обемът трябва да е по-голям от нула."},
});
static_assert(kQuantities.size() == std::size_t(Quantity::kCount));

constexpr const QuantityTexts& TextsOf(Quantity q) {
  return kQuantities.at(static_cast<std::size_t>(q));
}

}  // namespace velmira
