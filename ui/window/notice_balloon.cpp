// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/notice_balloon.h"

#include <QMouseEvent>
#include <QToolTip>

namespace velmira {

NoticeBalloon::NoticeBalloon(QWidget* parent) : NotificationLabel(parent) {
  setWordWrap(true);
  setFrameShape(QFrame::Box);
  setMargin(2);
  setAutoFillBackground(true);
  // The colours and size of a tooltip, which is what the note stands for.
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QToolTip::palette().color(QPalette::ToolTipBase));
  colours.setColor(QPalette::WindowText, QToolTip::palette().color(QPalette::ToolTipText));
  setPalette(colours);
  setFont(QToolTip::font());
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void NoticeBalloon::ShowBy(const QRect& row, const QRect& area, const QString& text) {
  const bool wasShowing = isVisible();
  setText(text);
  const int height = heightForWidth(row.width());
  const QRect window = parentWidget()->rect();
  const auto fitsBelow = [&](const QRect& limits) {
    return row.bottom() + height <= limits.bottom();
  };
  const auto fitsAbove = [&](const QRect& limits) { return row.top() - height >= limits.top(); };
  // Inside the area where it can, else anywhere in the window.
  const bool below =
      fitsBelow(area) || (!fitsAbove(area) && (fitsBelow(window) || !fitsAbove(window)));
  setGeometry(row.left(), below ? row.bottom() + 1 : row.top() - height, row.width(), height);
  raise();
  // Appearing tells a screen reader by itself; a new note in a showing
  // balloon is told as if it had appeared.
  if (wasShowing) {
    AnnounceShowing(this);
  } else {
    show();
  }
}

void NoticeBalloon::mousePressEvent(QMouseEvent* event) {
  hide();
  event->accept();
}

}  // namespace velmira
