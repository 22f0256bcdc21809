// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/cylinder.h"

#include <cassert>
#include <cfloat>
#include <cmath>
#include <optional>

// Every operation must round to a double, with no wider intermediates.
static_assert(FLT_EVAL_METHOD == 0, "the solver needs double arithmetic without excess precision");

namespace velmira {

double CylinderValues::operator[](Quantity q) const {
  switch (q) {
    case Quantity::R: return R;
    case Quantity::H: return H;
    case Quantity::S: return S;
    case Quantity::V: return V;
  }
  return 0.0;
}

namespace {

// Carries out one rounded operation at a time and checks it before its result
// is used again. After the first fault every later operation is skipped, so
// the fault that is kept is the first one in the order of evaluation.
class Evaluation {
 public:
  double Mul(double a, double b) { return Checked(a * b); }
  double Add(double a, double b) { return Checked(a + b); }

  double Div(double dividend, double divisor) {
    if (m_fault) return 0.0;
    // Zero divided by zero is reported as division by zero too: to a pupil
    // both say the same thing, that a quantity they divide by is zero.
    if (divisor == 0.0) return Fail(CalculationFault::DivisionByZero);
    return Checked(dividend / divisor);
  }

  double Sqrt(double x) {
    if (m_fault) return 0.0;
    if (x < 0.0) return Fail(CalculationFault::InvalidArgument);
    return Checked(std::sqrt(x));
  }

  const std::optional<CalculationFault>& fault() const { return m_fault; }

 private:
  double Checked(double result) {
    if (m_fault) return 0.0;
    if (std::isinf(result)) return Fail(CalculationFault::Overflow);
    // Only a non-finite given can get here: 0 * inf and the like.
    if (std::isnan(result)) return Fail(CalculationFault::InvalidArgument);
    return result;
  }

  double Fail(CalculationFault fault) {
    m_fault = fault;
    return 0.0;
  }

  std::optional<CalculationFault> m_fault;
};

}  // namespace

Outcome<CylinderValues> SolveCylinder(VariantIndex variant, double first, double second) {
  constexpr double Pi = PiLiteral;
  constexpr double TwoPi = TwoPiLiteral;

  Evaluation e;
  CylinderValues c;
  // Every formula keeps its grouping; each nested call is one operation, so
  // the order of evaluation is fixed by the nesting.
  switch (variant) {
    case 0:
      c.R = first, c.H = second;
      c.S = e.Mul(e.Mul(TwoPi, c.R), c.H);
      c.V = e.Mul(e.Mul(e.Mul(Pi, c.R), c.R), c.H);
      break;
    case 1:
      c.R = first, c.V = second;
      c.H = e.Div(c.V, e.Mul(e.Mul(Pi, c.R), c.R));
      c.S = e.Mul(e.Mul(TwoPi, c.R), c.H);
      break;
    case 2:
      c.H = first, c.V = second;
      c.R = e.Sqrt(e.Div(c.V, e.Mul(Pi, c.H)));
      c.S = e.Mul(e.Mul(TwoPi, c.R), c.H);
      break;
    case 3:
      c.H = first, c.S = second;
      c.R = e.Div(c.S, e.Mul(TwoPi, c.H));
      c.V = e.Mul(e.Mul(e.Mul(Pi, c.R), c.R), c.H);
      break;
    case 4:
      c.R = first, c.S = second;
      c.H = e.Div(c.S, e.Mul(TwoPi, c.R));
      c.V = e.Mul(e.Mul(e.Mul(Pi, c.R), c.R), c.H);
      break;
    case 5:
      c.S = first, c.V = second;
      c.R = e.Div(e.Add(c.V, c.V), c.S);
      c.H = e.Div(c.S, e.Mul(TwoPi, c.R));
      break;
    default:
      // The form only ever passes a variant of its option group.
      assert(false && "SolveCylinder takes variants 0 to 5 only");
      return CalculationFault::InvalidArgument;
  }
  if (e.fault()) return *e.fault();
  return c;
}

}  // namespace velmira
