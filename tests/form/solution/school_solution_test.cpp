// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/solution/school_solution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/readable_number.h"
#include "tests/support/memory_view.h"
#include "tests/support/row_name.h"
#include "ui/form/form_logic.h"
#include "ui/form/solution/exact_form.h"
#include "ui/form/solution/spoken_form.h"

namespace velmira {
namespace {

using test::PrintTo;

const NumberFormat kBulgarian{",", " ", {3}};
const NumberFormat kPeriod{};

std::vector<std::string> Plain(const std::vector<SolutionLine>& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines) out.push_back(PlainText(line));
  return out;
}

// The lines after a heading, up to the next one.
std::vector<std::string> Section(const std::vector<SolutionLine>& lines,
                                 const std::string& heading) {
  std::vector<std::string> out;
  bool in = false;
  for (const auto& line : lines) {
    if (line.role == LineRole::Heading) {
      in = PlainText(line) == heading;
    } else if (in) {
      out.push_back(PlainText(line));
    }
  }
  return out;
}

struct SchoolCase {
  const char* tag;
  VariantIndex variant;
  double first, second;
  LengthUnit unit;
  std::vector<std::string> given;     // "Дадено:" and "Търси се:"
  std::vector<std::string> solution;  // after "Решение:"
  std::vector<std::string> answer;    // after "Отговор:"
  std::vector<std::string> pi314;     // after "С π ≈ 3,14:"
};

class SchoolSolutionTable : public testing::TestWithParam<SchoolCase> {};

TEST_P(SchoolSolutionTable, WritesTheNotebookSolution) {
  if (!kExactForms) GTEST_SKIP() << "built without the exact answers";
  const SchoolCase& c = GetParam();
  const auto lines =
      SchoolSolutionLines(c.variant, c.first, c.second, c.unit, kBulgarian, SolveInRationals).lines;
  const auto plain = Plain(lines);
  ASSERT_GE(plain.size(), 3u);
  EXPECT_EQ(plain[0], std::string("Вариант ") + std::to_string(c.variant + 1));
  EXPECT_EQ(std::vector<std::string>(plain.begin() + 1, plain.begin() + 3), c.given);
  EXPECT_EQ(Section(lines, "Решение:"), c.solution);
  EXPECT_EQ(Section(lines, "Отговор:"), c.answer);
  EXPECT_EQ(Section(lines, "С π ≈ 3,14:"), c.pi314);
}

INSTANTIATE_TEST_SUITE_P(
    SixVariants, SchoolSolutionTable,
    testing::Values(
        SchoolCase{"variant 1 in centimetres",
                   0,
                   3,
                   5,
                   LengthUnit::Centimetre,
                   {"Дадено: R = 3 см, H = 5 см", "Търси се: S, V"},
                   {"S = 2πRH", "V = πR²H", "S = 2π · 3 · 5 = 30π см² ≈ 94,248 см²",
                    "V = π · 3² · 5 = 45π см³ ≈ 141,372 см³"},
                   {"S = 30π см² ≈ 94,248 см²", "V = 45π см³ ≈ 141,372 см³"},
                   {"S = 2 · 3,14 · 3 · 5 = 94,2 см²", "V = 3,14 · 3² · 5 = 141,3 см³"}},
        SchoolCase{"variant 2",
                   1,
                   1,
                   10,
                   LengthUnit::None,
                   {"Дадено: R = 1, V = 10", "Търси се: H, S"},
                   {"S = 2πRH", "V = πR²H", "От V = πR²H следва H = V : (πR²).",
                    "H = 10 : (π · 1²) = 10/π ≈ 3,183", "S = 2π · 1 · (10/π) = 20"},
                   {"H = 10/π ≈ 3,183", "S = 20"},
                   {"H = 10 : (3,14 · 1²) ≈ 3,185", "S ≈ 2 · 3,14 · 1 · 3,185 ≈ 20"}},
        SchoolCase{"variant 3 textbook data in millimetres",
                   2,
                   5,
                   141.3,
                   LengthUnit::Millimetre,
                   {"Дадено: H = 5 мм, V = 141,3 мм³", "Търси се: R, S"},
                   {"S = 2πRH", "V = πR²H", "От V = πR²H следва R² = V : (πH) и R = √(V : (πH)).",
                    "R = √(141,3 : (π · 5)) = √(28,26/π) мм ≈ 2,999 мм",
                    "S = 2π · √(28,26/π) · 5 = 6√(78,5π) мм² ≈ 94,224 мм²"},
                   {"R = √(28,26/π) мм ≈ 2,999 мм", "S = 6√(78,5π) мм² ≈ 94,224 мм²"},
                   {"R = √(141,3 : (3,14 · 5)) = 3 мм", "S = 2 · 3,14 · 3 · 5 = 94,2 мм²"}},
        SchoolCase{"variant 4 in metres",
                   3,
                   2,
                   3,
                   LengthUnit::Metre,
                   {"Дадено: H = 2 м, S = 3 м²", "Търси се: R, V"},
                   {"S = 2πRH", "V = πR²H", "От S = 2πRH следва R = S : (2πH).",
                    "R = 3 : (2π · 2) = 0,75/π м ≈ 0,239 м",
                    "V = π · (0,75/π)² · 2 = 1,125/π м³ ≈ 0,358 м³"},
                   {"R = 0,75/π м ≈ 0,239 м", "V = 1,125/π м³ ≈ 0,358 м³"},
                   {"R = 3 : (2 · 3,14 · 2) ≈ 0,239 м", "V ≈ 3,14 · 0,239² · 2 ≈ 0,358 м³"}},
        SchoolCase{"variant 5 in decimetres",
                   4,
                   2,
                   3,
                   LengthUnit::Decimetre,
                   {"Дадено: R = 2 дм, S = 3 дм²", "Търси се: H, V"},
                   {"S = 2πRH", "V = πR²H", "От S = 2πRH следва H = S : (2πR).",
                    "H = 3 : (2π · 2) = 0,75/π дм ≈ 0,239 дм", "V = π · 2² · (0,75/π) = 3 дм³"},
                   {"H = 0,75/π дм ≈ 0,239 дм", "V = 3 дм³"},
                   {"H = 3 : (2 · 3,14 · 2) ≈ 0,239 дм", "V ≈ 3,14 · 2² · 0,239 ≈ 3 дм³"}},
        SchoolCase{"variant 6 textbook data",
                   5,
                   94.2,
                   141.3,
                   LengthUnit::None,
                   {"Дадено: S = 94,2, V = 141,3", "Търси се: R, H"},
                   {"S = 2πRH", "V = πR²H", "От V : S = πR²H : (2πRH) = R : 2 следва R = 2V : S.",
                    "R = 2 · 141,3 : 94,2 = 3", "От S = 2πRH следва H = S : (2πR).",
                    "H = 94,2 : (2π · 3) = 15,7/π ≈ 4,997"},
                   {"R = 3", "H = 15,7/π ≈ 4,997"},
                   {"R = 2 · 141,3 : 94,2 = 3", "H = 94,2 : (2 · 3,14 · 3) = 5"}},
        // Three decimals are the grid's own: such a result needs no "≈".
        SchoolCase{"variant 6 result with three decimals",
                   5,
                   2,
                   0.125,
                   LengthUnit::None,
                   {"Дадено: S = 2, V = 0,125", "Търси се: R, H"},
                   {"S = 2πRH", "V = πR²H", "От V : S = πR²H : (2πRH) = R : 2 следва R = 2V : S.",
                    "R = 2 · 0,125 : 2 = 0,125", "От S = 2πRH следва H = S : (2πR).",
                    "H = 2 : (2π · 0,125) = 8/π ≈ 2,546"},
                   {"R = 0,125", "H = 8/π ≈ 2,546"},
                   {"R = 2 · 0,125 : 2 = 0,125", "H = 2 : (2 · 3,14 · 0,125) ≈ 2,548"}},
        SchoolCase{"variant 6 result with four decimals",
                   5,
                   2,
                   0.0675,
                   LengthUnit::None,
                   {"Дадено: S = 2, V = 0,0675", "Търси се: R, H"},
                   {"S = 2πRH", "V = πR²H", "От V : S = πR²H : (2πRH) = R : 2 следва R = 2V : S.",
                    "R = 2 · 0,0675 : 2 = 0,0675 ≈ 0,068", "От S = 2πRH следва H = S : (2πR).",
                    "H = 2 : (2π · 0,0675) = 400/(27π) ≈ 4,716"},
                   {"R = 0,0675 ≈ 0,068", "H = 400/(27π) ≈ 4,716"},
                   {"R = 2 · 0,0675 : 2 = 0,0675", "H = 2 : (2 · 3,14 · 0,0675) ≈ 4,718"}}),
    test::ByTag());

// Every number of a line: its digits, group and decimal separators between.
std::size_t LongestNumber(const std::string& line) {
  std::size_t longest = 0;
  std::size_t digits = 0;
  for (const char c : line) {
    if (c >= '0' && c <= '9') {
      longest = std::max(longest, ++digits);
    } else if (c != ' ' && c != ',') {
      digits = 0;
    }
  }
  return longest;
}

TEST(SchoolSolution, WritesHugeAndTinyNumbersAsPowersOfTen) {
  for (const double r : {1e100, 1e-100, 12345678901234567.0}) {
    for (VariantIndex v : {0, 1, 4}) {
      SCOPED_TRACE(testing::Message() << "variant " << v << ", " << r);
      const auto solution =
          SchoolSolutionLines(v, r, 5, LengthUnit::None, kBulgarian, SolveInRationals);
      for (const auto* lines : {&solution.lines, &solution.programSteps}) {
        for (const auto& line : *lines)
          EXPECT_LT(LongestNumber(PlainText(line)), 30u) << PlainText(line);
      }
    }
  }
}

TEST(SchoolSolution, WritesAHugeExactAnswerWithAPowerOfTen) {
  if (!kExactForms) GTEST_SKIP() << "built without the exact answers";
  const auto lines =
      SchoolSolutionLines(0, 1e100, 5, LengthUnit::None, kBulgarian, SolveInRationals).lines;
  EXPECT_EQ(Section(lines, "Отговор:"),
            (std::vector<std::string>{"S = 1 · 10¹⁰¹π ≈ 3,142 · 10¹⁰¹",
                                      "V = 5 · 10²⁰⁰π ≈ 1,571 · 10²⁰¹"}));
}

TEST(SchoolSolution, SquaresAGroupedNumberWithoutBrackets) {
  // A no-break space shares its first byte with "·": a plain number grouped
  // by it is no compound.
  const NumberFormat noBreak{",", "\u00A0", {3}};
  const auto lines =
      SchoolSolutionLines(0, 12345, 1, LengthUnit::None, noBreak, SolveInRationals).lines;
  const auto solution = Section(lines, "Решение:");
  EXPECT_TRUE(std::any_of(solution.begin(), solution.end(), [](const std::string& line) {
    return line.find("12\u00A0345² · 1") != std::string::npos;
  })) << testing::PrintToString(solution);
}

TEST(SchoolSolution, GivesUpAnExactFormTooLongToWrite) {
  if (!kExactForms) GTEST_SKIP() << "built without the exact answers";
  // H = 7/(0,015241578750190521π): its digits are no pupil's answer.
  const auto lines =
      SchoolSolutionLines(1, 0.123456789, 7, LengthUnit::None, kBulgarian, SolveInRationals).lines;
  const auto answer = Section(lines, "Отговор:");
  ASSERT_EQ(answer.size(), 2u);
  EXPECT_EQ(answer[0], "H ≈ 146,190");
  for (const auto& line : Plain(lines)) EXPECT_LE(LongestNumber(line), 15u) << line;

  // Forty characters are written, forty-one are not.
  const auto longest = Section(SchoolSolutionLines(2, 67890123457, 12345678901234, LengthUnit::None,
                                                   kBulgarian, SolveInRationals)
                                   .lines,
                               "Отговор:");
  ASSERT_FALSE(longest.empty());
  EXPECT_EQ(longest[0], "R = √(12 345 678 901 234/(67 890 123 457π)) ≈ 7,608");
  const auto tooLong = Section(SchoolSolutionLines(2, 678901234567, 123456789012345,
                                                   LengthUnit::None, kBulgarian, SolveInRationals)
                                   .lines,
                               "Отговор:");
  ASSERT_FALSE(tooLong.empty());
  EXPECT_EQ(tooLong[0], "R ≈ 7,608");
}

// What the build without GMP answers, and the program where its module of
// exact answers is missing.
bool NoExactAnswers(VariantIndex, const ExactGiven&, const ExactGiven&, const NumberFormat&,
                    RationalSolution&) {
  return false;
}

TEST(SchoolSolution, WithoutExactFormsShowsTheApproximations) {
  for (const RationalSolver solver : {RationalSolver{NoExactAnswers}, RationalSolver{nullptr}}) {
    SCOPED_TRACE(solver ? "a solver without answers" : "no solver");
    const auto lines = SchoolSolutionLines(0, 3, 5, LengthUnit::None, kBulgarian, solver).lines;
    EXPECT_EQ(Section(lines, "Решение:"),
              (std::vector<std::string>{"S = 2πRH", "V = πR²H", "S = 2π · 3 · 5 ≈ 94,248",
                                        "V = π · 3² · 5 ≈ 141,372"}));
    EXPECT_EQ(Section(lines, "Отговор:"), (std::vector<std::string>{"S ≈ 94,248", "V ≈ 141,372"}));
    // Without exact answers there is no working with π = 3,14 either.
    std::vector<std::string> headings;
    for (const auto& line : lines) {
      if (line.role == LineRole::Heading) headings.push_back(PlainText(line));
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"Вариант 1", "Решение:", "Отговор:"}));
  }
}

