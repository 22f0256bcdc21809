// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/solution/cylinder_drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <numbers>
#include <string>
#include <utility>

#include "ui/form/solution/solution_texts.h"
#include "ui/form/task/task_form_texts.h"
#include "ui/form/task/task_quantity_texts.h"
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
constexpr double kDimensionX = kRightX + 22;             // the height's dimension line
constexpr double kDiameterY = kBottomY + kRadiusY + 10;  // the diameter's, below
// A task's figure stands to the right of the cylinder, as tall as it.
constexpr double kFigureX = kBoxWidth + 20;
constexpr double kFigureWidth = 120;
constexpr double kSquareSide = 150;  // a square figure, a little lower than the cylinder
constexpr double kFigureBoxWidth = kFigureX + kSquareSide + 40;

const QColor kInk(20, 20, 60);
const QColor kSurfaceLight(200, 225, 255);
const QColor kSurfaceDark(90, 140, 210);
const QColor kBaseFill(235, 242, 255);
const QColor kMark(170, 30, 30);
const QColor kMarkFill(250, 205, 205);
const QColor kSectionFill(170, 30, 30, 30);

QRectF Base(double centreY) {
  return {kCentreX - kRadiusX, centreY - kRadiusY, 2 * kRadiusX, 2 * kRadiusY};
}

void Arrowhead(QPainterPath& path, QPointF tip, double dy) {
  path.moveTo(tip + QPointF(-4, dy));
  path.lineTo(tip);
  path.lineTo(tip + QPointF(4, dy));
}

void SideArrowhead(QPainterPath& path, QPointF tip, double dx) {
  path.moveTo(tip + QPointF(dx, -4));
  path.lineTo(tip);
  path.lineTo(tip + QPointF(dx, 4));
}

QFont SymbolFont(double size) {
  QFont font(WindowFontFamily());
  font.setPixelSize(static_cast<int>(size));
  font.setItalic(true);
  font.setBold(true);
  return font;
}

// Keep the proportions and centre the box in whatever space there is.
void ScaleToBox(QPainter& p, QSize size, double boxWidth) {
  const double scale = std::min(size.width() / boxWidth, size.height() / kBoxHeight);
  p.translate((size.width() - boxWidth * scale) / 2, (size.height() - kBoxHeight * scale) / 2);
  p.scale(scale, scale);
}

