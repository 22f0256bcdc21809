// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/solution/solution_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "ui/form/solution/solution_texts.h"
#include "ui/form/solution/spoken_form.h"
#include "ui/form/texts.h"
#include "ui/window/a11y/accessible_factory.h"
#include "ui/window/a11y/announcer.h"
#include "ui/window/a11y/choice_accessible.h"
#include "ui/window/behind_modal.h"
#include "ui/window/layout.h"
#include "ui/window/solution/cylinder_drawing.h"
#include "ui/window/solution/printed_solution.h"
#include "ui/window/solution/solution_lines.h"
#include "ui/window/window_font.h"

namespace velmira {
namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }
QString Utf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Narrower than this, the drawing goes below the lines.
constexpr int kTwoColumnsWidth = 620;
constexpr int kNarrowDrawingHeight = 300;
constexpr QSize kNarrowMinimum(360, 420);

// The choices of unit, in the order of the list.
constexpr std::array<LengthUnit, kLengthUnitCount> kUnitOrder = {
    LengthUnit::None, LengthUnit::Millimetre, LengthUnit::Centimetre, LengthUnit::Decimetre,
    LengthUnit::Metre};

// What each letter of the drawing stands for, a line each.
QString DrawingLegend() {
  QString legend;
  for (const QuantityTexts& quantity : kQuantities) {
    if (!legend.isEmpty()) legend += QLatin1Char('\n');
    legend += Utf8(quantity.legend);
  }
  return legend;
}

}  // namespace

SolutionWindow::SolutionWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Utf8(kSolutionTitle));
  setFont(WindowFont());
  setLocale(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));

  m_announcer = new Announcer(this, Announcer::Place::OwnWindow);
  QLayout* tools = CreateUnitChoice();
  CreateCopyAndPrint();
  InstallAccessibleInterfaces();
  CreateLines();
  CreateSide();
  QDialogButtonBox* buttons = CreateButtons();
  LayOut(tools, buttons);
  ChainTabOrder(buttons->button(QDialogButtonBox::Close));

  // Narrow, it holds the lines above the drawing; MainForm may open it so.
  setMinimumSize(kNarrowMinimum);
  resize(800, 560);
  m_lines->setFocus();
  connect(new QShortcut(QKeySequence(Qt::Key_F2), this), &QShortcut::activated, this,
          &SolutionWindow::taskRequested);
}

QLayout* SolutionWindow::CreateUnitChoice() {
  // Says its current unit, as Qt's own list box does not.
  m_unit = new ChoiceBox(this);
  m_unit->addItem(Utf8(kNoUnit));
  for (const LengthUnitSymbol& symbol : kLengthUnitSymbols) m_unit->addItem(Utf8(symbol.latin));
  auto* unitLabel = new QLabel(Utf8(kUnitChoice), this);
  unitLabel->setBuddy(m_unit);
  const QString unitName = Utf8(kUnitChoice).remove(QLatin1Char(':'));
  unitLabel->setAccessibleName(unitName);
  m_unit->setAccessibleName(unitName);
  connect(m_unit, &QComboBox::activated, this, [this](int index) {
    emit unitChosen(kUnitOrder.at(static_cast<std::size_t>(index)));
    // A screen reader passes over a change of a focused list box's choice.
    m_announcer->Announce(m_unit->currentText());
  });

  auto* tools = new QHBoxLayout;
  tools->addWidget(unitLabel);
  tools->addWidget(m_unit);
  tools->addStretch(1);
  return tools;
}

void SolutionWindow::CreateCopyAndPrint() {
  m_copy = new QPushButton(Utf8(kCopySolution), this);
  m_copy->setAutoDefault(false);
  connect(m_copy, &QPushButton::clicked, this,
          [this] { CopySolution(this, PlainText(), m_announcer); });
  m_print = new QPushButton(Utf8(kPrintSolution), this);
  // Without its "…", which a voice may read aloud.
  m_print->setAccessibleName(Utf8(SpokenForm(kPrintSolution, SpokenNumberFormat())));
  m_print->setAutoDefault(false);
  connect(m_print, &QPushButton::clicked, this, &SolutionWindow::Print);
}

void SolutionWindow::CreateLines() {
  m_lines = new SolutionLines(this);
  // Neither named nor described: a screen reader says the list's name, or
  // else its description, before the line that has the focus as the window
  // opens, and the first thing heard should be the first line. The window's
  // title says what the lines are.
  m_lines->setWordWrap(true);
  m_lines->setUniformItemSizes(false);
  m_lines->setResizeMode(QListView::Adjust);
  m_lines->setTextElideMode(Qt::ElideNone);
  m_lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_lines->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  m_lines->setSelectionMode(QAbstractItemView::SingleSelection);
  m_lines->setSpacing(1);
  m_lines->setMinimumWidth(280);
  // A click or Enter opens and closes the program's steps.
  connect(m_lines, &QListWidget::itemClicked, this, &SolutionWindow::ToggleSteps);
  m_lines->installEventFilter(this);
}

