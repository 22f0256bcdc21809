// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/main_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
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
#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/accessible_events.h"
#include "tests/support/accessible_text.h"
#include "tests/support/poller.h"
#include "tests/support/row_name.h"
#include "tests/support/variant_table.h"
#include "ui/window/window_font.h"
#include "velmira/publisher.h"

// Colours in failure messages as their names, not their bytes.
void PrintTo(const QColor& colour, std::ostream* os) { *os << colour.name().toStdString(); }

namespace velmira {
namespace {

using test::PrintTo;

// Written out here and not read from the window, so the caption test notices a change in the
// window's own title text.
const QString kTitle = QStringLiteral("Геометрия - прав, кръгов цилиндър");

// What a user sees of the grid: each cell's text and whether it refuses edits.
struct CellState {
  QString text;
  bool readOnly;
  // The defaulted comparison covers both fields, so two snapshots taken by Cells() differ as soon
  // as one text or one lock changes.
  friend bool operator==(const CellState&, const CellState&) = default;
};

// What the message box showed before the test closed it.
struct SeenBox {
  // Stays false when no box appeared before the test looked. The other fields then hold only their
  // defaults, so a test has to check this one first.
  bool shown = false;
  QString title;
  QString text;  // the message and the hint, a line break between
  QString message;
  QString hint;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  // True only if the box had disappeared straight after the key press. A box that needed reject()
  // leaves it false.
  bool closedByKey = false;
};

// Answers the next modal message box with a key, as a user would, and keeps
// what it showed. The box opens inside a nested event loop, so this polls.
class MessageBoxCloser {
 public:
  explicit MessageBoxCloser(Qt::Key key)
      : m_poller([this, key] {
          auto* box = test::ActiveModal<QMessageBox>();
          if (box == nullptr) return false;
          seen.shown = true;
          seen.title = box->windowTitle();
          seen.message = box->text();
          seen.hint = box->detailedText();
          seen.text = seen.message + QLatin1Char('\n') + seen.hint;
          seen.icon = box->icon();
          for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
          QTest::keyClick(QApplication::focusWidget(), key);
          seen.closedByKey = !box->isVisible();
          if (!seen.closedByKey) box->reject();  // fail the test rather than hang it
          return true;
        }) {
    m_poller.Start();
  }
  SeenBox seen;

 private:
  test::Poller m_poller;
};

// GoogleTest builds a new fixture for each test, so each one starts with a freshly loaded, visible
// and active window, and nothing typed in one test reaches the next. The helpers drive the window
// with mouse and key events; Cells(), Row() and CellsWithText() only read back what the grid
// shows.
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
    // Nothing to wait for if the window is active already, which is the usual case between two
    // cells.
    if (QApplication::activeWindow() == &form) return;
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  // Without a position, QTest clicks the centre of the widget, so the centre of a control has to
  // react to the mouse.
  static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

  // Clicks into a cell and types there; the keys go wherever the focus ends
  // up, exactly as for a user. The description is clicked first, so that a
  // cell that takes no focus leaves the keys to a box that refuses them.
  void TypeInto(int cell, const QString& text) {
    // Without an active window the application has no focus widget, and the assertion below would
    // fail.
    Activate();
    // The text box is a scroll area, and mouse events for its contents belong to the viewport, not
    // to the box around it.
    Click(form.text1()->viewport());
    Click(form.text2(cell));
    QWidget* focus = QApplication::focusWidget();
    // A failed ASSERT leaves only this helper; the calling test runs on with the cell untouched.
    ASSERT_NE(focus, nullptr);
    QTest::keyClicks(focus, text);
  }

  // Variants count from 0 here but from 1 on screen: SelectVariant(1) clicks "Вариант 2".
  void SelectVariant(int variant) { Click(form.option1(variant)); }
  // Button 0 calculates and button 1 clears. If the calculation fails, this call returns only
  // after the message box has been closed.
  void Calculate() { Click(form.command1(0)); }

  // Takes text and lock of the whole grid, so a test can show that a step changed nothing, locks
  // included.
  std::vector<CellState> Cells() const {
    std::vector<CellState> cells;
    for (int i = 0; i < kCellCount; ++i) {
      cells.push_back({form.text2(i)->text(), form.text2(i)->isReadOnly()});
    }
    return cells;
  }
  // Four cells make a row, in the order R, H, S, V. Variant 1 therefore reads cells 4 to 7, and
  // its volume is cell 4 * 1 + 3 = 7.
  QStringList Row(int variant) const {
    QStringList row;
    for (int q = 0; q < kQuantityCount; ++q) row << form.text2(4 * variant + q)->text();
    return row;
  }
  // The indexes come out in ascending order, so the result compares directly with a sorted list of
  // expected cells.
  std::vector<int> CellsWithText() const {
    std::vector<int> cells;
    for (int i = 0; i < kCellCount; ++i) {
      if (!form.text2(i)->text().isEmpty()) cells.push_back(i);
    }
    return cells;
  }

