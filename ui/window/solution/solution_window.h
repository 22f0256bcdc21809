// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window "Решение": the solution of the last calculation as a pupil
// writes it, line by line, with the program's own steps in a section closed
// by default, beside a drawing of the cylinder and its two base formulas.
// The main window makes it on first use and fills it each time it is shown.

#include <QDialog>
#include <memory>
#include <vector>

#include "ui/form/length_unit.h"
#include "ui/form/solution/school_solution.h"

class QBoxLayout;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLayout;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTextDocument;

namespace velmira {

class Announcer;
class CylinderDrawing;
class SolutionLines;

class SolutionWindow : public QDialog {
  Q_OBJECT

 public:
  explicit SolutionWindow(QWidget* parent = nullptr);

  void ShowSolution(const SchoolSolution& solution);
  // What to do, when there is no calculation to show.
  void ShowLines(const std::vector<SolutionLine>& lines);

  void SetUnit(LengthUnit unit);  // without unitChosen

  // The solution as it is shown, one line per line, as "Копирай решението"
  // copies it; the program's steps only while their section is open.
  QString PlainText() const;
  // The solution and the drawing, as "Печат…" prints them.
  std::unique_ptr<QTextDocument> PrintedDocument() const;

  SolutionLines* lines() const { return m_lines; }
  QComboBox* unitChoice() const { return m_unit; }
  QPushButton* copyButton() const { return m_copy; }
  QPushButton* printButton() const { return m_print; }
  bool StepsOpen() const { return m_stepsOpen; }
  Announcer* announcer() const { return m_announcer; }

 signals:
  void unitChosen(LengthUnit unit);
  // F2: the pupil wants the window "Задача с цилиндър".
  void taskRequested();

 public slots:
  void reject() override;  // refused behind a modal box

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The steps of construction, in their order.
  QLayout* CreateUnitChoice();  // the unit's label and list, in a row
  void CreateCopyAndPrint();
  void CreateLines();
  void CreateSide();  // the drawing, its two formulas and its legend
  QDialogButtonBox* CreateButtons();
  void LayOut(QLayout* tools, QWidget* buttons);
  void ChainTabOrder(QWidget* close);

  void Fill();
  void AddDrawingLine();
  void ToggleSteps(QListWidgetItem* item);
  void ShowStepsState();
  void Print();

  SolutionLines* m_lines = nullptr;
  QComboBox* m_unit = nullptr;
  QPushButton* m_copy = nullptr;
  QPushButton* m_print = nullptr;
  QBoxLayout* m_columns = nullptr;
  QWidget* m_side = nullptr;
  CylinderDrawing* m_drawing = nullptr;
  QLabel* m_legend = nullptr;
  Announcer* m_announcer = nullptr;  // confirms what a key did
  std::vector<SolutionLine> m_solution;
  std::vector<SolutionLine> m_steps;
  QListWidgetItem* m_stepsItem = nullptr;
  bool m_stepsOpen = false;
};

// Where the window opens, in the screen's logical pixels: its own size
// beside the main window where there is room, else below or above it, else
// narrower and as tall as the screen beside it, so that the grid stays in
// view; only where even that is too narrow, over the main window's middle.
QRect SolutionPlace(QSize wanted, QSize minimum, const QRect& mainFrame, const QRect& available);

}  // namespace velmira
