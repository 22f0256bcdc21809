// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A note that stands next to a row of the grid without stopping the user: no
// window of its own, no focus, gone with a click or when its cause goes.

#include "ui/window/a11y/notification_accessible.h"

namespace velmira {

class NoticeBalloon : public NotificationLabel {
  Q_OBJECT

 public:
  explicit NoticeBalloon(QWidget* parent);

  // Shows `text` as wide as `row`, below it where it fits inside `area`,
  // else above it there, else below or above it in the parent; and tells
  // assistive technology, which speaks it as a notification.
  void ShowBy(const QRect& row, const QRect& area, const QString& text);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace velmira
