// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/formula_texts.h"

namespace velmira {
namespace {

// For the variants whose formulas cannot fail so.
constexpr char kCheckGivens[] = "Проверете въведените стойности.";

// Ends every hint about a given that is zero.
#define VELMIRA_READS_AS_ZERO \
  " Празна клетка, както и текст, който не започва с число, се чете като нула."

// Stays the same for each variant; the row chosen from the table below says which divisor is
// meant.
constexpr char kDivisionText[] = "При изчислението се получава деление на нула.";
// Which divisor of each variant is zero, and why.
constexpr auto kDivisionHints = std::to_array<const char*>({
    kCheckGivens,
    "Делителят π·R² във формулата H = V : (π·R²) е нула: радиусът R е нула или е толкова близо "
    "до нула (например 1 · 10⁻¹⁷⁰), че π·R² се смята за нула." VELMIRA_READS_AS_ZERO,
    "Делителят π·H във формулата R = √(V : (π·H)) е нула: височината H е нула или е толкова "
    "близо до нула, че се смята за нула." VELMIRA_READS_AS_ZERO,
    "Делителят 2π·H във формулата R = S : (2π·H) е нула: височината H е нула или е толкова "
    "близо до нула, че се смята за нула." VELMIRA_READS_AS_ZERO,
    "Делителят 2π·R във формулата H = S : (2π·R) е нула: радиусът R е нула или е толкова "
    "близо до нула, че се смята за нула." VELMIRA_READS_AS_ZERO,
    "Един от делителите е нула: или околната повърхнина S е нула (във формулата R = 2V : S), или "
    "полученият радиус R е нула (във формулата H = S : (2π·R)), защото обемът V е нула или е "
    "толкова малък спрямо S, че R се смята за нула." VELMIRA_READS_AS_ZERO,
});
// The array takes its size from its list, so a forgotten or extra row would otherwise still
// compile. The check sees only the count: rows are found by position, so a swapped pair would pass
// and show another variant's hint.
static_assert(kDivisionHints.size() == std::size_t(kVariantCount));
#undef VELMIRA_READS_AS_ZERO

// Goes with InvalidArgument, whatever the variant, even where the hint is only the general one.
constexpr char kRootText[] = "Не може да се извлече квадратен корен от отрицателно число.";
// Only "Вариант 3" takes a square root.
constexpr auto kRootHints = std::to_array<const char*>({
    kCheckGivens,
    kCheckGivens,
    "Радиусът се получава като R = √(V : (π·H)), а V : (π·H) е отрицателно, защото обемът V и "
    "височината H са с различни знаци: едното е положително, а другото – отрицателно.",
    kCheckGivens,
    kCheckGivens,
    kCheckGivens,
});
// The one specific hint is the third row, index 2, as variants count from zero here.
static_assert(kRootHints.size() == std::size_t(kVariantCount));

constexpr char kOverflowText[] = "Получава се число, твърде голямо за програмата.";
// Where the number comes from: a given beyond what can be read, or a step of
// the formulas; then which givens make it so large.
constexpr auto kOverflowHints = std::to_array<const char*>({
    "Твърде голямо е въведеното R или H, или число, получено при изчисляването на S = 2π·R·H "
    "или V = π·R²·H. Това става, когато R или H е прекалено голямо, например със степен като "
    "1 · 10³⁰⁰.",
    "Твърде голямо е въведеното R или V, или число, получено при изчисляването на "
    "H = V : (π·R²) или S = 2π·R·H. Това става, когато R е прекалено голямо или когато V е "
    "много голямо спрямо R, например при R много близо до нула (като 1 · 10⁻¹⁶⁰).",
    "Твърде голямо е въведеното H или V, или число, получено при изчисляването на "
    "R = √(V : (π·H)) или S = 2π·R·H. Това става, когато H или V е прекалено голямо или когато "
    "V е много голямо спрямо H, например при H много близо до нула (като 1 · 10⁻³¹⁰).",
    "Твърде голямо е въведеното H или S, или число, получено при изчисляването на "
    "R = S : (2π·H) или V = π·R²·H. Това става, когато H или S е прекалено голямо или когато S "
    "е много голямо спрямо H, например при H много близо до нула (като 1 · 10⁻¹⁶⁰).",
    "Твърде голямо е въведеното R или S, или число, получено при изчисляването на "
    "H = S : (2π·R) или V = π·R²·H. Това става, когато R или S е прекалено голямо или когато S "
    "е много голямо спрямо R, например при R много близо до нула (като 1 · 10⁻³¹⁰).",
    "Твърде голямо е въведеното S или V, или число, получено при изчисляването на R = 2V : S "
    "или H = S : (2π·R). Това става, когато S или V е прекалено голямо или когато едното е "
    "много голямо спрямо другото, например при S или V много близо до нула (като 1 · 10⁻³¹⁰).",
});
// No row falls back to the general hint, since each variant multiplies or divides its givens and
// can leave the range of a double.
static_assert(kOverflowHints.size() == std::size_t(kVariantCount));

}  // namespace

// The fault picks the sentence and the table, the variant picks the row. Both pointers lead to
// string literals, so the caller may keep them and frees nothing.
FaultMessage FaultMessageFor(CalculationFault fault, VariantIndex variant) {
  // A negative index would turn into a huge one here, which at() answers with std::out_of_range
  // instead of reading outside the table.
  const auto v = static_cast<std::size_t>(variant);
  switch (fault) {
    // For index 1, R = 1e-170 is not zero, but R² = 1e-340 lies below the smallest double and
    // becomes 0.
    case CalculationFault::DivisionByZero: return {kDivisionText, kDivisionHints.at(v)};
    // For index 2, V = -8 and H = 2 give V : (π·H) ≈ -1.27, which has no real root.
    case CalculationFault::InvalidArgument: return {kRootText, kRootHints.at(v)};
    // For index 1, R = 1e-160 and V = 1 give a divisor near 3e-320 and a quotient near 3e319,
    // beyond the largest double of about 1.8e308.
    case CalculationFault::Overflow: return {kOverflowText, kOverflowHints.at(v)};
  }
  // Reached only by a value outside the three cases. With no default label, a compiler can warn
  // when a new fault lacks its case.
  return {kOverflowText, kOverflowHints.at(v)};
}

}  // namespace velmira
