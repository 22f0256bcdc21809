// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Задача с цилиндър" as a pupil reaches and uses it.
#include "ui/window/task/task_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <initializer_list>
#include <utility>
#include <vector>

#include "tests/support/accessible_events.h"
#include "tests/support/accessible_text.h"
#include "tests/support/poller.h"
#include "tests/support/row_name.h"
#include "ui/form/solution/exact_form.h"
#include "ui/form/task/task_form_texts.h"
#include "ui/window/a11y/announcer.h"
#include "ui/window/main_form.h"
#include "ui/window/program_module.h"
#include "ui/window/solution/cylinder_drawing.h"
#include "ui/window/solution/print_dialog.h"
#include "ui/window/solution/solution_lines.h"
#include "ui/window/solution/solution_window.h"
#include "ui/window/value_cell.h"

namespace velmira {
namespace {

using Q = TaskQuantity;
using test::PrintTo;

// Here the comma is the decimal sign and a blank parts groups of three digits, so an expected
// "5,000" below is five to three decimals, not five thousand.
const NumberFormat kBulgarian{",", " ", {3}};

// gtest builds a new fixture for each test, so no test sees another's fields or open windows. The
// main form is the one object held here. The task window is always reached through
// `form.taskWindow()` as a plain pointer that the tests use but never delete. The usual course is
// `OpenByKey`, a null check, `Type` into fields, Enter or a click on a button, then a look at the
// fields, the outcome or `Lines`.
class TaskWindowTest : public ::testing::Test {
 protected:
  // Members are initialised before the constructor's body runs, so `form` is ready here although
  // it is declared last. The form has to be active before a test starts, since key presses and
  // `focusWidget()` depend on the active window.
  TaskWindowTest() {
    form.OnLoad();
    form.show();
    Activate(&form);
  }

  // Pending events run first, because a window just shown may become active by itself and then
  // needs no request. The check is an EXPECT, so a window that never becomes active fails the test
  // without stopping it.
  static void Activate(QWidget* window) {
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() == window) return;
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  }

  // The window opened by F2 from the main window.
  TaskWindow* OpenByKey() {
    // The result is null when the key opened nothing, which is why callers assert on it before
    // using the window. Only a window that exists is activated.
    QTest::keyClick(&form, Qt::Key_F2);
    TaskWindow* task = form.taskWindow();
    if (task) Activate(task);
    return task;
  }

  // Typed key by key; a letter no key of the test's layout has, as the
  // text of a key press.
  static void Type(QLineEdit* field, const QString& text) {
    // The click gives the field the focus, as a pupil's click would. Nothing here empties the
    // field, so a test that types into a used field has to clear it first, as is done with the
    // relation below.
    QTest::mouseClick(field, Qt::LeftButton);
    for (const QChar c : text) {
      // `toLatin1` keeps an ASCII character as it is, so it can be sent as a real key. In "70π"
      // the 7 and the 0 go this way, while π goes as a key press that carries its text. The loop
      // takes one UTF-16 unit at a time, so a sign outside the basic plane would arrive as two
      // presses.
      if (c.unicode() < 0x80) {
        QTest::keyClick(field, c.toLatin1());
      } else {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
      }
    }
  }

  QStringList Lines(TaskWindow* task) const {
    QStringList lines;
    // Each row gives the text kept under `kWrittenRole`, not the item's display text, so expected
    // strings have to match the written form of a line.
    for (int row = 0; row < task->lines()->count(); ++row)
      lines << task->lines()->item(row)->data(SolutionLines::kWrittenRole).toString();
    return lines;
  }

