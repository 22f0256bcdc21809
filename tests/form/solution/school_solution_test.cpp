// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/solution/school_solution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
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

// Groups by threes with an ordinary space, so expected strings can be typed with the space bar, as
// in "1 200π". Cases that depend on a no-break space build their own format.
const NumberFormat kBulgarian{",", " ", {3}};
// The default format, with a comma between groups and a period before decimals. The tests using it
// print whole numbers or words, or only look at whether steps exist, so the separators don't
// affect their results.
const NumberFormat kPeriod{};

// Keeps one string per line, headings included, in the order of the solution. Callers rely on
// those positions: index 0 is the "Вариант" heading, 1 the "Дадено:" line and 2 the "Търси се:"
// line.
std::vector<std::string> Plain(const std::vector<SolutionLine>& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines) out.push_back(PlainText(line));
  return out;
}

// The lines after a heading, up to the next one.
std::vector<std::string> Section(const std::vector<SolutionLine>& lines,
                                 const std::string& heading) {
  // Empty both when the heading doesn't occur and when nothing follows it. AnswerWithPi uses the
  // first meaning to find out which layout the solution has.
  std::vector<std::string> out;
  bool in = false;
  for (const auto& line : lines) {
    // A heading is never collected itself. It only switches collecting on or off, so the next
    // heading ends the section unless it has the same text. The comparison is with the whole
    // heading, which keeps "Отговор:" apart from "Отговор с π ≈ 3,14:".
    if (line.role == LineRole::Heading) {
      in = PlainText(line) == heading;
    } else if (in) {
      out.push_back(PlainText(line));
    }
  }
  return out;
}

// One pair of givens with the complete text expected for it. The heading with the variant number
// is left out, because the test derives it from the index.
struct SchoolCase {
  const char* tag;
  // Counts from zero, while the heading and the tags count from one: index 5 is "Вариант 6".
  VariantIndex variant;
  // In the order of the "Дадено:" line, which depends on the variant: R and H for index 0, R and V
  // for 1, H and V for 2, H and S for 3, R and S for 4, S and V for 5. The same numbers swapped
  // are a different problem.
  double first, second;
  LengthUnit unit;
  std::vector<std::string> given;     // "Дадено:" and "Търси се:"
  std::vector<std::string> solution;  // from "Решение:" on, the headings too
};

class SchoolSolutionTable : public testing::TestWithParam<SchoolCase> {};

// Where 3,14 doesn't come out even, the working goes on with the rounded value, as on paper. In
// variant 2, H = 10 : 3,14 ≈ 3,18, and S is then 2 · 3,14 · 1 · 3,18 = 19,9704, written 19,97.
// Taking the unrounded H there would give 20 and break the expected line. In variant 6 with 94,2
// and 141,3 nothing rounds: R = 282,6 : 94,2 = 3 and H = 94,2 : 18,84 = 5, so that working stands
// first.
TEST_P(SchoolSolutionTable, WritesTheNotebookSolution) {
  // The expected lines hold forms such as 30π, which come only from the exact solver, so a build
  // without it has nothing to compare.
  if (!kExactForms) GTEST_SKIP() << "built without the exact answers";
  const SchoolCase& c = GetParam();
  const auto lines =
      SchoolSolutionLines(c.variant, c.first, c.second, c.unit, kBulgarian, SolveInRationals).lines;
  const auto plain = Plain(lines);
  // Fatal on purpose: the iterators begin() + 1 and begin() + 3 below are valid only when three
  // lines exist.
  ASSERT_GE(plain.size(), 3u);
  EXPECT_EQ(plain[0], std::string("Вариант ") + std::to_string(c.variant + 1));
  EXPECT_EQ(std::vector<std::string>(plain.begin() + 1, plain.begin() + 3), c.given);
  // Compares the whole tail at once, so a missing, extra or reordered line fails, as does a
  // heading out of place.
  EXPECT_EQ(std::vector<std::string>(plain.begin() + 3, plain.end()), c.solution);
}

