// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/solution/solution_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "calc/cylinder.h"
#include "calc/number_text.h"
#include "tests/support/row_name.h"
#include "tests/support/variant_table.h"

namespace velmira {
namespace {

using test::PrintTo;

// Compares doubles by bit pattern, so 0.0 and -0.0 differ and a value one unit off in the last
// place fails. EXPECT_EQ on the doubles themselves would let the sign of zero pass.
std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// The members are decimal separator, group separator and group sizes, so 1234567.25 is written "1
// 234 567,25".
const NumberFormat kBulgarian{",", " ", {3}};
const NumberFormat kPeriod{};
const NumberFormat kParentheses{",", ".", {3}, false, NegativePattern::Parentheses};

// Keeps one string per line in the same order, so an index into the result is also the index of
// the SolutionLine it came from.
std::vector<std::string> Plain(const std::vector<SolutionLine>& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines) out.push_back(PlainText(line));
  return out;
}

TEST(WorkedSolution, WorksVariant2ThroughEveryStep) {
  // Each "=" line carries out one operation of the line above, the bracketed divisor from left to
  // right. A result has "≈" where three decimals lose digits (3,18309886183791 to 3,183) and "="
  // where they lose none (20 to 20,000). The last three literals have no comma between them and
  // form a single element.
  const std::vector<std::string> expected = {
      "Вариант 2: дадени са R и V, търсят се H и S.",
      "R = 1",
      "V = 10",
      "Програмата смята с π = 3,14159265358979 и 2π = 6,28318530717958.",
      "Височина H",
      "H = V ÷ (π · R · R)",
      "= 10 ÷ (3,14159265358979 · 1 · 1)",
      "= 10 ÷ (3,14159265358979 · 1)",
      "= 10 ÷ 3,14159265358979",
      "= 3,18309886183791",
      "H ≈ 3,183",
      "Околна повърхнина S",
      "S = 2π · R · H",
      "= 6,28318530717958 · 1 · 3,18309886183791",
      "= 6,28318530717958 · 3,18309886183791",
      "= 20",
      "S = 20,000",
      "Всяко междинно число е точно такова, каквото го смята програмата, с толкова цифри, "
      "колкото са нужни, за да се получи отново същото число. "
      "В таблицата резултатите са закръглени до три цифри след десетичния разделител.",
  };
  // The variant index counts from zero, so index 1 is the one the text calls "Вариант 2"; 1 and 10
  // are its R and V.
  EXPECT_EQ(Plain(WorkedSolutionLines(1, 1, 10, kBulgarian)), expected);
}

// The formula and first substituted line of every variant: the grouping of
// the solver, with parentheses only where they change it.
struct FormulaCase {
  VariantIndex variant;
  // Formula and first substitution alternate, once for each of the two quantities found, in the
  // order the solver finds them.
  std::vector<std::string> lines;
};
// All rows use the givens 2 and 3, whose meaning depends on the variant: in index 5 they are S and
// V, so R = (3 + 3) ÷ 2 = 3, and that 3 goes into the formula for H. A first result enters the
// second formula with its full digits, 0.23873241463784325 and not 0.239.
const FormulaCase kFormulas[] = {
    {0,
     {"S = 2π · R · H", "= 6.28318530717958 · 2 · 3", "V = π · R · R · H",
      "= 3.14159265358979 · 2 · 2 · 3"}},
    {1,
     {"H = V ÷ (π · R · R)", "= 3 ÷ (3.14159265358979 · 2 · 2)", "S = 2π · R · H",
      "= 6.28318530717958 · 2 · 0.23873241463784325"}},
    {2,
     {"R = √(V ÷ (π · H))", "= √(3 ÷ (3.14159265358979 · 2))", "S = 2π · R · H",
      "= 6.28318530717958 · 0.6909882989426713 · 2"}},
    {3,
     {"R = S ÷ (2π · H)", "= 3 ÷ (6.28318530717958 · 2)", "V = π · R · R · H",
      "= 3.14159265358979 · 0.23873241463784325 · 0.23873241463784325 · 2"}},
    {4,
     {"H = S ÷ (2π · R)", "= 3 ÷ (6.28318530717958 · 2)", "V = π · R · R · H",
      "= 3.14159265358979 · 2 · 2 · 0.23873241463784325"}},
    {5, {"R = (V + V) ÷ S", "= (3 + 3) ÷ 2", "H = S ÷ (2π · R)", "= 2 ÷ (6.28318530717958 · 3)"}},
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a failing parameter;
// without it the struct would be shown as raw bytes.
void PrintTo(const FormulaCase& c, std::ostream* os) { *os << test::VariantName(c.variant); }

class WorkedFormulas : public testing::TestWithParam<FormulaCase> {};

TEST_P(WorkedFormulas, WritesEachFormulaWithTheSolversGrouping) {
  const FormulaCase& c = GetParam();
  const auto lines = WorkedSolutionLines(c.variant, 2, 3, kPeriod);
  std::vector<std::string> got;
  // Pairs a formula with the line right after it and ignores headings, later steps and results.
  // The at(i + 1) throws if a formula is the last line, where plain indexing would read past the
  // end.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].role == LineRole::Formula) {
      got.push_back(PlainText(lines[i]));
      got.push_back(PlainText(lines.at(i + 1)));
    }
  }
  EXPECT_EQ(got, c.lines);
}

