// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/a11y/plain_text_accessible.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace velmira {
namespace {

// Exposes the text, selection, caret and drawn lines of a QPlainTextEdit. Offsets are document
// positions, which match indexes into the plain text because a paragraph's break counts as one
// character. Line queries rest on LineAt: the before and after queries find the current line
// through textAtOffset, then ask again just outside its edge. Other boundaries go to Qt's own
// search. Selection and caret changes are made on a copy of the text cursor and take effect only
// once it is set back on the widget.
QAccessibleInterface* Create(const QString& className, QObject* object) {
  if (className != QLatin1String(QPlainTextEdit::staticMetaObject.className())) return nullptr;
  return new PlainTextAccessible(static_cast<QPlainTextEdit*>(object));
}

}  // namespace

PlainTextAccessible::PlainTextAccessible(QPlainTextEdit* edit)
    : AccessibleTextWidget(edit, QAccessible::EditableText) {}

QPlainTextEdit* PlainTextAccessible::edit() const { return static_cast<QPlainTextEdit*>(widget()); }

QString PlainTextAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return edit()->toPlainText();
  return QAccessibleWidget::text(t);
}

QAccessible::State PlainTextAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = edit()->isReadOnly();
  state.editable = !state.readOnly;
  state.multiLine = true;
  state.selectableText = true;
  return state;
}

QString PlainTextAccessible::AllText() const { return edit()->toPlainText(); }

void PlainTextAccessible::Selected(int* startOffset, int* endOffset) const {
  const QTextCursor cursor = edit()->textCursor();
  // Without a selection the cursor would give its own position for both ends; returning keeps the
  // caller's zeros.
  if (!cursor.hasSelection()) return;
  *startOffset = cursor.selectionStart();
  *endOffset = cursor.selectionEnd();
}

void PlainTextAccessible::Deselect() {
  QTextCursor cursor = edit()->textCursor();
  cursor.clearSelection();
  edit()->setTextCursor(cursor);
}

void PlainTextAccessible::Select(int startOffset, int endOffset) {
  QTextCursor cursor = edit()->textCursor();
  cursor.setPosition(startOffset);
  // The first call moved anchor and caret together; this one moves the caret alone, so it ends up
  // at the end of the selection.
  cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
  edit()->setTextCursor(cursor);
}

int PlainTextAccessible::cursorPosition() const { return edit()->textCursor().position(); }

void PlainTextAccessible::MoveCaret(int position) {
  QTextCursor cursor = edit()->textCursor();
  cursor.setPosition(position);
  edit()->setTextCursor(cursor);
}

// Expects an offset from 0 to the text's length, which textAtOffset checks before calling.
void PlainTextAccessible::LineAt(int offset, int* startOffset, int* endOffset) const {
  const QTextBlock block = edit()->document()->findBlock(offset);
  // A paragraph not laid out yet reads as one line; the window lays out all
  // of its description before it is first shown.
  const QTextLayout* layout = block.layout();
  // A layout counts positions from the start of its block, not of the document.
  const QTextLine line = layout->lineForTextPosition(offset - block.position());
  // In "ab", break, "cd", the first block starts at 0 with length 3, so its line ends at 3 and
  // holds the break. The second starts at 3, also with length 3, and its end of 6 is cut to 5 by
  // the last step below.
  const int blockEnd = block.position() + block.length();  // after its line break
  if (!line.isValid()) {
    *startOffset = block.position();
    *endOffset = blockEnd;
  } else {
    *startOffset = block.position() + line.textStart();
    *endOffset =
        line.lineNumber() == layout->lineCount() - 1 ? blockEnd : *startOffset + line.textLength();
  }
  // The document's last block has no line break of its own.
  *endOffset = std::min(*endOffset, characterCount());
}

QString PlainTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
  if (boundaryType != QAccessible::LineBoundary) {
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
  }
  const int count = characterCount();
  if (offset == -1) offset = count;  // the end, as everywhere in Qt's interface
  // An offset equal to the length is allowed, since the caret can stand after the last character.
  if (offset < 0 || offset > count) {
    *startOffset = *endOffset = -1;
    return {};
  }
  LineAt(offset, startOffset, endOffset);
  return text(*startOffset, *endOffset);
}

QString PlainTextAccessible::textBeforeOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const {
  if (boundaryType != QAccessible::LineBoundary) {
    return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
  }
  int start = 0;
  int end = 0;
  textAtOffset(offset, boundaryType, &start, &end);
  // Catches both the first line, which starts at 0, and the -1 that marks a refused offset.
  if (start <= 0) {
    *startOffset = *endOffset = -1;
    return {};
  }
  // The character just before this line belongs to the line above, so its offset finds that line.
  return textAtOffset(start - 1, boundaryType, startOffset, endOffset);
}

QString PlainTextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
  if (boundaryType != QAccessible::LineBoundary) {
    return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
  }
  int start = 0;
  int end = 0;
  textAtOffset(offset, boundaryType, &start, &end);
  // A start of -1 marks a refused offset; an end at the text's length leaves no character to
  // return.
  if (start < 0 || end >= characterCount()) {
    *startOffset = *endOffset = -1;
    return {};
  }
  // The end is exclusive, so it is already the first offset of the next line.
  return textAtOffset(end, boundaryType, startOffset, endOffset);
}

QRect PlainTextAccessible::characterRect(int offset) const {
  const QString all = edit()->toPlainText();
  // Here the text's length is refused, unlike in textAtOffset: no character stands there to
  // measure.
  if (offset < 0 || offset >= all.size()) return {};
  QTextCursor cursor(edit()->document());
  cursor.setPosition(offset);
  // The caret's place before the character, in the viewport, scrolled.
  const QRect caret = edit()->cursorRect(cursor);
  // The caret rectangle is in viewport coordinates, while accessibility clients work in screen
  // coordinates. A caret has no character's width, so the width comes from the font.
  return {edit()->viewport()->mapToGlobal(caret.topLeft()),
          QSize(edit()->fontMetrics().horizontalAdvance(all.at(offset)), caret.height())};
}

int PlainTextAccessible::offsetAtPoint(const QPoint& point) const {
  return edit()->cursorForPosition(edit()->viewport()->mapFromGlobal(point)).position();
}

void RegisterPlainTextAccessible() { QAccessible::installFactory(&Create); }

}  // namespace velmira
