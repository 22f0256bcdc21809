// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology gets from the window: cells that read whole in
// Bulgarian and refuse writes the keyboard could not make, the description in
// Bulgarian line by line, the results and faults it announces, the notes as
// notifications, the window a frame. When and how often a screen reader
// speaks them is heard in tests/orca.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <limits>
#include <vector>

#include "tests/support/accessible_events.h"
#include "tests/support/poller.h"
#include "tests/support/row_name.h"
#include "ui/form/texts.h"
#include "ui/window/a11y/announcer.h"
#include "ui/window/main_form.h"
#include "ui/window/value_cell.h"

namespace velmira {
namespace {

using test::PrintTo;

const NumberFormat kBulgarian{",", " ", {3}};

class AccessibilityTest : public ::testing::Test {
 protected:
  AccessibilityTest() {
    form.OnLoad();
    form.show();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  static QAccessibleInterface* Of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
  }
  Announcer* announcer() const { return form.findChild<Announcer*>(); }

  void Calculate(int variant, const char* first, const char* second) {
    form.option1(variant)->click();
    form.text2(GivenCell(variant, 0))->setText(QString::fromUtf8(first));
    form.text2(GivenCell(variant, 1))->setText(QString::fromUtf8(second));
    form.command1(0)->click();
  }