  MainForm form{kBulgarian};
};

TEST_F(TaskWindowTest, F2OpensItFromTheMainWindow) {
  TaskWindow* task = OpenByKey();
  ASSERT_NE(task, nullptr);
  EXPECT_TRUE(task->isVisible());
  EXPECT_EQ(task->windowTitle(), QStringLiteral("Задача с цилиндър"));
  EXPECT_EQ(QApplication::focusWidget(), task->field(Q::R));
}

// F2 goes to the solution window this time, but the task window is still looked up through the
// main form. Both ways of opening must therefore end in the same `taskWindow()`.
TEST_F(TaskWindowTest, F2OpensItFromTheSolution) {
  form.ShowSolution();
  auto* solution = form.findChild<SolutionWindow*>();
  ASSERT_NE(solution, nullptr);
  Activate(solution);
  QTest::keyClick(solution, Qt::Key_F2);
  ASSERT_NE(form.taskWindow(), nullptr);
  EXPECT_TRUE(form.taskWindow()->isVisible());
}

TEST_F(TaskWindowTest, TheCellsMenuOpensIt) {
  bool picked = false;
  // The poller must run before the right click, so that it can act as soon as the menu is up. It
  // answers false while no popup is open and true once it has dealt with one. The menu is closed
  // even when the entry is missing; `picked` then stays false and the wait below fails instead of
  // leaving a menu open.
  test::Poller poller([&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return false;
    for (QAction* action : menu->actions()) {
      if (action->text() == QStringLiteral("Друга задача…")) {
        action->trigger();
        picked = true;
      }
    }
    menu->close();
    return true;
  });
  poller.Start();
  QWidget* cell = form.text2(5);
  // The event goes to the native window, not to the cell, so the cell's centre has to be given in
  // the form's coordinates. Qt then finds the widget under the pointer itself and makes the
  // context menu event as it would for a real mouse. Platforms differ in whether the press or the
  // release brings the menu, so both are sent.
  const QPoint at = cell->mapTo(&form, cell->rect().center());
  QTest::mousePress(form.windowHandle(), Qt::RightButton, {}, at);
  QTest::mouseRelease(form.windowHandle(), Qt::RightButton, {}, at);
  ASSERT_TRUE(test::WaitUntil([&] { return picked; }, std::chrono::milliseconds(500)));
  QCoreApplication::processEvents();
  ASSERT_NE(form.taskWindow(), nullptr);
  EXPECT_TRUE(form.taskWindow()->isVisible());
}

// Where no key can be sent, an assistive tool opens it by the main
// window's action.
TEST_F(TaskWindowTest, TheMainWindowsActionOpensIt) {
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&form);
  ASSERT_NE(frame, nullptr);
  QAccessibleActionInterface* actions = frame->actionInterface();
  ASSERT_NE(actions, nullptr);
  const QString name = QStringLiteral("Друга задача…");
  ASSERT_TRUE(actions->actionNames().contains(name))
      << actions->actionNames().join(", ").toStdString();
  // The action is called by its name, which is the same text as the entry in the cells' menu.
  // Renaming one without the other breaks one of the two tests.
  actions->doAction(name);
  QCoreApplication::processEvents();
  ASSERT_NE(form.taskWindow(), nullptr);
  EXPECT_TRUE(form.taskWindow()->isVisible());
}

// Read by a screen reader on opening, said without the signs a voice reads
// aloud; shown as written.
TEST_F(TaskWindowTest, TheIntroductionIsNamedInItsSpokenForm) {
  TaskWindow* task = OpenByKey();
  ASSERT_NE(task, nullptr);
  const QString intro = QString::fromUtf8(kTaskIntro);
  QLabel* label = nullptr;
  // The label is found by the text it shows, so finding it already proves that the visible
  // introduction is unchanged. Only the accessible name may differ from it.
  for (QLabel* l : task->findChildren<QLabel*>()) {
    if (l->text() == intro) label = l;
  }
  ASSERT_NE(label, nullptr);
  const QString name = label->accessibleName();
  EXPECT_FALSE(name.isEmpty());
  for (const QString sign : {":", ";", "„", "“"})
    EXPECT_FALSE(name.contains(sign)) << name.toStdString();
}

TEST_F(TaskWindowTest, EveryFieldIsNamedByItsQuantity) {
  TaskWindow* task = OpenByKey();
  ASSERT_NE(task, nullptr);
  // These are names for the ear: the index of S₁ is spoken as a word, and the capital D is told
  // from d by a word of its own. `TaskPictureTest` looks for the same names in the drawing's
  // description.
  const std::pair<Q, const char*> names[] = {
      {Q::R, "радиус R"},
      {Q::d, "диаметър d"},
      {Q::C, "обиколка на основата C"},
      {Q::B, "лице на основата B"},
      {Q::H, "височина H"},
      {Q::S, "околна повърхнина S"},
      {Q::S1, "пълна повърхнина S едно"},
      {Q::V, "обем V"},
      {Q::Q, "лице на осното сечение Q"},
      {Q::D, "диагонал на осното сечение голямо D"},
  };
  // The field is asked through its accessibility interface, as a screen reader would do it. The
  // box beside it must carry the same name after "търси се ", so that the two controls of a row
  // can be told from those of other rows.
  for (const auto& [q, name] : names) {
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(task->field(q));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(QAccessible::Name), QString::fromUtf8(name));
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    EXPECT_EQ(task->soughtBox(q)->accessibleName(), QStringLiteral("търси се ") + name);
  }
  EXPECT_EQ(task->relationField()->accessibleName(), QStringLiteral("връзка"));
}

