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
  // In a dialog, Orca says a notification after the dialog's name and every
  // label in it, the whole window again; there the announcer is a window of
  // its own, never shown, which the dialog owns and which has no dialog
  // around it.
  enum class Place { InWindow, OwnWindow };

  explicit Announcer(QWidget* parent, Place place = Place::InWindow);

  void Announce(const QString& text);
};

}  // namespace velmira
