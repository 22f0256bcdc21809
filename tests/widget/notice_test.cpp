// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells the user about numbers it reads: how to type one in
// given cells, the keypad's decimal key, the notes on givens not read as they
// stand, the fault hints, and a fault box that no button press gets under.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "tests/support/accessible_text.h"
#include "tests/support/poller.h"
#include "tests/support/row_name.h"
#include "tests/support/variant_table.h"
#include "ui/form/solution/spoken_form.h"
#include "ui/window/main_form.h"

namespace velmira {
namespace {

using test::PrintTo;

// The default format's hint, expected as the tooltip of the given cells. Several notes below end
// with the same sentence, so a change of wording touches them too. Under a decimal comma the
// tooltip differs; CommaFormatNoticeTest spells that one out.
const QString kTypingHint = QStringLiteral("Въведете число, например 2.5.");
const QString kDirectionNote = QStringLiteral(
    "R: текстът съдържа знаци, които обръщат посоката на писане, и се вижда различно от това, "
    "което би се прочело, затова се чете като 0. Въведете число, например 2.5.");
// Shared by the cases where a blank, tab, line break or no-break space stands between 2 and 5:
// they read as 25, not as 2.
const QString kBlanksNote = QStringLiteral(
    "R: интервалите в числото не разделят хилядите и са пропуснати; прочетено е 25.");

// A regional format with a decimal comma: under it a calculated 2.5 is shown as "2,500".
NumberFormat Comma() { return {",", ".", {3}, true, NegativePattern::LeadingMinus}; }

// What the fault box showed before the test closed it.
struct SeenBox {
  // Stays false when the trigger returns without a fault box, which is how tests check that a
  // calculation went through.
  bool shown = false;
  QString text;
  // The box's detailed text, kept apart from its main sentence.
  QString hint;
};

// Each test gets a fresh form, loaded and on screen, with the first variant selected. Tests drive
// it through its widgets and read back cells, the notice label and accessible texts.
class NoticeTest : public ::testing::Test {
 protected:
  // The format is a parameter so that a derived fixture can run the same helpers under another
  // one. The exposure check is an EXPECT because a fatal ASSERT returns from its function and
  // cannot be used in a constructor. The form must be on screen: Qt reports a child such as the
  // notice as visible only while its window is.
  explicit NoticeTest(NumberFormat format = NumberFormat{}) : form(std::move(format)) {
    form.OnLoad();
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
  }