  // Initialised before the constructor's body runs, so OnLoad() and show() find a complete form.
  MainForm form{NumberFormat{}};
};

TEST_F(MainFormTest, StartsWithTheFirstVariantEmptyCellsAndFocusInTheDescription) {
  // Checks all the options, not just the first, so a second one checked at the same time would
  // fail too.
  for (int k = 0; k < kVariantCount; ++k) EXPECT_EQ(form.option1(k)->isChecked(), k == 0) << k;
  EXPECT_TRUE(CellsWithText().empty());
  EXPECT_EQ(QApplication::focusWidget(), form.text1());
  EXPECT_EQ(form.Logic().CurrentVariant(), 0);
  // The fault report costs nothing until a calculation fails.
  EXPECT_TRUE(form.findChildren<QMessageBox*>().empty());
}

// A table of cases for the window as it starts.
template <typename Row>
class MainFormTable : public MainFormTest, public testing::WithParamInterface<Row> {};

using MainFormVariant = MainFormTable<int>;

TEST_P(MainFormVariant, OnlyTheGivenCellsOfTheSelectedVariantTakeTyping) {
  const int variant = GetParam();
  // Right after start, before any option click, only the first row's givens.
  if (variant > 0) SelectVariant(variant);
  // Tries the whole grid, not only the selected row. A result cell takes no focus, so its "7"
  // lands in the description, while a locked given cell takes the focus and refuses the key. For
  // variant 1 only cells 4 and 7 may end up with text.
  for (int cell = 0; cell < kCellCount; ++cell) TypeInto(cell, QStringLiteral("7"));
  EXPECT_EQ(CellsWithText(), test::GivenCellsOf(variant));
}

// The end of Range is exclusive, so the parameters are 0 to kVariantCount - 1.
INSTANTIATE_TEST_SUITE_P(Variants, MainFormVariant, testing::Range(0, kVariantCount),
                         [](const testing::TestParamInfo<int>& info) {
                           return test::VariantName(info.param);
                         });

// The two inputs stand in the order of the variant's given cells, and row holds all four
// quantities as R, H, S, V with three decimals, the inputs included.
struct CalculateCase {
  const char* tag;
  int variant;
  QString first;
  QString second;
  QStringList row;
};

// For "radius and volume", R = 1 and V = 10 give H = 10 / π = 3.183 and S = 2π · 1 · 3.183 =
// 20.000. With R = 2 surface and volume are the same number, 37.699, because V = S · R / 2; the
// cases with another radius tell the two columns apart.
const CalculateCase kCalculateCases[] = {
    {"radius and height", 0, "2", "3", {"2.000", "3.000", "37.699", "37.699"}},
    {"radius and volume", 1, "1", "10", {"1.000", "3.183", "20.000", "10.000"}},
    {"height and volume", 2, "3", "37.699", {"2.000", "3.000", "37.699", "37.699"}},
    {"height and surface", 3, "2", "30", {"2.387", "2.000", "30.000", "35.810"}},
    {"radius and surface", 4, "3", "40", {"3.000", "2.122", "40.000", "60.000"}},
    {"surface and volume", 5, "10", "20", {"4.000", "0.398", "10.000", "20.000"}},
};

using MainFormCalculate = MainFormTable<CalculateCase>;

TEST_P(MainFormCalculate, CalculateShowsTheWholeRowInTheResultCells) {
  const CalculateCase& c = GetParam();
  SelectVariant(c.variant);
  TypeInto(test::GivenCellOf(c.variant, 0), c.first);
  TypeInto(test::GivenCellOf(c.variant, 1), c.second);
  Calculate();
  // The given cells are compared as well: a typed "2" must read "2.000" after the calculation.
  EXPECT_EQ(Row(c.variant), c.row);
  EXPECT_EQ(form.Logic().CurrentVariant(), c.variant);
}

INSTANTIATE_TEST_SUITE_P(Cases, MainFormCalculate, testing::ValuesIn(kCalculateCases),
                         test::ByTag());

// An empty first input means that the cell is left alone, not that an empty text is typed. The
// close key varies from case to case, so Escape, Return and the keypad's Enter are each tried.
struct FaultCase {
  const char* tag;
  int variant;
  QString first;
  QString second;
  QString mustSay;  // a phrase that names the fault to a pupil
  Qt::Key closeKey;
};

// Each case breaks a different step. An empty radius counts as zero, so H = V ÷ (π·R²) divides by
// zero; H = 0 does the same to R = S ÷ (2π·H); V = -1 puts a negative number under the root of R =
// √(V ÷ (π·H)); and 1e200 twice gives products near 1e400, beyond the range of a double.
const FaultCase kFaultCases[] = {
    {"empty radius divides by zero", 1, "", "5", "деление на нула", Qt::Key_Escape},
    {"zero height divides by zero", 3, "0", "4", "височината H", Qt::Key_Return},
    {"negative volume under the root", 2, "2", "-1", "отрицателно", Qt::Key_Escape},
    {"number too large", 0, "1e200", "1e200", "твърде голямо", Qt::Key_Enter},
};

using MainFormFault = MainFormTable<FaultCase>;

TEST_P(MainFormFault, FaultIsShownInAMessageBoxAndChangesNoCell) {
  const FaultCase& c = GetParam();
  SelectVariant(c.variant);
  if (!c.first.isEmpty()) TypeInto(test::GivenCellOf(c.variant, 0), c.first);
  TypeInto(test::GivenCellOf(c.variant, 1), c.second);
  const auto before = Cells();

  MessageBoxCloser closer(c.closeKey);
  Calculate();

  ASSERT_TRUE(closer.seen.shown);
  EXPECT_TRUE(closer.seen.closedByKey);
  EXPECT_EQ(closer.seen.title, QStringLiteral("Грешка при изчислението"));
  EXPECT_EQ(closer.seen.icon, QMessageBox::Warning);
  EXPECT_TRUE(closer.seen.text.contains(c.mustSay)) << closer.seen.text.toStdString();
  // The explanation behind Qt's own button, untranslated here.
  EXPECT_EQ(closer.seen.buttons,
            (QStringList{QStringLiteral("Добре"), QStringLiteral("Show Details...")}));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(Cells(), before);
  EXPECT_EQ(form.option1(c.variant)->isChecked(), true);
}

INSTANTIATE_TEST_SUITE_P(Cases, MainFormFault, testing::ValuesIn(kFaultCases), test::ByTag());

TEST_F(MainFormTest, ClearEmptiesTheGridAndKeepsTheVariantOpen) {
  SelectVariant(1);
  // Cells 4 and 7 are the radius and the volume of the second row, the two givens of variant 1.
  TypeInto(4, QStringLiteral("1"));
  TypeInto(7, QStringLiteral("10"));
  Calculate();
  Click(form.command1(1));
  EXPECT_TRUE(CellsWithText().empty());
  EXPECT_TRUE(form.option1(1)->isChecked());
  // Typing once more proves that clearing left the row's given cells unlocked; a check of the
  // option button alone would not show that.
  TypeInto(4, QStringLiteral("2"));
  TypeInto(7, QStringLiteral("3"));
  EXPECT_EQ(CellsWithText(), test::GivenCellsOf(1));
}

TEST_F(MainFormTest, SwitchingVariantEmptiesTheResultsOfTheLastOne) {
  // No option is clicked first: variant 0 is selected from the start, so cells 0 and 1 take typing
  // at once.
  TypeInto(0, QStringLiteral("2"));
  TypeInto(1, QStringLiteral("3"));
  Calculate();
  // Makes sure there are results to lose; otherwise the empty grid below would prove nothing.
  ASSERT_EQ(CellsWithText(), (std::vector<int>{0, 1, 2, 3}));
  SelectVariant(2);
  EXPECT_TRUE(CellsWithText().empty());
  EXPECT_TRUE(form.option1(2)->isChecked());
  EXPECT_FALSE(form.option1(0)->isChecked());
  // Clicking the selected option again empties the grid as well.
  TypeInto(9, QStringLiteral("3"));
  // The option is checked already, so this click changes no checked state. The window must
  // therefore react to the click itself and not only to a toggle.
  SelectVariant(2);
  EXPECT_TRUE(CellsWithText().empty());
}

// Screen readers and switch controls toggle an option without clicking it.
TEST_F(MainFormTest, ToggledOptionSwitchesTheVariantAsAClickDoes) {
  TypeInto(0, QStringLiteral("2"));
  QAccessibleInterface* option = QAccessible::queryAccessibleInterface(form.option1(2));
  ASSERT_NE(option, nullptr);
  ASSERT_NE(option->actionInterface(), nullptr);
  // Goes through the accessibility interface, so no mouse event takes place. A window that
  // listened to clicks alone would check the option and leave grid and locks as they were.
  option->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  QCoreApplication::processEvents();
  EXPECT_TRUE(form.option1(2)->isChecked());
  EXPECT_TRUE(CellsWithText().empty());
  EXPECT_EQ(form.Logic().CurrentVariant(), 2);
  // Cell 9 is the height in row 3 (4 * 2 + 1), a given of the new variant, and cell 0 is a given
  // of the old one. The pair shows that the lock has moved from one row to the other.
  EXPECT_FALSE(form.text2(9)->isReadOnly());
  EXPECT_TRUE(form.text2(0)->isReadOnly());
  // A later click on the option, checked already, still empties the grid.
  TypeInto(9, QStringLiteral("3"));
  SelectVariant(2);
  EXPECT_TRUE(CellsWithText().empty());
}

// One case for each kind of cell that can hold the focus: both givens of the selected row, and a
// given cell of another row, which is locked but still enabled.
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

using MainFormEnter = MainFormTable<EnterCase>;

TEST_P(MainFormEnter, EnterInAGivenCellCalculates) {
  const EnterCase& c = GetParam();
  SelectVariant(1);
  TypeInto(4, QStringLiteral("1"));
  TypeInto(7, QStringLiteral("10"));
  // The click moves the focus only. For cell 0 this works because a locked cell is read-only, not
  // disabled.
  Click(form.text2(c.cell));
  ASSERT_EQ(QApplication::focusWidget(), form.text2(c.cell));
  QTest::keyClick(form.text2(c.cell), Qt::Key_Return);
  const QStringList calculated = {"1.000", "3.183", "20.000", "10.000"};
  const QStringList typed = {"1", "", "", "10"};
  // If Enter does nothing, the row keeps the raw input "1" and "10" with two empty result cells. A
  // calculation shows in all four, since the inputs are reformatted as well.
  EXPECT_EQ(Row(1), c.calculates ? calculated : typed);
}

INSTANTIATE_TEST_SUITE_P(Cells, MainFormEnter, testing::ValuesIn(kEnterCases), test::ByTag());

TEST_F(MainFormTest, EnterOnAFocusedButtonPressesIt) {
  TypeInto(0, QStringLiteral("2"));
  TypeInto(1, QStringLiteral("3"));
  // The focus is set directly, without a mouse press, so the key alone must account for the
  // result.
  form.command1(0)->setFocus();
  QTest::keyClick(form.command1(0), Qt::Key_Return);
  EXPECT_EQ(Row(0), (QStringList{"2.000", "3.000", "37.699", "37.699"}));
  form.command1(1)->setFocus();
  QTest::keyClick(form.command1(1), Qt::Key_Return);
  EXPECT_TRUE(CellsWithText().empty());
}

TEST_F(MainFormTest, WideResultsShowTheirLeadingDigitsAndAllOfItInTheTooltip) {
  // The surface comes to about 77570182 and the volume to about 4.8e11, each followed by three
  // decimals, which makes long texts for a cell 65 pixels wide.
  TypeInto(0, QStringLiteral("12345.678"));
  TypeInto(1, QStringLiteral("1000"));
  Calculate();
  for (int cell = 0; cell < kQuantityCount; ++cell) {
    // A line edit scrolls to keep its cursor in view, so a cursor at position 0 is what makes the
    // leading digits visible.
    EXPECT_EQ(form.text2(cell)->cursorPosition(), 0) << cell;
  }
  EXPECT_EQ(form.text2(2)->toolTip(), QStringLiteral("S = 2π·R·H = ") + form.text2(2)->text());
  Click(form.command1(1));
  // Clearing must take the value off again and leave the bare formula, or the tooltip would go on
  // showing an old result.
  EXPECT_EQ(form.text2(2)->toolTip(), QStringLiteral("S = 2π·R·H"));
}

TEST_F(MainFormTest, RetypingTheShownValueReadsItAsTyped) {
  TypeInto(0, QStringLiteral("1.23456"));
  TypeInto(1, QStringLiteral("1"));
  Calculate();
  ASSERT_EQ(Row(0), (QStringList{"1.235", "1.000", "7.757", "4.788"}));
  TypeInto(0, {});
  QTest::keyClick(form.text2(0), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(form.text2(0), QStringLiteral("1.235"));
  ASSERT_EQ(form.text2(0)->text(), QStringLiteral("1.235"));
  Calculate();
  EXPECT_EQ(Row(0), (QStringList{"1.235", "1.000", "7.760", "4.792"}));
  // A key that changes nothing is no edit: the value behind the text stays.
  TypeInto(0, {});
  QTest::keyClick(form.text2(0), Qt::Key_Home);
  Calculate();
  EXPECT_EQ(Row(0), (QStringList{"1.235", "1.000", "7.760", "4.792"}));
}

// Tab visits the controls by their tab indexes; of the option group only the
// selected button takes part, and cells that take no typing are skipped:
// the disabled result cells, and the locked givens of the other rows.
struct TabOrderCase {
  const char* tag;
  int variant;
  QStringList order;
};

const TabOrderCase kTabOrderCases[] = {
    {"first variant selected",
     0,
     {"Описание на задачата", "Вариант 1", "Вариант 1, радиус R", "Вариант 1, височина H",
      "Изчисли", "Изчисти", "Описание на задачата"}},
    {"fourth variant selected",
     3,
     {"Описание на задачата", "Вариант 4", "Вариант 4, височина H",
      "Вариант 4, околна повърхнина S", "Изчисли", "Изчисти", "Описание на задачата"}},
    // The buttons come before the last two rows in the layout.
    {"sixth variant selected",
     5,
     {"Описание на задачата", "Изчисли", "Изчисти", "Вариант 6", "Вариант 6, околна повърхнина S",
      "Вариант 6, обем V", "Описание на задачата"}},
};

using MainFormTab = MainFormTable<TabOrderCase>;

TEST_P(MainFormTab, TabFollowsTheTabIndexes) {
  const TabOrderCase& c = GetParam();
  SelectVariant(c.variant);
  form.text1()->setFocus();
  QStringList seen;
  // The name is noted before Tab is pressed, so the first entry is the starting point and the last
  // one shows where the round closes.
  for (int step = 0; step < c.order.size(); ++step) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    seen << focus->accessibleName();
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  EXPECT_EQ(seen, c.order);
}

INSTANTIATE_TEST_SUITE_P(Variants, MainFormTab, testing::ValuesIn(kTabOrderCases), test::ByTag());

// A locked cell takes the focus by a click, as every cell does, yet no
// typing: keys pressed there go nowhere, and what the row's givens are read
// as comes from the open row alone.
TEST_F(MainFormTest, ALockedCellTakesAClickButNotTheKeysNorIsItEverAGiven) {
  SelectVariant(1);
  Click(form.text2(0));  // R of the first row, locked
  ASSERT_EQ(QApplication::focusWidget(), form.text2(0));
  test::AccessibleEvents events;
  QTest::keyClicks(form.text2(0), QStringLiteral("1"));
  EXPECT_EQ(form.text2(0)->text(), QString());
  EXPECT_EQ(events.First(form.text2(0), test::kTextChanges), -1);
  TypeInto(4, QStringLiteral("10"));  // R of the second row
  const MessageBoxCloser closer(Qt::Key_Return);
  Calculate();
  // V was left empty and is read as 0, as its note says; the locked cell
  // holds nothing to be read.
  ASSERT_TRUE(form.Logic().LastAttempt().has_value());
  EXPECT_EQ(form.Logic().LastAttempt()->first, 10.0);
  EXPECT_EQ(form.Logic().LastAttempt()->second, 0.0);
  EXPECT_TRUE(form.notice()->text().startsWith(QStringLiteral("V е празно")));
  EXPECT_EQ(form.text2(0)->text(), QString());
}

TEST_F(MainFormTest, DescriptionCannotBeEdited) {
  const QString before = form.text1()->toPlainText();
  // Puts the focus and a cursor into the text first, so that Backspace and Delete have characters
  // on both sides to remove.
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
  // Ten lines of text, and the empty piece that split() leaves after the last line break. The
  // asserted count also guards the indexing below.
  ASSERT_EQ(lines.size(), 11);
  EXPECT_EQ(lines[10], QString());
  EXPECT_TRUE(lines[2].endsWith(QStringLiteral("набора: ")));
  EXPECT_TRUE(lines[3].startsWith(QStringLiteral(" - радиус")));
  EXPECT_TRUE(lines[7].endsWith(QStringLiteral("параметъра. ")));
  EXPECT_TRUE(lines[9].endsWith(QStringLiteral("повърхнина  и обем.")));
  EXPECT_FALSE(box->toPlainText().contains(QLatin1Char('\r')));

  const QTextBlock first = box->document()->firstBlock();
  // Counts the lines on screen within one paragraph, so a value above 1 means that it has been
  // wrapped.
  EXPECT_GT(first.layout()->lineCount(), 1) << "the first line should wrap at the box width";
  EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

  QScrollBar* bar = box->verticalScrollBar();
  // A maximum of zero would mean that all the text fits, and the scrolling below would test
  // nothing.
  ASSERT_GT(bar->maximum(), 0);
  bar->setValue(bar->maximum());
  // Block 9 is the last one with text, as block 10 is empty. Its end, not its start, has to be
  // visible, because the paragraph may wrap over several lines.
  QTextCursor end(box->document()->findBlockByNumber(9));
  end.movePosition(QTextCursor::EndOfBlock);
  EXPECT_TRUE(box->viewport()->rect().contains(box->cursorRect(end)));
}

// The layout as designed, written out here in twips (15 to a logical pixel)
// rather than taken from the window's own tables.
constexpr int kTwipsPerPixel = 15;

struct Twips {
  int left, top, width, height;
};

// The order matters: Name() uses the value as an index into its list of names.
enum class Kind { Label, Option, Cell, Command, Description };

struct Rgb {
  int red, green, blue;
};

// The expected state of one control. For a cell, back says more than the colour: a cell with a
// colour of its own is a result cell, and the layout test expects it to be disabled.
struct LayoutRow {
  Kind kind;
  int index;
  const char* text;  // caption, or the text at creation
  Twips place;
  std::optional<Rgb> back;  // nothing: the platform's default
  int weight;
  int tabIndex;
};

const LayoutRow kLabelRows[] = {
    {Kind::Label, 0, "Велмира", {840, 0, 4935, 375}, Rgb{255, 192, 128}, 400, 2},
    {Kind::Label, 1, "R", {1560, 480, 975, 375}, Rgb{255, 192, 128}, 400, 6},
    {Kind::Label, 2, "H", {2520, 480, 975, 375}, Rgb{255, 192, 128}, 400, 7},
    {Kind::Label, 3, "Sок", {3480, 480, 975, 375}, Rgb{255, 192, 128}, 400, 8},
    {Kind::Label, 4, "V", {4440, 480, 975, 375}, Rgb{255, 192, 128}, 400, 9},
};

const LayoutRow kOptionRows[] = {
    {Kind::Option, 0, "Вариант 1", {120, 840, 1455, 375}, Rgb{192, 255, 192}, 400, 3},
    {Kind::Option, 1, "Вариант 2", {120, 1200, 1455, 375}, Rgb{192, 255, 192}, 400, 4},
    {Kind::Option, 2, "Вариант 3", {120, 1560, 1455, 375}, Rgb{192, 255, 192}, 400, 5},
    {Kind::Option, 3, "Вариант 4", {120, 1920, 1455, 375}, Rgb{192, 255, 192}, 400, 22},
    {Kind::Option, 4, "Вариант 5", {120, 2280, 1455, 375}, Rgb{192, 255, 192}, 400, 29},
    {Kind::Option, 5, "Вариант 6", {120, 2640, 1455, 375}, Rgb{192, 255, 192}, 400, 34},
};

// The grid: column lefts, row tops, tab indexes; result cells are pink and
// disabled.
constexpr int kColumnLeft[kQuantityCount] = {1560, 2520, 3480, 4440};
// Rows are 360 twips apart and cells 405 high, so neighbours overlap by 45 twips, or 3 pixels.
// Columns are 960 apart and cells 975 wide, an overlap of one pixel. Both belong to the design.
constexpr int kRowTop[kVariantCount] = {840, 1200, 1560, 1920, 2280, 2640};
// The numbers missing between the rows belong to other controls: 22, 29 and 34 to the options of
// the last three variants, 27 and 28 to the two buttons.
constexpr int kCellTabIndex[kVariantCount][kQuantityCount] = {
    {10, 11, 12, 13}, {14, 15, 16, 17}, {18, 19, 20, 21},
    {23, 24, 25, 26}, {30, 31, 32, 33}, {35, 36, 37, 38},
};
// Result cells are those of a variant's computed quantities.
bool IsResult(int variant, int quantity) {
  // A quantity's enum value equals its column, 0 to 3 for R, H, S, V. Variant 0 computes S and V,
  // so its columns 2 and 3 are result cells.
  const auto& computed = test::RowOf(variant).computed;
  return static_cast<int>(computed[0]) == quantity || static_cast<int>(computed[1]) == quantity;
}

const LayoutRow kCommandRows[] = {
    {Kind::Command, 0, "Изчисли", {5640, 960, 1215, 375}, Rgb{128, 255, 128}, 400, 27},
    {Kind::Command, 1, "Изчисти", {5640, 1920, 1215, 375}, Rgb{255, 0, 0}, 400, 28},
};

// Each line followed by a line break; the blanks at the ends of lines 3 and 8
// and the two blanks before "и" in line 10 belong to the text.
const char kDescriptionText[] =
    "Да се реализира проект представящ междупредметни връзки между Геометрия и Информатика.\n"
    "Тема на проекта: Велмира.\n"
    "Чрез проекта да се изчислява прав кръгов цилиндър по зададени два параметъра от набора: \n"
    " - радиус на основата R;\n"
    " - височина на цилиндъра H;\n"
    " - околна повърхнина S;\n"
    " - обем на цилиндър V.\n"
    "Съобразно избраната начална комбинация от параметри на потребителя да се "
    "разрешава/забранява въвеждането на другите два параметъра. \n"
    "Да се използват радиобутони за определяне на желаната комбинация от параметри и да се "
    "извеждат изчислените другите два параметъра на правия цилиндър.\n"
    "Прочетете допълнителен материал за прав кръгов цилиндър и връзката между параметри като: "
    "радиус на основата, височина, повърхнина  и обем.\n";

const LayoutRow kDescriptionRow = {
    Kind::Description, 0, kDescriptionText, {120, 3240, 6735, 1815}, std::nullopt, 400, 0};

// All 38 controls.
std::vector<LayoutRow> Layout() {
  // Labels, options, cells, buttons and the description add up to 5 + 6 + 24 + 2 + 1 = 38 rows.
  std::vector<LayoutRow> rows(std::begin(kLabelRows), std::end(kLabelRows));
  rows.insert(rows.end(), std::begin(kOptionRows), std::end(kOptionRows));
  for (int k = 0; k < kVariantCount; ++k) {
    for (int q = 0; q < kQuantityCount; ++q) {
      const std::optional<Rgb> back =
          IsResult(k, q) ? std::optional<Rgb>(Rgb{255, 192, 192}) : std::nullopt;
      rows.push_back({Kind::Cell,
                      4 * k + q,
                      "",
                      {kColumnLeft[q], kRowTop[k], 975, 405},
                      back,
                      700,
                      kCellTabIndex[k][q]});
    }
  }
  rows.insert(rows.end(), std::begin(kCommandRows), std::end(kCommandRows));
  rows.push_back(kDescriptionRow);
  return rows;
}

QWidget* Control(const MainForm& form, const LayoutRow& row) {
  switch (row.kind) {
    case Kind::Label: return form.label1(row.index);
    case Kind::Option: return form.option1(row.index);
    case Kind::Cell: return form.text2(row.index);
    case Kind::Command: return form.command1(row.index);
    case Kind::Description: return form.text1();
  }
  // Reached only for a value outside the enum. The layout test asserts that the pointer is not
  // null before using it.
  return nullptr;
}

// Builds the name from kind and index, for example "Text2(7)" for the last cell of the second row.
// Test names, failure messages and the focus chain all use it, so it has to be different for each
// control.
std::string Name(const LayoutRow& row) {
  // Must stay in the order of Kind.
  const char* names[] = {"Label1", "Option1", "Text2", "Command1", "Text1"};
  return names[static_cast<int>(row.kind)] + ("(" + std::to_string(row.index) + ")");
}

// GoogleTest finds this overload through the argument's namespace and prints a failing row by its
// name instead of its bytes.
void PrintTo(const LayoutRow& row, std::ostream* os) { *os << Name(row); }

// One branch for QAbstractButton serves both the radio buttons and the push buttons. An unknown
// widget gives an empty text, which would match a cell's expected text, so a new kind of control
// needs a branch here.
QString TextOf(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
  if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) return box->toPlainText();
  return {};
}

// The families that may stand for Times New Roman: itself, or a font with
// the same metrics that fontconfig puts in its place.
bool IsTimesNewRomanOrItsSubstitute(const QString& family) {
  return family == QStringLiteral("Times New Roman") ||
         family == QStringLiteral("Liberation Serif") || family == QStringLiteral("Tinos");
}

// Where a control shows its background and nothing else.
QPoint BackgroundPoint(const LayoutRow& row, QWidget* widget) {
  switch (row.kind) {
    case Kind::Label: return {3, 3};
    // An option is 97 pixels wide and starts at 8, so this point lies at x = 101 in the window.
    // The first grid column starts at 104 and covers the option's last pixel, so the point has to
    // stay to the left of it.
    case Kind::Option: return {widget->width() - 4, 3};           // right of the caption
    case Kind::Command: return {5, widget->height() / 2};         // inside the bevel
    default: return {widget->width() / 2, widget->height() / 2};  // cells are empty
  }
}

TEST_F(MainFormTest, WindowHasTheDesignedSizeAndAllItsControls) {
  EXPECT_EQ(form.minimumSize(), QSize(6915 / kTwipsPerPixel, 5160 / kTwipsPerPixel));
  EXPECT_EQ(form.maximumSize(), form.minimumSize());
  // Nothing shows in the window beside the table's controls, and each of them
  // shows: a control made twice, or one the table lacks, would stand there
  // unchecked.
  std::map<QWidget*, std::string> unseen;
  for (const LayoutRow& row : Layout()) unseen[Control(form, row)] = Name(row);
  std::vector<std::string> strays;
  for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // The announcer is shown too, yet has no size.
    if (!child->isVisible() || child->geometry().isEmpty()) continue;
    if (unseen.erase(child) == 0) strays.emplace_back(child->metaObject()->className());
  }
  EXPECT_EQ(strays, std::vector<std::string>{});
  std::vector<std::string> missing;
  for (const auto& [widget, name] : unseen) missing.push_back(name);
  EXPECT_EQ(missing, std::vector<std::string>{});
}

