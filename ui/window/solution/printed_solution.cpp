// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/solution/printed_solution.h"

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QStringList>
#include <QTextDocument>
#include <QUrl>
#include <QWidget>

#include "ui/form/solution/solution_texts.h"
#include "ui/form/texts.h"
#include "ui/window/a11y/announcer.h"
#include "ui/window/behind_modal.h"
#include "ui/window/program_module.h"
#include "ui/window/solution/cylinder_drawing.h"
#include "ui/window/solution/print_dialog.h"

namespace velmira {
namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }
QString Utf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString ParagraphStyle(LineRole role) {
  switch (role) {
    case LineRole::Heading: return QStringLiteral("font-weight:bold; margin:10px 0 2px 0;");
    case LineRole::Given:
    case LineRole::Formula:
    case LineRole::Step: return QStringLiteral("margin:0 0 0 16px;");
    case LineRole::Result: return QStringLiteral("margin:0 0 0 16px; font-weight:bold;");
    case LineRole::Note: return QStringLiteral("margin:4px 0 0 0;");
  }
  return {};
}

}  // namespace

QString PlainLines(const std::vector<SolutionLine>& lines) {
  QStringList out;
  for (const SolutionLine& line : lines) out << Utf8(PlainText(line));
  return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString LinesHtml(const std::vector<SolutionLine>& lines) {
  QString html;
  for (const SolutionLine& line : lines) {
    html += QStringLiteral("<p style=\"") + ParagraphStyle(line.role) + QStringLiteral("\">") +
            LineHtml(line) + QStringLiteral("</p>");
  }
  return html;
}

QString LineHtml(const SolutionLine& line) {
  QString html;
  for (const TextPiece& piece : line.pieces) {
    switch (piece.kind) {
      case TextPiece::Kind::Text: html += Utf8(piece.text).toHtmlEscaped(); break;
      // The parentheses stay under the bar, so that the text a screen reader
      // gets says just as clearly what the root covers.
      case TextPiece::Kind::RootStart:
        html += QStringLiteral("<span style=\"text-decoration:overline\">(");
        break;
      case TextPiece::Kind::RootEnd: html += QStringLiteral(")</span>"); break;
    }
  }
  return html;
}

std::unique_ptr<QTextDocument> Worksheet(const QFont& font, const QString& title,
                                         const CylinderDrawing& drawing, const QString& html) {
  // The drawing as an image in the document, sharp at a printer's resolution,
  // in its own proportions whatever shape the window gives it on screen.
  const int width = 2 * drawing.sizeHint().width();
  auto document = std::make_unique<QTextDocument>();
  document->setDefaultFont(font);
  document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("drawing")),
                        drawing.Image(width));
  document->setHtml(
      QStringLiteral("<p>") + Utf8(kPupilLine).toHtmlEscaped() + QStringLiteral("</p><h2>") +
      title.toHtmlEscaped() +
      QStringLiteral("</h2><p><img src=\"drawing\" width=\"%1\"></p>").arg(width / 2) + html);
  return document;
}

void CopySolution(QWidget* window, const QString& text, Announcer* announcer) {
  if (BehindModal(window)) return;
  QGuiApplication::clipboard()->setText(text);
  announcer->Announce(Utf8(kCopied));
}

void PrintSolution(QWidget* window,
                   const std::function<std::unique_ptr<QTextDocument>()>& document) {
  // Modality stops clicks, not an assistive tool's press: one dialog at a time.
  if (BehindModal(window)) return;
  // Qt Print Support is loaded only now, with the module that shows its dialog.
  const auto print =
      reinterpret_cast<PrintWithDialog>(ModuleFunction(kPrintModule, kPrintFunction));
  if (!print) {
    QMessageBox::warning(window, Utf8(kPrintSolution), Utf8(kNoPrinting));
    return;
  }
  const std::unique_ptr<QTextDocument> printed = document();
  print(window, printed.get());
}

}  // namespace velmira
