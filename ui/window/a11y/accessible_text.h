// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every text interface of ours shares, written once: the span that
// text(start, end) asks for, the whole text as one run in Bulgarian (so that
// a screen reader reads it to its end and can pick a voice), and a text that
// is read only, with no selection, no caret and no geometry, unless a class
// says otherwise. The span a reader asks for, and the selection and caret it
// sets, pass through here before they reach a widget, taken into the text,
// so that no class below does arithmetic on a client's offsets. A class
// keeps only what differs: where its text comes from, and a selection and
// caret where it has them.

#include <QAccessibleWidget>

namespace velmira {

class AccessibleText : public QAccessibleTextInterface {
 public:
  // An offset out of the text is taken to its nearest end; an end of -1 is
  // the text's end.
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // Selection and caret: the first selection only, through the hooks below.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;

  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;

 protected:
  // The whole text that the interface shows.
  virtual QString AllText() const = 0;
  // The selection, left at 0 and 0 where there is none.
  virtual void Selected(int* startOffset, int* endOffset) const;
  // Offsets within the text, the end never before the start.
  virtual void Select(int startOffset, int endOffset);
  virtual void Deselect();
  // A position within the text.
  virtual void MoveCaret(int position);

  // `offset` taken into the text, between its start and its end.
  int Clamped(int offset) const;
  // The span from `startOffset` to `endOffset` taken into the text, its end
  // never before its start; an end of -1 is the text's end. Any two ints a
  // client sends give a span whose length is an int.
  void ClampSpan(int* startOffset, int* endOffset) const;
};

// A widget's interface that offers the text interface above.
class AccessibleTextWidget : public QAccessibleWidget, public AccessibleText {
 public:
  AccessibleTextWidget(QWidget* widget, QAccessible::Role role);

  void* interface_cast(QAccessible::InterfaceType type) override;
  using AccessibleText::text;
  using QAccessibleWidget::text;
};

}  // namespace velmira
