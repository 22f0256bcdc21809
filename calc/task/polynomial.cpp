// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/task/polynomial.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

static_assert(FLT_EVAL_METHOD == 0, "the search needs double arithmetic without excess precision");

namespace velmira {

Polynomial Polynomial::Constant(double c) { return {{c}, {std::fabs(c)}}; }

Polynomial Polynomial::Monomial(double c, std::size_t power) {
  Polynomial p;
  p.coefficients.assign(power + 1, 0.0);
  p.magnitudes.assign(power + 1, 0.0);
  p.coefficients[power] = c;
  p.magnitudes[power] = std::fabs(c);
  return p;
}

double Polynomial::Evaluate(double x) const {
  double value = 0.0;
  for (std::size_t i = coefficients.size(); i-- > 0;) value = value * x + coefficients[i];
  return value;
}

bool Polynomial::IsFinite() const {
  return std::all_of(coefficients.begin(), coefficients.end(),
                     [](double c) { return std::isfinite(c); }) &&
         std::all_of(magnitudes.begin(), magnitudes.end(),
                     [](double m) { return std::isfinite(m); });
}

namespace {

Polynomial Sum(const Polynomial& a, const Polynomial& b, double sign) {
  Polynomial p;
  const std::size_t n = std::max(a.Size(), b.Size());
  p.coefficients.assign(n, 0.0);
  p.magnitudes.assign(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    p.coefficients[i] = a.Coefficient(i) + sign * b.Coefficient(i);
    p.magnitudes[i] =
        (i < a.Size() ? a.magnitudes[i] : 0.0) + (i < b.Size() ? b.magnitudes[i] : 0.0);
  }
  return p;
}

}  // namespace

Polynomial operator+(const Polynomial& a, const Polynomial& b) { return Sum(a, b, 1.0); }
Polynomial operator-(const Polynomial& a, const Polynomial& b) { return Sum(a, b, -1.0); }

Polynomial operator*(const Polynomial& a, const Polynomial& b) {
  Polynomial p;
  if (a.Size() == 0 || b.Size() == 0) return p;
  const std::size_t n = a.Size() + b.Size() - 1;
  p.coefficients.assign(n, 0.0);
  p.magnitudes.assign(n, 0.0);
  for (std::size_t i = 0; i < a.Size(); ++i) {
    for (std::size_t j = 0; j < b.Size(); ++j) {
      p.coefficients[i + j] += a.coefficients[i] * b.coefficients[j];
      p.magnitudes[i + j] += a.magnitudes[i] * b.magnitudes[j];
    }
  }
  return p;
}

Polynomial operator*(double factor, const Polynomial& p) {
  return Polynomial::Constant(factor) * p;
}

Polynomial Cleaned(const Polynomial& p) {
  Polynomial q = p;
  for (std::size_t i = 0; i < q.Size(); ++i) {
    if (std::fabs(q.coefficients[i]) <= kZeroTolerance * q.magnitudes[i]) {
      q.coefficients[i] = 0.0;
    }
  }
  while (q.Size() > 0 && q.coefficients.back() == 0.0) {
    q.coefficients.pop_back();
    q.magnitudes.pop_back();
  }
  return q;
}

namespace {

// Below this relative size a polynomial's value at a turning point is a
// double root rather than a near miss.
constexpr double kTouchTolerance = 1e-12;

int Sign(double x) { return x > 0.0 ? 1 : (x < 0.0 ? -1 : 0); }

// The sum of the terms' magnitudes at x, the scale of p(x)'s rounding error.
double MagnitudeAt(const std::vector<double>& c, double x) {
  double value = 0.0;
  for (std::size_t i = c.size(); i-- > 0;) value = value * x + std::fabs(c[i]);
  return value;
}

double Horner(const std::vector<double>& c, double x) {
  double value = 0.0;
  for (std::size_t i = c.size(); i-- > 0;) value = value * x + c[i];
  return value;
}

// The root of c between lo and hi, where c(lo) has the sign `loSign` and c
// is monotonic: halved arithmetically near zero, geometrically across
// orders of magnitude, until no double lies between the two ends.
double Bisect(const std::vector<double>& c, double lo, double hi, int loSign) {
  for (int step = 0; step < 4200; ++step) {
    const double mid =
        (lo > 0.0 && hi > 4.0 * lo) ? std::sqrt(lo) * std::sqrt(hi) : lo + (hi - lo) / 2.0;
    if (!(mid > lo && mid < hi)) break;
    const double value = Horner(c, mid);
    if (value == 0.0) return mid;
    if (Sign(value) == loSign) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return std::fabs(Horner(c, lo)) <= std::fabs(Horner(c, hi)) ? lo : hi;
}

std::vector<double> Derivative(const std::vector<double>& c) {
  std::vector<double> d;
  for (std::size_t i = 1; i < c.size(); ++i) d.push_back(static_cast<double>(i) * c[i]);
  return d;
}

// The roots of c strictly between lo and hi, ascending; c has a nonzero
// leading coefficient and degree one at least. The derivative's roots cut
// the interval into pieces on which c is monotonic.
std::vector<double> RootsBetween(const std::vector<double>& c, double lo, double hi) {
  std::vector<double> roots;
  if (c.size() == 2) {
    const double root = -c[0] / c[1];
    if (root > lo && root < hi) roots.push_back(root);
    return roots;
  }
  std::vector<double> points = {lo};
  for (const double turn : RootsBetween(Derivative(c), lo, hi)) points.push_back(turn);
  points.push_back(hi);

  std::vector<int> signs;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double value = Horner(c, points[i]);
    const bool inner = i > 0 && i + 1 < points.size();
    if (inner && std::fabs(value) <= kTouchTolerance * MagnitudeAt(c, points[i])) {
      signs.push_back(0);
    } else {
      signs.push_back(Sign(value));
    }
  }
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    if (i > 0 && signs[i] == 0) roots.push_back(points[i]);
    if (signs[i] != 0 && signs[i + 1] != 0 && signs[i] != signs[i + 1]) {
      roots.push_back(Bisect(c, points[i], points[i + 1], signs[i]));
    }
  }
  return roots;
}

// The positive roots of c (no zero root, nonzero leading coefficient) by
// the search, above zero and below Cauchy's bound.
std::vector<double> SearchedRoots(const std::vector<double>& c) {
  const double lead = std::fabs(c.back());
  double bound = 0.0;
  for (std::size_t i = 0; i + 1 < c.size(); ++i) bound = std::max(bound, std::fabs(c[i]) / lead);
  bound = bound + 1.0;
  if (!std::isfinite(bound)) bound = DBL_MAX;
  return RootsBetween(c, 0.0, bound);
}

// The positive x with x^power = value (value > 0), by the same search.
double PositiveRootOf(double value, std::size_t power) {
  std::vector<double> c(power + 1, 0.0);
  c[0] = -value;
  c[power] = 1.0;
  const std::vector<double> roots = SearchedRoots(c);
  return roots.empty() ? 0.0 : roots.front();
}

// The roots of ax² + bx + c, in the form that loses no digits to
// cancellation; a discriminant within rounding of zero is zero.
std::vector<double> QuadraticRoots(double a, double b, double c) {
  const double bb = b * b;
  const double ac4 = 4.0 * a * c;
  double discriminant = bb - ac4;
  if (std::fabs(discriminant) <= kZeroTolerance * (bb + std::fabs(ac4))) discriminant = 0.0;
  if (discriminant < 0.0) return {};
  if (discriminant == 0.0) return {-b / (2.0 * a)};
  const double root = std::sqrt(discriminant);
  const double q = b >= 0.0 ? -(b + root) / 2.0 : (root - b) / 2.0;
  std::vector<double> roots = {q / a};
  if (q != 0.0) roots.push_back(c / q);
  return roots;
}

void KeepPositive(std::vector<double>& roots) {
  std::vector<double> kept;
  for (const double x : roots) {
    if (x > 0.0 && std::isfinite(x)) kept.push_back(x);
  }
  std::sort(kept.begin(), kept.end());
  kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
  roots = kept;
}

}  // namespace

