// SPDX-License-Identifier: GPL-3.0-or-later
// Cylinder tasks as textbooks set them, each with the book's answer. Givens
// with π in them are typed as their values here (k·π); the book's answers
// with π are compared as such. Where the book computes with π ≈ 3,14, its
// answer differs from the solver's, which keeps its own π, by up to the
// rounding of π itself (0,05 %): those rows compare within 0,1 %.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "calc/cylinder.h"
#include "calc/task/task_solver.h"
#include "tests/support/row_name.h"

namespace velmira {
namespace {

using test::PrintTo;
using TQ = TaskQuantity;

constexpr double Pi = PiLiteral;
constexpr double kExact = 1e-9;
// The book's π ≈ 3,14 against the solver's: |3,14 − π| : π ≈ 5·10⁻⁴.
constexpr double kBookPi = 1e-3;

NumberFormat Bulgarian() { return {",", "\u00A0", {3}, true, NegativePattern::LeadingMinus}; }

struct Answer {
  TQ quantity;
  double value;
};

struct TextbookTask {
  const char* tag;
  std::vector<Answer> givens;
  const char* relation;  // as the pupil types it, "" for none
  std::vector<TaskRelation> boxes;
  std::vector<Answer> answers;  // of the first cylinder, the one with the smaller R
  std::size_t cylinders = 1;
  double tolerance = kExact;
};

const TextbookTask kTasks[] = {
    // The full surface, given or asked.
    {"d 10 and H is d plus 15",
     {{TQ::d, 10}},
     "H = d + 15",
     {},
     {{TQ::R, 5}, {TQ::H, 25}, {TQ::S1, 300 * Pi}}},
    {"H 7 and S 70 pi",
     {{TQ::H, 7}, {TQ::S, 70 * Pi}},
     "",
     {},
     {{TQ::R, 5}, {TQ::S1, 120 * Pi}, {TQ::V, 175 * Pi}}},
    {"S1 48 pi and H 5", {{TQ::S1, 48 * Pi}, {TQ::H, 5}}, "", {}, {{TQ::R, 3}, {TQ::V, 45 * Pi}}},
    {"R 4 and H 6", {{TQ::R, 4}, {TQ::H, 6}}, "", {}, {{TQ::S1, 80 * Pi}, {TQ::V, 96 * Pi}}},
    {"S1 28 pi and R 2", {{TQ::S1, 28 * Pi}, {TQ::R, 2}}, "", {}, {{TQ::H, 5}, {TQ::V, 20 * Pi}}},
    {"S1 112 pi and H is R plus 6",
     {{TQ::S1, 112 * Pi}},
     "H = R + 6",
     {},
     {{TQ::R, 4}, {TQ::H, 10}, {TQ::V, 160 * Pi}}},
    {"S 24 pi and S1 42 pi",
     {{TQ::S, 24 * Pi}, {TQ::S1, 42 * Pi}},
     "",
     {},
     {{TQ::R, 3}, {TQ::H, 4}, {TQ::V, 36 * Pi}}},
    {"S1 48 pi and V 45 pi",
     {{TQ::S1, 48 * Pi}, {TQ::V, 45 * Pi}},
     "",
     {},
     // The book gives R = 3, H = 5; the cubic's other root is a second cylinder.
     {{TQ::R, (std::sqrt(69.0) - 3) / 2}},
     2},
    {"S1 150 pi and H is 2R",
     {{TQ::S1, 150 * Pi}},
     "H = 2R",
     {},
     {{TQ::R, 5}, {TQ::H, 10}, {TQ::V, 250 * Pi}}},
    {"d 12 and S 96 pi",
     {{TQ::d, 12}, {TQ::S, 96 * Pi}},
     "",
     {},
     {{TQ::H, 8}, {TQ::S1, 168 * Pi}, {TQ::V, 288 * Pi}}},
    {"S1 24 pi and R 2", {{TQ::S1, 24 * Pi}, {TQ::R, 2}}, "", {}, {{TQ::H, 4}, {TQ::S, 16 * Pi}}},
    // Relations.
    {"S is 3B and R 4", {{TQ::R, 4}}, "S = 3B", {}, {{TQ::H, 6}, {TQ::V, 96 * Pi}}},
    {"S is 3B and H 6", {{TQ::H, 6}}, "S = 3B", {}, {{TQ::R, 4}, {TQ::S1, 80 * Pi}}},
    {"R to H 2 to 5 and V 160 pi",
     {{TQ::V, 160 * Pi}},
     "R : H = 2 : 5",
     {},
     {{TQ::R, 4}, {TQ::H, 10}, {TQ::S1, 112 * Pi}}},
    {"H is R minus 1 and S 12 pi",
     {{TQ::S, 12 * Pi}},
     "H = R \u2212 1",
     {},
     {{TQ::R, 3}, {TQ::H, 2}, {TQ::S1, 30 * Pi}}},
    {"V 16 pi and H is 2R",
     {{TQ::V, 16 * Pi}},
     "H = 2R",
     {},
     {{TQ::R, 2}, {TQ::H, 4}, {TQ::S1, 24 * Pi}}},
    {"V equal to S in number and H 5", {{TQ::H, 5}}, "V = S", {}, {{TQ::R, 2}, {TQ::V, 20 * Pi}}},
    // The diameter.
    {"d 8 and H 10",
     {{TQ::d, 8}, {TQ::H, 10}},
     "",
     {},
     {{TQ::S, 80 * Pi}, {TQ::S1, 112 * Pi}, {TQ::V, 160 * Pi}}},
    {"d 6 and V 45 pi", {{TQ::d, 6}, {TQ::V, 45 * Pi}}, "", {}, {{TQ::H, 5}, {TQ::S, 30 * Pi}}},
    {"d 20 cm and V 6,28 l", {{TQ::d, 20}, {TQ::V, 6280}}, "", {}, {{TQ::H, 20}}, 1, kBookPi},
    // The base area, a volume in litres.
    {"B 25 pi and H 4",
     {{TQ::B, 25 * Pi}, {TQ::H, 4}},
     "",
     {},
     {{TQ::R, 5}, {TQ::V, 100 * Pi}, {TQ::S1, 90 * Pi}}},
    {"B 16 pi and S 40 pi",
     {{TQ::B, 16 * Pi}, {TQ::S, 40 * Pi}},
     "",
     {},
     {{TQ::R, 4}, {TQ::H, 5}, {TQ::V, 80 * Pi}}},
    {"B 2 dm2 and V 10 l", {{TQ::B, 2}, {TQ::V, 10}}, "", {}, {{TQ::H, 5}}},
    {"V 2 l and H 20 cm", {{TQ::V, 2000}, {TQ::H, 20}}, "", {}, {{TQ::R, 5.64}}, 1, kBookPi},
    // The axial section.
    {"square axial section of area 36",
     {{TQ::Q, 36}},
     "",
     {kSquareAxialSection},
     {{TQ::R, 3}, {TQ::H, 6}, {TQ::V, 54 * Pi}}},
    {"square axial section and S 36 pi",
     {{TQ::S, 36 * Pi}},
     "",
     {kSquareAxialSection},
     {{TQ::R, 3}, {TQ::V, 54 * Pi}}},
    {"Q 48 and H 6", {{TQ::Q, 48}, {TQ::H, 6}}, "", {}, {{TQ::R, 4}, {TQ::V, 96 * Pi}}},
    {"Q 48 and D 10",
     {{TQ::Q, 48}, {TQ::D, 10}},
     "",
     {},
     // Two cylinders: 2R = 6, H = 8 and 2R = 8, H = 6.
     {{TQ::R, 3}, {TQ::H, 8}, {TQ::V, 72 * Pi}},
     2},
    {"D 13 and R 6",
     {{TQ::D, 13}, {TQ::R, 6}},
     "",
     {},
     {{TQ::H, 5}, {TQ::V, 180 * Pi}, {TQ::S1, 132 * Pi}}},
    {"D 10 and H 6", {{TQ::D, 10}, {TQ::H, 6}}, "", {}, {{TQ::R, 4}, {TQ::V, 96 * Pi}}},
    {"square axial section with diagonal 6 root 2",
     {{TQ::D, 6 * std::sqrt(2.0)}},
     "",
     {kSquareAxialSection},
     {{TQ::V, 54 * Pi}}},
    // The circumference of the base and the development.
    {"C 18,84 and H 5",
     {{TQ::C, 18.84}, {TQ::H, 5}},
     "",
     {},
     {{TQ::R, 3}, {TQ::V, 141.3}},
     1,
     kBookPi},
    {"C 25,12 and H 10",
     {{TQ::C, 25.12}, {TQ::H, 10}},
     "",
     {},
     {{TQ::R, 4}, {TQ::S, 251.2}},
     1,
     kBookPi},
    {"square development and R 2",
     {{TQ::R, 2}},
     "",
     {kSquareDevelopment},
     {{TQ::H, 4 * Pi}, {TQ::S, 16 * Pi* Pi}}},
    {"square development and S 100",
     {{TQ::S, 100}},
     "",
     {kSquareDevelopment},
     {{TQ::H, 10}, {TQ::V, 250 / Pi}}},
};

class Textbook : public testing::TestWithParam<TextbookTask> {};

TEST_P(Textbook, GivesTheBooksAnswer) {
  const TextbookTask& t = GetParam();
  TaskFacts facts;
  for (const Answer& given : t.givens) facts.Given(given.quantity, given.value);
  if (*t.relation != '\0') {
    const RelationReading reading = ReadRelation(t.relation, Bulgarian());
    ASSERT_TRUE(reading.relation);
    facts.Related(*reading.relation);
  }
  for (const TaskRelation& box : t.boxes) facts.Related(box);

  const TaskOutcome outcome = SolveTask(facts);
  ASSERT_EQ(outcome.kind, TaskOutcomeKind::Cylinders);
  ASSERT_EQ(outcome.cylinders.size(), t.cylinders);
  const TaskValues& v = outcome.cylinders.front();
  for (const Answer& answer : t.answers) {
    EXPECT_NEAR(v[IndexOf(answer.quantity)], answer.value, t.tolerance * answer.value)
        << "quantity " << IndexOf(answer.quantity);
  }
}

INSTANTIATE_TEST_SUITE_P(Tasks, Textbook, testing::ValuesIn(kTasks), test::ByTag());

TEST(Textbook, BookPiAnswersAreTheSolversWithinPisRounding) {
  // C = 18,84 is 2·3,14·3: with the solver's π the radius is a little less.
  const TaskOutcome outcome = SolveTask(TaskFacts{}.Given(TQ::C, 18.84).Given(TQ::H, 5));
  const TaskValues& v = outcome.cylinders.front();
  EXPECT_EQ(v[IndexOf(TQ::R)], 18.84 / TwoPiLiteral);
  EXPECT_LT(v[IndexOf(TQ::R)], 3.0);
  EXPECT_GT(v[IndexOf(TQ::R)], 2.998);
}

}  // namespace
}  // namespace velmira
