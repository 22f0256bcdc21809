// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/cylinder.h"

#include <array>
#include <cassert>
#include <cfloat>
#include <cmath>
#include <optional>

#include "calc/formula_arithmetic.h"
#include "calc/solution.h"

// Every operation must round to a double, with no wider intermediates.
static_assert(FLT_EVAL_METHOD == 0, "the solver needs double arithmetic without excess precision");

namespace velmira {

double CylinderValues::operator[](Quantity q) const {
  switch (q) {
    case Quantity::R: return R;
    case Quantity::H: return H;
    case Quantity::S: return S;
    case Quantity::V: return V;
    case Quantity::kCount: break;
  }
  return 0.0;
}

namespace {

// Carries out EvaluateFormula's operations one rounded operation at a time
// and checks each before its result is used again. After the first fault
// every later operation is skipped, so the fault that is kept is the first one
// in the order of evaluation. Given a solution to fill, it writes down every
// operation as it is done.
class Evaluation {
 public:
  explicit Evaluation(WorkedSolution* record = nullptr) : m_record(record) {}

  Operand Mul(Operand a, Operand b) {
    return Checked(Operation::Multiply, a, b, a.value * b.value);
  }
  Operand Add(Operand a, Operand b) { return Checked(Operation::Add, a, b, a.value + b.value); }

  Operand Div(Operand dividend, Operand divisor) {
    if (m_failed) return {};
    // Zero divided by zero is reported as division by zero too: to a pupil
    // both say the same thing, that a quantity they divide by is zero.
    if (divisor.value == 0.0) return Fail(CalculationFault::DivisionByZero);
    return Checked(Operation::Divide, dividend, divisor, dividend.value / divisor.value);
  }

  Operand Sqrt(Operand x) {
    if (m_failed) return {};
    if (x.value < 0.0) return Fail(CalculationFault::InvalidArgument);
    return Checked(Operation::SquareRoot, x, {}, std::sqrt(x.value));
  }

  static constexpr Operand Pi() { return {Source::Pi, 0, PiLiteral}; }
  static constexpr Operand TwoPi() { return {Source::TwoPi, 0, TwoPiLiteral}; }

  // Gives a computed quantity its value; later formulas use it by its name.
  void Let(Operand& quantity, Operand value) {
    quantity.value = value.value;
    if (m_record && !m_failed) {
      m_record->computed.at(m_computed++).quantity = static_cast<Quantity>(quantity.index);
    }
  }

  std::optional<CalculationFault> fault() const {
    return m_failed ? std::optional(m_fault) : std::nullopt;
  }

 private:
  Operand Checked(Operation operation, Operand left, Operand right, double result) {
    if (m_failed) return {};
    if (std::isinf(result)) return Fail(CalculationFault::Overflow);
    // Only a non-finite given can get here: 0 * inf and the like.
    if (std::isnan(result)) return Fail(CalculationFault::InvalidArgument);
    if (!m_record) return {Source::Step, 0, result};
    auto& steps = m_record->computed.at(m_computed).steps;
    steps.push_back({operation, left, right, result});
    return {Source::Step, static_cast<int>(steps.size()) - 1, result};
  }

  Operand Fail(CalculationFault fault) {
    m_fault = fault;
    m_failed = true;
    return {};
  }

  WorkedSolution* m_record;
  std::size_t m_computed = 0;
  // Not an optional: GCC 12 sees one read uninitialized through the table's
  // loop at -O2.
  bool m_failed = false;
  CalculationFault m_fault = CalculationFault::Overflow;
};

// The one calculation behind SolveCylinder and SolveCylinderSteps.
Outcome<CylinderValues> Solve(VariantIndex variant, double first, double second,
                              WorkedSolution* record) {
  if (!IsVariant(variant)) {
    // The form only ever passes a variant of its option group.
    assert(false && "SolveCylinder takes variants 0 to 5 only");
    return CalculationFault::InvalidArgument;
  }
  const Variant& table = VariantOf(variant);
  std::array<Operand, kQuantityCount> q;
  for (int i = 0; i < kQuantityCount; ++i) q[i] = {Source::Quantity, i, 0.0};
  auto slot = [&q](Quantity quantity) -> Operand& { return q[static_cast<int>(quantity)]; };
  slot(table.given[0]).value = first;
  slot(table.given[1]).value = second;

  Evaluation e(record);
  for (const ComputedQuantity& computed : table.computed) {
    e.Let(slot(computed.quantity), EvaluateFormula(computed.formula, e, q));
  }
  if (const auto fault = e.fault()) return *fault;
  return CylinderValues{q[0].value, q[1].value, q[2].value, q[3].value};
}

}  // namespace

Outcome<CylinderValues> SolveCylinder(VariantIndex variant, double first, double second) {
  return Solve(variant, first, second, nullptr);
}

Outcome<WorkedSolution> SolveCylinderSteps(VariantIndex variant, double first, double second) {
  WorkedSolution worked;
  const Outcome<CylinderValues> values = Solve(variant, first, second, &worked);
  if (!values) return values.fault();
  worked.values = values.value();
  return worked;
}

}  // namespace velmira
