// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <vector>

namespace velmira {
namespace {

const QString kTitle = QStringLiteral("Геометрия - прав, кръгов цилиндър");

// What a user sees of the grid: each cell's text and whether it refuses edits.
struct CellState {
  QString text;
  bool readOnly;
  friend bool operator==(const CellState&, const CellState&) = default;
};

// What the message box showed before the test closed it.
struct SeenBox {
  bool shown = false;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  bool closedByKey = false;
};

// Answers the next modal message box with a key, as a user would, and keeps
// what it showed. The box opens inside a nested event loop, so this polls.
class MessageBoxCloser {
 public:
  explicit MessageBoxCloser(Qt::Key key) {
    QObject::connect(&m_timer, &QTimer::timeout, [this, key] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // A user answers once the box has the focus.
      if (box == nullptr || !box->isActiveWindow()) return;
      m_timer.stop();
      seen.shown = true;
      seen.title = box->windowTitle();
      seen.text = box->text() + QLatin1Char('\n') + box->informativeText();
      seen.icon = box->icon();
      for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
      QTest::keyClick(QApplication::focusWidget(), key);
      seen.closedByKey = !box->isVisible();
      if (!seen.closedByKey) box->reject();  // fail the test rather than hang it
    });
    m_timer.start(5);
  }
  SeenBox seen;

 private:
  QTimer m_timer;
};

class MainFormTest : public ::testing::Test {
 protected:
  MainFormTest() {
    form.OnLoad();
    form.show();
    Activate();
  }

