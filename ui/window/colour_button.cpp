// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/colour_button.h"

#include <qdrawutil.h>

#include <QPen>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace velmira {

void ColourButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QBrush face = palette().button();
  qDrawWinButton(&painter, rect(), palette(), isDown(), &face);
  if (isDown()) option.rect.translate(1, 1);
  painter.drawControl(QStyle::CE_PushButtonLabel, option);
  if (hasFocus()) {
    // The style's faint focus frame all but vanishes on a saturated face;
    // a dotted line in the caption's colour shows on every one.
    painter.setPen(QPen(palette().buttonText().color(), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(4, 4, -5, -5));
  }
}

}  // namespace velmira
