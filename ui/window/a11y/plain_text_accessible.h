// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology sees of a plain text box that only shows text
// (the task description): its lines as they are drawn and its whole text as
// one run in Bulgarian. Qt's own interface for the box tells no language,
// and it cannot be wrapped: Qt hands it out only through its cache, under the
// very widget a wrapper would have to stand for. Nothing is written over the
// accessibility bus; the window's plain text boxes are all read-only.

#include <QAccessibleWidget>

class QPlainTextEdit;

namespace velmira {

class PlainTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit PlainTextAccessible(QPlainTextEdit* edit);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text t) const override;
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
  // Lines as drawn, where the box wraps them; every other boundary as Qt
  // finds it in the text.
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  QPlainTextEdit* edit() const;
  int Clamped(int offset) const;
  // The drawn line that holds `offset`, with the line break after it.
  void LineAt(int offset, int* startOffset, int* endOffset) const;
};

}  // namespace velmira
