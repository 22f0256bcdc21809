// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/print_dialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

extern "C" __attribute__((visibility("default"))) bool velmira_print_with_dialog(
    QWidget* parent, QTextDocument* document) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  document->print(&printer);
  return true;
}
