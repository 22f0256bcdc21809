// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Polynomials in one unknown with double coefficients, and their positive
// roots: by a closed form where the polynomial has one a pupil knows, by a
// deterministic search otherwise.
//
// Each coefficient carries the sum of the magnitudes of the terms it was
// computed from, so that a coefficient that is zero in exact arithmetic but
// a rounding error in doubles is recognised as zero: two facts that say the
// same thing leave such a polynomial.

#include <cstddef>
#include <vector>

namespace velmira {

struct Polynomial {
  std::vector<double> coefficients;  // of x^0, x^1, …
  std::vector<double> magnitudes;    // the same length, never negative

  static Polynomial Constant(double c);
  static Polynomial Monomial(double c, std::size_t power);

  std::size_t Size() const { return coefficients.size(); }
  double Coefficient(std::size_t power) const {
    return power < coefficients.size() ? coefficients[power] : 0.0;
  }
  double Evaluate(double x) const;
  bool IsFinite() const;
};

Polynomial operator+(const Polynomial& a, const Polynomial& b);
Polynomial operator-(const Polynomial& a, const Polynomial& b);
Polynomial operator*(const Polynomial& a, const Polynomial& b);
Polynomial operator*(double factor, const Polynomial& p);

// The relative size below which a coefficient counts as zero.
inline constexpr double kZeroTolerance = 1e-9;

// `p` with its rounding-error coefficients set to zero and its zero leading
// coefficients dropped; no coefficients at all when it is zero.
Polynomial Cleaned(const Polynomial& p);

// How a polynomial's roots were found, in order of difficulty.
enum class RootMethod {
  None,         // a constant: nothing to solve
  Linear,       // ax + b = 0
  SquareRoot,   // ax² + c = 0
  Quadratic,    // ax² + bx + c = 0
  CubeRoot,     // ax³ + d = 0
  Biquadratic,  // ax⁴ + bx² + c = 0
  Numeric,      // anything else: the roots bracketed and narrowed
  kCount,
};

struct PositiveRoots {
  bool identicallyZero = false;  // every x is a root
  RootMethod method = RootMethod::None;
  std::vector<double> roots;  // ascending, each once
  Polynomial equation;        // the cleaned polynomial that was solved
};

// The positive roots of `p`. The search is plain arithmetic, bisection
// between the roots of the derivatives, so its results are the same bits
// everywhere.
PositiveRoots FindPositiveRoots(const Polynomial& p);

}  // namespace velmira
