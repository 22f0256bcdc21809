// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/a11y/value_cell_accessible.h"

#include <QFontMetrics>
#include <algorithm>

#include "ui/window/a11y/language_run.h"
#include "ui/window/a11y/text_span.h"
#include "ui/window/value_cell.h"

namespace velmira {

ValueCellAccessible::ValueCellAccessible(ValueCell* cell)
    : QAccessibleWidget(cell, QAccessible::EditableText) {}

ValueCell* ValueCellAccessible::cell() const { return static_cast<ValueCell*>(widget()); }

void* ValueCellAccessible::interface_cast(QAccessible::InterfaceType type) {
  switch (type) {
    case QAccessible::TextInterface: return static_cast<QAccessibleTextInterface*>(this);
    // Offered always, so that a client that asked once still finds it after
    // the cell is unlocked; the writes themselves are refused while locked.
    case QAccessible::EditableTextInterface:
      return static_cast<QAccessibleEditableTextInterface*>(this);
    default: return QAccessibleWidget::interface_cast(type);
  }
}

QString ValueCellAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name: return widget()->accessibleName();
    // Not the tooltip, which Qt would take in its place: the typing hint is
    // for the eye, a screen reader would say it at every visit.
    case QAccessible::Description: return cell()->spokenDescription();
    case QAccessible::Value: return cell()->text();
    default: return QAccessibleWidget::text(t);
  }
}

void ValueCellAccessible::setText(QAccessible::Text t, const QString& text) {
  if (t == QAccessible::Value) Write(text);
}

QAccessible::State ValueCellAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  const bool typing = TakesTyping();
  state.editable = typing;
  state.readOnly = !typing;
  state.selectableText = true;
  return state;
}

bool ValueCellAccessible::TakesTyping() const {
  return cell()->isEnabled() && !cell()->isReadOnly();
}

void ValueCellAccessible::Write(const QString& text) {
  if (!TakesTyping()) return;
  cell()->WriteAsTyped(text);
}

void ValueCellAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0 || !cell()->hasSelectedText()) return;
  *startOffset = cell()->selectionStart();
  *endOffset = *startOffset + cell()->selectionLength();
}

int ValueCellAccessible::selectionCount() const { return cell()->hasSelectedText() ? 1 : 0; }

void ValueCellAccessible::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void ValueCellAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) cell()->deselect();
}

void ValueCellAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  cell()->setSelection(startOffset, endOffset - startOffset);
}

int ValueCellAccessible::cursorPosition() const { return cell()->cursorPosition(); }

void ValueCellAccessible::setCursorPosition(int position) { cell()->setCursorPosition(position); }

QString ValueCellAccessible::text(int startOffset, int endOffset) const {
  return TextSpan(cell()->text(), startOffset, endOffset);
}

int ValueCellAccessible::characterCount() const { return static_cast<int>(cell()->text().size()); }

QRect ValueCellAccessible::characterRect(int offset) const {
  const QString all = cell()->text();
  if (offset < 0 || offset >= all.size()) return {};
  const QRect local = cell()->CharacterRect(offset);
  return {cell()->mapToGlobal(local.topLeft()), local.size()};
}

int ValueCellAccessible::offsetAtPoint(const QPoint& point) const {
  return cell()->cursorPositionAt(cell()->mapFromGlobal(point));
}

void ValueCellAccessible::scrollToSubstring(int, int) {}

QString ValueCellAccessible::attributes(int, int* startOffset, int* endOffset) const {
  return WholeTextAttributes(characterCount(), startOffset, endOffset);
}

void ValueCellAccessible::deleteText(int startOffset, int endOffset) {
  replaceText(startOffset, endOffset, {});
}

void ValueCellAccessible::insertText(int offset, const QString& text) {
  replaceText(offset, offset, text);
}

void ValueCellAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  QString all = cell()->text();
  const int start = std::clamp(startOffset, 0, static_cast<int>(all.size()));
  const int end = std::clamp(endOffset, start, static_cast<int>(all.size()));
  Write(all.replace(start, end - start, text));
}

}  // namespace velmira
