// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solution of a calculation as a pupil writes it in the notebook:
// "Дадено:", "Търси се:", the two base formulas, how each unknown follows
// from them, the numbers put in, the exact result with π where there is one
// and the grid's value with three decimals, "Отговор:", then the same with
// π = 3,14. Beside it the program's own steps, which trace the grid's digits.

#include <array>
#include <string>
#include <vector>

#include "calc/number_text.h"
#include "calc/variants.h"
#include "ui/form/exact_given.h"
#include "ui/form/length_unit.h"
#include "ui/form/solution/exact_form.h"
#include "ui/form/solution/solution_text.h"

namespace velmira {

struct SchoolSolution {
  std::vector<SolutionLine> lines;
  std::vector<SolutionLine> programSteps;  // empty where the solver failed
};

// The givens exactly, in the row's unit `unit`. Where they make no cylinder
// (not positive, or the solver fails on them), the lines say why. Without a
// rational solver (nullptr), the lines have the approximations alone.
SchoolSolution SchoolSolutionLines(VariantIndex variant, const std::array<SolutionGiven, 2>& givens,
                                   LengthUnit unit, const NumberFormat& format,
                                   RationalSolver solver);
// The same for two decimals typed in the unit.
SchoolSolution SchoolSolutionLines(VariantIndex variant, double first, double second,
                                   LengthUnit unit, const NumberFormat& format,
                                   RationalSolver solver);

// A given as "Дадено:" states it, after its letter: "70π см²", and where it
// was typed in another unit, "20 см = 2 дм", "1,5 л = 1,5 дм³".
std::string GivenStatement(Quantity quantity, const SolutionGiven& given, LengthUnit unit,
                           const NumberFormat& format);

// " cm", " cm²", " cm³": the unit of a quantity; for LengthUnit::None an area
// is in " кв. ед." and a volume in " куб. ед.", a length in nothing.
std::string UnitSuffix(Quantity quantity, LengthUnit unit);

}  // namespace velmira