struct NoCylinderCase {
  const char* tag;
  VariantIndex variant;
  double first, second;
  std::vector<std::string> why;
};

class NoCylinderTable : public testing::TestWithParam<NoCylinderCase> {};

TEST_P(NoCylinderTable, SaysWhyInsteadOfASolution) {
  const auto& c = GetParam();
  const auto solution = SchoolSolutionLines(c.variant, c.first, c.second, LengthUnit::None, kPeriod,
                                            SolveInRationals);
  const auto plain = Plain(solution.lines);
  std::vector<std::string> why(plain.begin() + 3, plain.end());
  auto expected = c.why;
  expected.push_back("С тези дадени няма цилиндър.");
  EXPECT_EQ(why, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Givens, NoCylinderTable,
    testing::Values(
        NoCylinderCase{
            "zero radius", 0, 0, 5, {"R = 0: радиусът на основата трябва да е по-голям от нула."}},
        NoCylinderCase{
            "negative volume", 1, 2, -5, {"V = -5: обемът трябва да е по-голям от нула."}},
        NoCylinderCase{"both not positive",
                       5,
                       0,
                       -1,
                       {"S = 0: околната повърхнина трябва да е по-голяма от нула.",
                        "V = -1: обемът трябва да е по-голям от нула."}},
        NoCylinderCase{"zero divisor of the solver",
                       1,
                       0,
                       10,
                       {"R = 0: радиусът на основата трябва да е по-голям от нула."}},
        NoCylinderCase{"overflow",
                       0,
                       1e200,
                       1e200,
                       {"Дадените са твърде големи: резултатът излиза извън числата, с които "
                        "програмата смята."}},
        NoCylinderCase{"underflow",
                       1,
                       1e-200,
                       1,
                       {"Дадените са твърде малки: междинен резултат става нула и не може да се "
                        "дели на него."}}),
    test::ByTag());

TEST(SchoolSolution, KeepsTheProgramsOwnSteps) {
  const auto solution =
      SchoolSolutionLines(1, 1, 10, LengthUnit::None, kBulgarian, SolveInRationals);
  EXPECT_EQ(Plain(solution.programSteps), Plain(WorkedSolutionLines(1, 1, 10, kBulgarian)));
  // A negative given makes no cylinder, yet the grid shows what the program got.
  EXPECT_FALSE(SchoolSolutionLines(0, -1, 2, LengthUnit::None, kPeriod, SolveInRationals)
                   .programSteps.empty());
  EXPECT_TRUE(SchoolSolutionLines(1, 0, 10, LengthUnit::None, kPeriod, SolveInRationals)
                  .programSteps.empty());
}

TEST(UnitSuffix, GivesLengthsTheUnitAreasItsSquareVolumesItsCube) {
  EXPECT_EQ(UnitSuffix(Quantity::R, LengthUnit::Centimetre), " см");
  EXPECT_EQ(UnitSuffix(Quantity::H, LengthUnit::Metre), " м");
  EXPECT_EQ(UnitSuffix(Quantity::S, LengthUnit::Millimetre), " мм²");
  EXPECT_EQ(UnitSuffix(Quantity::V, LengthUnit::Decimetre), " дм³");
  EXPECT_EQ(UnitSuffix(Quantity::V, LengthUnit::None), "");
}

TEST(SpokenForm, IsWhatEachLineCarries) {
  const auto lines =
      SchoolSolutionLines(0, 3, 5, LengthUnit::None, kBulgarian, SolveInRationals).lines;
  for (const auto& line : lines) EXPECT_EQ(line.spoken, SpokenForm(PlainText(line), kBulgarian));
}

struct ApproximateCase {
  const char* tag;
  double value;
  const char* text;
};
const ApproximateCase kApproximate[] = {
    {"three decimals", 94.24777960769379, "94,248"},
    {"trailing zeros", 20, "20,000"},
    {"huge", 6.283185307179586e100, "6,283 · 10¹⁰⁰"},
    {"below 0,001", 0.00095, "9,500 · 10⁻⁴"},
    {"0,001 itself", 0.001, "0,001"},
    {"fifteen digits", 999999999999999.0, "999 999 999 999 999,000"},
    {"sixteen digits", 1e15, "1,000 · 10¹⁵"},
};

class ApproximateNumbers : public testing::TestWithParam<ApproximateCase> {};

TEST_P(ApproximateNumbers, HaveThreeDecimalsAndPowersOfTenOutsideTheRange) {
  EXPECT_EQ(ApproximateNumber(GetParam().value, kBulgarian), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, ApproximateNumbers, testing::ValuesIn(kApproximate),
                         test::ByTag());

}  // namespace
}  // namespace velmira

