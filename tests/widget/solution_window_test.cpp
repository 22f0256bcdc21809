// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Решение" as a user reaches it from the main window.
#include "ui/window/solution/solution_window.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "tests/support/accessible_events.h"
#include "tests/support/accessible_text.h"
#include "tests/support/poller.h"
#include "tests/support/row_name.h"
#include "tests/widget/drawn_text.h"
#include "ui/form/solution/exact_form.h"
#include "ui/form/solution/exact_module.h"
#include "ui/form/solution/school_solution.h"
#include "ui/form/solution/solution_text.h"
#include "ui/window/a11y/announcer.h"
#include "ui/window/main_form.h"
#include "ui/window/program_module.h"
#include "ui/window/solution/cylinder_drawing.h"
#include "ui/window/solution/line_breaks.h"
#include "ui/window/solution/print_dialog.h"
#include "ui/window/solution/printed_solution.h"
#include "ui/window/solution/solution_lines.h"

namespace velmira {
namespace {

using test::PrintTo;

// A decimal comma and digits in threes parted by a blank. The form and the expected texts must use
// the same format, or the comparisons would fail on separators alone.
const NumberFormat kBulgarian{",", " ", {3}};

// One line of text for each solution line, with no newline at the end; the clipboard test adds the
// last one itself.
QString Joined(const std::vector<SolutionLine>& lines) {
  QStringList plain;
  for (const auto& line : lines) plain << QString::fromStdString(PlainText(line));
  return plain.join(QLatin1Char('\n'));
}

// Lets a test pass the result of SchoolSolutionLines straight in, without picking out its lines.
QString Joined(const SchoolSolution& solution) { return Joined(solution.lines); }

class SolutionWindowTest : public ::testing::Test {
 protected:
  SolutionWindowTest() {
    form.OnLoad();
    form.show();
    // The window has to be active before keys are sent, as PressF1 aims at the widget that has the
    // focus.
    Activate(&form);
  }

  static void Activate(QWidget* window) {
    // Handles what is still queued from showing or closing a window, so that the question about
    // the active window is not answered from an old state.
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() == window) return;
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  }

  // Variant 2 from R and V, typed and calculated as a user does.
  void CalculateVariant2(const QString& r, const QString& v) {
    // "Variant 2" counts from one; its button has index 1 and its givens are cells 4 (R) and 7
    // (V). The variant is chosen first because choosing one empties the cells.
    QTest::mouseClick(form.option1(1), Qt::LeftButton);
    // setText replaces the cell's text at once, so the helper can be called again and can pass
    // text such as "2 мм".
    form.text2(4)->setText(r);
    form.text2(7)->setText(v);
    QTest::mouseClick(form.command1(0), Qt::LeftButton);
  }

  // F1 where the focus is, as a user presses it.
  SolutionWindow* PressF1() {
    Activate(&form);
    QWidget* focus = QApplication::focusWidget();
    // With nothing focused the key goes to the form itself.
    QTest::keyClick(focus ? focus : &form, Qt::Key_F1);
    return Window();
  }

  SolutionWindow* Window() { return form.findChild<SolutionWindow*>(); }
  // The lines in view, as the eye reads them.
  QString Shown() {
    QStringList lines;
    QListWidget* list = Window()->lines();
    for (int row = 0; row < list->count(); ++row) {
      if (list->item(row)->isHidden()) continue;
      // Without the indent and the blanks that keep a formula together.
      QString text = list->item(row)->text().replace(QChar::Nbsp, u' ');
      if (text.startsWith(QChar(0x2003))) text.remove(0, 1);
      lines << text;
    }
    return lines.join(QLatin1Char('\n'));
  }
  QStringList ShownLines() { return Shown().split(QLatin1Char('\n')); }
  // The drawing's line, after the solution's and before the program's steps.
  static QString DrawingLine() {
    return QStringLiteral(
        "\nЧертеж на прав кръгов цилиндър. Показани са радиусът на основата R, височината H, "
        "оцветената околна повърхнина S и обемът V, който цилиндърът заема.");
  }

