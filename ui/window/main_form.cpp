// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/main_form.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "ui/form/given_reading.h"
#include "ui/form/solution/exact_module.h"
#include "ui/form/solution/school_solution.h"
#include "ui/form/solution/solution_text.h"
#include "ui/form/solution/spoken_form.h"
#include "ui/form/task/task_form_texts.h"
#include "ui/form/texts.h"
#include "ui/window/a11y/accessible_factory.h"
#include "ui/window/a11y/announcer.h"
#include "ui/window/behind_modal.h"
#include "ui/window/cell_menu.h"
#include "ui/window/colour_button.h"
#include "ui/window/fit_font.h"
#include "ui/window/keypad_period.h"
#include "ui/window/layout.h"
#include "ui/window/notice_balloon.h"
#include "ui/window/program_module.h"
#include "ui/window/solution/solution_window.h"
#include "ui/window/task/task_window.h"
#include "ui/window/typed_text.h"
#include "ui/window/value_cell.h"
#include "ui/window/window_font.h"
#include "velmira/publisher.h"

namespace velmira {
namespace {

QRect ToPixels(Twips t) {
  return {t.left / kTwipsPerPixel, t.top / kTwipsPerPixel, t.width / kTwipsPerPixel,
          t.height / kTwipsPerPixel};
}

QColor ToColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// A fixed background gets a fixed text colour, so that a dark desktop theme
// cannot put light text on it.
void FixColours(QWidget* widget, QColor back, std::initializer_list<QPalette::ColorRole> backRoles,
                std::initializer_list<QPalette::ColorRole> textRoles) {
  QPalette palette = widget->palette();
  for (const auto role : backRoles) palette.setColor(role, back);
  for (const auto role : textRoles) palette.setColor(role, Qt::black);
  widget->setPalette(palette);
}

// A plain top-level widget would be a "filler"; a screen reader announces
// a window by its frame. The frame offers "Друга задача…" as an action too,
// for the tools that work a window over the accessibility bus, where they
// can send it no key (under Wayland).
class MainFrameAccessible : public QAccessibleWidget {
 public:
  explicit MainFrameAccessible(MainForm* form) : QAccessibleWidget(form, QAccessible::Window) {}

  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << Utf8(kMenuOtherTask);
  }
  QString localizedActionName(const QString& name) const override {
    return name == Utf8(kMenuOtherTask) ? name : QAccessibleWidget::localizedActionName(name);
  }
  void doAction(const QString& name) override {
    if (name != Utf8(kMenuOtherTask)) {
      QAccessibleWidget::doAction(name);
      return;
    }
    // After the bus has its answer; and never behind a modal box, which
    // stops keys and clicks but not an action.
    auto* form = static_cast<MainForm*>(widget());
    QMetaObject::invokeMethod(
        form,
        [form] {
          if (!BehindModal(form)) form->ShowTask();
        },
        Qt::QueuedConnection);
  }
};

QAccessibleInterface* FrameAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String(MainForm::staticMetaObject.className())) return nullptr;
  return new MainFrameAccessible(static_cast<MainForm*>(object));
}

}  // namespace

QString WindowCaption(const QString& publisherUrl) {
  const QString title = Utf8(kTitle);
  return publisherUrl.isEmpty() ? title : publisherUrl + QStringLiteral("  ") + title;
}

MainForm::MainForm(NumberFormat format, QWidget* parent)
    : QWidget(parent), m_logic(*this, std::move(format)) {
  InstallAccessibleInterfaces();
  QAccessible::installFactory(&FrameAccessible);
  setFixedSize(ToPixels(kClientArea).size());
  setWindowTitle(WindowCaption(Utf8(kHomepageUrl)));
  setFont(WindowFont());

  // The controls, then their focus chain; the notice after them all, so that
  // it lies on top.
  CreateLabels();
  CreateOptions();
  CreateCells();
  CreateCommands();
  CreateDescription();
  ChainTabOrder();
  Text1[0]->setFocus();
  CreateNoticeAndAnnouncer();
  ConnectControls();
}

void MainForm::CreateLabels() {
  for (int i = 0; i < kLabelCount; ++i) {
    auto* label = new QLabel(Utf8(kLabelCaptions[i]), this);
    label->setGeometry(ToPixels(kLabels[i].place));
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    FixColours(label, ToColor(kLabelBack), {QPalette::Window}, {QPalette::WindowText});
    // A column's head shows a letter ("Sок" would be read as two words); it
    // is heard as the quantity's name.
    label->setAccessibleName(
        i == 0 ? label->text()
               : QString::fromStdString(QuantityName(static_cast<Quantity>(i - 1))));
    Label1[i] = label;
  }
}

