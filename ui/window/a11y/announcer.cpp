// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/a11y/announcer.h"

namespace velmira {

Announcer::Announcer(QWidget* parent, Place place) : NotificationLabel(parent) {
  setFocusPolicy(Qt::NoFocus);
  // Qt gives a window's interface the application as its parent.
  if (place == Place::OwnWindow) setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  // Shown, or it could not be heard, yet of no size: nothing is drawn and a
  // screen reader's review of the screen passes it over.
  setGeometry(0, 0, 0, 0);
}

void Announcer::Announce(const QString& text) {
  setText(text);
  AnnounceShowing(this);
}

}  // namespace velmira
