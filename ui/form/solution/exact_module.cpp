// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/solution/exact_module.h"

// Exports the two exact solvers with C linkage and default visibility, so that a lookup by plain
// name finds them in the loaded module; both pass arguments and result straight through.
extern "C" __attribute__((visibility("default"))) bool velmira_solve_in_rationals(
    velmira::VariantIndex variant, const velmira::ExactGiven& first,
    const velmira::ExactGiven& second, const velmira::NumberFormat& format,
    velmira::RationalSolution& out) {
  return velmira::SolveInRationals(variant, first, second, format, out);
}

// Must be spelled as in kExactTaskFunction: the header's static_assert compares only the
// signature, so a renamed function would still compile.
extern "C" __attribute__((visibility("default"))) bool velmira_evaluate_exact(
    const velmira::ExactProgram& program, bool pi314, int decimals,
    const velmira::NumberFormat& format, velmira::ExactValue& out) {
  return velmira::EvaluateExact(program, pi314, decimals, format, out);
}
