// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told of a widget, through its accessible interface.

#include <QAccessible>
#include <QWidget>

namespace velmira {

inline QString AccessibleText(QWidget* widget, QAccessible::Text kind) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(kind) : QString();
}

}  // namespace velmira
