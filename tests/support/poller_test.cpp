// SPDX-License-Identifier: GPL-3.0-or-later
// The poller answers from inside a modal box's own event loop, and a wait
// for something that never comes ends in a failure rather than a hang.
#include "tests/support/poller.h"

#include <gtest/gtest.h>

#include <QMessageBox>

namespace velmira {
namespace {

using namespace std::chrono_literals;

TEST(Poller, StepsInsideAModalBoxUntilTheStepIsDone) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("x"), QStringLiteral("y"));
  int steps = 0;
  test::Poller poller([&] {
    ++steps;
    if (steps < 3 || QApplication::activeModalWidget() != &box) return false;
    box.accept();
    return true;
  });
  poller.Start();
  box.exec();
  EXPECT_FALSE(poller.IsPolling());
  EXPECT_FALSE(poller.TimedOut());
  EXPECT_GE(steps, 3);
}

TEST(Poller, GivesUpAfterItsTimeAndClosesTheBox) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("x"), QStringLiteral("y"));
  test::Poller poller([] { return false; }, 200ms);
  poller.Start();
  box.exec();  // returns only because the poller closes the box
  EXPECT_TRUE(poller.TimedOut());
  EXPECT_FALSE(poller.IsPolling());
  EXPECT_FALSE(box.isVisible());
}

TEST(WaitUntil, SaysWhetherTheConditionCameInTime) {
  bool flag = false;
  QTimer::singleShot(20, [&] { flag = true; });
  EXPECT_TRUE(test::WaitUntil([&] { return flag; }, 2s));
  EXPECT_FALSE(test::WaitUntil([] { return false; }, 50ms));
}

}  // namespace
}  // namespace velmira
