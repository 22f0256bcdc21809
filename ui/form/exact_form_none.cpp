// SPDX-License-Identifier: GPL-3.0-or-later
// The build without GMP: the solutions show the approximations alone.
#include "ui/form/exact_form.h"

namespace velmira {

std::optional<RationalSolution> SolveInRationals(VariantIndex, double, double,
                                                 const NumberFormat&) {
  return std::nullopt;
}

}  // namespace velmira
