// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Решение" as a user reaches it from the main window.
#include "ui/window/solution_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <vector>

#include "tests/support/poller.h"
#include "tests/support/row_name.h"
#include "ui/form/solution_text.h"
#include "ui/window/cylinder_drawing.h"
#include "ui/window/main_form.h"

namespace velmira {
namespace {

using test::PrintTo;

const NumberFormat kBulgarian{",", " ", {3}};

QString Joined(const std::vector<SolutionLine>& lines) {
  QStringList plain;
  for (const auto& line : lines) plain << QString::fromStdString(PlainText(line));
  return plain.join(QLatin1Char('\n'));
}

class SolutionWindowTest : public ::testing::Test {
 protected:
  SolutionWindowTest() {
    form.OnLoad();
    form.show();
    Activate(&form);
  }

  static void Activate(QWidget* window) {
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() == window) return;
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  }

  // Variant 2 from R and V, typed and calculated as a user does.
  void CalculateVariant2(const QString& r, const QString& v) {
    QTest::mouseClick(form.option1(1), Qt::LeftButton);
    form.text2(4)->setText(r);
    form.text2(7)->setText(v);
    QTest::mouseClick(form.command1(0), Qt::LeftButton);
  }

  // F1 where the focus is, as a user presses it.
  SolutionWindow* PressF1() {
    Activate(&form);
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &form, Qt::Key_F1);
    return Window();
  }

  SolutionWindow* Window() { return form.findChild<SolutionWindow*>(); }
  QString Shown() { return Window()->solutionText()->toPlainText(); }

  MainForm form{kBulgarian};
};

struct PlaceCase {
  const char* tag;
  QSize wanted;
  QRect mainFrame;
  QRect available;
  QRect place;
};

// A 461 × 344 main window; the solution asks for 760 × 540 and needs 600 × 350.
const PlaceCase kPlaceCases[] = {
    {"room on the right",
     {760, 540},
     {100, 100, 461, 344},
     {0, 0, 1920, 1080},
     {561, 100, 760, 540}},
    {"room on the left only",
     {760, 540},
     {1000, 100, 461, 344},
     {0, 0, 1920, 1080},
     {240, 100, 760, 540}},
    {"kept on the screen's height",
     {760, 540},
     {100, 700, 461, 344},
     {0, 0, 1920, 1080},
     {561, 540, 760, 540}},
    {"no room beside: over the middle",
     {760, 540},
     {400, 300, 461, 344},
     {0, 0, 1280, 1024},
     {251, 202, 760, 540}},
    {"a screen smaller than the window (200 % on 1280 × 1024)",
     {760, 540},
     {0, 0, 461, 344},
     {0, 0, 640, 490},
     {0, 0, 640, 490}},
    {"never below the minimum", {760, 540}, {0, 0, 461, 344}, {0, 0, 500, 300}, {0, 0, 600, 350}},
};

class SolutionPlaceOf : public testing::TestWithParam<PlaceCase> {};

TEST_P(SolutionPlaceOf, OpensBesideTheGridAndWithinTheScreen) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(SolutionPlace(c.wanted, {600, 350}, c.mainFrame, c.available), c.place);
}

INSTANTIATE_TEST_SUITE_P(Screens, SolutionPlaceOf, testing::ValuesIn(kPlaceCases), test::ByTag());

TEST_F(SolutionWindowTest, IsNotMadeBeforeItIsFirstOpened) {
  EXPECT_EQ(Window(), nullptr);
  CalculateVariant2("1", "10");
  EXPECT_EQ(Window(), nullptr);
}

TEST_F(SolutionWindowTest, F1ShowsTheWorkedSolutionOfTheRowJustComputed) {
  CalculateVariant2("1", "10");
  form.text2(4)->setFocus();
  SolutionWindow* window = PressF1();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Решение"));
  EXPECT_EQ(Shown(), Joined(WorkedSolutionLines(1, 1, 10, kBulgarian)));
  const QStringList lines = Shown().split(QLatin1Char('\n'));
  EXPECT_TRUE(lines.contains(QStringLiteral("H = V ÷ (π · R · R)")));
  EXPECT_TRUE(lines.contains(QStringLiteral("= 10 ÷ (3,14159265358979 · 1 · 1)")));
  // The result lines end in what the cells show.
  EXPECT_TRUE(lines.contains(QStringLiteral("H ≈ ") + form.text2(5)->text()))
      << form.text2(5)->text().toStdString();
  EXPECT_TRUE(lines.contains(QStringLiteral("S = ") + form.text2(6)->text()));
}

TEST_F(SolutionWindowTest, SaysWhatToDoBeforeAnyCalculation) {
  ASSERT_NE(PressF1(), nullptr);
  EXPECT_EQ(Shown(), Joined(NoSolutionLines()));
}

TEST_F(SolutionWindowTest, SaysWhatToDoAfterAFault) {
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
  EXPECT_EQ(Shown(), Joined(NoSolutionLines()));
  PressF1();
  EXPECT_EQ(Shown(), Joined(NoSolutionLines()));
}

TEST_F(SolutionWindowTest, FollowsTheGridWhileOpen) {
  CalculateVariant2("1", "10");
  form.ShowSolution();
  CalculateVariant2("2", "30");
  EXPECT_EQ(Shown(), Joined(WorkedSolutionLines(1, 2, 30, kBulgarian)));
  QTest::mouseClick(form.command1(1), Qt::LeftButton);
  EXPECT_EQ(Shown(), Joined(NoSolutionLines()));
}

TEST_F(SolutionWindowTest, EscapeClosesIt) {
  SolutionWindow* window = PressF1();
  ASSERT_NE(window, nullptr);
  Activate(window);
  ASSERT_EQ(QApplication::focusWidget(), window->solutionText());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  // It opens again, the same window.
  EXPECT_EQ(PressF1(), window);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(SolutionWindowTest, EveryLineIsTextForAScreenReader) {
  CalculateVariant2("3", "37.699");
  SolutionWindow* window = PressF1();
  ASSERT_NE(window, nullptr);
  QAccessibleInterface* text = QAccessible::queryAccessibleInterface(window->solutionText());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(QAccessible::Name), QStringLiteral("Решение стъпка по стъпка"));
  QAccessibleTextInterface* reading = text->textInterface();
  ASSERT_NE(reading, nullptr);
  QString read = reading->text(0, reading->characterCount());
  read.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  EXPECT_EQ(read, Joined(WorkedSolutionLines(1, 3, 37.699, kBulgarian)));

  // The drawing says what it shows; the formulas beside it are text.
  auto* drawing = window->findChild<CylinderDrawing*>();
  ASSERT_NE(drawing, nullptr);
  EXPECT_FALSE(drawing->accessibleName().isEmpty());
  EXPECT_FALSE(drawing->accessibleDescription().isEmpty());
  QStringList labels;
  for (QLabel* label : window->findChildren<QLabel*>()) labels << label->text();
  EXPECT_TRUE(labels.contains(QStringLiteral("S = 2πRH")));
  EXPECT_TRUE(labels.contains(QStringLiteral("V = πR²H")));
}

TEST(SolutionLineHtml, DrawsTheRootsBarOverWhatItCovers) {
  const auto lines = WorkedSolutionLines(2, 2, 3, NumberFormat{});
  for (const auto& line : lines) {
    if (line.role != LineRole::Formula) continue;
    EXPECT_EQ(LineHtml(line),
              QStringLiteral("R = √<span style=\"text-decoration:overline\">(V ÷ (π · H))</span>"));
    break;
  }
}

}  // namespace
}  // namespace velmira
