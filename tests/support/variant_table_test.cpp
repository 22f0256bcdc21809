// SPDX-License-Identifier: GPL-3.0-or-later
// The product's one table of variants, and what the grid and the window's
// texts derive from it, agree with the tests' own copy.
#include "tests/support/variant_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "calc/variants.h"
#include "ui/form/grid.h"
#include "ui/form/texts.h"

namespace velmira {
namespace {

using test::kVariantRows;
using test::RowOf;

// Compares the product's variant table, cell numbers, formulas and captions with the hand-written
// rows, then checks those rows against themselves. The first test pins the enumerators to 0 to 3,
// because the later tests use them as column offsets and array indices, and pins the number of
// variants to the number of rows, because RowOf throws past the end. The parameterised suite then
// runs both of its tests for each variant.
TEST(QuantityOrder, IsTheColumnOrderRHSV) {
  EXPECT_EQ(static_cast<int>(Quantity::R), 0);
  EXPECT_EQ(static_cast<int>(Quantity::H), 1);
  EXPECT_EQ(static_cast<int>(Quantity::S), 2);
  EXPECT_EQ(static_cast<int>(Quantity::V), 3);
  EXPECT_EQ(kVariantCount, static_cast<int>(kVariantRows.size()));
}

// The parameter is the variant's index from 0, while captions and test names count from 1.
class VariantTable : public testing::TestWithParam<int> {};

TEST_P(VariantTable, ProductAgreesWithTheTestsCopy) {
  const int v = GetParam();
  const test::VariantRow& row = RowOf(v);
  EXPECT_EQ(VariantOf(v).given, row.given);
  EXPECT_EQ(GivenQuantities(v), row.given);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i == 0 ? "first" : "second");
    EXPECT_EQ(VariantOf(v).computed[i].quantity, row.computed[i]);
    EXPECT_EQ(GivenCell(v, i), row.givenCells[i]);
    EXPECT_STREQ(TextsOf(VariantOf(v).computed[i].formula).symbols, row.formulas[i]);
  }
  for (int q = 0; q < kQuantityCount; ++q) {
    SCOPED_TRACE(kQuantities[q].letter);
    const auto quantity = static_cast<Quantity>(q);
    // Four cells to a row: the volume of variant index 1 is cell 4 · 1 + 3 = 7.
    const int cell = test::RowStart(v) + q;
    const bool given = quantity == row.given[0] || quantity == row.given[1];
    EXPECT_EQ(IsGiven(v, quantity), given);
    EXPECT_EQ(IsResultCell(cell), !given);
    EXPECT_EQ(CellIndex(v, quantity), cell);
    EXPECT_EQ(CellVariant(cell), v);
    const char* formula = ResultFormula(cell);
    if (given) {
      EXPECT_EQ(formula, nullptr);
    } else {
      ASSERT_NE(formula, nullptr);
      // A result that is not the first computed quantity must be the second; CopyHoldsTogether
      // makes sure of that.
      EXPECT_STREQ(formula, row.formulas[quantity == row.computed[0] ? 0 : 1]);
    }
  }
  EXPECT_STREQ(kOptionCaptions[v], row.caption);
}

// The copy holds together: its cells are where its quantities are, and each
// row names all four quantities once.
TEST_P(VariantTable, CopyHoldsTogether) {
  const int v = GetParam();
  const test::VariantRow& row = RowOf(v);
  std::array<int, kQuantityCount> seen{};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(row.givenCells[i], test::RowStart(v) + static_cast<int>(row.given[i]));
    ++seen[static_cast<std::size_t>(row.given[i])];
    ++seen[static_cast<std::size_t>(row.computed[i])];
    // A formula starts with the letter it computes: S has the value 2, and "RHSV"[2] is 'S'.
    EXPECT_EQ(row.formulas[i][0], "RHSV"[static_cast<int>(row.computed[i])]);
  }
  EXPECT_LT(row.givenCells[0], row.givenCells[1]);
  // Two given and two computed make four counts, so a repeated quantity would show as a 2 beside a
  // 0.
  EXPECT_EQ(seen, (std::array<int, kQuantityCount>{1, 1, 1, 1}));
  EXPECT_EQ(std::string(row.caption), "Вариант " + std::to_string(v + 1));
}

INSTANTIATE_TEST_SUITE_P(Variants, VariantTable, testing::Range(0, kVariantCount),
                         [](const testing::TestParamInfo<int>& info) {
                           return test::VariantName(info.param);
                         });

}  // namespace
}  // namespace velmira
