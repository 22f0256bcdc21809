// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solver's work, one operation at a time, so that a pupil can see how each
// missing quantity was got. The solver writes the steps down as it computes
// them, so every value in them is the very double SolveCylinder returns.

#include <array>
#include <vector>

#include "calc/cylinder.h"
#include "calc/fault.h"

namespace velmira {

enum class Operation { Multiply, Add, Divide, SquareRoot };

// Where an operand comes from: a quantity (given or computed before), one of
// the two literals, or an earlier step of the same quantity.
enum class Source { Quantity, Pi, TwoPi, Step };

struct Operand {
  Source source = Source::Step;
  int index = 0;  // the Quantity for Source::Quantity, the step for Source::Step
  double value = 0.0;
};

struct Step {
  Operation operation = Operation::Multiply;
  Operand left;   // the only operand of a square root
  Operand right;  // unused by a square root
  double result = 0.0;
};

// A computed quantity and its steps in the order they were done; the last
// step's result is the quantity's value.
struct WorkedQuantity {
  Quantity quantity = Quantity::R;
  std::vector<Step> steps;
};

struct WorkedSolution {
  CylinderValues values;
  std::array<WorkedQuantity, 2> computed;  // in the order of computation
};

// SolveCylinder, with its steps; it fails exactly where SolveCylinder does.
Outcome<WorkedSolution> SolveCylinderSteps(VariantIndex variant, double first, double second);

}  // namespace velmira