// Where the data were made for π = 3,14 (nothing rounds with it), that
// working and its answer come first, as a textbook answers; else the one
// with π, and the answer with 3,14 has a heading of its own.
INSTANTIATE_TEST_SUITE_P(
    SixVariants, SchoolSolutionTable,
    testing::Values(
        SchoolCase{
            "variant 1 in centimetres",
            0,
            3,
            5,
            LengthUnit::Centimetre,
            {"Дадено: R = 3 cm; H = 5 cm", "Търси се: S, V"},
            {"Решение:", "S = 2πRH", "V = πR²H", "С π ≈ 3,14:", "S = 2 · 3,14 · 3 · 5 = 94,2 cm²",
             "V = 3,14 · 3² · 5 = 141,3 cm³", "Отговор:", "S = 94,2 cm²", "V = 141,3 cm³",
             "С точната стойност на π:", "S = 2π · 3 · 5 = 30π cm² ≈ 94,248 cm²",
             "V = π · 3² · 5 = 45π cm³ ≈ 141,372 cm³", "Отговор с точната стойност на π:",
             "S = 30π cm² ≈ 94,248 cm²", "V = 45π cm³ ≈ 141,372 cm³"}},
        SchoolCase{"variant 2",
                   1,
                   1,
                   10,
                   LengthUnit::None,
                   {"Дадено: R = 1; V = 10 куб. ед.", "Търси се: H, S"},
                   {"Решение:", "S = 2πRH", "V = πR²H", "От V = πR²H следва H = V : (πR²).",
                    "H = 10 : (π · 1²) = 10/π ≈ 3,183", "S = 2π · 1 · (10/π) = 20 кв. ед.",
                    "Отговор:", "H = 10/π ≈ 3,183", "S = 20 кв. ед.", "С π ≈ 3,14:",
                    "H = 10 : (3,14 · 1²) ≈ 3,18", "S ≈ 2 · 3,14 · 1 · 3,18 ≈ 19,97 кв. ед.",
                    "Отговор с π ≈ 3,14:", "H ≈ 3,18", "S ≈ 19,97 кв. ед."}},
        SchoolCase{"variant 3 textbook data in millimetres",
                   2,
                   5,
                   141.3,
                   LengthUnit::Millimetre,
                   {"Дадено: H = 5 mm; V = 141,3 mm³", "Търси се: R, S"},
                   {"Решение:", "S = 2πRH", "V = πR²H",
                    "С π ≈ 3,14:", "От V = πR²H следва R² = V : (πH) и R = √(V : (πH)).",
                    "R = √(141,3 : (3,14 · 5)) = √9 = 3 mm", "S = 2 · 3,14 · 3 · 5 = 94,2 mm²",
                    "Отговор:", "R = 3 mm", "S = 94,2 mm²", "С точната стойност на π:",
                    "R = √(141,3 : (π · 5)) = √(28,26/π) = 0,3√(314/π) mm ≈ 2,999 mm",
                    "S = 2π · (0,3√(314/π)) · 5 = 3√(314π) mm² ≈ 94,224 mm²",
                    "Отговор с точната стойност на π:", "R = 0,3√(314/π) mm ≈ 2,999 mm",
                    "S = 3√(314π) mm² ≈ 94,224 mm²"}},
        SchoolCase{
            "variant 4 in metres",
            3,
            2,
            3,
            LengthUnit::Metre,
            {"Дадено: H = 2 m; S = 3 m²", "Търси се: R, V"},
            {"Решение:", "S = 2πRH", "V = πR²H", "От S = 2πRH следва R = S : (2πH).",
             "R = 3 : (2π · 2) = 0,75/π m ≈ 0,239 m",
             "V = π · (0,75/π)² · 2 = 1,125/π m³ ≈ 0,358 m³", "Отговор:", "R = 0,75/π m ≈ 0,239 m",
             "V = 1,125/π m³ ≈ 0,358 m³", "С π ≈ 3,14:", "R = 3 : (2 · 3,14 · 2) ≈ 0,24 m",
             "V ≈ 3,14 · 0,24² · 2 ≈ 0,36 m³", "Отговор с π ≈ 3,14:", "R ≈ 0,24 m", "V ≈ 0,36 m³"}},
        SchoolCase{"variant 5 in decimetres",
                   4,
                   2,
                   3,
                   LengthUnit::Decimetre,
                   {"Дадено: R = 2 dm; S = 3 dm²", "Търси се: H, V"},
                   {"Решение:", "S = 2πRH", "V = πR²H", "От S = 2πRH следва H = S : (2πR).",
                    "H = 3 : (2π · 2) = 0,75/π dm ≈ 0,239 dm", "V = π · 2² · (0,75/π) = 3 dm³",
                    "Отговор:", "H = 0,75/π dm ≈ 0,239 dm", "V = 3 dm³", "С π ≈ 3,14:",
                    "H = 3 : (2 · 3,14 · 2) ≈ 0,24 dm", "V ≈ 3,14 · 2² · 0,24 ≈ 3,01 dm³",
                    "Отговор с π ≈ 3,14:", "H ≈ 0,24 dm", "V ≈ 3,01 dm³"}},
        SchoolCase{"variant 6 textbook data",
                   5,
                   94.2,
                   141.3,
                   LengthUnit::None,
                   {"Дадено: S = 94,2 кв. ед.; V = 141,3 куб. ед.", "Търси се: R, H"},
                   {"Решение:", "S = 2πRH", "V = πR²H",
                    "С π ≈ 3,14:", "От V : S = πR²H : (2πRH) = R : 2 следва R = 2V : S.",
                    "R = 2 · 141,3 : 94,2 = 3", "От S = 2πRH следва H = S : (2πR).",
                    "H = 94,2 : (2 · 3,14 · 3) = 5", "Отговор:", "R = 3", "H = 5",
                    "С точната стойност на π:", "R = 2 · 141,3 : 94,2 = 3",
                    "H = 94,2 : (2π · 3) = 15,7/π ≈ 4,997",
                    "Отговор с точната стойност на π:", "R = 3", "H = 15,7/π ≈ 4,997"}},
        SchoolCase{
            "variant 6 result with three decimals",
            5,
            2,
            0.125,
            LengthUnit::None,
            {"Дадено: S = 2 кв. ед.; V = 0,125 куб. ед.", "Търси се: R, H"},
            {"Решение:", "S = 2πRH", "V = πR²H",
             "От V : S = πR²H : (2πRH) = R : 2 следва R = 2V : S.", "R = 2 · 0,125 : 2 = 0,125",
             "От S = 2πRH следва H = S : (2πR).", "H = 2 : (2π · 0,125) = 8/π ≈ 2,546",
             "Отговор:", "R = 0,125", "H = 8/π ≈ 2,546", "С π ≈ 3,14:", "R = 2 · 0,125 : 2 = 0,125",
             "H = 2 : (2 · 3,14 · 0,125) ≈ 2,548", "Отговор с π ≈ 3,14:", "R = 0,125",
             "H ≈ 2,548"}},
        SchoolCase{"variant 6 result with four decimals",
                   5,
                   2,
                   0.0675,
                   LengthUnit::None,
                   {"Дадено: S = 2 кв. ед.; V = 0,0675 куб. ед.", "Търси се: R, H"},
                   {"Решение:", "S = 2πRH", "V = πR²H",
                    "От V : S = πR²H : (2πRH) = R : 2 следва R = 2V : S.",
                    "R = 2 · 0,0675 : 2 = 0,0675 ≈ 0,068", "От S = 2πRH следва H = S : (2πR).",
                    "H = 2 : (2π · 0,0675) = 400/(27π) ≈ 4,716", "Отговор:", "R = 0,0675 ≈ 0,068",
                    "H = 400/(27π) ≈ 4,716", "С π ≈ 3,14:", "R = 2 · 0,0675 : 2 = 0,0675",
                    "H = 2 : (2 · 3,14 · 0,0675) ≈ 4,7181", "Отговор с π ≈ 3,14:", "R = 0,0675",
                    "H ≈ 4,7181"}}),
    test::ByTag());

