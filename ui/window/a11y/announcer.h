// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Says something to a screen reader once, politely, without showing it: the
// results of a calculation, a fault with its cell. It takes no room and no
// focus; assistive technology sees it as a notification.

#include "ui/window/a11y/notification_accessible.h"

namespace velmira {

class Announcer : public NotificationLabel {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  void Announce(const QString& text);
};

}  // namespace velmira
