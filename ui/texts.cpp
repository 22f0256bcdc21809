// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/texts.h"

namespace velmira {
namespace {

// Supplies two kinds of user-facing text: the formula behind a result cell, looked up by cell
// number, and the message and hint for a failed calculation, looked up by fault and variant. The
// pointers handed out refer to static strings, so callers neither free nor copy them.
constexpr char kDivisionText[] = "При изчислението се получава деление на нула.";
// Which givens of each variant end up as a divisor.
constexpr const char* kDivisionHints[kVariantCount] = {
    "Проверете въведените стойности.",
    "Проверете дали радиусът R не е нула. Празна клетка се смята за нула.",
    "Проверете дали височината H не е нула. Празна клетка се смята за нула.",
    "Проверете дали височината H не е нула. Празна клетка се смята за нула.",
    "Проверете дали радиусът R не е нула. Празна клетка се смята за нула.",
    "Проверете дали околната повърхнина S и обемът V не са нула. "
    "Празна клетка се смята за нула.",
};
constexpr char kRootText[] = "Не може да се извлече квадратен корен от отрицателно число.";
constexpr char kRootHint[] =
    "Радиусът се получава като квадратен корен от V ÷ (π·H). Обемът V и височината H "
    "трябва да са положителни числа.";
constexpr char kOverflowText[] = "Получава се число, твърде голямо за програмата.";
constexpr char kOverflowHint[] =
    "Проверете дали въведените стойности не са прекалено големи, например с много цифри или "
    "със степен като 1e300.";

}  // namespace

// Cells run row by row, four to a variant in the order R, H, S, V: cell 17 is 4·4 + 1, so H of the
// fifth variant. Null marks a given cell, which callers test for.
const char* ResultFormula(int cell) {
  switch (cell) {
    case 2:
    case 6:
    case 10: return "S = 2π·R·H";
    case 3:
    case 15:
    case 19: return "V = π·R²·H";
    case 5: return "H = V ÷ (π·R²)";
    case 8: return "R = √(V ÷ (π·H))";
    case 12: return "R = S ÷ (2π·H)";
    case 17:
    case 21: return "H = S ÷ (2π·R)";
    case 20: return "R = 2V ÷ S";
    default: return nullptr;
  }
}

FaultMessage FaultMessageFor(CalculationFault fault, VariantIndex variant) {
  switch (fault) {
    // The variant indexes the table unchecked, so it must be 0 to 5. In the last one, V = 0 makes
    // R = 2V ÷ S zero, and H then divides by it.
    case CalculationFault::DivisionByZero: return {kDivisionText, kDivisionHints[variant]};
    case CalculationFault::InvalidArgument: return {kRootText, kRootHint};
    case CalculationFault::Overflow: return {kOverflowText, kOverflowHint};
  }
  // Reached only by a value outside the three enumerators.
  return {kOverflowText, kOverflowHint};
}

}  // namespace velmira
