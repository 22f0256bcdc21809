// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/widget/drawn_text.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>
#include <QTransform>
#include <QWidget>

namespace velmira::test {
namespace {

// Keeps the text runs and drops every other drawing.
class RecordingEngine : public QPaintEngine {
 public:
  // Claiming every feature makes the painter pass transforms on as state instead of applying them
  // to the coordinates first, hence m_transform.
  RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& state) override {
    // The state holds a new transform only when its dirty bit is set; the last one stays in force
    // for the runs between.
    if (state.state() & QPaintEngine::DirtyTransform) m_transform = state.transform();
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    // `at` is on the baseline, so the top lies one ascent above it: at (10, 30) with ascent 12,
    // descent 3 and width 40, the box is 40 by 15 from (10, 18), and a transform that moves by (5,
    // 2) puts it at (15, 20).
    const QRectF box(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
    runs.push_back({item.text(), m_transform.mapRect(box)});
  }
  Type type() const override { return QPaintEngine::User; }

  std::vector<DrawnRun> runs;

 private:
  QTransform m_transform;
};

// A device of the widget's size and resolution, so that fonts measure as on
// the screen.
class RecordingDevice : public QPaintDevice {
 public:
  explicit RecordingDevice(const QWidget* widget)
      : m_like(widget->size(), QImage::Format_ARGB32_Premultiplied) {
    // QImage keeps whole dots per metre: 96 dpi becomes 3780, which metric() still reads back as
    // 96.
    m_like.setDotsPerMeterX(qRound(widget->logicalDpiX() / 0.0254));
    m_like.setDotsPerMeterY(qRound(widget->logicalDpiY() / 0.0254));
  }
  QPaintEngine* paintEngine() const override { return &m_engine; }
  RecordingEngine& engine() { return m_engine; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return m_like.width();
      case PdmHeight: return m_like.height();
      case PdmWidthMM: return m_like.widthMM();
      case PdmHeightMM: return m_like.heightMM();
      case PdmNumColors: return m_like.colorCount();
      case PdmDepth: return m_like.depth();
      case PdmDpiX:
      case PdmPhysicalDpiX: return m_like.logicalDpiX();
      case PdmDpiY:
      case PdmPhysicalDpiY: return m_like.logicalDpiY();
      // Ratio 1 keeps a device unit equal to a widget unit; the scaled metric below says the same
      // in fixed point.
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
      // Newer Qt asks for metrics of its own, as a plain device answers them.
      default: return QPaintDevice::metric(metric);
    }
  }

 private:
  QImage m_like;
  mutable RecordingEngine m_engine;
};

}  // namespace

std::vector<DrawnRun> DrawnText(QWidget* widget) {
  RecordingDevice device(widget);
  // Without DrawChildren the children's text stays out. The empty region means the whole widget,
  // and the zero offset keeps the boxes in its coordinates.
  widget->render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  return std::move(device.engine().runs);
}

}  // namespace velmira::test