  MainForm form{kBulgarian};
};

struct RunCase {
  const char* tag;
  int cell;
  const char* text;
};

class CellTextRun : public AccessibilityTest, public ::testing::WithParamInterface<RunCase> {};

// One run from the first character to the last, wherever it is asked
// about, with the language: a screen reader reads to the end of a run.
TEST_P(CellTextRun, CoversTheWholeTextInBulgarian) {
  const RunCase& c = GetParam();
  const QString text = QString::fromUtf8(c.text);
  form.SetCellText(c.cell, c.text);
  QAccessibleTextInterface* reading = Of(form.text2(c.cell))->textInterface();
  ASSERT_NE(reading, nullptr);
  EXPECT_EQ(reading->text(0, reading->characterCount()), text);
  for (const int offset :
       {0, static_cast<int>(text.size()) / 2, static_cast<int>(text.size()) - 1}) {
    int start = -1;
    int end = -1;
    EXPECT_EQ(reading->attributes(offset, &start, &end), QStringLiteral("language:bg;")) << offset;
    EXPECT_EQ(start, 0) << offset;
    EXPECT_EQ(end, text.size()) << offset;
  }
}

INSTANTIATE_TEST_SUITE_P(Cells, CellTextRun,
                         ::testing::Values(RunCase{"result with a decimal comma", 5, "3,183"},
                                           RunCase{"given with digit groups", 4, "1 234,500"},
                                           RunCase{"given holding letters", 0, "абв"}),
                         test::ByTag());

struct SpanCase {
  const char* tag;
  int start;
  int end;
  const char* span;
};

class TextSpan : public AccessibilityTest, public ::testing::WithParamInterface<SpanCase> {};

// The part of a text that a reader asks for, with offsets out of the text
// taken to its nearest end; every text interface of ours cuts it alike.
TEST_P(TextSpan, TakesOffsetsOutOfTheTextToItsEnds) {
  const SpanCase& c = GetParam();
  form.SetCellText(4, "1 234,5");
  QAccessibleTextInterface* reading = Of(form.text2(4))->textInterface();
  ASSERT_NE(reading, nullptr);
  EXPECT_EQ(reading->text(c.start, c.end), QString::fromUtf8(c.span));
}

INSTANTIATE_TEST_SUITE_P(Cells, TextSpan,
                         ::testing::Values(SpanCase{"an end of -1 is the text's end", 2, -1,
                                                    "234,5"},
                                           SpanCase{"a start before the text", -3, 2, "1 "},
                                           SpanCase{"an end past the text", 2, 99, "234,5"},
                                           SpanCase{"an end before the start", 4, 1, ""},
                                           SpanCase{"a start past the text", 50, 60, ""}),
                         test::ByTag());

// A cell's selection is the one the keyboard makes, set and read over the
// bus; a note shows a text with none.
TEST_F(AccessibilityTest, ACellSelectsOverTheBusAndANoteHasNoSelection) {
  form.SetCellText(4, "1 234,5");
  QAccessibleTextInterface* cell = Of(form.text2(4))->textInterface();
  ASSERT_NE(cell, nullptr);
  cell->setSelection(0, 2, 5);
  EXPECT_EQ(form.text2(4)->selectedText(), QStringLiteral("234"));
  int start = -1;
  int end = -1;
  cell->selection(0, &start, &end);
  EXPECT_EQ(cell->selectionCount(), 1);
  EXPECT_EQ(start, 2);
  EXPECT_EQ(end, 5);
  cell->removeSelection(0);
  EXPECT_EQ(cell->selectionCount(), 0);
  EXPECT_FALSE(form.text2(4)->hasSelectedText());

  announcer()->Announce(QStringLiteral("S = 1"));
  QAccessibleTextInterface* note = Of(announcer())->textInterface();
  ASSERT_NE(note, nullptr);
  note->setSelection(0, 0, 3);
  EXPECT_EQ(note->selectionCount(), 0);
}

struct ExtremeCase {
  const char* tag;
  int start;
  int end;
};

constexpr int kLeast = std::numeric_limits<int>::min();
constexpr int kMost = std::numeric_limits<int>::max();

class ExtremeOffsets : public AccessibilityTest, public ::testing::WithParamInterface<ExtremeCase> {
 protected:
  // Whatever a client asks, what reads back lies within the text.
  static void ExpectWithin(QAccessibleTextInterface* text) {
    const int size = text->characterCount();
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_GE(start, 0);
    EXPECT_LE(start, end);
    EXPECT_LE(end, size);
    EXPECT_GE(text->cursorPosition(), 0);
    EXPECT_LE(text->cursorPosition(), size);
  }
};

// Offsets from the bus, as far out as an int goes, read, select, move the
// caret and write without any arithmetic overflowing (the sanitize preset
// stops at one), and leave every offset read back within the text.
TEST_P(ExtremeOffsets, AreTakenIntoTheTextEverywhere) {
  const ExtremeCase& c = GetParam();
  form.option1(1)->click();
  form.SetCellText(4, "1 234,5");
  const QString all = QStringLiteral("1 234,5");
  QAccessibleInterface* cell = Of(form.text2(4));
  for (QAccessibleTextInterface* text :
       {cell->textInterface(), Of(form.text1())->textInterface()}) {
    ASSERT_NE(text, nullptr);
    const QString whole = text->text(0, -1);
    const QString span = text->text(c.start, c.end);
    EXPECT_TRUE(whole.contains(span));
    text->setSelection(0, c.start, c.end);
    ExpectWithin(text);
    text->addSelection(c.end, c.start);
    ExpectWithin(text);
    text->setCursorPosition(c.start);
    ExpectWithin(text);
    text->setCursorPosition(c.end);
    ExpectWithin(text);
    text->removeSelection(0);
    EXPECT_EQ(text->characterRect(c.start), QRect());
  }
  QAccessibleEditableTextInterface* editing = cell->editableTextInterface();
  ASSERT_NE(editing, nullptr);
  // Writes cut their span out of the text, and insert within it.
  editing->replaceText(c.start, c.end, QStringLiteral("7"));
  const QString replaced = form.text2(4)->text();
  EXPECT_TRUE(replaced.contains(QLatin1Char('7')));
  EXPECT_LE(replaced.size(), all.size() + 1);
  editing->insertText(c.end, QStringLiteral("8"));
  EXPECT_EQ(form.text2(4)->text().size(), replaced.size() + 1);
  editing->deleteText(c.start, c.end);
  EXPECT_LE(form.text2(4)->text().size(), replaced.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(Bounds, ExtremeOffsets,
                         ::testing::Values(ExtremeCase{"least to most", kLeast, kMost},
                                           ExtremeCase{"most to least", kMost, kLeast},
                                           ExtremeCase{"least to least", kLeast, kLeast},
                                           ExtremeCase{"most to most", kMost, kMost},
                                           ExtremeCase{"minus one to most", -1, kMost},
                                           ExtremeCase{"least to minus one", kLeast, -1}),
                         test::ByTag());

struct WriteCase {
  const char* tag;
  int cell;  // with "Вариант 2" selected
  bool accepted;
};

class CellWrite : public AccessibilityTest, public ::testing::WithParamInterface<WriteCase> {};

// Each way an assistive tool writes, where the keyboard could type, and
// nowhere else: not into a locked cell, not into a result cell.
TEST_P(CellWrite, GoesThroughOnlyWhereTheKeyboardMayType) {
  const WriteCase& c = GetParam();
  form.option1(1)->click();
  form.SetCellText(c.cell, "12");
  QAccessibleInterface* cell = Of(form.text2(c.cell));
  QAccessibleEditableTextInterface* editing = cell->editableTextInterface();
  ASSERT_NE(editing, nullptr);
  editing->insertText(2, QStringLiteral("3"));
  editing->replaceText(0, 1, QStringLiteral("4"));
  editing->deleteText(1, 2);
  EXPECT_EQ(form.text2(c.cell)->text(), c.accepted ? QStringLiteral("43") : QStringLiteral("12"));
  cell->setText(QAccessible::Value, QStringLiteral("7"));
  EXPECT_EQ(form.text2(c.cell)->text(), c.accepted ? QStringLiteral("7") : QStringLiteral("12"));
  EXPECT_EQ(cell->state().editable, c.accepted);
  EXPECT_EQ(cell->state().readOnly, !c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Cells, CellWrite,
                         ::testing::Values(WriteCase{"open given", 4, true},
                                           WriteCase{"locked given", 9, false},
                                           WriteCase{"result cell", 5, false}),
                         test::ByTag());

// As the cells: one run, whatever the offset asked about, in Bulgarian.
TEST_F(AccessibilityTest, TheDescriptionIsOneRunInBulgarian) {
  QAccessibleTextInterface* reading = Of(form.text1())->textInterface();
  ASSERT_NE(reading, nullptr);
  const QString all = form.text1()->toPlainText();
  ASSERT_EQ(reading->characterCount(), all.size());
  EXPECT_EQ(reading->text(0, reading->characterCount()), all);
  for (const int offset : {0, static_cast<int>(all.size()) / 2, static_cast<int>(all.size()) - 1}) {
    int start = -1;
    int end = -1;
    EXPECT_EQ(reading->attributes(offset, &start, &end), QStringLiteral("language:bg;")) << offset;
    EXPECT_EQ(start, 0) << offset;
    EXPECT_EQ(end, all.size()) << offset;
  }
}

// Read line after line, forwards or back, the lines give back the whole
// text; they are the lines as drawn, more than the paragraphs, since the box
// wraps its long ones.
TEST_F(AccessibilityTest, TheDescriptionReadsLineByLineAsDrawn) {
  QAccessibleTextInterface* reading = Of(form.text1())->textInterface();
  ASSERT_NE(reading, nullptr);
  const QString all = form.text1()->toPlainText();
  // No more lines than characters, should a line lead back to itself.
  const auto more = [&](const QStringList& lines, int start) {
    return start >= 0 && lines.size() <= all.size();
  };
  QStringList down;
  int start = 0;
  int end = 0;
  int lastStart = 0;
  for (QString line = reading->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
       more(down, start);
       line = reading->textAfterOffset(start, QAccessible::LineBoundary, &start, &end)) {
    down << line;
    lastStart = start;
  }
  EXPECT_EQ(down.join(QString()), all);
  EXPECT_GT(down.size(), all.count(QLatin1Char('\n')));
  const QFontMetrics metrics(form.text1()->font());
  for (const QString& line : down) {
    EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), form.text1()->viewport()->width())
        << line.toStdString();
  }

  QStringList up;
  for (QString line = reading->textAtOffset(lastStart, QAccessible::LineBoundary, &start, &end);
       more(up, start);
       line = reading->textBeforeOffset(start, QAccessible::LineBoundary, &start, &end)) {
    up.prepend(line);
  }
  EXPECT_EQ(up, down);
}

// Read-only for the keyboard, read-only over the accessibility bus.
TEST_F(AccessibilityTest, TheDescriptionTakesNoWrites) {
  QAccessibleInterface* box = Of(form.text1());
  const QString before = form.text1()->toPlainText();
  EXPECT_EQ(box->editableTextInterface(), nullptr);
  box->setText(QAccessible::Value, QStringLiteral("abc"));
  EXPECT_EQ(form.text1()->toPlainText(), before);
  EXPECT_TRUE(box->state().readOnly);
  EXPECT_FALSE(box->state().editable);
}

TEST_F(AccessibilityTest, ResultsAreAnnouncedAndKeptWithTheOption) {
  Calculate(1, "1", "10");
  const QString results =
      QStringLiteral("Радиус 1,000, височина 3,183, околна повърхнина 20,000, обем 10,000.");
  QAccessibleInterface* notification = Of(announcer());
  EXPECT_EQ(notification->role(), QAccessible::Notification);
  // Then how to hear the solution.
  const QString told = results + QStringLiteral(" Решението се отваря с F1.");
  EXPECT_EQ(notification->text(QAccessible::Name), told);
  int start = -1;
  int end = -1;
  EXPECT_EQ(notification->textInterface()->attributes(3, &start, &end),
            QStringLiteral("language:bg;"));
  EXPECT_EQ(end, told.size());
  const QString givens = QStringLiteral("Вариант 2, дадени са радиусът R и обемът V");
  EXPECT_EQ(Of(form.option1(1))->text(QAccessible::Description), givens + ". " + results);

  form.command1(1)->click();  // cleared: the givens alone, and it is said
  EXPECT_EQ(Of(form.option1(1))->text(QAccessible::Description), givens);
  EXPECT_EQ(notification->text(QAccessible::Name), QStringLiteral("Таблицата е изчистена"));
}

// Each option says which two quantities its variant is given, as a pupil
// looking for the right one asks.
TEST_F(AccessibilityTest, EachOptionSaysItsTwoGivens) {
  const char* givens[] = {"радиусът R и височината H",
                          "радиусът R и обемът V",
                          "височината H и обемът V",
                          "височината H и околната повърхнина S",
                          "радиусът R и околната повърхнина S",
                          "околната повърхнина S и обемът V"};
  for (int k = 0; k < kVariantCount; ++k) {
    EXPECT_EQ(
        Of(form.option1(k))->text(QAccessible::Description),
        QStringLiteral("Вариант %1, дадени са %2").arg(k + 1).arg(QString::fromUtf8(givens[k])));
  }
}

// The headers show a letter, and are heard, also in a review of the
// screen, by the quantity's name.
TEST_F(AccessibilityTest, TheHeadersAreHeardByTheQuantitysName) {
  const char* names[] = {"Велмира", "радиус R", "височина H", "околна повърхнина S", "обем V"};
  const char* captions[] = {"Велмира", "R", "H", "Sок", "V"};
  for (int i = 0; i < kLabelCount; ++i) {
    EXPECT_EQ(Of(form.label1(i))->text(QAccessible::Name), QString::fromUtf8(names[i])) << i;
    EXPECT_EQ(form.label1(i)->text(), QString::fromUtf8(captions[i])) << i;
    // No text of its own, which a review would read in place of the name.
    QAccessibleTextInterface* text = Of(form.label1(i))->textInterface();
    if (text != nullptr) {
      EXPECT_EQ(text->text(0, -1), QString::fromUtf8(names[i])) << i;
    }
  }
}

struct OrderCase {
  const char* tag;
  const char* first;
  const char* second;
  bool note;
};

class ResultFirst : public AccessibilityTest, public ::testing::WithParamInterface<OrderCase> {};

// Enter in a given cell rewrites it, and a screen reader says a focused
// cell's new text at once: the result is announced before that, and before
// any note, while the cell's change still reaches the bus.
TEST_P(ResultFirst, IsAnnouncedBeforeTheFocusedCellAndTheNotesChange) {
  const OrderCase& c = GetParam();
  form.option1(1)->click();
  ValueCell* r = form.text2(4);
  ValueCell* v = form.text2(7);
  r->setText(QString::fromUtf8(c.first));
  v->setText(QString::fromUtf8(c.second));
  v->setFocus();
  ASSERT_TRUE(v->hasFocus());
  test::AccessibleEvents events;
  QTest::keyClick(v, Qt::Key_Return);
  const int announced = events.First(announcer(), {QAccessible::ObjectShow});
  const int rewritten = events.First(v, test::kTextChanges);
  ASSERT_GE(announced, 0);
  ASSERT_GE(rewritten, 0) << "the focused cell's new text never reached the bus";
  EXPECT_LT(announced, rewritten);
  EXPECT_EQ(v->text(), QStringLiteral("10,000"));
  EXPECT_EQ(form.Logic().LastCalculation()->second, 10.0);
  EXPECT_EQ(events.Count(announcer(), QAccessible::ObjectShow), 1);
  const int noted = events.First(form.notice(), {QAccessible::ObjectShow});
  EXPECT_EQ(noted >= 0, c.note);
  if (c.note) {
    EXPECT_LT(announced, noted);
  }
}

INSTANTIATE_TEST_SUITE_P(Enter, ResultFirst,
                         ::testing::Values(OrderCase{"plain givens", "1", "10", false},
                                           OrderCase{"a given with a note", "1 абв", "10", true}),
                         test::ByTag());

// A cell entered by Tab has its text selected, and leaving it drops the
// selection. A screen reader reads the selection when it handles an event,
// which may be after the user has gone on: any word of the selection from
// the visit, on the way in or out, reaches it once the selection is gone,
// and it says "unselected" of a cell the user has left. So the selection is
// in place when the focus is told, which a screen reader reads with it, and
// neither its taking nor its dropping is told.
TEST_F(AccessibilityTest, PassingASelectedCellSaysNothingOfItsSelection) {
  form.option1(1)->click();
  ValueCell* r = form.text2(4);
  ValueCell* v = form.text2(7);
  v->setText(QStringLiteral("10"));
  const std::vector<QAccessible::Event> told = {QAccessible::TextSelectionChanged,
                                                QAccessible::TextCaretMoved};
  for (const auto key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    r->setFocus();
    QCoreApplication::processEvents();
    test::AccessibleEvents events;
    QTest::keyClick(r, Qt::Key_Tab);
    ASSERT_TRUE(v->hasFocus());
    EXPECT_EQ(Of(v)->textInterface()->selectionCount(), 1) << "when the focus is told";
    QCoreApplication::processEvents();
    ASSERT_EQ(v->selectedText(), QStringLiteral("10"));
    QTest::keyClick(v, key);
    QCoreApplication::processEvents();
    EXPECT_FALSE(v->hasFocus());
    EXPECT_FALSE(v->hasSelectedText());
    EXPECT_EQ(Of(v)->textInterface()->selectionCount(), 0);
    for (const auto type : told) EXPECT_EQ(events.Count(v, type), 0) << key << " " << type;
    EXPECT_EQ(v->text(), QStringLiteral("10"));
  }
}

// A review of the screen reads an empty cell by its name: an empty cell
// that takes no typing is "празно", so that a row of them is four words, not
// twenty; it has its full name once it holds a value, takes typing or has
// the focus, and each change of name is told.
TEST_F(AccessibilityTest, AnEmptyLockedRowIsReadBriefly) {
  const auto name = [&](int cell) { return Of(form.text2(cell))->text(QAccessible::Name); };
  const auto full = [](int cell) { return QString::fromStdString(CellName(cell)); };
  constexpr int row3 = 8;  // Variant 3's first cell
  QStringList words;
  for (int cell = row3; cell < row3 + 4; ++cell) words << name(cell).split(u' ');
  EXPECT_EQ(words, (QStringList{"празно", "празно", "празно", "празно"}));
  // The first row's givens take typing; its results are empty.
  EXPECT_EQ(name(GivenCell(0, 0)), full(GivenCell(0, 0)));
  EXPECT_EQ(name(GivenCell(0, 1)), full(GivenCell(0, 1)));

  test::AccessibleEvents events;
  form.option1(2)->click();
  for (int i = 0; i < 2; ++i) {
    const int cell = GivenCell(2, i);
    EXPECT_EQ(name(cell), full(cell));
    EXPECT_EQ(events.Count(form.text2(cell), QAccessible::NameChanged), 1) << cell;
    // The row left: empty and locked again.
    EXPECT_EQ(name(GivenCell(0, i)), QStringLiteral("празно"));
    EXPECT_EQ(events.Count(form.text2(GivenCell(0, i)), QAccessible::NameChanged), 1);
  }
  // A value, and the full name with it.
  form.text2(GivenCell(2, 0))->setText(QStringLiteral("5"));
  form.text2(GivenCell(2, 1))->setText(QStringLiteral("100"));
  form.command1(0)->click();
  for (int cell = row3; cell < row3 + 4; ++cell) EXPECT_EQ(name(cell), full(cell)) << cell;

  // A locked empty cell clicked is named in full before its focus is told,
  // and briefly again once the focus has gone on.
  ValueCell* locked = form.text2(GivenCell(0, 0));
  events.clear();
  QTest::mouseClick(locked, Qt::LeftButton);
  ASSERT_TRUE(locked->hasFocus());
  EXPECT_EQ(name(GivenCell(0, 0)), full(GivenCell(0, 0)));
  const int named = events.First(locked, {QAccessible::NameChanged});
  ASSERT_GE(named, 0);
  EXPECT_LT(named, events.First(locked, {QAccessible::Focus}));
  form.text2(GivenCell(2, 0))->setFocus();
  EXPECT_EQ(events.Count(locked, QAccessible::NameChanged), 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(name(GivenCell(0, 0)), QStringLiteral("празно"));
  EXPECT_EQ(events.Count(locked, QAccessible::NameChanged), 2);
  // Told after the next cell's focus.
  int last = -1;
  for (std::size_t i = 0; i < events.events().size(); ++i) {
    if (events.events()[i].object == locked && events.events()[i].type == QAccessible::NameChanged)
      last = static_cast<int>(i);
  }
  EXPECT_GT(last, events.First(form.text2(GivenCell(2, 0)), {QAccessible::Focus}));
}

TEST_F(AccessibilityTest, AFaultIsSaidOnceByItsBoxCauseFirst) {
  QString said;
  QString details;
  test::Poller close([&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return false;
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      said = Of(label)->text(QAccessible::Name);
    }
    details = box->detailedText();
    box->reject();
    return true;
  });
  close.Start();
  Calculate(1, "", "10");  // R reads as 0: V ÷ (π·R²) divides by zero
  EXPECT_EQ(said,
            QStringLiteral("R е празно, затова при изчислението се получава деление на нула."));
  EXPECT_FALSE(details.isEmpty());
  // No announcement before the box: it would say the same.
  EXPECT_EQ(Of(announcer())->text(QAccessible::Name), QString());
  EXPECT_EQ(Of(form.option1(1))->text(QAccessible::Description),
            QStringLiteral("Вариант 2, дадени са радиусът R и обемът V"));
}

TEST_F(AccessibilityTest, ANoteIsANotificationThatSaysIt) {
  Calculate(1, "1.5", "");  // V empty: a note by the row
  ASSERT_TRUE(form.notice()->isVisible());
  QAccessibleInterface* note = Of(form.notice());
  EXPECT_EQ(note->role(), QAccessible::Notification);
  EXPECT_EQ(note->text(QAccessible::Name), form.notice()->text());
  EXPECT_TRUE(note->text(QAccessible::Name).startsWith(QStringLiteral("V е празно")));
}

TEST_F(AccessibilityTest, TheMainWindowIsAFrame) {
  EXPECT_EQ(Of(&form)->role(), QAccessible::Window);
}

}  // namespace
}  // namespace velmira