// Every number of a line: its digits, group and decimal separators between.
std::size_t LongestNumber(const std::string& line) {
  // Updated at each digit, not at the end of a number, so a number that closes the line counts
  // too.
  std::size_t longest = 0;
  std::size_t digits = 0;
  // Walks bytes, not characters. In UTF-8 the bytes of π, "·" and the superscripts all lie outside
  // ASCII, so none is taken for a digit: "10¹⁰⁰" counts as 2.
  for (const char c : line) {
    if (c >= '0' && c <= '9') {
      longest = std::max(longest, ++digits);
    } else if (c != ' ' && c != ',') {
      // A space or comma leaves the count running, so "12 345,6" counts as 6 digits. Two numbers
      // with only a space or comma between them are therefore counted as one, which can make the
      // result too large but not too small. A no-break space does end a number here, so the count
      // suits lines written with kBulgarian.
      digits = 0;
    }
  }
  return longest;
}

// Has no skip for builds without the exact answers: the limit on length must hold for the
// approximations as well.
TEST(SchoolSolution, WritesHugeAndTinyNumbersAsPowersOfTen) {
  // A huge, a tiny and a seventeen-digit radius. The last is past 2^53, where a double can no
  // longer hold every whole number.
  for (const double r : {1e100, 1e-100, 12345678901234567.0}) {
    // The variants whose first given is R, so r is the radius in each of them and gets squared in
    // the volume or in the divisor.
    for (VariantIndex v : {0, 1, 4}) {
      SCOPED_TRACE(testing::Message() << "variant " << v << ", " << r);
      const auto solution =
          SchoolSolutionLines(v, r, 5, LengthUnit::None, kBulgarian, SolveInRationals);
      // Takes pointers so that neither list is copied. The program's own steps are checked beside
      // the school solution because they print the same extreme values.
      for (const auto* lines : {&solution.lines, &solution.programSteps}) {
        // Written out, 1e100 alone has 101 digits and its square 201, so one number that misses
        // the power of ten goes far past the limit, while the seventeen-digit radius stays under
        // it.
        for (const auto& line : *lines)
          EXPECT_LT(LongestNumber(PlainText(line)), 30u) << PlainText(line);
      }
    }
  }
}

// S = 2π · 10¹⁰⁰ · 5 = 10¹⁰¹π and V = π · 10²⁰⁰ · 5 = 5 · 10²⁰⁰π. With 3,14 the second becomes
// 15,7 · 10²⁰⁰, which is normalised to 1,57 · 10²⁰¹.
TEST(SchoolSolution, WritesAHugeExactAnswerWithAPowerOfTen) {
  if (!kExactForms) GTEST_SKIP() << "built without the exact answers";
  const auto lines =
      SchoolSolutionLines(0, 1e100, 5, LengthUnit::None, kBulgarian, SolveInRationals).lines;
  // The coefficient 1 stays in "1 · 10¹⁰¹π", so the power of ten has the same shape whatever
  // stands before it.
  EXPECT_EQ(Section(lines, "Отговор с точната стойност на π:"),
            (std::vector<std::string>{"S = 1 · 10¹⁰¹π кв. ед. ≈ 3,142 · 10¹⁰¹ кв. ед.",
                                      "V = 5 · 10²⁰⁰π куб. ед. ≈ 1,571 · 10²⁰¹ куб. ед."}));
  // With π = 3,14 exact, and so first.
  EXPECT_EQ(Section(lines, "Отговор:"),
            (std::vector<std::string>{"S = 3,14 · 10¹⁰¹ кв. ед.", "V = 1,57 · 10²⁰¹ куб. ед."}));
}

