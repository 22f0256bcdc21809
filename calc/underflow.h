// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a calculation's numbers fall below the smallest double: the first
// product or quotient of two numbers that are not zero which rounds to zero,
// so that a solution can say what happened and where.

#include <optional>

#include "calc/solution.h"
#include "calc/variants.h"

namespace velmira {

struct Underflow {
  Quantity quantity = Quantity::R;            // the one being computed
  Operation operation = Operation::Multiply;  // Multiply or Divide
  bool dividedBy = false;                     // a later step divides by the zero
};

// Nothing where no product or quotient of the variant's formulas rounds to
// zero; the operations are the solver's, in its order.
std::optional<Underflow> FirstUnderflow(VariantIndex variant, double first, double second);

}  // namespace velmira