using MainFormLayout = MainFormTable<LayoutRow>;

TEST_P(MainFormLayout, EveryControlIsLaidOutAsDesigned) {
  const QImage image = form.grab().toImage();
  // The image is in device pixels and the geometry in logical ones. At a scale factor of 2 the
  // point (3, 3) is pixel (6, 6).
  const qreal ratio = image.devicePixelRatio();
  const LayoutRow& row = GetParam();
  QWidget* widget = Control(form, row);
  ASSERT_NE(widget, nullptr);

  const Twips& t = row.place;
  // Checks the table itself: with a remainder, the integer divisions below would round and the
  // expected rectangle would be slightly off.
  ASSERT_TRUE(t.left % kTwipsPerPixel == 0 && t.top % kTwipsPerPixel == 0 &&
              t.width % kTwipsPerPixel == 0 && t.height % kTwipsPerPixel == 0);
  EXPECT_EQ(widget->geometry(), QRect(t.left / kTwipsPerPixel, t.top / kTwipsPerPixel,
                                      t.width / kTwipsPerPixel, t.height / kTwipsPerPixel));

  const QFont font = widget->font();
  EXPECT_EQ(font.family(), WindowFontFamily());
  EXPECT_EQ(font.pointSize(), 12);
  EXPECT_EQ(static_cast<int>(font.weight()), row.weight);
  // font() only repeats the family that was asked for; QFontInfo tells which installed font is
  // really used.
  const QString resolved = QFontInfo(font).family();
  EXPECT_TRUE(IsTimesNewRomanOrItsSubstitute(resolved)) << resolved.toStdString();
  EXPECT_TRUE(QFontMetrics(font).inFontUcs4(U'Ж')) << "no Cyrillic in the font";

  EXPECT_EQ(TextOf(widget), QString::fromUtf8(row.text));

  const bool disabled = row.kind == Kind::Cell && row.back.has_value();
  EXPECT_EQ(widget->isEnabled(), !disabled);
  // A disabled widget paints with its own colour group, so the pink has to be looked up there and
  // not in the active group.
  const QPalette::ColorGroup group = disabled ? QPalette::Disabled : QPalette::Active;
  const QColor back = row.back ? QColor(row.back->red, row.back->green, row.back->blue)
                               : QApplication::palette(widget).color(group, QPalette::Base);
  // A text box fills with Base behind its text, its frame aside.
  const QPalette::ColorRole role = row.kind == Kind::Cell || row.kind == Kind::Description
                                       ? QPalette::Base
                                       : widget->backgroundRole();
  EXPECT_EQ(widget->palette().color(group, role), back);
  // The description is left out because its middle is covered with text, so the pixel there need
  // not show the background.
  if (row.kind != Kind::Description) {
    // The sample point is relative to the control and the image shows the whole form, hence the
    // mapping.
    const QPoint at = widget->mapTo(&form, BackgroundPoint(row, widget));
    EXPECT_EQ(image.pixelColor(at * ratio), back) << "on screen";
  }
  // Labels have a tab index, but no label takes the focus.
  if (row.kind == Kind::Label) {
    EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus);
  }
}

