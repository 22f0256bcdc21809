// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/texts.h"

#include <algorithm>
#include <iterator>

#include "ui/form/solution/solution_texts.h"

namespace velmira {
namespace {

// For the variants whose formulas cannot fail so.
constexpr char kCheckGivens[] = "Проверете въведените стойности.";

// Ends every hint about a given that is zero.
#define VELMIRA_READS_AS_ZERO \
  " Празна клетка, както и текст, който не започва с число, се чете като нула."

constexpr char kDivisionText[] = "При изчислението се получава деление на нула.";
// Which divisor of each variant is zero, and why.
constexpr const char* kDivisionHints[kVariantCount] = {
    kCheckGivens,
    "Делителят π·R² във формулата H = V ÷ (π·R²) е нула: радиусът R е нула или е толкова близо "
    "до нула (например 1e-170), че π·R² се смята за нула." VELMIRA_READS_AS_ZERO,
    "Делителят π·H във формулата R = √(V ÷ (π·H)) е нула: височината H е нула или е толкова "
    "близо до нула, че се смята за нула." VELMIRA_READS_AS_ZERO,
    "Делителят 2π·H във формулата R = S ÷ (2π·H) е нула: височината H е нула или е толкова "
    "близо до нула, че се смята за нула." VELMIRA_READS_AS_ZERO,
    "Делителят 2π·R във формулата H = S ÷ (2π·R) е нула: радиусът R е нула или е толкова "
    "близо до нула, че се смята за нула." VELMIRA_READS_AS_ZERO,
    "Един от делителите е нула: или околната повърхнина S е нула (във формулата R = 2V ÷ S), или "
    "полученият радиус R е нула (във формулата H = S ÷ (2π·R)), защото обемът V е нула или е "
    "толкова малък спрямо S, че R се смята за нула." VELMIRA_READS_AS_ZERO,
};
#undef VELMIRA_READS_AS_ZERO

constexpr char kRootText[] = "Не може да се извлече квадратен корен от отрицателно число.";
// Only "Вариант 3" takes a square root.
constexpr const char* kRootHints[kVariantCount] = {
    kCheckGivens,
    kCheckGivens,
    "Радиусът се получава като R = √(V ÷ (π·H)), а V ÷ (π·H) е отрицателно, защото обемът V и "
    "височината H са с различни знаци: едното е положително, а другото – отрицателно.",
    kCheckGivens,
    kCheckGivens,
    kCheckGivens,
};

constexpr char kOverflowText[] = "Получава се число, твърде голямо за програмата.";
// Where the number comes from: a given beyond what can be read, or a step of
// the formulas; then which givens make it so large.
constexpr const char* kOverflowHints[kVariantCount] = {
    "Твърде голямо е въведеното R или H, или число, получено при изчисляването на S = 2π·R·H "
    "или V = π·R²·H. Това става, когато R или H е прекалено голямо, например със степен като "
    "1e300.",
    "Твърде голямо е въведеното R или V, или число, получено при изчисляването на "
    "H = V ÷ (π·R²) или S = 2π·R·H. Това става, когато R е прекалено голямо или когато V е "
    "много голямо спрямо R, например при R много близо до нула (като 1e-160).",
    "Твърде голямо е въведеното H или V, или число, получено при изчисляването на "
    "R = √(V ÷ (π·H)) или S = 2π·R·H. Това става, когато H или V е прекалено голямо или когато "
    "V е много голямо спрямо H, например при H много близо до нула (като 1e-310).",
    "Твърде голямо е въведеното H или S, или число, получено при изчисляването на "
    "R = S ÷ (2π·H) или V = π·R²·H. Това става, когато H или S е прекалено голямо или когато S "
    "е много голямо спрямо H, например при H много близо до нула (като 1e-160).",
    "Твърде голямо е въведеното R или S, или число, получено при изчисляването на "
    "H = S ÷ (2π·R) или V = π·R²·H. Това става, когато R или S е прекалено голямо или когато S "
    "е много голямо спрямо R, например при R много близо до нула (като 1e-310).",
    "Твърде голямо е въведеното S или V, или число, получено при изчисляването на R = 2V ÷ S "
    "или H = S ÷ (2π·R). Това става, когато S или V е прекалено голямо или когато едното е "
    "много голямо спрямо другото, например при S или V много близо до нула (като 1e-310).",
};

}  // namespace

const char* FormulaText(Formula formula) {
  switch (formula) {
    case Formula::LateralFromRadiusHeight: return "S = 2π·R·H";
    case Formula::VolumeFromRadiusHeight: return "V = π·R²·H";
    case Formula::HeightFromRadiusVolume: return "H = V ÷ (π·R²)";
    case Formula::RadiusFromHeightVolume: return "R = √(V ÷ (π·H))";
    case Formula::RadiusFromHeightLateral: return "R = S ÷ (2π·H)";
    case Formula::HeightFromRadiusLateral: return "H = S ÷ (2π·R)";
    case Formula::RadiusFromLateralVolume: return "R = 2V ÷ S";
  }
  return "";
}

const char* FormulaWords(Formula formula) {
  switch (formula) {
    case Formula::LateralFromRadiusHeight:
      return "околната повърхнина S е равна на 2 по пи по радиуса R по височината H";
    case Formula::VolumeFromRadiusHeight:
      return "обемът V е равен на пи по радиуса R на квадрат по височината H";
    case Formula::HeightFromRadiusVolume:
      return "височината H е равна на обема V, делен на пи по радиуса R на квадрат";
    case Formula::RadiusFromHeightVolume:
      return "радиусът R е равен на корен квадратен от обема V, делен на пи по височината H";
    case Formula::RadiusFromHeightLateral:
      return "радиусът R е равен на околната повърхнина S, делена на 2 по пи по височината H";
    case Formula::HeightFromRadiusLateral:
      return "височината H е равна на околната повърхнина S, делена на 2 по пи по радиуса R";
    case Formula::RadiusFromLateralVolume:
      return "радиусът R е равен на 2 по обема V, делено на околната повърхнина S";
  }
  return "";
}

namespace {

const Formula* CellFormula(int cell) {
  for (const ComputedQuantity& computed : VariantOf(CellVariant(cell)).computed) {
    if (computed.quantity == CellQuantity(cell)) return &computed.formula;
  }
  return nullptr;
}

}  // namespace

const char* ResultFormula(int cell) {
  const Formula* formula = CellFormula(cell);
  return formula ? FormulaText(*formula) : nullptr;
}

const char* ResultFormulaWords(int cell) {
  const Formula* formula = CellFormula(cell);
  return formula ? FormulaWords(*formula) : nullptr;
}

std::string InWords(std::string_view text) {
  // In prose the letters, brackets and "=" read well as they stand; only the
  // symbols between them are said, in the words of the solution's lines.
  static constexpr std::string_view kSaid[] = {"π", "²", "³", "·", "÷", "√"};
  std::string said;
  for (std::size_t i = 0; i < text.size();) {
    const SpokenSymbol* found = nullptr;
    for (const SpokenSymbol& symbol : kSpokenSymbols) {
      if (std::find(std::begin(kSaid), std::end(kSaid), symbol.symbol) != std::end(kSaid) &&
          text.substr(i).starts_with(symbol.symbol)) {
        found = &symbol;
        break;
      }
    }
    if (!found) {
      said += text[i++];
      continue;
    }
    if (!said.empty() && said.back() != ' ' && said.back() != '(') said += ' ';
    said += found->spoken;
    i += found->symbol.size();
    if (i < text.size() && text[i] != ' ' && text[i] != ')') said += ' ';
  }
  return said;
}

std::string CellName(int cell) {
  const auto q = static_cast<int>(CellQuantity(cell));
  return std::string(kOptionCaptions[CellVariant(cell)]) + ", " + kQuantityWords[q] + " " +
         kQuantityNames[q];
}

FaultMessage FaultMessageFor(CalculationFault fault, VariantIndex variant) {
  switch (fault) {
    case CalculationFault::DivisionByZero: return {kDivisionText, kDivisionHints[variant]};
    case CalculationFault::InvalidArgument: return {kRootText, kRootHints[variant]};
    case CalculationFault::Overflow: return {kOverflowText, kOverflowHints[variant]};
  }
  return {kOverflowText, kOverflowHints[variant]};
}

}  // namespace velmira
