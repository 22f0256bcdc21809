// SPDX-License-Identifier: GPL-3.0-or-later
// Widget tests run on Qt's offscreen platform, so they never open a window on
// the user's desktop and need no display.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/window/program_module.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The desktop hints ask the session bus; without one of the run's own,
  // libdbus would start one under X that outlives the tests.
  if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  }
  QApplication app(argc, argv);
#ifdef VELMIRA_PROGRAM_DIR
  // The window loads its modules from the program's folder.
  velmira::SetProgramFolder(QStringLiteral(VELMIRA_PROGRAM_DIR));
#endif
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
