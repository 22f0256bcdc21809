// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The behaviour of the main window, free of any toolkit: the selected variant
// and the three event handlers, which work on the window through FormView.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "calc/cylinder.h"
#include "calc/number_text.h"
#include "ui/form/form_view.h"
#include "ui/form/given_reading.h"
#include "ui/form/grid.h"
#include "ui/form/length_unit.h"

namespace velmira {

enum class Command : int { Calculate = 0, Clear = 1 };

// The givens of a calculation, as they were read from the cells and brought
// to the row's unit.
struct Calculation {
  VariantIndex variant = 0;
  double first = 0.0;
  double second = 0.0;
  // The row's unit: the one chosen, else the first one typed; None for none.
  LengthUnit unit = LengthUnit::None;
  // Each given exactly, in the row's unit, and as it was typed.
  std::array<SolutionGiven, 2> givens;
  // The row's four values, as the cells show them rounded; only once solved.
  CylinderValues results = {};
};

class FormLogic {
 public:
  FormLogic(FormView& view, NumberFormat format);

  // Once, after the window is created and before it takes input.
  void OnLoad();
  // Option1(k): selects variant k, empties the grid and opens row k.
  void OnOptionClick(int option);
  // Command1(k): 0 calculates, 1 clears, anything else does nothing.
  void OnCommandClick(int command);
  // The unit chosen for the solution, None for none: every given is brought
  // to it. Where the grid still shows the last calculation, it is worked
  // again in that unit.
  void ChooseUnit(LengthUnit unit);

  std::int16_t CurrentVariant() const { return m_currentVariant; }
  // Nothing before the first calculation, and after a fault, a clear or a
  // change of variant: what the grid shows then is no calculation's result.
  const std::optional<Calculation>& LastCalculation() const { return m_last; }
  // The givens of the last calculation whose cells read as numbers, also
  // where the solver then failed on them: what a solution explains.
  const std::optional<Calculation>& LastAttempt() const { return m_attempt; }
  const NumberFormat& Format() const { return m_format; }
  // The given cell that the last reported fault is about: the one that could
  // not be read, or the one whose value leads to the solver's fault.
  int FaultCell() const { return m_faultCell; }

 private:
  void Calculate();
  void ClearCells();
  void EmptyCell(int cell);
  void WriteResult(int cell, double value, const GivenReading& reading);
  // The cell's given, and whether it is one the program wrote itself.
  std::pair<GivenReading, bool> ReadCell(int cell) const;
  bool ShowsLastCalculation() const;

  // What the program itself last wrote into a cell, as the view hands it
  // back, and the value behind it. A given the user has not edited since
  // counts as that value, unrounded, so that calculating again gives the same
  // results; once edited, even back to the same text, it is read as typed.
  // A given keeps how it was read, with its unit or the row's, so that
  // working it again in another unit converts it as typed.
  struct Written {
    std::string text;
    GivenReading reading;
  };

  FormView& m_view;
  NumberFormat m_format;
  std::int16_t m_currentVariant = 0;
  std::array<std::optional<Written>, kCellCount> m_written;
  std::optional<Calculation> m_last;
  std::optional<Calculation> m_attempt;
  LengthUnit m_chosenUnit = LengthUnit::None;
  int m_faultCell = 0;
};

}  // namespace velmira