// Needs no exact answers, since the substituted product is written in front of the result either
// way.
TEST(SchoolSolution, SquaresAGroupedNumberWithoutBrackets) {
  // A no-break space shares its first byte with "·": a plain number grouped
  // by it is no compound.
  const NumberFormat noBreak{",", "\u00A0", {3}};
  // In UTF-8 the no-break space is C2 A0 and "·" is C2 B7, so a search for the first byte alone
  // would take 12 345 for a product and write (12 345)². kBulgarian can't show this, as its space
  // is a single ASCII byte.
  const auto lines =
      SchoolSolutionLines(0, 12345, 1, LengthUnit::None, noBreak, SolveInRationals).lines;
  const auto solution = Plain(lines);
  // Looks for the exponent directly after the last digit, as in V = π · 12 345² · 1. Which line
  // holds it doesn't matter, and a failure prints the whole solution.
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
  // Stops the test before answer[0] is read from an empty section.
  ASSERT_EQ(answer.size(), 2u);
  EXPECT_EQ(answer[0], "H ≈ 146,190");
  // The divisor R² = 0,015241578750190521 has 19 digits by LongestNumber's count, so the check
  // would catch it in a line of the working too, not only in the answer.
  for (const auto& line : Plain(lines)) EXPECT_LE(LongestNumber(line), 15u) << line;

  // Under the old limit of 40 characters this was written out:
  // √(12 345 678 901 234/(67 890 123 457π)).
  const auto longTerms = SchoolSolutionLines(2, 67890123457, 12345678901234, LengthUnit::None,
                                             kBulgarian, SolveInRationals)
                             .lines;
  // The terms have fourteen and eleven digits, so the root is given up and only its value stays,
  // with "≈" instead of "=".
  EXPECT_EQ(Section(longTerms, "Отговор:").at(0), "R ≈ 7,608");
}

// The answer worked with π, wherever it stands.
std::vector<std::string> AnswerWithPi(const std::vector<SolutionLine>& lines) {
  // This heading exists only when the working with 3,14 came first and took the plain "Отговор:"
  // for itself. Otherwise the plain heading belongs to the working with π. Reading "Отговор:"
  // directly would compare 94,2 with 30π for data that suit 3,14.
  const auto second = Section(lines, "Отговор с точната стойност на π:");
  return second.empty() ? Section(lines, "Отговор:") : second;
}

// Only the answer is compared here, not the working, so a case shows just how a result is written.
// There is no unit field because the test solves them all in centimetres.
struct ExactCase {
  const char* tag;
  VariantIndex variant;
  double first, second;
  std::vector<std::string> answer;  // with π
};

// Adds nothing to the base class; it gives the table its parameter type and its name.
class ExactForms : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactForms, AreWhatAPupilWrites) {
  if (!kExactForms) GTEST_SKIP() << "built without the exact answers";
  const ExactCase& c = GetParam();
  // Goes through AnswerWithPi because some of the givens, such as H = 5 and V = 141,3, come out
  // even with 3,14 and so push the answer with π under the second heading.
  EXPECT_EQ(AnswerWithPi(SchoolSolutionLines(c.variant, c.first, c.second, LengthUnit::Centimetre,
                                             kBulgarian, SolveInRationals)
                             .lines),
            c.answer);
}

// Square factors leave the root: with H = 12,5 and V = 1570, R² = 125,6/π = 16 · 785/(100π), so R
// = 0,4√(785/π). The pair 123457 and 1234567 marks the limit for a fraction, six digits written
// and seven not. Each quantity is judged by itself: for 123457 the radius keeps its fraction,
// while V = 123457²/(12π) has an eleven-digit numerator and is only approximated.
INSTANTIATE_TEST_SUITE_P(
    Answers, ExactForms,
    testing::Values(
        // √(28,26/π) = √(2826/(100π)) = 0,3√(314/π), and √(2826π) = 3√(314π).
        ExactCase{"square factor out of a decimal under the root",
                  2,
                  5,
                  141.3,
                  {"R = 0,3√(314/π) cm ≈ 2,999 cm", "S = 3√(314π) cm² ≈ 94,224 cm²"}},
        ExactCase{"under the root made whole",
                  2,
                  12.5,
                  1570,
                  {"R = 0,4√(785/π) cm ≈ 6,323 cm", "S = 10√(785π) cm² ≈ 496,603 cm²"}},
        ExactCase{"a square out of a whole number",
                  2,
                  1,
                  45,
                  {"R = 3√(5/π) cm ≈ 3,785 cm", "S = 6√(5π) cm² ≈ 23,780 cm²"}},
        // √π as √40 is written: nothing to bracket.
        ExactCase{"root of pi alone bare",
                  2,
                  2,
                  0.5,
                  {"R = 0,5√(1/π) cm ≈ 0,282 cm", "S = 2√π cm² ≈ 3,545 cm²"}},
        ExactCase{"fraction of six digits written",
                  3,
                  3,
                  123457,
                  {"R = 123 457/(6π) cm ≈ 6 549,597 cm", "V ≈ 404 296 815,067 cm³"}},
        ExactCase{"fraction of seven digits given up",
                  3,
                  3,
                  1234567,
                  {"R ≈ 65 495,814 cm", "V ≈ 40 429 485 018,992 cm³"}},
        // 70π typed out: R = 439822971502571/(28000000000000π) is no answer.
        ExactCase{"fraction of long terms given up whatever its length",
                  3,
                  7,
                  219.9114857512855,
                  {"R ≈ 5,000 cm", "V ≈ 549,779 cm³"}}),
    test::ByTag());