  // Clicking a variant also empties the cells, even if it was already selected. Tests that call
  // Givens repeatedly for one variant rely on that.
  void Select(int variant) { form.option1(variant)->click(); }
  // Keys straight into the cell, as typing there does; a key that types a
  // character beyond ASCII has no key code of its own.
  void Type(int cell, const QString& text) {
    // Characters go one by one as key events, so the cell's own key handling and length limit
    // apply, which setText would pass by. Typing adds to what the cell holds; it doesn't replace
    // it.
    for (const QChar c : text) {
      if (c.unicode() < 0x80) {
        QTest::keyClick(form.text2(cell), c.toLatin1());
      } else {
        QTest::sendKeyEvent(QTest::Click, form.text2(cell), Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
      }
    }
  }
  // Button 0 calculates and button 1 clears. If the calculation fails, this blocks until the fault
  // box is closed, so expected faults go through WithFaultBox.
  void Calculate() { form.command1(0)->click(); }
  // The givens of the selected variant, typed into emptied cells.
  void Givens(int variant, const QString& first, const QString& second) {
    // Selecting comes first: it empties the cells, so text typed before it would be lost, and the
    // cells of an unselected variant are locked.
    Select(variant);
    Type(GivenCell(variant, 0), first);
    Type(GivenCell(variant, 1), second);
  }
  // which is 0 or 1, in the order the givens are typed. For variant 1 these are cells 4 and 7, the
  // radius and the volume.
  static int GivenCell(int variant, int which) { return test::GivenCellOf(variant, which); }
  QStringList Row(int variant) const {
    QStringList row;
    // A variant owns four consecutive cells in the order R, H, S, V, so variant 2 has cells 8 to
    // 11.
    for (int q = 0; q < kQuantityCount; ++q) row << form.text2(4 * variant + q)->text();
    return row;
  }
  // A snapshot of the whole grid, compared before and after an action that must leave the cells
  // alone.
  QStringList Cells() const {
    QStringList cells;
    for (int cell = 0; cell < kCellCount; ++cell) cells << form.text2(cell)->text();
    return cells;
  }

  // Runs `trigger`; once the fault box is open, notes what it says, runs
  // `inside` under it and closes it. The box runs its own event loop, so this
  // polls from a timer.
  SeenBox WithFaultBox(const std::function<void()>& trigger,
                       const std::function<void()>& inside = {}) {
    // Declared before the poller, whose callback writes to it by reference: locals are destroyed
    // in reverse order, so the poller goes first.
    SeenBox seen;
    test::Poller poll([&] {
      // The cast gives null both when nothing is modal and when the modal widget is no message
      // box. The callback then returns false to be tried again.
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return false;
      seen.shown = true;
      seen.text = box->text();
      seen.hint = box->detailedText();
      // Runs while the box is still open and after its texts are noted. A failed ASSERT in this
      // callback leaves only the callback, so the box is still closed below and the test cannot
      // hang.
      if (inside) inside();
      // Ends the box's event loop, which lets the blocked trigger return.
      box->reject();
      return true;
    });
    // Must come before the trigger: once the box is open, the trigger doesn't return until the
    // poller has closed it.
    poll.Start();
    trigger();
    return seen;
  }

  MainForm form;
};

// An assistive tool's press: it reaches a button whatever is modal.
void Press(QWidget* widget) {
  // The press goes through the accessibility interface rather than as a mouse event, which Qt
  // would block for a window under a modal box. The checks are fatal because each pointer is used
  // right after; they return from this helper only, not from the calling test.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  ASSERT_NE(accessible, nullptr);
  QAccessibleActionInterface* actions = accessible->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_FALSE(actions->actionNames().isEmpty());
  actions->doAction(actions->actionNames().first());
  // The wait also runs the event loop, so the click the press leads to has arrived before the
  // caller checks its effect.
  QTest::qWait(300);  // a press animates the click for a moment
}

// A tooltip, and no accessible description that a screen reader would say
// at every visit.
TEST_F(NoticeTest, GivenCellsTooltipSaysHowToTypeANumber) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    // Result cells take no typed number, so the typing hint isn't expected there.
    if (IsResultCell(cell)) continue;
    EXPECT_EQ(form.text2(cell)->toolTip(), kTypingHint) << cell;
    EXPECT_EQ(AccessibleText(form.text2(cell), QAccessible::Description), QString()) << cell;
  }
}

// The key code and the text it carries vary separately, since a layout may give the keypad's
// decimal key either code and either character. The last field is what the cell holds after 2,
// this key and 5.
struct KeyCase {
  const char* tag;
  Qt::Key key;
  QString text;
  Qt::KeyboardModifiers modifiers;
  QString typed;
};

// Joins the form fixture with a table row as test parameter. Each row type makes a distinct
// fixture class, so a suite built on one alias sees only its own rows.
template <typename Row>
class NoticeTable : public NoticeTest, public testing::WithParamInterface<Row> {};

using NoticeKey = NoticeTable<KeyCase>;

TEST_P(NoticeKey, KeypadDecimalKeyTypesAPeriodUnderEveryLayout) {
  const KeyCase& c = GetParam();
  // Clears the cells, so the text compared at the end is exactly the three keys sent.
  form.command1(1)->click();
  Type(0, QStringLiteral("2"));
  // The keypad modifier makes the difference: Key_Comma with it gives "2.5", while the same key
  // and text without it give "2,5". A keypad 7 must pass unchanged, giving "275".
  QTest::sendKeyEvent(QTest::Click, form.text2(0), c.key, c.text, c.modifiers);
  Type(0, QStringLiteral("5"));
  EXPECT_EQ(form.text2(0)->text(), c.typed);
}

INSTANTIATE_TEST_SUITE_P(Keys, NoticeKey,
                         testing::Values(KeyCase{"keypad separator", Qt::Key_Comma,
                                                 QStringLiteral(","), Qt::KeypadModifier, "2.5"},
                                         KeyCase{"keypad decimal typing a comma", Qt::Key_Period,
                                                 QStringLiteral(","), Qt::KeypadModifier, "2.5"},
                                         KeyCase{"keypad decimal typing a period", Qt::Key_Period,
                                                 QStringLiteral("."), Qt::KeypadModifier, "2.5"},
                                         KeyCase{"the comma key stays a comma", Qt::Key_Comma,
                                                 QStringLiteral(","), Qt::NoModifier, "2,5"},
                                         KeyCase{"other keypad keys type as ever", Qt::Key_7,
                                                 QStringLiteral("7"), Qt::KeypadModifier, "275"}),
                         test::ByTag());

TEST_F(NoticeTest, KeypadDecimalKeyIsRefusedByALockedCell) {
  // A locked cell refuses the period as it refuses every key.
  QTest::sendKeyEvent(QTest::Click, form.text2(4), Qt::Key_Comma, QStringLiteral(","),
                      Qt::KeypadModifier);
  // Cell 4 is the radius of variant 1, locked while variant 0 is selected. A handler that inserted
  // the period itself without regard to the lock would leave "." here.
  EXPECT_EQ(form.text2(4)->text(), QString());
}

// One given of variant 0 written in an unusual way, the plain number it must count as, and the
// note expected about it.
struct NoteCase {
  const char* tag;
  QString first;
  QString asRead;       // the number the first given reads as
  QString note;         // empty: none
  bool pasted = false;  // by the clipboard, not typed
};

using NoticeNote = NoticeTable<NoteCase>;

TEST_P(NoticeNote, AGivenNotReadAsItStandsIsNotedAtItsRowAndChangesNothingElse) {
  const NoteCase& c = GetParam();
  // A reference run with the plain number. Variant 0 only multiplies, so even the cases that read
  // as 0 calculate without a fault box, which would block this test.
  Givens(0, c.asRead, QStringLiteral("4"));
  Calculate();
  const QStringList expected = Row(0);
  // Keeps a note from the reference run from being taken for one of the run under test.
  form.notice()->hide();
  if (c.pasted) {
    Select(0);
    QGuiApplication::clipboard()->setText(c.first);
    // Pasting brings the text in as one insertion, so it can carry line breaks, or a million
    // characters that would be far too slow to type.
    QTest::keyClick(form.text2(0), Qt::Key_V, Qt::ControlModifier);
    Type(1, QStringLiteral("4"));
  } else {
    Givens(0, c.first, QStringLiteral("4"));
  }
  Calculate();
  // The whole row must match. For "2,5", read as 2, that includes the results: the surface is
  // 2π·2·4 = 50.265.
  EXPECT_EQ(Row(0), expected);
  EXPECT_EQ(form.notice()->isVisible(), !c.note.isEmpty());
  // The second given is an ordinary 4, so the note must not be attached to it.
  EXPECT_EQ(AccessibleText(form.text2(1), QAccessible::Description), QString());
  // Shown as written, said in its spoken form.
  const QString spoken =
      QString::fromStdString(SpokenForm(c.note.toStdString(), form.Logic().Format()));
  // The expected text comes from the same SpokenForm with the form's own format, so this checks
  // that the note reaches the cell in spoken form. The wording itself is spelled out in the tests
  // of results and of the fault box.
  EXPECT_EQ(AccessibleText(form.text2(0), QAccessible::Description), spoken);
  if (c.note.isEmpty()) return;
  EXPECT_EQ(form.notice()->text(), c.note);
  EXPECT_EQ(AccessibleText(form.notice(), QAccessible::Name), spoken);
  // Read as text too, by a screen reader that reads it after the name.
  QAccessibleTextInterface* text =
      QAccessible::queryAccessibleInterface(form.notice())->textInterface();
  ASSERT_NE(text, nullptr);
  // The text interface must give the spoken form as well; otherwise a reader using both would hear
  // two versions of one note.
  EXPECT_EQ(text->text(0, text->characterCount()), spoken);
  // The note goes into the accessible description and leaves the tooltip alone.
  EXPECT_EQ(form.text2(0)->toolTip(), kTypingHint);
}

// Notes are compared in full, so a change of wording must be made here too. The last case holds
// 1,048,579 characters; cutting it removes only trailing zeros, so the value stays 2.5. The
// underflow case is below the smallest double, about 4.9e-324, and so reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Givens, NoticeNote,
    testing::Values(
        NoteCase{"decimal comma", QStringLiteral("2,5"), QStringLiteral("2"),
                 QStringLiteral("R: прочетено е 2, а „,5“ не е част от числото. Въведете число, "
                                "например 2.5.")},
        NoteCase{"decimal period", QStringLiteral("2.5"), QStringLiteral("2.5"), QString()},
        NoteCase{"letters after the number", QStringLiteral("12abc"), QStringLiteral("12"),
                 QStringLiteral("R: прочетено е 12, а „abc“ не е част от числото. Въведете "
                                "число, например 2.5.")},
        NoteCase{"pasted with a minus sign and a no-break space", QStringLiteral("\u2212\u00A02.5"),
                 QStringLiteral("-2.5"),
                 QStringLiteral("R е отрицателно, а радиусът трябва да е положително число.")},
        NoteCase{"a multiple of pi", QStringLiteral("2 · π"), QStringLiteral("6.28318530717958"),
                 QStringLiteral("R: прочетено е 2π ≈ 6.283.")},
        NoteCase{"a vulgar fraction", QStringLiteral("½"), QStringLiteral("0.5"),
                 QStringLiteral("R: прочетено е ½ = 0.5.")},
        // Shown as "2.5" and as "150": not read.
        NoteCase{"pasted right to left override", QStringLiteral("\u202E5.2"), QStringLiteral("0"),
                 kDirectionNote, true},
        NoteCase{"typed override inside the number", QStringLiteral("1\u202E0\u202C5"),
                 QStringLiteral("0"), kDirectionNote},
        NoteCase{"right to left mark dropped", QStringLiteral("\u200F2.5"), QStringLiteral("2.5"),
                 QString(), true},
        NoteCase{"typed blank between digits", QStringLiteral("2 5"), QStringLiteral("25"),
                 kBlanksNote},
        NoteCase{"pasted tab between digits", QStringLiteral("2\t5"), QStringLiteral("25"),
                 kBlanksNote, true},
        NoteCase{"pasted line break between digits", QStringLiteral("2\n5"), QStringLiteral("25"),
                 kBlanksNote, true},
        NoteCase{"pasted no-break space between digits", QStringLiteral("2\u00A05"),
                 QStringLiteral("25"), kBlanksNote, true},
        NoteCase{"underflow", QStringLiteral("1e-400"), QStringLiteral("0"),
                 QStringLiteral("R: числото е по-близо до нула от най-малкото число, с което "
                                "програмата смята, и се чете като 0.")},
        // Qt keeps 32,767 characters of it: 2.5 and zeros.
        NoteCase{"megabyte paste cut", QStringLiteral("2.5") + QString(1 << 20, u'0'),
                 QStringLiteral("2.5"),
                 QStringLiteral("R: поставеният текст е по-дълъг, отколкото клетката побира, и "
                                "краят му е отрязан."),
                 true}),
    test::ByTag());

