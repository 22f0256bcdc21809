// SPDX-License-Identifier: GPL-3.0-or-later
// SolveCylinder against a plain evaluation of the same formulas whose faults
// come from the floating-point exception flags rather than from tests of the
// values. This file is compiled with strict floating-point semantics, so the
// compiler neither folds nor moves the arithmetic across the flag tests.

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "calc/cylinder.h"

#pragma STDC FENV_ACCESS ON

namespace {

using velmira::CalculationFault;
using velmira::CylinderValues;

// Each step is one statement, evaluated with every flag cleared before it.
// Underflow and inexact results are no faults.
class Steps {
 public:
  // Products and sums: an infinite result first, an invalid one only after it.
  double Arith(double result) { return Check(result, false); }
  // A quotient: a zero divisor raises division by zero, or invalid for 0/0.
  double Quotient(double result) { return Check(result, true); }
  double Root(double result) { return Check(result, false); }

  void Begin() { std::feclearexcept(FE_ALL_EXCEPT); }
  const std::optional<CalculationFault>& fault() const { return m_fault; }

 private:
  double Check(double result, bool division) {
    if (m_fault) return result;
    if (std::fetestexcept(FE_OVERFLOW)) {
      m_fault = CalculationFault::Overflow;
    } else if (std::fetestexcept(FE_DIVBYZERO)) {
      m_fault = CalculationFault::DivisionByZero;
    } else if (std::fetestexcept(FE_INVALID)) {
      m_fault = division ? CalculationFault::DivisionByZero : CalculationFault::InvalidArgument;
    }
    return result;
  }

  std::optional<CalculationFault> m_fault;
};

struct Expected {
  std::optional<CalculationFault> fault;
  CylinderValues values;
};

Expected Evaluate(int variant, double first, double second) {
  // volatile keeps the givens and each step's result out of reach of the
  // optimiser; the flags are read between the steps.
  volatile double pi = velmira::PiLiteral;
  volatile double twoPi = velmira::TwoPiLiteral;
  volatile double a = first;
  volatile double b = second;
  volatile double d = 0;
  Steps s;
  CylinderValues c;
  // Each formula runs to the end only while there is no fault so far.
#define STEP(kind, target, expression) \
  if (!s.fault()) {                    \
    s.Begin();                         \
    target = (expression);             \
    s.kind(target);                    \
  }
  switch (variant) {
    case 0:
      c.R = a, c.H = b;
      STEP(Arith, c.S, (twoPi * c.R) * c.H);
      STEP(Arith, c.V, ((pi * c.R) * c.R) * c.H);
      break;
    case 1:
      c.R = a, c.V = b;
      STEP(Arith, d, (pi * c.R) * c.R);
      STEP(Quotient, c.H, c.V / d);
      STEP(Arith, c.S, (twoPi * c.R) * c.H);
      break;
    case 2:
      c.H = a, c.V = b;
      STEP(Arith, d, pi * c.H);
      STEP(Quotient, d, c.V / d);
      STEP(Root, c.R, std::sqrt(d));
      STEP(Arith, c.S, (twoPi * c.R) * c.H);
      break;
    case 3:
      c.H = a, c.S = b;
      STEP(Arith, d, twoPi * c.H);
      STEP(Quotient, c.R, c.S / d);
      STEP(Arith, c.V, ((pi * c.R) * c.R) * c.H);
      break;
    case 4:
      c.R = a, c.S = b;
      STEP(Arith, d, twoPi * c.R);
      STEP(Quotient, c.H, c.S / d);
      STEP(Arith, c.V, ((pi * c.R) * c.R) * c.H);
      break;
    case 5:
      c.S = a, c.V = b;
      STEP(Arith, d, c.V + c.V);
      STEP(Quotient, c.R, d / c.S);
      STEP(Arith, d, twoPi * c.R);
      STEP(Quotient, c.H, c.S / d);
      break;
  }
#undef STEP
  return {s.fault(), c};
}

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

[[noreturn]] void Mismatch(const char* what, int variant, double first, double second) {
  std::fprintf(stderr, "SolveCylinder mismatch (%s): variant %d, first %a, second %a\n", what,
               variant, first, second);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const int variant = in.ConsumeIntegralInRange(0, velmira::kVariantCount - 1);
  const double first = std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
  const double second = std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
  // ReadNumber gives finite values only.
  if (!std::isfinite(first) || !std::isfinite(second)) return 0;

  const Expected expected = Evaluate(variant, first, second);
  const auto got = velmira::SolveCylinder(variant, first, second);
  if (expected.fault) {
    if (got.ok()) Mismatch("fault expected", variant, first, second);
    if (got.fault() != *expected.fault) Mismatch("fault kind", variant, first, second);
    return 0;
  }
  if (!got.ok()) Mismatch("unexpected fault", variant, first, second);
  const CylinderValues& v = got.value();
  const CylinderValues& e = expected.values;
  if (Bits(v.R) != Bits(e.R) || Bits(v.H) != Bits(e.H) || Bits(v.S) != Bits(e.S) ||
      Bits(v.V) != Bits(e.V)) {
    Mismatch("values", variant, first, second);
  }
  return 0;
}
