// SPDX-License-Identifier: GPL-3.0-or-later
// Textbook cylinder tasks through the school solution, each with the book's
// answer read from its "Отговор" lines.

#include "ui/form/task/task_solution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/row_name.h"

namespace velmira {
namespace {

using test::PrintTo;
using TQ = TaskQuantity;

NumberFormat Bulgarian() { return {",", "\u00A0", {3}, true, NegativePattern::LeadingMinus}; }

// A given as the book writes it: a number, times π where `pi`.
struct Fact {
  TQ quantity;
  double number;
  bool pi = false;
};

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
  LengthUnit unit = LengthUnit::None;
};

TaskStatement StatementOf(const BookTask& t) {
  TaskStatement s;
  for (const Fact& f : t.givens) {
    TaskGiven g;
    g.quantity = f.quantity;
    g.given.exact.numerator = f.number;
    g.given.exact.piPower = f.pi ? 1 : 0;
    s.givens.push_back(g);
  }
  s.relationText = t.relation;
  if (*t.relation != '\0') s.relation = ReadRelation(t.relation, Bulgarian()).relation;
  s.squareAxialSection = t.squareAxial;
  s.squareDevelopment = t.squareDevelopment;
  for (const TQ q : t.sought) s.sought[IndexOf(q)] = true;
  return s;
}

std::vector<SolutionLine> Solve(const BookTask& t) {
  return TaskSolutionLines(StatementOf(t), t.unit, Bulgarian(), &EvaluateExact);
}

// The lines after the first "Отговор:" heading, up to the next heading that
// is not a cylinder's.
std::vector<std::string> AnswerLines(const std::vector<SolutionLine>& lines) {
  std::vector<std::string> out;
  bool in = false;
  for (const SolutionLine& line : lines) {
    const std::string text = PlainText(line);
    if (line.role == LineRole::Heading) {
      if (in && text.find("цилиндър") == std::string::npos) break;
      if (text.starts_with("Отговор")) in = true;
      continue;
    }
    if (in) out.push_back(text);
  }
  return out;
}

std::string Joined(const std::vector<SolutionLine>& lines) {
  std::string out;
  for (const SolutionLine& line : lines) out += PlainText(line) + "\n";
  return out;
}

class BookTasks : public testing::TestWithParam<BookTask> {};

TEST_P(BookTasks, AnswerAsTheBook) {
  const BookTask& t = GetParam();
  const std::vector<SolutionLine> lines = Solve(t);
  const std::vector<std::string> answers = AnswerLines(lines);
  for (const std::string& expected : t.answers) {
    bool found = false;
    for (const std::string& a : answers) found = found || a.starts_with(expected);
    EXPECT_TRUE(found) << "no answer \"" << expected << "\" in\n" << Joined(lines);
  }
  const std::string all = Joined(lines);
  for (const std::string& step : t.steps) {
    EXPECT_NE(all.find(step), std::string::npos) << "no \"" << step << "\" in\n" << all;
  }
}

const BookTask kBookTasks[] = {
    {"d 10 and H is d plus 15", {{TQ::d, 10}}, "H = d + 15", false, false, {TQ::S1},
     {"S₁ = 300π кв. ед. ≈ 942,478 кв. ед."},
     {"R = d : 2 = 10 : 2 = 5", "H = d + 15 = 10 + 15 = 25", "S₁ = 2πR(R + H) = 2π · 5 · (5 + 25) = 300π"}},
};

INSTANTIATE_TEST_SUITE_P(Tasks, BookTasks, testing::ValuesIn(kBookTasks), test::ByTag());

}  // namespace
}  // namespace velmira