  MainForm form{kBulgarian};
};

// Sizes are width and height, rectangles x, y, width and height. `mainFrame` is where the main
// window stands, `available` the usable part of the screen, and `place` the answer expected.
struct PlaceCase {
  const char* tag;
  QSize wanted;
  QRect mainFrame;
  QRect available;
  QRect place;
};

// A 461 × 344 main window; the solution asks for 800 × 560 and needs 300 × 350.
const PlaceCase kPlaceCases[] = {
    {"room on the right",
     {800, 560},
     {100, 100, 461, 344},
     {0, 0, 1920, 1080},
     {561, 100, 800, 560}},
    {"room on the left only",
     {800, 560},
     {1100, 100, 461, 344},
     {0, 0, 1920, 1080},
     {300, 100, 800, 560}},
    {"kept on the screen's height",
     {800, 560},
     {100, 700, 461, 344},
     {0, 0, 1920, 1080},
     {561, 520, 800, 560}},
    {"below, where no side has room",
     {800, 560},
     {400, 0, 461, 344},
     {0, 0, 1280, 1024},
     {400, 344, 800, 560}},
    {"above, where no side and not below",
     {800, 560},
     {400, 680, 461, 344},
     {0, 0, 1280, 1024},
     {400, 120, 800, 560}},
    {"1280 × 1024, centred: narrower and taller on the right",
     {800, 560},
     {409, 340, 461, 344},
     {0, 0, 1280, 1024},
     {870, 0, 410, 1024}},
    {"the wider side", {800, 560}, {500, 340, 461, 344}, {0, 0, 1280, 1024}, {0, 0, 500, 1024}},
    {"on a second screen",
     {800, 560},
     {2329, 340, 461, 344},
     {1920, 0, 1280, 1024},
     {2790, 0, 410, 1024}},
    {"too small for any of it (200 % on 1280 × 1024): over the middle",
     {800, 560},
     {90, 80, 461, 344},
     {0, 0, 640, 490},
     {0, 0, 640, 490}},
};

// Calls the placing function with plain numbers and opens no window, so screens that the test
// machine does not have can be tried.
class SolutionPlaceOf : public testing::TestWithParam<PlaceCase> {};

TEST_P(SolutionPlaceOf, OpensBesideTheGridAndWithinTheScreen) {
  const PlaceCase& c = GetParam();
  // With room on the right the solution starts where the main window ends, 100 + 461 = 561; on the
  // left it ends there, 1100 - 800 = 300. Too low on the screen, it moves up to 1080 - 560 = 520.
  // Where no full size fits, the wider side wins: beside a main window at x = 500 that is the 500
  // on the left, not the 319 on the right.
  const QRect place = SolutionPlace(c.wanted, {300, 350}, c.mainFrame, c.available);
  EXPECT_EQ(place, c.place);
  // The 640-wide screen is the exception: 89 remain beside the main window and 66 below it, less
  // than the 300 × 350 needed, so covering it is allowed.
  if (c.available.width() > 640) {
    EXPECT_FALSE(place.intersects(c.mainFrame));
    EXPECT_TRUE(c.available.contains(place));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, SolutionPlaceOf, testing::ValuesIn(kPlaceCases), test::ByTag());

// The window as it is made: at 1280 × 1024 its narrow form fits beside a
// centred main window, frames and all.
TEST(SolutionPlace, TheRealWindowFitsBesideTheGridAt1280x1024) {
  // Takes its size and minimum from a real window, so a wider layout makes this test fail even if
  // the table above still passes.
  SolutionWindow window;
  const QSize minimum = window.minimumSize();
  const QSize frame(2 * 4, 30);  // a usual window frame
  // The frame is taken off the screen because the solution's own frame needs that room too: 1272 ×
  // 994 remain for its contents.
  const QRect available = QRect(0, 0, 1280, 1024).adjusted(0, 0, -frame.width(), -frame.height());
  // Framed, the main window is 469 wide and starts at 405. That leaves 405 on its left and 398 on
  // its right, so a minimum width above 405 would no longer fit on either side.
  const QRect main(QPoint((1280 - 461 - frame.width()) / 2, 300), QSize(461, 344) + frame);
  const QRect place = SolutionPlace(window.size(), minimum, main, available);
  EXPECT_FALSE(place.intersects(main)) << minimum.width() << " × " << minimum.height() << " at "
                                       << place.x() << ", " << place.width();
  // Avoiding the main window is not enough: the place must not be narrower than the window can
  // become.
  EXPECT_GE(place.width(), minimum.width());
}

// Calculating alone must not make the window either; the first request to see the solution does.
TEST_F(SolutionWindowTest, IsNotMadeBeforeItIsFirstOpened) {
  EXPECT_EQ(Window(), nullptr);
  CalculateVariant2("1", "10");
  EXPECT_EQ(Window(), nullptr);
}

TEST_F(SolutionWindowTest, F1ShowsTheSchoolSolutionOfTheRowJustComputed) {
  CalculateVariant2("1", "10");
  form.text2(4)->setFocus();
  SolutionWindow* window = PressF1();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Решение"));
  const auto solution =
      SchoolSolutionLines(1, 1, 10, LengthUnit::None, kBulgarian, SolveInRationals);
  EXPECT_EQ(Shown(), Joined(solution) + DrawingLine() + QStringLiteral("\n▸ Как смята програмата"));
  EXPECT_TRUE(ShownLines().contains(QStringLiteral("От V = πR²H следва H = V : (πR²).")));
  if (kExactForms) {
    EXPECT_TRUE(ShownLines().contains(QStringLiteral("H = 10/π ≈ 3,183")));
  }
}

TEST_F(SolutionWindowTest, KeepsTheProgramsStepsInASectionClosedByDefault) {
  CalculateVariant2("1", "10");
  SolutionWindow* window = PressF1();
  ASSERT_NE(window, nullptr);
  const QString steps = Joined(WorkedSolutionLines(1, 1, 10, kBulgarian));
  EXPECT_FALSE(Shown().contains(steps));
  EXPECT_FALSE(window->PlainText().contains(steps));
  // Enter on the section's line opens it; the grid's digits are in it.
  QListWidget* list = window->lines();
  const auto header = list->findItems(QStringLiteral("▸ Как смята програмата"), Qt::MatchExactly);
  ASSERT_EQ(header.size(), 1);
  list->setCurrentItem(header.front());
  Activate(window);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_TRUE(window->StepsOpen());
  // Said, as the line's changed description is not.
  EXPECT_EQ(AccessibleText(window->announcer(), QAccessible::Name),
            QStringLiteral("отворен раздел, Enter го затваря"));
  EXPECT_TRUE(Shown().contains(QStringLiteral("▾ Как смята програмата\n") + steps));
  EXPECT_TRUE(ShownLines().contains(QStringLiteral("= 3,18309886183791")));
  EXPECT_TRUE(window->PlainText().contains(steps));
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_FALSE(Shown().contains(steps));
  EXPECT_EQ(AccessibleText(window->announcer(), QAccessible::Name),
            QStringLiteral("затворен раздел, Enter го отваря"));
}

TEST_F(SolutionWindowTest, SaysWhatToDoBeforeAnyCalculation) {
  ASSERT_NE(PressF1(), nullptr);
  EXPECT_EQ(Shown(), Joined(NoSolutionLines()) + DrawingLine());
}

TEST_F(SolutionWindowTest, SaysWhyAfterAFault) {
  CalculateVariant2("1", "10");
  ASSERT_NE(PressF1(), nullptr);
  // The fault box is modal; answer it as a user would.
  test::Poller closer([] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != nullptr) box->accept();
    return box != nullptr;
  });
  closer.Start();
  CalculateVariant2("0", "10");
  EXPECT_FALSE(closer.IsPolling());
  // The open window follows at once, and so does a fresh F1.
  const QString why =
      Joined(SchoolSolutionLines(1, 0, 10, LengthUnit::None, kBulgarian, SolveInRationals));
  EXPECT_EQ(Shown(), why + DrawingLine());
  EXPECT_TRUE(ShownLines().contains(
      QStringLiteral("R = 0: радиусът на основата трябва да е по-голям от нула.")));
  PressF1();
  EXPECT_EQ(Shown(), why + DrawingLine());
}

