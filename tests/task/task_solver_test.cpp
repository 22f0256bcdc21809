// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/task/task_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "calc/cylinder.h"
#include "tests/support/row_name.h"
#include "ui/form/task/task_quantity_texts.h"

namespace velmira {
namespace {

using test::PrintTo;
using TQ = TaskQuantity;
using Reason = NoCylinderReason;

// Gives the solver two facts about a cylinder and checks the kind of outcome, the cylinders, the
// method and the reason that come back. The pair tests that expect a solution go round trip:
// TaskValuesOf turns a known radius and height into the ten quantities, SolvePair hands two of
// them to SolveTask, and the known cylinder must be among the answers. The tables kPairs, kMethods
// and kRelations feed the parameterised suites, and single tests cover the number of facts, the
// range of values and exact repeatability. Answers are matched by R and H, since these two
// determine the other quantities.
double Get(const TaskValues& v, TQ q) { return v[IndexOf(q)]; }

// The tolerance is a share of b, so the expected value belongs there: at b = 5 the default allows
// 5e-9. With b = 0 only an exact match passes, and a NaN on either side fails.
bool Near(double a, double b, double relative = 1e-9) {
  return std::fabs(a - b) <= relative * std::fabs(b);
}

// Two values are enough, because R and H fix the remaining eight.
bool SameCylinder(const TaskValues& a, double R, double H) {
  return Near(Get(a, TQ::R), R) && Near(Get(a, TQ::H), H);
}

// What a pair of given values can come to.
enum class Shape {
  Dependent,  // both say the same thing: consistent, or they fit no cylinder
  One,        // always one cylinder
  UpToTwo,    // two cylinders, one where the two meet, or none
};

// One pair of quantities, x before y in enumerator order, with what it can come to and sample
// values for which it has no solution.
struct PairCase {
  const char* tag;
  TQ x;
  TQ y;
  Shape shape;
  // For UpToTwo: the cylinder at which the two solutions meet.
  double meetR;
  // Both are 0 in rows of another shape, which PairsWithTwo does not run.
  double meetH;
  // Two values that fit no cylinder, and why.
  double noneX;
  double noneY;
  // The reason expected for noneX and noneY together.
  Reason reason;
};

// Heights at which two solutions meet when R = 1. For a fixed diagonal the full surface is largest
// where H² + 2RH = 4R², which gives H = √5 − 1, and the volume where H² = 2R², which gives H = √2.
// Both constants stand above kPairs because the table reads them while it is being initialised.
const double kSqrt5 = std::sqrt(5.0);
const double kSqrt2 = std::sqrt(2.0);

const PairCase kPairs[] = {
    {"radius and diameter", TQ::R, TQ::d, Shape::Dependent, 0, 0, 2, 5, Reason::Inconsistent},
    {"radius and circumference", TQ::R, TQ::C, Shape::Dependent, 0, 0, 1, 1, Reason::Inconsistent},
    {"radius and base", TQ::R, TQ::B, Shape::Dependent, 0, 0, 1, 1, Reason::Inconsistent},
    {"radius and height", TQ::R, TQ::H, Shape::One, 0, 0, 0, 5, Reason::GivenNotPositive},
    {"radius and lateral surface", TQ::R, TQ::S, Shape::One, 0, 0, 0, 5, Reason::GivenNotPositive},
    {"radius and full surface", TQ::R, TQ::S1, Shape::One, 0, 0, 3, 10, Reason::NoPositiveRoot},
    {"radius and volume", TQ::R, TQ::V, Shape::One, 0, 0, 3, -1, Reason::GivenNotPositive},
    {"radius and section", TQ::R, TQ::Q, Shape::One, 0, 0, 0, 5, Reason::GivenNotPositive},
    {"radius and diagonal", TQ::R, TQ::D, Shape::One, 0, 0, 3, 5, Reason::NoPositiveRoot},
    {"diameter and circumference", TQ::d, TQ::C, Shape::Dependent, 0, 0, 2, 2,
     Reason::Inconsistent},
    {"diameter and base", TQ::d, TQ::B, Shape::Dependent, 0, 0, 2, 1, Reason::Inconsistent},
    {"diameter and height", TQ::d, TQ::H, Shape::One, 0, 0, 0, 5, Reason::GivenNotPositive},
    {"diameter and lateral surface", TQ::d, TQ::S, Shape::One, 0, 0, 0, 5,
     Reason::GivenNotPositive},
    {"diameter and full surface", TQ::d, TQ::S1, Shape::One, 0, 0, 6, 10, Reason::NoPositiveRoot},
    {"diameter and volume", TQ::d, TQ::V, Shape::One, 0, 0, 0, 5, Reason::GivenNotPositive},
    {"diameter and section", TQ::d, TQ::Q, Shape::One, 0, 0, 0, 5, Reason::GivenNotPositive},
    {"diameter and diagonal", TQ::d, TQ::D, Shape::One, 0, 0, 6, 5, Reason::NoPositiveRoot},
    {"circumference and base", TQ::C, TQ::B, Shape::Dependent, 0, 0, 1, 1, Reason::Inconsistent},
    {"circumference and height", TQ::C, TQ::H, Shape::One, 0, 0, 0, 5, Reason::GivenNotPositive},
    {"circumference and lateral surface", TQ::C, TQ::S, Shape::One, 0, 0, 0, 5,
     Reason::GivenNotPositive},
    {"circumference and full surface", TQ::C, TQ::S1, Shape::One, 0, 0, 18.85, 10,
     Reason::NoPositiveRoot},
    {"circumference and volume", TQ::C, TQ::V, Shape::One, 0, 0, 0, 5, Reason::GivenNotPositive},
    {"circumference and section", TQ::C, TQ::Q, Shape::One, 0, 0, 0, 5, Reason::GivenNotPositive},
    {"circumference and diagonal", TQ::C, TQ::D, Shape::One, 0, 0, 18.85, 5,
     Reason::NoPositiveRoot},
    {"base and height", TQ::B, TQ::H, Shape::One, 0, 0, 0, 5, Reason::GivenNotPositive},
    {"base and lateral surface", TQ::B, TQ::S, Shape::One, 0, 0, 0, 5, Reason::GivenNotPositive},
    {"base and full surface", TQ::B, TQ::S1, Shape::One, 0, 0, 28.27, 10, Reason::NoPositiveRoot},
    {"base and volume", TQ::B, TQ::V, Shape::One, 0, 0, 0, 5, Reason::GivenNotPositive},
    {"base and section", TQ::B, TQ::Q, Shape::One, 0, 0, 0, 5, Reason::GivenNotPositive},
    {"base and diagonal", TQ::B, TQ::D, Shape::One, 0, 0, 28.27, 5, Reason::NoPositiveRoot},
    {"height and lateral surface", TQ::H, TQ::S, Shape::One, 0, 0, 0, 5, Reason::GivenNotPositive},
    {"height and full surface", TQ::H, TQ::S1, Shape::One, 0, 0, 5, 0, Reason::GivenNotPositive},
    {"height and volume", TQ::H, TQ::V, Shape::One, 0, 0, 0, 5, Reason::GivenNotPositive},
    {"height and section", TQ::H, TQ::Q, Shape::One, 0, 0, 0, 5, Reason::GivenNotPositive},
    {"height and diagonal", TQ::H, TQ::D, Shape::One, 0, 0, 5, 4, Reason::NoPositiveRoot},
    {"lateral surface and full surface", TQ::S, TQ::S1, Shape::One, 0, 0, 10, 5,
     Reason::NoPositiveRoot},
    {"lateral surface and volume", TQ::S, TQ::V, Shape::One, 0, 0, 0, 5, Reason::GivenNotPositive},
    // S = π·Q for every cylinder.
    {"lateral surface and section", TQ::S, TQ::Q, Shape::Dependent, 0, 0, 10, 10,
     Reason::Inconsistent},
    {"lateral surface and diagonal", TQ::S, TQ::D, Shape::UpToTwo, 3, 6, 100, 1,
     Reason::NoPositiveRoot},
    {"full surface and volume", TQ::S1, TQ::V, Shape::UpToTwo, 2, 4, 1, 100,
     Reason::NoPositiveRoot},
    {"full surface and section", TQ::S1, TQ::Q, Shape::One, 0, 0, 10, 10, Reason::NoPositiveRoot},
    {"full surface and diagonal", TQ::S1, TQ::D, Shape::UpToTwo, 1, kSqrt5 - 1, 100, 1,
     Reason::NoPositiveRoot},
    {"volume and section", TQ::V, TQ::Q, Shape::One, 0, 0, 0, 5, Reason::GivenNotPositive},
    {"volume and diagonal", TQ::V, TQ::D, Shape::UpToTwo, 1, kSqrt2, 1000, 1,
     Reason::NoPositiveRoot},
    // A square axial section, D² = 2Q, is where the two meet.
    {"section and diagonal", TQ::Q, TQ::D, Shape::UpToTwo, 3, 6, 50, 5, Reason::NoPositiveRoot},
};

TEST(AllPairs, TheTableHoldsEveryPairOnce) {
  std::set<std::pair<TQ, TQ>> pairs;
  for (const PairCase& c : kPairs) {
    // A fixed order within the pair keeps a swapped pair from passing as a new one.
    EXPECT_LT(c.x, c.y) << c.tag;
    EXPECT_TRUE(pairs.insert({c.x, c.y}).second) << c.tag;
  }
  // Ten quantities make 10 · 9 / 2 = 45 pairs; with no repeats above, the right count means none
  // is left out.
  EXPECT_EQ(pairs.size(), kTaskQuantityCount * (kTaskQuantityCount - 1) / 2);
}

// Both values go in as given facts, x first, with no relation.
TaskOutcome SolvePair(const PairCase& c, double x, double y) {
  return SolveTask(TaskFacts{}.Given(c.x, x).Given(c.y, y));
}

// Cylinders of very different shapes, from each of which every pair is solved.
constexpr std::pair<double, double> kShapes[] = {{3, 5}, {1, 1}, {0.5, 20}, {40, 0.25}};

class AllPairs : public testing::TestWithParam<PairCase> {};

TEST_P(AllPairs, SolveBackToTheCylinderTheyCameFrom) {
  const PairCase& c = GetParam();
  for (const auto& [R, H] : kShapes) {
    const TaskValues v = TaskValuesOf(R, H);
    const TaskOutcome outcome = SolvePair(c, Get(v, c.x), Get(v, c.y));
    // Values taken from a real cylinder agree with each other, so such a pair must be called
    // dependent and not inconsistent. It leaves a whole family of cylinders open, hence the empty
    // list.
    if (c.shape == Shape::Dependent) {
      EXPECT_EQ(outcome.kind, TaskOutcomeKind::Dependent) << R << " " << H;
      EXPECT_TRUE(outcome.cylinders.empty());
      continue;
    }
    ASSERT_EQ(outcome.kind, TaskOutcomeKind::Cylinders) << R << " " << H;
    bool found = false;
    for (const TaskValues& cylinder : outcome.cylinders) {
      // One match is enough, as a second cylinder may rightly share both values: R = 1, H = 1 and
      // R = 0.5, H = 2 both have S = 2π and D² = 5.
      found = found || SameCylinder(cylinder, R, H);
      // Every cylinder given fits both facts, whatever else it is.
      EXPECT_TRUE(Near(Get(cylinder, c.x), Get(v, c.x), 1e-7));
      EXPECT_TRUE(Near(Get(cylinder, c.y), Get(v, c.y), 1e-7));
    }
    EXPECT_TRUE(found) << R << " " << H;
    // An upper bound, because a pair with two solutions has one where they meet.
    EXPECT_LE(outcome.cylinders.size(), c.shape == Shape::One ? 1u : 2u) << R << " " << H;
  }
}

INSTANTIATE_TEST_SUITE_P(Pairs, AllPairs, testing::ValuesIn(kPairs), test::ByTag());

// Picks the rows of one shape, so that PairsWithTwo gets just those whose meeting point is filled
// in.
std::vector<PairCase> PairsOfShape(Shape shape) {
  std::vector<PairCase> rows;
  for (const PairCase& c : kPairs) {
    if (c.shape == shape) rows.push_back(c);
  }
  return rows;
}

class PairsWithTwo : public testing::TestWithParam<PairCase> {};

// The cylinder 3 by 5 is a meeting point for none of these rows: its H : R is about 1.667, while
// the solutions meet at 2, √5 − 1 ≈ 1.236 or √2 ≈ 1.414. So two different cylinders must come
// back.
TEST_P(PairsWithTwo, GiveTwoCylindersOrOneWhereTheyMeet) {
  const PairCase& c = GetParam();
  const TaskValues v = TaskValuesOf(3, 5);
  const TaskOutcome two = SolvePair(c, Get(v, c.x), Get(v, c.y));
  ASSERT_EQ(two.cylinders.size(), 2u);
  EXPECT_FALSE(
      SameCylinder(two.cylinders[0], Get(two.cylinders[1], TQ::R), Get(two.cylinders[1], TQ::H)));

  // Where the two solutions meet there is one.
  const TaskValues meet = TaskValuesOf(c.meetR, c.meetH);
  const TaskOutcome one = SolvePair(c, Get(meet, c.x), Get(meet, c.y));
  ASSERT_EQ(one.kind, TaskOutcomeKind::Cylinders);
  ASSERT_EQ(one.cylinders.size(), 1u);
  // Looser than the default because two roots merge here: an error of about 1e-16 in the equation
  // can shift a double root by about its square root, 1e-8, which is more than 1e-9.
  EXPECT_TRUE(Near(Get(one.cylinders[0], TQ::R), c.meetR, 1e-6));
  EXPECT_TRUE(Near(Get(one.cylinders[0], TQ::H), c.meetH, 1e-6));
}

INSTANTIATE_TEST_SUITE_P(Pairs, PairsWithTwo, testing::ValuesIn(PairsOfShape(Shape::UpToTwo)),
                         test::ByTag());

// Runs on the whole table, dependent pairs included, because those can contradict themselves.
class PairsNone : public testing::TestWithParam<PairCase> {};

TEST_P(PairsNone, FitNoCylinderWhereNoneHasThem) {
  const PairCase& c = GetParam();
  const TaskOutcome none = SolvePair(c, c.noneX, c.noneY);
  EXPECT_EQ(none.kind, TaskOutcomeKind::NoCylinder);
  EXPECT_EQ(none.reason, c.reason);
  EXPECT_TRUE(none.cylinders.empty());
  // And every pair refuses a given that is not positive.
  EXPECT_EQ(SolvePair(c, -1, 5).reason, Reason::GivenNotPositive);
  // Zero is refused like a negative value, and in second place as in first.
  EXPECT_EQ(SolvePair(c, 5, 0).reason, Reason::GivenNotPositive);
}

INSTANTIATE_TEST_SUITE_P(Pairs, PairsNone, testing::ValuesIn(kPairs), test::ByTag());

// The exact comparisons repeat the order of multiplication with their brackets: (π · 3) · 3 and π
// · 9 may differ in the last bit. The full surface, 2π · 3 · (3 + 4) = 42π, is compared with a
// tolerance instead. The diagonal is √(6² + 4²) = √52.
TEST(SolveTask, ReturnsAllTenQuantitiesOfTheCylinder) {
  const TaskOutcome outcome = SolveTask(TaskFacts{}.Given(TQ::R, 3).Given(TQ::H, 4));
  ASSERT_EQ(outcome.cylinders.size(), 1u);
  const TaskValues& v = outcome.cylinders[0];
  EXPECT_EQ(Get(v, TQ::d), 6);
  EXPECT_EQ(Get(v, TQ::C), 6 * PiLiteral);
  EXPECT_EQ(Get(v, TQ::B), (PiLiteral * 3) * 3);
  EXPECT_EQ(Get(v, TQ::S), (TwoPiLiteral * 3) * 4);
  EXPECT_NEAR(Get(v, TQ::S1), 42 * PiLiteral, 1e-12);
  EXPECT_EQ(Get(v, TQ::V), ((PiLiteral * 3) * 3) * 4);
  EXPECT_EQ(Get(v, TQ::Q), 24);
  EXPECT_EQ(Get(v, TQ::D), std::sqrt(52.0));
}

TEST(SolveTask, MainSolversBitsForTheLateralSurfaceAndVolume) {
  // The task window must show what the main window shows for the same R, H.
  const TaskValues v = TaskValuesOf(2.5, 4);
  // These are 20π and 25π, written out as doubles and compared exactly, so a reordered product
  // that changes the last bit fails here.
  EXPECT_EQ(Get(v, TQ::S), 62.8318530717958);
  EXPECT_EQ(Get(v, TQ::V), 78.53981633974475);
}

// None, one and three facts are refused alike, and a relation counts as a fact. In the last case R
// = 3 and H = 4 also contradict H = 2R, yet the number of facts is what gets reported.
TEST(SolveTask, TakesExactlyTwoFacts) {
  EXPECT_EQ(SolveTask({}).kind, TaskOutcomeKind::NotTwoFacts);
  EXPECT_EQ(SolveTask(TaskFacts{}.Given(TQ::R, 3)).kind, TaskOutcomeKind::NotTwoFacts);
  EXPECT_EQ(
      SolveTask(TaskFacts{}.Given(TQ::R, 3).Given(TQ::H, 4).Related(kSquareAxialSection)).kind,
      TaskOutcomeKind::NotTwoFacts);
}

TEST(SolveTask, RefusesNumbersBeyondItsRange) {
  // Both values are finite and positive, but a square of 1e300 is already beyond the largest
  // double, about 1.8e308.
  const TaskOutcome outcome = SolveTask(TaskFacts{}.Given(TQ::S1, 1e300).Given(TQ::V, 1e300));
  EXPECT_EQ(outcome.kind, TaskOutcomeKind::NoCylinder);
  EXPECT_EQ(outcome.reason, Reason::OutOfRange);
  // Infinity is greater than zero, so it is refused for its size.
  EXPECT_EQ(SolveTask(TaskFacts{}.Given(TQ::R, INFINITY).Given(TQ::H, 1)).reason,
            Reason::OutOfRange);
  // NaN compares false with everything, so it does not count as positive and gets the other
  // reason.
  EXPECT_EQ(SolveTask(TaskFacts{}.Given(TQ::R, NAN).Given(TQ::H, 1)).reason,
            Reason::GivenNotPositive);
}

// Two facts, the kind of equation they must lead to, and whether that equation is in R or in H.
struct MethodCase {
  const char* tag;
  TaskFacts facts;
  RootMethod method;
  TaskUnknown unknown;
};

const TaskRelation kPlusSix{TQ::H, 1, TQ::R, 1, 6};

// The method follows from the equation in the unknown. S1 = 100 with H = 2 gives 2πR² + 4πR = 100,
// a quadratic. V = 100 with H = 2R gives 2πR³ = 100, a cube root. Q = 48 with D = 10 gives H = 24
// ÷ R and then 4R⁴ − 100R² + 576 = 0, a quadratic in R² with R² = 9 or 16. V with D leads to a
// cubic in R², for which the numeric search is expected.
const MethodCase kMethods[] = {
    {"d with H", TaskFacts{}.Given(TQ::d, 10).Given(TQ::H, 3), RootMethod::Linear, TaskUnknown::H},
    {"C with S", TaskFacts{}.Given(TQ::C, 10).Given(TQ::S, 30), RootMethod::Linear, TaskUnknown::R},
    {"S1 with R", TaskFacts{}.Given(TQ::S1, 100).Given(TQ::R, 2), RootMethod::Linear,
     TaskUnknown::R},
    {"S1 with H", TaskFacts{}.Given(TQ::S1, 100).Given(TQ::H, 2), RootMethod::Quadratic,
     TaskUnknown::R},
    {"S1 with H is R plus 6", TaskFacts{}.Given(TQ::S1, 100).Related(kPlusSix),
     RootMethod::Quadratic, TaskUnknown::R},
    {"V with H is 2R", TaskFacts{}.Given(TQ::V, 100).Related(kSquareAxialSection),
     RootMethod::CubeRoot, TaskUnknown::R},
    {"Q with D", TaskFacts{}.Given(TQ::Q, 48).Given(TQ::D, 10), RootMethod::Biquadratic,
     TaskUnknown::R},
    {"S1 with V", TaskFacts{}.Given(TQ::S1, 48 * PiLiteral).Given(TQ::V, 45 * PiLiteral),
     RootMethod::Numeric, TaskUnknown::R},
    {"V with D", TaskFacts{}.Given(TQ::V, 100).Given(TQ::D, 10), RootMethod::Numeric,
     TaskUnknown::R},
    {"B with H", TaskFacts{}.Given(TQ::B, 10).Given(TQ::H, 3), RootMethod::SquareRoot,
     TaskUnknown::R},
};

class SolveMethod : public testing::TestWithParam<MethodCase> {};

TEST_P(SolveMethod, IsTheClosedFormWhereOneExists) {
  const MethodCase& c = GetParam();
  const TaskOutcome outcome = SolveTask(c.facts);
  ASSERT_EQ(outcome.kind, TaskOutcomeKind::Cylinders);
  EXPECT_EQ(outcome.method, c.method);
  EXPECT_EQ(outcome.unknown, c.unknown);
  // A single coefficient would be a bare constant, with no unknown to solve for.
  EXPECT_GT(outcome.equation.Size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, SolveMethod, testing::ValuesIn(kMethods), test::ByTag());

TEST(SolveMethod, NumericEquationIsTheCubicOfS1AndV) {
  // 2πR³ − S₁R + 2V = 0, up to a factor.
  const TaskOutcome outcome =
      SolveTask(TaskFacts{}.Given(TQ::S1, 48 * PiLiteral).Given(TQ::V, 45 * PiLiteral));
  const auto& c = outcome.equation.coefficients;
  ASSERT_EQ(c.size(), 5u);  // with the factor R: zero constant term
  EXPECT_EQ(c[0], 0.0);
  // Dividing by the leading coefficient removes the free factor. Here 2V ÷ 2π = 45 and, in the
  // next check, −S₁ ÷ 2π = −24, so the equation is R · (R³ − 24R + 45) = 0.
  EXPECT_NEAR(c[1] / c[4], 2 * 45 * PiLiteral / (2 * PiLiteral), 1e-9);
  EXPECT_NEAR(c[2] / c[4], -48 * PiLiteral / (2 * PiLiteral), 1e-9);
  EXPECT_EQ(c[3], 0.0);
}

TEST(SolveTask, IsBitReproducible) {
  const TaskFacts facts = TaskFacts{}.Given(TQ::S1, 48 * PiLiteral).Given(TQ::V, 45 * PiLiteral);
  const TaskOutcome a = SolveTask(facts);
  const TaskOutcome b = SolveTask(facts);
  // The roots are R ≈ 2.653 and R = 3, in ascending order, so index 1 below is the cylinder 3 by
  // 5. A wrong count stops the test before that access.
  ASSERT_EQ(a.cylinders.size(), 2u);
  // Compares the values exactly, with no tolerance, so a last-bit difference between the two runs
  // fails.
  EXPECT_EQ(a.cylinders, b.cylinders);
  // The search lands on the integer root to the last bits.
  EXPECT_NEAR(Get(a.cylinders[1], TQ::R), 3.0, 4e-15);
}

// A value and a relation, or two relations.
struct RelationCase {
  const char* tag;
  TaskFacts facts;
  // For Dependent and NoCylinder the list of cylinders below stays empty.
  TaskOutcomeKind kind;
  std::vector<std::pair<double, double>> cylinders;  // R and H, ascending by R
  // Rows that end in cylinders or in Dependent leave this out, and the test then insists that no
  // reason is reported.
  Reason reason = Reason::None;
};

const TaskRelation kTwiceR = kSquareAxialSection;
const TaskRelation kMinusOne{TQ::H, 1, TQ::R, 1, -1};
// With R = 5 this makes the height −5, which is no cylinder.
const TaskRelation kMinusTen{TQ::H, 1, TQ::R, 1, -10};
// 2πRH = 3πR² comes to H = 1.5R, so R = 4 gives H = 6.
const TaskRelation kThreeBases{TQ::S, 1, TQ::B, 3, 0};
// True of any cylinder, so it adds nothing to a given value.
const TaskRelation kPiQ{TQ::S, 1, TQ::Q, PiLiteral, 0};
const TaskRelation kDiameter{TQ::d, 1, TQ::R, 2, 0};
// Contradicts d = 2R whatever the radius, so no second fact can rescue it.
const TaskRelation kDiameterPlusOne{TQ::d, 1, TQ::R, 2, 1};
const TaskRelation kDiameterPlusThree{TQ::d, 1, TQ::R, 1, 3};  // fixes R = 3
// 4R² + H² = 4H² gives H² = 4R² ÷ 3, which is 12 for R = 3.
const TaskRelation kDiagonalTwiceH{TQ::D, 1, TQ::H, 2, 0};
// The H² cancels in 4R² + H² = (H + 1)², leaving 4R² = 2H + 1, so R = 3 gives H = 17.5.
const TaskRelation kDiagonalHPlusOne{TQ::D, 1, TQ::H, 1, 1};
const TaskRelation kHPlusThree{TQ::H, 1, TQ::R, 1, 3};
const TaskRelation kFourBases{TQ::S, 1, TQ::B, 4, 0};  // H = 2R once more
// πR²H = 2πRH fixes R = 2 for any height.
const TaskRelation kVolumeIsLateral{TQ::V, 1, TQ::S, 1, 0};
const TaskRelation kDPlusH{TQ::d, 1, TQ::H, -1, 14};  // d + H = 14
const TaskRelation kRatio{TQ::R, 4, TQ::H, 3, 0};     // R : H = 3 : 4
const TaskRelation kDiagonalTwoHPlusOne{TQ::D, 1, TQ::H, 2, 1};
// Squaring it to reach an equation also lets in heights below ½, where 2H − 1 is negative and
// cannot be a diagonal.
const TaskRelation kDiagonalTwoHMinusOne{TQ::D, 1, TQ::H, 2, -1};

// The expected cylinders can be worked out by hand. V = 54π with H = 2R gives 2πR³ = 54π, so R =
// 3. S = 100 with H = C gives H² = 100, so H = 10 and R = 5 ÷ π. S = 12π with H = R − 1 gives R(R
// − 1) = 6, whose other root, −2, is dropped. D = 10 with d + H = 14 gives R² − 7R + 12 = 0, and
// both roots, 3 and 4, leave a positive height.
const RelationCase kRelations[] = {
    {"square section and volume",
     TaskFacts{}.Given(TQ::V, 54 * PiLiteral).Related(kTwiceR),
     TaskOutcomeKind::Cylinders,
     {{3, 6}}},
    {"square section and its area",
     TaskFacts{}.Given(TQ::Q, 36).Related(kTwiceR),
     TaskOutcomeKind::Cylinders,
     {{3, 6}}},
    {"square section and its diagonal",
     TaskFacts{}.Given(TQ::D, 6 * std::sqrt(2.0)).Related(kTwiceR),
     TaskOutcomeKind::Cylinders,
     {{3, 6}}},
    {"square development and lateral surface",
     TaskFacts{}.Given(TQ::S, 100).Related(kSquareDevelopment),
     TaskOutcomeKind::Cylinders,
     {{5 / PiLiteral, 10}}},
    {"R minus one and lateral surface",
     TaskFacts{}.Given(TQ::S, 12 * PiLiteral).Related(kMinusOne),
     TaskOutcomeKind::Cylinders,
     {{3, 2}}},
    {"R minus ten with R 5",
     TaskFacts{}.Given(TQ::R, 5).Related(kMinusTen),
     TaskOutcomeKind::NoCylinder,
     {},
     Reason::NoPositiveRoot},
    {"three bases and radius",
     TaskFacts{}.Given(TQ::R, 4).Related(kThreeBases),
     TaskOutcomeKind::Cylinders,
     {{4, 6}}},
    {"S is pi Q says nothing new",
     TaskFacts{}.Given(TQ::S, 10).Related(kPiQ),
     TaskOutcomeKind::Dependent,
     {}},
    {"d is 2R says nothing",
     TaskFacts{}.Given(TQ::H, 5).Related(kDiameter),
     TaskOutcomeKind::Dependent,
     {}},
    {"d is 2R plus 1 fits none",
     TaskFacts{}.Given(TQ::H, 5).Related(kDiameterPlusOne),
     TaskOutcomeKind::NoCylinder,
     {},
     Reason::Inconsistent},
    {"relation fixing R with H",
     TaskFacts{}.Given(TQ::H, 5).Related(kDiameterPlusThree),
     TaskOutcomeKind::Cylinders,
     {{3, 5}}},
    {"relation fixing R with the same R",
     TaskFacts{}.Given(TQ::R, 3).Related(kDiameterPlusThree),
     TaskOutcomeKind::Dependent,
     {}},
    {"relation fixing R with another R",
     TaskFacts{}.Given(TQ::R, 4).Related(kDiameterPlusThree),
     TaskOutcomeKind::NoCylinder,
     {},
     Reason::Inconsistent},
    {"diagonal twice the height",
     TaskFacts{}.Given(TQ::R, 3).Related(kDiagonalTwiceH),
     TaskOutcomeKind::Cylinders,
     {{3, std::sqrt(12.0)}}},
    {"diagonal height plus one",
     TaskFacts{}.Given(TQ::R, 3).Related(kDiagonalHPlusOne),
     TaskOutcomeKind::Cylinders,
     {{3, 17.5}}},
    {"two relations",
     TaskFacts{}.Related(kTwiceR).Related(kHPlusThree),
     TaskOutcomeKind::Cylinders,
     {{3, 6}}},
    {"two relations saying the same",
     TaskFacts{}.Related(kTwiceR).Related(kFourBases),
     TaskOutcomeKind::Dependent,
     {}},
    {"volume numerically the lateral surface",
     TaskFacts{}.Given(TQ::H, 5).Related(kVolumeIsLateral),
     TaskOutcomeKind::Cylinders,
     {{2, 5}}},
    {"d plus H and the diagonal give two",
     TaskFacts{}.Given(TQ::D, 10).Related(kDPlusH),
     TaskOutcomeKind::Cylinders,
     {{3, 8}, {4, 6}}},
    // D² = (2H + 1)² is quadratic in H with a linear term: 4R² = 3H² + 4H + 1.
    {"volume and diagonal 2H plus 1",
     TaskFacts{}.Given(TQ::V, 10.5 * PiLiteral).Related(kDiagonalTwoHPlusOne),
     TaskOutcomeKind::Cylinders,
     {{std::sqrt(5.25), 2}}},
    // The same relation first: 2H² − 4H + 1 = 0 has two positive roots, but at
    // H = 1 − √½ the diagonal 2H − 1 would be negative.
    {"diagonal 2H minus 1 and square section",
     TaskFacts{}.Related(kDiagonalTwoHMinusOne).Related(kTwiceR),
     TaskOutcomeKind::Cylinders,
     {{(1 + std::sqrt(0.5)) / 2, 1 + std::sqrt(0.5)}}},
    {"ratio and diagonal",
     TaskFacts{}.Given(TQ::D, 10).Related(kRatio),
     TaskOutcomeKind::Cylinders,
     {{30 / std::sqrt(52.0), 40 / std::sqrt(52.0)}}},
};

class WithRelations : public testing::TestWithParam<RelationCase> {};

TEST_P(WithRelations, SolveToTheirCylinders) {
  const RelationCase& c = GetParam();
  const TaskOutcome outcome = SolveTask(c.facts);
  EXPECT_EQ(outcome.kind, c.kind);
  EXPECT_EQ(outcome.reason, c.reason);
  // Cylinders are compared by position below, so the count must match first and the solver's order
  // must be ascending by R.
  ASSERT_EQ(outcome.cylinders.size(), c.cylinders.size());
  for (std::size_t i = 0; i < c.cylinders.size(); ++i) {
    EXPECT_TRUE(SameCylinder(outcome.cylinders[i], c.cylinders[i].first, c.cylinders[i].second))
        << i << ": R = " << Get(outcome.cylinders[i], TQ::R)
        << ", H = " << Get(outcome.cylinders[i], TQ::H);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WithRelations, testing::ValuesIn(kRelations), test::ByTag());

TEST(TaskQuantityTexts, NameEveryQuantityAndTellDFromD) {
  std::set<std::string> spoken;
  for (const TaskQuantityTexts& t : kTaskQuantities) {
    EXPECT_STRNE(t.name, "");
    // insert reports false on a repeat, so two quantities spoken alike fail here.
    EXPECT_TRUE(spoken.insert(t.spokenLetter).second) << t.spokenLetter;
  }
  // Read aloud, d and D are the same letter, so the spoken form adds the word for "big".
  EXPECT_STREQ(TextsOf(TQ::D).spokenLetter, "голямо D");
  EXPECT_EQ(TextsOf(TQ::V).kind, QuantityKind::Volume);
  EXPECT_EQ(TextsOf(TQ::Q).kind, QuantityKind::Area);
}

}  // namespace
}  // namespace velmira