namespace velmira {
namespace {

// Givens typed as the book writes them, through the form's own reading and
// its conversion to the row's unit, then solved.
struct BookCase {
  const char* tag;
  VariantIndex variant;
  const char* first;
  const char* second;
  LengthUnit chosen;
  std::string given;                // the "Дадено:" line
  std::vector<std::string> answer;  // after "Отговор:", each line's beginning
  std::string step;                 // a line of "Решение:", whole; "" for none
};

class BookGivens : public testing::TestWithParam<BookCase> {};

TEST_P(BookGivens, AreStatedAsTypedAndWorkedExactly) {
  if (!kExactForms) GTEST_SKIP() << "built without the exact answers";
  const BookCase& c = GetParam();
  MemoryView view;
  FormLogic logic(view, kBulgarian);
  logic.OnLoad();
  logic.OnOptionClick(c.variant);
  logic.ChooseUnit(c.chosen);
  view.Type(GivenCell(c.variant, 0), c.first);
  view.Type(GivenCell(c.variant, 1), c.second);
  logic.OnCommandClick(0);
  ASSERT_TRUE(logic.LastCalculation().has_value());
  const Calculation& last = *logic.LastCalculation();
  const auto lines =
      SchoolSolutionLines(last.variant, last.givens, last.unit, kBulgarian, SolveInRationals).lines;
  EXPECT_EQ(PlainText(lines.at(1)), c.given);
  const auto answer = Section(lines, "Отговор:");
  ASSERT_EQ(answer.size(), c.answer.size());
  for (std::size_t i = 0; i < answer.size(); ++i) {
    // Whole up to its end or to the next blank: "V = 175π", not "V = 175π²".
    EXPECT_TRUE(answer[i].starts_with(c.answer[i]) &&
                (answer[i].size() == c.answer[i].size() || answer[i][c.answer[i].size()] == ' '))
        << answer[i] << " / " << c.answer[i];
  }
  if (!c.step.empty()) {
    const auto solution = Section(lines, "Решение:");
    EXPECT_NE(std::find(solution.begin(), solution.end(), c.step), solution.end())
        << testing::PrintToString(solution);
  }
}

INSTANTIATE_TEST_SUITE_P(Textbook, BookGivens,
                         testing::Values(BookCase{"multiple of pi",
                                                  3,
                                                  "7",
                                                  "70π",
                                                  LengthUnit::None,
                                                  "Дадено: H = 7, S = 70π",
                                                  {"R = 5", "V = 175π ≈ 549,779"},
                                                  "R = 70π : (2π · 7) = 5"},
                                         BookCase{"multiple of pi with a dot",
                                                  3,
                                                  "7",
                                                  "70 · π",
                                                  LengthUnit::None,
                                                  "Дадено: H = 7, S = 70π",
                                                  {"R = 5", "V = 175π"},
                                                  ""},
                                         BookCase{"fraction",
                                                  0,
                                                  "1/2",
                                                  "4",
                                                  LengthUnit::None,
                                                  "Дадено: R = 1/2, H = 4",
                                                  {"S = 4π", "V = π"},
                                                  ""},
                                         BookCase{"vulgar fraction",
                                                  0,
                                                  "½",
                                                  "4",
                                                  LengthUnit::None,
                                                  "Дадено: R = ½, H = 4",
                                                  {"S = 4π", "V = π"},
                                                  ""},
                                         BookCase{"pi over a whole",
                                                  0,
                                                  "2",
                                                  "π/4",
                                                  LengthUnit::None,
                                                  "Дадено: R = 2, H = π/4",
                                                  {"S = π²", "V = π²"},
                                                  ""},
                                         BookCase{"units of the first given",
                                                  0,
                                                  "3 dm",
                                                  "20 cm",
                                                  LengthUnit::None,
                                                  "Дадено: R = 3 дм, H = 20 см = 2 дм",
                                                  {"S = 12π дм²", "V = 18π дм³"},
                                                  ""},
                                         BookCase{"units chosen",
                                                  0,
                                                  "3 dm",
                                                  "20 cm",
                                                  LengthUnit::Centimetre,
                                                  "Дадено: R = 3 дм = 30 см, H = 20 см",
                                                  {"S = 1 200π см²", "V = 18 000π см³"},
                                                  ""},
                                         BookCase{"a given without a unit in the row's",
                                                  0,
                                                  "3",
                                                  "20 cm",
                                                  LengthUnit::None,
                                                  "Дадено: R = 3 см, H = 20 см",
                                                  {"S = 120π см²", "V = 180π см³"},
                                                  ""},
                                         BookCase{"an area to a smaller unit",
                                                  3,
                                                  "7 cm",
                                                  "70π dm²",
                                                  LengthUnit::None,
                                                  "Дадено: H = 7 см, S = 70π дм² = 7 000π см²",
                                                  {"R = 500 см", "V = 1 750 000π см³"},
                                                  ""},
                                         BookCase{"litres",
                                                  1,
                                                  "1 dm",
                                                  "2 л",
                                                  LengthUnit::None,
                                                  "Дадено: R = 1 дм, V = 2 л = 2 дм³",
                                                  {"H = 2/π дм", "S = 4 дм²"},
                                                  ""},
                                         BookCase{"millilitres to decimetres",
                                                  1,
                                                  "1 dm",
                                                  "500 ml",
                                                  LengthUnit::None,
                                                  "Дадено: R = 1 дм, V = 500 мл = 0,5 дм³",
                                                  {"H = 0,5/π дм", "S = 1 дм²"},
                                                  ""},
                                         BookCase{"a fraction to a larger unit",
                                                  0,
                                                  "1/2 cm",
                                                  "4 dm",
                                                  LengthUnit::Decimetre,
                                                  "Дадено: R = 1/2 см = 1/20 дм, H = 4 дм",
                                                  {"S = 0,4π дм²", "V = 0,01π дм³"},
                                                  ""},
                                         BookCase{"a wrong unit set aside",
                                                  0,
                                                  "3 cm²",
                                                  "5 cm",
                                                  LengthUnit::None,
                                                  "Дадено: R = 3 см, H = 5 см",
                                                  {"S = 30π см²", "V = 45π см³"},
                                                  ""}),
                         test::ByTag());

}  // namespace
}  // namespace velmira