// From S = 2πRH follows R = 70π / (2π·7) = 5, and from that V = π·5²·7 = 175π ≈ 549,779. Only R
// and V are ticked as sought. The diameter would follow just as easily, but its field has to stay
// empty.
TEST_F(TaskWindowTest, EnterInAFieldCalculates) {
  TaskWindow* task = OpenByKey();
  ASSERT_NE(task, nullptr);
  Type(task->field(Q::H), QStringLiteral("7"));
  Type(task->field(Q::S), QStringLiteral("70π"));
  task->soughtBox(Q::R)->setChecked(true);
  task->soughtBox(Q::V)->setChecked(true);
  QTest::keyClick(task->field(Q::S), Qt::Key_Return);
  // The pupil stays where they typed.
  EXPECT_EQ(QApplication::focusWidget(), task->field(Q::S));
  EXPECT_EQ(task->field(Q::R)->text(), QStringLiteral("5,000"));
  EXPECT_EQ(task->field(Q::V)->text(), QStringLiteral("549,779"));
  EXPECT_EQ(task->field(Q::d)->text(), QString());
  // The school solution, exact where the window found the exact answers' module.
  EXPECT_TRUE(Lines(task).contains(QStringLiteral("Дадено: H = 7; S = 70π кв. ед.")))
      << Lines(task).join('\n').toStdString();
  // The exact multiple of π is written only when `kExactForms` is set. Without it the same answer
  // has the rounded value alone, so the expected line depends on the build.
  const QString answer = kExactForms ? QStringLiteral("V = 175π куб. ед. ≈ 549,779 куб. ед.")
                                     : QStringLiteral("V ≈ 549,779 куб. ед.");
  EXPECT_TRUE(Lines(task).contains(answer)) << Lines(task).join('\n').toStdString();
  // The note on how 70π was read stands by the fields.
  EXPECT_TRUE(task->notice()->isVisible());
  EXPECT_TRUE(task->notice()->text().contains(QStringLiteral("70π")));
}

// With d = 10 the relation gives H = 25, and S₁ = 2π·5·(5 + 25) = 300π ≈ 942,478.
TEST_F(TaskWindowTest, ARelationAndACheckBoxAreFacts) {
  TaskWindow* task = OpenByKey();
  ASSERT_NE(task, nullptr);
  Type(task->field(Q::d), QStringLiteral("10"));
  Type(task->relationField(), QStringLiteral("H = d + 15"));
  task->soughtBox(Q::S1)->setChecked(true);
  QTest::mouseClick(task->calculateButton(), Qt::LeftButton);
  EXPECT_EQ(task->field(Q::S1)->text(), QStringLiteral("942,478"));
  if (kExactForms) {
    EXPECT_TRUE(Lines(task).contains(QStringLiteral("S₁ = 300π кв. ед. ≈ 942,478 кв. ед.")))
        << Lines(task).join('\n').toStdString();
  }

  // The diameter and the tick at S₁ are left from the first calculation, and the field of S₁ still
  // holds 942,478. The relation has to go, since H = 25 would contradict the square section. The
  // new result shows that an answer written by the window is not taken for a given the next time.
  task->relationField()->clear();
  task->checkBox(TaskCheck::SquareAxialSection)->setChecked(true);
  QTest::mouseClick(task->calculateButton(), Qt::LeftButton);
  // H = 2R = 10: S₁ = 2π·5·(5 + 10) = 150π.
  EXPECT_EQ(task->field(Q::S1)->text(), QStringLiteral("471,239"));
}

