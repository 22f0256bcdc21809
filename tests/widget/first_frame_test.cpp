// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows from its first frame on, whatever the desktop around
// it: the embedded icon, the description's final scroll range, and readable
// cells under a dark palette.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "ui/main_form.h"
#include "ui/window_icon.h"

namespace velmira {
namespace {

TEST(WindowIcon, HasTheSmallPictureAndTheLargeOneOnlyAboveRatioOne) {
  const QIcon plain = WindowIcon(1.0);
  EXPECT_EQ(plain.availableSizes(), QList<QSize>{QSize(32, 32)});
  const QIcon dense = WindowIcon(2.0);
  EXPECT_EQ(dense.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(256, 256)}));
}

// The embedded pixels are those of the committed pictures, every one.
TEST(WindowIcon, PixelsAreThoseOfThePictures) {
  const QIcon icon = WindowIcon(2.0);
  for (const int size : {32, 256}) {
    SCOPED_TRACE(size);
    const QImage file = QImage(QStringLiteral(VELMIRA_ICON_DIR "/velmira-%1.png").arg(size))
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(file.size(), QSize(size, size));
    const QImage shown = icon.pixmap(QSize(size, size), 1.0)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(shown.size(), file.size());
    // Pixel by pixel: QImage's == also compares colour space and metadata.
    int differing = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) differing += shown.pixel(x, y) != file.pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
  }
}

// Records the range the scroll bar had each time it was painted.
class ScrollPaints : public QObject {
 public:
  explicit ScrollPaints(QScrollBar* bar) : m_bar(bar) { bar->installEventFilter(this); }
  std::vector<int> maxima;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) maxima.push_back(m_bar->maximum());
    return false;
  }

 private:
  QScrollBar* m_bar;
};

TEST(Description, ScrollBarIsPaintedWithItsFinalRangeOnly) {
  MainForm form{NumberFormat{}};
  form.OnLoad();
  ScrollPaints paints(form.text1()->verticalScrollBar());
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QTest::qWait(50);
  ASSERT_FALSE(paints.maxima.empty());

  // Scrolling to the end lays out every line, so the range is final then.
  QScrollBar* bar = form.text1()->verticalScrollBar();
  bar->setValue(bar->maximum());
  QCoreApplication::processEvents();
  const int finalMaximum = bar->maximum();
  ASSERT_GT(finalMaximum, 0);
  for (const int maximum : paints.maxima) EXPECT_EQ(maximum, finalMaximum);
}

}  // namespace
}  // namespace velmira