void MainForm::CreateOptions() {
  m_optionGroup = new QButtonGroup(this);
  for (int k = 0; k < kVariantCount; ++k) {
    auto* option = new QRadioButton(Utf8(kOptionCaptions[k]), this);
    option->setGeometry(ToPixels(OptionPlace(k)));
    option->setAutoFillBackground(true);
    // Buttons fill with the Button role; the caption is drawn in WindowText.
    FixColours(option, ToColor(kOptionBack), {QPalette::Window, QPalette::Button},
               {QPalette::WindowText, QPalette::ButtonText});
    option->setAccessibleName(option->text());
    option->setAccessibleDescription(QString::fromStdString(OptionGivens(k)));
    // A serif font wider than Times would push the digit under the grid.
    FitOptionCaption(option, ToPixels(CellPlace(CellIndex(k, Quantity::R))).left() - option->x());
    m_optionGroup->addButton(option, k);
    Option1[k] = option;
  }
  Option1[0]->setChecked(true);
}

void MainForm::CreateCells() {
  auto* keypadPeriod = new KeypadPeriod(this);
  const QString typingHint =
      Utf8(kTypeANumber).arg(QString::fromStdString(TypingExample(m_logic.Format())));
  QFont cellFont = WindowFont();
  cellFont.setWeight(QFont::Bold);
  for (int cell = 0; cell < kCellCount; ++cell) {
    auto* text = new ValueCell(cellFont, this);
    text->setGeometry(ToPixels(CellPlace(cell)));
    // Result cells are disabled, so their menu is opened here, for all cells.
    text->installEventFilter(this);
    text->setAccessibleName(QString::fromStdString(CellName(cell)));
    if (IsResultCell(cell)) {
      // Disabled for good, yet its text must stay as readable as a given's.
      text->setEnabled(false);
      FixColours(text, ToColor(kResultCellBack), {QPalette::Base}, {QPalette::Text});
      text->setSpokenDescription(Utf8(ResultFormulaWords(cell)));
      text->setToolTip(Utf8(ResultFormula(cell)));
    } else {
      // For the eye only: a screen reader would say it at every visit.
      text->setToolTip(typingHint);
      text->installEventFilter(keypadPeriod);
      // The user's own change answers a note about the cell.
      connect(text, &QLineEdit::textEdited, this, [this, cell] { ForgetNote(cell); });
    }
    connect(text, &QLineEdit::returnPressed, this, [this, cell] { Text2ReturnPressed(cell); });
    Text2[cell] = text;
  }
}

void MainForm::CreateCommands() {
  m_commandGroup = new QButtonGroup(this);
  m_commandGroup->setExclusive(false);
  for (int i = 0; i < kCommandCount; ++i) {
    const CommandPlace& row = kCommands[i];
    auto* command = new ColourButton(Utf8(kCommandCaptions[i]), this);
    command->setGeometry(ToPixels(row.place));
    FitButtonCaption(command);
    FixColours(command, ToColor(row.back), {QPalette::Button}, {QPalette::ButtonText});
    command->setAccessibleName(command->text());
    // Enter on a focused button presses it, as Space does.
    command->setAutoDefault(true);
    m_commandGroup->addButton(command, i);
    Command1[i] = command;
  }
}

void MainForm::CreateDescription() {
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
  Text1[0] = description;
}

void MainForm::ChainTabOrder() {
  // Focus order follows the tab indexes of the tables; the labels take no focus.
  std::vector<std::pair<int, QWidget*>> tabOrder;
  for (int k = 0; k < kVariantCount; ++k) tabOrder.emplace_back(kOptionTabIndex[k], Option1[k]);
  for (int cell = 0; cell < kCellCount; ++cell) {
    tabOrder.emplace_back(CellTabIndex(cell), Text2[cell]);
  }
  for (int i = 0; i < kCommandCount; ++i) tabOrder.emplace_back(kCommands[i].tabIndex, Command1[i]);
  tabOrder.emplace_back(kDescriptionTabIndex, Text1[0]);
  std::sort(tabOrder.begin(), tabOrder.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < tabOrder.size(); ++i) {
    setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
  }
}

