// SPDX-License-Identifier: GPL-3.0-or-later
// The right-click menus of the window: what they offer, in Bulgarian, and
// what they copy.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <memory>

#include "app/qt_translation.h"
#include "calc/regional_format.h"
#include "tests/support/poller.h"
#include "tests/support/row_name.h"
#include "ui/window/main_form.h"

namespace velmira {
namespace {

using test::PrintTo;

// The texts of a menu's actions, separators left out.
QStringList ActionTexts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) {
    if (!action->isSeparator()) texts << action->text();
  }
  return texts;
}

// What a user reads of an action: no accelerator marks, no shortcut.
QString Spoken(QString text) { return text.section(QLatin1Char('\t'), 0, 0).remove('&'); }

// Right-clicks at a point of the window, as the platform delivers it, keeps
// the texts of the menu that opens and picks the action `pick` names (or
// none). The menu runs its own event loop, so this polls for it.
QStringList RightClick(QWidget* widget, QPoint at, const QString& pick = {}) {
  QStringList seen;
  bool opened = false;
  test::Poller poller([&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return false;
    opened = true;
    seen = ActionTexts(*menu);
    for (QAction* action : menu->actions()) {
      if (!pick.isEmpty() && action->text() == pick) action->trigger();
    }
    menu->close();
    return true;
  });
  poller.Start();
  QWindow* window = widget->window()->windowHandle();
  const QPoint inWindow = widget->mapTo(widget->window(), at);
  QTest::mousePress(window, Qt::RightButton, {}, inWindow);
  QTest::mouseRelease(window, Qt::RightButton, {}, inWindow);
  EXPECT_TRUE(test::WaitUntil([&] { return opened; }, std::chrono::milliseconds(500)))
      << "no menu opened";
  return seen;
}

class CellMenu : public ::testing::Test {
 public:
  static void SetUpTestSuite() { ASSERT_TRUE(InstallQtTranslation()); }

  CellMenu() {
    form.OnLoad();
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  // Variant 1 with R = 1 and H = 10, typed and calculated as a user does.
  void CalculateFirstRow() {
    for (const auto& [cell, text] : {std::pair{0, "1"}, std::pair{1, "10"}}) {
      QTest::mouseClick(form.text2(cell), Qt::LeftButton);
      QTest::keyClicks(form.text2(cell), QString::fromUtf8(text));
    }
    QTest::mouseClick(form.command1(0), Qt::LeftButton);
  }

  QStringList RightClickCell(int cell, const QString& pick = {}) {
    return RightClick(form.text2(cell), form.text2(cell)->rect().center(), pick);
  }

  MainForm form{FormatOf("bg_BG.UTF-8")};

 private:
  static NumberFormat FormatOf(const char* locale) {
    return NumberFormatOfLocale(locale).value_or(NumberFormat{});
  }
};

TEST_F(CellMenu, AResultCellOffersCopyingItsTextAndItsRow) {
  CalculateFirstRow();
  ASSERT_EQ(form.text2(2)->text(), QStringLiteral("62,832"));
  const QStringList offered = {QStringLiteral("Копирай"), QStringLiteral("Копирай реда"),
                               QStringLiteral("Покажи решението"), QStringLiteral("Друга задача…")};
  for (const int cell : {2, 3, 5, 20}) EXPECT_EQ(RightClickCell(cell), offered) << cell;
  EXPECT_FALSE(form.text2(2)->isEnabled());

  RightClickCell(3, QStringLiteral("Копирай"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("31,416"));
  RightClickCell(2, QStringLiteral("Копирай реда"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QStringLiteral("R = 1,000\nH = 10,000\nS = 62,832\nV = 31,416"));
}

TEST_F(CellMenu, TheWholeTextIsCopiedEvenWhenTheCellShowsItCut) {
  const std::string wide = "628 318 530 717 958 640,000";
  form.SetCellText(3, wide);
  ASSERT_NE(qobject_cast<const QLineEdit*>(form.text2(3)), nullptr);
  RightClickCell(3, QStringLiteral("Копирай"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(wide));
}

// Every text a right-click shows reads in Bulgarian: no Latin word is left.
struct MenuCase {
  const char* tag;
  QStringList (*open)(CellMenu&);
  int least;  // how many actions the menu has at least
};

class CellMenuTexts : public CellMenu, public testing::WithParamInterface<MenuCase> {};

TEST_P(CellMenuTexts, EveryMenuOfTheWindowIsBulgarian) {
  CalculateFirstRow();
  QTest::mouseClick(form.text2(0), Qt::LeftButton);
  QTest::keyClicks(form.text2(0), QStringLiteral("2"));
  // An ellipsis ends an action that opens a window of its own.
  const QRegularExpression bulgarian(QStringLiteral("^[А-Яа-я -]+…?$"));
  const QStringList texts = GetParam().open(*this);
  EXPECT_GE(texts.size(), GetParam().least);
  for (const QString& text : texts) {
    EXPECT_TRUE(bulgarian.match(Spoken(text)).hasMatch()) << text.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Menus, CellMenuTexts,
    testing::Values(MenuCase{"given cell", [](CellMenu& t) { return t.RightClickCell(0); }, 9},
                    MenuCase{"locked given cell", [](CellMenu& t) { return t.RightClickCell(4); },
                             4},
                    MenuCase{"description",
                             [](CellMenu& t) {
                               const std::unique_ptr<QMenu> menu(
                                   t.form.text1()->createStandardContextMenu());
                               return ActionTexts(*menu);
                             },
                             2},
                    MenuCase{"scroll bar",
                             [](CellMenu& t) {
                               QScrollBar* bar = t.form.text1()->verticalScrollBar();
                               return RightClick(bar, bar->rect().center());
                             },
                             7}),
    test::ByTag());

// A given cell adds copying its row to the usual edit actions.
TEST_F(CellMenu, AGivenCellAddsItsRowToTheEditActions) {
  CalculateFirstRow();
  QTest::mouseClick(form.text2(0), Qt::LeftButton);
  QTest::keyClicks(form.text2(0), QStringLiteral("2"));
  const QStringList texts = RightClickCell(0);
  EXPECT_TRUE(texts.contains(QStringLiteral("&Копирай\tCtrl+C")));
  EXPECT_EQ(texts.mid(texts.size() - 3),
            (QStringList{QStringLiteral("Копирай реда"), QStringLiteral("Покажи решението"),
                         QStringLiteral("Друга задача…")}));
}

// The standard buttons, as a message box shows them.
TEST_F(CellMenu, MessageBoxButtonsAreBulgarian) {
  const QDialogButtonBox buttons(QDialogButtonBox::Ok);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("Добре"));
}

TEST_F(CellMenu, AGivenCellCopiesItsRowAsShown) {
  CalculateFirstRow();
  RightClickCell(1, QStringLiteral("Копирай реда"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QStringLiteral("R = 1,000\nH = 10,000\nS = 62,832\nV = 31,416"));
  // A row without numbers has nothing to copy: the entries are greyed, and
  // picking them leaves the clipboard as it was.
  RightClickCell(16, QStringLiteral("Копирай реда"));
  RightClickCell(17, QStringLiteral("Копирай"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QStringLiteral("R = 1,000\nH = 10,000\nS = 62,832\nV = 31,416"));
}

}  // namespace
}  // namespace velmira
