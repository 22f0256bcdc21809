// SPDX-License-Identifier: GPL-3.0-or-later
// Recomputes every case of the checked-in table and wants the same bits or
// the same fault. CI builds this with several compilers and optimisation
// levels; all of them must agree with the one table.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <string>

#include "tests/bitexact/solver_cases.h"
#include "tests/support/variant_table.h"

namespace velmira {
namespace {

TEST(BitExact, SolverResultsMatchTheTable) {
  std::ifstream table(VELMIRA_BITEXACT_TABLE);
  ASSERT_TRUE(table) << "cannot open " << VELMIRA_BITEXACT_TABLE;
  const auto cases = bitexact::SolverCases();

  const std::string digest = "# cases " + bitexact::CasesDigest(cases);
  std::string line;
  bool digestFound = false;
  while (!digestFound && std::getline(table, line)) digestFound = line == digest;
  ASSERT_TRUE(digestFound) << "the inputs are not those of the table (" << digest
                           << "): the case generator is not the same on this compiler";

  std::size_t index = 0;
  int mismatches = 0;
  while (std::getline(table, line)) {
    if (line.empty() || line.front() == '#') continue;
    ASSERT_LT(index, cases.size()) << "the table has more lines than cases";
    const auto& c = cases[index];
    const auto outcome = SolveCylinder(c.variant, c.first, c.second);
    const std::string got = bitexact::TableLine(c.variant, outcome);
    if (got != line && ++mismatches <= 20) {
      ADD_FAILURE() << "case " << index << ": variant " << c.variant << ", first "
                    << bitexact::Hex(c.first) << ", second " << bitexact::Hex(c.second)
                    << "\n  table: " << line << "\n  now:   " << got;
    }
    if (outcome.ok()) {
      // The givens come back as they went in.
      const auto& given = test::RowOf(c.variant).given;
      EXPECT_EQ(std::bit_cast<std::uint64_t>(outcome.value()[given[0]]),
                std::bit_cast<std::uint64_t>(c.first));
      EXPECT_EQ(std::bit_cast<std::uint64_t>(outcome.value()[given[1]]),
                std::bit_cast<std::uint64_t>(c.second));
    }
    ++index;
  }
  EXPECT_EQ(index, cases.size()) << "the table has fewer lines than cases";
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace velmira