TEST_F(SolutionWindowTest, FollowsTheGridWhileOpen) {
  CalculateVariant2("1", "10");
  form.ShowSolution();
  CalculateVariant2("2", "30");
  EXPECT_TRUE(Shown().startsWith(
      Joined(SchoolSolutionLines(1, 2, 30, LengthUnit::None, kBulgarian, SolveInRationals))));
  QTest::mouseClick(form.command1(1), Qt::LeftButton);
  EXPECT_EQ(Shown(), Joined(NoSolutionLines()) + DrawingLine());
}

TEST_F(SolutionWindowTest, OpensOnItsFirstLineAndEscapeClosesIt) {
  CalculateVariant2("1", "10");
  SolutionWindow* window = PressF1();
  ASSERT_NE(window, nullptr);
  Activate(window);
  // The list needs the focus from the start, or the arrow keys below would go elsewhere.
  ASSERT_EQ(QApplication::focusWidget(), window->lines());
  EXPECT_EQ(window->lines()->currentRow(), 0);
  // The arrow keys go line by line.
  QTest::keyClick(window->lines(), Qt::Key_Down);
  EXPECT_EQ(window->lines()->currentRow(), 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  // It opens again, the same window, on its first line.
  EXPECT_EQ(PressF1(), window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->lines()->currentRow(), 0);
}

// Tab and Shift+Tab go round every control of the window once, by
// keyboard alone.
TEST_F(SolutionWindowTest, TabVisitsEveryControlOnceInACycle) {
  CalculateVariant2("1", "10");
  SolutionWindow* window = PressF1();
  ASSERT_NE(window, nullptr);
  Activate(window);
  ASSERT_EQ(QApplication::focusWidget(), window->lines());
  // The lines are not named (their first is heard first on opening); a
  // list box is named by its current choice; "Печат…" without its dots.
  const QString lines;
  const QStringList cycle = {lines, "без", "Копирай решението", "Печат", "Затвори", lines};
  for (const auto key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    window->lines()->setFocus();
    QStringList seen;
    for (int step = 0; step < cycle.size(); ++step) {
      QWidget* focus = QApplication::focusWidget();
      ASSERT_NE(focus, nullptr);
      seen << AccessibleText(focus, QAccessible::Name);
      QTest::keyClick(focus, key);
    }
    QStringList expected = cycle;
    if (key == Qt::Key_Backtab) std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(seen, expected) << seen.join(QStringLiteral(" → ")).toStdString();
  }
}

TEST_F(SolutionWindowTest, AUnitChosenOrTypedStaysWhileTheProgramRuns) {
  CalculateVariant2("1", "10");
  SolutionWindow* window = PressF1();
  ASSERT_NE(window, nullptr);
  QComboBox* unit = window->unitChoice();
  QStringList choices;
  for (int i = 0; i < unit->count(); ++i) choices << unit->itemText(i);
  EXPECT_EQ(choices, (QStringList{"без", "mm", "cm", "dm", "m"}));
  EXPECT_EQ(unit->currentIndex(), 0);
  unit->setCurrentIndex(2);
  emit unit->activated(2);
  EXPECT_TRUE(ShownLines().contains(QStringLiteral("Дадено: R = 1 cm; V = 10 cm³")))
      << Shown().toStdString();
  // Kept for the next calculation, and after the window is closed.
  Activate(window);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  ASSERT_FALSE(window->isVisible());
  CalculateVariant2("2", "30");

  PressF1();
  EXPECT_TRUE(ShownLines().contains(QStringLiteral("Дадено: R = 2 cm; V = 30 cm³")))
      << Shown().toStdString();
  // A unit typed after a given is brought to the chosen one, and written in Latin.
  CalculateVariant2("2 мм", "30");
  EXPECT_EQ(window->unitChoice()->currentText(), QStringLiteral("cm"));
  EXPECT_TRUE(ShownLines().contains(QStringLiteral("Дадено: R = 2 mm = 0,2 cm; V = 30 cm³")))
      << Shown().toStdString();
  // Without a choice, the row is in the first unit typed, and the grid too;
  // V was taken in centimetres.
  unit->setCurrentIndex(0);
  emit unit->activated(0);
  EXPECT_EQ(window->unitChoice()->currentText(), QStringLiteral("mm"));
  EXPECT_TRUE(ShownLines().contains(QStringLiteral("Дадено: R = 2 mm; V = 30 cm³ = 30 000 mm³")))
      << Shown().toStdString();
}

// The unit list says its choice, where a screen reader looks for a closed
// list box's value: its text; a unit chosen by Down is said, and the lines
// filled anew take the focus from the list in nobody's eyes.
TEST_F(SolutionWindowTest, TheUnitListSaysItsChoiceAndANewOne) {
  CalculateVariant2("1", "10");
  SolutionWindow* window = PressF1();
  ASSERT_NE(window, nullptr);
  Activate(window);
  QComboBox* unit = window->unitChoice();
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(unit);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->role(), QAccessible::ComboBox);
  EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("без"));
  EXPECT_EQ(box->text(QAccessible::Value), QStringLiteral("без"));
  ASSERT_NE(box->textInterface(), nullptr);
  EXPECT_EQ(box->textInterface()->text(0, -1), QStringLiteral("без"));
  // Its label, without the colon a voice would read.
  const auto labels = box->relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels.front().first->text(QAccessible::Name), QStringLiteral("Мерна единица"));
  // The list that opens is its child, as Qt's own has it.
  ASSERT_EQ(box->childCount(), 1);
  EXPECT_EQ(box->child(0)->object(), unit->view());
  EXPECT_EQ(box->indexOfChild(box->child(0)), 0);

  unit->setFocus();
  QCoreApplication::processEvents();
  test::AccessibleEvents events;
  QTest::keyClick(unit, Qt::Key_Down);
  QCoreApplication::processEvents();
  EXPECT_EQ(unit->currentText(), QStringLiteral("mm"));
  EXPECT_EQ(box->textInterface()->text(0, -1), QStringLiteral("mm"));
  EXPECT_TRUE(ShownLines().contains(QStringLiteral("Дадено: R = 1 mm; V = 10 mm³")))
      << Shown().toStdString();
  EXPECT_EQ(AccessibleText(window->announcer(), QAccessible::Name), QStringLiteral("mm"));
  EXPECT_EQ(events.Count(window->announcer(), QAccessible::ObjectShow), 1);
  // Said with no dialog around it, which a screen reader would read first,
  // and never drawn.
  QAccessibleInterface* announcer = QAccessible::queryAccessibleInterface(window->announcer());
  EXPECT_EQ(announcer->role(), QAccessible::Notification);
  ASSERT_NE(announcer->parent(), nullptr);
  EXPECT_EQ(announcer->parent()->role(), QAccessible::Application);
  EXPECT_FALSE(window->announcer()->isVisible());
  EXPECT_EQ(window->announcer()->parent(), window);
  // No focus moved, no window shown or named anew.
  for (const test::SeenEvent& seen : events.events()) {
    const QObject* object = seen.object;
    EXPECT_NE(seen.type, QAccessible::Focus)
        << (object ? object->metaObject()->className() : "a deleted object");
    if (object == window) {
      EXPECT_NE(seen.type, QAccessible::NameChanged);
      EXPECT_NE(seen.type, QAccessible::ObjectShow);
    }
  }
  EXPECT_EQ(QApplication::focusWidget(), unit);
}

