// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window "Решение": the worked solution of the last calculation beside a
// drawing of the cylinder and its two base formulas. The main window makes it
// on first use and fills it each time it is shown.

#include <QDialog>
#include <vector>

#include "ui/form/solution_text.h"

class QTextEdit;

namespace velmira {

class SolutionWindow : public QDialog {
  Q_OBJECT

 public:
  explicit SolutionWindow(QWidget* parent = nullptr);

  void ShowLines(const std::vector<SolutionLine>& lines);

  QTextEdit* solutionText() const { return m_text; }

 private:
  QTextEdit* m_text = nullptr;
};

// Where the window opens: its own size, made smaller where the screen has no
// room for it (but not below its minimum), beside the main window where there
// is room, so that the grid stays in view; otherwise over the main window's
// middle. All in the screen's logical pixels.
QRect SolutionPlace(QSize wanted, QSize minimum, const QRect& mainFrame, const QRect& available);

// A line as rich text: the root's bar as an overline over what it covers.
QString LineHtml(const SolutionLine& line);

}  // namespace velmira