// Q = 2R·H = 12 and D² = (2R)² + H² = 25 hold for the sides 3 and 4 either way round. So 2R = 3
// with H = 4 gives R = 1,5, and 2R = 4 with H = 3 gives R = 2. The field shows the first solution
// and the outcome text names the second.
TEST_F(TaskWindowTest, TwoCylindersAreBothShown) {
  TaskWindow* task = OpenByKey();
  ASSERT_NE(task, nullptr);
  Type(task->field(Q::Q), QStringLiteral("12"));
  Type(task->field(Q::D), QStringLiteral("5"));
  task->soughtBox(Q::R)->setChecked(true);
  QTest::mouseClick(task->calculateButton(), Qt::LeftButton);
  EXPECT_EQ(task->field(Q::R)->text(), QStringLiteral("1,500"));
  EXPECT_TRUE(task->outcome()->isVisible());
  EXPECT_TRUE(task->outcome()->text().contains(QStringLiteral("R = 2,000")));
}

TEST_F(TaskWindowTest, ClearEmptiesTheWindow) {
  TaskWindow* task = OpenByKey();
  ASSERT_NE(task, nullptr);
  Type(task->field(Q::R), QStringLiteral("3"));
  Type(task->relationField(), QStringLiteral("H = R + 1"));
  task->soughtBox(Q::V)->setChecked(true);
  // R and the relation already fix the cylinder, with R = 3 and H = 4. The square development asks
  // for H = 2πR ≈ 18,85 as well, so this tick is one fact too many and brings up the outcome text.
  // That text must be visible before the clearing, or its absence afterwards would prove nothing.
  task->checkBox(TaskCheck::SquareDevelopment)->setChecked(true);
  QTest::mouseClick(task->calculateButton(), Qt::LeftButton);
  ASSERT_TRUE(task->outcome()->isVisible());  // three facts
  QTest::mouseClick(task->clearButton(), Qt::LeftButton);
  // The cast relies on the quantities being numbered from 0 without gaps up to
  // `kTaskQuantityCount`. The tab order test and the drawing tests rely on the same.
  for (std::size_t i = 0; i < kTaskQuantityCount; ++i) {
    EXPECT_EQ(task->field(static_cast<Q>(i))->text(), QString()) << i;
    EXPECT_FALSE(task->soughtBox(static_cast<Q>(i))->isChecked()) << i;
  }
  EXPECT_EQ(task->relationField()->text(), QString());
  EXPECT_FALSE(task->checkBox(TaskCheck::SquareDevelopment)->isChecked());
  EXPECT_FALSE(task->outcome()->isVisible());
  // Nothing of the last task is left marked.
  ASSERT_TRUE(task->drawing()->Task());
  EXPECT_EQ(*task->drawing()->Task(), TaskPicture{});
}

TEST_F(TaskWindowTest, TabGoesRowByRowThenToTheButtons) {
  TaskWindow* task = OpenByKey();
  ASSERT_NE(task, nullptr);
  // The order of the rows is the order of the `TaskQuantity` values, each field followed by its
  // own box. Moving a value in the enumeration therefore changes what is expected here.
  std::vector<QWidget*> expected;
  for (std::size_t i = 0; i < kTaskQuantityCount; ++i) {
    expected.push_back(task->field(static_cast<Q>(i)));
    expected.push_back(task->soughtBox(static_cast<Q>(i)));
  }
  expected.push_back(task->relationField());
  expected.push_back(task->checkBox(TaskCheck::SquareAxialSection));
  expected.push_back(task->checkBox(TaskCheck::SquareDevelopment));
  expected.push_back(task->calculateButton());
  expected.push_back(task->clearButton());
  expected.push_back(task->lines());
  expected.push_back(task->copyButton());
  expected.push_back(task->printButton());
  ASSERT_EQ(QApplication::focusWidget(), expected.front());
  // The first field has the focus from the opening, so the walk starts at 1. Tab is sent to
  // whatever has the focus, not to the expected widget. After one wrong stop the later ones
  // usually fail too, and the lowest index printed is the one to look at.
  for (std::size_t i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), expected[i]) << i;
  }
}

// A task as typed, and what its drawing marks.
struct PictureRow {
  const char* tag;
  std::vector<std::pair<Q, const char*>> givens;
  // Empty when the task has no relation. It must not be null, since the test reads its first
  // character.
  const char* relation;
  std::vector<TaskCheck> checks;
  // The quantities expected in red. One that only a relation speaks of counts too: d = 10 with "H
  // = d + 15" marks both d and H.
  std::vector<Q> marked;
  TaskFigure figure;
  bool square;
};

// The fixture already derives from `::testing::Test`, so only the parameter interface is added.
// `TestWithParam` would bring in a second `Test` base.
class TaskPictureTest : public TaskWindowTest, public ::testing::WithParamInterface<PictureRow> {};

