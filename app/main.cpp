// SPDX-License-Identifier: GPL-3.0-or-later
// Creates the window, lets the form logic set it up, and runs until it closes.
#include <QApplication>

#include "ui/main_form.h"
#include "ui/qt_translation.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral(VELMIRA_APP_ID));
  velmira::InstallQtTranslation();
  velmira::MainForm form;
  form.OnLoad();
  form.show();
  return QApplication::exec();
}
