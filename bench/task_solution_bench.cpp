// SPDX-License-Identifier: GPL-3.0-or-later
// A task's school solution, exact forms and the working with π ≈ 3,14 included:
// closed forms, a quadratic, a cube root, two cylinders, the numeric search,
// and givens of seventeen digits and of huge size. Each must stay well under a
// millisecond.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/form/task/task_solution.h"

namespace velmira {
namespace {

// The one group size repeats leftwards: GroupCuts cuts seven digits at offsets 4 and 1, as in
// 1|234|567.
const NumberFormat kBulgarian{",", " ", {3}};

// Field order matters to the brace lists below: {TQ::S1, 48, 1} is 48π with π kept as a power,
// {TQ::d, 10} a plain 10.
struct Given {
  TaskQuantity quantity;
  double number;
  int piPower = 0;
};

TaskStatement Task(std::vector<Given> givens, std::string relation = {}, bool square = false) {
  TaskStatement task;
  for (const Given& g : givens) {
    TaskGiven given;
    given.quantity = g.quantity;
    given.given.exact.numerator = g.number;
    given.given.exact.piPower = g.piPower;
    task.givens.push_back(given);
  }
  // Read before the move on the next line, which leaves the string's content unspecified. An empty
  // relation is not parsed at all.
  if (!relation.empty()) task.relation = ReadRelation(relation, kBulgarian).relation;
  task.relationText = std::move(relation);
  task.squareAxialSection = square;
  return task;
}

// The capture's Task(...) argument is evaluated before this body starts, so building the statement
// and parsing its relation stay outside the timing.
void BM_TaskSolution(benchmark::State& state, const TaskStatement& task) {
  for (auto _ : state) {
    const auto lines = TaskSolutionLines(task, LengthUnit::Centimetre, kBulgarian, EvaluateExact);
    benchmark::DoNotOptimize(lines.data());
  }
}

using TQ = TaskQuantity;
BENCHMARK_CAPTURE(BM_TaskSolution, diameter_and_relation, Task({{TQ::d, 10}}, "H = d + 15"))
    ->Unit(benchmark::kMicrosecond);
// 18.84 is 6 × 3.14 with piPower 0, so π comes in as a decimal, not as a symbol.
BENCHMARK_CAPTURE(BM_TaskSolution, circumference_book_pi, Task({{TQ::C, 18.84}, {TQ::H, 5}}))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TaskSolution, full_surface_quadratic, Task({{TQ::S1, 48, 1}, {TQ::H, 5}}))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TaskSolution, relation_quadratic, Task({{TQ::S1, 112, 1}}, "H = R + 6"))
    ->Unit(benchmark::kMicrosecond);
// With H = 2R, πR²H = 16π becomes 2R³ = 16, so R = 2 exactly.
BENCHMARK_CAPTURE(BM_TaskSolution, cube_root, Task({{TQ::V, 16, 1}}, "H = 2R"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TaskSolution, axial_section_two_cylinders, Task({{TQ::Q, 48}, {TQ::D, 10}}))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TaskSolution, numeric_search, Task({{TQ::S1, 48, 1}, {TQ::V, 45, 1}}))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TaskSolution, long_digits,
                  Task({{TQ::S1, 1.2345678901234567}, {TQ::V, 0.98765432109876543}}))
    ->Unit(benchmark::kMicrosecond);
// V / (πH) is about 3.2e199, still within a double, and its root about 5.6e99.
BENCHMARK_CAPTURE(BM_TaskSolution, huge, Task({{TQ::V, 1e150}, {TQ::H, 1e-50}}))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmira

BENCHMARK_MAIN();
