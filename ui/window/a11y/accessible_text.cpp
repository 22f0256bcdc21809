// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/a11y/accessible_text.h"

#include <QRect>
#include <algorithm>

#include "ui/form/texts.h"

namespace velmira {

QString AccessibleText::text(int startOffset, int endOffset) const {
  const QString all = AllText();
  const int size = static_cast<int>(all.size());
  const int start = std::clamp(startOffset, 0, size);
  const int end = endOffset < 0 ? size : std::clamp(endOffset, start, size);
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

void AccessibleText::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void AccessibleText::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) Deselect();
}

void AccessibleText::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) Select(startOffset, endOffset);
}

int AccessibleText::cursorPosition() const { return 0; }

void AccessibleText::setCursorPosition(int position) { MoveCaret(position); }

QRect AccessibleText::characterRect(int) const { return {}; }

int AccessibleText::offsetAtPoint(const QPoint&) const { return -1; }

void AccessibleText::scrollToSubstring(int, int) {}

void AccessibleText::Selected(int*, int*) const {}

void AccessibleText::Select(int, int) {}

void AccessibleText::Deselect() {}

void AccessibleText::MoveCaret(int) {}

int AccessibleText::Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

AccessibleTextWidget::AccessibleTextWidget(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

void* AccessibleTextWidget::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

}  // namespace velmira