TEST_F(NoticeTest, TextWrittenByAnAssistiveToolIsCutWithANote) {
  // 40,003 characters, more than the 32,767 a line edit holds by default. This way in is neither
  // key nor clipboard, yet must leave the same note.
  form.text2(0)->WriteAsTyped(QStringLiteral("2.5") + QString(40000, u'0'));
  Type(1, QStringLiteral("4"));
  Calculate();
  // A calculation rewrites the givens with three decimals, so the long run of zeros is gone from
  // the cell afterwards.
  EXPECT_EQ(form.text2(0)->text(), QStringLiteral("2.500"));
  EXPECT_EQ(form.notice()->text(),
            QStringLiteral("R: поставеният текст е по-дълъг, отколкото клетката побира, и краят "
                           "му е отрязан."));
  // Written whole, the next text has nothing cut.
  form.text2(0)->WriteAsTyped(QStringLiteral("2.5"));
  Calculate();
  EXPECT_FALSE(form.notice()->isVisible());
}

TEST_F(NoticeTest, KeyPastAFullCellIsNotedAndTheNextEditEndsIt) {
  // A small limit lets a few keys fill the cell: "2.50" takes all four places and the next key is
  // refused.
  form.text2(0)->setMaxLength(4);
  Type(0, QStringLiteral("2.50"));
  Type(0, QStringLiteral("1"));
  Type(1, QStringLiteral("4"));
  Calculate();
  EXPECT_TRUE(form.notice()->text().startsWith(QStringLiteral("R: поставеният текст")));
  Select(0);
  Type(0, QStringLiteral("2.50"));
  Type(0, QStringLiteral("1"));
  // Backspace is the edit after the refused key: the cell now holds what the user sees and chose,
  // so the next calculation must give no note about a cut.
  QTest::keyClick(form.text2(0), Qt::Key_Backspace);
  Type(1, QStringLiteral("4"));
  Calculate();
  EXPECT_FALSE(form.notice()->isVisible());
}