  // The offscreen platform has no window manager to hand the activation back
  // to the window when a message box closes.
  void Activate() {
    QCoreApplication::processEvents();  // the platform's pending (de)activation
    if (QApplication::activeWindow() == &form) return;
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

  // Clicks into a cell and types there; the keys go wherever the focus ends
  // up, exactly as for a user. The description is clicked first, so that a
  // cell that takes no focus leaves the keys to a box that refuses them.
  void TypeInto(int cell, const QString& text) {
    Activate();
    Click(form.text1()->viewport());
    Click(form.text2(cell));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClicks(focus, text);
  }

  void SelectVariant(int variant) { Click(form.option1(variant)); }
  void Calculate() { Click(form.command1(0)); }

  std::vector<CellState> Cells() const {
    std::vector<CellState> cells;
    for (int i = 0; i < kCellCount; ++i) {
      cells.push_back({form.text2(i)->text(), form.text2(i)->isReadOnly()});
    }
    return cells;
  }
  QStringList Row(int variant) const {
    QStringList row;
    for (int q = 0; q < kQuantityCount; ++q) row << form.text2(4 * variant + q)->text();
    return row;
  }
  std::vector<int> CellsWithText() const {
    std::vector<int> cells;
    for (int i = 0; i < kCellCount; ++i) {
      if (!form.text2(i)->text().isEmpty()) cells.push_back(i);
    }
    return cells;
  }

  MainForm form{NumberFormat{}};
};

TEST_F(MainFormTest, StartsWithTheFirstVariantEmptyCellsAndFocusInTheDescription) {
  for (int k = 0; k < kVariantCount; ++k) EXPECT_EQ(form.option1(k)->isChecked(), k == 0) << k;
  EXPECT_TRUE(CellsWithText().empty());
  EXPECT_EQ(QApplication::focusWidget(), form.text1());
  EXPECT_EQ(form.Logic().CurrentVariant(), 0);
  // The fault report costs nothing until a calculation fails.
  EXPECT_TRUE(form.findChildren<QMessageBox*>().empty());
}

const std::vector<int> kGivenCells[kVariantCount] = {{0, 1},   {4, 7},   {9, 11},
                                                     {13, 14}, {16, 18}, {22, 23}};

TEST_F(MainFormTest, OnlyTheGivenCellsOfTheSelectedVariantTakeTyping) {
  for (int variant = 0; variant < kVariantCount; ++variant) {
    SCOPED_TRACE(variant);
    // Right after start, before any option click, only the first row's givens.
    if (variant > 0) SelectVariant(variant);
    for (int cell = 0; cell < kCellCount; ++cell) TypeInto(cell, QStringLiteral("7"));
    EXPECT_EQ(CellsWithText(), kGivenCells[variant]);
  }
}

struct CalculateCase {
  const char* tag;
  int variant;
  QString first;
  QString second;
  QStringList row;
};

const CalculateCase kCalculateCases[] = {
    {"radius and height", 0, "2", "3", {"2.000", "3.000", "37.699", "37.699"}},
    {"radius and volume", 1, "1", "10", {"1.000", "3.183", "20.000", "10.000"}},
    {"height and volume", 2, "3", "37.699", {"2.000", "3.000", "37.699", "37.699"}},
    {"surface and volume", 5, "10", "10", {"2.000", "0.796", "10.000", "10.000"}},
};

TEST_F(MainFormTest, CalculateShowsTheWholeRowInTheResultCells) {
  for (const auto& c : kCalculateCases) {
    SCOPED_TRACE(c.tag);
    SelectVariant(c.variant);
    TypeInto(kGivenCells[c.variant][0], c.first);
    TypeInto(kGivenCells[c.variant][1], c.second);
    Calculate();
    EXPECT_EQ(Row(c.variant), c.row);
    EXPECT_EQ(form.Logic().CurrentVariant(), c.variant);
  }
}

struct FaultCase {
  const char* tag;
  int variant;
  QString first;
  QString second;
  QString mustSay;  // a phrase that names the fault to a pupil
  Qt::Key closeKey;
};

const FaultCase kFaultCases[] = {
    {"empty radius divides by zero", 1, "", "5", "деление на нула", Qt::Key_Escape},
    {"zero height divides by zero", 3, "0", "4", "височината H", Qt::Key_Return},
    {"negative volume under the root", 2, "2", "-1", "отрицателно", Qt::Key_Escape},
    {"number too large", 0, "1e200", "1e200", "твърде голямо", Qt::Key_Enter},
};

TEST_F(MainFormTest, FaultIsShownInAMessageBoxAndChangesNoCell) {
  for (const auto& c : kFaultCases) {
    SCOPED_TRACE(c.tag);
    SelectVariant(c.variant);
    if (!c.first.isEmpty()) TypeInto(kGivenCells[c.variant][0], c.first);
    TypeInto(kGivenCells[c.variant][1], c.second);
    const auto before = Cells();

    MessageBoxCloser closer(c.closeKey);
    Calculate();

    ASSERT_TRUE(closer.seen.shown);
    EXPECT_TRUE(closer.seen.closedByKey);
    EXPECT_EQ(closer.seen.title, QStringLiteral("Грешка при изчислението"));
    EXPECT_EQ(closer.seen.icon, QMessageBox::Warning);
    EXPECT_TRUE(closer.seen.text.contains(c.mustSay)) << closer.seen.text.toStdString();
    EXPECT_EQ(closer.seen.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Cells(), before);
    EXPECT_EQ(form.option1(c.variant)->isChecked(), true);
  }
}

TEST_F(MainFormTest, ClearEmptiesTheGridAndKeepsTheVariantOpen) {
  SelectVariant(1);
  TypeInto(4, QStringLiteral("1"));
  TypeInto(7, QStringLiteral("10"));
  Calculate();
  Click(form.command1(1));
  EXPECT_TRUE(CellsWithText().empty());
  EXPECT_TRUE(form.option1(1)->isChecked());
  TypeInto(4, QStringLiteral("2"));
  TypeInto(7, QStringLiteral("3"));
  EXPECT_EQ(CellsWithText(), kGivenCells[1]);
}

TEST_F(MainFormTest, SwitchingVariantEmptiesTheResultsOfTheLastOne) {
  TypeInto(0, QStringLiteral("2"));
  TypeInto(1, QStringLiteral("3"));
  Calculate();
  ASSERT_EQ(CellsWithText(), (std::vector<int>{0, 1, 2, 3}));
  SelectVariant(2);
  EXPECT_TRUE(CellsWithText().empty());
  EXPECT_TRUE(form.option1(2)->isChecked());
  EXPECT_FALSE(form.option1(0)->isChecked());
  // Clicking the selected option again empties the grid as well.
  TypeInto(9, QStringLiteral("3"));
  SelectVariant(2);
  EXPECT_TRUE(CellsWithText().empty());
}

struct EnterCase {
  const char* tag;
  int cell;  // where Enter is pressed, with variant 2 selected
  bool calculates;
};

const EnterCase kEnterCases[] = {
    {"first given cell", 4, true},
    {"second given cell", 7, true},
    {"locked cell of another row", 0, false},
};

TEST_F(MainFormTest, EnterInAGivenCellCalculates) {
  for (const auto& c : kEnterCases) {
    SCOPED_TRACE(c.tag);
    SelectVariant(1);
    TypeInto(4, QStringLiteral("1"));
    TypeInto(7, QStringLiteral("10"));
    Click(form.text2(c.cell));
    ASSERT_EQ(QApplication::focusWidget(), form.text2(c.cell));
    QTest::keyClick(form.text2(c.cell), Qt::Key_Return);
    const QStringList calculated = {"1.000", "3.183", "20.000", "10.000"};
    const QStringList typed = {"1", "", "", "10"};
    EXPECT_EQ(Row(1), c.calculates ? calculated : typed);
  }
}

TEST_F(MainFormTest, EnterOnAFocusedButtonPressesIt) {
  TypeInto(0, QStringLiteral("2"));
  TypeInto(1, QStringLiteral("3"));
  form.command1(0)->setFocus();
  QTest::keyClick(form.command1(0), Qt::Key_Return);
  EXPECT_EQ(Row(0), (QStringList{"2.000", "3.000", "37.699", "37.699"}));
  form.command1(1)->setFocus();
  QTest::keyClick(form.command1(1), Qt::Key_Return);
  EXPECT_TRUE(CellsWithText().empty());
}

TEST_F(MainFormTest, WideResultsShowTheirLeadingDigitsAndAllOfItInTheTooltip) {
  TypeInto(0, QStringLiteral("12345.678"));
  TypeInto(1, QStringLiteral("1000"));
  Calculate();
  for (int cell = 0; cell < kQuantityCount; ++cell) {
    EXPECT_EQ(form.text2(cell)->cursorPosition(), 0) << cell;
  }
  EXPECT_EQ(form.text2(2)->toolTip(), QStringLiteral("S = 2π·R·H = ") + form.text2(2)->text());
  Click(form.command1(1));
  EXPECT_EQ(form.text2(2)->toolTip(), QStringLiteral("S = 2π·R·H"));
}

// Tab visits the controls by their tab indexes; of the option group only the
// selected button takes part, and disabled cells are skipped.
struct TabOrderCase {
  const char* tag;
  int variant;
  QStringList order;
};

const TabOrderCase kTabOrderCases[] = {
    {"first variant selected",
     0,
     {"Описание на задачата", "Вариант 1", "R, Вариант 1", "H, Вариант 1", "R, Вариант 2",
      "V, Вариант 2", "H, Вариант 3", "V, Вариант 3", "H, Вариант 4", "S, Вариант 4", "Изчисли",
      "Изчисти", "R, Вариант 5", "S, Вариант 5", "S, Вариант 6", "V, Вариант 6",
      "Описание на задачата"}},
    {"fourth variant selected",
     3,
     {"Описание на задачата", "R, Вариант 1", "H, Вариант 1", "R, Вариант 2", "V, Вариант 2",
      "H, Вариант 3", "V, Вариант 3", "Вариант 4", "H, Вариант 4", "S, Вариант 4", "Изчисли",
      "Изчисти", "R, Вариант 5", "S, Вариант 5", "S, Вариант 6", "V, Вариант 6",
      "Описание на задачата"}},
};

TEST_F(MainFormTest, TabFollowsTheTabIndexes) {
  for (const auto& c : kTabOrderCases) {
    SCOPED_TRACE(c.tag);
    SelectVariant(c.variant);
    form.text1()->setFocus();
    QStringList seen;
    for (int step = 0; step < c.order.size(); ++step) {
      QWidget* focus = QApplication::focusWidget();
      ASSERT_NE(focus, nullptr);
      seen << focus->accessibleName();
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(seen, c.order);
  }
}

TEST_F(MainFormTest, DescriptionCannotBeEdited) {
  const QString before = form.text1()->toPlainText();
  Click(form.text1()->viewport());
  QTest::keyClicks(form.text1(), QStringLiteral("abc"));
  QTest::keyClick(form.text1(), Qt::Key_Backspace);
  QTest::keyClick(form.text1(), Qt::Key_Delete);
  EXPECT_EQ(form.text1()->toPlainText(), before);
}

TEST_F(MainFormTest, DescriptionWrapsAndScrollsToItsLastLine) {
  QPlainTextEdit* box = form.text1();
  // Each line ends in a line break and keeps its blanks; no carriage return
  // shows up as a stray character.
  const QStringList lines = box->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 11);
  EXPECT_EQ(lines[10], QString());
  EXPECT_TRUE(lines[2].endsWith(QStringLiteral("набора: ")));
  EXPECT_TRUE(lines[3].startsWith(QStringLiteral(" - радиус")));
  EXPECT_TRUE(lines[7].endsWith(QStringLiteral("параметъра. ")));
  EXPECT_TRUE(lines[9].endsWith(QStringLiteral("повърхнина  и обем.")));
  EXPECT_FALSE(box->toPlainText().contains(QLatin1Char('\r')));

  const QTextBlock first = box->document()->firstBlock();
  EXPECT_GT(first.layout()->lineCount(), 1) << "the first line should wrap at the box width";
  EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

  QScrollBar* bar = box->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  bar->setValue(bar->maximum());
  QTextCursor end(box->document()->findBlockByNumber(9));
  end.movePosition(QTextCursor::EndOfBlock);
  EXPECT_TRUE(box->viewport()->rect().contains(box->cursorRect(end)));
}

// Places in logical pixels: the tables' twips divided by 15.
struct PlaceCase {
  const char* tag;
  QWidget* (*widget)(const MainForm&);
  QRect place;
};

const PlaceCase kPlaceCases[] = {
    {"title label", [](const MainForm& f) -> QWidget* { return f.label1(0); }, {56, 0, 329, 25}},
    {"S label", [](const MainForm& f) -> QWidget* { return f.label1(3); }, {232, 32, 65, 25}},
    {"last option", [](const MainForm& f) -> QWidget* { return f.option1(5); }, {8, 176, 97, 25}},
    {"cell 7", [](const MainForm& f) -> QWidget* { return f.text2(7); }, {296, 80, 65, 27}},
    {"cell 20", [](const MainForm& f) -> QWidget* { return f.text2(20); }, {104, 176, 65, 27}},
    {"clear button",
     [](const MainForm& f) -> QWidget* { return f.command1(1); },
     {376, 128, 81, 25}},
    {"description", [](const MainForm& f) -> QWidget* { return f.text1(); }, {8, 216, 449, 121}},
};

TEST_F(MainFormTest, ControlsStandWhereTheLayoutPutsThem) {
  EXPECT_EQ(form.minimumSize(), QSize(461, 344));
  EXPECT_EQ(form.maximumSize(), QSize(461, 344));
  for (const auto& c : kPlaceCases) EXPECT_EQ(c.widget(form)->geometry(), c.place) << c.tag;
}

TEST_F(MainFormTest, ResultCellsAreDisabledPinkAndReadable) {
  const QColor pink(255, 192, 192);
  for (int cell = 0; cell < kCellCount; ++cell) {
    SCOPED_TRACE(cell);
    QLineEdit* text = form.text2(cell);
    EXPECT_EQ(text->isEnabled(), !IsResultCell(cell));
    if (IsResultCell(cell)) {
      EXPECT_EQ(text->palette().color(QPalette::Disabled, QPalette::Base), pink);
      EXPECT_EQ(text->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::black));
    } else {
      EXPECT_EQ(text->palette().color(QPalette::Base),
                QApplication::palette(text).color(QPalette::Base));
    }
  }
}

TEST_F(MainFormTest, ColoursOnScreen) {
  const QImage image = form.grab().toImage();
  const qreal ratio = image.devicePixelRatio();
  struct Point {
    const char* what;
    QPoint at;
    QColor colour;
  };
  const Point points[] = {
      {"form", {2, 2}, {192, 192, 255}},
      {"title label", {60, 12}, {255, 192, 128}},
      {"option", {100, 92}, {192, 255, 192}},
      {"result cell", {200, 90}, {255, 192, 192}},
      {"calculate button", {381, 69}, {128, 255, 128}},
      {"clear button", {381, 133}, {255, 0, 0}},
  };
  for (const auto& p : points) {
    EXPECT_EQ(image.pixelColor(p.at * ratio), p.colour) << p.what;
  }
}

TEST_F(MainFormTest, FontsAreTimesNewRomanTwelvePointWithBoldCells) {
  EXPECT_EQ(form.font().family(), QStringLiteral("Times New Roman"));
  EXPECT_EQ(form.font().pointSize(), 12);
  // fontconfig maps the name onto the metric-compatible Liberation Serif.
  EXPECT_EQ(QFontInfo(form.label1(0)->font()).family(), QStringLiteral("Liberation Serif"));
  EXPECT_FALSE(form.option1(0)->font().bold());
  EXPECT_TRUE(form.text2(0)->font().bold());
  EXPECT_TRUE(form.text2(2)->font().bold());
}

TEST(Caption, IsTheAddressTwoBlanksAndTheTitleOrTheTitleAlone) {
  EXPECT_EQ(WindowCaption(QString()), kTitle);
  EXPECT_EQ(WindowCaption(QStringLiteral("https://velmira.example")),
            QStringLiteral("https://velmira.example  ") + kTitle);
  MainForm form{NumberFormat{}};
  EXPECT_TRUE(form.windowTitle().endsWith(kTitle));
  EXPECT_FALSE(form.windowTitle().startsWith(QLatin1Char(' ')));
}

// The accessibility contract that screen readers and the end-to-end test use.
TEST(Accessibility, EveryControlIsNamedAndResultCellsCarryTheirFormula) {
  MainForm form{NumberFormat{}};
  const char* labels[] = {"Велмира", "R", "H", "Sок", "V"};
  for (int i = 0; i < kLabelCount; ++i) {
    EXPECT_EQ(form.label1(i)->accessibleName(), QString::fromUtf8(labels[i]));
  }
  for (int k = 0; k < kVariantCount; ++k) {
    EXPECT_EQ(form.option1(k)->accessibleName(), QStringLiteral("Вариант %1").arg(k + 1));
  }
  const char* quantities[] = {"R", "H", "S", "V"};
  for (int cell = 0; cell < kCellCount; ++cell) {
    EXPECT_EQ(form.text2(cell)->accessibleName(),
              QStringLiteral("%1, Вариант %2").arg(quantities[cell % 4]).arg(cell / 4 + 1));
  }
  const std::pair<int, const char*> formulas[] = {
      {2, "S = 2π·R·H"},       {3, "V = π·R²·H"},  {5, "H = V ÷ (π·R²)"},  {6, "S = 2π·R·H"},
      {8, "R = √(V ÷ (π·H))"}, {10, "S = 2π·R·H"}, {12, "R = S ÷ (2π·H)"}, {15, "V = π·R²·H"},
      {17, "H = S ÷ (2π·R)"},  {19, "V = π·R²·H"}, {20, "R = 2V ÷ S"},     {21, "H = S ÷ (2π·R)"},
  };
  for (const auto& [cell, formula] : formulas) {
    EXPECT_EQ(form.text2(cell)->accessibleDescription(), QString::fromUtf8(formula)) << cell;
    EXPECT_EQ(form.text2(cell)->toolTip(), QString::fromUtf8(formula)) << cell;
  }
  EXPECT_EQ(form.command1(0)->accessibleName(), QStringLiteral("Изчисли"));
  EXPECT_EQ(form.command1(1)->accessibleName(), QStringLiteral("Изчисти"));
  EXPECT_EQ(form.text1()->accessibleName(), QStringLiteral("Описание на задачата"));
}

// Runs again under QT_SCALE_FACTOR 1.5 and 2 (see CMakeLists.txt).
TEST(Captions, NoneClipped) {
  MainForm form{NumberFormat{}};
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  for (int i = 0; i < kLabelCount; ++i) {
    QLabel* label = form.label1(i);
    const QFontMetricsF metrics(label->font(), label);
    EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width()) << i;
    EXPECT_LE(metrics.height(), label->contentsRect().height()) << i;
  }
  // The grid's first column overlaps the options' right edge by a pixel.
  const int visibleRight = form.text2(0)->x() - form.option1(0)->x();
  for (int k = 0; k < kVariantCount; ++k) {
    QRadioButton* option = form.option1(k);
    QStyleOptionButton style;
    style.initFrom(option);
    style.text = option->text();
    const QRect text =
        option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
    const QFontMetricsF metrics(option->font(), option);
    EXPECT_LE(text.left() + metrics.horizontalAdvance(option->text()), visibleRight) << k;
    EXPECT_LE(metrics.height(), option->height()) << k;
  }
  for (int i = 0; i < kCommandCount; ++i) {
    QPushButton* command = form.command1(i);
    const QFontMetricsF metrics(command->font(), command);
    // Inside the two-pixel bevel on each side.
    EXPECT_LE(metrics.horizontalAdvance(command->text()), command->width() - 4) << i;
    EXPECT_LE(metrics.height(), command->height() - 4) << i;
  }
}

}  // namespace
}  // namespace velmira