// The same form under every regional format, but for its separators: the
// choice does not depend on how long a format writes it.
TEST(ExactForms, AreTheSameUnderEveryRegionalFormat) {
  // Both sides are read through the exact answers, and without them the comparison would say
  // nothing about the choice of form.
  if (!kExactForms) GTEST_SKIP() << "built without the exact answers";
  // Its group separator takes two bytes where the English one takes one, so a choice made by byte
  // length would differ between the two formats.
  const NumberFormat bulgarian{",", "\u00A0", {3}};
  const NumberFormat english{};
  // Brings a line to a form free of regional separators: "1 234,5" and "1,234.5" both become
  // "1234#5". Groups are erased first, then decimals replaced. The group separator must not be
  // empty, or the first loop would not end, and the decimal one must be a single byte, since just
  // one is replaced.
  const auto same = [](std::string text, std::string_view group, std::string_view decimal) {
    for (std::size_t at; (at = text.find(group)) != std::string::npos;)
      text.erase(at, group.size());
    // Ends because "#" is not itself a separator. A neutral mark is needed, as the comma means
    // decimals in one format and groups in the other.
    for (std::size_t at; (at = text.find(decimal)) != std::string::npos;) text.replace(at, 1, "#");
    return text;
  };
  // Roots in four of the cases and a fraction over π in the one with variant index 3, among them
  // whole and decimal givens.
  for (const auto& [variant, first, second] : std::vector<std::tuple<VariantIndex, double, double>>{
           {2, 5, 141.3}, {2, 12.5, 1570}, {2, 0.5, 1.5}, {3, 2, 3}, {2, 3, 1234.5}}) {
    SCOPED_TRACE(testing::Message() << variant << ": " << first << ", " << second);
    // Solved in metres for a reason: without a unit the answers end in "кв. ед." and "куб. ед.",
    // whose periods would turn into "#" on the English side only and make equal lines differ.
    const auto inBulgarian = AnswerWithPi(
        SchoolSolutionLines(variant, first, second, LengthUnit::Metre, bulgarian, SolveInRationals)
            .lines);
    const auto inEnglish = AnswerWithPi(
        SchoolSolutionLines(variant, first, second, LengthUnit::Metre, english, SolveInRationals)
            .lines);
    // Fatal, because the loop below indexes both lists by the length of the first.
    ASSERT_EQ(inBulgarian.size(), inEnglish.size());
    for (std::size_t i = 0; i < inBulgarian.size(); ++i)
      EXPECT_EQ(same(inBulgarian[i], "\u00A0", ","), same(inEnglish[i], ",", "."));
  }
}

// What the build without GMP answers, and the program where its module of
// exact answers is missing.
bool NoExactAnswers(VariantIndex, const ExactGiven&, const ExactGiven&, const NumberFormat&,
                    RationalSolution&) {
  // False means that there is no exact solution, and the result parameter is left as it came.
  return false;
}

TEST(SchoolSolution, WithoutExactFormsShowsTheApproximations) {
  // A solver that answers false and a null one must lead to the same text, so both go through the
  // same expectations. No skip is needed, since neither uses the exact arithmetic.
  for (const RationalSolver solver : {RationalSolver{NoExactAnswers}, RationalSolver{nullptr}}) {
    SCOPED_TRACE(solver ? "a solver without answers" : "no solver");
    const auto lines = SchoolSolutionLines(0, 3, 5, LengthUnit::None, kBulgarian, solver).lines;
    // The step 30π between the product and its value is gone: "2π · 3 · 5" goes straight to "≈
    // 94,248", as no exact form stands behind it.
    EXPECT_EQ(Section(lines, "Решение:"),
              (std::vector<std::string>{"S = 2πRH", "V = πR²H", "S = 2π · 3 · 5 ≈ 94,248 кв. ед.",
                                        "V = π · 3² · 5 ≈ 141,372 куб. ед."}));
    // The sign is "≈" here, where the exact answer for the same givens would say "S = 30π".
    EXPECT_EQ(Section(lines, "Отговор:"),
              (std::vector<std::string>{"S ≈ 94,248 кв. ед.", "V ≈ 141,372 куб. ед."}));
    // Without exact answers there is no working with π = 3,14 either.
    std::vector<std::string> headings;
    // Collects the headings themselves, which Section leaves out. Comparing the full list shows
    // that no further working or second answer was added, wherever it might stand.
    for (const auto& line : lines) {
      if (line.role == LineRole::Heading) headings.push_back(PlainText(line));
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"Вариант 1", "Решение:", "Отговор:"}));
  }
}

