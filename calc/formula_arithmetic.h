// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic of each Formula, written once for every kind of number: the
// solver's doubles, whose bits are fixed, and the exact answers' rationals
// with π kept as a symbol, so that the two cannot drift apart.

#include <array>

#include "calc/variants.h"

namespace velmira {

// `ops` does one operation at a time on its own value type: Mul, Div, Add,
// Sqrt, and the constants Pi() and TwoPi(). Each formula keeps its grouping;
// each nested call is one operation, and no call has two of them, so the order
// of evaluation is fixed by the nesting (the solver's bits depend on it).
template <class Ops, class Value>
Value EvaluateFormula(Formula formula, Ops& ops, const std::array<Value, kQuantityCount>& q) {
  const Value& R = q[static_cast<int>(Quantity::R)];
  const Value& H = q[static_cast<int>(Quantity::H)];
  const Value& S = q[static_cast<int>(Quantity::S)];
  const Value& V = q[static_cast<int>(Quantity::V)];
  switch (formula) {
    case Formula::LateralFromRadiusHeight: return ops.Mul(ops.Mul(ops.TwoPi(), R), H);
    case Formula::VolumeFromRadiusHeight: return ops.Mul(ops.Mul(ops.Mul(ops.Pi(), R), R), H);
    case Formula::HeightFromRadiusVolume: return ops.Div(V, ops.Mul(ops.Mul(ops.Pi(), R), R));
    case Formula::RadiusFromHeightVolume: return ops.Sqrt(ops.Div(V, ops.Mul(ops.Pi(), H)));
    case Formula::RadiusFromHeightLateral: return ops.Div(S, ops.Mul(ops.TwoPi(), H));
    case Formula::HeightFromRadiusLateral: return ops.Div(S, ops.Mul(ops.TwoPi(), R));
    // V + V rather than 2 · V: the same bits, and no third literal.
    case Formula::RadiusFromLateralVolume: return ops.Div(ops.Add(V, V), S);
    case Formula::kCount: break;
  }
  return {};
}

}  // namespace velmira
