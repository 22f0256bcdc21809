// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/a11y/choice_accessible.h"

#include <QAbstractItemView>

namespace velmira {
namespace {

// Gives a ChoiceBox an interface whose name, value and text are all its current choice. Create
// compares the class name before its static cast, and returns null for other names so that Qt can
// go on to another factory. The view of the pop-up is the only child reported, and one action
// beyond the base class's opens that pop-up.
QAccessibleInterface* Create(const QString& className, QObject* object) {
  if (className != QLatin1String(ChoiceBox::staticMetaObject.className())) return nullptr;
  return new ChoiceAccessible(static_cast<ChoiceBox*>(object));
}

}  // namespace

ChoiceAccessible::ChoiceAccessible(ChoiceBox* box)
    : AccessibleTextWidget(box, QAccessible::ComboBox) {}

QComboBox* ChoiceAccessible::box() const { return static_cast<QComboBox*>(widget()); }

QString ChoiceAccessible::AllText() const { return box()->currentText(); }

QString ChoiceAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name:
    case QAccessible::Value: return AllText();
    default: return QAccessibleWidget::text(t);
  }
}

int ChoiceAccessible::childCount() const { return box()->view() ? 1 : 0; }

QAccessibleInterface* ChoiceAccessible::child(int index) const {
  return index == 0 && box()->view() ? QAccessible::queryAccessibleInterface(box()->view())
                                     : nullptr;
}

int ChoiceAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // Matched by the object behind the interface; a null or foreign child gives -1.
  return child && box()->view() && child->object() == box()->view() ? 0 : -1;
}

QStringList ChoiceAccessible::actionNames() const {
  // The name added here must keep its branch in doAction, or it falls through to the base class.
  return QAccessibleWidget::actionNames() << showMenuAction();
}

void ChoiceAccessible::doAction(const QString& action) {
  if (action == showMenuAction()) {
    box()->showPopup();
    return;
  }
  QAccessibleWidget::doAction(action);
}

void RegisterChoiceAccessible() { QAccessible::installFactory(&Create); }

}  // namespace velmira
