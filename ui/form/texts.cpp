// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/texts.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "calc/readable_number.h"
#include "ui/form/solution/solution_texts.h"

namespace velmira {
namespace {

const Formula* CellFormula(int cell) {
  for (const ComputedQuantity& computed : VariantOf(CellVariant(cell)).computed) {
    if (computed.quantity == CellQuantity(cell)) return &computed.formula;
  }
  return nullptr;
}

// The exponent written in superscript digits at the start of a text, and
// how many bytes it takes; none, 0 bytes.
std::pair<int, std::size_t> SuperscriptNumber(std::string_view text) {
  std::size_t at = 0;
  const bool negative = text.starts_with(kSuperscriptMinus);
  if (negative) at += std::string_view(kSuperscriptMinus).size();
  int value = 0;
  bool any = false;
  for (bool more = true; more;) {
    more = false;
    for (std::size_t d = 0; d < std::size(kSuperscriptDigits); ++d) {
      if (!text.substr(at).starts_with(kSuperscriptDigits[d])) continue;
      value = value * 10 + static_cast<int>(d);
      at += kSuperscriptDigits[d].size();
      any = more = true;
      break;
    }
  }
  if (!any) return {0, 0};
  return {negative ? -value : value, at};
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
    // A division between two blanks, " : "; a colon after a word ends a phrase.
    if (text.substr(i).starts_with(kDivisionSign)) {
      said += " ";
      said += kSpokenDivision;
      said += " ";
      i += std::string_view(kDivisionSign).size();
      continue;
    }
    // A power of ten, 10⁻¹⁷⁰; a lone ² or ³ is a square or a cube below.
    if (const auto [exponent, length] = SuperscriptNumber(text.substr(i));
        length > 0 && !(exponent == 2 || exponent == 3)) {
      said += " ";
      said += exponent < 0 ? kSpokenNegativePower : kSpokenPower;
      said += " " + std::to_string(exponent < 0 ? -exponent : exponent);
      i += length;
      continue;
    }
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