// A result of more digits than a double holds says so, and a screen reader
// hears it after the cell's formula.
TEST_F(NoticeTest, DigitsPastTheSeventeenthAreNotedOnTheResult) {
  // H = 1 : (2π·1e-200) is about 1.6e199, which has 200 digits before the decimal point, far more
  // than the 17 a double can vouch for.
  Givens(4, QStringLiteral("1e-200"), QStringLiteral("1"));
  Calculate();
  // The row of variant 4 starts at cell 16 and the height is its second quantity, so this is cell
  // 17.
  const int height = 4 * 4 + 1;
  const QString note = QStringLiteral(
      "H: цифрите след седемнадесетата не са значещи: програмата пази до 17 значещи цифри от "
      "всяко число.");
  EXPECT_EQ(form.notice()->text(), note);
  // The description keeps the cell's formula and adds the note after it. The colons of the written
  // note become commas when spoken.
  EXPECT_EQ(AccessibleText(form.text2(height), QAccessible::Description),
            QStringLiteral("височината H е равна на околната повърхнина S, делена на 2 по пи по "
                           "радиуса R. височината H, цифрите след седемнадесетата не са значещи, "
                           "програмата пази до 17 значещи цифри от всяко число."));
  // Clearing removes the result and must take only the note away, leaving the formula.
  form.command1(1)->click();
  EXPECT_EQ(AccessibleText(form.text2(height), QAccessible::Description),
            QStringLiteral("височината H е равна на околната повърхнина S, делена на 2 по пи по "
                           "радиуса R"));
}

