// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/task/polynomial.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/row_name.h"

namespace velmira {
namespace {

using test::PrintTo;

// Checks the search for positive roots: which method it picks, how many roots it finds and where
// they lie. Of adds up one monomial per list entry, so coefficients run from the constant upwards
// and {-6, 2} is 2x − 6. The table feeds one parameterised test; the two tests after it cover
// coefficients that cancel to a rounding residue and the repeatability of the numeric search.
Polynomial Of(std::vector<double> c) {
  Polynomial p;
  for (std::size_t i = 0; i < c.size(); ++i) p = p + Polynomial::Monomial(c[i], i);
  return p;
}

struct RootCase {
  const char* tag;
  std::vector<double> coefficients;  // of x^0 upwards
  RootMethod method;
  // Ascending, positive roots only, a double root once: x² − 6x + 9 gives {3}, and 2x + 6 gives
  // none because its root is −3.
  std::vector<double> roots;
};

// The method is that of the polynomial left after zero roots are divided out: 2x² − 6x is x(2x −
// 6), hence Linear. The two cubics factor as (x − 3)(x² + 3x − 15) and (x − 2)²(x + 4); the second
// touches zero at 2 without crossing it.
const RootCase kRootCases[] = {
    {"linear", {-6, 2}, RootMethod::Linear, {3}},
    {"linear negative root", {6, 2}, RootMethod::Linear, {}},
    {"square root", {-9, 0, 1}, RootMethod::SquareRoot, {3}},
    {"quadratic one positive", {-24, 5, 1}, RootMethod::Quadratic, {3}},
    {"quadratic two positive", {6, -5, 1}, RootMethod::Quadratic, {2, 3}},
    {"quadratic double root", {9, -6, 1}, RootMethod::Quadratic, {3}},
    {"quadratic none", {10, -2, 1}, RootMethod::Quadratic, {}},
    {"zero root divided out", {0, -6, 2}, RootMethod::Linear, {3}},
    {"cube root", {-8, 0, 0, 1}, RootMethod::CubeRoot, {2}},
    {"biquadratic", {36, 0, -13, 0, 1}, RootMethod::Biquadratic, {2, 3}},
    {"cubic two positive", {45, -24, 0, 1}, RootMethod::Numeric, {2.6533119314590374, 3}},
    {"cubic touching", {16, -12, 0, 1}, RootMethod::Numeric, {2}},
    {"quintic", {-120, 274, -225, 85, -15, 1}, RootMethod::Numeric, {1, 2, 3, 4, 5}},
};

class FindsPositiveRoots : public testing::TestWithParam<RootCase> {};

TEST_P(FindsPositiveRoots, ByTheFormItHas) {
  const RootCase& c = GetParam();
  const PositiveRoots found = FindPositiveRoots(Of(c.coefficients));
  EXPECT_FALSE(found.identicallyZero);
  EXPECT_EQ(found.method, c.method);
  // Stops here on a wrong count, since the loop indexes both lists.
  ASSERT_EQ(found.roots.size(), c.roots.size());
  for (std::size_t i = 0; i < c.roots.size(); ++i) {
    EXPECT_NEAR(found.roots[i], c.roots[i], 1e-7 * c.roots[i]) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FindsPositiveRoots, testing::ValuesIn(kRootCases), test::ByTag());

TEST(Polynomial, CancellationWithinRoundingIsZero) {
  // 0.1·3 − 0.3 is not zero in doubles, but is a zero coefficient.
  const Polynomial p = 3.0 * Polynomial::Constant(0.1) - Polynomial::Constant(0.3);
  // Proves that a residue is there, about 5.6e-17, so the next check really tests the rounding
  // tolerance.
  EXPECT_NE(p.coefficients[0], 0.0);
  EXPECT_TRUE(FindPositiveRoots(p).identicallyZero);
  // A true difference is kept.
  EXPECT_FALSE(
      FindPositiveRoots(Polynomial::Constant(0.3001) - Polynomial::Constant(0.3)).identicallyZero);
}

TEST(Polynomial, SearchGivesTheSameBitsEachTime) {
  const Polynomial p = Of({45, -24, 0, 1});
  EXPECT_EQ(FindPositiveRoots(p).roots, FindPositiveRoots(p).roots);
  // The search ends on neighbouring doubles: the root is exact within the
  // rounding of the polynomial's value near it.
  const std::vector<double> roots = FindPositiveRoots(p).roots;
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_NEAR(roots[0], 2.6533119314590374, 1e-14);
}

}  // namespace
}  // namespace velmira
