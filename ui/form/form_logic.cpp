// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/form_logic.h"

#include <array>
#include <charconv>
#include <utility>

namespace velmira {

FormLogic::FormLogic(FormView& view, NumberFormat format)
    : m_view(view), m_format(std::move(format)) {}

void FormLogic::OnLoad() {
  m_view.SelectOption(0);
  for (int cell = kQuantityCount; cell < kCellCount; ++cell) m_view.SetCellLocked(cell, true);
}

void FormLogic::OnOptionClick(int option) {
  if (!IsVariant(option)) return;
  m_currentVariant = static_cast<std::int16_t>(option);
  m_last.reset();
  for (int cell = 0; cell < kCellCount; ++cell) {
    EmptyCell(cell);
    m_view.SetCellLocked(cell, true);
  }
  for (int q = 0; q < kQuantityCount; ++q) {
    m_view.SetCellLocked(CellIndex(option, static_cast<Quantity>(q)), false);
  }
}

void FormLogic::OnCommandClick(int command) {
  switch (command) {
    case static_cast<int>(Command::Calculate): Calculate(); break;
    case static_cast<int>(Command::Clear): ClearCells(); break;
    default: break;
  }
}

void FormLogic::Calculate() {
  const VariantIndex variant = m_currentVariant;
  const std::array<int, 2> cells = {GivenCell(variant, 0), GivenCell(variant, 1)};
  m_last.reset();

  // A fault in either reading or in the solver leaves every cell as it is.
  const Given first = ReadGiven(cells[0]);
  if (!first.value) {
    m_view.ReportFault(first.value.fault());
    return;
  }
  const Given second = ReadGiven(cells[1]);
  if (!second.value) {
    m_view.ReportFault(second.value.fault());
    return;
  }
  const Outcome<CylinderValues> solved =
      SolveCylinder(variant, first.value.value(), second.value.value());
  if (!solved) {
    m_view.ReportFault(solved.fault());
    return;
  }
  for (int q = 0; q < kQuantityCount; ++q) {
    const auto quantity = static_cast<Quantity>(q);
    WriteResult(CellIndex(variant, quantity), solved.value()[quantity]);
  }
  m_last = Calculation{variant, first.value.value(), second.value.value()};
  // After the row is written, so that the note stays with the cell's new text.
  if (first.decimalComma) m_view.NoteDecimalComma(cells[0], TypedForm(first.value.value()));
  if (second.decimalComma) m_view.NoteDecimalComma(cells[1], TypedForm(second.value.value()));
}

std::string FormLogic::TypedForm(double value) {
  // The shortest text that reads back as the value, with a period: the way a
  // number is typed, and no comma to contradict the note.
  std::array<char, 32> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

void FormLogic::ClearCells() {
  m_last.reset();
  for (int cell = 0; cell < kCellCount; ++cell) EmptyCell(cell);
}

void FormLogic::EmptyCell(int cell) {
  m_view.SetCellText(cell, {});
  m_written[cell].reset();
}

void FormLogic::WriteResult(int cell, double value) {
  std::string text = FormatResult(value, m_format);
  m_view.SetCellText(cell, text);
  m_written[cell] = Written{std::move(text), RoundedToThreeDecimals(value)};
}

FormLogic::Given FormLogic::ReadGiven(int cell) const {
  const std::string text = m_view.GetCellText(cell);
  if (const auto& written = m_written[cell]; written && written->text == text) {
    return {written->value};
  }
  return {ReadNumber(text), StopsAtDecimalComma(text)};
}

}  // namespace velmira
