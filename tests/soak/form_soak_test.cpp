// Drives the form logic with long runs of random events through an in-memory
// window and checks, after every event, a small model of the grid kept here:
// the texts, which cells are locked, which can be typed into, the variant and
// the faults reported. The seed is printed on failure;
// VELMIRA_SOAK_SEED=<seed> replays a run.

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "ui/form_logic.h"

namespace velmira {
namespace {

constexpr int kEvents = 100'000;

// The window as a person sees it: a cell takes typing only when it is enabled
// (not a result cell) and not locked.
class SoakView : public FormView {
 public:
  std::string GetCellText(int cell) const override { return cells.at(cell); }
  void SetCellText(int cell, std::string_view text) override { cells.at(cell) = std::string(text); }
  void SetCellLocked(int cell, bool isLocked) override { locked.at(cell) = isLocked; }
  void SelectOption(int option) override { selected = option; }
  void ReportFault(CalculationFault fault) override { faults.push_back(fault); }

  bool Type(int cell, const std::string& text) {
    if (IsResultCell(cell) || locked[cell]) return false;
    cells[cell] = text;
    return true;
  }

  std::array<std::string, kCellCount> cells;
  std::array<bool, kCellCount> locked{};
  int selected = -1;
  std::vector<CalculationFault> faults;
};

// What the grid must look like. A calculation writes the row from the
// solver's values; a given still showing what was written counts as the
// value shown, anything else is read as typed.
struct Model {
  int variant = 0;
  std::array<std::string, kCellCount> cells;
  std::array<bool, kCellCount> locked{};
  std::array<std::optional<double>, kCellCount> shown;  // value of written text

  bool Editable(int cell) const { return !IsResultCell(cell) && !locked[cell]; }

  void Load() {
    for (int cell = 0; cell < kCellCount; ++cell) locked[cell] = cell >= kQuantityCount;
  }
  void Option(int k) {
    if (k < 0 || k >= kVariantCount) return;
    variant = k;
    for (int cell = 0; cell < kCellCount; ++cell) {
      cells[cell].clear();
      shown[cell].reset();
      locked[cell] = cell / kQuantityCount != k;
    }
  }
  bool Type(int cell, const std::string& text) {
    if (!Editable(cell)) return false;
    // Typing the very text the program wrote cannot be told from leaving it.
    if (text != cells[cell]) shown[cell].reset();
    cells[cell] = text;
    return true;
  }
  void Clear() {
    for (int cell = 0; cell < kCellCount; ++cell) {
      cells[cell].clear();
      shown[cell].reset();
    }
  }
  // The fault to expect, if any.
  std::optional<CalculationFault> Calculate(const NumberFormat& format) {
    const auto given = GivenQuantities(variant);
    double values[2] = {};
    for (int i = 0; i < 2; ++i) {
      const int cell = CellIndex(variant, given[i]);
      if (shown[cell]) {
        values[i] = *shown[cell];
        continue;
      }
      const auto read = ReadNumber(cells[cell]);
      if (!read) return read.fault();
      values[i] = read.value();
    }
    const auto solved = SolveCylinder(variant, values[0], values[1]);
    if (!solved) return solved.fault();
    for (int q = 0; q < kQuantityCount; ++q) {
      const int cell = CellIndex(variant, static_cast<Quantity>(q));
      const double value = solved.value()[static_cast<Quantity>(q)];
      cells[cell] = FormatResult(value, format);
      shown[cell] = RoundedToThreeDecimals(value);
    }
    return std::nullopt;
  }
};

// Text a person might type or paste: numbers of every shape, with blanks,
// signs and exponents in odd places, letters, Cyrillic, other cells' text,
// and now and then a paste of the largest size a cell takes.
class TextSource {
 public:
  explicit TextSource(std::uint64_t seed) : m_rng(seed) {}

  std::uint64_t Below(std::uint64_t n) { return m_rng() % n; }