TEST_F(SolutionWindowTest, CopiesTheSolutionAsPlainText) {
  CalculateVariant2("1", "10");
  SolutionWindow* window = PressF1();
  ASSERT_NE(window, nullptr);
  QGuiApplication::clipboard()->clear();
  QTest::mouseClick(window->copyButton(), Qt::LeftButton);
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_EQ(copied,
            Joined(SchoolSolutionLines(1, 1, 10, LengthUnit::None, kBulgarian, SolveInRationals)) +
                u'\n');
  // The same lines, without the blanks that keep a formula together on screen.
  EXPECT_FALSE(copied.contains(QChar::Nbsp));
  EXPECT_EQ(AccessibleText(window->announcer(), QAccessible::Name), QStringLiteral("Копирано"));
}

TEST_F(SolutionWindowTest, PrintsTheSolutionWithTheDrawing) {
  CalculateVariant2("1", "10");
  SolutionWindow* window = PressF1();
  ASSERT_NE(window, nullptr);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("решение.pdf"));
  const auto printOn = reinterpret_cast<PrintOn>(ModuleFunction(kPrintModule, kPrintOnFunction));
  ASSERT_NE(printOn, nullptr);
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  // The paper chosen in the dialog: A5 across, 595 by 420 points.
  printer.setPageSize(QPageSize(QPageSize::A5));
  printer.setPageOrientation(QPageLayout::Landscape);
  EXPECT_TRUE(printOn(window, &printer, window->PrintedDocument().get()));
  // A worksheet's first line, for the pupil's name and class, then the solution.
  const QStringList printed =
      window->PrintedDocument()->toPlainText().split(u'\n', Qt::SkipEmptyParts);
  ASSERT_GE(printed.size(), 2);
  EXPECT_TRUE(printed[0].startsWith(QStringLiteral("Име: …"))) << printed[0].toStdString();
  EXPECT_TRUE(printed[0].contains(QStringLiteral("Клас: …"))) << printed[0].toStdString();
  EXPECT_EQ(printed[1], QStringLiteral("Решение"));
  const QFileInfo pdf(path);
  ASSERT_TRUE(pdf.exists());
  // Text alone makes a few kilobytes; the drawing's image more.
  EXPECT_GT(pdf.size(), 20000);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray written = file.readAll();
  EXPECT_TRUE(written.startsWith("%PDF-"));
  EXPECT_TRUE(written.endsWith("%%EOF\n")) << written.right(40).toStdString();
  EXPECT_TRUE(written.contains("/MediaBox [0 0 595.000000 420.000000]")) << "not on A5 across";
}