// GoogleTest allows only letters, digits and underscores in a parameter's name, and Name()
// contains brackets, so it goes through RowName().
INSTANTIATE_TEST_SUITE_P(Controls, MainFormLayout, testing::ValuesIn(Layout()),
                         [](const testing::TestParamInfo<LayoutRow>& info) {
                           return test::RowName(Name(info.param));
                         });

// Every control but the labels stands in the focus chain by its tab index,
// the disabled cells too; Tab passes over those (TabFollowsTheTabIndexes).
TEST_F(MainFormTest, FocusChainFollowsTheTabIndexes) {
  std::vector<LayoutRow> focusable;
  for (const LayoutRow& row : Layout()) {
    if (row.kind != Kind::Label) focusable.push_back(row);
  }
  // No two of these controls share a tab index, so the order is fully determined even though
  // std::sort is not stable.
  std::sort(focusable.begin(), focusable.end(),
            [](const LayoutRow& a, const LayoutRow& b) { return a.tabIndex < b.tabIndex; });
  std::vector<std::string> expected;
  std::map<QWidget*, std::string> names;
  for (const LayoutRow& row : focusable) {
    expected.push_back(Name(row) + " tab " + std::to_string(row.tabIndex));
    names[Control(form, row)] = expected.back();
  }

  std::vector<std::string> chain;
  QWidget* start = form.text1();
  QWidget* widget = start;
  // The chain is a ring that also holds widgets not in the table, such as the form itself; those
  // are passed over. It starts at the description because that has tab index 0, the first expected
  // entry. The size limit ends the walk if the ring never comes back to the start.
  do {
    if (const auto found = names.find(widget); found != names.end()) {
      chain.push_back(found->second);
    }
    widget = widget->nextInFocusChain();
  } while (widget != start && chain.size() <= expected.size());
  EXPECT_EQ(chain, expected);
}

