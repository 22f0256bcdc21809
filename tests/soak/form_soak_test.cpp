// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the form logic with long runs of random events through an in-memory
// window and checks, after every event, a small model of the grid kept here:
// the texts, which cells are locked, which can be typed into, the variant and
// the faults reported. The seed is fixed unless VELMIRA_SOAK_SEED says
// otherwise (see SoakSeed), and a failure names it for a replay.

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/soak/soak_model.h"
#include "tests/support/memory_view.h"
#include "ui/form/form_logic.h"

namespace velmira {
namespace {

using soak::GridModel;
using soak::SoakSeed;
using soak::SoakText;

// VELMIRA_SOAK_EVENTS makes it fewer where an event costs a hundred times
// as much (under valgrind and qemu); natively the full run.
int SoakEvents() {
  const char* text = std::getenv("VELMIRA_SOAK_EVENTS");
  int events = 100'000;
  if (text != nullptr && *text != '\0') {
    const std::string_view value(text);
    std::from_chars(value.data(), value.data() + value.size(), events);
  }
  return events;
}

struct SoakFormat {
  const char* name;
  NumberFormat format;
};

void PrintTo(const SoakFormat& f, std::ostream* os) { *os << f.name; }

class FormSoak : public ::testing::TestWithParam<SoakFormat> {};

TEST_P(FormSoak, EveryEventKeepsTheGridAsTheModelSays) {
  const std::uint64_t seed = SoakSeed();
  SCOPED_TRACE("replay with VELMIRA_SOAK_SEED=" + std::to_string(seed));
  const NumberFormat& format = GetParam().format;

  MemoryView view;
  FormLogic logic(view, format);
  GridModel model;
  logic.OnLoad();
  model.Load();
  ASSERT_EQ(view.selected, 0);

  SoakText source(seed);
  std::array<int, 4> outcomes{};  // per CalculationFault, then results
  // What the current event did, put into words only when a check fails.
  int event = 0;
  std::string what;
  std::string typed;
  int arg = 0;
  const auto where = [&] {
    return "event " + std::to_string(event) + ": " + what + " " + std::to_string(arg) +
           (what == "type into" ? " \"" + typed.substr(0, 40) + "\"" : "");
  };
  const int events = SoakEvents();
  for (; event < events; ++event) {
    const std::size_t faultsBefore = view.faults.size();
    std::optional<CalculationFault> expectedFault;
    bool calculated = false;
    std::array<std::string, kCellCount> cellsBefore;
    std::array<bool, kCellCount> lockedBefore{};

    const std::uint64_t kind = source.Below(20);
    if (kind < 2) {
      what = "option",
      arg = static_cast<int>(source.Below(kVariantCount + 2)) - 1;  // a few outside
      logic.OnOptionClick(arg);
      model.Option(arg);
    } else if (kind < 14) {
      what = "type into", arg = source.Cell(model.variant);
      typed = source.Text(view.cells);
      const bool taken = view.Type(arg, typed);
      ASSERT_EQ(taken, model.Edit(arg, typed)) << where();
    } else if (kind < 18) {
      what = "command", arg = 0;
      cellsBefore = view.cells;
      lockedBefore = view.locked;
      logic.OnCommandClick(0);
      expectedFault = model.Calculate(format);
      calculated = true;
    } else if (kind < 19) {
      what = "command", arg = 1;
      logic.OnCommandClick(1);
      model.Clear();
    } else {
      what = "command", arg = source.Below(2) ? 2 : -1;
      logic.OnCommandClick(arg);
    }

    ASSERT_EQ(logic.CurrentVariant(), model.variant) << where();
    ASSERT_EQ(view.locked, model.locked) << where();
    int editable = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (IsResultCell(cell) || view.locked[cell]) continue;
      ++editable;
      ASSERT_TRUE(cell == test::GivenCellOf(model.variant, 0) ||
                  cell == test::GivenCellOf(model.variant, 1))
          << "cell " << cell << " takes typing; " << where();
    }
    ASSERT_EQ(editable, 2) << where();
    if (expectedFault) {
      ASSERT_EQ(view.faults.size(), faultsBefore + 1) << where();
      ASSERT_EQ(view.faults.back(), *expectedFault) << where();
      ASSERT_EQ(view.cells, cellsBefore) << where();
      ASSERT_EQ(view.locked, lockedBefore) << where();
      ++outcomes[static_cast<std::size_t>(*expectedFault)];
    } else {
      ASSERT_EQ(view.faults.size(), faultsBefore) << where();
      if (calculated) ++outcomes.back();
    }
    ASSERT_EQ(view.cells, model.cells) << where();
  }
  // Every fault and plain results too, or the run proved little.
  for (const int count : outcomes) EXPECT_GT(count, 0);
}

NumberFormat Odd() {
  // Several-byte separators, irregular groups, no leading zero, parentheses.
  return {"\u066B", "\u202F\u202F", {1, 2, 3}, false, NegativePattern::Parentheses};
}

INSTANTIATE_TEST_SUITE_P(
    Formats, FormSoak,
    ::testing::Values(
        SoakFormat{"PeriodComma", NumberFormat{}},
        SoakFormat{"CommaPeriod", {",", ".", {3}, true, NegativePattern::LeadingMinus}},
        SoakFormat{"CommaNoGrouping", {",", "", {3}, true, NegativePattern::LeadingMinus}},
        SoakFormat{"Odd", Odd()}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmira
