// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one window. It lays out its controls from fixed tables, hands
// every click to FormLogic and lets FormLogic work on the cells through the
// FormView interface. Beside its controls it keeps only what it shows: the
// fault box while it is open, the notes on givens, the solution.

#include <QWidget>
#include <array>

#include "calc/cylinder.h"
#include "calc/number_text.h"
#include "calc/regional_format.h"
#include "ui/form/form_logic.h"
#include "ui/form/form_view.h"
#include "ui/form/grid.h"
#include "ui/window/layout.h"
#include "ui/window/value_cell.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace velmira {

class Announcer;
class NoticeBalloon;
class SolutionWindow;

// The caption: the publisher's web address and two blanks before the title,
// or the title alone when there is no address.
QString WindowCaption(const QString& publisherUrl);

class MainForm : public QWidget, public FormView {
  Q_OBJECT

 public:
  // The format is read once, at start; tests pass their own.
  explicit MainForm(NumberFormat format = UserNumberFormat(), QWidget* parent = nullptr);
  ~MainForm() override;

  // Once, after construction and before the window takes input.
  void OnLoad();

  // FormView
  std::string GetCellText(int cell) const override;
  void SetCellText(int cell, std::string_view text) override;
  void SetCellLocked(int cell, bool locked) override;
  void SelectOption(int option) override;
  void ReportFault(CalculationFault fault) override;
  void NoteGiven(int cell, std::string_view note) override;

  const FormLogic& Logic() const { return m_logic; }

  // Opens the window "Решение" for the last calculation (F1, and every
  // cell's menu); it is made on first use, so that start-up does not pay for it.
  void ShowSolution();

  // The control arrays, indexed as in the layout tables.
  QLabel* label1(int index) const { return Label1.at(index); }
  QRadioButton* option1(int index) const { return Option1.at(index); }
  ValueCell* text2(int index) const { return Text2.at(index); }
  QPushButton* command1(int index) const { return Command1.at(index); }
  QPlainTextEdit* text1() const { return Text1[0]; }
  // The notes about givens not read as they stand; hidden when there are none.
  QLabel* notice() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The steps of construction, in their order.
  void CreateLabels();
  void CreateOptions();
  void CreateCells();
  void CreateCommands();
  void CreateDescription();
  void ChainTabOrder();
  void CreateNoticeAndAnnouncer();
  void ConnectControls();

  // One handler per control array and event.
  void Option1Click(int index);
  void Command1Click(int index);
  void Text2ReturnPressed(int index);
  void ShowCellMenu(int cell, const QPoint& globalPos);
  QString RowText(int cell) const;  // the four quantities of the cell's row
  void RefreshSolution();
  // Says the results of the calculation, or that there are none now, to a
  // screen reader.
  void TellResults();
  void ForgetNote(int cell);
  void ForgetNotes();
  void ShowNotes();

  std::array<QLabel*, kLabelCount> Label1{};
  std::array<QRadioButton*, kVariantCount> Option1{};
  std::array<ValueCell*, kCellCount> Text2{};
  std::array<QPushButton*, kCommandCount> Command1{};
  std::array<QPlainTextEdit*, 1> Text1{};
  QButtonGroup* m_optionGroup = nullptr;
  QButtonGroup* m_commandGroup = nullptr;
  QMessageBox* m_faultBox = nullptr;  // made on the first fault
  NoticeBalloon* m_notice = nullptr;
  Announcer* m_announcer = nullptr;
  std::array<QString, kCellCount> m_notes;  // empty for a cell without a note
  bool m_holdNotes = false;                 // during a command
  bool m_notesHeld = false;                 // a change to show after it
  // Made when first shown.
  SolutionWindow* m_solution = nullptr;
  // The solution's unit, kept while the program runs.
  LengthUnit m_solutionUnit = LengthUnit::None;

  FormLogic m_logic;
};

}  // namespace velmira
