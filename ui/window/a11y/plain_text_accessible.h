// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology sees of a plain text box that only shows text
// (the task description): its lines as they are drawn and its whole text as
// one run in Bulgarian. Qt's own interface for the box tells no language,
// and it cannot be wrapped: Qt hands it out only through its cache, under the
// very widget a wrapper would have to stand for. Nothing is written over the
// accessibility bus; the window's plain text boxes are all read-only.

#include "ui/window/a11y/accessible_text.h"

class QPlainTextEdit;

namespace velmira {

class PlainTextAccessible : public AccessibleTextWidget {
 public:
  explicit PlainTextAccessible(QPlainTextEdit* edit);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;

  // QAccessibleTextInterface
  using AccessibleText::text;
  int cursorPosition() const override;
  // Lines as drawn, where the box wraps them; every other boundary as Qt
  // finds it in the text.
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  // scrollToSubstring does nothing: not by moving the caret, which is the
  // reader's; Qt's own interface for the box does not scroll either.

 protected:
  QString AllText() const override;
  void Selected(int* startOffset, int* endOffset) const override;
  void Select(int startOffset, int endOffset) override;
  void Deselect() override;
  void MoveCaret(int position) override;

 private:
  QPlainTextEdit* edit() const;
  // The drawn line that holds `offset`, with the line break after it.
  void LineAt(int offset, int* startOffset, int* endOffset) const;
};

void RegisterPlainTextAccessible();

}  // namespace velmira
