// SPDX-License-Identifier: GPL-3.0-or-later
// What the form logic keeps of the last calculation for the worked solution.
#include <gtest/gtest.h>

#include "calc/number_text.h"
#include "tests/support/memory_view.h"
#include "tests/support/row_name.h"
#include "ui/form/form_logic.h"

namespace velmira {
namespace {

using test::PrintTo;

// Each test starts with variant index 1 chosen and its givens typed, radius "1" in cell 4 and
// volume "1e1" in cell 7, but nothing calculated yet. The members are public because the functions
// in the Ending rows, which are not fixture methods, use them.
class LastCalculationTest : public ::testing::Test {
 public:
  LastCalculationTest() : logic(view, NumberFormat{",", " ", {3}}) {
    logic.OnLoad();
    logic.OnOptionClick(1);
    view.Type(4, "1");
    view.Type(7, "1e1");
  }
  void Calculate() { logic.OnCommandClick(static_cast<int>(Command::Calculate)); }

  // Declared before logic because members are built in this order and logic's constructor is
  // handed the view.
  MemoryView view;
  FormLogic logic;
};

TEST_F(LastCalculationTest, IsNothingBeforeTheFirstCalculation) {
  EXPECT_FALSE(logic.LastCalculation().has_value());
}

TEST_F(LastCalculationTest, KeepsTheGivensAsRead) {
  Calculate();
  ASSERT_TRUE(logic.LastCalculation().has_value());
  EXPECT_EQ(logic.LastCalculation()->variant, 1);
  EXPECT_EQ(logic.LastCalculation()->first, 1.0);
  // The cell held the text "1e1"; what is kept is the number read from it.
  EXPECT_EQ(logic.LastCalculation()->second, 10.0);

  // Calculating again reads the program's own "1,000" as the value it shows.
  view.Type(7, "20");
  Calculate();
  ASSERT_TRUE(logic.LastCalculation().has_value());
  EXPECT_EQ(logic.LastCalculation()->first, 1.0);
  EXPECT_EQ(logic.LastCalculation()->second, 20.0);
}

struct Ending {
  const char* tag;
  // Runs when a calculation is already kept. It is a plain function pointer, so the lambdas in the
  // rows can capture nothing.
  void (*act)(LastCalculationTest&);
};

class LastCalculationEnds : public LastCalculationTest,
                            public testing::WithParamInterface<Ending> {};

TEST_P(LastCalculationEnds, IsGoneAfterAFaultAClearOrAnotherVariant) {
  logic.OnOptionClick(1);
  view.Type(4, "1");
  view.Type(7, "10");
  Calculate();
  // Without a kept calculation here the last check would pass whatever act does.
  ASSERT_TRUE(logic.LastCalculation().has_value());
  GetParam().act(*this);
  EXPECT_FALSE(logic.LastCalculation().has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Events, LastCalculationEnds,
    testing::Values(
        Ending{"fault",
               [](LastCalculationTest& t) {
                 // A zero radius makes this variant's divisor π · R · R zero, so the calculation
                 // that follows fails.
                 t.view.Type(4, "0");
                 t.Calculate();
               }},
        Ending{"clear", [](LastCalculationTest& t) { t.logic.OnCommandClick(1); }},
        Ending{"another variant", [](LastCalculationTest& t) { t.logic.OnOptionClick(2); }},
        Ending{"the same variant again", [](LastCalculationTest& t) { t.logic.OnOptionClick(1); }}),
    test::ByTag());

}  // namespace
}  // namespace velmira