// Prints "Решение" for Вариант 2 (R = 1, V = 10) to a PDF at `path` and
// returns what the box over the window said, after checking that the print
// said it failed, in a warning titled "Печат…".
QString PdfRefusal(SolutionWindow* window, const QString& path) {
  const auto printOn = reinterpret_cast<PrintOn>(ModuleFunction(kPrintModule, kPrintOnFunction));
  EXPECT_NE(printOn, nullptr);
  if (printOn == nullptr) return {};
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  test::Poller closer([&] {
    auto* box = test::ActiveModal<QMessageBox>();
    if (box == nullptr) return false;
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    box->accept();
    return true;
  });
  closer.Start();
  EXPECT_FALSE(printOn(window, &printer, window->PrintedDocument().get()));
  EXPECT_FALSE(closer.IsPolling());
  EXPECT_EQ(title.toStdString(), "Печат…");
  EXPECT_EQ(icon, QMessageBox::Warning);
  return text;
}

std::string NotWritten(const QString& path, const std::string& reason) {
  return "Решението не беше записано във файла „" + path.toStdString() + "“: " + reason;
}

// A file that cannot be made is said, with its name, instead of a print that
// seemed to work.
TEST_F(SolutionWindowTest, SaysWhenThePdfFolderIsMissing) {
  CalculateVariant2("1", "10");
  SolutionWindow* window = PressF1();
  ASSERT_NE(window, nullptr);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("няма/решение.pdf"));
  EXPECT_EQ(PdfRefusal(window, path).toStdString(), NotWritten(path, "папката не съществува."));
  EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(SolutionWindowTest, SaysWhenThePdfFolderTakesNothing) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  CalculateVariant2("1", "10");
  SolutionWindow* window = PressF1();
  ASSERT_NE(window, nullptr);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
  const QString path = dir.filePath(QStringLiteral("решение.pdf"));
  EXPECT_EQ(PdfRefusal(window, path).toStdString(), NotWritten(path, "няма право за запис."));
  EXPECT_FALSE(QFileInfo::exists(path));
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A limit on the size of the files the process writes, as a full disk stops
// a write part way: the write past it fails (with SIGXFSZ ignored) instead
// of ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : m_signal(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &m_before);
    rlimit limited = m_before;
    limited.rlim_cur = bytes;
    m_set = setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_before);
    std::signal(SIGXFSZ, m_signal);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool Set() const { return m_set; }

 private:
  rlimit m_before{};
  void (*m_signal)(int);
  bool m_set = false;
};

struct CutPdfRow {
  const char* tag;
  bool earlierFile;  // a PDF of an earlier print in its place
};

class CutPdfTest : public SolutionWindowTest, public ::testing::WithParamInterface<CutPdfRow> {};

