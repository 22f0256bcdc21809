// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/cylinder.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "tests/support/row_name.h"

namespace velmira {
namespace {

using test::PrintTo;

// Checks SolveCylinder against two tables, one of results compared bit by bit and one of expected
// faults, with single tests for the pi literals and for which of two faults is kept. A row names a
// variant and its two givens; the parameterized suites solve it and ask for ok() before they touch
// value() or fault(). Bits gives a double's 64-bit pattern, so a result one unit off in the last
// place fails, and so does a zero of the wrong sign.
std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

TEST(Literals, HaveTheirExactBitPatterns) {
  // The double nearest to pi ends in 2D18; this literal ends in 2D11, seven units in the last
  // place lower.
  EXPECT_EQ(Bits(PiLiteral), 0x400921FB54442D11u);
  // Doubling leaves the mantissa alone and raises the exponent field by one, from 0x400 to 0x401,
  // so the two patterns must share their last 13 digits.
  EXPECT_EQ(Bits(TwoPiLiteral), 0x401921FB54442D11u);
  EXPECT_EQ(TwoPiLiteral, 2 * PiLiteral);
}

// The variant decides what first and second mean: 0 takes R and H, 1 R and V, 2 H and V, 3 H and
// S, 4 R and S, 5 S and V.
struct SolveCase {
  const char* tag;
  VariantIndex variant;
  double first;
  double second;
  // Listed as R, H, S, V, with the two givens repeated in their places. S is the side surface
  // without the end discs: R = H = 1 gives 2 * pi, not 4 * pi.
  CylinderValues expected;
};

// Expected values are the shortest decimal texts of the exact doubles, so
// comparing bit patterns checks every last bit. Many more cases, worked out
// apart from the solver, are in tests/bitexact/independent_table.txt.
const SolveCase kSolveCases[] = {
    {"unit cylinder", 0, 1, 1, {1, 1, 6.28318530717958, 3.14159265358979}},
    {"literal pi, not true pi", 0, 2, 3, {2, 3, 37.69911184307748, 37.69911184307748}},
    {"radius 2.5", 0, 2.5, 4, {2.5, 4, 62.8318530717958, 78.53981633974475}},
    {"both givens zero in variant 1", 0, 0, 0, {0, 0, 0, 0}},
    {"negative radius", 0, -1, 2, {-1, 2, -12.56637061435916, 6.28318530717958}},
    {"radius and volume", 1, 1, 10, {1, 3.18309886183791, 20, 10}},
    {"height and volume", 2, 3, 37.699, {1.9999970332680275, 3, 37.69905592149726, 37.699}},
    {"negative height and volume", 2, -2, -10, {1.2615662610100806, -2, -15.853309190424035, -10}},
    {"surface and volume", 5, 10, 10, {2, 0.7957747154594775, 10, 10}},
    {"surface and volume differ", 5, 10, 20, {4, 0.39788735772973877, 10, 20}},
    {"height and surface, not one", 3, 2, 30, {2.3873241463784325, 2, 30, 35.80986219567649}},
    {"radius and surface, not one", 4, 3, 40, {3, 2.12206590789194, 40, 60.00000000000001}},
    {"height and surface", 3, 1, 6.28318530717958, {1, 1, 6.28318530717958, 3.14159265358979}},
    {"radius and surface", 4, 1, 6.28318530717958, {1, 1, 6.28318530717958, 3.14159265358979}},
    {"underflow is no fault", 0, 1e-200, 1e-200, {1e-200, 1e-200, 0, 0}},
};

class SolveCylinderBits : public testing::TestWithParam<SolveCase> {};

TEST_P(SolveCylinderBits, GivesTheExactBitsOfEveryFormula) {
  const SolveCase& c = GetParam();
  const auto result = SolveCylinder(c.variant, c.first, c.second);
  // ASSERT leaves the test on a fault, so value() below is asked only of a solved case.
  ASSERT_TRUE(result.ok());
  const CylinderValues& v = result.value();
  // The patterns would print as bare integers on failure, so the decimal value is added to the
  // message.
  EXPECT_EQ(Bits(v.R), Bits(c.expected.R)) << v.R;
  EXPECT_EQ(Bits(v.H), Bits(c.expected.H)) << v.H;
  EXPECT_EQ(Bits(v.S), Bits(c.expected.S)) << v.S;
  EXPECT_EQ(Bits(v.V), Bits(c.expected.V)) << v.V;
}

INSTANTIATE_TEST_SUITE_P(Cases, SolveCylinderBits, testing::ValuesIn(kSolveCases), test::ByTag());

TEST(SolveCylinder, LiteralPiChangesTheLastDigit) {
  // What the true pi would give; the literal must not.
  const double truePi = 3.141592653589793;
  // Multiplied as R, R, H with R = 2 and H = 3, the same givens as in the row "literal pi, not
  // true pi", which expects ...748 where this product ends in ...752.
  const double withTruePi = ((truePi * 2) * 2) * 3;
  EXPECT_EQ(withTruePi, 37.69911184307752);
  EXPECT_NE(Bits(SolveCylinder(0, 2, 3).value().V), Bits(withTruePi));
}

struct FaultCase {
  const char* tag;
  VariantIndex variant;
  double first;
  double second;
  CalculationFault fault;
};

constexpr double kMax = std::numeric_limits<double>::max();

// Zero over zero counts as a division by zero, not as an invalid argument. In the row with zero
// volume, R = (0 + 0) / 4 = 0, and H then divides by it. In the quotient row R squared is about
// 1e-320, a subnormal but not zero, so the fault is the overflow of 1e300 divided by it.
const FaultCase kFaultCases[] = {
    {"zero radius divides", 1, 0, 5, CalculationFault::DivisionByZero},
    {"zero over zero, variant 2", 1, 0, 0, CalculationFault::DivisionByZero},
    {"zero over zero, variant 3", 2, 0, 0, CalculationFault::DivisionByZero},
    {"zero over zero, variant 4", 3, 0, 0, CalculationFault::DivisionByZero},
    {"zero over zero, variant 5", 4, 0, 0, CalculationFault::DivisionByZero},
    {"zero over zero, variant 6", 5, 0, 0, CalculationFault::DivisionByZero},
    {"zero volume makes radius zero, then height divides by it", 5, 4, 0,
     CalculationFault::DivisionByZero},
    {"negative zero divisor", 1, -0.0, 5, CalculationFault::DivisionByZero},
    {"root of a negative", 2, 2, -1, CalculationFault::InvalidArgument},
    {"overflow in the first product", 0, 1e200, 1e200, CalculationFault::Overflow},
    {"overflow in V + V", 5, 1, kMax, CalculationFault::Overflow},
    {"overflow in a quotient", 1, 1e-160, 1e300, CalculationFault::Overflow},
    {"infinite given", 0, std::numeric_limits<double>::infinity(), 1, CalculationFault::Overflow},
    {"not-a-number given", 0, std::numeric_limits<double>::quiet_NaN(), 1,
     CalculationFault::InvalidArgument},
};

class SolveCylinderFault : public testing::TestWithParam<FaultCase> {};

TEST_P(SolveCylinderFault, ReportsTheFirstFault) {
  const FaultCase& c = GetParam();
  const auto result = SolveCylinder(c.variant, c.first, c.second);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.fault(), c.fault);
}

INSTANTIATE_TEST_SUITE_P(Cases, SolveCylinderFault, testing::ValuesIn(kFaultCases), test::ByTag());

TEST(SolveCylinder, KeepsTheFaultOfTheFirstOperation) {
  // (V + V) / S with S = 0 and V + V overflowing: the sum comes first.
  const auto r = SolveCylinder(5, 0, kMax);
  ASSERT_FALSE(r.ok());
  // With V = 0 the same zero surface gives DivisionByZero (row "zero over zero, variant 6"), so
  // Overflow here can only come from the sum.
  EXPECT_EQ(r.fault(), CalculationFault::Overflow);
}

// The form passes only variants of its option group; anything else is a
// caller's bug and stops the program where assertions are on.
struct UnknownVariant {
  const char* tag;
  VariantIndex variant;
};

// GoogleTest runs suites whose names end in DeathTest before the others, so the suffix matters.
class SolveCylinderDeathTest : public testing::TestWithParam<UnknownVariant> {};

TEST_P(SolveCylinderDeathTest, StopsOnAnUnknownVariant) {
  // Where NDEBUG is defined this macro just runs the call and expects no death; otherwise the text
  // must match what the dying process writes to stderr.
  EXPECT_DEBUG_DEATH((void)SolveCylinder(GetParam().variant, 1, 1), "variants 0 to 5 only");
}

INSTANTIATE_TEST_SUITE_P(Variants, SolveCylinderDeathTest,
                         testing::Values(UnknownVariant{"BelowTheFirst", -1},
                                         UnknownVariant{"JustPastTheLast", 6},
                                         UnknownVariant{"FarPastTheLast", 1000}),
                         test::ByTag());

}  // namespace
}  // namespace velmira