// A screen reader reads an alert's text from its labels by their names, and
// newer Orca only from those that take no focus.
TEST_F(NoticeTest, FaultBoxTextIsReadAsItsSpokenSentence) {
  // Text that is no number reads as 0, so the radius makes the divisor π·R² zero and the fault box
  // opens.
  Givens(1, QStringLiteral("абв"), QString());
  QString name;
  // Starts as true so that the final check fails if the callback never reaches the label.
  bool focusable = true;
  const SeenBox seen = WithFaultBox(
      [this] { Calculate(); },
      [&] {
        // qt_msgbox_label is the object name Qt gives the label with a message box's main text.
        auto* label = QApplication::activeModalWidget()->findChild<QLabel*>(
            QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(accessible, nullptr);
        name = accessible->text(QAccessible::Name);
        focusable = accessible->state().focusable;
      });
  ASSERT_TRUE(seen.shown);
  const QString spoken = QStringLiteral(
      "R съдържа абв, което не е число, затова при изчислението се получава деление на нула.");
  // The spoken sentence drops the quotation marks that the written one puts around the text in the
  // cell.
  EXPECT_EQ(name, spoken);
  EXPECT_FALSE(focusable);
}

TEST_F(NoticeTest, NoteGoesWithItsCause) {
  Givens(1, QStringLiteral("1,5"), QStringLiteral("абв"));
  WithFaultBox([this] { Calculate(); });  // V reads as 0: a division by zero
  ASSERT_TRUE(form.notice()->isVisible());
  const QString aboutR = QStringLiteral(
      "R: прочетено е 1, а „,5“ не е част от числото. Въведете число, например 2.5.");
  const QString aboutV =
      QStringLiteral("V: „абв“ не е число и се чете като 0. Въведете число, например 2.5.");
  // Two notes share one label, a line each, in the order of the cells.
  EXPECT_EQ(form.notice()->text(), aboutR + QLatin1Char('\n') + aboutV);

  Type(4, QStringLiteral("5"));  // the user corrects R: only V's note stays
  // An edit takes away only the note about the edited cell, without waiting for the next
  // calculation.
  EXPECT_EQ(form.notice()->text(), aboutV);
  EXPECT_EQ(AccessibleText(form.text2(4), QAccessible::Description), QString());
  EXPECT_EQ(form.text2(4)->toolTip(), kTypingHint);
  Type(7, QStringLiteral("5"));
  // With the last remaining note gone, the label itself must hide.
  EXPECT_FALSE(form.notice()->isVisible());

  // Each way of dismissing the note destroys it, so the blocks below build it anew with the same
  // givens.
  Givens(1, QStringLiteral("1,5"), QStringLiteral("10"));
  Calculate();
  ASSERT_TRUE(form.notice()->isVisible());
  form.command1(1)->click();  // clearing empties the cell the note is about
  EXPECT_FALSE(form.notice()->isVisible());
  EXPECT_EQ(AccessibleText(form.text2(4), QAccessible::Description), QString());

  Givens(1, QStringLiteral("1,5"), QStringLiteral("10"));
  Calculate();
  ASSERT_TRUE(form.notice()->isVisible());
  form.option1(2)->click();  // so does another variant
  EXPECT_FALSE(form.notice()->isVisible());

  Givens(1, QStringLiteral("1,5"), QStringLiteral("10"));
  Calculate();
  QTest::mouseClick(form.notice(), Qt::LeftButton);  // a click dismisses it
  EXPECT_FALSE(form.notice()->isVisible());

  Givens(1, QStringLiteral("1,5"), QStringLiteral("10"));
  Calculate();
  ASSERT_TRUE(form.notice()->isVisible());
  // Taken after the calculation, so the comparison shows that Esc neither clears the cells nor
  // undoes their text.
  const QStringList before = Cells();
  form.activateWindow();
  form.text2(4)->setFocus();
  QTest::keyClick(form.text2(4), Qt::Key_Escape);  // and Esc puts it away for good
  EXPECT_FALSE(form.notice()->isVisible());
  EXPECT_EQ(AccessibleText(form.text2(4), QAccessible::Description), QString());
  EXPECT_EQ(Cells(), before);
}

// The note may cover only the rows of other variants, which are empty.
using NoticeVariant = NoticeTable<int>;

TEST_P(NoticeVariant, NoteCoversNothingTheUserNeeds) {
  const int variant = GetParam();
  // These read as 1 and 2, so both givens get a note and the label has to hold two. Both values
  // are positive, so no variant runs into a fault box.
  Givens(variant, QStringLiteral("1,5"), QStringLiteral("2,5"));
  Calculate();
  QLabel* notice = form.notice();
  ASSERT_TRUE(notice->isVisible());
  // Rectangles from geometry() are relative to the parent widget. Comparing them directly is valid
  // only while the notice, cells and buttons share the form as parent.
  const QRect place = notice->geometry();
  EXPECT_TRUE(form.rect().contains(place));
  // The wrapped text must fit at the width the label was given, or its last lines would be cut
  // off.
  EXPECT_GE(place.height(), notice->heightForWidth(place.width()));
  for (int cell = 0; cell < kCellCount; ++cell) {
    const QRect cellPlace = form.text2(cell)->geometry();
    // Whole-number division gives the cell's row: cell 9 belongs to variant 2. The row in use must
    // stay fully clear, while a cell of another row may be covered if it is empty.
    if (cell / kQuantityCount == variant) {
      EXPECT_FALSE(place.intersects(cellPlace)) << cell;
    } else if (place.intersects(cellPlace)) {
      EXPECT_EQ(form.text2(cell)->text(), QString()) << cell;
    }
  }
  for (int k = 0; k < kVariantCount; ++k) {
    EXPECT_FALSE(place.intersects(form.option1(k)->geometry())) << k;
  }
  for (int i = 0; i < kCommandCount; ++i) {
    EXPECT_FALSE(place.intersects(form.command1(i)->geometry())) << i;
  }
  // Only where the grid has no room for it may it cover the description's top.
  EXPECT_LE(place.intersected(form.text1()->geometry()).height(), place.height() / 2);
}

// Range leaves out its upper end, so the last variant tested is kVariantCount - 1.
INSTANTIATE_TEST_SUITE_P(Variants, NoticeVariant, testing::Range(0, kVariantCount),
                         [](const testing::TestParamInfo<int>& info) {
                           return test::VariantName(info.param);
                         });

class CommaFormatNoticeTest : public NoticeTest {
 protected:
  CommaFormatNoticeTest() : NoticeTest(Comma()) {}
};

// Under a decimal comma, a comma is the decimal separator it is meant as, and
// the program's own "2,500" counts as 2.5.
TEST_F(CommaFormatNoticeTest, ReadsTheRegionalDecimalCommaWithoutANote) {
  // Both spellings are offered because both are accepted in this format, as the rest of the test
  // shows.
  EXPECT_EQ(form.text2(0)->toolTip(), QStringLiteral("Въведете число, например 2,5 или 2.5."));
  Givens(2, QStringLiteral("3"), QStringLiteral("37.7"));
  Calculate();
  // The row calculated from "37.7" is the reference for "37,7", which must give the same numbers
  // and no note.
  const QStringList expected = Row(2);
  Givens(2, QStringLiteral("3"), QStringLiteral("37,7"));
  Calculate();
  EXPECT_EQ(Row(2), expected);
  EXPECT_FALSE(form.notice()->isVisible());

  Givens(0, QStringLiteral("2.5"), QStringLiteral("4"));
  Calculate();
  // The calculation has rewritten the typed "2.5" in the regional format. The next one starts from
  // that text, so this must hold before it means anything.
  ASSERT_EQ(form.text2(0)->text(), QStringLiteral("2,500"));
  Calculate();
  // 2π·2.5·4 = 62.832. Had the comma been taken for a thousands separator, the radius would be
  // 2500 and the surface a thousand times larger.
  EXPECT_EQ(form.text2(2)->text(), QStringLiteral("62,832"));
  // Edited, it is a typed number again, read in the regional format.
  form.text2(0)->selectAll();
  Type(0, QStringLiteral("2,750"));
  Calculate();
  EXPECT_EQ(form.text2(0)->text(), QStringLiteral("2,750"));
  // 2π·2.75·4 = 69.115, so the edited text was read as 2.75.
  EXPECT_EQ(form.text2(2)->text(), QStringLiteral("69,115"));
  EXPECT_FALSE(form.notice()->isVisible());
}

// The general sentence, used when the givens are numbers. If a cell is empty or holds no number,
// the box names that cell as the cause instead, so those cases write out their own text.
const QString kDivision = QStringLiteral("При изчислението се получава деление на нула.");
const QString kRoot = QStringLiteral("Не може да се извлече квадратен корен от отрицателно число.");
const QString kOverflow = QStringLiteral("Получава се число, твърде голямо за програмата.");
// Starts with a blank because it is appended to the sentence about the divisor.
const QString kZeroReading =
    QStringLiteral(" Празна клетка, както и текст, който не започва с число, се чете като нула.");

// An empty hint here doesn't mean that the box has none: it stands for the hint of the case above.
struct FaultCase {
  const char* tag;
  int variant;
  QString first;
  QString second;
  QString text;
  QString hint;
};

// Each hint is what the window says for every input that reaches it; the
// cases are the inputs that tell a true hint from a near one.
const FaultCase kFaultCases[] = {
    {"product too large", 0, "1e200", "1e200", kOverflow,
     QStringLiteral("Твърде голямо е въведеното R или H, или число, получено при изчисляването на "
                    "S = 2π·R·H или V = π·R²·H. Това става, когато R или H е прекалено голямо, "
                    "например със степен като 1 · 10³⁰⁰.")},
    {"given beyond what can be read", 0, "1", "1e400", kOverflow, QString()},  // as above
    {"empty radius", 1, "", "5",
     QStringLiteral("R е празно, затова при изчислението се получава деление на нула."),
     QStringLiteral("Делителят π·R² във формулата H = V : (π·R²) е нула: радиусът R е нула или "
                    "е толкова близо до нула (например 1 · 10⁻¹⁷⁰), че π·R² се смята за нула.") +
         kZeroReading},
    {"radius whose square is too small", 1, "1e-170", "1", kDivision, QString()},
    {"radius too close to zero for the quotient", 1, "1e-160", "1", kOverflow,
     QStringLiteral("Твърде голямо е въведеното R или V, или число, получено при изчисляването на "
                    "H = V : (π·R²) или S = 2π·R·H. Това става, когато R е прекалено голямо или "
                    "когато V е много голямо спрямо R, например при R много близо до нула (като "
                    "1 · 10⁻¹⁶⁰).")},
    {"zero height", 2, "0", "1", kDivision,
     QStringLiteral("Делителят π·H във формулата R = √(V : (π·H)) е нула: височината H е нула "
                    "или е толкова близо до нула, че се смята за нула.") +
         kZeroReading},
    {"height that reads as zero", 2, "1e-400", "1", kDivision, QString()},
    {"negative volume", 2, "2", "-1", kRoot,
     QStringLiteral("Радиусът се получава като R = √(V : (π·H)), а V : (π·H) е отрицателно, "
                    "защото обемът V и височината H са с различни знаци: едното е положително, "
                    "а другото – отрицателно.")},
    {"negative height", 2, "-2", "10", kRoot, QString()},
    {"height close to zero", 2, "1e-310", "1", kOverflow,
     QStringLiteral("Твърде голямо е въведеното H или V, или число, получено при изчисляването на "
                    "R = √(V : (π·H)) или S = 2π·R·H. Това става, когато H или V е прекалено "
                    "голямо или когато V е много голямо спрямо H, например при H много близо до "
                    "нула (като 1 · 10⁻³¹⁰).")},
    {"surface from a large height and volume", 2, "5e307", "1.7e308", kOverflow, QString()},
    {"zero height", 3, "0", "4", kDivision,
     QStringLiteral("Делителят 2π·H във формулата R = S : (2π·H) е нула: височината H е нула или "
                    "е толкова близо до нула, че се смята за нула.") +
         kZeroReading},
    {"height close to zero", 3, "1e-160", "1", kOverflow,
     QStringLiteral("Твърде голямо е въведеното H или S, или число, получено при изчисляването на "
                    "R = S : (2π·H) или V = π·R²·H. Това става, когато H или S е прекалено "
                    "голямо или когато S е много голямо спрямо H, например при H много близо до "
                    "нула (като 1 · 10⁻¹⁶⁰).")},
    {"zero radius", 4, "abc", "4",
     QStringLiteral("R съдържа „abc“, което не е число, затова при изчислението се получава "
                    "деление на нула."),
     QStringLiteral("Делителят 2π·R във формулата H = S : (2π·R) е нула: радиусът R е нула или "
                    "е толкова близо до нула, че се смята за нула.") +
         kZeroReading},
    {"radius close to zero", 4, "1e-310", "1", kOverflow,
     QStringLiteral("Твърде голямо е въведеното R или S, или число, получено при изчисляването на "
                    "H = S : (2π·R) или V = π·R²·H. Това става, когато R или S е прекалено "
                    "голямо или когато S е много голямо спрямо R, например при R много близо до "
                    "нула (като 1 · 10⁻³¹⁰).")},
    {"zero surface", 5, "0", "1", kDivision,
     QStringLiteral(
         "Един от делителите е нула: или околната повърхнина S е нула (във формулата R = 2V : S), "
         "или полученият радиус R е нула (във формулата H = S : (2π·R)), защото "
         "обемът V е нула или е толкова малък спрямо S, че R се смята за нула.") +
         kZeroReading},
    {"zero volume", 5, "4", "0", kDivision, QString()},
    {"volume tiny beside the surface, neither zero", 5, "1e100", "1e-300", kDivision, QString()},
    {"surface close to zero", 5, "1e-310", "1", kOverflow,
     QStringLiteral("Твърде голямо е въведеното S или V, или число, получено при изчисляването на "
                    "R = 2V : S или H = S : (2π·R). Това става, когато S или V е прекалено голямо "
                    "или когато едното е много голямо спрямо другото, например при S или V много "
                    "близо до нула (като 1 · 10⁻³¹⁰).")},
    {"volume close to zero", 5, "1", "1e-310", kOverflow, QString()},
};

// The cases with an empty hint given the one of the case above.
std::vector<FaultCase> FaultCasesWithTheirHints() {
  std::vector<FaultCase> cases(std::begin(kFaultCases), std::end(kFaultCases));
  // Starts at 1 because the first case has nothing above it and must carry its own hint. Going
  // forward lets a hint pass down several rows: "zero volume" takes it from "zero surface", and
  // the row after it takes the filled-in copy. A case put in between with another hint would
  // change what they expect.
  for (std::size_t i = 1; i < cases.size(); ++i) {
    if (cases[i].hint.isEmpty()) cases[i].hint = cases[i - 1].hint;
  }
  return cases;
}

using NoticeFault = NoticeTable<FaultCase>;

TEST_P(NoticeFault, EachFaultHintHoldsForTheInputsThatReachIt) {
  const FaultCase& c = GetParam();
  // The inputs sit on either side of a limit of double. A radius of 1e-170 squares to 1e-340,
  // which becomes 0: a division by zero. With 1e-160 the square is about 1e-320, still above zero,
  // and the quotient overflows instead. For H = 5e307 and V = 1.7e308 the radius is only about
  // 1.04, but the surface 2π·R·H comes to about 3.3e308, past the largest double, 1.8e308.
  Givens(c.variant, c.first, c.second);
  const QStringList before = Cells();
  const SeenBox seen = WithFaultBox([this] { Calculate(); });
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.text, c.text);
  EXPECT_EQ(seen.hint, c.hint);
  // A failed calculation writes nothing: the givens stay as typed, unformatted, and no partial
  // result appears.
  EXPECT_EQ(Cells(), before);
}

