// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/solution_window.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "ui/form/solution_texts.h"
#include "ui/form/texts.h"
#include "ui/window/cylinder_drawing.h"
#include "ui/window/layout.h"
#include "ui/window/window_font.h"

namespace velmira {
namespace {

// Builds a dialog with a read-only text box on the left and a drawing, two formulas and a legend
// on the right. The constructor makes the widgets but leaves the text box empty; ShowLines later
// fills it, one paragraph per line, styled by the line's role, with LineHtml giving the escaped
// content. m_text is what ties the two together. SolutionPlace stands apart: it computes a
// rectangle from the sizes it is given and moves no window itself.
QString Utf8(const char* text) { return QString::fromUtf8(text); }
QString Utf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The margins are in CSS order: top, right, bottom, left. So a Step, at 40px, sits 24px further in
// than the Formula at 16px. The text goes inside a double-quoted style attribute in ShowLines, so
// it must hold no double quote.
QString ParagraphStyle(LineRole role) {
  switch (role) {
    case LineRole::Heading: return QStringLiteral("font-weight:bold; margin:12px 0 4px 0;");
    case LineRole::Given: return QStringLiteral("margin:0 0 0 16px;");
    case LineRole::Formula: return QStringLiteral("margin:2px 0 0 16px;");
    case LineRole::Step: return QStringLiteral("margin:0 0 0 40px;");
    case LineRole::Result: return QStringLiteral("margin:2px 0 0 16px; font-weight:bold;");
    case LineRole::Note: return QStringLiteral("margin:10px 0 0 0; font-style:italic;");
  }
  return {};
}

}  // namespace

// RootStart opens a span that RootEnd closes, and nothing here checks the pairing: the pieces must
// come balanced and in reading order, or the bar runs on over the text after the root.
QString LineHtml(const SolutionLine& line) {
  QString html;
  for (const TextPiece& piece : line.pieces) {
    switch (piece.kind) {
      // Escaped, because a "<" or "&" in a line would otherwise be taken as markup by setHtml.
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

SolutionWindow::SolutionWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Utf8(kSolutionTitle));
  setFont(WindowFont());

  // A read-only text box, not a browser, which a screen reader takes for a
  // label and would not read from its first line.
  m_text = new QTextEdit(this);
  m_text->setReadOnly(true);
  m_text->setAccessibleName(Utf8(kSolutionTextName));
  // A keyboard user moves through the lines with a cursor and can select them.
  m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  m_text->setTabChangesFocus(true);
  m_text->setMinimumWidth(420);

  auto* drawing = new CylinderDrawing(this);

  // A copy of the dialog's font, so it has to come after setFont above.
  QFont formulaFont = font();
  formulaFont.setPointSize(kFontPoints + 4);
  formulaFont.setBold(true);
  QVBoxLayout* side = new QVBoxLayout;
  side->addWidget(drawing, 1);
  const std::pair<const char*, Formula> formulas[] = {
      {kLateralFormula, Formula::LateralFromRadiusHeight},
      {kVolumeFormula, Formula::VolumeFromRadiusHeight}};
  for (const auto& [formula, words] : formulas) {
    auto* label = new QLabel(Utf8(formula), this);
    label->setFont(formulaFont);
    label->setAlignment(Qt::AlignCenter);
    // Said in words: a screen reader reads symbols out one by one.
    label->setAccessibleName(Utf8(FormulaWords(words)));
    side->addWidget(label);
  }
  QString legend;
  for (const char* line : kDrawingLegend) {
    if (!legend.isEmpty()) legend += QLatin1Char('\n');
    legend += Utf8(line);
  }
  auto* legendLabel = new QLabel(legend, this);
  legendLabel->setAccessibleName(legend);
  side->addWidget(legendLabel);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* close = buttons->button(QDialogButtonBox::Close);
  close->setText(Utf8(kSolutionClose));
  close->setAccessibleName(close->text());
  // Buttons in a dialog are auto-default; without this, Enter pressed in the text could close the
  // window.
  close->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* columns = new QHBoxLayout;
  columns->addWidget(m_text, 3);
  columns->addLayout(side, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addWidget(buttons);

  resize(760, 540);
  m_text->setFocus();
}

QRect SolutionPlace(QSize wanted, QSize minimum, const QRect& mainFrame, const QRect& available) {
  // The minimum is applied last and wins: on a screen smaller than the minimum the window sticks
  // out rather than shrinks further.
  const QSize size = wanted.boundedTo(available.size()).expandedTo(minimum);
  QRect place(QPoint(), size);
  // Level with the main window, but moved up if the bottom would leave the screen: with available
  // rows 0 to 1079 and a height of 540, a top of 700 becomes 540. The inner max keeps the upper
  // bound from falling below the lower one, which std::clamp does not allow.
  const int top = std::clamp(mainFrame.top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - size.height()));
  // QRect::right() is the last column inside, hence the + 1 on both sides. A main window ending at
  // column 1099 puts a 760 wide one at 1100, and 1860 fits within 1920.
  if (mainFrame.right() + 1 + size.width() <= available.right() + 1) {
    place.moveTopLeft({mainFrame.right() + 1, top});
  } else if (mainFrame.left() - size.width() >= available.left()) {
    place.moveTopLeft({mainFrame.left() - size.width(), top});
  } else {
    // Neither side has room: centred first, then pushed back inside the screen on each axis.
    place.moveCenter(mainFrame.center());
    place.moveLeft(std::clamp(place.left(), available.left(),
                              std::max(available.left(), available.right() + 1 - size.width())));
    place.moveTop(std::clamp(place.top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - size.height())));
  }
  return place;
}

void SolutionWindow::ShowLines(const std::vector<SolutionLine>& lines) {
  QString html;
  for (const SolutionLine& line : lines) {
    html += QStringLiteral("<p style=\"") + ParagraphStyle(line.role) + QStringLiteral("\">") +
            LineHtml(line) + QStringLiteral("</p>");
  }
  // Replaces the whole text, so nothing of an earlier solution stays; an empty list leaves the box
  // empty.
  m_text->setHtml(html);
}

}  // namespace velmira
