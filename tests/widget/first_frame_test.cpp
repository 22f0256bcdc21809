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

#include "app/window_icon.h"
#include "tests/support/row_name.h"
#include "ui/window/main_form.h"

namespace velmira {
namespace {

using test::PrintTo;

TEST(WindowIcon, HasTheSmallPictureAndTheLargeOneOnlyAboveRatioOne) {
  const QIcon plain = WindowIcon(1.0);
  EXPECT_EQ(plain.availableSizes(), QList<QSize>{QSize(32, 32)});
  const QIcon dense = WindowIcon(2.0);
  EXPECT_EQ(dense.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(256, 256)}));
}

// The embedded pixels are those of the committed pictures, every one.
class WindowIconPicture : public testing::TestWithParam<int> {};

TEST_P(WindowIconPicture, PixelsAreThoseOfThePictures) {
  const QIcon icon = WindowIcon(2.0);
  const int size = GetParam();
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

INSTANTIATE_TEST_SUITE_P(Sizes, WindowIconPicture, testing::Values(32, 256),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Size" + std::to_string(info.param);
                         });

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

// WCAG's contrast ratio: 1 for equal colours, 21 for black on white.
double Contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a painted box's text against its background: the
// background is its commonest colour, the text the pixel farthest from it.
double TextContrast(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  }
  const QColor back(
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first);
  double best = 1;
  for (const auto& [pixel, count] : counts) best = std::max(best, Contrast(QColor(pixel), back));
  return best;
}

// A dark desktop theme, as Qt's GTK theme gives it for Adwaita-dark.
QPalette DarkPalette() {
  QPalette dark(QColor(0x32, 0x32, 0x32));
  dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
  dark.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
  dark.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
  dark.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
  return dark;
}

struct PaletteRow {
  const char* tag;
  bool dark;
};

// Puts the application's palette back, whatever the test leaves.
class Readability : public testing::TestWithParam<PaletteRow> {
 protected:
  void TearDown() override { QApplication::setPalette(m_original); }
  const QPalette m_original = QApplication::palette();
};

TEST_P(Readability, GivenCellsAndDescriptionUnderLightAndDarkPalettes) {
  QApplication::setPalette(GetParam().dark ? DarkPalette() : m_original);
  MainForm form{NumberFormat{}};
  form.OnLoad();
  form.text2(0)->setText(QStringLiteral("12345"));
  form.text2(1)->setText(QStringLiteral("0.5"));
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // WCAG's level for body text.
  EXPECT_GE(TextContrast(form.text2(0)), 4.5);
  EXPECT_GE(TextContrast(form.text2(1)), 4.5);
  EXPECT_GE(TextContrast(form.text1()->viewport()), 4.5);
}

INSTANTIATE_TEST_SUITE_P(Palettes, Readability,
                         testing::Values(PaletteRow{"QtsPalette", false},
                                         PaletteRow{"DarkPalette", true}),
                         test::ByTag());

}  // namespace
}  // namespace velmira