INSTANTIATE_TEST_SUITE_P(Inputs, NoticeFault, testing::ValuesIn(FaultCasesWithTheirHints()),
                         [](const testing::TestParamInfo<FaultCase>& info) {
                           // The variant is part of the name because tags such as "zero height"
                           // occur under more than one variant, and test names within a suite must
                           // be unique.
                           return test::VariantName(info.param.variant) + "_" +
                                  test::RowName(info.param.tag);
                         });

TEST_F(NoticeTest, GivensOfTheSameSignComputeUnderTheRoot) {
  Givens(2, QStringLiteral("-2"), QStringLiteral("-10"));
  // No box is expected, but running under the poller means that one opened by mistake is closed
  // and reported rather than blocking the test.
  const SeenBox seen = WithFaultBox([this] { Calculate(); });
  EXPECT_FALSE(seen.shown);
  // V : (π·H) = -10 : (-2π) = 1.592 is positive, and its root is 1.262. The surface 2π·1.262·(-2)
  // = -15.853 keeps the sign of the height.
  EXPECT_EQ(Row(2), (QStringList{"1.262", "-2.000", "-15.853", "-10.000"}));
}

TEST_F(NoticeTest, NoPressRunsAHandlerUnderTheFaultBox) {
  // 1e400 is beyond what a double holds, so the calculation opens the overflow box.
  Givens(0, QStringLiteral("1e400"), QStringLiteral("3"));
  QStringList under;
  bool boxStayed = false;
  const SeenBox seen = WithFaultBox(
      [this] { Calculate(); },
      [&] {
        // Numbers that calculate, were a handler to run.
        form.text2(0)->setText(QStringLiteral("2"));
        Press(form.command1(0));
        Press(form.command1(1));
        Press(form.option1(2));
        // A queued click waits in the event queue and is delivered while the box runs its loop, a
        // different route from the accessible presses above. The short wait after it gives it time
        // to arrive.
        QMetaObject::invokeMethod(form.command1(0), &QAbstractButton::click, Qt::QueuedConnection);
        QTest::qWait(20);
        under = Cells();
        // Noted before the helper closes the box, so it tells whether one of the presses had
        // already closed it.
        boxStayed = QApplication::activeModalWidget() != nullptr;
      });
  ASSERT_TRUE(seen.shown);
  EXPECT_TRUE(boxStayed);
  // Any handler would leave a trace: calculating would turn "2" into "2.000" and fill the results,
  // while clearing or changing the variant would empty the cells.
  QStringList expected(kCellCount);
  expected[0] = QStringLiteral("2");
  expected[1] = QStringLiteral("3");
  EXPECT_EQ(under, expected);
  // Checked again after the box has closed, in case a press was held back and ran then.
  EXPECT_EQ(Cells(), expected);
  EXPECT_TRUE(form.option1(0)->isChecked());
  EXPECT_FALSE(form.option1(2)->isChecked());
  EXPECT_EQ(form.Logic().CurrentVariant(), 0);
  // The closed box still counts as a child of the form; a second one would mean that a press had
  // started another failing calculation.
  EXPECT_EQ(form.findChildren<QMessageBox*>().size(), 1);

  // Once the box is closed, the same press works (and a stray box is closed).
  EXPECT_FALSE(WithFaultBox([this] { Press(form.command1(0)); }).shown);
  // For R = 2 and H = 3 the surface 2π·2·3 and the volume π·4·3 are both 12π = 37.699, so the
  // equal numbers are no mistake.
  EXPECT_EQ(Row(0), (QStringList{"2.000", "3.000", "37.699", "37.699"}));
}

}  // namespace
}  // namespace velmira
