// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the registered benchmarks with their repetitions interleaved, so that a
// change in the machine's load falls on both sides of every ratio, and gives
// back the median of each for the ratios printed after the table.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace velmira {

using Medians = std::map<std::string, double>;  // function name -> median real time

inline Medians RunBenchmarksForMedians(int argc, char** argv) {
  class MedianReporter : public benchmark::ConsoleReporter {
   public:
    void ReportRuns(const std::vector<Run>& runs) override {
      ConsoleReporter::ReportRuns(runs);
      for (const Run& run : runs) {
        if (run.aggregate_name == "median") {
          medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
      }
    }
    Medians medians;
  };

  std::vector<char*> args(argv, argv + argc);
  // Flags given on the command line come later and win.
  std::string repetitions = "--benchmark_repetitions=10";
  std::string interleaving = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, {repetitions.data(), interleaving.data()});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.medians;
}

}  // namespace velmira
