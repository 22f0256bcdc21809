// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology sees of a value cell: its whole text as one run
// in Bulgarian, its name as quantity and row, its value, whether it takes
// typing, and writes over the accessibility bus only where the keyboard may
// write too. Qt's own line-edit interface reports runs of no length, which
// end a screen reader's reading early, and writes into any cell.

#include <QAccessibleWidget>

namespace velmira {

class ValueCell;

class ValueCellAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
 public:
  explicit ValueCellAccessible(ValueCell* cell);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text t, const QString& text) override;
  QAccessible::State state() const override;

  // QAccessibleTextInterface
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // QAccessibleEditableTextInterface: refused where the keyboard is.
  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

 private:
  ValueCell* cell() const;
  bool TakesTyping() const;
  void Write(const QString& text);
};

}  // namespace velmira
