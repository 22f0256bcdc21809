// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/a11y/notification_accessible.h"

#include <QLabel>

#include "ui/window/a11y/language_run.h"
#include "ui/window/a11y/text_span.h"

namespace velmira {

NotificationAccessible::NotificationAccessible(QLabel* label)
    : QAccessibleWidget(label, QAccessible::Notification) {}

QString NotificationAccessible::Text() const { return static_cast<QLabel*>(widget())->text(); }

void* NotificationAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString NotificationAccessible::text(QAccessible::Text t) const {
  // The name is what is spoken; a description would be spoken after it.
  switch (t) {
    case QAccessible::Name: return Text();
    case QAccessible::Description: return {};
    default: return QAccessibleWidget::text(t);
  }
}

void NotificationAccessible::selection(int, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
}
int NotificationAccessible::selectionCount() const { return 0; }
void NotificationAccessible::addSelection(int, int) {}
void NotificationAccessible::removeSelection(int) {}
void NotificationAccessible::setSelection(int, int, int) {}
int NotificationAccessible::cursorPosition() const { return 0; }
void NotificationAccessible::setCursorPosition(int) {}

QString NotificationAccessible::text(int startOffset, int endOffset) const {
  return TextSpan(Text(), startOffset, endOffset);
}

int NotificationAccessible::characterCount() const { return static_cast<int>(Text().size()); }

QRect NotificationAccessible::characterRect(int) const { return {}; }
int NotificationAccessible::offsetAtPoint(const QPoint&) const { return -1; }
void NotificationAccessible::scrollToSubstring(int, int) {}

QString NotificationAccessible::attributes(int, int* startOffset, int* endOffset) const {
  return WholeTextAttributes(characterCount(), startOffset, endOffset);
}

void AnnounceShowing(QWidget* widget) {
  QAccessibleEvent shown(widget, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace velmira
