// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/texts.h"

#include <algorithm>
#include <iterator>

#include "ui/form/given_reading.h"
#include "ui/form/solution/solution_texts.h"
#include "ui/form/solution/spoken_form.h"

namespace velmira {
namespace {

// Composes the texts that depend on a cell, a variant or a calculation's outcome, from the tables
// of captions, quantities and formulas. A cell index is first split into its variant and its
// quantity, and these two pick the table entries. Sentences with changing parts go through Fill,
// and what a screen reader says goes through SpokenForm as a last step. Nothing is kept between
// calls.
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

// Fills the pattern by position, so the order of Quantity's values must match the order in which
// kResultsAnnouncement names them.
std::string ResultsAnnouncement(const CylinderValues& results) {
  const NumberFormat spoken = SpokenNumberFormat();
  std::array<std::string, kQuantityCount> said;
  for (int q = 0; q < kQuantityCount; ++q) {
    said[q] = SpokenForm(FormatResult(results[static_cast<Quantity>(q)], spoken), spoken);
  }
  return Fill(kResultsAnnouncement, {said[0], said[1], said[2], said[3]});
}

// Starts from the fault's own message and replaces only its text when the cell held no number; the
// hint stays as the details either way.
FaultReport FaultReportFor(CalculationFault fault, VariantIndex variant, int cell,
                           std::string_view cellText, const NumberFormat& format) {
  const FaultMessage message = FaultMessageFor(fault, variant);
  FaultReport report{message.text, message.hint, {}};
  const Quantity quantity = CellQuantity(cell);
  const std::string_view letter = TextsOf(quantity).letter;
  const GivenReading reading = ReadGiven(cellText, quantity, format);
  // A value of 0 alone proves nothing, since a typed "0" gives it too; only when the number ends
  // at position 0 was no digit read.
  const bool noNumber =
      reading.value && reading.value.value() == 0.0 && ReadNumberEnd(cellText) == 0;
  if (cellText.empty() || noNumber) {
    // "При изчислението …" goes on as "… затова при изчислението …".
    std::string rest = message.text;
    if (rest.size() >= 2 && static_cast<unsigned char>(rest[0]) == 0xD0) {
      const auto second = static_cast<unsigned char>(rest[1]);
      // А to П are lowered within the lead byte 0xD0, Р to Я into 0xD1.
      if (second >= 0x90 && second <= 0x9F) rest[1] = static_cast<char>(second + 0x20);
      // Tests the saved byte, not rest[1], which the line above may have changed. Р is D0 A0 and р
      // is D1 80, so both bytes change.
      if (second >= 0xA0 && second <= 0xAF) {
        rest[0] = static_cast<char>(0xD1);
        rest[1] = static_cast<char>(second - 0x20);
      }
    }
    report.text = cellText.empty() ? Fill(kFaultFromEmpty, {letter, rest})
                                   : Fill(kFaultFromNoNumber, {letter, cellText, rest});
  }
  // Comes last, so that the spoken form follows whichever sentence was chosen above.
  report.spoken = SpokenForm(report.text, format);
  return report;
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
      // A placeholder with no matching argument vanishes from the text, as its digit is skipped
      // all the same.
      if (index < arguments.size()) out.append(*(arguments.begin() + index));
      ++i;
    } else {
      out.push_back(pattern[i]);
    }
  }
  return out;
}

}  // namespace velmira