// A letter centred on `centre`.
void Label(QPainter& p, QPointF centre, const char* text) {
  const QRectF box(centre.x() - 18, centre.y() - 13, 36, 26);
  p.drawText(box, Qt::AlignCenter, QString::fromUtf8(text));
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
void DrawOutline(QPainter& p, const QColor& topFill = kBaseFill) {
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
  p.setBrush(topFill);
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
  Label(p, {(kCentreX + kRightX) / 2, kTopY + 11}, TextsOf(Quantity::R).letter);
  Label(p, {kDimensionX + 14, (kTopY + kBottomY) / 2}, TextsOf(Quantity::H).letter);
  Label(p, {12, 182}, TextsOf(Quantity::S).letter);
  p.setFont(SymbolFont(28));
  p.setPen(kInk);
  Label(p, {kCentreX + 22, (kTopY + kBottomY) / 2 + 10}, TextsOf(Quantity::V).letter);
}

// A task's drawing: only what the task gives is marked, in the marks' red.

const char* Letter(TaskQuantity q) { return TextsOf(q).letter; }

QColor InkOf(bool marked) { return marked ? kMark : kInk; }

// d: a dimension line below the bottom base, the letter in a gap in it.
void DrawDiameter(QPainter& p) {
  p.setPen(QPen(kInk, 0.8));
  p.drawLine(QPointF(kLeftX, kBottomY + 4), QPointF(kLeftX, kDiameterY + 6));
  p.drawLine(QPointF(kRightX, kBottomY + 4), QPointF(kRightX, kDiameterY + 6));
  QPainterPath diameter;
  diameter.moveTo(kLeftX, kDiameterY);
  diameter.lineTo(kCentreX - 12, kDiameterY);
  diameter.moveTo(kCentreX + 12, kDiameterY);
  diameter.lineTo(kRightX, kDiameterY);
  SideArrowhead(diameter, QPointF(kLeftX, kDiameterY), 8);
  SideArrowhead(diameter, QPointF(kRightX, kDiameterY), -8);
  p.setPen(QPen(kMark, 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawPath(diameter);
}

// C: the rim of the top base, drawn over in red.
void DrawCircumference(QPainter& p) {
  p.setPen(QPen(kMark, 3.0));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(Base(kTopY));
}

// S₁: leaders to the lateral surface and to the top base.
void DrawFullSurfaceLeaders(QPainter& p) {
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(kInk);
  const QPointF lateral(kLeftX + 12, 110);
  const QPointF top(kCentreX - 40, kTopY + 2);
  p.drawLine(QPointF(22, 92), lateral);
  p.drawLine(QPointF(24, 70), top);
  p.drawEllipse(lateral, 2.0, 2.0);
  p.drawEllipse(top, 2.0, 2.0);
}

// Q and D: the axial section through the axis, seen face on, and its
// diagonal; the section's fill lies under the outline.
void FillAxialSection(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kSectionFill);
  p.drawRect(QRectF(QPointF(kLeftX, kTopY), QPointF(kRightX, kBottomY)));
}

void DrawAxialSection(QPainter& p, const TaskPicture& task) {
  p.setPen(QPen(InkOf(task.Marks(TaskQuantity::Q)), 1.2, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(kLeftX, kTopY), QPointF(kRightX, kTopY));
  p.drawLine(QPointF(kLeftX, kBottomY), QPointF(kRightX, kBottomY));
  if (task.Marks(TaskQuantity::D)) {
    p.setPen(QPen(kMark, 1.8));
    p.drawLine(QPointF(kLeftX, kTopY), QPointF(kRightX, kBottomY));
  }
}

void DrawTaskLetters(QPainter& p, const TaskPicture& task) {
  p.setPen(kMark);
  p.setFont(SymbolFont(20));
  const std::pair<TaskQuantity, QPointF> places[] = {
      {TaskQuantity::R, {(kCentreX + kRightX) / 2, kTopY + 11}},
      {TaskQuantity::d, {kCentreX, kDiameterY}},
      {TaskQuantity::C, {kLeftX - 12, kTopY - 20}},
      {TaskQuantity::B, {kCentreX - 28, kTopY + 1}},
      {TaskQuantity::H, {kDimensionX + 14, (kTopY + kBottomY) / 2}},
      {TaskQuantity::S, {12, 182}},
      {TaskQuantity::S1, {16, 80}},
      {TaskQuantity::Q, {kCentreX - 32, kBottomY - 30}},
      {TaskQuantity::D, {kCentreX + 2, 100}},
  };
  for (const auto& [q, centre] : places) {
    if (task.Marks(q)) Label(p, centre, Letter(q));
  }
  if (task.Marks(TaskQuantity::V)) {
    p.setFont(SymbolFont(28));
    Label(p, {kCentreX + 22, (kTopY + kBottomY) / 2 + 10}, Letter(TaskQuantity::V));
  }
}

void DrawTaskCylinder(QPainter& p, const TaskPicture& task) {
  const bool section = task.Marks(TaskQuantity::Q) || task.Marks(TaskQuantity::D);
  DrawLateralSurface(p);
  if (task.Marks(TaskQuantity::Q)) FillAxialSection(p);
  DrawHiddenBack(p);
  DrawOutline(p, task.Marks(TaskQuantity::B) ? kMarkFill : kBaseFill);
  if (task.Marks(TaskQuantity::C)) DrawCircumference(p);
  DrawAxis(p);
  if (section) DrawAxialSection(p, task);
  if (task.Marks(TaskQuantity::R)) DrawRadius(p);
  if (task.Marks(TaskQuantity::d)) DrawDiameter(p);
  if (task.Marks(TaskQuantity::H)) DrawHeight(p);
  if (task.Marks(TaskQuantity::S)) DrawSurfaceLeader(p);
  if (task.Marks(TaskQuantity::S1)) DrawFullSurfaceLeaders(p);
  DrawTaskLetters(p, task);
}

// The development: the lateral surface unrolled into a rectangle C × H, a
// base touching each of its long sides.
// The figure's rectangle: as tall as the cylinder, or a square where the
// task says it is one.
QRectF FigureRect(const TaskPicture& task) {
  if (!task.squareFigure) {
    return {QPointF(kFigureX, kTopY), QPointF(kFigureX + kFigureWidth, kBottomY)};
  }
  return {kFigureX, (kTopY + kBottomY - kSquareSide) / 2, kSquareSide, kSquareSide};
}

void DrawDevelopment(QPainter& p, const TaskPicture& task) {
  const QRectF lateral = FigureRect(task);
  const double r = lateral.width() / (2 * std::numbers::pi);
  const double middle = lateral.center().x();
  p.setPen(QPen(kInk, 2.0));
  p.setBrush(task.Marks(TaskQuantity::S) ? kMarkFill : kSurfaceLight);
  p.drawRect(lateral);
  p.setBrush(task.Marks(TaskQuantity::B) ? kMarkFill : kBaseFill);
  p.drawEllipse(QPointF(middle, lateral.top() - r), r, r);
  p.drawEllipse(QPointF(middle, lateral.bottom() + r), r, r);
  if (task.Marks(TaskQuantity::C)) {
    p.setPen(QPen(kMark, 3.0));
    p.drawLine(lateral.bottomLeft(), lateral.bottomRight());
  }
  if (task.Marks(TaskQuantity::H)) {
    p.setPen(QPen(kMark, 3.0));
    p.drawLine(lateral.topRight(), lateral.bottomRight());
  }
  p.setFont(SymbolFont(20));
  p.setPen(InkOf(task.Marks(TaskQuantity::C)));
  Label(p, {lateral.left() + 26, lateral.bottom() - 14}, Letter(TaskQuantity::C));
  p.setPen(InkOf(task.Marks(TaskQuantity::H)));
  Label(p, {lateral.right() + 16, lateral.center().y()}, Letter(TaskQuantity::H));
  p.setPen(InkOf(task.Marks(TaskQuantity::S)));
  Label(p, lateral.center(), Letter(TaskQuantity::S));
}

// The axial section: a rectangle 2R × H with its diagonal D.
void DrawAxialSectionFigure(QPainter& p, const TaskPicture& task) {
  const QRectF section = FigureRect(task);
  p.setPen(QPen(kInk, 2.0));
  p.setBrush(task.Marks(TaskQuantity::Q) ? kMarkFill : kBaseFill);
  p.drawRect(section);
  p.setPen(QPen(InkOf(task.Marks(TaskQuantity::D)), 1.6));
  p.drawLine(section.topLeft(), section.bottomRight());
  p.setPen(QPen(kInk, 1.0, Qt::DashDotLine));
  p.drawLine(QPointF(section.center().x(), section.top()),
             QPointF(section.center().x(), section.bottom()));
  p.setFont(SymbolFont(20));
  const bool base = task.Marks(TaskQuantity::R) || task.Marks(TaskQuantity::d);
  p.setPen(InkOf(base));
  const std::string diameter = "2" + std::string(Letter(TaskQuantity::R));
  Label(p, {section.center().x(), section.bottom() + 14}, diameter.c_str());
  p.setPen(InkOf(task.Marks(TaskQuantity::H)));
  Label(p, {section.right() + 16, section.center().y()}, Letter(TaskQuantity::H));
  p.setPen(InkOf(task.Marks(TaskQuantity::D)));
  Label(p, {section.center().x() + 14, section.center().y() - 22}, Letter(TaskQuantity::D));
  p.setPen(InkOf(task.Marks(TaskQuantity::Q)));
  Label(p, {section.left() + 26, section.bottom() - 30}, Letter(TaskQuantity::Q));
}

}  // namespace

CylinderDrawing::CylinderDrawing(QWidget* parent) : QWidget(parent) {
  setAccessibleName(QString::fromUtf8(kDrawingName));
  setAccessibleDescription(QString::fromUtf8(kDrawingDescription));
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void CylinderDrawing::ShowTask(const TaskPicture& picture) {
  const bool wider =
      !m_task || (m_task->figure == TaskFigure::None) != (picture.figure == TaskFigure::None);
  m_task = picture;
  setAccessibleName(QString::fromUtf8(kTaskDrawingName));
  setAccessibleDescription(QString::fromStdString(DescriptionOf(picture)));
  if (wider) updateGeometry();
  update();
}

double CylinderDrawing::BoxWidth() const {
  return m_task && m_task->figure != TaskFigure::None ? kFigureBoxWidth : kBoxWidth;
}

QSize CylinderDrawing::sizeHint() const {
  return QSize(static_cast<int>(BoxWidth()), static_cast<int>(kBoxHeight));
}

QSize CylinderDrawing::minimumSizeHint() const { return sizeHint() * 0.6; }

int CylinderDrawing::heightForWidth(int width) const {
  return static_cast<int>(width * kBoxHeight / BoxWidth());
}

QImage CylinderDrawing::Image(int width) const {
  QImage image(width, heightForWidth(width), QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  Paint(p, image.size());
  return image;
}

void CylinderDrawing::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Paint(p, size());
}

void CylinderDrawing::Paint(QPainter& p, QSize size) const {
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRect(QPoint(), size), Qt::white);
  ScaleToBox(p, size, BoxWidth());
  if (m_task) {
    DrawTaskCylinder(p, *m_task);
    switch (m_task->figure) {
      case TaskFigure::Development: DrawDevelopment(p, *m_task); break;
      case TaskFigure::AxialSection: DrawAxialSectionFigure(p, *m_task); break;
      case TaskFigure::None: break;
    }
    return;
  }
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