TEST_F(MainFormTest, ResultCellsAreDisabledPinkAndReadable) {
  const QColor pink(255, 192, 192);
  for (int cell = 0; cell < kCellCount; ++cell) {
    SCOPED_TRACE(cell);
    QLineEdit* text = form.text2(cell);
    EXPECT_EQ(text->isEnabled(), !IsResultCell(cell));
    if (IsResultCell(cell)) {
      EXPECT_EQ(text->palette().color(QPalette::Disabled, QPalette::Base), pink);
      // Without a colour set for the disabled group the style would grey out the text, and the
      // results would be hard to read on pink.
      EXPECT_EQ(text->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::black));
    } else {
      EXPECT_EQ(text->palette().color(QPalette::Base),
                QApplication::palette(text).color(QPalette::Base));
    }
  }
}

// Points are in logical pixels of the whole window, not relative to a control.
struct ColourPoint {
  const char* tag;
  QPoint at;
  QColor colour;
};

using MainFormColour = MainFormTable<ColourPoint>;

TEST_P(MainFormColour, ColoursOnScreen) {
  const QImage image = form.grab().toImage();
  EXPECT_EQ(image.pixelColor(GetParam().at * image.devicePixelRatio()), GetParam().colour);
}

// The points follow from the designed places. The buttons start at x = 376 and y = 64 or 128, so
// (381, 69) and (381, 133) lie five pixels in from the corner. Point (200, 90) falls in row 2,
// column H, which variant 2 computes.
INSTANTIATE_TEST_SUITE_P(Points, MainFormColour,
                         testing::Values(ColourPoint{"form", {2, 2}, {192, 192, 255}},
                                         ColourPoint{"title label", {60, 12}, {255, 192, 128}},
                                         ColourPoint{"option", {100, 92}, {192, 255, 192}},
                                         ColourPoint{"result cell", {200, 90}, {255, 192, 192}},
                                         ColourPoint{
                                             "calculate button", {381, 69}, {128, 255, 128}},
                                         ColourPoint{"clear button", {381, 133}, {255, 0, 0}}),
                         test::ByTag());

