// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/solution/exact_module.h"

extern "C" __attribute__((visibility("default"))) bool velmira_solve_in_rationals(
    velmira::VariantIndex variant, const velmira::ExactGiven& first,
    const velmira::ExactGiven& second, const velmira::NumberFormat& format,
    velmira::RationalSolution& out) {
  return velmira::SolveInRationals(variant, first, second, format, out);
}
