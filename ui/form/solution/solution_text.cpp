// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/solution/solution_text.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "calc/readable_number.h"
#include "calc/solution.h"
#include "ui/form/solution/solution_texts.h"
#include "ui/form/solution/spoken_form.h"
#include "ui/form/texts.h"

namespace velmira {
namespace {

// Turns the solver's recorded steps into display lines. WorkedSolutionLines runs the solver, then
// for each computed quantity has one LineWriter render the same step tree repeatedly, first with
// symbols and then with numbers, collapsing one more step per line. A step's operands can refer to
// other steps by index, so rendering starts at the last step and recurses down. The pieces must be
// complete before SetSpokenForms runs, because the spoken text is derived from them through
// PlainText.
class LineWriter {
 public:
  // Both arguments are kept as references, so they must outlive the writer.
  LineWriter(const WorkedQuantity& worked, const NumberFormat& format)
      : m_worked(worked), m_format(format) {}

  // The quantity's expression with the first `done` steps already carried
  // out; with `names`, its leaves are written as symbols, else as numbers.
  std::vector<TextPiece> Expression(std::size_t done, bool names) {
    m_pieces.clear();
    m_done = done;
    m_names = names;
    // The last step is the root of the expression. At least one step is required: with none, the
    // index would wrap around and at() would throw.
    WriteStep(m_worked.steps.size() - 1, /*operand=*/false);
    // Moving the member out avoids a copy; the clear() at the start of each call puts it back into
    // a known state.
    return std::move(m_pieces);
  }

 private:
  // A higher number binds tighter. A root ranks with single numbers and symbols, since its own bar
  // already groups what it covers.
  static int Precedence(Operation op) {
    switch (op) {
      case Operation::Add: return 1;
      case Operation::Multiply:
      case Operation::Divide: return 2;
      case Operation::SquareRoot: return 3;
    }
    return 3;
  }

  // Adjacent text is merged into one piece, so a new piece starts only at the beginning or after a
  // root marker. Number relies on this when it looks at the last character written.
  void Text(std::string_view text) {
    if (!m_pieces.empty() && m_pieces.back().kind == TextPiece::Kind::Text) {
      m_pieces.back().text.append(text);
    } else {
      m_pieces.push_back({TextPiece::Kind::Text, std::string(text)});
    }
  }

  // A negative operand stands in parentheses, unless it opens the expression
  // or a group or the regional format already writes it so; so does a divisor
  // written as a power of ten, a product itself.
  void Number(double value, bool operand, bool divisor) {
    const std::string text = FullNumber(value, m_format);
    const bool opens = m_pieces.empty() || (m_pieces.back().kind == TextPiece::Kind::Text &&
                                            m_pieces.back().text.ends_with('('));
    const bool wrap = (operand && !opens && !text.empty() && text.front() == '-') ||
                      (divisor && text.find(kTimesTenTo) != std::string::npos);
    if (wrap) Text("(");
    Text(text);
    if (wrap) Text(")");
  }

  // The precedence of what an operand writes, for its parentheses.
  int OperandPrecedence(const Operand& o) const {
    // A leaf, or a step already carried out, is written as a single symbol or number, so it ranks
    // highest and gets no grouping parentheses.
    if (o.source != Source::Step || static_cast<std::size_t>(o.index) < m_done) return 3;
    return Precedence(m_worked.steps.at(static_cast<std::size_t>(o.index)).operation);
  }

  void WriteOperand(const Operand& o, bool parenthesised, bool divisor = false) {
    if (parenthesised) Text("(");
    switch (o.source) {
      case Source::Step: WriteStep(static_cast<std::size_t>(o.index), true, divisor); break;
      case Source::Quantity:
        if (m_names) {
          Text(TextsOf(static_cast<Quantity>(o.index)).letter);
        } else {
          Number(o.value, true, divisor);
        }
        break;
      case Source::Pi: m_names ? Text(kPiSymbol) : Number(o.value, true, divisor); break;
      case Source::TwoPi: m_names ? Text(kTwoPiSymbol) : Number(o.value, true, divisor); break;
    }
    if (parenthesised) Text(")");
  }

  void WriteStep(std::size_t index, bool operand, bool divisor = false) {
    const Step& step = m_worked.steps.at(index);
    // A finished step is replaced by its stored result and its operands are not visited. This is
    // how a larger m_done shortens the line.
    if (index < m_done) {
      Number(step.result, operand, divisor);
      return;
    }
    if (step.operation == Operation::SquareRoot) {
      Text(kRoot);
      // The markers delimit what the bar covers, so the operand needs no parentheses of its own,
      // whatever its precedence.
      m_pieces.push_back({TextPiece::Kind::RootStart, {}});
      WriteOperand(step.left, false);
      m_pieces.push_back({TextPiece::Kind::RootEnd, {}});
      return;
    }
    const int precedence = Precedence(step.operation);
    // Written left to right, the right operand needs parentheses even at the
    // same precedence: they keep the solver's grouping, and its rounding.
    WriteOperand(step.left, OperandPrecedence(step.left) < precedence);
    switch (step.operation) {
      case Operation::Multiply: Text(kTimes); break;
      case Operation::Add: Text(kPlus); break;
      case Operation::Divide: Text(kDividedBy); break;
      case Operation::SquareRoot: break;
    }
    // For example, with V divided by the product of π and H, the right operand has precedence 2,
    // equal to the division's, so the line reads V ÷ (π · H). A product on the left of the
    // division would stay bare, because there the test is strictly less.
    WriteOperand(step.right, OperandPrecedence(step.right) <= precedence,
                 step.operation == Operation::Divide);
  }