// A keyboard user must see which button has the focus, on either face.
TEST_F(MainFormTest, FocusedButtonShowsADarkFrameOnItsFace) {
  for (int i = 0; i < kCommandCount; ++i) {
    SCOPED_TRACE(i);
    QPushButton* button = form.command1(i);
    // Counts dark pixels along one line, four pixels below the top edge. Six pixels are left out
    // at each end, so the bevel and the corners are not counted.
    const auto darkOnTopEdge = [button] {
      const QImage image = button->grab().toImage();
      const qreal ratio = image.devicePixelRatio();
      int dark = 0;
      for (int x = 6; x < button->width() - 6; ++x) {
        if (image.pixelColor((QPointF(x, 4) * ratio).toPoint()).lightness() < 64) ++dark;
      }
      return dark;
    };
    // Gives a baseline: with no focus the line must have no dark pixel, so whatever is found
    // afterwards comes from the focus frame.
    button->clearFocus();
    EXPECT_EQ(darkOnTopEdge(), 0);
    button->setFocus();
    // A dotted line: every other pixel.
    EXPECT_GE(darkOnTopEdge(), (button->width() - 12) / 3);
  }
}

TEST_F(MainFormTest, FontsAreTimesNewRomanTwelvePointWithBoldCells) {
  EXPECT_EQ(form.font().family(), WindowFontFamily());
  EXPECT_EQ(form.font().pointSize(), 12);
  // Where Times New Roman is missing, fontconfig maps the name onto a font
  // with the same metrics.
  const QString resolved = QFontInfo(form.label1(0)->font()).family();
  EXPECT_TRUE(IsTimesNewRomanOrItsSubstitute(resolved)) << resolved.toStdString();
  EXPECT_FALSE(form.option1(0)->font().bold());
  EXPECT_TRUE(form.text2(0)->font().bold());
  // Cell 2 is a result cell and cell 0 a given one, so both kinds are checked for bold type.
  EXPECT_TRUE(form.text2(2)->font().bold());
}

