// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The module the program loads the exact answers from: SolveInRationals
// under a name without C++ mangling.

#include <type_traits>

#include "ui/form/solution/exact_form.h"

inline constexpr char kExactModule[] = "velmira_exact.so";
inline constexpr char kExactFunction[] = "velmira_solve_in_rationals";

extern "C" bool velmira_solve_in_rationals(velmira::VariantIndex variant,
                                           const velmira::ExactGiven& first,
                                           const velmira::ExactGiven& second,
                                           const velmira::NumberFormat& format,
                                           velmira::RationalSolution& out);
// What the program casts the loaded symbol to must be what the module defines.
static_assert(std::is_same_v<decltype(&velmira_solve_in_rationals), velmira::RationalSolver>);

inline constexpr char kExactTaskFunction[] = "velmira_evaluate_exact";
extern "C" bool velmira_evaluate_exact(const velmira::ExactProgram& program, bool pi314,
                                       int decimals, const velmira::NumberFormat& format,
                                       velmira::ExactValue& out);
static_assert(std::is_same_v<decltype(&velmira_evaluate_exact), velmira::ExactEvaluator>);
