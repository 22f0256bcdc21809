// SPDX-License-Identifier: GPL-3.0-or-later
// Creates the window, lets the form logic set it up, and runs until it closes.
#include <QApplication>
#include <QFont>

#include "app/atspi_bus_property.h"
#include "app/bus_guard.h"
#include "app/desktop_hints.h"
#include "app/qt_translation.h"
#include "app/window_icon.h"
#include "ui/window/main_form.h"
#include "ui/window/window_font.h"

int main(int argc, char** argv) {
  // A bus that takes connections and never answers would hold the first
  // accessibility call, and the window, for ever; the application itself
  // may reach the session bus (input methods, and the desktop hints under
  // Wayland), the X root window's AT_SPI_BUS needs its X connection.
  velmira::GuardBuses();
  // The window sets its own fonts and colours, so the desktop's theme plugin
  // (GTK on GNOME) would only add half the start-up; scaling, the
  // accessibility bridge and input methods come from the platform plugin,
  // and the few settings that came with the theme are read here.
  QGuiApplication::setDesktopSettingsAware(false);
  QApplication app(argc, argv);
  if (velmira::AccessibilityBusFromXMatters()) {
    velmira::GuardXAccessibilityBus(velmira::AtspiBusProperty());
  }
  velmira::TakeDesktopHints();
  QGuiApplication::setDesktopFileName(QStringLiteral(VELMIRA_APP_ID));
  velmira::InstallQtTranslation();
  QApplication::setWindowIcon(velmira::WindowIcon(app.devicePixelRatio()));
  // Each line edit lays out its empty text once in the application's font
  // before it takes the window's, which would load a font the window never
  // shows; the window's own font in its place saves loading it at start.
  // Tooltips and messages keep the application's font. (QGuiApplication's
  // setFont leaves the fonts a theme gives per kind of widget alone.)
  const QFont applicationFont = QGuiApplication::font();
  QGuiApplication::setFont(velmira::WindowFont());
  velmira::MainForm form;
  QGuiApplication::setFont(applicationFont);
  form.OnLoad();
  form.show();
  return QApplication::exec();
}
