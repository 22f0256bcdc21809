// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/task/task_window.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextDocument>
#include <utility>

#include "ui/form/given_reading.h"
#include "ui/form/solution/exact_module.h"
#include "ui/form/solution/spoken_form.h"
#include "ui/form/task/task_form_texts.h"
#include "ui/form/task/task_quantity_texts.h"
#include "ui/form/texts.h"
#include "ui/window/a11y/announcer.h"
#include "ui/window/behind_modal.h"
#include "ui/window/keypad_period.h"
#include "ui/window/notice_balloon.h"
#include "ui/window/program_module.h"
#include "ui/window/solution/cylinder_drawing.h"
#include "ui/window/solution/printed_solution.h"
#include "ui/window/solution/solution_lines.h"
#include "ui/window/typed_text.h"
#include "ui/window/value_cell.h"
#include "ui/window/window_font.h"

namespace velmira {
namespace {

// Builds the dialog where a task is typed in and its solution shown, and gives the form object
// m_form a plain interface to the widgets. Buttons go to Calculate and Clear, which hand over to
// m_form; getters and setters pass texts and ticks as UTF-8 strings and bools, and ShowReport puts
// a result on the screen. Notes about fields live in m_notes, from which one shared balloon is
// rebuilt after each change. The lines last reported stay in m_solution, the source for both
// copying and printing.
QString Utf8(const char* text) { return QString::fromUtf8(text); }
QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What a screen reader calls a field: "радиус R", "диагонал на осното
// сечение голямо D".
QString FieldName(TaskQuantity q) {
  const TaskQuantityTexts& texts = TextsOf(q);
  return Utf8(texts.name) + QLatin1Char(' ') + Utf8(texts.spokenLetter);
}

// What the eye reads beside it: "Радиус R", with the letter as written.
QString FieldCaption(TaskQuantity q) {
  const TaskQuantityTexts& texts = TextsOf(q);
  QString name = Utf8(texts.name);
  // Needs a name that is not empty, as it writes to the first character.
  name[0] = name[0].toUpper();
  return name + QLatin1Char(' ') + Utf8(texts.letter);
}

// The drawing above the solution's lines, and the least room for the lines.
constexpr int kTaskDrawingMinimum = 200;
// With the least height of the lines, the right column needs at least 200 + 160 = 360 pixels
// besides the spacing. Past 240 the drawing stops growing and the extra height goes to the lines.
constexpr int kTaskDrawingMaximum = 240;
constexpr int kTaskLinesHeight = 160;

}  // namespace

// m_form gets a reference to the window while no widget exists yet, so nothing may be called back
// through it until the fields, lines, balloon and announcer below are made. It must still be
// initialized before CreateFields, which asks it for the number format.
TaskWindow::TaskWindow(NumberFormat format, QWidget* parent)
    : QDialog(parent), m_form(*this, std::move(format)) {
  setWindowTitle(Utf8(kTaskTitle));
  setFont(WindowFont());

  auto* intro = new QLabel(Utf8(kTaskIntro), this);
  intro->setWordWrap(true);
  // A screen reader reads it on opening: its colon, quotes and semicolon
  // would be said as words.
  intro->setAccessibleName(Utf8(SpokenForm(kTaskIntro, SpokenNumberFormat())));

  // Made in the order of the focus chain: row by row, field then its mark.
  CreateFields();

  m_calculate = new QPushButton(Utf8(kTaskCalculate), this);
  m_clear = new QPushButton(Utf8(kTaskClear), this);
  // Enter in a field calculates; on "Изчисти" it clears.
  m_calculate->setDefault(true);

  m_outcome = new QLabel(this);
  m_outcome->setWordWrap(true);
  m_outcome->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Takes no room in the layout until ShowReport has an outcome to show.
  m_outcome->hide();
  m_lines = new SolutionLines(this);
  m_lines->setAccessibleName(Utf8(kTaskSolutionName));
  m_lines->setWordWrap(true);
  m_lines->setUniformItemSizes(false);
  m_lines->setResizeMode(QListView::Adjust);
  m_lines->setTextElideMode(Qt::ElideNone);
  m_lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_lines->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  m_lines->setMinimumWidth(320);
  m_drawing = new CylinderDrawing(this);
  // Room for the solution's lines below it.
  m_drawing->setMinimumHeight(kTaskDrawingMinimum);
  m_drawing->setMaximumHeight(kTaskDrawingMaximum);
  m_lines->setMinimumHeight(kTaskLinesHeight);
  m_copy = new QPushButton(Utf8(kCopySolution), this);
  // Not auto-default, like the two buttons after it, so that focus on them does not take the
  // default away from m_calculate. m_clear keeps the auto-default of dialog buttons, which is why
  // Enter on it clears.
  m_copy->setAutoDefault(false);
  m_print = new QPushButton(Utf8(kPrintSolution), this);
  // Without its "…", which a voice may read aloud.
  m_print->setAccessibleName(Utf8(SpokenForm(kPrintSolution, SpokenNumberFormat())));
  m_print->setAutoDefault(false);
  auto* close = new QPushButton(Utf8(kTaskClose), this);
  close->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_calculate);
  buttons->addWidget(m_clear);
  buttons->addStretch(1);
  buttons->addWidget(m_copy);
  buttons->addWidget(m_print);
  buttons->addWidget(close);
  auto* right = new QVBoxLayout;
  right->addWidget(m_outcome);
  right->addWidget(m_drawing);
  right->addWidget(m_lines, 1);
  auto* columns = new QHBoxLayout;
  // No stretch for the fields: the width gained when the window grows goes to the drawing and the
  // lines.
  columns->addLayout(m_grid);
  columns->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addLayout(columns, 1);
  layout->addLayout(buttons);

