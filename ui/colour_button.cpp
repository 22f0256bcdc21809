// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/colour_button.h"

#include <qdrawutil.h>

#include <QStyleOptionButton>
#include <QStylePainter>

namespace velmira {

// Fills the whole button with the palette's button brush first, as that would cover anything drawn
// earlier; the style then adds the label and the focus frame.
void ColourButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QBrush face = palette().button();
  qDrawWinButton(&painter, rect(), palette(), isDown(), &face);
  // While pressed, the label moves with the sunken face.
  if (isDown()) option.rect.translate(1, 1);
  painter.drawControl(QStyle::CE_PushButtonLabel, option);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(4, 4, -4, -4);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

}  // namespace velmira