void MainForm::CreateNoticeAndAnnouncer() {
  // Over the grid, never over the buttons; made last so that it lies on top.
  m_notice = new NoticeBalloon(this);
  m_announcer = new Announcer(this);
}

void MainForm::ConnectControls() {
  // Esc puts the notes away; the window has nothing else to cancel.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &MainForm::ForgetNotes);

  connect(m_optionGroup, &QButtonGroup::idClicked, this, &MainForm::Option1Click);
  // An assistive tool toggles an option without clicking it. A click
  // toggles first and has selected the variant by the time this runs.
  connect(m_optionGroup, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
    if (!checked) return;
    QMetaObject::invokeMethod(
        this,
        [this, index] {
          if (Option1.at(index)->isChecked() && index != m_logic.CurrentVariant()) {
            Option1Click(index);
          }
        },
        Qt::QueuedConnection);
  });
  connect(m_commandGroup, &QButtonGroup::idClicked, this, &MainForm::Command1Click);
  connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
          &MainForm::ShowSolution);
  connect(new QShortcut(QKeySequence(Qt::Key_F2), this), &QShortcut::activated, this,
          &MainForm::ShowTask);
}

MainForm::~MainForm() = default;

void MainForm::OnLoad() { m_logic.OnLoad(); }

std::string MainForm::GetCellText(int cell) const {
  return PlainTypedText(ShownText(cell)).toStdString();
}

QString MainForm::ShownText(int cell) const {
  return cell == m_heldCell ? m_heldText : Text2.at(cell)->text();
}

void MainForm::SetCellText(int cell, std::string_view text) {
  const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  ForgetNote(cell);
  // A screen reader says the focused cell's new text at once: after the
  // command's result.
  if (m_holding && Text2.at(cell)->hasFocus()) {
    m_heldCell = cell;
    m_heldText = shown;
    return;
  }
  WriteCell(cell, shown);
}

void MainForm::WriteCell(int cell, const QString& shown) {
  ValueCell* edit = Text2.at(cell);
  edit->ShowWritten(shown);
  // A number wider than its cell shows its leading digits, not its tail.
  edit->setCursorPosition(0);
  // A disabled result cell cannot be scrolled: its tooltip has all of it.
  if (const char* formula = ResultFormula(cell)) {
    const QString f = Utf8(formula);
    edit->setToolTip(shown.isEmpty() ? f : ResultToolTip(f, shown));
  }
}

FormView::CellEdits MainForm::GetCellEdits(int cell) const {
  const ValueCell* edit = Text2.at(cell);
  return {edit->edited(), edit->cut()};
}

void MainForm::SetCellLocked(int cell, bool locked) {
  ValueCell* edit = Text2.at(cell);
  edit->setReadOnly(locked);
  // A cell the keyboard cannot type into is no Tab stop, which would only
  // hold a keyboard user up; a click still gives it the focus.
  edit->setFocusPolicy(locked ? Qt::ClickFocus : Qt::StrongFocus);
}

void MainForm::SelectOption(int option) {
  // The form logic selects; that is no user's choice to answer.
  const QSignalBlocker blocker(m_optionGroup);
  Option1.at(option)->setChecked(true);
}

void MainForm::ReportFault(CalculationFault fault) {
  // The box says the fault first, once: the notes and the focused cell's new
  // text wait until it is closed, and the command ends (Release).
  const int cell = m_logic.FaultCell();
  const FaultReport report =
      FaultReportFor(fault, m_logic.CurrentVariant(), cell, GetCellText(cell), m_logic.Format());
  if (!m_faultBox) {
    m_faultBox =
        new QMessageBox(QMessageBox::Warning, Utf8(kFaultTitle), QString(), QMessageBox::Ok, this);
    QAbstractButton* ok = m_faultBox->button(QMessageBox::Ok);
    ok->setText(Utf8(kFaultButton));
    ok->setAccessibleName(Utf8(kFaultButton));
    m_faultBox->setEscapeButton(ok);
  }
  m_faultBox->setText(QString::fromStdString(report.text));
  // Behind its button: a screen reader reads a box's labels in full on opening.
  m_faultBox->setDetailedText(QString::fromStdString(report.details));
  // The box says the fault itself, once: no announcement before it. A screen
  // reader reads its label by its name; newer Orca reads an alert's labels
  // only where they take no focus, and Qt gives this one click focus, for
  // selecting its text with the mouse.
  if (auto* label = m_faultBox->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
    label->setAccessibleName(QString::fromStdString(report.spoken));
    label->setFocusPolicy(Qt::NoFocus);
  }
  m_faultBox->exec();
}