  const WorkedQuantity& m_worked;
  const NumberFormat& m_format;
  std::vector<TextPiece> m_pieces;
  std::size_t m_done = 0;
  bool m_names = true;
};

// Extends the leading text piece where there is one, so the prefix and the expression stay a
// single run.
void Prefix(SolutionLine& line, const std::string& text) {
  if (!line.pieces.empty() && line.pieces.front().kind == TextPiece::Kind::Text) {
    line.pieces.front().text.insert(0, text);
  } else {
    line.pieces.insert(line.pieces.begin(), {TextPiece::Kind::Text, text});
  }
}

SolutionLine Line(LineRole role, std::string text) {
  return {role, {{TextPiece::Kind::Text, std::move(text)}}, 0.0, {}};
}

std::string Symbol(Quantity q) { return TextsOf(q).letter; }

}  // namespace

// There is no caller's format here, so the spoken forms use the one from SpokenNumberFormat.
std::vector<SolutionLine> NoSolutionLines() {
  std::vector<SolutionLine> lines{Line(LineRole::Heading, kNoSolutionHeading)};
  for (const char* text : kNoSolutionLines) lines.push_back(Line(LineRole::Note, text));
  SetSpokenForms(lines, SpokenNumberFormat());
  return lines;
}

std::vector<SolutionLine> WorkedSolutionLines(VariantIndex variant, double first, double second,
                                              const NumberFormat& format) {
  // Checked first because the variant later indexes kOptionCaptions.
  if (!IsVariant(variant)) return NoSolutionLines();
  const Outcome<WorkedSolution> solved = SolveCylinderSteps(variant, first, second);
  if (!solved) return NoSolutionLines();
  const WorkedSolution& worked = solved.value();
  const auto given = GivenQuantities(variant);

  std::vector<SolutionLine> lines;
  lines.push_back(Line(LineRole::Heading, std::string(kOptionCaptions[variant]) + kGivenAre +
                                              Symbol(given[0]) + kAnd + Symbol(given[1]) +
                                              kSoughtAre + Symbol(worked.computed[0].quantity) +
                                              kAnd + Symbol(worked.computed[1].quantity) + "."));
  for (const Quantity q : given) {
    lines.push_back(
        Line(LineRole::Given, Symbol(q) + kEquals + FullNumber(worked.values[q], format)));
  }
  lines.push_back(Line(LineRole::Note, kPiNoteStart + FullNumber(PiLiteral, format) +
                                           kPiNoteMiddle + FullNumber(TwoPiLiteral, format) +
                                           kPiNoteEnd));

  for (const WorkedQuantity& quantity : worked.computed) {
    lines.push_back(Line(LineRole::Heading, TextsOf(quantity.quantity).title));
    LineWriter writer(quantity, format);
    SolutionLine formula{LineRole::Formula, writer.Expression(0, true), 0.0, {}};
    Prefix(formula, Symbol(quantity.quantity) + kEquals);
    lines.push_back(std::move(formula));
    // The bound is inclusive: three steps give four lines, namely the numbers put in, then one
    // line after each operation. In the last one even the root step is done, so only its result
    // remains.
    for (std::size_t done = 0; done <= quantity.steps.size(); ++done) {
      SolutionLine step{LineRole::Step, writer.Expression(done, false), 0.0, {}};
      Prefix(step, "= ");
      lines.push_back(std::move(step));
    }
    const double value = worked.values[quantity.quantity];
    // The empty text still creates one piece, which is filled in below once the relation sign is
    // known.
    SolutionLine result = Line(LineRole::Result, {});
    result.value = value;
    result.cellText = FormatResult(value, format);
    // The equals sign is used only if rounding leaves the value unchanged: 12.5 gets "=", while a
    // third, rounded to 0.333, gets "≈".
    const bool exact = RoundedToThreeDecimals(value) == value;
    result.pieces.front().text =
        Symbol(quantity.quantity) + (exact ? kEquals : kAbout) + ApproximateNumber(value, format);
    lines.push_back(std::move(result));
  }
  lines.push_back(Line(LineRole::Note, kRoundingNote));
  // Runs after the last line is added; a line appended later would have no spoken form.
  SetSpokenForms(lines, format);
  return lines;
}

std::string PlainText(const SolutionLine& line) {
  std::string out;
  for (const TextPiece& piece : line.pieces) {
    switch (piece.kind) {
      case TextPiece::Kind::Text: out += piece.text; break;
      // The √ itself is already in the preceding text piece, so only the brackets are added here.
      case TextPiece::Kind::RootStart: out += "("; break;
      case TextPiece::Kind::RootEnd: out += ")"; break;
    }
  }
  return out;
}

// Replaces any earlier spoken form, so it can be run again after the pieces change.
void SetSpokenForms(std::vector<SolutionLine>& lines, const NumberFormat& format) {
  for (SolutionLine& line : lines) line.spoken = SpokenForm(PlainText(line), format);
}

}  // namespace velmira
