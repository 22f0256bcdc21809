// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/form_logic.h"

#include <array>
#include <cmath>
#include <utility>

namespace velmira {
namespace {

// Which of the two givens makes the solver fail so: the one nearer zero for
// a zero divisor, the larger for a number too large, the negative one for
// the root of a negative number.
int FaultingGiven(CalculationFault fault, double first, double second) {
  switch (fault) {
    case CalculationFault::DivisionByZero: return std::fabs(second) < std::fabs(first) ? 1 : 0;
    case CalculationFault::Overflow: return std::fabs(second) > std::fabs(first) ? 1 : 0;
    case CalculationFault::InvalidArgument: return second < 0.0 && first >= 0.0 ? 1 : 0;
  }
  return 0;
}

}  // namespace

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
  m_attempt.reset();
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
  m_attempt.reset();

  const std::array<GivenReading, 2> given = {ReadCell(cells[0]), ReadCell(cells[1])};
  const auto note = [&] {
    for (int i = 0; i < 2; ++i) {
      if (!given[i].note.empty()) m_view.NoteGiven(cells[i], given[i].note);
    }
  };
  // A fault in either reading or in the solver leaves every cell as it is;
  // the notes say what the givens were read as, which is often the cause.
  for (int i = 0; i < 2; ++i) {
    if (!given[i].value) {
      note();
      m_faultCell = cells[i];
      m_view.ReportFault(given[i].value.fault());
      return;
    }
  }
  const double first = given[0].value.value();
  const double second = given[1].value.value();
  // Both givens in one unit, or one of them in it; two units make none.
  const LengthUnit unit = given[0].unit == LengthUnit::None   ? given[1].unit
                          : given[1].unit == LengthUnit::None ? given[0].unit
                          : given[0].unit == given[1].unit    ? given[0].unit
                                                              : LengthUnit::None;
  m_attempt = Calculation{variant, first, second, unit};
  const Outcome<CylinderValues> solved = SolveCylinder(variant, first, second);
  if (!solved) {
    note();
    m_faultCell = cells[FaultingGiven(solved.fault(), first, second)];
    m_view.ReportFault(solved.fault());
    return;
  }
  for (int q = 0; q < kQuantityCount; ++q) {
    const auto quantity = static_cast<Quantity>(q);
    WriteResult(CellIndex(variant, quantity), solved.value()[quantity], unit);
  }
  m_last = m_attempt;
  // After the row is written, so that the notes stay with the cells' new text.
  note();
}

void FormLogic::ClearCells() {
  m_last.reset();
  m_attempt.reset();
  for (int cell = 0; cell < kCellCount; ++cell) EmptyCell(cell);
}

void FormLogic::EmptyCell(int cell) {
  m_view.SetCellText(cell, {});
  m_written[cell].reset();
}

void FormLogic::WriteResult(int cell, double value, LengthUnit unit) {
  m_view.SetCellText(cell, FormatResult(value, m_format));
  m_written[cell] = Written{m_view.GetCellText(cell), value, unit};
}

GivenReading FormLogic::ReadCell(int cell) const {
  const std::string text = m_view.GetCellText(cell);
  if (const auto& written = m_written[cell]; written && written->text == text) {
    return {written->value, written->unit, {}};
  }
  return ReadGiven(text, CellQuantity(cell), m_format);
}

}  // namespace velmira