// The drawing alone takes more than 16 KB: the write stops in the middle.
// Nothing cut is left in the file's place, an earlier file stays as it was,
// and the box says why.
TEST_P(CutPdfTest, LeavesNoFileCutShort) {
  CalculateVariant2("1", "10");
  SolutionWindow* window = PressF1();
  ASSERT_NE(window, nullptr);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("решение.pdf"));
  const QByteArray earlier = "%PDF-1.4 an earlier print\n";
  if (GetParam().earlierFile) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(earlier), earlier.size());
  }
  QString text;
  {
    const FileSizeLimit limit(16 * 1024);
    ASSERT_TRUE(limit.Set());
    text = PdfRefusal(window, path);
  }
  // The fault in the system's own words, as Qt gives them.
  EXPECT_EQ(text.toStdString(),
            NotWritten(path, "записът не завърши (" + std::string(std::strerror(EFBIG)) + ")."));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            GetParam().earlierFile ? QStringList{QStringLiteral("решение.pdf")} : QStringList{});
  if (GetParam().earlierFile) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), earlier);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, CutPdfTest,
                         ::testing::Values(CutPdfRow{"no file before", false},
                                           CutPdfRow{"earlier file kept", true}),
                         test::ByTag());

// The print dialog is for a person; here only that the program finds it and
// the exact answers where it looks for them.
TEST(ProgramModules, LieWhereTheProgramLooksForThem) {
  EXPECT_NE(ModuleFunction(kPrintModule, kPrintFunction), nullptr);
  if (kExactForms) {
    // Asked for only in builds that have exact forms.
    EXPECT_NE(ModuleFunction(kExactModule, kExactFunction), nullptr);
  }
  // A module that is not there gives null, which is what callers can test for before they cast.
  EXPECT_EQ(ModuleFunction("velmira_none.so", kPrintFunction), nullptr);
}

// Qt's print dialog speaks Bulgarian once the module has put in its texts:
// the dialog itself, its buttons and its output page. It opens over a window
// that was there before, as "Решение" is, and keeps its texts once the
// events of the moment are through.
TEST(PrintDialog, SpeaksBulgarian) {
  QWidget window;
  window.show();
  const auto install = reinterpret_cast<InstallPrintTranslation>(
      ModuleFunction(kPrintModule, kPrintTranslationFunction));
  ASSERT_NE(install, nullptr);
  // Must come before the dialog is made, because a Qt widget looks up its texts while it is being
  // built.
  ASSERT_TRUE(install());
  QPrinter printer;
  QPrintDialog dialog(&printer, &window);
  dialog.show();
  // Lets queued events run first, since one of them could still change the texts.
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Печат");
  QStringList buttons;
  for (const auto* button : dialog.findChildren<QPushButton*>()) buttons << button->text();
  // The ampersand marks the keyboard shortcut and is part of the button's text. All buttons are
  // listed when the check fails.
  EXPECT_TRUE(buttons.contains(QStringLiteral("&Печат"))) << buttons.join(u'|').toStdString();
  EXPECT_TRUE(buttons.contains(QStringLiteral("&Настройки"))) << buttons.join(u'|').toStdString();
  QStringList radios;
  for (const auto* radio : dialog.findChildren<QRadioButton*>()) radios << radio->text();
  EXPECT_TRUE(radios.contains(QStringLiteral("Всички страници")))
      << radios.join(u'|').toStdString();
  // The name of a combo box inside Qt's own dialog, not one of this program. ASSERT stops the test
  // if the dialog has no such box.
  const auto* pageSet = dialog.findChild<QComboBox*>(QStringLiteral("pageSetCombo"));
  ASSERT_NE(pageSet, nullptr);
  // findText gives -1 for a text that is missing, so any index from 0 up means it was found.
  EXPECT_GE(pageSet->findText(QStringLiteral("Само нечетните")), 0);
}

