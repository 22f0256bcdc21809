// SPDX-License-Identifier: GPL-3.0-or-later
// Textbook cylinder tasks through the school solution, each with the book's
// answer read from its "Отговор" lines.

#include "ui/form/task/task_solution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/cylinder.h"
#include "calc/task/task_solver.h"
#include "tests/support/answer_lines.h"
#include "tests/support/row_name.h"

namespace velmira {
namespace {

using test::PrintTo;
using TQ = TaskQuantity;

NumberFormat Bulgarian() { return {",", "\u00A0", {3}, true, NegativePattern::LeadingMinus}; }

// A given as the book writes it: a number, times π where `pi`.
struct Fact {
  // Together the fields mean number · π (where `pi`) · 10^tenPower. For 6,28 l in a task in cm:
  // 6.28 with tenPower 3, which is 6280 cm³.
  TQ quantity;
  double number;
  bool pi = false;
  int tenPower = 0;  // to the task's unit
  // The unit as the user wrote it, handed on beside the power of ten; the default stands for a
  // given with no unit of its own.
  TypedUnit typed = {};
};

// Rows fill these fields by position, so a new field belongs at the end with a default. One put in
// the middle would shift the values of every row after it.
struct BookTask {
  const char* tag;
  std::vector<Fact> givens;
  const char* relation;  // as typed; "" for none
  bool squareAxial = false;
  bool squareDevelopment = false;
  std::vector<TQ> sought;  // none: all
  // Texts the "Отговор" lines must hold, each a whole line's beginning.
  std::vector<std::string> answers;
  // Texts some line of the solution must hold.
  std::vector<std::string> steps = {};
  // The unit the whole solution is written in. With None the answers read "кв. ед." and "куб.
  // ед.", and lengths carry no unit.
  LengthUnit unit = LengthUnit::None;
};

// Builds by hand the statement the solution works from, so these tests need no window and no
// reading of typed numbers; only the relation goes through its real reader.
TaskStatement StatementOf(const BookTask& t) {
  TaskStatement s;
  for (const Fact& f : t.givens) {
    TaskGiven g;
    g.quantity = f.quantity;
    g.given.exact.numerator = f.number;
    // A power, not a factor: 70π is kept as the number 70 with piPower 1, so that π can stay a
    // symbol in the exact working.
    g.given.exact.piPower = f.pi ? 1 : 0;
    g.given.exact.tenPower = f.tenPower;
    g.given.typed = f.typed;
    s.givens.push_back(g);
  }
  s.relationText = t.relation;
  // An empty text is not given to the reader, as it stands for "no relation". Only the relation
  // read is taken from the result, so a mistyped row shows itself through its missing answers.
  if (*t.relation != '\0') s.relation = ReadRelation(t.relation, Bulgarian()).relation;
  s.squareAxialSection = t.squareAxial;
  s.squareDevelopment = t.squareDevelopment;
  // Marks by index; a row with an empty list leaves all marks off, which asks for every quantity.
  for (const TQ q : t.sought) s.sought[IndexOf(q)] = true;
  return s;
}

// Passes the exact evaluator each time. The test of the approximations alone calls
// TaskSolutionLines itself with a null one.
std::vector<SolutionLine> Solve(const BookTask& t) {
  return TaskSolutionLines(StatementOf(t), t.unit, Bulgarian(), &EvaluateExact);
}

using test::AnswerLines;

// The newline after each line keeps an expected step from matching across two neighbouring lines.
std::string Joined(const std::vector<SolutionLine>& lines) {
  std::string out;
  for (const SolutionLine& line : lines) out += PlainText(line) + "\n";
  return out;
}

class BookTasks : public testing::TestWithParam<BookTask> {};

// Answers may come from the working with π or from the one with 3,14, and their order and number
// are left open. "V = 141,3" for C = 18,84 and H = 5 exists only with 3,14, as 3,14 · 9 · 5.
TEST_P(BookTasks, AnswerAsTheBook) {
  if (!kExactForms) GTEST_SKIP() << "the book's answers need the exact forms";
  const BookTask& t = GetParam();
  const std::vector<SolutionLine> lines = Solve(t);
  const std::vector<std::string> answers = AnswerLines(lines);
  for (const std::string& expected : t.answers) {
    bool found = false;
    // Accepts the whole line, or the expected text with a space after it. So "H = 50/π ≈ 15,915"
    // passes with a unit behind it, while "R = 1" does not match "R = 12".
    for (const std::string& a : answers)
      found = found || a == expected || a.starts_with(expected + " ");
    EXPECT_TRUE(found) << "no answer \"" << expected << "\" in\n" << Joined(lines);
  }
  const std::string all = Joined(lines);
  for (const std::string& step : t.steps) {
    EXPECT_NE(all.find(step), std::string::npos) << "no \"" << step << "\" in\n" << all;
  }
}

// Givens with a unit typed after them: V = 6,28 l in a task in cm.
constexpr TypedUnit kLitre{LengthUnit::Decimetre, 3, "л"};

// Some rows have more behind them. S1 = 48π with V = 45π leads to R³ − 24R + 45 = 0, which has two
// positive roots, 3 and about 2,653, so both are expected. With V a little over 45π the root near
// 3 must read "R ≈ 3,000", not "R = 3". A square development with R = 2 has H = 4π and S = 4π · 4π
// = 16π². For 6,28 l and d = 20 cm, H = 6280 : (3,14 · 100) = 20 cm.
const BookTask kBookTasks[] = {
    // The full surface, given or asked.
    {"d 10 and H is d plus 15",
     {{TQ::d, 10}},
     "H = d + 15",
     false,
     false,
     {TQ::S1},
     {"S₁ = 300π кв. ед."},
     {"R = d : 2 = 10 : 2 = 5", "H = d + 15 = 10 + 15 = 25",
      "S₁ = 2πR(R + H) = 2π · 5 · (5 + 25) = 300π кв. ед. ≈ 942,478 кв. ед."}},
    {"H 7 and S 70 pi",
     {{TQ::H, 7}, {TQ::S, 70, true}},
     "",
     false,
     false,
     {TQ::R, TQ::S1, TQ::V},
     {"R = 5", "S₁ = 120π кв. ед.", "V = 175π куб. ед."},
     {"R = S : (2πH) = 70π : (2π · 7) = 5"}},
    {"S1 48 pi and H 5",
     {{TQ::S1, 48, true}, {TQ::H, 5}},
     "",
     false,
     false,
     {TQ::R, TQ::V},
     {"R = 3", "V = 45π куб. ед."},
     {"R² + HR − S₁ : (2π) = 0",
      "R = (−H + √(H² + 2S₁ : π)) : 2 = (−5 + √(5² + 2 · 48π : π)) : 2 = 3"}},
    {"R 4 and H 6",
     {{TQ::R, 4}, {TQ::H, 6}},
     "",
     false,
     false,
     {TQ::S1, TQ::V},
     {"S₁ = 80π кв. ед.", "V = 96π куб. ед."}},
    {"S1 28 pi and R 2",
     {{TQ::S1, 28, true}, {TQ::R, 2}},
     "",
     false,
     false,
     {TQ::H, TQ::V},
     {"H = 5", "V = 20π куб. ед."},
     {"H = S₁ : (2πR) − R = 28π : (2π · 2) − 2 = 5"}},
    {"S1 112 pi and H is R plus 6",
     {{TQ::S1, 112, true}},
     "H = R + 6",
     false,
     false,
     {TQ::R, TQ::H, TQ::V},
     {"R = 4", "H = 10", "V = 160π куб. ед."}},
    {"S 24 pi and S1 42 pi",
     {{TQ::S, 24, true}, {TQ::S1, 42, true}},
     "",
     false,
     false,
     {TQ::R, TQ::H, TQ::V},
     {"R = 3", "H = 4", "V = 36π куб. ед."},
     {"B = (S₁ − S) : 2 = (42π − 24π) : 2 = 9π"}},
    {"S1 48 pi and V 45 pi",
     {{TQ::S1, 48, true}, {TQ::V, 45, true}},
     "",
     false,
     false,
     {TQ::R, TQ::H},
     {"R ≈ 2,653", "R = 3", "H = 5"},
     {"решаваме го числено"}},
    {"S1 150 pi and H is 2R",
     {{TQ::S1, 150, true}},
     "H = 2R",
     false,
     false,
     {TQ::R, TQ::H, TQ::V},
     {"R = 5", "H = 10", "V = 250π куб. ед."}},
    {"d 12 and S 96 pi",
     {{TQ::d, 12}, {TQ::S, 96, true}},
     "",
     false,
     false,
     {TQ::H, TQ::S1, TQ::V},
     {"H = 8", "S₁ = 168π кв. ед.", "V = 288π куб. ед."}},
    {"S1 24 pi and R 2",
     {{TQ::S1, 24, true}, {TQ::R, 2}},
     "",
     false,
     false,
     {TQ::H, TQ::S},
     {"H = 4", "S = 16π кв. ед."}},
    // Relations.
    {"S is 3B and R 4",
     {{TQ::R, 4}},
     "S = 3B",
     false,
     false,
     {TQ::H, TQ::V},
     {"H = 6", "V = 96π куб. ед."}},
    {"S is 3B and H 6",
     {{TQ::H, 6}},
     "S = 3B",
     false,
     false,
     {TQ::R, TQ::S1},
     {"R = 4", "S₁ = 80π кв. ед."}},
    {"R to H 2 to 5 and V 160 pi",
     {{TQ::V, 160, true}},
     "R : H = 2 : 5",
     false,
     false,
     {TQ::R, TQ::H, TQ::S1},
     {"R = 4", "H = 10", "S₁ = 112π кв. ед."}},
    {"H is R minus 1 and S 12 pi",
     {{TQ::S, 12, true}},
     "H = R − 1",
     false,
     false,
     {TQ::R, TQ::H, TQ::S1},
     {"R = 3", "H = 2", "S₁ = 30π кв. ед."}},
    {"V 16 pi and H is 2R",
     {{TQ::V, 16, true}},
     "H = 2R",
     false,
     false,
     {TQ::R, TQ::H, TQ::S1},
     {"R = 2", "H = 4", "S₁ = 24π кв. ед."},
     {"R = ∛(V : (2π)) = ∛(16π : (2 · π)) = 2"}},
    {"V equal to S in number and H 5",
     {{TQ::H, 5}},
     "V = S",
     false,
     false,
     {TQ::R, TQ::V},
     {"R = 2", "V = 20π куб. ед."}},
    // The diameter.
    {"d 8 and H 10",
     {{TQ::d, 8}, {TQ::H, 10}},
     "",
     false,
     false,
     {TQ::S, TQ::S1, TQ::V},
     {"S = 80π кв. ед.", "S₁ = 112π кв. ед.", "V = 160π куб. ед."}},
    {"d 6 and V 45 pi",
     {{TQ::d, 6}, {TQ::V, 45, true}},
     "",
     false,
     false,
     {TQ::H, TQ::S},
     {"H = 5", "S = 30π кв. ед."}},
    {"d 20 cm and V 6,28 l",
     {{TQ::d, 20}, {TQ::V, 6.28, false, 3, kLitre}},
     "",
     false,
     false,
     {TQ::H},
     {"H = 20 cm"},
     {"H = V : (πR²) = 6\u00A0280 : (3,14 · 10²) = 20 cm"},
     LengthUnit::Centimetre},
    // The base area, a volume in litres.
    {"B 25 pi and H 4",
     {{TQ::B, 25, true}, {TQ::H, 4}},
     "",
     false,
     false,
     {TQ::R, TQ::V, TQ::S1},
     {"R = 5", "V = 100π куб. ед.", "S₁ = 90π кв. ед."}},
    {"B 16 pi and S 40 pi",
     {{TQ::B, 16, true}, {TQ::S, 40, true}},
     "",
     false,
     false,
     {TQ::R, TQ::H, TQ::V},
     {"R = 4", "H = 5", "V = 80π куб. ед."}},
    {"B 2 dm2 and V 10 l",
     {{TQ::B, 2}, {TQ::V, 10, false, 0, kLitre}},
     "",
     false,
     false,
     {TQ::H},
     {"H = 5 dm"},
     {},
     LengthUnit::Decimetre},
    {"V 2 l and H 20 cm",
     {{TQ::V, 2, false, 3, kLitre}, {TQ::H, 20}},
     "",
     false,
     false,
     {TQ::R},
     {"R ≈ 5,64 cm"},
     {},
     LengthUnit::Centimetre},
    // The axial section.
    {"square axial section of area 36",
     {{TQ::Q, 36}},
     "",
     true,
     false,
     {TQ::R, TQ::H, TQ::V},
     {"R = 3", "H = 6", "V = 54π куб. ед."}},
    {"square axial section and S 36 pi",
     {{TQ::S, 36, true}},
     "",
     true,
     false,
     {TQ::R, TQ::V},
     {"R = 3", "V = 54π куб. ед."}},
    {"Q 48 and H 6",
     {{TQ::Q, 48}, {TQ::H, 6}},
     "",
     false,
     false,
     {TQ::R, TQ::V},
     {"R = 4", "V = 96π куб. ед."}},
    {"Q 48 and D 10",
     {{TQ::Q, 48}, {TQ::D, 10}},
     "",
     false,
     false,
     {TQ::R, TQ::H, TQ::V},
     {"R = 3", "H = 8", "V = 72π куб. ед.", "R = 4", "H = 6", "V = 96π куб. ед."},
     {"2R + H = √(D² + 2Q) = √(10² + 2 · 48) = 14", "Страните на осното сечение са 6 и 8"}},
    {"D 13 and R 6",
     {{TQ::D, 13}, {TQ::R, 6}},
     "",
     false,
     false,
     {TQ::H, TQ::V, TQ::S1},
     {"H = 5", "V = 180π куб. ед.", "S₁ = 132π кв. ед."}},
    {"D 10 and H 6",
     {{TQ::D, 10}, {TQ::H, 6}},
     "",
     false,
     false,
     {TQ::R, TQ::V},
     {"R = 4", "V = 96π куб. ед."}},
    {"square axial section with diagonal 6 root 2",
     {{TQ::D, 8.485281374238571}},
     "",
     true,
     false,
     {TQ::V},
     {"V ≈ 169,646 куб. ед."}},
    // The circumference of the base and the development.
    {"C 18,84 and H 5",
     {{TQ::C, 18.84}, {TQ::H, 5}},
     "",
     false,
     false,
     {TQ::R, TQ::V},
     {"R = 3", "V = 141,3 куб. ед."},
     {"R = C : (2π) = 18,84 : (2 · 3,14) = 3"}},
    {"C 25,12 and H 10",
     {{TQ::C, 25.12}, {TQ::H, 10}},
     "",
     false,
     false,
     {TQ::R, TQ::S},
     {"R = 4", "S = 251,2 кв. ед."}},
    {"square development and R 2",
     {{TQ::R, 2}},
     "",
     false,
     true,
     {TQ::H, TQ::S},
     {"H = 4π", "S = 16π² кв. ед."}},
    {"square development and S 100",
     {{TQ::S, 100}},
     "",
     false,
     true,
     {TQ::H, TQ::V},
     {"H = 10", "V = 250/π куб. ед."}},
    // Pairs of two surfaces or a surface and the volume, each by its own way.
    {"S 100 and V 50",
     {{TQ::S, 100}, {TQ::V, 50}},
     "",
     false,
     false,
     {TQ::R, TQ::H},
     {"R = 1", "H = 50/π ≈ 15,915"},
     {"R = 2V : S = 2 · 50 : 100 = 1"}},
    {"Q 12 and V 18 pi",
     {{TQ::Q, 12}, {TQ::V, 18, true}},
     "",
     false,
     false,
     {TQ::R, TQ::H},
     {"R = 3", "H = 2"},
     {"R = 2V : (πQ) = 2 · 18π : (π · 12) = 3"}},
    {"Q 12 and S1 30 pi",
     {{TQ::Q, 12}, {TQ::S1, 30, true}},
     "",
     false,
     false,
     {TQ::R, TQ::H},
     {"R = 3", "H = 2"},
     {"R = √((S₁ − πQ) : (2π)) = √((30π − π · 12) : (2π)) = 3"}},
    {"H 25 and H is d plus 15",
     {{TQ::H, 25}},
     "H = d + 15",
     false,
     false,
     {TQ::d, TQ::R},
     {"d = 10", "R = 5"},
     {"d = H − 15 = 25 − 15 = 10"}},
    {"H 2 and H is R minus 1",
     {{TQ::H, 2}},
     "H = R − 1",
     false,
     false,
     {TQ::R, TQ::S1},
     {"R = 3", "S₁ = 30π кв. ед."}},
    {"R 3 cm and H 5 cm",
     {{TQ::R, 3}, {TQ::H, 5}},
     "",
     false,
     false,
     {TQ::S, TQ::V, TQ::d},
     {"S = 30π cm²", "V = 45π cm³", "d = 6 cm"},
     {},
     LengthUnit::Centimetre},
    // A root of the search beside a whole number, yet not it.
    {"S1 48 pi and V a little over 45 pi",
     {{TQ::S1, 48, true}, {TQ::V, 45.000000000045, true}},
     "",
     false,
     false,
     {TQ::R},
     {"R ≈ 2,653", "R ≈ 3,000"}},
    {"H 10 and S 62,8",
     {{TQ::H, 10}, {TQ::S, 62.8}},
     "",
     false,
     false,
     {TQ::R, TQ::V},
     {"R = 1", "V = 31,4 куб. ед."}},
};

// Tags name the tests, so each must differ from the others in the table.
INSTANTIATE_TEST_SUITE_P(Tasks, BookTasks, testing::ValuesIn(kBookTasks), test::ByTag());

// Facts that fix no cylinder, or fit none, say so and stop before "Решение:".
const BookTask kNoSolution[] = {
    {"d and C say the same",
     {{TQ::d, 10}, {TQ::C, 10, true}},
     "",
     false,
     false,
     {},
     {},
     {"Двете данни казват едно и също: и двете дават R = 5", "височината H"}},
    {"S and Q say the same",
     {{TQ::S, 48, true}, {TQ::Q, 48}},
     "",
     false,
     false,
     {},
     {},
     {"Двете данни казват едно и също", "още една данна"}},
    {"d is 2R for every cylinder",
     {{TQ::R, 3}},
     "d = 2R",
     false,
     false,
     {},
     {},
     {"връзката d = 2R е вярна за всеки цилиндър"}},
    {"diagonal too short for the area",
     {{TQ::Q, 48}, {TQ::D, 9}},
     "",
     false,
     false,
     {},
     {},
     {"Няма цилиндър с тези данни."}},
    {"d and R disagree",
     {{TQ::d, 2}, {TQ::R, 5}},
     "",
     false,
     false,
     {},
     {},
     {"не си съответстват"}},
    {"one fact only", {{TQ::R, 3}}, "", false, false, {}, {}, {"точно две независими данни"}},
};

// A fixture of its own, because TEST_P runs for every row of its suite: rows without a cylinder
// must not reach AnswerAsTheBook, nor book tasks SaysWhy.
class NoSolution : public testing::TestWithParam<BookTask> {};

// Has no skip, as these explanations are expected with or without the exact forms. Among the rows,
// S = 48π and Q = 48 agree for any cylinder, since S = πQ; Q = 48 with D = 9 fits none, since 81
// is less than 2 · 48.
TEST_P(NoSolution, SaysWhy) {
  const BookTask& t = GetParam();
  const std::vector<SolutionLine> lines = Solve(t);
  const std::string all = Joined(lines);
  for (const std::string& step : t.steps) {
    EXPECT_NE(all.find(step), std::string::npos) << "no \"" << step << "\" in\n" << all;
  }
  // Neither the working nor an answer may follow the explanation. "Отговор" is searched without
  // its colon, so a heading that goes on with other words is caught too.
  EXPECT_EQ(all.find("Решение:"), std::string::npos) << all;
  EXPECT_EQ(all.find("Отговор"), std::string::npos) << all;
}

INSTANTIATE_TEST_SUITE_P(Tasks, NoSolution, testing::ValuesIn(kNoSolution), test::ByTag());

// R = 4 and H = 6 give a V with π in it, so the exact build writes it twice, once in each working.
TEST(TaskSolution, AsksForWhatIsSoughtAndAllWhereNothingIs) {
  BookTask t{"", {{TQ::R, 4}, {TQ::H, 6}}, "", false, false, {TQ::V}, {}};
  // With π, and with π ≈ 3,14 where the exact forms are built.
  EXPECT_EQ(AnswerLines(Solve(t)).size(), kExactForms ? 2u : 1u);
  // With no marks left the same task asks for everything, the givens R and H included.
  t.sought.clear();
  const auto all = AnswerLines(Solve(t));
  if (kExactForms) {
    // Each quantity has one line in each of the two workings.
    EXPECT_EQ(all.size(), 2 * kTaskQuantityCount);
  } else {
    EXPECT_EQ(all.size(), kTaskQuantityCount);
  }
  EXPECT_EQ(PlainText(Solve(t)[1]), "Търси се: R, d, C, B, H, S, S₁, V, Q, D");
}

// The lines under the heading "Отговор:" itself: the answer a pupil reads first.
std::vector<std::string> FirstAnswer(const std::vector<SolutionLine>& lines) {
  // Collects only between "Отговор:" and the next heading, and returns an empty list where that
  // heading does not occur.
  std::vector<std::string> out;
  bool in = false;
  for (const SolutionLine& line : lines) {
    const std::string text = PlainText(line);
    if (line.role == LineRole::Heading) {
      // Any later heading ends the answer, so the lines of a second working are never mixed in.
      if (in) break;
      in = text == "Отговор:";
      // Keeps the heading itself out of the collected lines.
      continue;
    }
    if (in) out.push_back(text);
  }
  return out;
}

// Which π comes first depends on the data, and FirstAnswer shows it. Whole lines are compared
// here, so the approximation after an answer has to match as well.
TEST(TaskSolution, TheBooksAnswerComesFirstWithTheπItsDataWereMadeFor) {
  if (!kExactForms) GTEST_SKIP();
  // 18,84 = 2 · 3,14 · 3: the data were made for π ≈ 3,14.
  const BookTask made314{"", {{TQ::C, 18.84}, {TQ::H, 5}}, "", false, false, {TQ::R, TQ::V}, {}};
  const auto lines = Solve(made314);
  EXPECT_EQ(FirstAnswer(lines), (std::vector<std::string>{"R = 3", "V = 141,3 куб. ед."}));
  // The place is counted from 0 and fixed, so a line added to or taken from the opening of the
  // solution moves this heading and fails the check.
  EXPECT_EQ(PlainText(lines[5]),
            "С π ≈ 3,14:");  // after Дадено, Търси се, Решение and two formulas
  // Whole data: π itself first, 3,14 after it.
  const BookTask whole{"", {{TQ::d, 10}}, "H = d + 15", false, false, {TQ::S1}, {}};
  EXPECT_EQ(FirstAnswer(Solve(whole)),
            std::vector<std::string>{"S₁ = 300π кв. ед. ≈ 942,478 кв. ед."});
  // A given with π: made for π.
  const BookTask withPi{"", {{TQ::H, 7}, {TQ::S, 70, true}}, "", false, false, {TQ::R}, {}};
  EXPECT_EQ(FirstAnswer(Solve(withPi)), std::vector<std::string>{"R = 5"});
}

// Both facts are needed to fix a cylinder even where only one enters the formula: V and H play no
// part in the steps checked here.
TEST(TaskSolution, Pi314WorkingRoundsEachShownNumberAndGoesOnWithIt) {
  if (!kExactForms) GTEST_SKIP();
  // B = 2, V = 10 in dm: R = √(2 : 3,14) = 0,798… ≈ 0,80.
  const BookTask t{"", {{TQ::B, 2}, {TQ::V, 10}}, "", false, false, {TQ::R}, {},
                   {}, LengthUnit::Decimetre};
  // 2 : 3,14 = 0,6369…, whose root is 0,798…; shown with two decimals it keeps its zero, "0,80".
  const std::string all = Joined(Solve(t));
  EXPECT_NE(all.find("R = √(B : π) = √(2 : 3,14) ≈ 0,80 dm"), std::string::npos) << all;
  // C = 10: R = 10 : 6,28 = 1,592… ≈ 1,59, and d is worked from 1,59.
  const BookTask c{"", {{TQ::C, 10}, {TQ::H, 1}}, "", false, false, {TQ::R, TQ::d}, {}};
  const std::string cAll = Joined(Solve(c));
  EXPECT_NE(cAll.find("R = C : (2π) = 10 : (2 · 3,14) ≈ 1,59"), std::string::npos) << cAll;
  // The first sign is "≈" because 1,59 is already rounded; the last is "=" because 2 · 1,59 is
  // exactly 3,18.
  EXPECT_NE(cAll.find("d = 2R ≈ 2 · 1,59 = 3,18"), std::string::npos) << cAll;
  // 3,14 · 1,59² = 7,938234, half up 7,94.
  const BookTask base{"", {{TQ::C, 10}, {TQ::H, 1}}, "", false, false, {TQ::B}, {}};
  const std::string bAll = Joined(Solve(base));
  // This case tells the two ways apart: with the unrounded 1,592… the area would be 7,96, so 7,94
  // appears only if the work goes on from 1,59.
  EXPECT_NE(bAll.find("B = πR² ≈ 3,14 · 1,59² ≈ 7,94"), std::string::npos) << bAll;
}

// Sum and difference of the sides are √(100 + 96) = 14 and √(100 − 96) = 2, so they are 8 and 6.
// Comparing the whole list fixes the order, smaller radius first, and keeps each H beside its own
// R.
TEST(TaskSolution, TwoCylindersEachWithItsOwnSides) {
  if (!kExactForms) GTEST_SKIP();
  const BookTask t{"", {{TQ::Q, 48}, {TQ::D, 10}}, "", false, false, {TQ::R, TQ::H}, {}};
  EXPECT_EQ(AnswerLines(Solve(t)), (std::vector<std::string>{"R = 3", "H = 8", "R = 4", "H = 6"}));
}

// The givens stand in the order of the statement, here S before H.
TEST(TaskSolution, GivensAsTheBookWritesThem) {
  const BookTask t{"", {{TQ::S, 70, true}, {TQ::H, 7}}, "", false, false, {TQ::R}, {}};
  EXPECT_EQ(PlainText(Solve(t).front()), "Дадено: S = 70π кв. ед.; H = 7");
  const BookTask box{"", {{TQ::Q, 36}}, "", true, false, {TQ::V}, {}};
  // The checked square is written out as a given in words, with the relation it stands for.
  EXPECT_EQ(PlainText(Solve(box).front()),
            "Дадено: Q = 36 кв. ед.; осното сечение е квадрат (H = 2R)");
}

// Runs in every build, since a null evaluator needs no exact forms. The list must hold this one
// line, with no exact answer and none worked with 3,14.
TEST(TaskSolution, WithoutTheExactFormsTheApproximationsAlone) {
  const BookTask t{"", {{TQ::d, 10}}, "H = d + 15", false, false, {TQ::S1}, {}};
  const auto lines = TaskSolutionLines(StatementOf(t), LengthUnit::None, Bulgarian(), nullptr);
  EXPECT_EQ(AnswerLines(lines), std::vector<std::string>{"S₁ ≈ 942,478 кв. ед."});
}

// The value behind a result line must be the solver's own, while its text is what a reader sees.
// The root in this task has π under it, R = (−H + √(H² + 2S₁ : π)) : 2, so "пи" is expected in the
// spoken form of lines with √ too.
TEST(TaskSolution, ResultLinesCarryTheirValueAndEveryLineWithSymbolsIsSpoken) {
  const BookTask t{"", {{TQ::S1, 48, true}, {TQ::H, 5}}, "", false, false, {TQ::R, TQ::V}, {}};
  const auto lines = Solve(t);
  int results = 0;
  for (const SolutionLine& line : lines) {
    const std::string text = PlainText(line);
    if (text.find("π") != std::string::npos || text.find("√") != std::string::npos) {
      EXPECT_NE(line.spoken.find("пи"), std::string::npos) << text;
    }
    // The counter goes up only for result lines of V, because && stops before it otherwise. Just
    // the first of them is compared with the solver; a later one may be worked with 3,14, where 45
    // · 3,14 = 141,3.
    if (line.role == LineRole::Result && text.starts_with("V") && results++ == 0) {
      // The solver's value, as the window's field shows it.
      const TaskOutcome outcome =
          SolveTask(TaskFacts{}.Given(TQ::S1, 48 * PiLiteral).Given(TQ::H, 5));
      // Compared exactly, without a tolerance: a value worked out again in another order could
      // differ in its last bits and fail.
      EXPECT_EQ(line.value, outcome.cylinders.front()[IndexOf(TQ::V)]) << text;
      // Three decimals and no unit: 45π ≈ 141,372.
      EXPECT_EQ(line.cellText, "141,372");
    }
  }
  // Without this the test would pass even if no result line for V were found.
  EXPECT_GE(results, 1);
}

}  // namespace
}  // namespace velmira