// No quantity is ticked as sought in these rows, so the marks and the figure have to come from the
// facts alone.
TEST_P(TaskPictureTest, MarksTheGivensAndShowsTheFigure) {
  const PictureRow& row = GetParam();
  TaskWindow* task = OpenByKey();
  ASSERT_NE(task, nullptr);
  for (const auto& [q, text] : row.givens) Type(task->field(q), QString::fromUtf8(text));
  if (*row.relation) Type(task->relationField(), QString::fromUtf8(row.relation));
  for (const TaskCheck check : row.checks) task->checkBox(check)->setChecked(true);
  QTest::mouseClick(task->calculateButton(), Qt::LeftButton);

  TaskPicture expected;
  // `expected` starts with nothing marked and gets only the row's quantities. Comparing the whole
  // of `marked` below therefore also catches a quantity marked without being given.
  for (const Q q : row.marked) expected.marked.at(IndexOf(q)) = true;
  expected.figure = row.figure;
  expected.squareFigure = row.square;
  const CylinderDrawing* drawing = task->drawing();
  ASSERT_TRUE(drawing->Task());
  EXPECT_EQ(drawing->Task()->marked, expected.marked);
  EXPECT_EQ(drawing->Task()->figure, expected.figure);
  EXPECT_EQ(drawing->Task()->squareFigure, expected.squareFigure);
  // A screen reader hears the same in words.
  const QString description = drawing->accessibleDescription();
  // The words are taken from the field's accessible name, so the drawing and the field must call a
  // quantity the same.
  for (const Q q : row.marked) {
    EXPECT_TRUE(description.contains(task->field(q)->accessibleName()))
        << description.toStdString();
  }
  // Comparing the two truth values checks both directions: the development is spoken of when it is
  // drawn and is not mentioned otherwise.
  EXPECT_EQ(description.contains(QStringLiteral("развивката")),
            row.figure == TaskFigure::Development)
      << description.toStdString();
  // The colon matters. The names of Q and D contain "осното сечение" themselves, so without it a
  // marked Q or D would look like a figure that is spoken of.
  EXPECT_EQ(description.contains(QStringLiteral("осното сечение:")),
            row.figure == TaskFigure::AxialSection)
      << description.toStdString();
  // The figure beside the cylinder makes the drawing wider.
  EXPECT_EQ(drawing->sizeHint().width() > drawing->sizeHint().height(),
            row.figure != TaskFigure::None);
}

// The rows describe real cylinders. B = 9π and V = 45π give R = 3 and H = 5; C = 18,84 and S =
// 94,2 give H = 94,2 / 18,84 = 5. S₁ = 54π with H = 2R gives 6πR² = 54π, so R = 3. R = 3 with D =
// 2R + 4 gives D = 10 and H = 8. C with S brings up the development and the diagonal brings up the
// axial section, also when D stands only in a relation.
INSTANTIATE_TEST_SUITE_P(Tasks, TaskPictureTest,
                         ::testing::Values(PictureRow{"diameter and a relation",
                                                      {{Q::d, "10"}},
                                                      "H = d + 15",
                                                      {},
                                                      {Q::d, Q::H},
                                                      TaskFigure::None,
                                                      false},
                                           PictureRow{"base and volume",
                                                      {{Q::B, "9π"}, {Q::V, "45π"}},
                                                      "",
                                                      {},
                                                      {Q::B, Q::V},
                                                      TaskFigure::None,
                                                      false},
                                           PictureRow{"circumference and lateral surface",
                                                      {{Q::C, "18,84"}, {Q::S, "94,2"}},
                                                      "",
                                                      {},
                                                      {Q::C, Q::S},
                                                      TaskFigure::Development,
                                                      false},
                                           PictureRow{"square development",
                                                      {{Q::R, "3"}},
                                                      "",
                                                      {TaskCheck::SquareDevelopment},
                                                      {Q::R},
                                                      TaskFigure::Development,
                                                      true},
                                           PictureRow{"axial section and its diagonal",
                                                      {{Q::Q, "12"}, {Q::D, "5"}},
                                                      "",
                                                      {},
                                                      {Q::Q, Q::D},
                                                      TaskFigure::AxialSection,
                                                      false},
                                           PictureRow{"square axial section",
                                                      {{Q::S1, "54π"}},
                                                      "",
                                                      {TaskCheck::SquareAxialSection},
                                                      {Q::S1},
                                                      TaskFigure::AxialSection,
                                                      true},
                                           PictureRow{"diagonal in a relation",
                                                      {{Q::R, "3"}},
                                                      "D = 2R + 4",
                                                      {},
                                                      {Q::R, Q::D},
                                                      TaskFigure::AxialSection,
                                                      false}),
                         test::ByTag{});