void MainForm::NoteGiven(int cell, std::string_view note) {
  const QString text = QString::fromUtf8(note.data(), static_cast<qsizetype>(note.size()));
  m_notes.at(cell) = text;
  DescribeCell(cell);
  ShowNotes();
}

void MainForm::DescribeCell(int cell) {
  // A screen reader finds the note with the cell, after the balloon is gone;
  // a result cell's formula stays before it.
  QString description =
      QString::fromStdString(SpokenForm(m_notes.at(cell).toStdString(), m_logic.Format()));
  if (const char* words = ResultFormulaWords(cell)) {
    description =
        description.isEmpty() ? Utf8(words) : Utf8(words) + QStringLiteral(". ") + description;
  }
  Text2.at(cell)->setSpokenDescription(description);
}

QLabel* MainForm::notice() const { return m_notice; }

void MainForm::ForgetNote(int cell) {
  if (m_notes.at(cell).isEmpty()) return;
  m_notes.at(cell).clear();
  DescribeCell(cell);
  ShowNotes();
}

void MainForm::ForgetNotes() {
  for (int cell = 0; cell < kCellCount; ++cell) ForgetNote(cell);
}

void MainForm::ShowNotes() {
  // A calculation notes both givens, then the fault or the results: the
  // balloon is shown once, when it is done, and so spoken once.
  if (m_holding) {
    m_notesHeld = true;
    return;
  }
  QStringList notes;
  for (const QString& note : m_notes) {
    if (!note.isEmpty()) notes << note;
  }
  if (notes.isEmpty()) {
    m_notice->hide();
    return;
  }
  // The other rows are empty while this one is open: the note may cover them.
  const int variant = m_logic.CurrentVariant();
  // The options' right edge overlaps the grid's first column by a pixel.
  const QRect row = Text2[CellIndex(variant, Quantity::R)]
                        ->geometry()
                        .united(Text2[CellIndex(variant, Quantity::V)]->geometry())
                        .adjusted(1, 0, 0, 0);
  const QRect grid = Text2.front()->geometry().united(Text2.back()->geometry());
  const QString shown = notes.join(QLatin1Char('\n'));
  m_notice->setSpokenText(QString::fromStdString(
      SpokenForm(notes.join(QLatin1Char(' ')).toStdString(), m_logic.Format())));
  m_notice->ShowBy(row, grid, shown);
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ContextMenu) {
    const auto found = std::find(Text2.begin(), Text2.end(), watched);
    if (found != Text2.end()) {
      ShowCellMenu(static_cast<int>(found - Text2.begin()),
                   static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void MainForm::ShowCellMenu(int cell, const QPoint& globalPos) {
  const int first = CellIndex(CellVariant(cell), Quantity::R);
  const bool rowHasText =
      std::any_of(Text2.begin() + first, Text2.begin() + first + kQuantityCount,
                  [](const QLineEdit* edit) { return !edit->text().isEmpty(); });
  const CellMenuActions actions{
      [this, cell] { QGuiApplication::clipboard()->setText(RowText(cell)); },
      [this] { ShowSolution(); }, [this] { ShowTask(); }, rowHasText};
  const auto menu = CreateCellMenu(Text2.at(cell), IsResultCell(cell), this, actions);
  menu->exec(globalPos);
}

QString MainForm::RowText(int cell) const {
  const int first = CellIndex(CellVariant(cell), Quantity::R);
  std::array<QString, kQuantityCount> row;
  for (int q = 0; q < kQuantityCount; ++q) row[q] = Text2.at(first + q)->text();
  return RowClipboardText(row);
}

void MainForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The description has its final width by now, yet lays out its lines only
  // as they are painted, so its scroll bar would be painted first with too
  // short a range and again at once. Laying out every line first gives it the
  // final range before the first paint. Each line keeps its shaped glyphs,
  // which a layout otherwise drops, so that painting does not shape it again.
  QTextDocument* document = Text1[0]->document();
  QAbstractTextDocumentLayout* layout = document->documentLayout();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    block.layout()->setCacheEnabled(true);
    layout->blockBoundingRect(block);
  }
}

void MainForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToColor(kFormBack));
}

