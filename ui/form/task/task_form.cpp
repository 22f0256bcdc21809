// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/task/task_form.h"

#include <optional>
#include <utility>
#include <vector>

#include "ui/form/given_reading.h"
#include "ui/form/solution/school_solution.h"
#include "ui/form/solution/spoken_form.h"
#include "ui/form/task/task_form_texts.h"
#include "ui/form/task/task_quantity_texts.h"
#include "ui/form/task/task_solution.h"
#include "ui/form/task/task_texts.h"
#include "ui/form/texts.h"

namespace velmira {
namespace {

// Turns what a pupil typed about a cylinder into a solved task: the fields are read as exact
// givens, brought to one unit, joined with the typed relation and the ticked boxes, and passed to
// SolveTask. The results go back into the same fields, so m_written remembers the text the program
// put in each one, and the next calculation uses it to tell a result from a given. Calculate,
// WriteResult, EmptyResult and Clear must keep that record in step with the view. Reports pass
// through Spoken before they are shown, which adds what a screen reader says.
constexpr TaskQuantity QuantityAt(std::size_t index) { return static_cast<TaskQuantity>(index); }

// The power goes to ReadGiven with the quantity's letter, so that a typed unit can be read for a
// length, an area or a volume. Length leaves the switch and takes the final return.
int UnitPowerOf(QuantityKind kind) {
  switch (kind) {
    case QuantityKind::Area: return 2;
    case QuantityKind::Volume: return 3;
    case QuantityKind::Length: break;
  }
  return 1;
}

// A quantity of the grid measured in the same power of the unit, for the
// solution's statements of a given, which go by that power alone.
Quantity GridQuantityOfKind(QuantityKind kind) {
  switch (kind) {
    case QuantityKind::Area: return Quantity::S;
    case QuantityKind::Volume: return Quantity::V;
    case QuantityKind::Length: break;
  }
  return Quantity::R;
}

// "радиус R", "диагонал на осното сечение D": how a value is announced;
// the spoken form then says the letter as a pupil does ("голямо D").
std::string SaidName(TaskQuantity q) {
  const TaskQuantityTexts& texts = TextsOf(q);
  return std::string(texts.name) + " " + texts.letter;
}

// Joins notes with one space and puts none before the first, so an empty `notes` still tells
// noteGivens that there is nothing to show.
void AddNote(std::string& notes, const std::string& note) {
  if (!notes.empty()) notes.push_back(' ');
  notes.append(note);
}

// A line with a single plain text piece, enough for the fault messages and the empty state; worked
// lines come from TaskSolutionLines.
SolutionLine TextLine(LineRole role, std::string text) {
  SolutionLine line;
  line.role = role;
  line.pieces.push_back({TextPiece::Kind::Text, std::move(text)});
  return line;
}

// The report with what a screen reader says of it: its numbers written in
// `format`, said with a decimal comma, and no sign a voice reads aloud.
TaskReport Spoken(TaskReport report, const NumberFormat& format) {
  SetSpokenForms(report.lines, format);
  // The announcement has to be written in `format` up to here, because SpokenForm recognises
  // numbers by that format's separators: with a decimal point, "2.5" becomes "2,5". An empty
  // announcement stays empty.
  if (!report.announcement.empty()) report.announcement = SpokenForm(report.announcement, format);
  return report;
}

// One typed field on its way through Calculate. `exact` gets its power of ten once the common unit
// is known, and `note` collects remarks until noteGivens shows them.
struct Given {
  TaskQuantity quantity;
  SolutionGiven exact;
  std::string note;
};

}  // namespace

TaskForm::TaskForm(TaskView& view, NumberFormat format)
    : m_view(view), m_format(std::move(format)) {}

// Works in stages: read, convert, relate, solve, write. The returns before SolveTask leave
// m_outcome empty and write no result into a field, so a fault in the input never overwrites what
// the pupil typed.
void TaskForm::Calculate(ExactEvaluator exact) {
  m_outcome.reset();
  m_view.ForgetNotes();

  // The givens: every field the pupil typed into; a field still showing
  // what the program wrote is a result of the last calculation.
  std::vector<Given> givens;
  std::array<bool, kTaskQuantityCount> isGiven{};
  for (std::size_t i = 0; i < kTaskQuantityCount; ++i) {
    const TaskQuantity q = QuantityAt(i);
    const std::string text = m_view.GetFieldText(q);
    // The test compares text alone. If the program wrote 5 and the pupil types 5 again, it still
    // counts as a result; changed to 6 it becomes a given, its record is dropped below, and a
    // later 5 is then a given too.
    if (text.empty() || (m_written[i] && m_written[i]->text == text)) continue;
    const TaskQuantityTexts& texts = TextsOf(q);
    const GivenReading reading = ReadGiven(
        text, GivenSubject{texts.letter, texts.articled, UnitPowerOf(texts.kind)}, m_format);
    if (!reading.value) {
      const char* why = reading.value.fault() == CalculationFault::DivisionByZero
                            ? kGivenDividesByZero
                            : kGivenTooLarge;
      const std::string said = Fill(why, {texts.letter});
      if (!reading.note.empty()) m_view.NoteField(q, reading.note);
      // The same sentence serves as the outcome, the announcement and the only line; the picture
      // stays empty.
      m_view.ShowReport(Spoken({said, said, {TextLine(LineRole::Note, said)}, {}}, m_format));
      return;
    }
    isGiven[i] = true;
    m_written[i].reset();
    givens.push_back({q, {reading.exact, reading.written, reading.unit}, reading.note});
  }

  // Every given in one unit, the first one typed; the others converted.
  LengthUnit unit = LengthUnit::None;
  // Fields are visited in the order of TaskQuantity, so "first" means the first in that order, not
  // the first in time. If no given has a unit, `unit` stays None and nothing is converted.
  for (const Given& g : givens) {
    if (g.exact.typed.length != LengthUnit::None) {
      unit = g.exact.typed.length;
      break;
    }
  }
  TaskFacts facts;
  for (Given& g : givens) {
    const TaskQuantityTexts& texts = TextsOf(g.quantity);
    if (g.exact.typed.length != LengthUnit::None) {
      // The conversion is a power of ten, so the exact value is kept and only its exponent
      // changes. For an area in square metres with centimetres as the common unit, exponents 0 and
      // -2 give 2 · (0 - (-2)) = 4, that is a factor of 10⁴. A given typed without a unit skips
      // this and is taken as already in the common one.
      g.exact.exact.tenPower =
          g.exact.typed.power * (MetreExponent(g.exact.typed.length) - MetreExponent(unit));
      if (g.exact.exact.tenPower != 0 || g.exact.typed.symbol != nullptr) {
        AddNote(g.note, Fill(kNoteTaskUnit, {texts.letter,
                                             GivenStatement(GridQuantityOfKind(texts.kind), g.exact,
                                                            unit, m_format),
                                             UnitSuffix(Quantity::R, unit)}));
      }
    }
    // Must follow the conversion, since the shifted power of ten is part of the value; a number
    // that was readable as typed can still fail here.
    const Outcome<double> value = ValueOf(g.exact.exact);
    if (!value) {
      const std::string said = Fill(kGivenTooLarge, {texts.letter});
      m_view.ShowReport(Spoken({said, said, {TextLine(LineRole::Note, said)}, {}}, m_format));
      return;
    }
    facts.Given(g.quantity, value.value());
  }
  // Field notes are held back until an exit that has settled the fields; each of the later exits
  // calls this once, before showing its report.
  const auto noteGivens = [&] {
    for (const Given& g : givens) {
      if (!g.note.empty()) m_view.NoteField(g.quantity, g.note);
    }
  };

  // The relation as typed, then those the check boxes state.
  const std::string relationText = m_view.GetRelationText();
  const bool squareAxialSection = m_view.IsChecked(TaskCheck::SquareAxialSection);
  const bool squareDevelopment = m_view.IsChecked(TaskCheck::SquareDevelopment);
  std::optional<TaskRelation> typedRelation;
  if (!relationText.empty()) {
    const RelationReading relation = ReadRelation(relationText, m_format);
    // An unreadable relation stops the calculation, although the givens were fine: their notes are
    // still shown, and the picture is drawn from the givens and check boxes with no relation.
    if (!relation.relation) {
      noteGivens();
      m_view.NoteRelation(TextOf(relation.fault));
      const std::string said = Fill(kRelationUnread, {TextOf(relation.fault)});
      m_view.ShowReport(Spoken({said,
                                said,
                                {TextLine(LineRole::Note, said)},
                                PictureOf(isGiven, {}, squareAxialSection, squareDevelopment)},
                               m_format));
      return;
    }
    typedRelation = *relation.relation;
    facts.Related(*typedRelation);
  }
  if (squareAxialSection) facts.Related(kSquareAxialSection);
  if (squareDevelopment) facts.Related(kSquareDevelopment);

  const TaskOutcome outcome = SolveTask(facts);
  // Kept whatever the kind, so after this point m_outcome is also set for tasks that have no
  // cylinder.
  m_outcome = outcome;

  // What the task asks: the marked quantities, or all where none is marked.
  std::array<bool, kTaskQuantityCount> sought{};
  bool anySought = false;
  for (std::size_t i = 0; i < kTaskQuantityCount; ++i) {
    // A mark on a given field doesn't count. If R and H are given and only R is marked, anySought
    // stays false and every quantity except R and H is sought.
    sought[i] = !isGiven[i] && m_view.IsSought(QuantityAt(i));
    anySought = anySought || sought[i];
  }
  if (!anySought) {
    for (std::size_t i = 0; i < kTaskQuantityCount; ++i) sought[i] = !isGiven[i];
  }

  // The school solution, from the facts as the pupil gave them.
  TaskStatement statement;
  // Taken after the conversion loop, so the school solution sees the exact givens with their
  // powers of ten, while SolveTask worked from the doubles in `facts`.
  for (const Given& g : givens) statement.givens.push_back({g.quantity, g.exact});
  statement.relationText = relationText;
  statement.relation = typedRelation;
  statement.squareAxialSection = squareAxialSection;
  statement.squareDevelopment = squareDevelopment;
  statement.sought = sought;
  TaskReport report;
  report.lines = TaskSolutionLines(statement, unit, m_format, exact);
  report.picture = PictureOf(isGiven, typedRelation, squareAxialSection, squareDevelopment);

  if (outcome.kind != TaskOutcomeKind::Cylinders || outcome.cylinders.empty()) {
    for (std::size_t i = 0; i < kTaskQuantityCount; ++i) {
      // Results of an earlier calculation would otherwise stand beside givens they don't belong
      // to.
      if (!isGiven[i]) EmptyResult(QuantityAt(i));
    }
    // Facts are the givens plus the relations, both typed and ticked: two fields and one ticked
    // box make 3.
    const std::size_t count = givens.size() + facts.relations.size();
    switch (outcome.kind) {
      case TaskOutcomeKind::Dependent: report.outcome = kDependentFacts; break;
      case TaskOutcomeKind::NoCylinder: report.outcome = TextOf(outcome.reason); break;
      default:
        report.outcome = count == 0   ? kNoFacts
                         : count == 1 ? kOneFact
                                      : Fill(kTooManyFacts, {std::to_string(count)});
        break;
    }
    report.announcement = report.outcome;
    noteGivens();
    m_view.ShowReport(Spoken(report, m_format));
    return;
  }

  // The first cylinder in the fields; a second one in the outcome.
  const TaskValues& first = outcome.cylinders.front();
  std::string said;
  for (std::size_t i = 0; i < kTaskQuantityCount; ++i) {
    if (isGiven[i]) continue;
    if (!sought[i]) {
      // A quantity that is no longer sought loses its old result, so the fields show only givens
      // and what was asked for.
      EmptyResult(QuantityAt(i));
      continue;
    }
    WriteResult(QuantityAt(i), first[i]);
    if (!said.empty()) said += kSaidSeparator;
    // The value is read back from the field, so the announcement says exactly what the pupil finds
    // there.
    said += Fill(kSaidValue, {SaidName(QuantityAt(i)), m_view.GetFieldText(QuantityAt(i))});
  }
  if (outcome.cylinders.size() == 1) {
    report.announcement = said;
  } else {
    // The empty list was handled above and a single cylinder just before, so a second element
    // exists here. Its values never enter the fields and are formatted directly: `secondShown`
    // uses bare letters for the eye, `secondSaid` the full names for the voice.
    const TaskValues& second = outcome.cylinders.at(1);
    std::string secondSaid;
    std::string secondShown;
    for (std::size_t i = 0; i < kTaskQuantityCount; ++i) {
      if (!sought[i]) continue;
      const std::string value = FormatResult(second[i], m_format);
      if (!secondSaid.empty()) secondSaid += kSaidSeparator;
      secondSaid += Fill(kSaidValue, {SaidName(QuantityAt(i)), value});
      if (!secondShown.empty()) secondShown += kSaidSeparator;
      secondShown += std::string(TextsOf(QuantityAt(i)).letter) + " = " + value;
    }
    report.outcome = Fill(kTwoCylinders, {secondShown});
    report.announcement = std::string(kFirstCylinder) + ": " + said + ". " + kSecondCylinder +
                          ": " + secondSaid + ".";
  }
  // After the fields are written, so that the notes stay with their text.
  noteGivens();
  m_view.ShowReport(Spoken(report, m_format));
}

// Resets the records together with the fields, so that nothing typed afterwards is compared with
// an old result.
void TaskForm::Clear() {
  m_outcome.reset();
  m_view.ForgetNotes();
  for (std::size_t i = 0; i < kTaskQuantityCount; ++i) {
    m_view.SetFieldText(QuantityAt(i), {});
    m_view.SetSought(QuantityAt(i), false);
    m_written[i].reset();
  }
  m_view.SetRelationText({});
  // The cast relies on the check boxes being numbered from 0 without gaps up to kTaskCheckCount.
  for (int c = 0; c < kTaskCheckCount; ++c) m_view.SetChecked(static_cast<TaskCheck>(c), false);
  m_view.ShowReport(Spoken({{}, {}, {TextLine(LineRole::Note, kTaskNoSolution)}, {}}, m_format));
}

void TaskForm::WriteResult(TaskQuantity q, double value) {
  m_view.SetFieldText(q, FormatResult(value, m_format));
  // Records what the view returns rather than the string passed in, because Calculate later
  // compares against GetFieldText; if the view altered the text, the passed string would not match
  // and the result would be taken for a given.
  m_written[IndexOf(q)] = Written{m_view.GetFieldText(q)};
}

void TaskForm::EmptyResult(TaskQuantity q) {
  // Without a record the field isn't the program's to clear, so it is left alone.
  if (!m_written[IndexOf(q)]) return;
  m_view.SetFieldText(q, {});
  m_written[IndexOf(q)].reset();
}

}  // namespace velmira
