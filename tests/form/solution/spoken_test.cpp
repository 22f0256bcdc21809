// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is given to say: the cell a fault is about, the fault
// in one sentence, the results, the notes and the solution's lines, with
// Bulgarian numbers under any regional format and no sign a voice reads out.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/memory_view.h"
#include "tests/support/row_name.h"
#include "ui/form/form_logic.h"
#include "ui/form/formula_texts.h"
#include "ui/form/given_reading.h"
#include "ui/form/solution/school_solution.h"
#include "ui/form/solution/solution_text.h"
#include "ui/form/solution/spoken_form.h"
#include "ui/form/texts.h"

namespace velmira {
namespace {

using test::PrintTo;

// The group separator is a no-break space, which is also in kSpokenSigns, so a grouped number that
// reaches speech unchanged is caught.
const NumberFormat kBulgarian{",", "\u00A0", {3}};
const NumberFormat kUs{};  // "1,234.5"
// Swaps the two signs of kUs, so a period groups digits here and marks decimals there; the text
// alone does not tell which.
const NumberFormat kGerman{",", ".", {3}};

// The signs that Debian's speech settings read aloud as words.
const char* const kSpokenSigns[] = {";", ":", "\"", "„", "“", "”",      "(",     ")",
                                    "[", "]", "–",  "—", "…", "\u00A0", "\u202F"};

// Empty where `spoken` has none of them, else the first found.
std::string SpokenSign(const std::string& spoken) {
  // The order of the list decides which sign is returned, not the position in the text. Returning
  // the sign itself lets a failed comparison with "" show what was found.
  for (const char* sign : kSpokenSigns) {
    if (spoken.find(sign) != std::string::npos) return sign;
  }
  return {};
}

struct FaultCellCase {
  const char* tag;
  // Zero-based, as OnOptionClick and GivenCell take it.
  int variant;
  // Text as typed into the form and not a number, so that empty and unreadable entries can be
  // tried as well.
  const char* first;
  const char* second;
  CalculationFault fault;
  // Cells run through the form row by row, four to a variant in the order R, H, S, V: S in variant
  // index 5 is 5 · 4 + 2 = 22.
  int cell;
};

class FaultCell : public ::testing::TestWithParam<FaultCellCase> {};

// The given that could not be read, or whose value leads the solver there.
TEST_P(FaultCell, IsTheGivenThatCausesIt) {
  const FaultCellCase& c = GetParam();
  MemoryView view;
  FormLogic logic(view, NumberFormat{});
  logic.OnLoad();
  // The variant is chosen before anything is typed, because it decides which two cells hold the
  // givens.
  logic.OnOptionClick(c.variant);
  // A failed entry ends the test, as the calculation would otherwise run on other givens than the
  // row's.
  ASSERT_TRUE(view.Type(GivenCell(c.variant, 0), c.first));
  ASSERT_TRUE(view.Type(GivenCell(c.variant, 1), c.second));
  logic.OnCommandClick(static_cast<int>(Command::Calculate));
  // Comparing the whole vector also demands that the fault was reported exactly once. FaultCell is
  // asked afterwards, since it concerns the calculation just made.
  ASSERT_EQ(view.faults, std::vector<CalculationFault>{c.fault});
  EXPECT_EQ(logic.FaultCell(), c.cell);
}

// An empty cell counts as 0, so the first row divides 10 by π · 0 · 0. With S = 40 and V = 0, R
// comes out as 0 and the division for H fails, yet the cell blamed is V, where the zero came from.
// A height of 1e308 reads well, but 2π · 1 · 1e308 exceeds the largest double, about 1.8e308;
// 1e999 already fails when it is read.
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

struct SpokenCase {
  const char* tag;
  // Tells how the numbers in written are to be read; it has no influence on how they are said.
  const NumberFormat* format;
  const char* written;
  const char* spoken;
};

class Spoken : public ::testing::TestWithParam<SpokenCase> {};

TEST_P(Spoken, SaysItAsAPupilReadsItAloud) {
  const SpokenCase& c = GetParam();
  // Exact comparison, so word endings, commas and spaces count as much as the words.
  EXPECT_EQ(SpokenForm(c.written, *c.format), c.spoken);
}

// A quantity's name is added where its letter opens a clause; inside a formula, or after "От", the
// letter stands alone. A positive number follows "е" directly, while a negative number, a power of
// ten or an expression takes "равен на" or "равна на", agreeing with the name's gender. Units
// agree with their number: 1 сантиметър, 2 сантиметра. Grouping is dropped but decimals stay as
// written, so under kUs "1,234.5" gives 1234,5 and "2.500" gives 2,500. Brackets are said as words
// in formulas and become pauses in prose.
INSTANTIATE_TEST_SUITE_P(
    Texts, Spoken,
    ::testing::Values(
        // Numbers: a decimal comma, no groups, whatever the format written.
        SpokenCase{"us decimal point", &kUs, "R = 2.5", "радиусът R е 2,5"},
        // A task's quantities by their names too, each agreeing with its own:
        // a capital D said apart from d; its cube root.
        SpokenCase{"full surface", &kBulgarian, "Търси се: R, S₁",
                   "Търси се, радиусът R, пълната повърхнина S едно"},
        SpokenCase{"task givens", &kBulgarian, "Дадено: d = 10; H = d + 15",
                   "Дадено, диаметърът d е 10, височината H е равна на d плюс 15"},
        SpokenCase{"base area", &kBulgarian, "B = πR² = 9π cm²",
                   "лицето на основата B е равно на пи по R на квадрат, равно на 9 пи "
                   "квадратни сантиметра"},
        SpokenCase{"circumference", &kBulgarian, "C = 2πR",
                   "обиколката на основата C е равна на 2 пи по R"},
        SpokenCase{"letters in a formula", &kBulgarian, "D² = (2R)² + H²; H = 2V : (πQ)",
                   "голямо D на квадрат равно на отваря скоба 2 R затваря скоба на квадрат плюс H "
                   "на квадрат, височината H е равна на 2 V делено на отваря скоба пи по Q "
                   "затваря скоба"},
        SpokenCase{"a given after units", &kBulgarian, "Дадено: S = 2 кв. ед.; V = 0,125 куб. ед.",
                   "Дадено, околната повърхнина S е 2 квадратни единици, обемът V е 0,125 "
                   "кубични единици"},
        SpokenCase{"diagonal", &kBulgarian, "D = 13 cm",
                   "диагоналът на осното сечение голямо D е 13 сантиметра"},
        SpokenCase{"cube root", &kBulgarian, "R = ∛8 = 2",
                   "радиусът R е равен на корен кубичен от 8, равно на 2"},
        SpokenCase{"us groups", &kUs, "V = 1,234.5", "обемът V е 1234,5"},
        SpokenCase{"us three decimals", &kUs, "H = 2.500", "височината H е 2,500"},
        SpokenCase{"bulgarian no-break groups", &kBulgarian, "V = 12\u00A0345,5",
                   "обемът V е 12345,5"},
        SpokenCase{"narrow no-break groups", &kBulgarian, "S ≈ 1\u202F234\u202F567,891",
                   "околната повърхнина S е приблизително 1234567,891"},
        SpokenCase{"german groups", &kGerman, "R = 1.234,5", "радиусът R е 1234,5"},
        SpokenCase{"a minus", &kUs, "R = -2.5", "радиусът R е равен на минус 2,5"},
        SpokenCase{"an exponent as typed", &kUs, "например 1e-170",
                   "например 10 на степен минус 170"},
        SpokenCase{"an exponent with digits", &kBulgarian, "като 2,5e300",
                   "като 2,5 по 10 на степен 300"},
        SpokenCase{"a power of ten", &kBulgarian, "S ≈ 1,571 · 10²⁰¹ м²",
                   "околната повърхнина S е приблизително равна на 1,571 по 10 на степен 201 "
                   "квадратни метра"},
        SpokenCase{"a negative power of ten", &kBulgarian, "R = 9,5 · 10⁻⁴",
                   "радиусът R е равен на 9,5 по 10 на степен минус 4"},
        // The letters said, with their names where they open a clause.
        SpokenCase{"base formula of S", &kBulgarian, "S = 2πRH",
                   "околната повърхнина S е равна на 2 пи по R по H"},
        SpokenCase{"a square", &kBulgarian, "V = πR²H",
                   "обемът V е равен на пи по R на квадрат по H"},
        SpokenCase{"a root of a fraction", &kBulgarian, "R = √(1,5/π) ≈ 0,691",
                   "радиусът R е равен на корен квадратен от отваря скоба 1,5 делено на пи "
                   "затваря скоба, приблизително равно на 0,691"},
        SpokenCase{"a chain", &kBulgarian, "S = 2π · 1 · 5 = 10π см² ≈ 31,416 см²",
                   "околната повърхнина S е равна на 2 пи по 1 по 5, равно на 10 пи квадратни "
                   "сантиметра, приблизително равно на 31,416 квадратни сантиметра"},
        SpokenCase{"a step", &kBulgarian, "= 6,283 · 1 · 5", "равно на 6,283 по 1 по 5"},
        SpokenCase{"a derivation", &kBulgarian, "От V = πR²H следва H = V : (πR²).",
                   "От V равно на пи по R на квадрат по H следва H равно на V делено на "
                   "отваря скоба пи по R на квадрат затваря скоба."},
        // Units agree with their numbers, in either script.
        SpokenCase{"given line", &kBulgarian, "Дадено: R = 1 см; V = 10 см³",
                   "Дадено, радиусът R е 1 сантиметър, обемът V е 10 кубични сантиметра"},
        SpokenCase{"latin units", &kBulgarian, "Дадено: R = 2 cm; H = 1,5 cm",
                   "Дадено, радиусът R е 2 сантиметра, височината H е 1,5 сантиметра"},
        SpokenCase{"one square unit", &kBulgarian, "S = 1 мм²",
                   "околната повърхнина S е 1 квадратен милиметър"},
        SpokenCase{"one cubic metre", &kBulgarian, "V = 1 m³", "обемът V е 1 кубичен метър"},
        SpokenCase{"units of nothing", &kBulgarian, "S = 5 кв. ед.",
                   "околната повърхнина S е 5 квадратни единици"},
        SpokenCase{"one cubic unit", &kBulgarian, "V = 1 куб. ед.", "обемът V е 1 кубична единица"},
        SpokenCase{"a unit named, with no number", &kBulgarian,
                   "H: 20 см = 2 дм; мерната единица на реда е дм.",
                   "височината H, 20 сантиметра равно на 2 дециметра, мерната единица на реда е "
                   "дециметър."},
        SpokenCase{"sought", &kBulgarian, "Търси се: H, S",
                   "Търси се, височината H, околната повърхнина S"},
        // Headings said once, pauses in place of signs.
        SpokenCase{"a heading with its letter", &kBulgarian, "Околна повърхнина S",
                   "Околна повърхнина S"},
        SpokenCase{"a heading ending in a colon", &kBulgarian, "Отговор:", "Отговор."},
        SpokenCase{"pi rounded", &kBulgarian, "С π ≈ 3,14:", "С пи приблизително равно на 3,14."},
        SpokenCase{"quotes", &kBulgarian, "R: „абв“ не е число и се чете като 0.",
                   "радиусът R, абв не е число и се чете като 0."},
        // What the pupil typed is said as typed, not as a line of the solution.
        SpokenCase{"a typed formula in quotes", &kBulgarian, "R: „d = 5“ не е число.",
                   "радиусът R, d равно на 5 не е число."},
        SpokenCase{"a prose bracket and a semicolon", &kBulgarian,
                   "записът не завърши (диск); опитайте пак.",
                   "записът не завърши, диск, опитайте пак."},
        SpokenCase{"a dash", &kBulgarian, "едното е положително, а другото – отрицателно.",
                   "едното е положително, а другото, отрицателно."},
        SpokenCase{"the typing example", &kBulgarian, "Въведете число, например 2,5 или 2.5.",
                   "Въведете число, например 2,5 или 2.5."},
        SpokenCase{"a two-byte character after a number", &kBulgarian, "H = 5 · 10²·µ",
                   "височината H е равна на 5 по 10 на квадрат по µ"},
        // As the fault hints write them: a colon between blanks divides, one
        // after a word ends a phrase; powers of ten in superscript.
        SpokenCase{"a colon that divides", &kBulgarian, "H = V : (π·R²) е нула: R",
                   "височината H е равна на V делено на отваря скоба пи по R на квадрат затваря "
                   "скоба е нула, радиусът R"},
        SpokenCase{"a power of ten in prose", &kBulgarian, "близо до нула (като 1 · 10⁻³¹⁰)",
                   "близо до нула, като 1 по 10 на степен минус 310"},
        SpokenCase{"a positive power of ten", &kBulgarian, "например 1 · 10³⁰⁰.",
                   "например 1 по 10 на степен 300."},
        SpokenCase{
            "litres and millilitres", &kBulgarian, "Дадено: R = 1 dm; V = 500 ml = 0,5 l",
            "Дадено, радиусът R е 1 дециметър, обемът V е 500 милилитра, равно на 0,5 литра"},
        SpokenCase{"a root step and a rounded number", &kBulgarian,
                   "R = √(1\u00A0570 : (3,14 · 12,5)) = √40 ≈ 6,32 cm",
                   "радиусът R е равен на корен квадратен от отваря скоба 1570 делено на отваря "
                   "скоба 3,14 по 12,5 затваря скоба затваря скоба, равно на корен квадратен от "
                   "40, приблизително равно на 6,32 сантиметра"},
        SpokenCase{"a cubic metre in Latin letters", &kBulgarian, "V ≈ 0,36 m³",
                   "обемът V е приблизително 0,36 кубични метра"},
        SpokenCase{"a bracket squared", &kBulgarian, "V = π · (0,75/π)² · 2",
                   "обемът V е равен на пи по отваря скоба 0,75 делено на пи затваря скоба на "
                   "квадрат по 2"}),
    test::ByTag());

// The givens are typed text in the row's own format, while told is one Bulgarian sentence that
// must not vary with that format.
struct AnnouncementCase {
  const char* tag;
  const NumberFormat* format;
  const char* first;
  const char* second;
  const char* told;
};

class Announcement : public ::testing::TestWithParam<AnnouncementCase> {};

// The cells show the regional format; what is said is the same in each.
TEST_P(Announcement, SaysTheRowInBulgarianNumbers) {
  const AnnouncementCase& c = GetParam();
  MemoryView view;
  FormLogic logic(view, *c.format);
  logic.OnLoad();
  // Variant index 1 takes R and V, so the sentence mixes two typed values with two calculated
  // ones, H and S.
  logic.OnOptionClick(1);
  ASSERT_TRUE(view.Type(GivenCell(1, 0), c.first));
  ASSERT_TRUE(view.Type(GivenCell(1, 1), c.second));
  logic.OnCommandClick(static_cast<int>(Command::Calculate));
  // Ends the test if the calculation failed, because the next line dereferences the result.
  ASSERT_TRUE(logic.LastCalculation());
  // Receives the results and no NumberFormat, so the sentence is built from the values and not
  // from the text shown in the cells.
  const std::string told = ResultsAnnouncement(logic.LastCalculation()->results);
  EXPECT_EQ(told, c.told);
  // Checked on top of the exact text, so that an expected sentence written with a forbidden sign
  // would fail too.
  EXPECT_EQ(SpokenSign(told), "");
}

// The first two rows differ in format alone and expect the same sentence. The third has results
// above a thousand: S = 2π · 10 · 31,831 is 2000, said as "2000,000" with no group separator
// although kUs has one.
INSTANTIATE_TEST_SUITE_P(
    Formats, Announcement,
    ::testing::Values(
        AnnouncementCase{"bulgarian", &kBulgarian, "1", "10",
                         "Радиус 1,000, височина 3,183, околна повърхнина 20,000, обем 10,000."},
        AnnouncementCase{"us", &kUs, "1", "10",
                         "Радиус 1,000, височина 3,183, околна повърхнина 20,000, обем 10,000."},
        AnnouncementCase{"us thousands", &kUs, "10", "10000",
                         "Радиус 10,000, височина 31,831, околна повърхнина 2000,000, обем "
                         "10000,000."}),
    test::ByTag());

struct FaultSentenceCase {
  const char* tag;
  int variant;
  const char* first;
  const char* second;
  // The sentence as shown, which may put the typed text in quotation marks; spoken is the same
  // sentence without them.
  const char* text;
  const char* spoken;
};

class FaultSentence : public ::testing::TestWithParam<FaultSentenceCase> {};

// A given read as 0 for want of a number is the cause, named first.
TEST_P(FaultSentence, NamesTheEmptyOrUnreadGivenFirst) {
  const FaultSentenceCase& c = GetParam();
  MemoryView view;
  FormLogic logic(view, kBulgarian);
  logic.OnLoad();
  logic.OnOptionClick(c.variant);
  ASSERT_TRUE(view.Type(GivenCell(c.variant, 0), c.first));
  ASSERT_TRUE(view.Type(GivenCell(c.variant, 1), c.second));
  logic.OnCommandClick(static_cast<int>(Command::Calculate));
  // Guards the faults[0] below and makes sure that the sentence belongs to the one fault this
  // calculation raised.
  ASSERT_EQ(view.faults.size(), 1u);
  // Read after the calculation; the report needs both the cell and its present text to tell an
  // empty or unreadable given from a number that was typed.
  const int cell = logic.FaultCell();
  const FaultReport report =
      FaultReportFor(view.faults[0], c.variant, cell, view.GetCellText(cell), kBulgarian);
  EXPECT_EQ(report.text, c.text);
  EXPECT_EQ(report.spoken, c.spoken);
  // The longer explanation is the general hint for this fault and variant, whatever was typed in
  // the cell.
  EXPECT_EQ(report.details, FaultMessageFor(view.faults[0], c.variant).hint);
}

// In the first row both givens count as 0, but R is named because it is the divisor. An empty S
// and a typed "0" lead to the same division by zero, yet just the empty one is named as the cause,
// since "0" is a number the user entered. For the same reason -2 under the root gets the general
// sentence.
INSTANTIATE_TEST_SUITE_P(
    Faults, FaultSentence,
    ::testing::Values(
        FaultSentenceCase{"letters and an empty volume", 1, "абв", "",
                          "R съдържа „абв“, което не е число, затова при изчислението се получава "
                          "деление на нула.",
                          "R съдържа абв, което не е число, затова при изчислението се получава "
                          "деление на нула."},
        FaultSentenceCase{"an empty lateral surface", 5, "", "100",
                          "S е празно, затова при изчислението се получава деление на нула.",
                          "S е празно, затова при изчислението се получава деление на нула."},
        FaultSentenceCase{"a zero typed is no missing number", 5, "0", "100",
                          "При изчислението се получава деление на нула.",
                          "При изчислението се получава деление на нула."},
        FaultSentenceCase{"a root", 2, "-2", "50",
                          "Не може да се извлече квадратен корен от отрицателно число.",
                          "Не може да се извлече квадратен корен от отрицателно число."}),
    test::ByTag());

// Every text the program writes for speech, under each format: none has a
// sign that a voice reads aloud.
TEST(SpokenSigns, NoSpokenTextHasOne) {
  // Texts from all sources are gathered first and checked in one loop at the end, so a new kind of
  // spoken text needs just one more push_back.
  std::vector<std::string> spoken;
  for (const NumberFormat* format : {&kBulgarian, &kUs, &kGerman}) {
    for (int v = 0; v < kVariantCount; ++v) {
      // The first pair has a value that can take a group separator, 1234.5. In the second, 2e-5 is
      // below 0.001 and 3e20 above fifteen digits, so powers of ten appear in the solution.
      for (const auto& [first, second] : {std::pair{1.5, 1234.5}, std::pair{2e-5, 3e20}}) {
        const SchoolSolution solution =
            SchoolSolutionLines(v, first, second, LengthUnit::Centimetre, *format, nullptr);
        // The solution has two separate lists of lines, and both carry spoken text.
        for (const auto* lines : {&solution.lines, &solution.programSteps}) {
          for (const SolutionLine& line : *lines) spoken.push_back(line.spoken);
        }
      }
      // The faults are combined with all variants directly, with no calculation behind them, so
      // pairs that are hard to reach through the form are covered too.
      for (const CalculationFault fault :
           {CalculationFault::DivisionByZero, CalculationFault::InvalidArgument,
            CalculationFault::Overflow}) {
        // One text for each way a given can look in a report: empty, not a number, and a number in
        // exponent form.
        for (const char* text : {"", "абв", "1e-170"}) {
          const FaultReport report = FaultReportFor(fault, v, GivenCell(v, 0), text, *format);
          spoken.push_back(report.spoken);
          // The details are written for the screen, with formulas and symbols, and go through
          // SpokenForm first; report.spoken is ready to be said.
          spoken.push_back(SpokenForm(report.details, *format));
        }
      }
    }
    for (const SolutionLine& line : NoSolutionLines()) spoken.push_back(line.spoken);
    // Covers an empty entry, letters, a unit, a minus, both separators in one number, two periods
    // and a square unit.
    for (const char* typed : {"", "абв", "2,5см", "-3", "1.234,5", "2.5.1", "5 мм²"}) {
      // A length and an area, because a unit that suits one does not suit the other: "5 мм²" can
      // measure S but not R.
      for (const Quantity q : {Quantity::R, Quantity::S}) {
        const GivenReading reading = ReadGiven(typed, q, *format);
        spoken.push_back(SpokenForm(reading.note, *format));
      }
    }
  }
  for (const std::string& text : spoken) {
    EXPECT_EQ(SpokenSign(text), "") << text;
    // Looks for a leftover exponent such as "1e-170", which SpokenSign does not cover as it has no
    // letters in its list.
    EXPECT_EQ(text.find("e-"), std::string::npos) << text;
  }
}

// A screen reader says every fault hint in words: no symbol of its formulas
// or its powers of ten is left.
TEST(FaultHints, AreSaidInWords) {
  for (const CalculationFault fault :
       {CalculationFault::DivisionByZero, CalculationFault::InvalidArgument,
        CalculationFault::Overflow}) {
    // The hint is looked up by fault and variant, so all pairs are tried; a symbol may occur in
    // the formula of just one variant.
    for (VariantIndex variant = 0; variant < kVariantCount; ++variant) {
      // No calculation is needed here, since FaultMessageFor depends on the fault and the variant
      // alone.
      const std::string said = SpokenForm(FaultMessageFor(fault, variant).hint, kBulgarian);
      for (const std::string_view symbol :
           {"π", "²", "³", "√", "÷", "·", " : ", "⁻", "⁰", "¹", "⁶", "⁷", "1e"}) {
        // The colon is searched with blanks around it, the form that means division. The failure
        // message gives both the symbol and the sentence, as the loops do not name the case.
        EXPECT_EQ(said.find(symbol), std::string::npos) << symbol << " in " << said;
      }
    }
  }
}

// Variants are counted from 1 in the name but cells from 0: cell 6 is 1 · 4 + 2, the third cell of
// the second row, hence "Вариант 2" and S. Cells 0 and 23 are the two ends of the form, so a shift
// by one in either the row or the column would show.
TEST(CellNames, SayTheRowThenTheQuantityByNameAndLetter) {
  EXPECT_EQ(CellName(0), "Вариант 1, радиус R");
  EXPECT_EQ(CellName(6), "Вариант 2, околна повърхнина S");
  EXPECT_EQ(CellName(23), "Вариант 6, обем V");
}

}  // namespace
}  // namespace velmira