// Givens that no cylinder can have, or whose calculation leaves the range of a double.
struct NoCylinderCase {
  const char* tag;
  VariantIndex variant;
  double first, second;
  // The reasons only, in the order of the givens. The closing sentence is common to the cases, and
  // the test appends it.
  std::vector<std::string> why;
};

class NoCylinderTable : public testing::TestWithParam<NoCylinderCase> {};

// Runs with or without the exact answers: the givens are refused for their sign or for what
// happens in floating point, so the wording must not depend on the build.
TEST_P(NoCylinderTable, SaysWhyInsteadOfASolution) {
  const auto& c = GetParam();
  const auto solution = SchoolSolutionLines(c.variant, c.first, c.second, LengthUnit::None, kPeriod,
                                            SolveInRationals);
  const auto plain = Plain(solution.lines);
  // Skips the variant heading, "Дадено:" and "Търси се:". The reasons follow at once, without a
  // "Решение:" heading, so one that slipped in would fail the comparison.
  std::vector<std::string> why(plain.begin() + 3, plain.end());
  // A copy, because the parameter is const and the closing sentence has to be added.
  auto expected = c.why;
  expected.push_back("С тези данни няма цилиндър.");
  EXPECT_EQ(why, expected);
}

// The sizes are chosen to leave the range of a double at a known step. R = 1e200 squared is 1e400,
// above the largest value of about 1.8e308. R = 1e-200 squared is 1e-400, which becomes zero; with
// V given, H is then divided by that zero. In the last case the quotient 2V : S = 2e-400 is the
// one that vanishes, and H = S : (2πR) divides by it. The message must name the quantity being
// worked out and tell a product from a quotient.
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
        // No division at all: V = π·R·R·H is a product too small.
        NoCylinderCase{"product too small",
                       0,
                       1e-200,
                       1,
                       {"Дадените са твърде малки: при изчисляването на V произведение на две "
                        "числа излиза по-малко от най-малкото число, с което програмата смята, "
                        "и се закръгля до нула."}},
        NoCylinderCase{"product too small, then a divisor",
                       1,
                       1e-200,
                       1,
                       {"Дадените са твърде малки: при изчисляването на H произведение на две "
                        "числа излиза по-малко от най-малкото число, с което програмата смята, "
                        "и се закръгля до нула. Затова после се получава деление на нула."}},
        // H = V ÷ (π·R²) with a tiny V and a large R; S = 2π·R·H is zero only
        // because H is.
        NoCylinderCase{"quotient too small",
                       1,
                       1e10,
                       1e-310,
                       {"Дадените са твърде малки: при изчисляването на H частно на две числа "
                        "излиза по-малко от най-малкото число, с което програмата смята, и се "
                        "закръгля до нула."}},
        NoCylinderCase{"quotient too small, then a divisor",
                       5,
                       1e200,
                       1e-200,
                       {"Дадените са твърде малки: при изчисляването на R частно на две числа "
                        "излиза по-малко от най-малкото число, с което програмата смята, и се "
                        "закръгля до нула. Затова после се получава деление на нула."}}),
    test::ByTag());

// The steps shown in the grid are those of WorkedSolutionLines for the same givens. The unit and
// the exact solver have no part in them.
TEST(SchoolSolution, KeepsTheProgramsOwnSteps) {
  const auto solution =
      SchoolSolutionLines(1, 1, 10, LengthUnit::None, kBulgarian, SolveInRationals);
  EXPECT_EQ(Plain(solution.programSteps), Plain(WorkedSolutionLines(1, 1, 10, kBulgarian)));
  // A negative given makes no cylinder, yet the grid shows what the program got.
  EXPECT_FALSE(SchoolSolutionLines(0, -1, 2, LengthUnit::None, kPeriod, SolveInRationals)
                   .programSteps.empty());
  // Variant index 1 finds H by dividing by πR², which is zero here, so there are no steps to show.
  // The negative radius above is only multiplied, giving S = -4π, and so keeps its steps.
  EXPECT_TRUE(SchoolSolutionLines(1, 0, 10, LengthUnit::None, kPeriod, SolveInRationals)
                  .programSteps.empty());
}

// The space in front belongs to the suffix, so it can be put straight after a number.
TEST(UnitSuffix, GivesLengthsTheUnitAreasItsSquareVolumesItsCube) {
  EXPECT_EQ(UnitSuffix(Quantity::R, LengthUnit::Centimetre), " cm");
  EXPECT_EQ(UnitSuffix(Quantity::H, LengthUnit::Metre), " m");
  EXPECT_EQ(UnitSuffix(Quantity::S, LengthUnit::Millimetre), " mm²");
  EXPECT_EQ(UnitSuffix(Quantity::V, LengthUnit::Decimetre), " dm³");
}

// A length without a unit gets an empty suffix, not a lone space, so "R = 3" ends at its digit.
// Areas and volumes still need words to tell square units from cubic ones.
TEST(UnitSuffix, WithoutAUnitCountsSquareAndCubicUnits) {
  EXPECT_EQ(UnitSuffix(Quantity::R, LengthUnit::None), "");
  EXPECT_EQ(UnitSuffix(Quantity::H, LengthUnit::None), "");
  EXPECT_EQ(UnitSuffix(Quantity::S, LengthUnit::None), " кв. ед.");
  EXPECT_EQ(UnitSuffix(Quantity::V, LengthUnit::None), " куб. ед.");
}