TEST_F(SolutionWindowTest, EveryFormulaLineHasASpokenForm) {
  CalculateVariant2("3", "37.699");
  SolutionWindow* window = PressF1();
  ASSERT_NE(window, nullptr);
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window->lines());
  ASSERT_NE(list, nullptr);
  // A name, or else a description, a screen reader says before the line in
  // focus as the window opens.
  EXPECT_EQ(list->text(QAccessible::Name), QString());
  EXPECT_EQ(list->text(QAccessible::Description), QString());
  QStringList names;
  for (int i = 0; i < list->childCount(); ++i) {
    QAccessibleInterface* line = list->child(i);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->role(), QAccessible::ListItem);
    EXPECT_EQ(list->indexOfChild(line), i);
    names << line->text(QAccessible::Name);
    // Its text is what is said too (newer screen readers read the text of
    // a list item first), one run in Bulgarian to its end.
    QAccessibleTextInterface* text = line->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), names.back());
    int start = -1;
    int end = -1;
    EXPECT_EQ(text->attributes(2, &start, &end), QStringLiteral("language:bg;"));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, text->characterCount());
  }
  // The closed section's lines are not there for a screen reader either.
  QStringList said;
  for (const SolutionLine& line :
       SchoolSolutionLines(1, 3, 37.699, LengthUnit::None, kBulgarian, SolveInRationals).lines) {
    said << QString::fromStdString(line.spoken.empty() ? PlainText(line) : line.spoken);
  }
  EXPECT_EQ(names.join(u'\n'),
            said.join(u'\n') + DrawingLine() + QStringLiteral("\nКак смята програмата"));
  // The current line is the focused one.
  Activate(window);
  window->lines()->setCurrentRow(3);
  EXPECT_EQ(list->focusChild(), list->child(3));
  EXPECT_TRUE(list->child(3)->state().focused);
  // Said as a pupil reads them aloud, the letters with them; a heading once.
  EXPECT_TRUE(names.contains(QStringLiteral("околната повърхнина S е равна на 2 пи по R по H")))
      << names.join(u'\n').toStdString();
  EXPECT_TRUE(names.contains(QStringLiteral(
      "От V равно на пи по R на квадрат по H следва H равно на V делено на отваря скоба пи по R "
      "на квадрат затваря скоба.")));
  EXPECT_TRUE(
      names.contains(QStringLiteral("Дадено, радиусът R е 3, обемът V е 37,699 кубични единици")))
      << names.join(u'\n').toStdString();
  for (const QString& name : names) {
    EXPECT_FALSE(name.contains(u'π') || name.contains(u'²')) << name.toStdString();
  }

  // The drawing says what it shows; the formulas beside it are text.
  auto* drawing = window->findChild<CylinderDrawing*>();
  ASSERT_NE(drawing, nullptr);
  EXPECT_FALSE(drawing->accessibleName().isEmpty());
  EXPECT_FALSE(drawing->accessibleDescription().isEmpty());
  QStringList labels;
  for (QLabel* label : window->findChildren<QLabel*>()) labels << label->text();
  EXPECT_TRUE(labels.contains(QStringLiteral("S = 2πRH")));
  EXPECT_TRUE(labels.contains(QStringLiteral("V = πR²H")));
  // A screen reader reads a dialog's labels that label nothing on opening,
  // before its first line: those beside the drawing label it, and say no sign.
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (label->accessibleName().split(u' ', Qt::SkipEmptyParts).size() < 3) continue;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(iface, nullptr);
    EXPECT_FALSE(iface->relations(QAccessible::Labelled).isEmpty())
        << label->accessibleName().toStdString();
    EXPECT_FALSE(label->accessibleName().contains(u'–')) << label->accessibleName().toStdString();
  }
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    EXPECT_FALSE(button->accessibleName().contains(u'…')) << button->text().toStdString();
  }
}

// What the drawing shows is a line of the list, reached by the arrow keys
// between the answer and the program's steps, with the drawing's own name
// and description; it is not copied.
TEST_F(SolutionWindowTest, TheDrawingIsALineTheArrowsReach) {
  CalculateVariant2("1", "10");
  SolutionWindow* window = PressF1();
  ASSERT_NE(window, nullptr);
  Activate(window);
  QListWidget* lines = window->lines();
  ASSERT_EQ(QApplication::focusWidget(), lines);
  test::AccessibleEvents events;
  QTest::keyClick(lines, Qt::Key_End);
  EXPECT_FALSE(lines->currentItem()->isHidden()) << "End went to a closed section's line";
  QTest::keyClick(lines, Qt::Key_Up);
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(lines);
  QAccessibleInterface* line = list->focusChild();
  ASSERT_NE(line, nullptr);
  const QString drawingLine = DrawingLine().mid(1);
  EXPECT_EQ(line->text(QAccessible::Name), drawingLine);
  EXPECT_EQ(line->textInterface()->text(0, -1), drawingLine);
  EXPECT_GE(events.Count(lines, QAccessible::Focus), 1);
  auto* drawing = window->findChild<CylinderDrawing*>();
  ASSERT_NE(drawing, nullptr);
  EXPECT_EQ(drawingLine,
            drawing->accessibleName() + QStringLiteral(". ") + drawing->accessibleDescription());
  // No sign a voice reads aloud.
  for (const QChar sign : {u':', u';', u'(', u')', u'„', u'“', u'–'}) {
    EXPECT_FALSE(drawingLine.contains(sign)) << QString(sign).toStdString();
  }
  // The previous line is the answer's last.
  QTest::keyClick(lines, Qt::Key_Up);
  const auto solution =
      SchoolSolutionLines(1, 1, 10, LengthUnit::None, kBulgarian, SolveInRationals);
  EXPECT_EQ(list->focusChild()->textInterface()->text(0, -1),
            QString::fromStdString(solution.lines.back().spoken));
  EXPECT_FALSE(window->PlainText().contains(QStringLiteral("Чертеж")));
}

// The narrow widths the window opens with: beside a centred main window on
// 1280 × 1024, and its least.
struct WholeLinesCase {
  const char* tag;
  const char* height;
  const char* volume;
  int width;
};
const WholeLinesCase kWholeLines[] = {
    {"the derivation of Variant 3 at 408 px", "12,5", "1570", 408},
    {"the derivation of Variant 3 at 360 px", "12,5", "1570", 360},
    {"powers of ten at 408 px", "1e-5", "1e12", 408},
    {"powers of ten at 360 px", "1e-5", "1e12", 360},
};

