// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/solution/print_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QString>
#include <QTextDocument>

#include "ui/form/solution/solution_texts.h"
#include "ui/window/embedded_translation.h"

namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// A fault of the file: what kind, and the system's words for it.
struct FileFault {
  QFileDevice::FileError error = QFileDevice::NoError;
  QString words;
};

// Why the file at `path` was not written, in the user's words where they
// are known.
QString Reason(const FileFault& fault, const QString& path) {
  switch (fault.error) {
    case QFileDevice::ResourceError: return Utf8(velmira::kPdfDiskFull);
    case QFileDevice::PermissionsError: return Utf8(velmira::kPdfNoPermission);
    // The file is made beside its target, which the folder must take.
    case QFileDevice::OpenError:
      return Utf8(QFileInfo(path).absoluteDir().exists() ? velmira::kPdfNoPermission
                                                         : velmira::kPdfNoFolder);
    default: return Utf8(velmira::kPdfWriteFailed).arg(fault.words);
  }
}

// The PDF engine's writes, passed on to the file whole, keeping the first
// fault. A write that stops part way (a full disk, a limit on the file's
// size) is no fault to the file, and the engine writes nothing more after
// it; the rest is written again, so that the file meets the fault itself.
// The file forgets its fault when it is closed.
class WholeWrites : public QIODevice {
 public:
  explicit WholeWrites(QSaveFile* file) : m_file(file) { open(QIODevice::WriteOnly); }

  const FileFault& Fault() const { return m_fault; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    if (m_fault.error != QFileDevice::NoError) return -1;
    for (qint64 done = 0; done < size;) {
      const qint64 written = m_file->write(data + done, size - done);
      if (written <= 0) {
        m_fault = {
            m_file->error() == QFileDevice::NoError ? QFileDevice::WriteError : m_file->error(),
            m_file->errorString()};
        return -1;
      }
      done += written;
    }
    return size;
  }

 private:
  QSaveFile* m_file;
  FileFault m_fault;
};

// QPrinter's PDF engine does not check its writes: a full disk leaves a file
// cut short, with no word. A QSaveFile puts the file in the target's place
// only when all of it is written and synced; otherwise nothing is left.
bool PrintPdf(QWidget* parent, const QPrinter& printer, QTextDocument* document) {
  const QString path = printer.outputFileName();
  QSaveFile file(path);
  FileFault fault;
  if (file.open(QIODevice::WriteOnly)) {
    WholeWrites whole(&file);
    {
      QPdfWriter writer(&whole);
      writer.setPdfVersion(printer.pdfVersion());
      writer.setPageLayout(printer.pageLayout());
      writer.setResolution(printer.resolution());
      writer.setPageRanges(printer.pageRanges());
      writer.setTitle(printer.docName());
      writer.setCreator(printer.creator());
      document->print(&writer);
    }
    fault = whole.Fault();
    // A painter that could not begin wrote nothing, which is no PDF either.
    if (fault.error != QFileDevice::NoError || file.pos() == 0) file.cancelWriting();
    if (file.commit()) return true;
  }
  if (fault.error == QFileDevice::NoError) fault = {file.error(), file.errorString()};
  QMessageBox::warning(
      parent, Utf8(velmira::kPrintSolution),
      Utf8(velmira::kPdfNotWritten).arg(QDir::toNativeSeparators(path), Reason(fault, path)));
  return false;
}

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
  if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
    return PrintPdf(parent, *printer, document);
  }
  document->print(printer);
  // QTextDocument::print gives up without a word where the printer cannot
  // be opened; the printer keeps that state.
  if (printer->printerState() != QPrinter::Error) return true;
  QMessageBox::warning(parent, Utf8(velmira::kPrintSolution), Utf8(velmira::kPrintFailed));
  return false;
}