  std::string Text(const std::array<std::string, kCellCount>& cells) {
    switch (Below(10)) {
      case 0: return {};
      case 1: return cells[Below(kCellCount)];  // copied from a cell
      case 2: return Junk(1 + Below(12));
      case 3:
        if (Below(50) == 0) return LongPaste();
        [[fallthrough]];
      default: return Number();
    }
  }

 private:
  std::string Digits(std::uint64_t count) {
    std::string s;
    for (std::uint64_t i = 0; i < count; ++i) s.push_back(static_cast<char>('0' + Below(10)));
    return s;
  }

  std::string Number() {
    std::string s;
    if (Below(4) == 0) s += "-+ "[Below(3)];
    s += Digits(Below(8));
    if (Below(2) == 0) s += "." + Digits(Below(5));
    if (Below(5) == 0) s += std::string("eE").substr(Below(2), 1) + (Below(2) ? "-" : "") + Digits(1 + Below(3));
    // A blank, tab, line feed, comma or letter somewhere inside.
    if (!s.empty() && Below(4) == 0) s.insert(Below(s.size()), 1, " \t\n,x"[Below(5)]);
    return s;
  }

  std::string Junk(std::uint64_t count) {
    static const std::vector<std::string> kPieces = {
        "a", "Z", "&H", "0x", "inf", "nan", "\u0412", "\u0430\u0440", "\u00A0", "\r", ";", "(", ")",
        "1", ".", ",", "e", "-", " ", "\t", "\n", std::string(1, '\0'), "\xff", "\u0661"};
    std::string s;
    for (std::uint64_t i = 0; i < count; ++i) s += kPieces[Below(kPieces.size())];
    return s;
  }

  std::string LongPaste() {
    constexpr std::size_t kMaxLength = 32767;  // what a cell takes at most
    switch (Below(3)) {
      case 0: return std::string(kMaxLength, '9');  // beyond the double range
      case 1: return "0." + Digits(kMaxLength - 2);
      default: {
        std::string s(kMaxLength, ' ');
        s[Below(kMaxLength)] = static_cast<char>('1' + Below(9));
        return s;
      }
    }
  }

  std::mt19937_64 m_rng;
};

std::uint64_t SoakSeed() {
  if (const char* text = std::getenv("VELMIRA_SOAK_SEED"); text != nullptr) {
    std::uint64_t seed = 0;
    const std::string_view digits(text);
    if (std::from_chars(digits.data(), digits.data() + digits.size(), seed).ec == std::errc{}) return seed;
  }
  return std::random_device{}();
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

  SoakView view;
  FormLogic logic(view, format);
  Model model;
  logic.OnLoad();
  model.Load();
  ASSERT_EQ(view.selected, 0);

  TextSource source(seed);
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
  for (; event < kEvents; ++event) {
    const std::size_t faultsBefore = view.faults.size();
    std::optional<CalculationFault> expectedFault;
    bool calculated = false;
    std::array<std::string, kCellCount> cellsBefore;
    std::array<bool, kCellCount> lockedBefore{};

    const std::uint64_t kind = source.Below(20);
    if (kind < 2) {
      what = "option", arg = static_cast<int>(source.Below(kVariantCount + 2)) - 1;  // a few outside
      logic.OnOptionClick(arg);
      model.Option(arg);
    } else if (kind < 14) {
      what = "type into", arg = static_cast<int>(source.Below(kCellCount));
      typed = source.Text(view.cells);
      const bool taken = view.Type(arg, typed);
      ASSERT_EQ(taken, model.Type(arg, typed)) << where();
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
      const auto given = GivenQuantities(model.variant);
      ASSERT_TRUE(cell == CellIndex(model.variant, given[0]) || cell == CellIndex(model.variant, given[1]))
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
    ::testing::Values(SoakFormat{"PeriodComma", NumberFormat{}},
                      SoakFormat{"CommaPeriod", {",", ".", {3}, true, NegativePattern::LeadingMinus}},
                      SoakFormat{"CommaNoGrouping", {",", "", {3}, true, NegativePattern::LeadingMinus}},
                      SoakFormat{"Odd", Odd()}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmira
