// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_form.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "ui/colour_button.h"
#include "ui/layout.h"
#include "ui/texts.h"

#ifndef VELMIRA_PUBLISHER_URL
#define VELMIRA_PUBLISHER_URL ""
#endif

namespace velmira {
namespace {

QRect ToPixels(Twips t) {
  return {t.left / kTwipsPerPixel, t.top / kTwipsPerPixel, t.width / kTwipsPerPixel,
          t.height / kTwipsPerPixel};
}

QColor ToColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

QString Utf8(const char* text) { return QString::fromUtf8(text); }

QFont WindowFont() { return QFont(Utf8(kFontFamily), kFontPoints); }

// A fixed background gets a fixed text colour, so that a dark desktop theme
// cannot put light text on it.
void FixColours(QWidget* widget, QColor back, std::initializer_list<QPalette::ColorRole> backRoles,
                std::initializer_list<QPalette::ColorRole> textRoles) {
  QPalette palette = widget->palette();
  for (const auto role : backRoles) palette.setColor(role, back);
  for (const auto role : textRoles) palette.setColor(role, Qt::black);
  widget->setPalette(palette);
}

}  // namespace

QString WindowCaption(const QString& publisherUrl) {
  const QString title = Utf8(kTitle);
  return publisherUrl.isEmpty() ? title : publisherUrl + QStringLiteral("  ") + title;
}

MainForm::MainForm(NumberFormat format, QWidget* parent)
    : QWidget(parent), m_logic(*this, std::move(format)) {
  setFixedSize(ToPixels(kClientArea).size());
  setWindowTitle(WindowCaption(Utf8(VELMIRA_PUBLISHER_URL)));
  setFont(WindowFont());

  // Focus order follows the tab indexes of the tables.
  std::vector<std::pair<int, QWidget*>> tabOrder;

  for (int i = 0; i < kLabelCount; ++i) {
    auto* label = new QLabel(Utf8(kLabelCaptions[i]), this);
    label->setGeometry(ToPixels(kLabels[i].place));
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    FixColours(label, ToColor(kLabelBack), {QPalette::Window}, {QPalette::WindowText});
    label->setAccessibleName(label->text());
    Label1[i] = label;
  }

  m_optionGroup = new QButtonGroup(this);
  for (int k = 0; k < kVariantCount; ++k) {
    auto* option = new QRadioButton(Utf8(kOptionCaptions[k]), this);
    option->setGeometry(ToPixels(OptionPlace(k)));
    option->setAutoFillBackground(true);
    // Buttons fill with the Button role; the caption is drawn in WindowText.
    FixColours(option, ToColor(kOptionBack), {QPalette::Window, QPalette::Button},
               {QPalette::WindowText, QPalette::ButtonText});
    option->setAccessibleName(option->text());
    m_optionGroup->addButton(option, k);
    tabOrder.emplace_back(kOptionTabIndex[k], option);
    Option1[k] = option;
  }
  Option1[0]->setChecked(true);

  QFont cellFont = WindowFont();
  cellFont.setWeight(QFont::Bold);
  for (int cell = 0; cell < kCellCount; ++cell) {
    auto* text = new QLineEdit(this);
    text->setGeometry(ToPixels(CellPlace(cell)));
    text->setFont(cellFont);
    const int variant = cell / kQuantityCount;
    text->setAccessibleName(Utf8(kQuantityNames[cell % kQuantityCount]) + QStringLiteral(", ") +
                            Utf8(kOptionCaptions[variant]));
    if (IsResultCell(cell)) {
      // Disabled for good, yet its text must stay as readable as a given's.
      text->setEnabled(false);
      FixColours(text, ToColor(kResultCellBack), {QPalette::Base}, {QPalette::Text});
      const QString formula = Utf8(ResultFormula(cell));
      text->setAccessibleDescription(formula);
      text->setToolTip(formula);
    }
    connect(text, &QLineEdit::returnPressed, this, [this, cell] { Text2ReturnPressed(cell); });
    tabOrder.emplace_back(CellTabIndex(cell), text);
    Text2[cell] = text;
  }

  m_commandGroup = new QButtonGroup(this);
  m_commandGroup->setExclusive(false);
  for (int i = 0; i < kCommandCount; ++i) {
    const CommandPlace& row = kCommands[i];
    auto* command = new ColourButton(Utf8(kCommandCaptions[i]), this);
    command->setGeometry(ToPixels(row.place));
    FixColours(command, ToColor(row.back), {QPalette::Button}, {QPalette::ButtonText});
    command->setAccessibleName(command->text());
    // Enter on a focused button presses it, as Space does.
    command->setAutoDefault(true);
    m_commandGroup->addButton(command, i);
    tabOrder.emplace_back(row.tabIndex, command);
    Command1[i] = command;
  }

  auto* description = new QPlainTextEdit(this);
  description->setGeometry(ToPixels(kDescriptionPlace));
  description->setReadOnly(true);
  // Read-only, but a keyboard user can still move through and select the text.
  description->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  description->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  description->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  description->setTabChangesFocus(true);
  QString lines;
  for (const char* line : kDescriptionLines) lines += Utf8(line) + QLatin1Char('\n');
  description->setPlainText(lines);
  description->setAccessibleName(Utf8(kDescriptionName));
  tabOrder.emplace_back(kDescriptionTabIndex, description);
  Text1[0] = description;

  std::sort(tabOrder.begin(), tabOrder.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < tabOrder.size(); ++i) {
    setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
  }
  description->setFocus();

  connect(m_optionGroup, &QButtonGroup::idClicked, this, &MainForm::Option1Click);
  connect(m_commandGroup, &QButtonGroup::idClicked, this, &MainForm::Command1Click);
}

MainForm::~MainForm() = default;

void MainForm::OnLoad() { m_logic.OnLoad(); }

std::string MainForm::GetCellText(int cell) const { return Text2.at(cell)->text().toStdString(); }

void MainForm::SetCellText(int cell, std::string_view text) {
  QLineEdit* edit = Text2.at(cell);
  const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  edit->setText(shown);
  // A number wider than its cell shows its leading digits, not its tail.
  edit->setCursorPosition(0);
  // A disabled result cell cannot be scrolled: its tooltip has all of it.
  if (const char* formula = ResultFormula(cell)) {
    const QString f = Utf8(formula);
    edit->setToolTip(shown.isEmpty() ? f : f + QStringLiteral(" = ") + shown);
  }
}

void MainForm::SetCellLocked(int cell, bool locked) { Text2.at(cell)->setReadOnly(locked); }

void MainForm::SelectOption(int option) { Option1.at(option)->setChecked(true); }

void MainForm::ReportFault(CalculationFault fault) {
  const FaultMessage message = FaultMessageFor(fault, m_logic.CurrentVariant());
  if (!m_faultBox) {
    m_faultBox =
        new QMessageBox(QMessageBox::Warning, Utf8(kFaultTitle), QString(), QMessageBox::Ok, this);
    QAbstractButton* ok = m_faultBox->button(QMessageBox::Ok);
    ok->setText(Utf8(kFaultButton));
    ok->setAccessibleName(Utf8(kFaultButton));
    m_faultBox->setEscapeButton(ok);
  }
  m_faultBox->setText(Utf8(message.text));
  m_faultBox->setInformativeText(Utf8(message.hint));
  m_faultBox->exec();
}

void MainForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The description has its final width by now, yet lays out its lines only
  // as they are painted, so its scroll bar would be painted first with too
  // short a range and again at once. Laying out every line first gives it the
  // final range before the first paint.
  QTextDocument* document = Text1[0]->document();
  QAbstractTextDocumentLayout* layout = document->documentLayout();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    layout->blockBoundingRect(block);
  }
}

void MainForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToColor(kFormBack));
}

void MainForm::Option1Click(int index) { m_logic.OnOptionClick(index); }

void MainForm::Command1Click(int index) { m_logic.OnCommandClick(index); }

void MainForm::Text2ReturnPressed(int index) {
  // Only a cell the user can type into calculates; a locked one refuses.
  if (Text2.at(index)->isReadOnly()) return;
  Command1Click(static_cast<int>(Command::Calculate));
}

}  // namespace velmira
