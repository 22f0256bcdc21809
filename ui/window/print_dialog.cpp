// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/print_dialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <QTextDocument>

#include "ui/window/embedded_translation.h"

extern "C" __attribute__((visibility("default"))) bool velmira_print_translation() {
  return velmira::InstallEmbeddedTranslation(QStringLiteral(":/i18n/print_bg.qm"));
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
