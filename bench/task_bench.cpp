// SPDX-License-Identifier: GPL-3.0-or-later
// A task's facts solved, from the plainest closed form to the numeric root
// search, and a relation read: each must take well under a millisecond.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "bench/medians.h"
#include "calc/cylinder.h"
#include "calc/task/task_relation.h"
#include "calc/task/task_solver.h"

namespace velmira {
namespace {

using TQ = TaskQuantity;

// Each name is repeated in a BENCHMARK_CAPTURE below, as the case name and as the key for at(),
// which throws on a key the map lacks. Factors of pi go in already multiplied: 112 * PiLiteral is
// the double 351.858...
const std::map<std::string, TaskFacts> kTasks = {
    {"linear_d_and_H", TaskFacts{}.Given(TQ::d, 10).Given(TQ::H, 25)},
    {"quadratic_S1_and_H_is_R_plus_6",
     TaskFacts{}.Given(TQ::S1, 112 * PiLiteral).Related({TQ::H, 1, TQ::R, 1, 6})},
    {"cube_root_V_and_square_section",
     TaskFacts{}.Given(TQ::V, 54 * PiLiteral).Related(kSquareAxialSection)},
    {"biquadratic_Q_and_D", TaskFacts{}.Given(TQ::Q, 48).Given(TQ::D, 10)},
    {"numeric_S1_and_V", TaskFacts{}.Given(TQ::S1, 48 * PiLiteral).Given(TQ::V, 45 * PiLiteral)},
    {"numeric_V_and_D", TaskFacts{}.Given(TQ::V, 45 * PiLiteral).Given(TQ::D, 7.810249675906654)},
    // The hardest the search gets: tiny and huge numbers far apart.
    {"numeric_S1_and_V_extreme", TaskFacts{}.Given(TQ::S1, 1e-6).Given(TQ::V, 1e-30)},
};

// The facts are built before the loop and passed by reference, so only SolveTask is timed;
// DoNotOptimize keeps the compiler from dropping the unused result.
void BM_SolveTask(benchmark::State& state, const TaskFacts& facts) {
  for (auto _ : state) benchmark::DoNotOptimize(SolveTask(facts));
}
// The macro joins function and case into the name BM_SolveTask/linear_d_and_H, the form of key
// that main looks up.
BENCHMARK_CAPTURE(BM_SolveTask, linear_d_and_H, kTasks.at("linear_d_and_H"));
BENCHMARK_CAPTURE(BM_SolveTask, quadratic_S1_and_H_is_R_plus_6,
                  kTasks.at("quadratic_S1_and_H_is_R_plus_6"));
BENCHMARK_CAPTURE(BM_SolveTask, cube_root_V_and_square_section,
                  kTasks.at("cube_root_V_and_square_section"));
BENCHMARK_CAPTURE(BM_SolveTask, biquadratic_Q_and_D, kTasks.at("biquadratic_Q_and_D"));
BENCHMARK_CAPTURE(BM_SolveTask, numeric_S1_and_V, kTasks.at("numeric_S1_and_V"));
BENCHMARK_CAPTURE(BM_SolveTask, numeric_V_and_D, kTasks.at("numeric_V_and_D"));
BENCHMARK_CAPTURE(BM_SolveTask, numeric_S1_and_V_extreme, kTasks.at("numeric_S1_and_V_extreme"));

void BM_ReadRelation(benchmark::State& state) {
  // The 2,5 in the text needs the comma as decimal separator. Format and text are made outside the
  // loop, so building them is not timed.
  const NumberFormat comma{",", "\u00A0", {3}, true, NegativePattern::LeadingMinus};
  const std::string text = "R : H = 2,5 : 5";
  for (auto _ : state) benchmark::DoNotOptimize(ReadRelation(text, comma));
}
BENCHMARK(BM_ReadRelation);

}  // namespace
}  // namespace velmira

int main(int argc, char** argv) {
  const velmira::Medians m = velmira::RunBenchmarksForMedians(argc, argv);
  std::printf("\nMedians:\n");
  for (const auto& [name, facts] : velmira::kTasks) {
    const std::string key = "BM_SolveTask/" + name;
    // A name without a median is skipped, since at() below would throw for it.
    if (m.count(key) == 0) continue;
    // No Unit() is set on these benchmarks, so times are in the library's default nanoseconds:
    // 2500 prints as 2.50 us. The target is only printed; the exit status stays 0 either way.
    std::printf("%-44s %8.2f us  (target < 1000 us)\n", ("solve task: " + name).c_str(),
                m.at(key) / 1000.0);
  }
  if (m.count("BM_ReadRelation") != 0) {
    std::printf("%-44s %8.2f us\n", "read a relation", m.at("BM_ReadRelation") / 1000.0);
  }
  return 0;
}