// The generated suffixes have to be unique within the suite and valid in a test name, so they come
// from the variant and not from the formula text.
INSTANTIATE_TEST_SUITE_P(Variants, WorkedFormulas, testing::ValuesIn(kFormulas),
                         [](const testing::TestParamInfo<FormulaCase>& info) {
                           return test::VariantName(info.param.variant);
                         });

// Reads a full number back: drops the group separator, makes the decimal
// separator a period. Only for numbers written without a power of ten.
double ReadBack(std::string text, const NumberFormat& f) {
  std::string plain;
  // The sign is kept apart from the digits because kParentheses writes no minus: "(1.234,5)" sets
  // this flag, leaves "1234.5" in plain and comes back as -1234.5.
  bool negative = false;
  for (std::size_t i = 0; i < text.size();) {
    // An empty separator matches at any position and would advance i by nothing, so without the
    // emptiness check the loop would not end.
    if (!f.groupSeparator.empty() &&
        text.compare(i, f.groupSeparator.size(), f.groupSeparator) == 0) {
      i += f.groupSeparator.size();
    } else if (text.compare(i, f.decimalSeparator.size(), f.decimalSeparator) == 0) {
      // from_chars ignores the locale and takes a period as its decimal point. A dropped leading
      // zero does no harm, since ",5" turns into ".5", which it also reads.
      plain += '.';
      i += f.decimalSeparator.size();
    } else if (text[i] == '(' || text[i] == '-') {
      negative = true;
      ++i;
    } else if (text[i] == ')') {
      ++i;
    } else {
      plain += text[i++];
    }
  }
  double value = 0;
  // from_chars rounds to the nearest double, so text with enough digits to identify a double gives
  // back exactly its bits. If no number is found, value stays 0.
  std::from_chars(plain.data(), plain.data() + plain.size(), value);
  return negative ? -value : value;
}

struct FormatRow {
  // Becomes part of the test name, so it is limited to letters, digits and underscores.
  const char* tag;
  const NumberFormat* format;
};
const FormatRow kFormats[] = {
    {"Bulgarian", &kBulgarian}, {"Period", &kPeriod}, {"Parentheses", &kParentheses}};

struct GivensRow {
  const char* tag;
  // Passed in the order of the variant's givens, so one pair stands for different quantities: R
  // and V in index 1, H and V in index 2.
  double first, second;
};
// The values keep results within the range written without a power of ten, which ReadBack needs.
// The closest is Tenths in variant index 5: R = (0.7 + 0.7) ÷ 0.1 = 14 and H = 0.1 ÷ (2π · 14) ≈
// 0.00114, just above 0.001. BothNegative still has a real root in index 2, as -10 ÷ (π · -2) is
// positive.
const GivensRow kGivens[] = {
    {"OneAndTen", 1, 10}, {"TwoAndAHalfAndFour", 2.5, 4}, {"RoundedVolume", 3, 37.699},
    {"Tenths", 0.1, 0.7}, {"BothNegative", -2, -10},      {"ManyDigits", 1234.5, 98765.4321},
};

// Every variant, with each pair of givens in each format.
class WorkedResults : public testing::TestWithParam<std::tuple<FormatRow, GivensRow>> {};

