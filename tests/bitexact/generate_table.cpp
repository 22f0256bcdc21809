// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the bit-exact table of solver results to standard output, with a
// count of each outcome per variant in its header; `make bitexact-table`
// runs it. Regenerate only when the solver is meant to change its results.

#include <array>
#include <cstdio>
#include <string>

#include "tests/bitexact/solver_cases.h"

int main() {
  using namespace velmira;
  const auto cases = bitexact::SolverCases();
  std::string body;
  // Results, then DivisionByZero, InvalidArgument, Overflow.
  std::array<std::array<int, 4>, kVariantCount> counts{};
  for (const auto& c : cases) {
    const auto outcome = SolveCylinder(c.variant, c.first, c.second);
    ++counts[c.variant][outcome.ok() ? 0 : 1 + static_cast<int>(outcome.fault())];
    body += bitexact::TableLine(c.variant, outcome);
    body += '\n';
  }

  std::string header =
      "# SolveCylinder on the cases of tests/bitexact/solver_cases.cpp, one line each:\n"
      "# the bits of the two computed quantities (column order R H S V), or the fault.\n"
      "# cases " +
      bitexact::CasesDigest(cases) + "\n";
  for (int v = 0; v < kVariantCount; ++v) {
    header += "# variant " + std::to_string(v) + ": " + std::to_string(counts[v][0]) +
              " results, " + std::to_string(counts[v][1]) + " DivisionByZero, " +
              std::to_string(counts[v][2]) + " InvalidArgument, " + std::to_string(counts[v][3]) +
              " Overflow\n";
  }
  std::fwrite(header.data(), 1, header.size(), stdout);
  std::fwrite(body.data(), 1, body.size(), stdout);
  return 0;
}
