// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/texts.h"

#include <algorithm>
#include <iterator>

#include "ui/form/solution/solution_texts.h"

namespace velmira {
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
  return formula ? TextsOf(*formula).symbols : nullptr;
}

const char* ResultFormulaWords(int cell) {
  const Formula* formula = CellFormula(cell);
  return formula ? TextsOf(*formula).words : nullptr;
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

std::string QuantityName(Quantity q) {
  const QuantityTexts& quantity = TextsOf(q);
  return std::string(quantity.words) + " " + quantity.letter;
}

std::string CellName(int cell) {
  return std::string(kOptionCaptions[CellVariant(cell)]) + ", " + QuantityName(CellQuantity(cell));
}

std::string OptionGivens(VariantIndex v) {
  const auto given = [&](int which) {
    const QuantityTexts& quantity = TextsOf(GivenQuantities(v).at(static_cast<std::size_t>(which)));
    return std::string(quantity.articled) + " " + quantity.letter;
  };
  return std::string(kOptionCaptions[v]) + ", дадени са " + given(0) + " и " + given(1);
}

// Puts the arguments in place of %1, %2, ... in a text of ui/form/texts.h.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (index < arguments.size()) out.append(*(arguments.begin() + index));
      ++i;
    } else {
      out.push_back(pattern[i]);
    }
  }
  return out;
}

}  // namespace velmira
