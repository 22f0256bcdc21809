// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers in the value cells read whole, or visibly cut: run at scale 1 and
// again at 1.5 and 2, and with other serif fonts (see CMakeLists.txt).
#include "ui/window/value_cell.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>
#include <optional>
#include <string>

#include "calc/regional_format.h"
#include "tests/support/row_name.h"
#include "ui/window/fit_font.h"
#include "ui/window/main_form.h"

namespace velmira {
namespace {

using test::PrintTo;

ValueCell* Cell(const MainForm& form, int cell) {
  auto* value = qobject_cast<ValueCell*>(form.text2(cell));
  EXPECT_NE(value, nullptr);
  return value;
}

// Where a line edit may draw its text, worked out apart from ValueCell: inside
// the frame, less two pixels on each side.
QRect TextArea(const QLineEdit* cell) {
  const int frame = cell->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, cell);
  return cell->rect().adjusted(frame + 2, frame, -frame - 2, -frame);
}

qreal LaidOutWidth(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  return line.naturalTextWidth();
}

// The columns, in logical pixels, between which the cell has dark ink.
struct Ink {
  int left = -1;
  int right = -1;
};
Ink InkColumns(QLineEdit* cell) {
  const QPixmap shot = cell->grab();
  const QImage image = shot.toImage();
  const qreal ratio = shot.devicePixelRatio();
  const QRect area = TextArea(cell);
  Ink ink;
  // Inside the frame, which is dark too.
  const int frame = cell->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, cell);
  for (int x = static_cast<int>(frame * ratio); x < (cell->width() - frame) * ratio; ++x) {
    for (int y = static_cast<int>(area.top() * ratio); y < (area.bottom() + 1) * ratio; ++y) {
      if (qGray(image.pixel(x, y)) < 96) {
        const int column = static_cast<int>(x / ratio);
        if (ink.left < 0) ink.left = column;
        ink.right = column;
        break;
      }
    }
  }
  return ink;
}

// Set by the runs with fonts other than Liberation: the family they must use.
QString ExpectedFont() { return qEnvironmentVariable("VELMIRA_EXPECT_FONT"); }
bool UsesOtherFonts() { return !ExpectedFont().isEmpty(); }

NumberFormat FormatOf(const char* locale) {
  const std::optional<NumberFormat> format = NumberFormatOfLocale(locale);
  EXPECT_TRUE(format.has_value()) << locale << " is not installed";
  return format.value_or(NumberFormat{});
}

struct LocaleRow {
  const char* tag;
  const char* locale;
};
const LocaleRow kLocales[] = {{"Bulgarian", "bg_BG.UTF-8"},
                              {"American", "en_US.UTF-8"},
                              {"German", "de_DE.UTF-8"},
                              {"French", "fr_FR.UTF-8"}};

// The widest school values: every one must show whole.
const double kWholeValues[] = {1000.0,      12345.678,   999999.999,       1234567.891,
                               7777777.777, 9999999.999, -9999999.999,     -1000.0,
                               0.001,       -0.5,        62831853.0 / 10.0};

// A result cell (2) and a given cell (0) without focus, as after a calculation.
class ValueCellsUnderLocale : public testing::TestWithParam<LocaleRow> {};

