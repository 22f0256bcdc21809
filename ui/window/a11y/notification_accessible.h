// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label as assistive technology should see a note that appears: a
// notification, whose text a screen reader speaks once each time it is shown.
// Qt 6.4 has no announcement event and no live regions; Orca speaks a
// notification when it starts showing.

#include <QLabel>

#include "ui/window/a11y/accessible_text.h"

namespace velmira {

// The labels that are notes derive from this one, which is how the
// interface below finds them.
class NotificationLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

  // What a screen reader says of it, where the text shown has signs that a
  // voice would read aloud; empty, the text.
  const QString& spokenText() const { return m_spokenText; }
  void setSpokenText(const QString& text) { m_spokenText = text; }

 private:
  QString m_spokenText;
};

class NotificationAccessible : public AccessibleTextWidget {
 public:
  explicit NotificationAccessible(NotificationLabel* label);

  QString text(QAccessible::Text t) const override;
  using AccessibleText::text;

 protected:
  QString AllText() const override;
};

void RegisterNotificationAccessible();

// Tells assistive technology that the widget, already showing, shows
// something new, as if it had just appeared.
void AnnounceShowing(QWidget* widget);

}  // namespace velmira
