// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/solution/print_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <QTextDocument>

#include "ui/form/solution/solution_texts.h"
#include "ui/window/embedded_translation.h"

namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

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
  return velmira_print_on(parent, &printer, document);
}

extern "C" __attribute__((visibility("default"))) bool velmira_print_on(QWidget* parent,
                                                                        QPrinter* printer,
                                                                        QTextDocument* document) {
  document->print(printer);
  // QTextDocument::print gives up without a word where the file or the
  // printer cannot be opened; the printer keeps that state.
  if (printer->printerState() != QPrinter::Error) return true;
  const QString file = printer->outputFileName();
  const QString text = printer->outputFormat() == QPrinter::PdfFormat && !file.isEmpty()
                           ? Utf8(velmira::kPdfNotWritten).arg(QDir::toNativeSeparators(file))
                           : Utf8(velmira::kPrintFailed);
  QMessageBox::warning(parent, Utf8(velmira::kPrintSolution), text);
  return false;
}