void MainForm::ShowSolution() {
  if (!m_solution) {
    m_solution = new SolutionWindow(this);
    connect(m_solution, &SolutionWindow::taskRequested, this, &MainForm::ShowTask);
    connect(m_solution, &SolutionWindow::unitChosen, this, [this](LengthUnit unit) {
      m_solutionUnit = unit;
      // The grid follows the unit where it still shows the last calculation.
      m_logic.ChooseUnit(unit);
      RefreshSolution();
    });
    // Room for the window's frame too, as large as the main window's.
    const QSize frame = frameGeometry().size() - size();
    const QRect available =
        screen()->availableGeometry().adjusted(0, 0, -frame.width(), -frame.height());
    const QRect place =
        SolutionPlace(m_solution->size(), m_solution->minimumSize(), frameGeometry(), available);
    m_solution->resize(place.size());
    // Wayland places windows itself; elsewhere it opens beside the grid.
    m_solution->move(place.topLeft());
  }
  m_solution->show();
  RefreshSolution();  // before its first paint
  m_solution->raise();
  m_solution->activateWindow();
}

void MainForm::ShowTask() {
  if (!m_task) m_task = new TaskWindow(m_logic.Format(), this);
  m_task->show();
  m_task->raise();
  m_task->activateWindow();
}

void MainForm::RefreshSolution() {
  // An open solution follows the grid: a new result, or what to do instead.
  if (!m_solution || !m_solution->isVisible()) return;
  const auto& attempt = m_logic.LastAttempt();
  // The unit the solution is in: the row's, which is the chosen one where
  // there is a choice.
  m_solution->SetUnit(attempt ? attempt->unit : m_solutionUnit);
  if (attempt) {
    // The exact answers come from a module, loaded with the first solution.
    const auto exact =
        reinterpret_cast<RationalSolver>(ModuleFunction(kExactModule, kExactFunction));
    m_solution->ShowSolution(SchoolSolutionLines(attempt->variant, attempt->givens, attempt->unit,
                                                 m_logic.Format(), exact));
  } else {
    m_solution->ShowLines(NoSolutionLines());
  }
}

void MainForm::Option1Click(int index) {
  // Modality stops clicks, not an assistive tool's press: refused as a click.
  if (BehindModal(this)) {
    // The press is refused; the checked option stays the variant's.
    Option1.at(m_logic.CurrentVariant())->setChecked(true);
    return;
  }
  m_logic.OnOptionClick(index);
  RefreshSolution();
  TellResults();
}

void MainForm::Command1Click(int index) {
  if (BehindModal(this)) return;
  // The result is the first thing a screen reader hears of the command.
  m_holding = true;
  m_logic.OnCommandClick(index);
  if (index == static_cast<int>(Command::Calculate)) TellResults();
  if (index == static_cast<int>(Command::Clear)) {
    TellResults();
    m_announcer->Announce(Utf8(kTableCleared));
  }
  Release();
  RefreshSolution();
}

void MainForm::Release() {
  m_holding = false;
  if (m_heldCell >= 0) {
    const int cell = std::exchange(m_heldCell, -1);
    WriteCell(cell, std::exchange(m_heldText, {}));
  }
  // After the fault's box is closed, or after the results are told.
  if (std::exchange(m_notesHeld, false)) ShowNotes();
}

void MainForm::TellResults() {
  const auto& last = m_logic.LastCalculation();
  QString told;
  if (last) {
    // In the numbers of speech, whatever the cells' regional format.
    told = QString::fromStdString(ResultsAnnouncement(last->results));
    m_announcer->Announce(told + QLatin1Char(' ') + Utf8(kSolutionHint));
  }
  // Read again at any time with the variant's option. Set only where it
  // changes: Qt 6.4 tells a change with the object in place of the text,
  // which Orca 43 fails on when that option has the focus.
  for (int k = 0; k < kVariantCount; ++k) {
    const QString givens = QString::fromStdString(OptionGivens(k));
    const QString wanted =
        last && last->variant == k ? Utf8(kGivensThenResults).arg(givens, told) : givens;
    if (Option1[k]->accessibleDescription() != wanted) Option1[k]->setAccessibleDescription(wanted);
  }
}

void MainForm::Text2ReturnPressed(int index) {
  // Only a cell the user can type into calculates; a locked one refuses.
  if (Text2.at(index)->isReadOnly()) return;
  Command1Click(static_cast<int>(Command::Calculate));
}

}  // namespace velmira
