// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/a11y/details_text_accessible.h"

#include <QTextEdit>

namespace velmira {
namespace {

// Presents a QTextEdit's content as plain text, without its formatting. Create accepts QTextEdit's
// own class name, and AllText then feeds both the value and the inherited text queries. The
// selection and caret hooks are not overridden, so such requests leave the widget as it is.
QAccessibleInterface* Create(const QString& className, QObject* object) {
  if (className != QLatin1String(QTextEdit::staticMetaObject.className())) return nullptr;
  return new DetailsTextAccessible(static_cast<QTextEdit*>(object));
}

}  // namespace

DetailsTextAccessible::DetailsTextAccessible(QTextEdit* edit)
    : AccessibleTextWidget(edit, QAccessible::EditableText) {}

QString DetailsTextAccessible::AllText() const {
  return static_cast<QTextEdit*>(widget())->toPlainText();
}

QString DetailsTextAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return AllText();
  return QAccessibleWidget::text(t);
}

QAccessible::State DetailsTextAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  // Read from the widget at each query, so both flags follow a later change and stay opposite.
  state.readOnly = static_cast<QTextEdit*>(widget())->isReadOnly();
  state.editable = !state.readOnly;
  state.multiLine = true;
  state.selectableText = true;
  return state;
}

void RegisterDetailsTextAccessible() { QAccessible::installFactory(&Create); }

}  // namespace velmira