  // Over the fields; made last so that it lies on top.
  m_notice = new NoticeBalloon(this);
  m_announcer = new Announcer(this);

  connect(m_calculate, &QPushButton::clicked, this, &TaskWindow::Calculate);
  connect(m_clear, &QPushButton::clicked, this, &TaskWindow::Clear);
  connect(close, &QPushButton::clicked, this, &TaskWindow::reject);
  connect(m_copy, &QPushButton::clicked, this,
          [this] { CopySolution(this, PlainText(), m_announcer); });
  connect(m_print, &QPushButton::clicked, this,
          [this] { PrintSolution(this, [this] { return PrintedDocument(); }); });

  // Run last, since the methods that work on this window use m_fields, m_lines, m_notice and
  // m_announcer, which are all set by now.
  m_form.Clear();
  m_fields.front()->setFocus();
}

TaskWindow::~TaskWindow() = default;

// Fills the grid from the top: one row per quantity with label, field and "sought" box, then the
// relation, then the check boxes. With n quantities the relation is in row n and the first check
// box in row n + 1. Creates m_grid as well, so it must run before the constructor lays out the
// columns.
void TaskWindow::CreateFields() {
  auto* keypadPeriod = new KeypadPeriod(this);
  const QString typingHint =
      Utf8(kTypeANumber).arg(QString::fromStdString(TypingExample(m_form.Format())));
  QFont fieldFont = WindowFont();
  fieldFont.setWeight(QFont::Bold);
  m_grid = new QGridLayout;
  // The span is in grid columns: 1 for a quantity, leaving column 2 to its check box, and 2 for
  // the relation, which has none and reaches across both.
  const auto addField = [&](int row, const QString& caption, const QString& name, int span) {
    auto* field = new ValueCell(fieldFont, this);
    field->setAccessibleName(name);
    field->installEventFilter(keypadPeriod);
    // The user's own change answers a note about the field.
    connect(field, &QLineEdit::textEdited, this, [this, field] { ForgetNote(field); });
    auto* label = new QLabel(caption, this);
    label->setBuddy(field);
    m_grid->addWidget(label, row, 0);
    m_grid->addWidget(field, row, 1, 1, span);
    return field;
  };
  for (std::size_t i = 0; i < kTaskQuantityCount; ++i) {
    // The enum's value serves as the grid row and as the index into m_fields and m_sought, so the
    // quantities must be numbered from 0 without gaps.
    const auto q = static_cast<TaskQuantity>(i);
    ValueCell* field = addField(static_cast<int>(i), FieldCaption(q), FieldName(q), 1);
    // For the eye only: a screen reader would say it at every visit.
    field->setToolTip(typingHint);
    m_fields[i] = field;
    auto* sought = new QCheckBox(Utf8(kSoughtCaption), this);
    sought->setAccessibleName(Utf8(kSoughtName).arg(FieldName(q)));
    m_grid->addWidget(sought, static_cast<int>(i), 2);
    m_sought[i] = sought;
  }
  const int relationRow = static_cast<int>(kTaskQuantityCount);
  QString relationCaption = Utf8(kRelationCaption);
  // Capitalized for the eye; the accessible name below keeps the caption as it is written in the
  // texts.
  relationCaption[0] = relationCaption[0].toUpper();
  m_relation = addField(relationRow, relationCaption, Utf8(kRelationCaption), 2);
  m_relation->setPlaceholderText(Utf8(kRelationHint));
  m_relation->setToolTip(Utf8(kRelationHint));
  for (int c = 0; c < kTaskCheckCount; ++c) {
    auto* check = new QCheckBox(Utf8(kTaskCheckCaptions.at(static_cast<std::size_t>(c))), this);
    check->setAccessibleName(check->text());
    m_grid->addWidget(check, relationRow + 1 + c, 0, 1, 3);
    m_checks.at(static_cast<std::size_t>(c)) = check;
  }
  m_grid->setColumnMinimumWidth(1, 140);
  // The empty row below the last check box takes the spare height, which keeps the rows above
  // close together.
  m_grid->setRowStretch(relationRow + 1 + kTaskCheckCount, 1);
}

