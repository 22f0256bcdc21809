// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/a11y/notification_accessible.h"

namespace velmira {
namespace {

QAccessibleInterface* Create(const QString& className, QObject* object) {
  if (className != QLatin1String(NotificationLabel::staticMetaObject.className())) return nullptr;
  return new NotificationAccessible(static_cast<NotificationLabel*>(object));
}

}  // namespace

NotificationAccessible::NotificationAccessible(NotificationLabel* label)
    : AccessibleTextWidget(label, QAccessible::Notification) {}

// The text is the spoken form too: newer Orca reads a note's text after its
// name, and the quotes and colons of what is shown would be said as words.
QString NotificationAccessible::AllText() const {
  const auto* label = static_cast<NotificationLabel*>(widget());
  return label->spokenText().isEmpty() ? label->text() : label->spokenText();
}

QString NotificationAccessible::text(QAccessible::Text t) const {
  // The name is what is spoken; a description would be spoken after it.
  switch (t) {
    case QAccessible::Name: return AllText();
    case QAccessible::Description: return {};
    default: return QAccessibleWidget::text(t);
  }
}

void RegisterNotificationAccessible() { QAccessible::installFactory(&Create); }

void AnnounceShowing(QWidget* widget) {
  QAccessibleEvent shown(widget, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace velmira
