// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology sees of a value cell: its whole text as one run
// in Bulgarian, its name as quantity and row, its value, whether it takes
// typing, and writes over the accessibility bus only where the keyboard may
// write too. Qt's own line-edit interface reports runs of no length, which
// end a screen reader's reading early, and writes into any cell.

#include "ui/window/a11y/accessible_cell.h"
#include "ui/window/a11y/accessible_text.h"

class QLineEdit;

namespace velmira {

class ValueCellAccessible : public AccessibleTextWidget, public QAccessibleEditableTextInterface {
 public:
  ValueCellAccessible(QLineEdit* edit, AccessibleCell* cell);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text t) const override;
  using AccessibleText::text;
  void setText(QAccessible::Text t, const QString& text) override;
  QAccessible::State state() const override;

  // QAccessibleTextInterface
  int cursorPosition() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;

  // QAccessibleEditableTextInterface: refused where the keyboard is.
  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

 protected:
  QString AllText() const override;
  void Selected(int* startOffset, int* endOffset) const override;
  void Select(int startOffset, int endOffset) override;
  void Deselect() override;
  void MoveCaret(int position) override;

 private:
  QLineEdit* edit() const;
  bool TakesTyping() const;
  void Write(const QString& text);

  AccessibleCell* m_cell;
};

void RegisterValueCellAccessible();

}  // namespace velmira
