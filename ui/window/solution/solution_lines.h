// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of a solution, one list item each, so that the arrow keys go
// line by line; and what a screen reader gets of them: each line named and
// given as text in its spoken form, in Bulgarian, the current one focused.
// Qt's own list items have no text and no language.

#include <QAccessibleWidget>
#include <QListWidget>
#include <map>

#include "ui/form/solution/solution_text.h"

namespace velmira {

class SolutionLines : public QListWidget {
  Q_OBJECT

 public:
  // The line as the eye reads it, without its indent: the item's text.
  static constexpr int kWrittenRole = Qt::UserRole;

  explicit SolutionLines(QWidget* parent = nullptr);

  // Empties the list; its lines' accessible interfaces go with them.
  void ClearLines();
  // The rows a user sees, top to bottom.
  std::vector<int> VisibleRows() const;

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void focusInEvent(QFocusEvent* event) override;
};

// Adds a line at the end: indented under its heading, bold as a heading,
// said in words.
void AddSolutionLine(QListWidget* list, const SolutionLine& line);

class SolutionLinesAccessible : public QAccessibleWidget {
 public:
  explicit SolutionLinesAccessible(SolutionLines* list);
  ~SolutionLinesAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* focusChild() const override;

  SolutionLines* lines() const;
  // Drops the lines' interfaces, when the list is filled anew.
  void Forget();

 private:
  mutable std::map<int, QAccessible::Id> m_children;  // by row
};

}  // namespace velmira
