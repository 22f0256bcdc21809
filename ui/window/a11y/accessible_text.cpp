// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/a11y/accessible_text.h"

#include <QRect>
#include <algorithm>

#include "ui/form/texts.h"

namespace velmira {

// Answers Qt's text queries from one string, AllText(), and passes selection and caret requests to
// hooks that do nothing until a class overrides them. Offsets for Select and MoveCaret go through
// ClampSpan or Clamped first, so a hook receives positions inside the text. Nothing is cached: the
// text and its length are asked for anew, so answers follow the widget's present content. With
// "abcde", text(3, 99) clamps to 3 and 5 and gives "de".
QString AccessibleText::text(int startOffset, int endOffset) const {
  const QString all = AllText();
  int start = startOffset;
  int end = endOffset;
  ClampSpan(&start, &end);
  return all.mid(start, end - start);
}

int AccessibleText::characterCount() const { return static_cast<int>(AllText().size()); }

// One run over the whole text, whatever the offset asked about.
QString AccessibleText::attributes(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  // Qt's bridge reads "name:value;" pairs.
  return QStringLiteral("language:") + QString::fromUtf8(kTextLanguage) + QLatin1Char(';');
}

void AccessibleText::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex == 0) Selected(startOffset, endOffset);
}

int AccessibleText::selectionCount() const {
  int start = 0;
  int end = 0;
  Selected(&start, &end);
  return end > start ? 1 : 0;
}

// One selection at most is kept, so adding one replaces the current selection.
void AccessibleText::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void AccessibleText::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) Deselect();
}

void AccessibleText::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  ClampSpan(&startOffset, &endOffset);
  Select(startOffset, endOffset);
}

int AccessibleText::cursorPosition() const { return 0; }

void AccessibleText::setCursorPosition(int position) { MoveCaret(Clamped(position)); }

QRect AccessibleText::characterRect(int) const { return {}; }

int AccessibleText::offsetAtPoint(const QPoint&) const { return -1; }

void AccessibleText::scrollToSubstring(int, int) {}

// Leaves both outputs untouched, which is why the callers set them to 0 first.
void AccessibleText::Selected(int*, int*) const {}

void AccessibleText::Select(int, int) {}

void AccessibleText::Deselect() {}

void AccessibleText::MoveCaret(int) {}

int AccessibleText::Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

void AccessibleText::ClampSpan(int* startOffset, int* endOffset) const {
  // In 64 bits, so that no sum or difference of a client's ints overflows.
  const qint64 size = characterCount();
  const qint64 start = std::clamp<qint64>(*startOffset, 0, size);
  // Only -1 means the text's end. The clamped start is the lower bound, so in a text of 5 a span
  // from 4 to 2 becomes the empty span 4 to 4.
  const qint64 end = *endOffset == -1 ? size : std::clamp<qint64>(*endOffset, start, size);
  *startOffset = static_cast<int>(start);
  *endOffset = static_cast<int>(end);
}

AccessibleTextWidget::AccessibleTextWidget(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

void* AccessibleTextWidget::interface_cast(QAccessible::InterfaceType type) {
  // The cast picks the address of the text interface base; the caller gets a bare void pointer and
  // could not adjust it.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

}  // namespace velmira