// How much of an image is in the marks' red.
int RedPixels(const QImage& image) {
  int red = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // All three channels are tested, because red alone is high in white and light grey too. Pure
      // red (255, 0, 0) counts, while white and a grey of (150, 150, 150) do not. The pale edge
      // pixels that smoothing leaves around a red line are passed over.
      if (c.red() > 140 && c.green() < 90 && c.blue() < 90) ++red;
    }
  }
  return red;
}

// Each quantity, given alone, is drawn in red; with none given, nothing is.
TEST(TaskDrawing, DrawsEachGivenQuantityInRed) {
  CylinderDrawing drawing;
  // The zero for an empty task is what gives the later counts their meaning: red found after this
  // can only come from a mark.
  drawing.ShowTask({});
  EXPECT_EQ(RedPixels(drawing.Image(440)), 0);
  for (std::size_t i = 0; i < kTaskQuantityCount; ++i) {
    // A new picture in each round keeps one mark at a time, so a quantity that is not drawn cannot
    // hide behind the red of the one before it.
    TaskPicture picture;
    picture.marked.at(i) = true;
    drawing.ShowTask(picture);
    EXPECT_GT(RedPixels(drawing.Image(440)), 40) << i;
  }
}

// The figure's letters are red where the task gives them.
TEST(TaskDrawing, TheFigureMarksWhatIsGiven) {
  CylinderDrawing drawing;
  for (const TaskFigure figure : {TaskFigure::Development, TaskFigure::AxialSection}) {
    TaskPicture picture;
    picture.figure = figure;
    drawing.ShowTask(picture);
    const QImage plain = drawing.Image(860);
    // The figure alone must bring no red, or the count after marking H would pass without the
    // mark.
    EXPECT_EQ(RedPixels(plain), 0);
    picture.marked.at(IndexOf(Q::H)) = true;
    drawing.ShowTask(picture);
    // Only the right part of this image is counted. At a width of 860 the cut starts at 470 and is
    // 390 wide, reaching the right edge. The cylinder's own H turns red as well and would satisfy
    // the check if the whole image were searched.
    const QImage marked = drawing.Image(860);
    // The figure's H, right of the cylinder's own.
    EXPECT_GT(RedPixels(marked.copy(marked.width() / 2 + 40, 0, marked.width() / 2 - 40,
                                    marked.height())),
              40)
        << static_cast<int>(figure);
  }
}

TEST_F(TaskWindowTest, CopiesTheSolutionAsPlainText) {
  TaskWindow* task = OpenByKey();
  ASSERT_NE(task, nullptr);
  Type(task->field(Q::d), QStringLiteral("10"));
  Type(task->relationField(), QStringLiteral("H = d + 15"));
  task->soughtBox(Q::S1)->setChecked(true);
  QTest::mouseClick(task->calculateButton(), Qt::LeftButton);
  // Emptied first, so that text left on the clipboard by something else cannot pass for the copy.
  QGuiApplication::clipboard()->clear();
  QTest::mouseClick(task->copyButton(), Qt::LeftButton);
  const QString copied = QGuiApplication::clipboard()->text();
  // One newline stands between lines and one after the last, so the copied text ends in a finished
  // line.
  EXPECT_EQ(copied, Lines(task).join(u'\n') + u'\n');
  EXPECT_TRUE(copied.contains(QStringLiteral("Отговор:\nS₁ = 300π кв. ед. ≈ 942,478 кв. ед.\n")))
      << copied.toStdString();
  EXPECT_EQ(AccessibleText(task->announcer(), QAccessible::Name), QStringLiteral("Копирано"));
}

