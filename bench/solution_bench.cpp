// SPDX-License-Identifier: GPL-3.0-or-later
// Building the window "Решение"'s lines, exact answers and all: each variant
// with textbook data, with the largest givens the solver takes and with givens
// of seventeen digits, whose exact forms are too long and are given up. Each
// must stay well under a millisecond.

#include <benchmark/benchmark.h>

#include "ui/form/solution/school_solution.h"

namespace velmira {
namespace {

const NumberFormat kBulgarian{",", " ", {3}};

void BM_SchoolSolution(benchmark::State& state, VariantIndex variant, double first, double second) {
  for (auto _ : state) {
    const SchoolSolution solution = SchoolSolutionLines(
        variant, first, second, LengthUnit::Centimetre, kBulgarian, SolveInRationals);
    benchmark::DoNotOptimize(solution.lines.data());
  }
}

// Textbook data: R = 3, H = 5, S = 94,2, V = 141,3, two of them per variant.
BENCHMARK_CAPTURE(BM_SchoolSolution, variant1_textbook, 0, 3, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SchoolSolution, variant2_textbook, 1, 3, 141.3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SchoolSolution, variant3_textbook, 2, 5, 141.3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SchoolSolution, variant4_textbook, 3, 5, 94.2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SchoolSolution, variant5_textbook, 4, 3, 94.2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SchoolSolution, variant6_textbook, 5, 94.2, 141.3)
    ->Unit(benchmark::kMicrosecond);
// Huge and tiny givens: big rationals with hundreds of digits.
BENCHMARK_CAPTURE(BM_SchoolSolution, variant1_huge, 0, 1e100, 1e100)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SchoolSolution, variant3_huge, 2, 1e-100, 1e200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SchoolSolution, variant6_tiny, 5, 1e-300, 1e-300)
    ->Unit(benchmark::kMicrosecond);
// Seventeen digits each: the search for square factors has the most to do.
BENCHMARK_CAPTURE(BM_SchoolSolution, variant3_long_digits, 2, 1.2345678901234567,
                  9.8765432109876543)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SchoolSolution, variant6_long_digits, 5, 37.69911184307748, 12.566370614359172)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmira

BENCHMARK_MAIN();