void SolutionWindow::CreateSide() {
  m_drawing = new CylinderDrawing(this);
  QFont formulaFont = font();
  formulaFont.setPointSize(kFontPoints + 4);
  formulaFont.setBold(true);
  m_side = new QWidget(this);
  auto* side = new QVBoxLayout(m_side);
  side->setContentsMargins(0, 0, 0, 0);
  side->addWidget(m_drawing, 1);
  const std::pair<const char*, Formula> formulas[] = {
      {kLateralFormula, Formula::LateralFromRadiusHeight},
      {kVolumeFormula, Formula::VolumeFromRadiusHeight}};
  for (const auto& [formula, words] : formulas) {
    auto* label = new QLabel(Utf8(formula), m_side);
    label->setFont(formulaFont);
    label->setAlignment(Qt::AlignCenter);
    // Said in words: a screen reader reads symbols out one by one.
    label->setAccessibleName(Utf8(TextsOf(words).words));
    // A label of the drawing: a screen reader reads a dialog's unrelated
    // labels on opening, before its first line.
    label->setBuddy(m_drawing);
    side->addWidget(label);
  }
  const QString legend = DrawingLegend();
  m_legend = new QLabel(legend, m_side);
  m_legend->setAccessibleName(Utf8(SpokenForm(legend.toStdString(), SpokenNumberFormat())));
  m_legend->setBuddy(m_drawing);
  side->addWidget(m_legend);
}

QDialogButtonBox* SolutionWindow::CreateButtons() {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* close = buttons->button(QDialogButtonBox::Close);
  close->setText(Utf8(kSolutionClose));
  close->setAccessibleName(close->text());
  close->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  return buttons;
}