// The list of installed fonts is an argument, so the choice can be tested without regard to the
// fonts on the machine.
struct FontCase {
  const char* tag;
  QStringList installed;
  const char* family;
};

class WindowFontFamilyOf : public testing::TestWithParam<FontCase> {};

TEST_P(WindowFontFamilyOf, IsTimesNewRomanElseItsFirstInstalledTwin) {
  EXPECT_EQ(WindowFontFamily(GetParam().installed), QString::fromLatin1(GetParam().family));
}

// The cases fix the order of preference, whatever the order of the list: Times New Roman,
// Liberation Serif, Tinos, Thorndale, Thorndale AMT. Case is ignored in the search, but the answer
// has the usual spelling: "liberation serif" gives "Liberation Serif".
INSTANTIATE_TEST_SUITE_P(
    Installed, WindowFontFamilyOf,
    testing::Values(
        FontCase{"the design's font among others",
                 {"DejaVu Serif", "Liberation Serif", "Times New Roman"},
                 "Times New Roman"},
        FontCase{"the design's font in small letters", {"times new roman"}, "Times New Roman"},
        FontCase{"Liberation before Tinos", {"Tinos", "Liberation Serif"}, "Liberation Serif"},
        FontCase{"Tinos before Thorndale", {"Thorndale AMT", "Tinos", "Liberation Sans"}, "Tinos"},
        FontCase{"Thorndale before Thorndale AMT", {"Thorndale AMT", "Thorndale"}, "Thorndale"},
        FontCase{"Thorndale AMT alone", {"Thorndale AMT"}, "Thorndale AMT"},
        FontCase{"a twin in small letters", {"liberation serif"}, "Liberation Serif"},
        // Nothing made to its metrics: the name goes to fontconfig as it is.
        FontCase{"no twin", {"DejaVu Serif", "Nimbus Roman", "Liberation Sans"}, "Times New Roman"},
        FontCase{"no font at all", {}, "Times New Roman"}),
    test::ByTag());

