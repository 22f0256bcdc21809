// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/solution.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "calc/cylinder.h"
#include "tests/support/row_name.h"
#include "tests/support/variant_table.h"

namespace velmira {
namespace {

using test::PrintTo;

// Comparing bit patterns is stricter than ==: 0.0 and -0.0 differ here, and two NaNs match when
// their bits do.
std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// The meaning of index depends on source. With Source::Quantity it picks a letter, so 2 gives "S"
// and Quantity must keep the order R, H, S, V; with Source::Step it counts from zero within the
// same quantity's steps, so 2 gives "#2".
std::string Name(const Operand& o) {
  switch (o.source) {
    case Source::Quantity: return std::string(1, "RHSV"[o.index]);
    case Source::Pi: return "pi";
    case Source::TwoPi: return "2pi";
    case Source::Step: return "#" + std::to_string(o.index);
  }
  // Reached only for a source outside the four enumerators; the "?" then fails the comparison with
  // the expected text.
  return "?";
}

// A quantity's steps as "H: Mul(pi,R) Mul(#0,R) Div(V,#1)", #k naming step k.
std::string Shape(const WorkedQuantity& w) {
  std::string out(1, "RHSV"[static_cast<int>(w.quantity)]);
  out += ":";
  for (const Step& s : w.steps) {
    switch (s.operation) {
      case Operation::Multiply: out += " Mul("; break;
      case Operation::Add: out += " Add("; break;
      case Operation::Divide: out += " Div("; break;
      case Operation::SquareRoot: out += " Sqrt("; break;
    }
    out += Name(s.left);
    // A square root works on its left operand alone, so the right one is left out of the text.
    if (s.operation != Operation::SquareRoot) out += "," + Name(s.right);
    out += ")";
  }
  return out;
}

// first and second are the expected Shape texts of computed[0] and computed[1], so their order is
// checked too. Variant 5 must give R before H, because H divides by a product that contains R.
struct ShapeCase {
  VariantIndex variant;
  const char* first;
  const char* second;
};

// The grouping of every formula, in the order the solver works.
const ShapeCase kShapes[] = {
    {0, "S: Mul(2pi,R) Mul(#0,H)", "V: Mul(pi,R) Mul(#0,R) Mul(#1,H)"},
    {1, "H: Mul(pi,R) Mul(#0,R) Div(V,#1)", "S: Mul(2pi,R) Mul(#0,H)"},
    {2, "R: Mul(pi,H) Div(V,#0) Sqrt(#1)", "S: Mul(2pi,R) Mul(#0,H)"},
    {3, "R: Mul(2pi,H) Div(S,#0)", "V: Mul(pi,R) Mul(#0,R) Mul(#1,H)"},
    {4, "H: Mul(2pi,R) Div(S,#0)", "V: Mul(pi,R) Mul(#0,R) Mul(#1,H)"},
    {5, "R: Add(V,V) Div(#0,S)", "H: Mul(2pi,R) Div(S,#0)"},
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print a row in
// failure messages.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << test::VariantName(c.variant); }

class StepShapes : public testing::TestWithParam<ShapeCase> {};

// The givens 3 and 7 do not matter to the texts, which name operands and leave out their values;
// they only have to be solvable in every variant.
TEST_P(StepShapes, FollowTheGroupingOfEachFormula) {
  const ShapeCase& c = GetParam();
  const auto worked = SolveCylinderSteps(c.variant, 3, 7);
  ASSERT_TRUE(worked.ok());
  EXPECT_EQ(Shape(worked.value().computed[0]), c.first);
  EXPECT_EQ(Shape(worked.value().computed[1]), c.second);
}

INSTANTIATE_TEST_SUITE_P(Variants, StepShapes, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<ShapeCase>& info) {
                           return test::VariantName(info.param.variant);
                         });

// Recomputes a step from the operand values stored in it, without following the references, so a
// wrong reference has to be caught by the separate operand checks in StepBits.
double Apply(const Step& s) {
  switch (s.operation) {
    case Operation::Multiply: return s.left.value * s.right.value;
    case Operation::Add: return s.left.value + s.right.value;
    case Operation::Divide: return s.left.value / s.right.value;
    case Operation::SquareRoot: return std::sqrt(s.left.value);
  }
  return std::numeric_limits<double>::quiet_NaN();
}

// Givens where rounding shows in the last bits, signs and tiny and huge values.
struct ValueCase {
  const char* tag;
  double first;
  double second;
};
const ValueCase kValues[] = {
    {"one and ten", 1, 10},
    {"two and three", 2, 3},
    {"two and a half and four", 2.5, 4},
    {"three and a rounded volume", 3, 37.699},
    {"tenths", 0.1, 0.7},
    {"negative first", -1, 2},
    {"both negative", -2, -10},
    {"both tiny", 1e-200, 1e-200},
    {"huge and tiny", 1e150, 3e-100},
    {"many digits", 123456.789, 0.000321},
    {"equal", 10, 10},
};

// Every variant with each pair of givens.
class StepBits : public testing::TestWithParam<ValueCase> {};

// Both solver entry points get the same givens, and the plain result is the reference. The
// variants are looped over inside the body, so a test instance stands for one pair of givens.
TEST_P(StepBits, AreTheSolversOwnBits) {
  const ValueCase& c = GetParam();
  for (VariantIndex v = 0; v < kVariantCount; ++v) {
    // The test's name does not carry the variant, so the trace adds it to the failure messages.
    SCOPED_TRACE(testing::Message() << "variant " << v << ", " << c.first << ", " << c.second);
    const auto plain = SolveCylinder(v, c.first, c.second);
    const auto worked = SolveCylinderSteps(v, c.first, c.second);
    // Some pairs are unsolvable in some variants: -1 and 2 in variant 2 lead to the root of a
    // negative number. Both calls must then fail alike, and neither value may be read.
    ASSERT_EQ(plain.ok(), worked.ok());
    if (!plain.ok()) {
      EXPECT_EQ(plain.fault(), worked.fault());
      continue;
    }
    const CylinderValues& values = worked.value().values;
    for (int q = 0; q < kQuantityCount; ++q) {
      EXPECT_EQ(Bits(values[static_cast<Quantity>(q)]),
                Bits(plain.value()[static_cast<Quantity>(q)]));
    }
    for (const WorkedQuantity& w : worked.value().computed) {
      // back() on an empty vector is undefined, so this has to stop the test before the next line.
      ASSERT_FALSE(w.steps.empty());
      EXPECT_EQ(Bits(w.steps.back().result), Bits(values[w.quantity]));
      for (const Step& s : w.steps) {
        // Each step is one rounded operation on the values it names.
        EXPECT_EQ(Bits(s.result), Bits(Apply(s)));
        // The right operand of a square root takes no part in the result and is not examined.
        const int operands = s.operation == Operation::SquareRoot ? 1 : 2;
        for (int k = 0; k < operands; ++k) {
          const Operand& o = k == 0 ? s.left : s.right;
          if (o.source == Source::Step) {
            // at() throws for an index past the last step, which GoogleTest reports as a failure
            // instead of reading outside the vector.
            EXPECT_EQ(Bits(o.value), Bits(w.steps.at(o.index).result));
          } else if (o.source == Source::Quantity) {
            // Holds for computed quantities as well as givens: in variant 2 the surface must use
            // exactly the R that was just computed, not a rounded copy.
            EXPECT_EQ(Bits(o.value), Bits(values[static_cast<Quantity>(o.index)]));
          } else if (o.source == Source::Pi) {
            EXPECT_EQ(Bits(o.value), Bits(PiLiteral));
          } else {
            EXPECT_EQ(Bits(o.value), Bits(TwoPiLiteral));
          }
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Givens, StepBits, testing::ValuesIn(kValues), test::ByTag());

struct StepFaultCase {
  const char* tag;
  VariantIndex variant;
  double first;
  double second;
};

class StepFaults : public testing::TestWithParam<StepFaultCase> {};

// The expected kind of fault is not written in the table; the two calls are compared with each
// other.
TEST_P(StepFaults, FailWhereTheSolverFails) {
  const StepFaultCase& c = GetParam();
  const auto plain = SolveCylinder(c.variant, c.first, c.second);
  const auto worked = SolveCylinderSteps(c.variant, c.first, c.second);
  ASSERT_FALSE(plain.ok());
  ASSERT_FALSE(worked.ok());
  EXPECT_EQ(worked.fault(), plain.fault());
}

// Variant 5 starts with V + V, and doubling the largest double gives infinity.
constexpr double kMax = std::numeric_limits<double>::max();

// The faults arise at different depths. Variant 1 with radius 0 divides by pi*0*0 at once, while
// variant 5 with volume 0 first gets R = 0/4 = 0 and divides by zero only for H. In the last row
// the sum overflows before the division by a surface of 0 is reached, so both solvers must agree
// on which fault comes first.
INSTANTIATE_TEST_SUITE_P(Cases, StepFaults,
                         testing::Values(StepFaultCase{"zero radius", 1, 0, 5},
                                         StepFaultCase{"zero volume", 5, 4, 0},
                                         StepFaultCase{"root of a negative", 2, 2, -1},
                                         StepFaultCase{"overflowing product", 0, 1e200, 1e200},
                                         StepFaultCase{"overflowing sum", 5, 0, kMax}),
                         test::ByTag());

}  // namespace
}  // namespace velmira