std::string TaskWindow::GetFieldText(TaskQuantity q) const {
  return PlainTypedText(field(q)->text()).toStdString();
}

// setText does not emit textEdited, so the note that typing would have dropped is dropped here by
// hand.
void TaskWindow::SetFieldText(TaskQuantity q, std::string_view text) {
  ValueCell* edit = field(q);
  edit->setText(Utf8(text));
  ForgetNote(edit);
  // A number wider than its field shows its leading digits, not its tail.
  edit->setCursorPosition(0);
}

bool TaskWindow::IsSought(TaskQuantity q) const { return soughtBox(q)->isChecked(); }
void TaskWindow::SetSought(TaskQuantity q, bool sought) { soughtBox(q)->setChecked(sought); }

std::string TaskWindow::GetRelationText() const {
  return PlainTypedText(m_relation->text()).toStdString();
}

void TaskWindow::SetRelationText(std::string_view text) {
  m_relation->setText(Utf8(text));
  ForgetNote(m_relation);
}

bool TaskWindow::IsChecked(TaskCheck check) const { return checkBox(check)->isChecked(); }
void TaskWindow::SetChecked(TaskCheck check, bool checked) { checkBox(check)->setChecked(checked); }

// A second note on the same field replaces the first, so a field has one note at most.
void TaskWindow::NoteField(TaskQuantity q, std::string_view note) {
  ValueCell* edit = field(q);
  m_notes[edit] = Utf8(note);
  // A screen reader finds the note with the field, after the balloon is gone.
  edit->setSpokenDescription(m_notes[edit]);
  ShowNotes();
}

void TaskWindow::NoteRelation(std::string_view note) {
  m_notes[m_relation] = Utf8(note);
  m_relation->setSpokenDescription(m_notes[m_relation]);
  ShowNotes();
}