TEST_P(WorkedResults, EndsEachQuantityWithTheSolversBitsAndTheCellsText) {
  const NumberFormat* format = std::get<0>(GetParam()).format;
  const GivensRow& g = std::get<1>(GetParam());
  for (VariantIndex v = 0; v < kVariantCount; ++v) {
    // The variants share one test body, so without this trace a failure would not tell which of
    // them broke.
    SCOPED_TRACE(testing::Message() << "variant " << v << ": " << g.first << ", " << g.second
                                    << ", separator " << format->decimalSeparator);
    // The solver is run separately to give the expected values, so the written solution is checked
    // against it and not against itself.
    const auto solved = SolveCylinder(v, g.first, g.second);
    if (!solved) continue;  // a negative under the root
    const auto lines = WorkedSolutionLines(v, g.first, g.second, *format);
    int results = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].role != LineRole::Result) continue;
      ++results;
      const double value = lines[i].value;
      const std::string plain = PlainText(lines[i]);
      // The position of the leading letter in "RHSV" serves as the enum value: "H ≈ 3,183" gives
      // 1. This depends on Quantity numbering R, H, S, V from 0 to 3.
      const auto q = static_cast<Quantity>(std::string("RHSV").find(plain.front()));
      EXPECT_EQ(Bits(value), Bits(solved.value()[q]));
      EXPECT_EQ(lines[i].cellText, FormatResult(solved.value()[q], *format));
      // Compares just the tail, because either "=" or "≈" may stand before the rounded number.
      EXPECT_EQ(plain.substr(plain.size() - lines[i].cellText.size()), lines[i].cellText);
      // The line before is the solver's last step with all its digits.
      const std::string last = PlainText(lines.at(i - 1));
      // Stops here if the prefix is missing, since the next check cuts off exactly these two bytes
      // and reads the rest as one number.
      ASSERT_EQ(last.substr(0, 2), "= ");
      EXPECT_EQ(Bits(ReadBack(last.substr(2), *format)), Bits(solved.value()[q])) << last;
    }
    // Without this count a solution that had no Result lines would pass, as the checks in the loop
    // would not run.
    EXPECT_EQ(results, 2);
  }
}

// Three formats with six pairs make 18 tests, named like "Bulgarian_OneAndTen". The order in
// Combine must match the order of the tuple's types.
INSTANTIATE_TEST_SUITE_P(Givens, WorkedResults,
                         testing::Combine(testing::ValuesIn(kFormats), testing::ValuesIn(kGivens)),
                         [](const testing::TestParamInfo<std::tuple<FormatRow, GivensRow>>& info) {
                           return std::string(std::get<0>(info.param).tag) + "_" +
                                  std::get<1>(info.param).tag;
                         });

TEST(WorkedSolution, PutsNegativeOperandsInParentheses) {
  const auto lines = Plain(WorkedSolutionLines(0, -1, 2, kPeriod));
  // Index 6 is the first substitution: the title, two givens, the note on π, the heading and the
  // formula come before it.
  EXPECT_EQ(lines.at(6), "= 6.28318530717958 · (-1) · 2");
  // Multiplying 2π by -1 leaves the negative number at the start of the line, where no operator
  // precedes it and it needs no parentheses.
  EXPECT_EQ(lines.at(7), "= -6.28318530717958 · 2");
  // Nor does one that opens a group.
  EXPECT_EQ(Plain(WorkedSolutionLines(5, 2, -3, kPeriod)).at(6), "= (-3 + (-3)) ÷ 2");
  // Written in parentheses already, a negative number gets no second pair.
  const auto own = Plain(WorkedSolutionLines(0, -1, 2, kParentheses));
  EXPECT_EQ(own.at(6), "= 6,28318530717958 · (1) · 2");
}

// A power of ten is a product: after "÷" it stands in brackets, so that the
// line divides by all of it; after "·" it needs none.
TEST(WorkedSolution, BracketsAPowerOfTenItDividesBy) {
  // The divisor works out to π · 10⁻¹⁰⁰ · 10⁻¹⁰⁰ = π · 10⁻²⁰⁰, which is far below 0.001 and so is
  // written with a power of ten.
  const auto lines = Plain(WorkedSolutionLines(1, 1e-100, 5, kBulgarian));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "= 5 ÷ (3,14159265358979 · 10⁻²⁰⁰)"), lines.end())
      << testing::PrintToString(lines);
  // Here 2π · R is already one number, 6,28… · 10⁻¹⁰⁰, multiplied by H. Brackets would not change
  // a chain of products.
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "= 6,28318530717958 · 10⁻¹⁰⁰ · 1,591549430918955 · 10²⁰⁰"),
            lines.end());
}

