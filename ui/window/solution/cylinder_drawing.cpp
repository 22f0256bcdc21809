// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/solution/cylinder_drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui/form/solution/solution_texts.h"
#include "ui/form/texts.h"
#include "ui/window/layout.h"
#include "ui/window/window_font.h"

namespace velmira {
namespace {

// The drawing is laid out in a box of its own units and scaled to the widget.
constexpr double kBoxWidth = 220.0;
constexpr double kBoxHeight = 270.0;

constexpr double kCentreX = 100.0;
constexpr double kRadiusX = 62.0;  // the base seen at a slant: an ellipse
constexpr double kRadiusY = 22.0;
constexpr double kTopY = 45.0;
constexpr double kBottomY = 225.0;
constexpr double kLeftX = kCentreX - kRadiusX;
constexpr double kRightX = kCentreX + kRadiusX;
constexpr double kDimensionX = kRightX + 22;  // the height's dimension line

const QColor kInk(20, 20, 60);
const QColor kSurfaceLight(200, 225, 255);
const QColor kSurfaceDark(90, 140, 210);
const QColor kBaseFill(235, 242, 255);
const QColor kMark(170, 30, 30);

QRectF Base(double centreY) {
  return {kCentreX - kRadiusX, centreY - kRadiusY, 2 * kRadiusX, 2 * kRadiusY};
}

void Arrowhead(QPainterPath& path, QPointF tip, double dy) {
  path.moveTo(tip + QPointF(-4, dy));
  path.lineTo(tip);
  path.lineTo(tip + QPointF(4, dy));
}

QFont SymbolFont(double size) {
  QFont font(WindowFontFamily());
  font.setPixelSize(static_cast<int>(size));
  font.setItalic(true);
  font.setBold(true);
  return font;
}

// Keep the proportions and centre the box in whatever space there is.
void ScaleToBox(QPainter& p, QSize size) {
  const double scale = std::min(size.width() / kBoxWidth, size.height() / kBoxHeight);
  p.translate((size.width() - kBoxWidth * scale) / 2, (size.height() - kBoxHeight * scale) / 2);
  p.scale(scale, scale);
}

// The lateral surface: down the left side, along the front of the bottom
// base, up the right side and back along the front of the top base.
void DrawLateralSurface(QPainter& p) {
  QPainterPath lateral;
  lateral.moveTo(kLeftX, kTopY);
  lateral.lineTo(kLeftX, kBottomY);
  lateral.arcTo(Base(kBottomY), 180, 180);
  lateral.lineTo(kRightX, kTopY);
  lateral.arcTo(Base(kTopY), 0, -180);
  lateral.closeSubpath();
  QLinearGradient shade(kLeftX, 0, kRightX, 0);
  shade.setColorAt(0.0, kSurfaceDark);
  shade.setColorAt(0.35, kSurfaceLight);
  shade.setColorAt(1.0, kSurfaceDark);
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  p.drawPath(lateral);
}

// The hidden back of the bottom base, dashed.
void DrawHiddenBack(QPainter& p) {
  QPen hidden(kInk, 1.2, Qt::DashLine);
  p.setPen(hidden);
  p.setBrush(Qt::NoBrush);
  p.drawArc(Base(kBottomY), 0, 180 * 16);
}

// The outline: both sides, the front of the bottom base, the whole top.
void DrawOutline(QPainter& p) {
  QPen ink(kInk, 2.0);
  ink.setJoinStyle(Qt::RoundJoin);
  p.setPen(ink);
  p.setBrush(Qt::NoBrush);
  QPainterPath outline;
  outline.moveTo(kLeftX, kTopY);
  outline.lineTo(kLeftX, kBottomY);
  outline.arcTo(Base(kBottomY), 180, 180);
  outline.lineTo(kRightX, kTopY);
  p.drawPath(outline);
  p.setBrush(kBaseFill);
  p.drawEllipse(Base(kTopY));
}

// The axis, dashed, from the centre of the top base to that of the bottom.
void DrawAxis(QPainter& p) {
  p.setPen(QPen(kInk, 1.0, Qt::DashDotLine));
  p.drawLine(QPointF(kCentreX, kTopY), QPointF(kCentreX, kBottomY));
}

// R: the radius of the top base, from its centre to its rim.
void DrawRadius(QPainter& p) {
  p.setPen(QPen(kMark, 2.0));
  p.drawLine(QPointF(kCentreX, kTopY), QPointF(kRightX, kTopY));
  p.setBrush(kMark);
  p.drawEllipse(QPointF(kCentreX, kTopY), 2.5, 2.5);
  p.drawEllipse(QPointF(kRightX, kTopY), 2.5, 2.5);
}

// H: a dimension line beside the cylinder, with arrowheads at both bases.
void DrawHeight(QPainter& p) {
  p.setPen(QPen(kInk, 0.8));
  p.drawLine(QPointF(kRightX + 4, kTopY), QPointF(kDimensionX + 6, kTopY));
  p.drawLine(QPointF(kRightX + 4, kBottomY), QPointF(kDimensionX + 6, kBottomY));
  QPainterPath height;
  height.moveTo(kDimensionX, kTopY);
  height.lineTo(kDimensionX, kBottomY);
  Arrowhead(height, QPointF(kDimensionX, kTopY), 8);
  Arrowhead(height, QPointF(kDimensionX, kBottomY), -8);
  p.setPen(QPen(kMark, 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawPath(height);
}

// S: a leader from the label to the lateral surface.
void DrawSurfaceLeader(QPainter& p) {
  p.setPen(QPen(kInk, 0.8));
  p.drawLine(QPointF(18, 170), QPointF(kLeftX + 14, 150));
  p.setBrush(kInk);
  p.drawEllipse(QPointF(kLeftX + 14, 150), 2.0, 2.0);
}

// The letters R, H and S beside what they mark, and a larger V on the body.
void DrawLetters(QPainter& p) {
  p.setPen(kMark);
  p.setFont(SymbolFont(20));
  const auto label = [&p](QPointF centre, const char* text) {
    const QRectF box(centre.x() - 15, centre.y() - 13, 30, 26);
    p.drawText(box, Qt::AlignCenter, QString::fromUtf8(text));
  };
  label({(kCentreX + kRightX) / 2, kTopY + 11}, TextsOf(Quantity::R).letter);
  label({kDimensionX + 14, (kTopY + kBottomY) / 2}, TextsOf(Quantity::H).letter);
  label({12, 182}, TextsOf(Quantity::S).letter);
  p.setFont(SymbolFont(28));
  p.setPen(kInk);
  label({kCentreX + 22, (kTopY + kBottomY) / 2 + 10}, TextsOf(Quantity::V).letter);
}

}  // namespace

CylinderDrawing::CylinderDrawing(QWidget* parent) : QWidget(parent) {
  setAccessibleName(QString::fromUtf8(kDrawingName));
  setAccessibleDescription(QString::fromUtf8(kDrawingDescription));
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize CylinderDrawing::sizeHint() const {
  return QSize(static_cast<int>(kBoxWidth), static_cast<int>(kBoxHeight));
}

QSize CylinderDrawing::minimumSizeHint() const { return sizeHint() * 0.6; }

int CylinderDrawing::heightForWidth(int width) const {
  return static_cast<int>(width * kBoxHeight / kBoxWidth);
}

void CylinderDrawing::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::white);
  ScaleToBox(p, size());
  // Back to front: each part is drawn over those before it.
  DrawLateralSurface(p);
  DrawHiddenBack(p);
  DrawOutline(p);
  DrawAxis(p);
  DrawRadius(p);
  DrawHeight(p);
  DrawSurfaceLeader(p);
  DrawLetters(p);
}

}  // namespace velmira
