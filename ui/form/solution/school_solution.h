// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solution of a calculation as a pupil writes it in the notebook:
// "Дадено:", "Търси се:", the two base formulas, how each unknown follows
// from them, the numbers put in, the exact result with π where there is one
// and the grid's value with three decimals, "Отговор:", then the same with
// π = 3,14. Beside it the program's own steps, which trace the grid's digits.

#include <string>
#include <vector>

#include "calc/number_text.h"
#include "calc/variants.h"
#include "ui/form/length_unit.h"
#include "ui/form/solution/exact_form.h"
#include "ui/form/solution/solution_text.h"

namespace velmira {

struct SchoolSolution {
  std::vector<SolutionLine> lines;
  std::vector<SolutionLine> programSteps;  // empty where the solver failed
};

// Where the givens make no cylinder (not positive, or the solver fails on
// them), the lines say why. Without a rational solver (nullptr), the lines
// have the approximations alone.
SchoolSolution SchoolSolutionLines(VariantIndex variant, double first, double second,
                                   LengthUnit unit, const NumberFormat& format,
                                   RationalSolver solver);

// " см", " см²", " см³": the unit of a quantity, nothing for LengthUnit::None.
std::string UnitSuffix(Quantity quantity, LengthUnit unit);

}  // namespace velmira
