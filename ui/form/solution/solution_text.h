// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worked solution of a calculation as lines of text, free of any toolkit:
// each computed quantity as its formula, the formula with the givens put in,
// one line after each of the solver's operations, and the result as the cell
// shows it. The steps come from SolveCylinderSteps, so every number is the
// solver's own.

#include <string>
#include <vector>

#include "calc/cylinder.h"
#include "calc/number_text.h"
#include "calc/readable_number.h"

namespace velmira {

// A line is a run of pieces, so that a window can draw a root's bar over what
// the root covers.
struct TextPiece {
  enum class Kind { Text, RootStart, RootEnd };
  Kind kind = Kind::Text;
  std::string text;  // UTF-8; only for Kind::Text
};

enum class LineRole {
  Heading,  // of the whole solution or of one quantity
  Given,    // a given quantity and its value
  Formula,  // a computed quantity's formula
  Step,     // "= ..." after putting in the givens and after each operation
  Result,   // the quantity with three decimals, as its cell shows it
  Note,
};

struct SolutionLine {
  LineRole role = LineRole::Note;
  std::vector<TextPiece> pieces;
  // Only for Result: the quantity's value and the cell's text of it.
  double value = 0.0;
  std::string cellText;
  // How a screen reader says the line (SpokenForm), set by the functions
  // that make the lines.
  std::string spoken = {};
};

// The solution of the given variant and givens; the no-solution lines when
// the solver fails on them.
std::vector<SolutionLine> WorkedSolutionLines(VariantIndex variant, double first, double second,
                                              const NumberFormat& format);

// What to do instead, when there is no calculation to show.
std::vector<SolutionLine> NoSolutionLines();

// A line as a screen reader reads it and a copy carries it: a root as "√(...)".
std::string PlainText(const SolutionLine& line);

// Gives each line its spoken form, its numbers written in `format`.
void SetSpokenForms(std::vector<SolutionLine>& lines, const NumberFormat& format);

}  // namespace velmira