TEST_F(TaskWindowTest, PrintsTheSolutionWithTheDrawing) {
  TaskWindow* task = OpenByKey();
  ASSERT_NE(task, nullptr);
  Type(task->field(Q::Q), QStringLiteral("12"));
  Type(task->field(Q::D), QStringLiteral("5"));
  QTest::mouseClick(task->calculateButton(), Qt::LeftButton);
  // Declared before the printer and the file, and so destroyed after them: both let go of the PDF
  // before its directory is removed.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("задача.pdf"));
  // The print function is looked up by name in a module while the program runs, so the compiler
  // cannot check its type. `PrintOn` has to match the signature of the function there, and a
  // failed lookup stops the test before the call.
  const auto printOn = reinterpret_cast<PrintOn>(ModuleFunction(kPrintModule, kPrintOnFunction));
  ASSERT_NE(printOn, nullptr);
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  // The test owns the document and only lends it to the print function, so its text and its image
  // can still be examined after printing.
  const std::unique_ptr<QTextDocument> document = task->PrintedDocument();
  EXPECT_TRUE(printOn(task, &printer, document.get()));
  // The worksheet's name line, the title, then the lines as shown.
  const QStringList printed = document->toPlainText().split(u'\n', Qt::SkipEmptyParts);
  // Stops the test before the lines are taken by index. Three is the least that makes sense: the
  // name line, the title and one line of the solution.
  ASSERT_GE(printed.size(), 3);
  EXPECT_TRUE(printed[0].startsWith(QStringLiteral("Име: …"))) << printed[0].toStdString();
  EXPECT_EQ(printed[1], QStringLiteral("Задача с цилиндър"));
  const QString text = document->toPlainText();
  for (const QString& line : Lines(task)) {
    EXPECT_TRUE(text.contains(line)) << line.toStdString();
  }
  // The drawing goes with it, the axial section beside the cylinder.
  const QImage image =
      document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("drawing")))
          .value<QImage>();
  // Q and D are given, so the axial section belongs beside the cylinder and makes the image wider
  // than it is high. This is the same rule that `TaskPictureTest` checks on the size hint.
  EXPECT_GT(image.width(), image.height());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray written = file.readAll();
  EXPECT_TRUE(written.startsWith("%PDF-"));
  // A PDF ends with this marker, so finding it shows that the file was written to its end and not
  // cut off.
  EXPECT_TRUE(written.endsWith("%%EOF\n")) << written.right(40).toStdString();
  // Text alone makes a few kilobytes; the drawing's image more.
  EXPECT_GT(written.size(), 20000);
}

// Coming to the solution, a screen reader hears its current line, not the
// list alone: the list reports the focus for itself and then for the line.
TEST_F(TaskWindowTest, TheSolutionIsReadFromItsCurrentLine) {
  TaskWindow* task = OpenByKey();
  ASSERT_NE(task, nullptr);
  Type(task->field(Q::R), QStringLiteral("3"));
  Type(task->field(Q::H), QStringLiteral("5"));
  QTest::keyClick(task->field(Q::H), Qt::Key_Return);
  ASSERT_EQ(task->lines()->currentRow(), 0);
  // Recording starts after the solution has been filled, so only the events brought by `setFocus`
  // are counted.
  test::AccessibleEvents events;
  task->lines()->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(events.Count(task->lines(), QAccessible::Focus), 2);
}

// The lines filled after Enter leave a screen reader in the field.
TEST_F(TaskWindowTest, TheSolutionTakesNoFocusFromTheField) {
  TaskWindow* task = OpenByKey();
  ASSERT_NE(task, nullptr);
  Type(task->field(Q::R), QStringLiteral("3"));
  Type(task->field(Q::H), QStringLiteral("5"));
  // Recording starts before Enter here, unlike in the test above, because the events in question
  // would come while the lines are being filled.
  test::AccessibleEvents events;
  QTest::keyClick(task->field(Q::H), Qt::Key_Return);
  QCoreApplication::processEvents();
  // The first line must have become current, or the absence of focus events would only mean that
  // the list was never filled.
  ASSERT_EQ(task->lines()->currentRow(), 0);
  EXPECT_EQ(events.Count(task->lines(), QAccessible::Focus), 0);
}

TEST_F(TaskWindowTest, EscapeClosesIt) {
  TaskWindow* task = OpenByKey();
  ASSERT_NE(task, nullptr);
  QTest::keyClick(task->field(Q::R), Qt::Key_Escape);
  // The pointer is used after closing, so Escape may hide the window but must not delete it at
  // once.
  EXPECT_FALSE(task->isVisible());
}

}  // namespace
}  // namespace velmira
