// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/print_dialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <QTextDocument>

#include "ui/window/embedded_translation.h"

extern "C" __attribute__((visibility("default"))) bool velmira_print_translation() {
  const bool installed = velmira::InstallEmbeddedTranslation(QStringLiteral(":/i18n/print_bg.qm"));
  // Installing posts a language change to the open windows, which would reach
  // a dialog made over them later and put its button box's standard texts
  // back in place of "&Печат".
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  return installed;
}

extern "C" __attribute__((visibility("default"))) bool velmira_print_with_dialog(
    QWidget* parent, QTextDocument* document) {
  // In English where the texts are missing, rather than no dialog at all.
  velmira_print_translation();
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  document->print(&printer);
  return true;
}
