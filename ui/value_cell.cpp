// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/value_cell.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

#include "ui/fit_font.h"

namespace velmira {
namespace {

// QLineEdit keeps this many pixels free on each side of its text.
constexpr int kInnerMargin = 2;
// It also keeps a pixel for the cursor after the last character.
constexpr int kCursorWidth = 1;

// What a glyph may reach beyond its advance, as QLineEdit reserves it.
int Overhang(const QFontMetricsF& metrics) {
  return static_cast<int>(std::ceil(std::max(0.0, -metrics.minLeftBearing())) +
                          std::ceil(std::max(0.0, -metrics.minRightBearing())));
}

}  // namespace

ValueCell::ValueCell(const QFont& font, QWidget* parent) : QLineEdit(parent), m_fullFont(font) {
  setFont(m_fullFont);
  connect(this, &QLineEdit::textChanged, this, &ValueCell::FitText);
}

QRect ValueCell::TextArea() const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
  return contents.marginsRemoved(textMargins()).adjusted(kInnerMargin, 0, -kInnerMargin, 0);
}

int ValueCell::textAreaWidth() const { return TextArea().width(); }

bool ValueCell::Fits(const QFontMetricsF& metrics, const QString& text) const {
  // The same test QLineEdit makes before it scrolls its text sideways.
  const int used = static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + kCursorWidth +
                   Overhang(metrics);
  return used <= textAreaWidth();
}

void ValueCell::FitText() {
  const QString shown = text();
  const QFont fitted = FittingFont(
      m_fullFont, this, [&](const QFontMetricsF& metrics) { return Fits(metrics, shown); });
  if (fitted != font()) setFont(fitted);
  update();
}

QString ValueCell::drawnText() const {
  const QFontMetricsF metrics(font(), this);
  const QString shown = text();
  if (Fits(metrics, shown)) return shown;
  const qreal room = textAreaWidth() - kCursorWidth - Overhang(metrics);
  return metrics.elidedText(shown, Qt::ElideRight, room);
}

void ValueCell::paintEvent(QPaintEvent* event) {
  // While the user edits, the text scrolls to the cursor as in any text box.
  if (hasFocus() || Fits(QFontMetricsF(font(), this), text())) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter painter(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
  const QRect area = TextArea();
  const QFontMetrics metrics(font(), this);
  // Placed as QLineEdit places a line: centred, past the left overhang.
  const int top = area.y() + (area.height() - metrics.height() + 1) / 2;
  const int left = area.x() + std::max(0, -metrics.minLeftBearing());
  painter.setPen(palette().text().color());
  painter.setClipRect(area);
  painter.drawText(QPoint(left, top + metrics.ascent()), drawnText());
}

void ValueCell::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  FitText();
}

void ValueCell::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::StyleChange) FitText();
}

}  // namespace velmira