TEST(SpokenForm, IsWhatEachLineCarries) {
  const auto lines =
      SchoolSolutionLines(0, 3, 5, LengthUnit::None, kBulgarian, SolveInRationals).lines;
  // Checks that the spoken text is made from the line as shown and with the same number format.
  // Headings are included, so a line whose text is changed later without its spoken form fails
  // here.
  for (const auto& line : lines) EXPECT_EQ(line.spoken, SpokenForm(PlainText(line), kBulgarian));
}

// A value and its text under kBulgarian, where the comma marks decimals: "20,000" is twenty.
struct ApproximateCase {
  const char* tag;
  double value;
  const char* text;
};
// The values around both ends of the range matter most. 0,001 is still written plainly, while
// 0,00095 is not: three decimals would round it to the same "0,001". Above, 999 999 999 999 999 is
// written in full and 10¹⁵, one more, becomes a power. Trailing zeros stay in both shapes, so
// three decimals are shown throughout.
const ApproximateCase kApproximate[] = {
    {"three decimals", 94.24777960769379, "94,248"},
    {"trailing zeros", 20, "20,000"},
    {"huge", 6.283185307179586e100, "6,283 · 10¹⁰⁰"},
    {"below 0,001", 0.00095, "9,500 · 10⁻⁴"},
    {"0,001 itself", 0.001, "0,001"},
    {"fifteen digits", 999999999999999.0, "999 999 999 999 999,000"},
    {"sixteen digits", 1e15, "1,000 · 10¹⁵"},
};

// A fixture without state, needed only to tie the table to its parameter type.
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
  // Names the case by what is unusual in the typed text or its unit.
  const char* tag;
  VariantIndex variant;
  // Typed text, not a number, since π, a fraction or a unit written beside the digits is just what
  // these cases are about.
  const char* first;
  const char* second;
  // With None the typed units decide: "3 dm" and "20 cm" are worked in dm, the unit of the first
  // given, and "3" beside "20 cm" in cm. A chosen unit overrides this, and the givens are
  // converted to it.
  LengthUnit chosen;
  std::string given;                // the "Дадено:" line
  std::vector<std::string> answer;  // the answer with π, each line's beginning
  // Checked as a whole line, unlike the answers, because a step has no approximate tail to leave
  // out.
  std::string step;                 // a line of the solution, whole; "" for none
};

class BookGivens : public testing::TestWithParam<BookCase> {};

// Follows a user's path: load the form, pick the variant and the unit, type the givens, press the
// command, then solve what the form recorded. The typed text thus passes through the form's
// reading before it reaches the solution.
TEST_P(BookGivens, AreStatedAsTypedAndWorkedExactly) {
  if (!kExactForms) GTEST_SKIP() << "built without the exact answers";
  const BookCase& c = GetParam();
  // Declared before the logic that works on it, so it is destroyed after it.
  MemoryView view;
  FormLogic logic(view, kBulgarian);
  logic.OnLoad();
  logic.OnOptionClick(c.variant);
  logic.ChooseUnit(c.chosen);
  // The cell depends on the variant as well as on the position, so the variant typed for must be
  // the one clicked above.
  view.Type(GivenCell(c.variant, 0), c.first);
  view.Type(GivenCell(c.variant, 1), c.second);
  logic.OnCommandClick(0);
  // Fatal, because the value is dereferenced next and is absent if the form did not accept the
  // givens.
  ASSERT_TRUE(logic.LastCalculation().has_value());
  // The variant, givens and unit are taken from here and not from the case: the unit may have been
  // settled by the typed text, and the givens still know how they were written, such as "1/2" or
  // "20 cm = 2 dm".
  const Calculation& last = *logic.LastCalculation();
  const auto lines =
      SchoolSolutionLines(last.variant, last.givens, last.unit, kBulgarian, SolveInRationals).lines;
  EXPECT_EQ(PlainText(lines.at(1)), c.given);
  const auto answer = AnswerWithPi(lines);
  // Data written with π or as a fraction were made for π: its answer is the
  // one a pupil reads first.
  const std::string typed = std::string(c.first) + c.second;
  // For R = 1/2 and H = 4 the results with 3,14 would be 12,56 and 3,14 with nothing rounded,
  // which alone would put that working first. The fraction turns the order round, so the plain
  // "Отговор:" must hold the answer with π.
  if (typed.find("π") != std::string::npos || typed.find('/') != std::string::npos ||
      typed.find("½") != std::string::npos) {
    EXPECT_EQ(Section(lines, "Отговор:"), answer);
  }
  ASSERT_EQ(answer.size(), c.answer.size());
  // The expected text may stop before the unit or the approximation, so "S = 4π" accepts a line
  // that goes on with " кв. ед.". The prefix is tested first, which makes sure that the character
  // after it exists or the line ends there.
  for (std::size_t i = 0; i < answer.size(); ++i) {
    // Whole up to its end or to the next blank: "V = 175π", not "V = 175π²".
    EXPECT_TRUE(answer[i].starts_with(c.answer[i]) &&
                (answer[i].size() == c.answer[i].size() || answer[i][c.answer[i].size()] == ' '))
        << answer[i] << " / " << c.answer[i];
  }
  // An empty step means that the case checks only the givens and the answer.
  if (!c.step.empty()) {
    const auto solution = Plain(lines);
    EXPECT_NE(std::find(solution.begin(), solution.end(), c.step), solution.end())
        << testing::PrintToString(solution);
  }
}

