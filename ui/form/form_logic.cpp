// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/form_logic.h"

#include <array>
#include <cmath>
#include <utility>

#include "ui/form/solution/school_solution.h"
#include "ui/form/texts.h"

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

// The chosen unit, else the first one typed.
LengthUnit RowUnit(LengthUnit chosen, const std::array<GivenReading, 2>& given) {
  if (chosen != LengthUnit::None) return chosen;
  return given[0].unit.length != LengthUnit::None ? given[0].unit.length : given[1].unit.length;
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

void FormLogic::ChooseUnit(LengthUnit unit) {
  m_chosenUnit = unit;
  if (ShowsLastCalculation()) Calculate();
}

bool FormLogic::ShowsLastCalculation() const {
  if (!m_last || m_last->variant != m_currentVariant) return false;
  for (int which = 0; which < 2; ++which) {
    const int cell = GivenCell(m_last->variant, which);
    if (!m_written[cell] || m_written[cell]->text != m_view.GetCellText(cell)) return false;
  }
  return true;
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

  const std::array<std::pair<GivenReading, bool>, 2> read = {ReadCell(cells[0]),
                                                             ReadCell(cells[1])};
  std::array<GivenReading, 2> given = {read[0].first, read[1].first};
  const auto note = [&] {
    for (int i = 0; i < 2; ++i) {
      if (!given[i].note.empty()) m_view.NoteGiven(cells[i], given[i].note);
    }
  };
  const auto fail = [&](int cell, CalculationFault fault) {
    note();
    m_faultCell = cell;
    m_view.ReportFault(fault);
  };
  // A fault in either reading or in the solver leaves every cell as it is;
  // the notes say what the givens were read as, which is often the cause.
  for (int i = 0; i < 2; ++i) {
    if (!given[i].value) return fail(cells[i], given[i].value.fault());
  }

  // Both givens in one unit, each converted exactly by a power of ten.
  const LengthUnit unit = RowUnit(m_chosenUnit, given);
  std::array<SolutionGiven, 2> exact;
  std::array<double, 2> values{};
  bool converted = false;
  int typedIn = -1;  // the first given typed in the row's unit
  for (int i = 0; i < 2; ++i) {
    const Quantity quantity = CellQuantity(cells[i]);
    SolutionGiven& g = exact[i];
    g = {given[i].exact, given[i].written, given[i].unit};
    if (g.typed.length != LengthUnit::None && unit != LengthUnit::None) {
      g.exact.tenPower = g.typed.power * (MetreExponent(g.typed.length) - MetreExponent(unit));
      if (g.exact.tenPower != 0 || g.typed.symbol != nullptr) {
        AddNote(given[i].note, Fill(kNoteConverted, {TextsOf(quantity).letter,
                                                     GivenStatement(quantity, g, unit, m_format),
                                                     UnitSuffix(Quantity::R, unit)}));
        converted = true;
      } else if (!read[i].second && typedIn < 0) {
        typedIn = i;
      }
    }
    const Outcome<double> value = ValueOf(g.exact);
    if (!value) return fail(cells[i], value.fault());
    values[i] = value.value();
  }
  // The row's unit is said once, with a conversion where there is one.
  if (!converted && typedIn >= 0) {
    AddNote(given[typedIn].note, Fill(kNoteRowUnit, {TextsOf(CellQuantity(cells[typedIn])).letter,
                                                     UnitSuffix(Quantity::R, unit)}));
  }
  const double first = values[0];
  const double second = values[1];
  m_attempt = Calculation{variant, first, second, unit, exact};
  const Outcome<CylinderValues> solved = SolveCylinder(variant, first, second);
  if (!solved) return fail(cells[FaultingGiven(solved.fault(), first, second)], solved.fault());
  for (int q = 0; q < kQuantityCount; ++q) {
    const auto quantity = static_cast<Quantity>(q);
    const int cell = CellIndex(variant, quantity);
    GivenReading kept;
    kept.value = solved.value()[quantity];
    kept.exact.numerator = solved.value()[quantity];
    for (int i = 0; i < 2; ++i) {
      if (cell != cells[i]) continue;
      // A given without a unit was taken in the row's.
      kept = read[i].first;
      kept.note.clear();
      if (kept.unit.length == LengthUnit::None && unit != LengthUnit::None)
        kept.unit = {unit, UnitPower(quantity), nullptr};
    }
    WriteResult(cell, solved.value()[quantity], kept);
  }
  m_last = m_attempt;
  m_last->results = solved.value();
  // After the row is written, so that the notes stay with the cells' new text.
  for (int i = 0; i < 2; ++i)
    AddNote(given[i].note, DigitsNote(m_view.GetCellText(cells[i]), CellQuantity(cells[i])));
  note();
  for (const ComputedQuantity& computed : VariantOf(variant).computed) {
    const int cell = CellIndex(variant, computed.quantity);
    const std::string digits = DigitsNote(m_view.GetCellText(cell), computed.quantity);
    if (!digits.empty()) m_view.NoteGiven(cell, digits);
  }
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

void FormLogic::WriteResult(int cell, double value, const GivenReading& reading) {
  m_view.SetCellText(cell, FormatResult(value, m_format));
  m_written[cell] = Written{m_view.GetCellText(cell), reading};
}

std::pair<GivenReading, bool> FormLogic::ReadCell(int cell) const {
  const std::string text = m_view.GetCellText(cell);
  const FormView::CellEdits edits = m_view.GetCellEdits(cell);
  if (const auto& written = m_written[cell]; written && !edits.edited && written->text == text) {
    return {written->reading, true};
  }
  GivenReading reading = ReadGiven(text, CellQuantity(cell), m_format);
  if (edits.cut) NoteCut(reading, CellQuantity(cell));
  return {reading, false};
}

}  // namespace velmira
