// SPDX-License-Identifier: GPL-3.0-or-later
// The solver against results worked out without it: independent_table.py
// evaluates each formula in its grouping with Python's binary64 floats and
// picks givens where any other grouping, swapped givens or the true pi would
// give other bits.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "calc/cylinder.h"

namespace velmira {
namespace {

// Reads the next blank-separated word of `line` as a T, in the given base
// for integers.
template <typename T>
bool Next(std::string_view& line, T& value, int base = 10) {
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  const char* end = line.data() + line.size();
  std::from_chars_result r;
  if constexpr (std::is_floating_point_v<T>) {
    r = std::from_chars(line.data(), end, value);
  } else {
    r = std::from_chars(line.data(), end, value, base);
  }
  if (r.ec != std::errc{}) return false;
  line.remove_prefix(static_cast<std::size_t>(r.ptr - line.data()));
  return true;
}

TEST(IndependentTable, SolverGivesTheBitsOfEveryFormulaAsGrouped) {
  std::ifstream table(VELMIRA_INDEPENDENT_TABLE);
  ASSERT_TRUE(table) << "cannot open " << VELMIRA_INDEPENDENT_TABLE;
  int cases[kVariantCount] = {};
  std::string text;
  for (int number = 1; std::getline(table, text); ++number) {
    if (text.empty() || text.front() == '#') continue;
    SCOPED_TRACE("line " + std::to_string(number) + ": " + text);
    std::string_view line = text;
    int variant = 0;
    double first = 0;
    double second = 0;
    std::uint64_t expected[kQuantityCount] = {};
    ASSERT_TRUE(Next(line, variant) && Next(line, first) && Next(line, second));
    for (auto& bits : expected) ASSERT_TRUE(Next(line, bits, 16));
    ASSERT_TRUE(IsVariant(variant));
    ++cases[variant];

    const auto result = SolveCylinder(variant, first, second);
    ASSERT_TRUE(result.ok());
    for (int q = 0; q < kQuantityCount; ++q) {
      const double got = result.value()[static_cast<Quantity>(q)];
      EXPECT_EQ(std::bit_cast<std::uint64_t>(got), expected[q]) << "quantity "
                                                                << "RHSV"[q] << " is " << got;
    }
  }
  for (int variant = 0; variant < kVariantCount; ++variant) EXPECT_GT(cases[variant], 0) << variant;
}

}  // namespace
}  // namespace velmira
