// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is given to say: the cell a fault is about, formulas
// in words and the cells' names.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/memory_view.h"
#include "tests/support/row_name.h"
#include "ui/form/form_logic.h"
#include "ui/form/formula_texts.h"
#include "ui/form/texts.h"

namespace velmira {
namespace {

using test::PrintTo;

struct FaultCellCase {
  const char* tag;
  int variant;
  const char* first;
  const char* second;
  CalculationFault fault;
  int cell;
};

class FaultCell : public ::testing::TestWithParam<FaultCellCase> {};

// The given that could not be read, or whose value leads the solver there.
TEST_P(FaultCell, IsTheGivenThatCausesIt) {
  const FaultCellCase& c = GetParam();
  MemoryView view;
  FormLogic logic(view, NumberFormat{});
  logic.OnLoad();
  logic.OnOptionClick(c.variant);
  ASSERT_TRUE(view.Type(GivenCell(c.variant, 0), c.first));
  ASSERT_TRUE(view.Type(GivenCell(c.variant, 1), c.second));
  logic.OnCommandClick(static_cast<int>(Command::Calculate));
  ASSERT_EQ(view.faults, std::vector<CalculationFault>{c.fault});
  EXPECT_EQ(logic.FaultCell(), c.cell);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultCell,
    ::testing::Values(
        FaultCellCase{"radius empty divides by zero", 1, "", "10", CalculationFault::DivisionByZero,
                      4},
        FaultCellCase{"lateral surface zero divides by zero", 5, "0", "100",
                      CalculationFault::DivisionByZero, 22},
        FaultCellCase{"volume zero makes the radius zero", 5, "40", "0",
                      CalculationFault::DivisionByZero, 23},
        FaultCellCase{"negative height under the root", 2, "-2", "50",
                      CalculationFault::InvalidArgument, 9},
        FaultCellCase{"negative volume under the root", 2, "2", "-50",
                      CalculationFault::InvalidArgument, 11},
        FaultCellCase{"height too large overflows", 0, "1", "1e308", CalculationFault::Overflow, 1},
        FaultCellCase{"second given unreadable", 4, "1", "1e999", CalculationFault::Overflow, 18}),
    test::ByTag());

struct WordsCase {
  const char* tag;
  const char* text;
  const char* words;
};

class InWordsTest : public ::testing::TestWithParam<WordsCase> {};

TEST_P(InWordsTest, PutsTheSymbolsInWords) {
  EXPECT_EQ(InWords(GetParam().text), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, InWordsTest,
    ::testing::Values(
        WordsCase{"pi and a square", "π·R²", "пи по R на квадрат"},
        WordsCase{"two pi before pi", "S ÷ (2π·H)", "S делено на (2 пи по H)"},
        WordsCase{"a root", "R = √(V ÷ (π·H))", "R = корен квадратен от (V делено на (пи по H))"},
        WordsCase{"text without symbols stays", "радиусът R е нула", "радиусът R е нула"},
        // As the school part writes them: a colon between blanks divides, one
        // after a word ends a phrase.
        WordsCase{"a colon that divides", "H = V : (π·R²) е нула: R",
                  "H = V делено на (пи по R на квадрат) е нула: R"},
        WordsCase{"a power of ten", "близо до нула (като 1 · 10⁻³¹⁰)",
                  "близо до нула (като 1 по 10 на степен минус 310)"},
        WordsCase{"a positive power of ten", "например 1 · 10³⁰⁰.",
                  "например 1 по 10 на степен 300."}),
    test::ByTag());

// A screen reader says every fault hint in words: no symbol of its formulas
// or its powers of ten is left.
TEST(FaultHints, AreSaidInWords) {
  for (const CalculationFault fault :
       {CalculationFault::DivisionByZero, CalculationFault::InvalidArgument,
        CalculationFault::Overflow}) {
    for (VariantIndex variant = 0; variant < kVariantCount; ++variant) {
      const std::string said = InWords(FaultMessageFor(fault, variant).hint);
      for (const std::string_view symbol :
           {"π", "²", "³", "√", "÷", "·", " : ", "⁻", "⁰", "¹", "⁶", "⁷", "1e"}) {
        EXPECT_EQ(said.find(symbol), std::string::npos) << symbol << " in " << said;
      }
    }
  }
}

TEST(CellNames, SayTheRowThenTheQuantityByNameAndLetter) {
  EXPECT_EQ(CellName(0), "Вариант 1, радиус R");
  EXPECT_EQ(CellName(6), "Вариант 2, околна повърхнина S");
  EXPECT_EQ(CellName(23), "Вариант 6, обем V");
}

}  // namespace
}  // namespace velmira