TEST(WorkedSolution, MarksWhatTheRootCovers) {
  const auto lines = WorkedSolutionLines(2, 2, 3, kPeriod);
  // Points into lines, which must stay alive and unchanged while it is used. The search stops at
  // the first formula, the one for R.
  const SolutionLine* formula = nullptr;
  for (const auto& line : lines) {
    if (line.role == LineRole::Formula) {
      formula = &line;
      break;
    }
  }
  ASSERT_NE(formula, nullptr);
  ASSERT_EQ(formula->pieces.size(), 4u);
  EXPECT_EQ(formula->pieces[0].text, "R = √");
  EXPECT_EQ(formula->pieces[1].kind, TextPiece::Kind::RootStart);
  // The root's own parentheses are not in this piece: the markers around it carry the extent, and
  // PlainText writes them out as "R = √(V ÷ (π · H))".
  EXPECT_EQ(formula->pieces[2].text, "V ÷ (π · H)");
  EXPECT_EQ(formula->pieces[3].kind, TextPiece::Kind::RootEnd);
}

TEST(WorkedSolution, SaysWhatToDoWhenTheSolverFails) {
  // With R = 0 the formula for H divides 5 by zero, and the whole solution is then replaced by the
  // fixed lines, with no partial steps before them.
  EXPECT_EQ(Plain(WorkedSolutionLines(1, 0, 5, kPeriod)), Plain(NoSolutionLines()));
  const auto lines = Plain(NoSolutionLines());
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.at(1).find("„Изчисли“"), std::string::npos);
}

struct NumberCase {
  const char* tag;
  double value;
  // Held by value, unlike in FormatRow, because some rows build a format of their own in place.
  NumberFormat format;
  const char* text;
};
// The rows sit on both sides of the limits: 0.001 is fixed but 0.00095 is "9,5 · 10⁻⁴", and
// 999999999999999 is fixed but 1e15 is "1 · 10¹⁵". Group sizes count from the right and the last
// one repeats, so {3, 2} splits 1234567 into 12,34,567.
const NumberCase kNumbers[] = {
    {"all digits of the double", 3.18309886183791, kBulgarian, "3,18309886183791"},
    {"shortest, not exact", 0.1, kPeriod, "0.1"},
    {"seventeen digits", 37.69911184307748, kPeriod, "37.69911184307748"},
    {"grouped", 1234567.25, kBulgarian, "1 234 567,25"},
    {"integer", 20, kBulgarian, "20"},
    {"grouping by 3 then 2", 1234567.5, {".", ",", {3, 2}}, "12,34,567.5"},
    {"no grouping", 1234567.5, {".", "", {3}}, "1234567.5"},
    {"no leading zero", 0.5, kParentheses, ",5"},
    {"negative in parentheses", -1234.5, kParentheses, "(1.234,5)"},
    {"leading minus", -0.25, kPeriod, "-0.25"},
    {"0,001, still fixed", 0.001, kPeriod, "0.001"},
    {"below 0,001, a power of ten", 0.00095, kBulgarian, "9,5 · 10⁻⁴"},
    {"fifteen digits, still fixed", 999999999999999, kBulgarian, "999 999 999 999 999"},
    {"sixteen digits, a power of ten", 1e15, kBulgarian, "1 · 10¹⁵"},
    {"tiny, a power of ten", 1.5e-200, kBulgarian, "1,5 · 10⁻²⁰⁰"},
    {"huge, a power of ten", -2e20, kPeriod, "-2 · 10²⁰"},
    {"zero", 0.0, kPeriod, "0"},
    {"negative zero has no sign", -0.0, kPeriod, "0"},
    {"multi-byte separators", 1234.5, {"٫", "٬", {3}}, "1٬234٫5"},
};

class FullNumberCases : public testing::TestWithParam<NumberCase> {};

TEST_P(FullNumberCases, WritesTheShortestDigitsInTheUsersFormat) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(FullNumber(c.value, c.format), c.text);
}

INSTANTIATE_TEST_SUITE_P(Values, FullNumberCases, testing::ValuesIn(kNumbers), test::ByTag());

}  // namespace
}  // namespace velmira