// Each call erases the entry it is given, so the loop takes the first one afresh every time and
// ends when the map is empty. Iterating over m_notes instead would step on from an erased entry.
void TaskWindow::ForgetNotes() {
  while (!m_notes.empty()) ForgetNote(m_notes.begin()->first);
}

void TaskWindow::ForgetNote(ValueCell* edit) {
  // Runs at every keystroke in a field; with no note to remove, it leaves the balloon alone.
  if (m_notes.erase(edit) == 0) return;
  edit->setSpokenDescription({});
  ShowNotes();
}

// Rebuilds the balloon from m_notes. It walks the fields, not the map, whose keys are pointers and
// say nothing of the order on the screen. With notes on the second and fourth fields, the balloon
// goes by the second and holds both texts, a line each.
void TaskWindow::ShowNotes() {
  // By the first field with a note, in the fields' order.
  ValueCell* first = nullptr;
  QStringList notes;
  for (ValueCell* edit : m_fields) {
    if (const auto found = m_notes.find(edit); found != m_notes.end()) {
      if (!first) first = edit;
      notes << found->second;
    }
  }
  // The relation is not in m_fields and stands below them, so it is looked up separately and last.
  if (const auto found = m_notes.find(m_relation); found != m_notes.end()) {
    if (!first) first = m_relation;
    notes << found->second;
  }
  if (!first) {
    m_notice->hide();
    return;
  }
  // The area from the first quantity's field down to the relation. Fields and balloon are all
  // children of this dialog, so their geometries share its coordinates.
  const QRect fields = m_fields.front()->geometry().united(m_relation->geometry());
  m_notice->ShowBy(first->geometry(), fields, notes.join(QLatin1Char('\n')));
}

QLabel* TaskWindow::notice() const { return m_notice; }

// Everything from the earlier report is replaced, also by an empty one: the outcome is hidden and
// the list cleared. m_solution is set together with the list, so that what is copied or printed
// matches what is shown.
void TaskWindow::ShowReport(const TaskReport& report) {
  m_outcome->setText(Utf8(report.outcome));
  m_outcome->setVisible(!report.outcome.empty());
  m_solution = report.lines;
  m_drawing->ShowTask(report.picture);
  m_lines->ClearLines();
  for (const SolutionLine& line : report.lines) AddSolutionLine(m_lines, line);
  // Starts at the first line, so that a keyboard user entering the list has a current line to move
  // from.
  if (m_lines->count() > 0) m_lines->setCurrentRow(0);
  if (!report.announcement.empty()) m_announcer->Announce(Utf8(report.announcement));
}

QString TaskWindow::PlainText() const { return PlainLines(m_solution); }

// Takes the drawing from the live widget, so the sheet carries the picture of the last report
// along with its lines.
std::unique_ptr<QTextDocument> TaskWindow::PrintedDocument() const {
  return Worksheet(font(), Utf8(kTaskTitle), *m_drawing, LinesHtml(m_solution));
}

void TaskWindow::Calculate() {
  // A button can be pressed through the accessibility interface even while a modal box, such as
  // the print dialog, is open over this window; the task must not change beneath it. Clear and
  // reject refuse for the same reason.
  if (BehindModal(this)) return;
  // The exact forms come from a module, loaded with the first task solved.
  const auto exact =
      reinterpret_cast<ExactEvaluator>(ModuleFunction(kExactModule, kExactTaskFunction));
  m_form.Calculate(exact);
}

void TaskWindow::Clear() {
  if (BehindModal(this)) return;
  m_form.Clear();
  // Back to the first field, ready for the next task to be typed.
  m_fields.front()->setFocus();
}

// Escape and the title bar's close button come here too, through QDialog, so refusing here covers
// every usual way of closing the dialog.
void TaskWindow::reject() {
  if (BehindModal(this)) return;
  QDialog::reject();
}

}  // namespace velmira