class SolutionWholeLines : public SolutionWindowTest,
                           public testing::WithParamInterface<WholeLinesCase> {
 protected:
  // Every line as painted: inside the list's width and its own item, without
  // "…", all of its text, broken only where a line may break, and no empty
  // line under it.
  void ExpectEveryLineWhole(SolutionWindow* window) {
    QListWidget* list = window->lines();
    QWidget* viewport = list->viewport();
    for (int row = 0; row < list->count(); ++row) {
      QListWidgetItem* item = list->item(row);
      if (item->isHidden()) continue;
      list->scrollToItem(item, QAbstractItemView::PositionAtTop);
      QCoreApplication::processEvents();
      const QRect rect = list->visualItemRect(item);
      const QString written = item->text();
      SCOPED_TRACE(written.toStdString());
      ASSERT_LE(rect.height(), viewport->height());
      EXPECT_LE(rect.right(), viewport->width());
      // The runs by their baseline, left to right: the lines as the eye reads them.
      std::map<int, std::map<qreal, QString>> byBaseline;
      for (const test::DrawnRun& run : test::DrawnText(viewport)) {
        if (!rect.contains(run.box.center().toPoint())) continue;
        EXPECT_FALSE(run.text.contains(u'…')) << run.text.toStdString();
        EXPECT_GE(run.box.left(), rect.left() - 0.5) << run.text.toStdString();
        EXPECT_LE(run.box.right(), std::min(rect.right(), viewport->width()) + 1.0)
            << run.text.toStdString();
        EXPECT_GE(run.box.top(), rect.top() - 1.0) << run.text.toStdString();
        EXPECT_LE(run.box.bottom(), rect.bottom() + 2.0) << run.text.toStdString();
        byBaseline[qRound(run.box.bottom())][run.box.left()] += run.text;
      }
      QStringList lines;
      for (const auto& [baseline, runs] : byBaseline) {
        QString line;
        for (const auto& [x, text] : runs) line += text;
        lines << line;
      }
      // Each break takes the place of a blank the rules allow.
      ASSERT_EQ(lines.join(u' ').toStdString(), written.toStdString());
      std::vector<qsizetype> allowed;
      for (const BreakPlace& place : BreakPlaces(written)) allowed.push_back(place.blank);
      qsizetype blank = -1;
      for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        blank += lines[i].size() + 1;
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), blank), allowed.end())
            << "broken after " << lines[i].toStdString();
      }
      // No blank line: the item is no taller than its drawn lines and one more.
      const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : list->font();
      const int lineHeight = QFontMetrics(font).lineSpacing();
      EXPECT_LT(rect.height(), static_cast<int>(lines.size() + 1) * lineHeight);
    }
  }
};

TEST_P(SolutionWholeLines, ReadsEveryLineWhole) {
  QTest::mouseClick(form.option1(2), Qt::LeftButton);
  form.text2(9)->setText(QString::fromUtf8(GetParam().height));
  form.text2(11)->setText(QString::fromUtf8(GetParam().volume));
  QTest::mouseClick(form.command1(0), Qt::LeftButton);
  SolutionWindow* window = PressF1();
  ASSERT_NE(window, nullptr);
  window->resize(GetParam().width, 640);
  // As the window lays its lines out anew after a resize.
  QTest::qWait(200);
  ASSERT_EQ(window->width(), GetParam().width);
  EXPECT_TRUE(window->lines()->verticalScrollBar()->isVisible());
  ExpectEveryLineWhole(window);
  // The program's steps, with more lines to scroll.
  const auto header =
      window->lines()->findItems(QStringLiteral("▸ Как смята програмата"), Qt::MatchExactly);
  ASSERT_EQ(header.size(), 1);
  QTest::mouseClick(window->lines()->viewport(), Qt::LeftButton, {},
                    window->lines()->visualItemRect(header.front()).center());
  ASSERT_TRUE(window->StepsOpen());
  QTest::qWait(200);
  ExpectEveryLineWhole(window);
}

INSTANTIATE_TEST_SUITE_P(Widths, SolutionWholeLines, testing::ValuesIn(kWholeLines), test::ByTag());

TEST(SolutionLineHtml, DrawsTheRootsBarOverWhatItCovers) {
  // Index 2 finds R from H = 2 and V = 3, the variant whose formula has a root.
  const auto lines = WorkedSolutionLines(2, 2, 3, NumberFormat{});
  for (const auto& line : lines) {
    // Other kinds of line come first; the general formula is the first one with this role, and the
    // loop ends after it.
    if (line.role != LineRole::Formula) continue;
    // The bar is a line over the bracketed part only; the root sign itself stands outside the
    // span.
    EXPECT_EQ(LineHtml(line),
              QStringLiteral("R = √<span style=\"text-decoration:overline\">(V ÷ (π · H))</span>"));
    break;
  }
}

}  // namespace
}  // namespace velmira