// Conversions go both ways and stay exact. 70π dm² becomes 7 000π cm², so R = 7 000π : (14π) = 500
// cm. 500 ml becomes 0,5 dm³, and 1/2 cm stays a fraction as 1/20 dm, giving S = 2π · 1/20 · 4 =
// 0,4π. The "Дадено:" line shows a conversion only for the given that needed one. An area unit
// typed after a radius, as in "3 cm²", still ends as 3 cm.
INSTANTIATE_TEST_SUITE_P(Textbook, BookGivens,
                         testing::Values(BookCase{"multiple of pi",
                                                  3,
                                                  "7",
                                                  "70π",
                                                  LengthUnit::None,
                                                  "Дадено: H = 7; S = 70π кв. ед.",
                                                  {"R = 5", "V = 175π куб. ед. ≈ 549,779 куб. ед."},
                                                  "R = 70π : (2π · 7) = 5"},
                                         BookCase{"multiple of pi with a dot",
                                                  3,
                                                  "7",
                                                  "70 · π",
                                                  LengthUnit::None,
                                                  "Дадено: H = 7; S = 70π кв. ед.",
                                                  {"R = 5", "V = 175π"},
                                                  ""},
                                         BookCase{"fraction",
                                                  0,
                                                  "1/2",
                                                  "4",
                                                  LengthUnit::None,
                                                  "Дадено: R = 1/2; H = 4",
                                                  {"S = 4π", "V = π"},
                                                  ""},
                                         BookCase{"vulgar fraction",
                                                  0,
                                                  "½",
                                                  "4",
                                                  LengthUnit::None,
                                                  "Дадено: R = ½; H = 4",
                                                  {"S = 4π", "V = π"},
                                                  ""},
                                         BookCase{"pi over a whole",
                                                  0,
                                                  "2",
                                                  "π/4",
                                                  LengthUnit::None,
                                                  "Дадено: R = 2; H = π/4",
                                                  {"S = π²", "V = π²"},
                                                  ""},
                                         BookCase{"units of the first given",
                                                  0,
                                                  "3 dm",
                                                  "20 cm",
                                                  LengthUnit::None,
                                                  "Дадено: R = 3 dm; H = 20 cm = 2 dm",
                                                  {"S = 12π dm²", "V = 18π dm³"},
                                                  ""},
                                         BookCase{"units chosen",
                                                  0,
                                                  "3 dm",
                                                  "20 cm",
                                                  LengthUnit::Centimetre,
                                                  "Дадено: R = 3 dm = 30 cm; H = 20 cm",
                                                  {"S = 1 200π cm²", "V = 18 000π cm³"},
                                                  ""},
                                         BookCase{"a given without a unit in the row's",
                                                  0,
                                                  "3",
                                                  "20 cm",
                                                  LengthUnit::None,
                                                  "Дадено: R = 3 cm; H = 20 cm",
                                                  {"S = 120π cm²", "V = 180π cm³"},
                                                  ""},
                                         BookCase{"an area to a smaller unit",
                                                  3,
                                                  "7 cm",
                                                  "70π dm²",
                                                  LengthUnit::None,
                                                  "Дадено: H = 7 cm; S = 70π dm² = 7 000π cm²",
                                                  {"R = 500 cm", "V = 1 750 000π cm³"},
                                                  ""},
                                         BookCase{"litres",
                                                  1,
                                                  "1 dm",
                                                  "2 л",
                                                  LengthUnit::None,
                                                  "Дадено: R = 1 dm; V = 2 l = 2 dm³",
                                                  {"H = 2/π dm", "S = 4 dm²"},
                                                  ""},
                                         BookCase{"millilitres to decimetres",
                                                  1,
                                                  "1 dm",
                                                  "500 ml",
                                                  LengthUnit::None,
                                                  "Дадено: R = 1 dm; V = 500 ml = 0,5 dm³",
                                                  {"H = 0,5/π dm", "S = 1 dm²"},
                                                  ""},
                                         BookCase{"a fraction to a larger unit",
                                                  0,
                                                  "1/2 cm",
                                                  "4 dm",
                                                  LengthUnit::Decimetre,
                                                  "Дадено: R = 1/2 cm = 1/20 dm; H = 4 dm",
                                                  {"S = 0,4π dm²", "V = 0,01π dm³"},
                                                  ""},
                                         BookCase{"a wrong unit set aside",
                                                  0,
                                                  "3 cm²",
                                                  "5 cm",
                                                  LengthUnit::None,
                                                  "Дадено: R = 3 cm; H = 5 cm",
                                                  {"S = 30π cm²", "V = 45π cm³"},
                                                  ""}),
                         test::ByTag());

}  // namespace
}  // namespace velmira
