// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the form logic needs of a window: the 24 value cells, the option group
// and ways to tell the user of a failed calculation and of a misread number. The Qt window
// implements it; tests implement it in memory.

#include <string>
#include <string_view>

#include "calc/fault.h"

namespace velmira {

class FormView {
 public:
  virtual ~FormView() = default;

  // Cell texts are UTF-8.
  virtual std::string GetCellText(int cell) const = 0;
  virtual void SetCellText(int cell, std::string_view text) = 0;
  // A locked cell shows its text and takes the focus but refuses edits.
  virtual void SetCellLocked(int cell, bool locked) = 0;
  virtual void SelectOption(int option) = 0;
  virtual void ReportFault(CalculationFault fault) = 0;
  // After a calculation that read a given typed with a decimal comma ("2,5"
  // reads as 2): tells the user, at that cell and without stopping them,
  // what the number was read as (`readAs`, as it would be typed: "2") and
  // that typed numbers take a period.
  virtual void NoteDecimalComma(int cell, std::string_view readAs) = 0;
};

}  // namespace velmira