void SolutionWindow::LayOut(QLayout* tools, QWidget* buttons) {
  auto* left = new QVBoxLayout;
  left->addLayout(tools);
  left->addWidget(m_lines, 1);
  m_columns = new QBoxLayout(QBoxLayout::LeftToRight);
  m_columns->addLayout(left, 3);
  m_columns->addWidget(m_side, 2);
  // Copy and print beside the button box, not in it: the box sets the tab
  // order of its own buttons again whenever it lays them out, and would
  // break the window's.
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(m_copy);
  bottom->addWidget(m_print);
  bottom->addWidget(buttons, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(m_columns, 1);
  layout->addLayout(bottom);
}

void SolutionWindow::ChainTabOrder(QWidget* close) {
  // Tab goes from the lines to the unit, the buttons and back to the lines.
  setTabOrder(m_lines, m_unit);
  setTabOrder(m_unit, m_copy);
  setTabOrder(m_copy, m_print);
  setTabOrder(m_print, close);
}

void SolutionWindow::SetUnit(LengthUnit unit) {
  const auto found = std::find(kUnitOrder.begin(), kUnitOrder.end(), unit);
  m_unit->setCurrentIndex(static_cast<int>(found - kUnitOrder.begin()));
}

void SolutionWindow::ShowSolution(const SchoolSolution& solution) {
  m_solution = solution.lines;
  m_steps = solution.programSteps;
  Fill();
}

void SolutionWindow::ShowLines(const std::vector<SolutionLine>& lines) {
  m_solution = lines;
  m_steps.clear();
  Fill();
}

void SolutionWindow::Fill() {
  m_lines->ClearLines();
  m_stepsItem = nullptr;
  for (const SolutionLine& line : m_solution) AddSolutionLine(m_lines, line);
  AddDrawingLine();
  if (!m_steps.empty()) {
    m_stepsItem = new QListWidgetItem(m_lines);
    m_stepsItem->setData(SolutionLines::kWrittenRole, Utf8(kProgramSteps));
    QFont bold = m_lines->font();
    bold.setBold(true);
    m_stepsItem->setFont(bold);
    for (const SolutionLine& line : m_steps) AddSolutionLine(m_lines, line);
    ShowStepsState();
  }
  // A screen reader starts at the first line, as the eye does.
  m_lines->setCurrentRow(0);
}

void SolutionWindow::AddDrawingLine() {
  // What the drawing shows, where the arrow keys reach it: a screen reader
  // says a dialog's pictures only when asked. Not copied, not printed: the
  // printout has the drawing.
  const QString line = Utf8(kDrawingLine).arg(Utf8(kDrawingName), Utf8(kDrawingDescription));
  auto* item = new QListWidgetItem(line, m_lines);
  item->setData(SolutionLines::kWrittenRole, line);
  item->setData(Qt::AccessibleTextRole, line);
}

void SolutionWindow::ToggleSteps(QListWidgetItem* item) {
  if (item == nullptr || item != m_stepsItem) return;
  m_stepsOpen = !m_stepsOpen;
  ShowStepsState();
  // The line's own description changes unheard.
  m_announcer->Announce(Utf8(m_stepsOpen ? kSectionOpen : kSectionClosed));
}

void SolutionWindow::ShowStepsState() {
  if (!m_stepsItem) return;
  const QString title = Utf8(kProgramSteps);
  // The arrow and the state, for the eye and for a screen reader.
  m_stepsItem->setText((m_stepsOpen ? QStringLiteral("▾ ") : QStringLiteral("▸ ")) + title);
  m_stepsItem->setData(Qt::AccessibleTextRole, title);
  m_stepsItem->setData(Qt::AccessibleDescriptionRole,
                       Utf8(m_stepsOpen ? kSectionOpen : kSectionClosed));
  for (int row = m_lines->row(m_stepsItem) + 1; row < m_lines->count(); ++row) {
    m_lines->item(row)->setHidden(!m_stepsOpen);
  }
}

bool SolutionWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_lines && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        m_lines->currentItem() == m_stepsItem && m_stepsItem) {
      ToggleSteps(m_stepsItem);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

QString SolutionWindow::PlainText() const {
  QString text = PlainLines(m_solution);
  if (m_stepsOpen && !m_steps.empty())
    text += Utf8(kProgramSteps) + QLatin1Char('\n') + PlainLines(m_steps);
  return text;
}

std::unique_ptr<QTextDocument> SolutionWindow::PrintedDocument() const {
  QString html = LinesHtml(m_solution);
  if (m_stepsOpen && !m_steps.empty()) {
    html += QStringLiteral("<h3>") + Utf8(kProgramSteps).toHtmlEscaped() + QStringLiteral("</h3>") +
            LinesHtml(m_steps);
  }
  return Worksheet(font(), Utf8(kSolutionTitle), *m_drawing, html);
}

void SolutionWindow::Print() {
  PrintSolution(this, [this] { return PrintedDocument(); });
}

void SolutionWindow::reject() {
  // "Затвори" pressed over the accessibility bus would leave the print
  // dialog open without its window.
  if (BehindModal(this)) return;
  QDialog::reject();
}

void SolutionWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const bool narrow = width() < kTwoColumnsWidth;
  m_columns->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
  m_side->setMaximumHeight(narrow ? kNarrowDrawingHeight : QWIDGETSIZE_MAX);
  // The drawing's own description says as much to a screen reader.
  m_legend->setVisible(!narrow);
}

void SolutionWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  m_lines->setFocus();
}

QRect SolutionPlace(QSize wanted, QSize minimum, const QRect& mainFrame, const QRect& available) {
  const QSize size = wanted.boundedTo(available.size()).expandedTo(minimum);
  const int right = available.right() - mainFrame.right();
  const int left = mainFrame.left() - available.left();
  const int below = available.bottom() - mainFrame.bottom();
  const int above = mainFrame.top() - available.top();
  const auto top = [&](int y, int height) {
    return std::clamp(y, available.top(),
                      std::max(available.top(), available.bottom() + 1 - height));
  };
  const auto leftEdge = [&](int x, int width) {
    return std::clamp(x, available.left(),
                      std::max(available.left(), available.right() + 1 - width));
  };
  if (size.width() <= right)
    return {QPoint(mainFrame.right() + 1, top(mainFrame.top(), size.height())), size};
  if (size.width() <= left) {
    return {QPoint(mainFrame.left() - size.width(), top(mainFrame.top(), size.height())), size};
  }
  if (size.height() <= below) {
    return {QPoint(leftEdge(mainFrame.left(), size.width()), mainFrame.bottom() + 1), size};
  }
  if (size.height() <= above) {
    return {QPoint(leftEdge(mainFrame.left(), size.width()), mainFrame.top() - size.height()),
            size};
  }
  // Narrower and as tall as the screen, on the wider side; the lines scroll.
  const int side = std::max(right, left);
  if (side >= minimum.width()) {
    const QSize narrow(side, std::max(available.height(), minimum.height()));
    const int x = right >= left ? mainFrame.right() + 1 : available.left();
    return {QPoint(x, available.top()), narrow};
  }
  QRect place(QPoint(), size);
  place.moveCenter(mainFrame.center());
  place.moveTopLeft({leftEdge(place.left(), size.width()), top(place.top(), size.height())});
  return place;
}

}  // namespace velmira
