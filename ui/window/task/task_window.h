// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window "Задача с цилиндър": a field and a "търси се" mark for each of
// the ten quantities, a relation's field and two relations in words; it hands
// "Изчисли" and "Изчисти" to TaskForm and shows what it reports beside the
// fields: the solution's lines and a drawing of the cylinder with the task's
// givens marked, which it copies and prints as "Решение" does. The main
// window makes it on first use.

#include <QDialog>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "calc/number_text.h"
#include "ui/form/task/task_form.h"
#include "ui/form/task/task_view.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QTextDocument;

namespace velmira {

class Announcer;
class CylinderDrawing;
class NoticeBalloon;
class SolutionLines;
class ValueCell;

class TaskWindow : public QDialog, public TaskView {
  Q_OBJECT

 public:
  explicit TaskWindow(NumberFormat format, QWidget* parent = nullptr);
  ~TaskWindow() override;

  // TaskView
  std::string GetFieldText(TaskQuantity q) const override;
  void SetFieldText(TaskQuantity q, std::string_view text) override;
  bool IsSought(TaskQuantity q) const override;
  void SetSought(TaskQuantity q, bool sought) override;
  std::string GetRelationText() const override;
  void SetRelationText(std::string_view text) override;
  bool IsChecked(TaskCheck check) const override;
  void SetChecked(TaskCheck check, bool checked) override;
  void NoteField(TaskQuantity q, std::string_view note) override;
  void NoteRelation(std::string_view note) override;
  void ForgetNotes() override;
  void ShowReport(const TaskReport& report) override;

  const TaskForm& Form() const { return m_form; }

  ValueCell* field(TaskQuantity q) const { return m_fields.at(IndexOf(q)); }
  QCheckBox* soughtBox(TaskQuantity q) const { return m_sought.at(IndexOf(q)); }
  ValueCell* relationField() const { return m_relation; }
  QCheckBox* checkBox(TaskCheck check) const {
    return m_checks.at(static_cast<std::size_t>(check));
  }
  QPushButton* calculateButton() const { return m_calculate; }
  QPushButton* clearButton() const { return m_clear; }
  QLabel* outcome() const { return m_outcome; }
  SolutionLines* lines() const { return m_lines; }
  CylinderDrawing* drawing() const { return m_drawing; }
  QPushButton* copyButton() const { return m_copy; }
  QPushButton* printButton() const { return m_print; }
  Announcer* announcer() const { return m_announcer; }

  // The solution as "Копирай решението" copies it, a line per line.
  QString PlainText() const;
  // The solution and the drawing, as "Печат…" prints them.
  std::unique_ptr<QTextDocument> PrintedDocument() const;
  // The notes on fields not read as they stand; hidden when there are none.
  QLabel* notice() const;

 public slots:
  void reject() override;  // refused behind a modal box

 private:
  void CreateFields();
  void Calculate();
  void Clear();
  void ForgetNote(ValueCell* field);
  void ShowNotes();

  std::array<ValueCell*, kTaskQuantityCount> m_fields{};
  std::array<QCheckBox*, kTaskQuantityCount> m_sought{};
  ValueCell* m_relation = nullptr;
  std::array<QCheckBox*, kTaskCheckCount> m_checks{};
  QPushButton* m_calculate = nullptr;
  QPushButton* m_clear = nullptr;
  QLabel* m_outcome = nullptr;
  SolutionLines* m_lines = nullptr;
  CylinderDrawing* m_drawing = nullptr;
  QPushButton* m_copy = nullptr;
  QPushButton* m_print = nullptr;
  std::vector<SolutionLine> m_solution;  // as shown
  NoticeBalloon* m_notice = nullptr;
  Announcer* m_announcer = nullptr;
  std::map<ValueCell*, QString> m_notes;  // in the order of the fields
  QGridLayout* m_grid = nullptr;

  TaskForm m_form;
};

}  // namespace velmira
