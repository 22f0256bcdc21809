// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/a11y/value_cell_accessible.h"

#include <QLineEdit>

#include "ui/form/texts.h"

namespace velmira {
namespace {

// Found by what the cell implements, at the first of its class names that
// Qt asks about.
QAccessibleInterface* Create(const QString&, QObject* object) {
  auto* edit = qobject_cast<QLineEdit*>(object);
  auto* cell = dynamic_cast<AccessibleCell*>(object);
  if (!edit || !cell) return nullptr;
  return new ValueCellAccessible(edit, cell);
}

}  // namespace

ValueCellAccessible::ValueCellAccessible(QLineEdit* edit, AccessibleCell* cell)
    : AccessibleTextWidget(edit, QAccessible::EditableText), m_cell(cell) {}

QLineEdit* ValueCellAccessible::edit() const { return static_cast<QLineEdit*>(widget()); }

void* ValueCellAccessible::interface_cast(QAccessible::InterfaceType type) {
  // Offered always, so that a client that asked once still finds it after
  // the cell is unlocked; the writes themselves are refused while locked.
  if (type == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return AccessibleTextWidget::interface_cast(type);
}

QString ValueCellAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name:
      return m_cell->namedBriefly() ? QString::fromUtf8(kEmptyLockedCellName)
                                    : widget()->accessibleName();
    // Not the tooltip, which Qt would take in its place: the typing hint is
    // for the eye, a screen reader would say it at every visit.
    case QAccessible::Description: return m_cell->spokenDescription();
    case QAccessible::Value: return edit()->text();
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
  return edit()->isEnabled() && !edit()->isReadOnly();
}

void ValueCellAccessible::Write(const QString& text) {
  if (!TakesTyping()) return;
  m_cell->WriteAsTyped(text);
}

QString ValueCellAccessible::AllText() const { return edit()->text(); }

void ValueCellAccessible::Selected(int* startOffset, int* endOffset) const {
  if (!edit()->hasSelectedText()) return;
  *startOffset = edit()->selectionStart();
  *endOffset = *startOffset + edit()->selectionLength();
}

void ValueCellAccessible::Deselect() { edit()->deselect(); }

void ValueCellAccessible::Select(int startOffset, int endOffset) {
  edit()->setSelection(startOffset, endOffset - startOffset);
}

int ValueCellAccessible::cursorPosition() const { return edit()->cursorPosition(); }

void ValueCellAccessible::MoveCaret(int position) { edit()->setCursorPosition(position); }

QRect ValueCellAccessible::characterRect(int offset) const {
  if (offset < 0 || offset >= characterCount()) return {};
  const QRect local = m_cell->CharacterRect(offset);
  return {edit()->mapToGlobal(local.topLeft()), local.size()};
}

int ValueCellAccessible::offsetAtPoint(const QPoint& point) const {
  return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void ValueCellAccessible::deleteText(int startOffset, int endOffset) {
  replaceText(startOffset, endOffset, {});
}

void ValueCellAccessible::insertText(int offset, const QString& text) {
  // An offset of -1 is the text's end, as for a span.
  const int at = offset == -1 ? characterCount() : Clamped(offset);
  replaceText(at, at, text);
}

void ValueCellAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  QString all = AllText();
  ClampSpan(&startOffset, &endOffset);
  Write(all.replace(startOffset, endOffset - startOffset, text));
}

void RegisterValueCellAccessible() { QAccessible::installFactory(&Create); }

}  // namespace velmira
