// SPDX-License-Identifier: GPL-3.0-or-later
// The build without GMP: the solutions show the approximations alone.
#include "ui/form/solution/exact_form.h"

namespace velmira {

bool SolveInRationals(VariantIndex, const ExactGiven&, const ExactGiven&, const NumberFormat&,
                      RationalSolution&) {
  return false;
}

}  // namespace velmira

namespace velmira {

bool EvaluateExact(const ExactProgram&, bool, int, const NumberFormat&, ExactValue&) {
  return false;
}

}  // namespace velmira
