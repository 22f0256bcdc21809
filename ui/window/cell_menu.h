// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The right-click menu of a value cell, in Bulgarian like the rest of the
// window. A result cell is disabled, so the window opens the menu for it.

#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "calc/cylinder.h"

class QLineEdit;
class QMenu;
class QWidget;

namespace velmira {

// A row's four quantities as labelled lines, "R = 1,000" to "V = 10,000",
// each as its cell shows it, ready to paste into a document.
QString RowClipboardText(const std::array<QString, kQuantityCount>& cellTexts);

struct CellMenuActions {
  std::function<void()> copyRow;
  std::function<void()> showSolution;
  std::function<void()> showTask;
  bool rowHasText = true;  // an empty row has nothing to copy
};

// A result cell's menu copies its text; a given cell's holds the usual edit
// actions. Both then copy the row, open the solution and open a task of
// the pupil's own.
std::unique_ptr<QMenu> CreateCellMenu(QLineEdit* cell, bool result, QWidget* parent,
                                      const CellMenuActions& actions);

}  // namespace velmira