PositiveRoots FindPositiveRoots(const Polynomial& p) {
  PositiveRoots result;
  result.equation = Cleaned(p);
  if (result.equation.Size() == 0) {
    result.identicallyZero = true;
    return result;
  }
  // Zero is no root we want: divide out the powers of x.
  std::vector<double> c = result.equation.coefficients;
  std::size_t low = 0;
  while (c[low] == 0.0) ++low;
  c.erase(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(low));
  const std::size_t degree = c.size() - 1;
  const auto only = [&](std::initializer_list<std::size_t> powers) {
    for (std::size_t i = 0; i <= degree; ++i) {
      if (c[i] != 0.0 && std::find(powers.begin(), powers.end(), i) == powers.end()) return false;
    }
    return true;
  };

  std::vector<double> roots;
  if (degree == 0) {
    result.method = RootMethod::None;
  } else if (degree == 1) {
    result.method = RootMethod::Linear;
    roots = {-c[0] / c[1]};
  } else if (degree == 2 && only({0, 2})) {
    result.method = RootMethod::SquareRoot;
    const double square = -c[0] / c[2];
    if (square > 0.0) roots = {std::sqrt(square)};
  } else if (degree == 2) {
    result.method = RootMethod::Quadratic;
    roots = QuadraticRoots(c[2], c[1], c[0]);
  } else if (degree == 3 && only({0, 3})) {
    result.method = RootMethod::CubeRoot;
    const double cube = -c[0] / c[3];
    if (cube > 0.0) roots = {PositiveRootOf(cube, 3)};
  } else if (degree == 4 && only({0, 2, 4})) {
    result.method = RootMethod::Biquadratic;
    for (const double square : QuadraticRoots(c[4], c[2], c[0])) {
      if (square > 0.0) roots.push_back(std::sqrt(square));
    }
  } else {
    result.method = RootMethod::Numeric;
    roots = SearchedRoots(c);
  }
  KeepPositive(roots);
  result.roots = roots;
  return result;
}

}  // namespace velmira
