// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/fit_font.h"

#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <cmath>

namespace velmira {
namespace {

constexpr qreal kStep = 0.25;
constexpr int kBevel = 2;  // a push button's frame on each side

void FitCaption(QWidget* control, const QString& text, qreal width, qreal height) {
  const QFont fitted = FittingFont(control->font(), control, [&](const QFontMetricsF& metrics) {
    return metrics.horizontalAdvance(text) <= width && metrics.height() <= height;
  });
  // Only a caption that needs it loses the window font.
  if (fitted.pointSizeF() != control->font().pointSizeF()) control->setFont(fitted);
}

}  // namespace

QFont FittingFont(const QFont& font, const QPaintDevice* device,
                  const std::function<bool(const QFontMetricsF&)>& fits) {
  const qreal full = font.pointSizeF();
  QFont sized = font;
  if (full <= kFloorPoints || fits(QFontMetricsF(font, device))) return sized;
  // Widths shrink with the size, so the largest fitting step is found by
  // halving: a handful of metrics for any text.
  int fitting = 0;  // the floor, whether or not it fits
  int tooWide = static_cast<int>(std::floor((full - kFloorPoints) / kStep));
  while (tooWide - fitting > 1) {
    const int middle = (fitting + tooWide) / 2;
    sized.setPointSizeF(kFloorPoints + middle * kStep);
    (fits(QFontMetricsF(sized, device)) ? fitting : tooWide) = middle;
  }
  sized.setPointSizeF(kFloorPoints + fitting * kStep);
  return sized;
}

void FitOptionCaption(QRadioButton* option, int visibleRight) {
  QStyleOptionButton style;
  style.initFrom(option);
  style.text = option->text();
  const QRect contents =
      option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
  FitCaption(option, option->text(), visibleRight - contents.left(), option->height());
}

void FitButtonCaption(QPushButton* button) {
  FitCaption(button, button->text(), button->width() - 2 * kBevel, button->height() - 2 * kBevel);
}

}  // namespace velmira
