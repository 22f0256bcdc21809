// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/underflow.h"

#include <array>
#include <cmath>

#include "calc/cylinder.h"
#include "calc/formula_arithmetic.h"

namespace velmira {
namespace {

// The solver's operations on plain doubles, watching for the first result
// that is zero though neither operand is. Nothing is checked for overflow:
// a value that overflows is no zero.
class UnderflowWatch {
 public:
  double Mul(double a, double b) { return Watch(Operation::Multiply, a, b, a * b); }
  double Div(double a, double b) {
    if (b == 0.0 && m_found) m_found->dividedBy = true;
    return Watch(Operation::Divide, a, b, a / b);
  }
  double Add(double a, double b) { return a + b; }
  double Sqrt(double a) { return std::sqrt(a); }
  static double Pi() { return PiLiteral; }
  static double TwoPi() { return TwoPiLiteral; }

  void Computing(Quantity quantity) { m_quantity = quantity; }
  const std::optional<Underflow>& found() const { return m_found; }

 private:
  double Watch(Operation operation, double a, double b, double result) {
    // A quotient by an overflowed number is no underflow: the solver stops
    // at the overflow.
    if (!m_found && result == 0.0 && a != 0.0 && b != 0.0 && std::isfinite(b)) {
      m_found = Underflow{m_quantity, operation, false};
    }
    return result;
  }

  Quantity m_quantity = Quantity::R;
  std::optional<Underflow> m_found;
};

}  // namespace

std::optional<Underflow> FirstUnderflow(VariantIndex variant, double first, double second) {
  if (!IsVariant(variant)) return std::nullopt;
  const Variant& table = VariantOf(variant);
  std::array<double, kQuantityCount> q{};
  q[static_cast<int>(table.given[0])] = first;
  q[static_cast<int>(table.given[1])] = second;
  UnderflowWatch watch;
  for (const ComputedQuantity& computed : table.computed) {
    watch.Computing(computed.quantity);
    q[static_cast<int>(computed.quantity)] = EvaluateFormula(computed.formula, watch, q);
  }
  return watch.found();
}

}  // namespace velmira
