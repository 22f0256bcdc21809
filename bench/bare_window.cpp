// SPDX-License-Identifier: GPL-3.0-or-later
// The bare window as a program of its own, the baseline of
// scripts/measure-startup.sh.
#include "bench/bare_window.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const auto window = velmira::BareWindow();
  window->show();
  return QApplication::exec();
}