// Named directly, the chosen family is the font that fontconfig would give
// for Times New Roman itself.
TEST_F(MainFormTest, WindowFontIsTheFontTheDesignsNameGives) {
  const QFont design(QStringLiteral("Times New Roman"), 12);
  // Compares the fonts both names resolve to, not the names themselves, which may differ.
  EXPECT_EQ(QFontInfo(WindowFont()).family(), QFontInfo(design).family());
  EXPECT_EQ(QFontInfo(form.text2(0)->font()).family(), QFontInfo(design).family());
}

TEST(Caption, IsTheAddressTwoBlanksAndTheTitleOrTheTitleAlone) {
  EXPECT_EQ(WindowCaption(QString()), kTitle);
  EXPECT_EQ(WindowCaption(QStringLiteral("https://velmira.example")),
            QStringLiteral("https://velmira.example  ") + kTitle);
  // The window shows the build's own address, and a build that sets none
  // (the default) shows the title alone.
  MainForm form{NumberFormat{}};
  const QString url = QString::fromUtf8(kHomepageUrl);
  // Holds for either kind of build, since the expected caption is worked out from the same address
  // constant.
  EXPECT_EQ(form.windowTitle(), url.isEmpty() ? kTitle : url + QStringLiteral("  ") + kTitle);
}

// The accessibility contract that screen readers and the end-to-end test use.
TEST(Accessibility, EveryControlIsNamedAndResultCellsCarryTheirFormula) {
  MainForm form{NumberFormat{}};
  const char* labels[] = {"Велмира", "радиус R", "височина H", "околна повърхнина S", "обем V"};
  for (int i = 0; i < kLabelCount; ++i) {
    EXPECT_EQ(form.label1(i)->accessibleName(), QString::fromUtf8(labels[i]));
  }
  for (int k = 0; k < kVariantCount; ++k) {
    EXPECT_EQ(form.option1(k)->accessibleName(), QStringLiteral("Вариант %1").arg(k + 1));
  }
  // Row first, then the quantity by its name and its letter; an empty cell
  // that takes no typing is said briefly (AnEmptyLockedRowIsReadBriefly).
  const char* quantities[] = {"радиус R", "височина H", "околна повърхнина S", "обем V"};
  for (int cell = 0; cell < kCellCount; ++cell) {
    const QString name =
        QStringLiteral("Вариант %1, %2").arg(cell / 4 + 1).arg(quantities[cell % 4]);
    EXPECT_EQ(form.text2(cell)->accessibleName(), name);
    EXPECT_EQ(AccessibleText(form.text2(cell), QAccessible::Name),
              form.text2(cell)->namedBriefly() ? QStringLiteral("празно") : name);
  }
  // The tooltip shows the formula; a screen reader says it in words.
  const std::map<QString, QString> inWords = {
      {"S = 2π·R·H", "околната повърхнина S е равна на 2 по пи по радиуса R по височината H"},
      {"V = π·R²·H", "обемът V е равен на пи по радиуса R на квадрат по височината H"},
      {"H = V ÷ (π·R²)", "височината H е равна на обема V, делен на пи по радиуса R на квадрат"},
      {"R = √(V ÷ (π·H))",
       "радиусът R е равен на корен квадратен от обема V, делен на пи по височината H"},
      {"R = S ÷ (2π·H)",
       "радиусът R е равен на околната повърхнина S, делена на 2 по пи по височината H"},
      {"H = S ÷ (2π·R)",
       "височината H е равна на околната повърхнина S, делена на 2 по пи по радиуса R"},
      {"R = 2V ÷ S", "радиусът R е равен на 2 по обема V, делено на околната повърхнина S"},
  };
  for (int k = 0; k < kVariantCount; ++k) {
    for (int i = 0; i < 2; ++i) {
      const int cell = test::RowStart(k) + static_cast<int>(test::RowOf(k).computed[i]);
      const QString formula = QString::fromUtf8(test::RowOf(k).formulas[i]);
      EXPECT_EQ(form.text2(cell)->toolTip(), formula) << cell;
      ASSERT_EQ(inWords.count(formula), 1u) << cell;
      EXPECT_EQ(AccessibleText(form.text2(cell), QAccessible::Description), inWords.at(formula))
          << cell;
    }
  }
  EXPECT_EQ(form.command1(0)->accessibleName(), QStringLiteral("Изчисли"));
  EXPECT_EQ(form.command1(1)->accessibleName(), QStringLiteral("Изчисти"));
  EXPECT_EQ(form.text1()->accessibleName(), QStringLiteral("Описание на задачата"));
}

// Runs again under QT_SCALE_FACTOR 1.5 and 2 (see CMakeLists.txt).
TEST(Captions, NoneClipped) {
  MainForm form{NumberFormat{}};
  form.show();
  // Waits until the window is really on screen, so that sizes and fonts are final before anything
  // is measured.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  for (int i = 0; i < kLabelCount; ++i) {
    QLabel* label = form.label1(i);
    // The widget is passed as the paint device, so the text is measured at the resolution it is
    // drawn with, which matters under a scale factor.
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
    // The style decides where the caption starts, to the right of the round indicator, so its left
    // edge has to be added to the width of the text.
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