TEST_P(ValueCellsUnderLocale, EveryValueUpToTenMillionShowsWholeUnderEveryLocale) {
  const char* locale = GetParam().locale;
  const NumberFormat format = FormatOf(locale);
  MainForm form{format};
  form.OnLoad();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  for (const double value : kWholeValues) {
    const std::string text = FormatResult(value, format);
    for (const int index : {2, 0}) {
      SCOPED_TRACE(std::string(locale) + " " + text + " in cell " + std::to_string(index));
      form.SetCellText(index, text);
      ValueCell* cell = Cell(form, index);
      EXPECT_GE(cell->font().pointSizeF(), kFloorPoints);
      const Ink ink = InkColumns(cell);
      // Fonts wider than Times may cut a number, visibly, but only one that
      // is too wide even at the floor.
      if (UsesOtherFonts() && cell->drawnText() != cell->text()) {
        EXPECT_TRUE(cell->drawnText().endsWith(QChar(0x2026)));
        EXPECT_EQ(cell->font().pointSizeF(), kFloorPoints);
        EXPECT_GT(LaidOutWidth(cell->text(), cell->font()) + 1, TextArea(cell).width());
        EXPECT_LT(ink.right, TextArea(cell).right());
        continue;
      }
      EXPECT_EQ(cell->drawnText(), QString::fromStdString(text));
      // The laid-out line and the cursor pixel after it fit the area.
      EXPECT_LE(LaidOutWidth(cell->text(), cell->font()) + 1, TextArea(cell).width());
      EXPECT_GE(ink.left, TextArea(cell).left());
      EXPECT_LT(ink.right, TextArea(cell).right());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, ValueCellsUnderLocale, testing::ValuesIn(kLocales),
                         test::ByTag());

TEST(ValueCells, ShortTextsKeepTheTwelvePointFontAndLongOnesShrink) {
  MainForm form{NumberFormat{}};
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  ValueCell* cell = Cell(form, 3);
  form.SetCellText(3, "3.142");
  EXPECT_EQ(cell->font(), cell->fullFont());
  EXPECT_EQ(QFontInfo(cell->font()).pointSizeF(), 12.0);
  EXPECT_TRUE(cell->font().bold());
  form.SetCellText(3, "9,999,999.999");
  EXPECT_LT(cell->font().pointSizeF(), 12.0);
  EXPECT_EQ(cell->font().family(), cell->fullFont().family());
  EXPECT_TRUE(cell->font().bold());
  // The largest size that fits: a quarter point more would not.
  QFont larger = cell->font();
  larger.setPointSizeF(larger.pointSizeF() + 0.25);
  if (cell->font().pointSizeF() > kFloorPoints) {
    EXPECT_GT(LaidOutWidth(cell->text(), larger) + 1, TextArea(cell).width());
  }
  form.SetCellText(3, "");
  EXPECT_EQ(cell->font(), cell->fullFont());
}

// Beyond the floor the leading digits show, then "…", and the tooltip and
// what a screen reader reads carry the whole value.
struct WideValue {
  const char* tag;
  double value;
};

class ValueCellsTooWide : public testing::TestWithParam<WideValue> {};

TEST_P(ValueCellsTooWide, ATextTooWideEvenAtTheFloorEndsInAnEllipsisAndIsWholeElsewhere) {
  const NumberFormat format = FormatOf("bg_BG.UTF-8");
  MainForm form{format};
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const QString text = QString::fromStdString(FormatResult(GetParam().value, format));
  form.SetCellText(3, text.toStdString());
  ValueCell* cell = Cell(form, 3);
  // The floor stays legible: about 7 points.
  EXPECT_EQ(cell->font().pointSizeF(), kFloorPoints);
  EXPECT_GE(cell->font().pointSizeF(), 7.0);
  const QString drawn = cell->drawnText();
  ASSERT_TRUE(drawn.endsWith(QChar(0x2026)));
  EXPECT_TRUE(text.startsWith(drawn.chopped(1)));
  EXPECT_GE(drawn.size(), 4);
  EXPECT_LE(QFontMetricsF(cell->font()).horizontalAdvance(drawn) + 1, TextArea(cell).width());
  const Ink ink = InkColumns(cell);
  EXPECT_LT(ink.right, TextArea(cell).right());

  // A screen reader reads the cell as the text box it is, whole.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(cell);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::EditableText);
  EXPECT_EQ(accessible->text(QAccessible::Value), text);
  EXPECT_EQ(cell->text(), text);
  QString tip = cell->toolTip();
  const QStringList lines = tip.split(QLatin1Char('\n'));
  EXPECT_EQ(tip.replace(QStringLiteral(" =\n"), QStringLiteral(" = ")).remove(QLatin1Char('\n')),
            QStringLiteral("V = π·R²·H = ") + text);
  for (const QString& line : lines) EXPECT_LE(line.size(), 40) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Values, ValueCellsTooWide,
                         testing::Values(WideValue{"Trillion", 1e12},
                                         WideValue{"FifteenDigitsNegative", -123456789012345.0},
                                         WideValue{"TwoHundredDigits",
                                                   1e100 * 1e100 * 2.0 * 3.14159}),
                         test::ByTag());

// The same rule holds while the user types into a given cell.
TEST(ValueCells, AGivenCellShrinksWhileTheUserTypes) {
  MainForm form{NumberFormat{}};
  form.OnLoad();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  ValueCell* cell = Cell(form, 0);
  QTest::mouseClick(cell, Qt::LeftButton);
  ASSERT_TRUE(cell->hasFocus());
  QString typed;
  for (const QChar key : QStringLiteral("-9999999.999")) {
    QTest::keyClicks(cell, QString(key));
    typed += key;
    cell->grab();  // QLineEdit settles its scrolling when it paints
    SCOPED_TRACE(typed.toStdString());
    // Too wide at the floor, a typed text scrolls to the cursor as in any
    // text box.
    if (UsesOtherFonts() && LaidOutWidth(typed, cell->font()) + 1 > TextArea(cell).width()) {
      EXPECT_EQ(cell->font().pointSizeF(), kFloorPoints);
      break;
    }
    EXPECT_LE(LaidOutWidth(typed, cell->font()) + 1, TextArea(cell).width());
    // Not scrolled: the cursor stands where the unscrolled line ends.
    EXPECT_NEAR(cell->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(),
                TextArea(cell).left() + LaidOutWidth(typed, cell->font()), 3.0);
  }
  EXPECT_LT(cell->font().pointSizeF(), 12.0);
}

// With other serif fonts than Liberation (DejaVu, URW), the option captions
// keep their digit and the buttons their whole caption.
TEST(OtherFonts, CaptionsStayWhole) {
  MainForm form{NumberFormat{}};
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  if (UsesOtherFonts()) {
    EXPECT_EQ(QFontInfo(form.option1(0)->font()).family(), ExpectedFont());
    EXPECT_EQ(QFontInfo(form.text2(0)->font()).family(), ExpectedFont());
  }
  const int visibleRight = form.text2(0)->x() - form.option1(0)->x();
  for (int k = 0; k < kVariantCount; ++k) {
    QRadioButton* option = form.option1(k);
    QStyleOptionButton style;
    style.initFrom(option);
    const QRect text =
        option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
    EXPECT_LE(text.left() + LaidOutWidth(option->text(), option->font()), visibleRight) << k;
    EXPECT_LE(QFontMetricsF(option->font()).height(), option->height()) << k;
    EXPECT_GE(option->font().pointSizeF(), kFloorPoints) << k;
  }
  for (int i = 0; i < 2; ++i) {
    QPushButton* command = form.command1(i);
    EXPECT_LE(LaidOutWidth(command->text(), command->font()), command->width() - 4) << i;
    EXPECT_LE(QFontMetricsF(command->font()).height(), command->height() - 4) << i;
  }
}

}  // namespace
}  // namespace velmira
